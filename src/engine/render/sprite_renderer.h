// A picture from the atlas in the world: the bubbles, the cannon, the backdrops.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace popcomb {

// Screen units of art in one world unit.
inline constexpr float kSpriteUnitsPerWorldUnit = 100;

enum class SpriteDrawMode {
  Simple,  // The picture stretched over the size.
  Sliced,  // Nine-slicing: the corners keep their size, the edges and the middle stretch.
};

// How a sprite meets the SpriteMasks that its camera draws.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

class SpriteRenderer : public Drawable {
 public:
  Sprite sprite;
  // 0 none, 1 white: a hit or a highlight.
  float flash = 0;
  // 0 full colour, 1 grey: locked or unavailable.
  float greyscale = 0;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // In world units. Zero takes the sprite's authored size.
  Vec2 size{0};
  // The point of the picture at the node's origin: 0,0 its bottom left, 1,1 its top right.
  Vec2 pivot{0.5F, 0.5F};
  MaskInteraction maskInteraction = MaskInteraction::None;

  // The size it is drawn at, in world units.
  Vec2 DrawnSize() const;
  // Its rectangle in its node's space.
  Rect LocalBounds() const;

  void Draw(DrawList& list) const override;
  void CopyFrom(const Component& original) override;
};

// Shows the sprites that ask for it only inside the opaque part of its picture. Draws nothing of its own.
class SpriteMask : public Drawable {
 public:
  Sprite sprite;
  Vec2 size{0};
  Vec2 pivot{0.5F, 0.5F};

  bool IsMask() const override { return true; }
  void Draw(DrawList& list) const override;
  void CopyFrom(const Component& original) override;
};

// For the drawables: a sprite's rectangle, simple or nine-sliced, through a matrix into the list.
void AddSprite(DrawList& list, const Sprite& sprite, const Mat4& matrix, Rect rect, SpriteDrawMode mode, Color tint,
               DrawEffects effects, bool flipX = false, bool flipY = false);

}  // namespace popcomb
