// The shapes of motion over time.
#pragma once

#include <initializer_list>
#include <vector>

namespace popcomb {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Flash,  // There and back, `strength` half-flashes in all; with the default it is one linear run.
};
// clang-format on

inline constexpr float kDefaultEaseStrength = 1.70158F;

// The progress at `t` from 0 to 1. `strength` is how far the Back eases overshoot.
float Eased(Ease ease, float t, float strength = kDefaultEaseStrength);

// A smooth line through keyframes in rising order of time, level before the first and after the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };
  std::vector<Key> keys;

  Curve() = default;
  Curve(std::initializer_list<Key> list) : keys(list) {}
  static Curve Line(float from, float to) { return {{0, from, to - from}, {1, to, to - from}}; }
  float At(float time) const;
};

}  // namespace popcomb
