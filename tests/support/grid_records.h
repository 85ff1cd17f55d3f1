// Small level records written in tests, and the level's flow held asleep as the grid and the cannon read it.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "levels/level_info.h"
#include "play/game_manager.h"
#include "shooting/bubble_view.h"

namespace popcomb {

inline TileData Tile(BubbleType kind, bool isIced = false) { return {.BubbleType = kind, .isIced = isIced}; }

// A record of `width` columns from rows of tiles, each row cut or padded to its cells; odd rows get their DUMMY.
inline LevelInfo Record(int width, const std::vector<std::vector<TileData>>& tileRows) {
  LevelInfo level;
  level.Grid_Width = width;
  level.Grid_Height = static_cast<int>(tileRows.size());
  for (size_t r = 0; r < tileRows.size(); ++r) {
    std::vector<TileData> row = tileRows[r];
    row.resize(r % 2 != 0 ? static_cast<size_t>(width - 1) : static_cast<size_t>(width));
    level.Tiles.insert(level.Tiles.end(), row.begin(), row.end());
    if (r % 2 != 0) level.Tiles.push_back(Tile(BubbleType::DUMMY));
  }
  return level;
}

// The same from rows of plain kinds.
inline LevelInfo RecordOfKinds(int width, const std::vector<std::vector<BubbleType>>& kinds) {
  std::vector<std::vector<TileData>> rows;
  for (const std::vector<BubbleType>& kindRow : kinds) {
    std::vector<TileData>& row = rows.emplace_back();
    for (const BubbleType kind : kindRow) row.push_back(Tile(kind));
  }
  return Record(width, rows);
}

inline std::vector<TileData> Row(int width, BubbleType kind) {
  return std::vector<TileData>(static_cast<size_t>(width), Tile(kind));
}

// The flow asleep, in play, with the scene's bubble templates: the grid only reads its record and settings.
inline Ref<GameManager> SleepingFlow() {
  const Ref<Node> flow = NewNode("Flow");
  flow->SetActive(false);
  const Ref<GameManager> game = flow->Add<GameManager>();
  GameManager::Instance = game;
  game->bubblesDictionary = BubbleTemplates();
  game->bubblesAvailableForCannon = BubblesAvailableForCannon();
  game->gameState = GameState::InGame;
  return game;
}

}  // namespace popcomb
