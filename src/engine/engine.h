// One run of the engine, and its frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace popcomb {

struct EngineOptions {
  // Where the settings store lives. Empty keeps it in memory.
  std::string dataFolder;
  uint64_t seed = 1;
  Vec2i windowPixels{540, 960};
};

// Only one exists at a time; Time, Input, Scenes and the rest speak of that one. It needs neither a window nor
// a sound device. Throws LaunchError when it cannot start.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Tells the components to quit, destroys all scenes and commits the store.
  ~Engine();

  // Everything in a frame but drawing.
  void Step(double realSeconds);
  void SetSuspended(bool isSuspended);
};

}  // namespace popcomb
