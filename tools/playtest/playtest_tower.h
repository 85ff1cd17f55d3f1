// What the driver reads of a tower level, and the picture of its rings that the autoplay bot times its taps by.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "tools/bot/tower_planner.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {

// Empty outside the tower scene. It has no cells: the rings turn, so no bubble keeps a window pixel.
std::optional<PlaytestLevel> ReadPlayedTowerLevel();

struct TowerBotView {
  std::vector<bot::TowerRingSnapshot> rings;
  bot::TowerShotSnapshot shot;
  BubbleType loaded = BubbleType::EMPTY;
  // The fastest turn of the towers, degrees a second: one whole turn shows the bot every bubble it can meet.
  float fastestTurn = 0;
};
std::optional<TowerBotView> ReadTowerBotView();

// A window pixel over the field, clear of the display, where a tap fires; empty outside the tower scene.
std::optional<Vec2> TowerTapPixel();
// Shots fired in this tower level.
int TowerShotsDone();

}  // namespace popcomb
