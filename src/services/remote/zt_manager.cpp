#include "services/remote/zt_manager.h"

#include <fmt/format.h>

namespace popcomb {

void ZTManager::OnFirstFrame() {
  // It listens for the run's one start report and never lets go.
  if (remoteSource) remoteSource->SubscribeOnInitFinishedEvent(this, [this] { CheckZTConfigInfo(); });
}

void ZTManager::CheckZTConfigInfo() {
  if (!ConfigText || !remoteSource) return;
  const TestConfig test = GetItemOrDefault<TestConfig>(*remoteSource);
  ConfigText->text = fmt::format("Zintara ABTest Values\nBool: {}\nInt: {}\nString: {}",
                                 test.TestBoolean ? "True" : "False", test.TestInt, test.TestString);
}

}  // namespace popcomb
