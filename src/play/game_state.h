// Where a level stands, and how the player plays it.
#pragma once

#include <cstdint>

namespace popcomb {

enum class GameState : int32_t { MainMenu = 0, InGame = 1, Lose = 2, Win = 3, Bonus = 4, Transition = 5 };

// Shooting aims the cannon; Tap pops a touched bubble; Placement puts the ball on a marked spot.
enum class ControlMode : int32_t { Shooting = 0, Tap = 1, Placement = 2 };

}  // namespace popcomb
