// The run's one source of random numbers. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace popcomb {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1);

  uint32_t Next();
  // From `min` up to but not including `max`; `min` when they are equal.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);
  float Value() { return Range(0.0F, 1.0F); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t _state = 0;
};

namespace Random {

void Seed(uint64_t seed);
// What the rules draw from.
RandomStream& Rules();
// For sparks and other decoration, so that a change of looks does not change a seeded game.
RandomStream& Looks();

inline int Range(int min, int max) { return Rules().Range(min, max); }
inline float Range(float min, float max) { return Rules().Range(min, max); }
inline float Value() { return Rules().Value(); }

// One element of a list, which must not be empty.
template <class List>
const auto& Pick(const List& list) {
  return list.at(Range(0, Count(list)));
}

}  // namespace Random
}  // namespace popcomb
