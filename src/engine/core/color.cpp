#include "engine/core/color.h"

#include "engine/core/math.h"

namespace popcomb {

Color Gradient::At(float place) const {
  if (keys.empty()) return kWhite;
  if (place <= keys.front().at) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (place <= keys[i].at) {
      const Key& from = keys[i - 1];
      const Key& to = keys[i];
      return Mix(from.color, to.color, InverseLerp(from.at, to.at, place));
    }
  }
  return keys.back().color;
}

}  // namespace popcomb
