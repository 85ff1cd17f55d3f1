/*
 * Turns a bounce count and its threshold into trail brightness and the next count, keeping no
 * state.
 */
#include "play/fever_rules.h"

namespace popcomb {

FeverTrailIntensities FeverTrails(int bounces, int maxBouncesForFever) {
  constexpr float kFeverTrail = 5;
  if (bounces < maxBouncesForFever) return {static_cast<float>(bounces * bounces), 0};
  return {0, kFeverTrail};
}

FeverShotResult FeverAfterShot(int bounces, bool isBallBounced, bool isCorrectShot, int maxBouncesForFever) {
  // Comes before the threshold test, so a straight shot cannot cash in a carried count.
  if (!isBallBounced) bounces = 0;
  if (!isCorrectShot) return {0, false};
  if (bounces >= maxBouncesForFever) return {0, true};
  return {bounces, false};
}

}  // namespace popcomb
