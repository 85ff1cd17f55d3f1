// The profile pictures: avatars, frames and backgrounds in their fixed order. An item's id is its place in its list.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"

namespace popcomb {

struct AvatarCustomizationAssets {
  std::vector<Sprite> Avatars;
  std::vector<Sprite> Frames;
  std::vector<Sprite> Backgrounds;

  // The pictures under content/art/avatars, in id order.
  static const AvatarCustomizationAssets& Shared();
};

}  // namespace popcomb
