#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace popcomb {
namespace {

// splitmix64 spreads any seed, 0 included, over the whole state.
uint64_t SplitMix(uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
constexpr uint64_t kLooksSalt = 0x6c6f6f6b73ULL;

struct Streams {
  RandomStream rules{1};
  RandomStream looks{1 ^ kLooksSalt};
};

}  // namespace

RandomStream::RandomStream(uint64_t seed) : _state(SplitMix(seed)) {}

uint32_t RandomStream::Next() {
  // PCG32 (XSH RR): a 64-bit linear congruential step, and a permuted half of it as the draw.
  const uint64_t old = _state;
  _state = old * kMultiplier + kIncrement;
  const auto shifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rotation = static_cast<uint32_t>(old >> 59U);
  return (shifted >> rotation) | (shifted << ((32 - rotation) & 31U));
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejects the top of the range that would favour small values.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float RandomStream::Range(float min, float max) {
  // 24 bits fill a float's mantissa; dividing by the largest draw makes both ends reachable.
  constexpr float kLargest = static_cast<float>((1U << 24) - 1);
  const float unit = static_cast<float>(Next() >> 8) / kLargest;
  return min + (max - min) * unit;
}

Vec2 RandomStream::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

namespace Random {

void Seed(uint64_t seed) {
  Streams& streams = PerRun<Streams>();
  streams.rules = RandomStream(seed);
  streams.looks = RandomStream(seed ^ kLooksSalt);
}

RandomStream& Rules() { return PerRun<Streams>().rules; }
RandomStream& Looks() { return PerRun<Streams>().looks; }

}  // namespace Random
}  // namespace popcomb
