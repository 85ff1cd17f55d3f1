// A debug display of the remote test item: once the remote service has started, its label shows the values the
// service gave TestConfig, so a tester can see which variant of a test this device is in.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "framework/data/record.h"
#include "services/remote/remote_source.h"

namespace popcomb {

// The remote test item; ABManager does not hold it.
struct TestConfig {
  bool TestBoolean = false;
  int TestInt = 0;
  std::string TestString;

  void Fields(Ombrelix::FieldList& f) {
    f("TestBoolean", TestBoolean);
    f("TestInt", TestInt);
    f("TestString", TestString);
  }
};

class ZTManager final : public Component {
 public:
  Ref<Label> ConfigText;
  Ref<RemoteSource> remoteSource;

  void OnFirstFrame() override;

 private:
  void CheckZTConfigInfo();
};

}  // namespace popcomb
