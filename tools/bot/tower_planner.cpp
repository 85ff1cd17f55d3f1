/*
 * Steps a ball's straight flight forward in small time slices against rings turned to the same
 * moment, and returns the first slice in which a bubble is within touching distance, or an EMPTY
 * hit once the longest flight is used up.
 */
#include "tools/bot/tower_planner.h"

#include "minigames/tower/tower_rules.h"

namespace popcomb::bot {
namespace {

// Fine enough that a ball at 5 units a second moves less than a tenth of a bubble between looks.
constexpr float kStep = 0.005F;

}  // namespace

TowerHit PredictTowerShot(const std::vector<TowerRingSnapshot>& rings, const TowerShotSnapshot& shot, float delay) {
  const float touch = shot.touchDistance * shot.touchDistance;
  for (float flight = 0; flight <= shot.longestFlight; flight += kStep) {
    const Vec3 ball = shot.start + Vec3{0, 0, shot.speed * flight};
    // The rings turn during the wait as well as the flight, while the ball moves only in flight:
    // with a delay of 1 and a flight of 0.5 at speed 5, it is 2.5 units out and the rings have
    // turned for 1.5 seconds.
    const float at = delay + flight;
    TowerHit nearest;
    float nearestDistance = touch;
    for (const TowerRingSnapshot& ring : rings) {
      const Quat turned = ring.rotation * Euler({0, ring.degreesPerSecond * at, 0});
      const int count = static_cast<int>(ring.slots.size());
      for (int slot = 0; slot < count; ++slot) {
        if (ring.slots[static_cast<size_t>(slot)] == BubbleType::EMPTY) continue;
        const Vec3 bubble = ring.centre + turned * TowerSlotPosition(slot, count, ring.radius);
        const Vec3 apart = bubble - ball;
        const float distance = glm::dot(apart, apart);
        if (distance < nearestDistance) {
          nearestDistance = distance;
          nearest = {ring.slots[static_cast<size_t>(slot)], flight};
        }
      }
    }
    if (nearest.kind != BubbleType::EMPTY) return nearest;
  }
  return {BubbleType::EMPTY, shot.longestFlight};
}

}  // namespace popcomb::bot
