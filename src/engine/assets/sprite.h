// A picture from the baked art.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace popcomb {

class Texture;

// Where a picture lies in its atlas page.
struct SpriteInfo {
  std::string_view name;
  int page = 0;
  Rect uv;      // `min` is the picture's bottom left, `max` its top right; uv 0,0 is the page's top left.
  Vec2 size;    // As authored, in screen units.
  Vec4 border;  // The edges that nine-slicing keeps: left, bottom, right, top.
};

// A cheap value. The default one draws nothing.
class Sprite {
 public:
  Sprite() = default;
  // By its path under content/art, without the ending: Sprite("icons/coin"). An unknown name is logged as an error.
  explicit Sprite(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return _info != nullptr; }
  const SpriteInfo& Info() const { return *_info; }
  Vec2 Size() const { return _info ? _info->size : Vec2(); }
  // The atlas page it lies on, loaded on first use; null for the default sprite or an unreadable page.
  const Texture* Page() const;
  bool operator==(const Sprite&) const = default;

 private:
  const SpriteInfo* _info = nullptr;
};

}  // namespace popcomb
