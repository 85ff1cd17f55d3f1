// What the driver reads of the level being played, without changing it: the flow's state, the cannon and each
// bubble of the grid in window pixels for scripts, and the same field in world units for the autoplay bot.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "levels/bubble_type.h"
#include "play/game_state.h"
#include "tools/bot/shot_planner.h"

namespace popcomb {

struct PlaytestCell {
  int c = 0;
  int r = 0;
  BubbleType kind = BubbleType::EMPTY;
  // Window pixels.
  Vec2 pixel{0};
};

struct PlaytestLevel {
  GameState state = GameState::MainMenu;
  int moves = 0;
  int stars = 0;
  // A release in the field would fire now.
  bool ready = false;
  // A chosen booster ball waits in the barrel (a release would fire it now), or a steel volley waits for a touch.
  bool boosterReady = false;
  // EMPTY when there is none.
  BubbleType loaded = BubbleType::EMPTY;
  BubbleType next = BubbleType::EMPTY;
  // The barrel's pivot in window pixels.
  Vec2 barrel{0};
  std::vector<PlaytestCell> cells;
  // Bubbles released and still in the scene.
  int falling = 0;
};

std::string_view GameStateName(GameState state);

// Empty when no level is being played.
std::optional<PlaytestLevel> ReadPlayedLevel();

struct BotView {
  bot::GridSnapshot grid;
  bot::CannonSnapshot cannon;
};
// The field as the bot plans over it; empty when no level is being played.
std::optional<BotView> ReadBotView();

// The barrel's angle now, in the bot's terms, and its pivot in the world; empty with no cannon.
std::optional<float> BarrelAngle();
std::optional<Vec2> BarrelPosition();

// The window pixel to hold a finger on so that the barrel turns to `angle`: the game reads a touch through the main
// camera at the cannon's touch depth, a few pixels higher than it lies. Empty with no cannon or camera.
std::optional<Vec2> PixelToAim(float angle, float distance);

// The window pixel of a cell's centre, and the control mode of the level; empty or Shooting with no level.
std::optional<Vec2> CellPixel(int c, int r);
ControlMode PlayedControlMode();

}  // namespace popcomb
