// State that belongs to one run of the game. Tests start many runs in one process, so nothing that changes may
// be a plain static: keep it in a struct and reach it through PerRun. (A static Ref is fine: it empties itself.)
#pragma once

#include <functional>
#include <memory>

namespace popcomb {

// Runs `cleanUp` when the engine shuts down, after all scenes are gone. The last one registered runs first.
void AtRunEnd(std::function<void()> cleanUp);

namespace detail {
void EndRun();
}

// This run's one T, made on first use.
template <class T>
T& PerRun() {
  static std::unique_ptr<T> instance;
  if (!instance) [[unlikely]] {
    instance = std::make_unique<T>();
    AtRunEnd([] { instance.reset(); });
  }
  return *instance;
}

}  // namespace popcomb
