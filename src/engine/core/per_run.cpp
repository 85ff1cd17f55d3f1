#include "engine/core/per_run.h"

#include <vector>

namespace popcomb {
namespace {

std::vector<std::function<void()>>& CleanUps() {
  static std::vector<std::function<void()>> cleanUps;
  return cleanUps;
}

}  // namespace

void AtRunEnd(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

namespace detail {
void EndRun() {
  // A clean-up may make something new that registers again; that goes too.
  std::vector<std::function<void()>>& cleanUps = CleanUps();
  while (!cleanUps.empty()) {
    const std::function<void()> cleanUp = std::move(cleanUps.back());
    cleanUps.pop_back();
    cleanUp();
  }
}
}  // namespace detail

}  // namespace popcomb
