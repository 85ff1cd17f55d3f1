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
  // Whether to open the sound device; the game's window turns it on. Without it, as in tests and the playtest
  // driver, voices keep their time all the same, in silence.
  bool hasSound = false;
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

  // Everything in a frame but drawing, in this order:
  //   time (a frame lasts at most Time::kLongestFrame), input, pending scene loads and unloads,
  //   the interface's pointer and selection (settled before any component's frame), pointer events on world
  //   colliders, first frames, physics steps (OnPhysicsStep, the 2D and 3D worlds, contacts and triggers, routines
  //   waiting for a step), OnFrame, routines waiting for a frame, delayed calls, tweens, OnLateFrame, layout,
  //   routines waiting for the end of the frame, sound, destruction and freeing, and last the store's commit.
  void Step(double realSeconds);
  // Draws the frame that Step has made, when there is a GL context and the game is not suspended.
  void Draw();
  void SetSuspended(bool isSuspended);
};

}  // namespace popcomb
