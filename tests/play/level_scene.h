// The real level scene, reached from the main menu behind the fade, on a saga list of plain one-row levels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "services/startup/blackout_fader.h"
#include "tests/journeys/journey.h"

namespace popcomb {

inline constexpr int kLevelLoadFrames = 180;

// The "one-shot" record: two red bubbles in the middle of a 9-wide row, a red ball to clear them.
inline std::shared_ptr<LevelInfo> PlainLevel() {
  auto level = std::make_shared<LevelInfo>();
  level->shotsCount = 20;
  level->avgMovesUsed = 15;
  level->Grid_Width = 9;
  level->Grid_Height = 1;
  level->Tiles.assign(9, TileData{});
  level->Tiles[4].BubbleType = BubbleType::RED;
  level->Tiles[5].BubbleType = BubbleType::RED;
  level->startingBubbles = {BubbleType::RED};
  return level;
}

// Two plain saga levels: the one the player is on, and the next. `beforeLevel` runs in the main menu, once the
// remote settings are in, just before the level scene is asked for.
class LevelScene : public Journey {
 protected:
  explicit LevelScene(const std::function<void()>& beforeLevel = {}) {
    *LevelsLibraryManager::Instance->LV5Levels = {PlainLevel(), PlainLevel()};
    if (beforeLevel) beforeLevel();
    FindComponents<BlackoutFader>().front()->GoToScene("Game");
    game.Step(kLevelLoadFrames);
    flow = GameManager::Instance;
    data = flow->_gameData;
    game.TakeEvents();
  }

  // The design events of that name since the last call, by value.
  static std::vector<float> Design(const std::vector<Json::Value>& events, const std::string& name) {
    std::vector<float> values;
    for (const Json::Value& event : events) {
      if (event.value("type", "") == "design" && event.value("name", "") == name) {
        values.push_back(event.value("value", 0.0F));
      }
    }
    return values;
  }
  static int Count(const std::vector<Json::Value>& events, const std::string& type) {
    int count = 0;
    for (const Json::Value& event : events) count += event.value("type", "") == type ? 1 : 0;
    return count;
  }

  Ref<GameManager> flow;
  Ref<GameData> data;
};

}  // namespace popcomb
