// The scenes of the start, named by the enumerator: a scene is loaded by that name as text.
#pragma once

#include <string_view>

namespace popcomb {

enum class SceneType { Initial = 0, Loading = 1, Main = 2, Game = 3, MainMenu = 4 };

// The tower minigame's scene, loaded by name from the home screen's offer.
inline constexpr std::string_view kTowerMinigameSceneName = "Tower Minigame";

constexpr std::string_view SceneName(SceneType scene) {
  switch (scene) {
    case SceneType::Initial: return "Initial";
    case SceneType::Loading: return "Loading";
    case SceneType::Main: return "Main";
    case SceneType::Game: return "Game";
    case SceneType::MainMenu: return "MainMenu";
  }
  return {};
}

}  // namespace popcomb
