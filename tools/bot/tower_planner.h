// The autoplay bot's timing for the tower minigame: the cannon does not aim, so the bot watches the rings turn
// and fires at the moment the ball would meet a bubble of its own colour.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "levels/bubble_type.h"

namespace popcomb::bot {

// The lowest ring of one tower as it stands now: only it lies in the ball's path, level with the cannon.
struct TowerRingSnapshot {
  Vec3 centre{0, 0, 0};
  // The tower's turn in the world now, and how fast it turns about its own vertical axis.
  Quat rotation = kNoRotation;
  float degreesPerSecond = 0;
  float radius = 0;
  // By slot; EMPTY where the slot is free.
  std::vector<BubbleType> slots;
};

struct TowerShotSnapshot {
  Vec3 start{0, 0, 0};
  // Along +z, units a second.
  float speed = 5;
  // The ball's radius plus a bubble's: closer than this they touch.
  float touchDistance = 0.46F;
  // How long the ball can fly before it meets the wall behind the towers.
  float longestFlight = 5;
};

struct TowerHit {
  // EMPTY when the ball would meet nothing but the wall.
  BubbleType kind = BubbleType::EMPTY;
  float afterSeconds = 0;
};

// What a ball fired `delay` seconds from now would meet first.
TowerHit PredictTowerShot(const std::vector<TowerRingSnapshot>& rings, const TowerShotSnapshot& shot, float delay);

}  // namespace popcomb::bot
