// The whole game on top of the engine: what the window and the playtest driver both run.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "levels/level_lists.h"

namespace popcomb {

struct GameOptions {
  EngineOptions engine;
  // The JSON file that stands in for the publisher's remote settings; may be empty.
  std::string remoteFile;
  // Played in place of the saga list LV5 that the content holds, when given.
  std::optional<LevelList> lv5Levels;
};

// Prepares the services, registers the scenes and asks for the first one, which loads in the engine's next frame.
// Throws LaunchError when it cannot: the baked content is missing, or the remote settings file cannot be read.
void StartGame(const GameOptions& options);

// Throws LaunchError naming the first thing that the build should have put in `assetsFolder` and did not.
void CheckContent(const std::string& assetsFolder);

}  // namespace popcomb
