// The plain rules of the fever: how bright the fire trails burn for a bounce count, and what a settled shot does
// to the count.
#pragma once

namespace popcomb {

struct FeverTrailIntensities {
  float first = 0;
  float second = 0;
};
// The first trail grows with the square of the count until the fever is due; then only the second burns.
FeverTrailIntensities FeverTrails(int bounces, int maxBouncesForFever);

struct FeverShotResult {
  int bounces = 0;
  bool isFever = false;
};
// A popping shot keeps the count, or fires the fever and resets it once the count has reached the threshold; a
// shot that pops nothing or never bounced resets it.
FeverShotResult FeverAfterShot(int bounces, bool isBallBounced, bool isCorrectShot, int maxBouncesForFever);

}  // namespace popcomb
