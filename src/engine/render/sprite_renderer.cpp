/*
 * Turns sprites and masks into textured quads in a DrawList. Both Draw methods work out a
 * rectangle in the node's space from size and pivot, then hand it with the node's matrix to
 * AddSprite, which adds one quad or up to nine. Masks go the same way but carry the WriteMask
 * effect, and the renderer draws them ahead of the sprites.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

// The authored size is used only when both sides are zero: a 200x100 sprite then measures 2x1
// world units. A size of 2x0 is kept as it is.
Vec2 SizeOr(Vec2 size, const Sprite& sprite) {
  return size.x != 0 || size.y != 0 ? size : sprite.Size() / kSpriteUnitsPerWorldUnit;
}

// Places the pivot at the origin: size 2x1 with pivot 0.5,0.5 spans -1,-0.5 to 1,0.5, and with
// pivot 0,0 it spans 0,0 to 2,1.
Rect Placed(Vec2 size, Vec2 pivot) { return {-pivot * size, (Vec2(1) - pivot) * size}; }

void AddPiece(DrawList& list, const Texture* texture, const Mat4& matrix, Rect rect, Rect uv, Color tint,
              DrawEffects effects) {
  // Nine-slicing relies on this, as a missing border or a squeezed-out middle gives pieces without
  // area.
  if (rect.IsEmpty()) return;
  // Each corner goes through the matrix by itself, so rotation and skew carry over, and z is kept
  // for the depth test.
  const auto corner = [&matrix](float x, float y) { return Vec3(matrix * Vec4(x, y, 0, 1)); };
  list.AddQuad(texture,
               {corner(rect.min.x, rect.min.y), corner(rect.max.x, rect.min.y), corner(rect.max.x, rect.max.y),
                corner(rect.min.x, rect.max.y)},
               uv, tint, effects);
}

}  // namespace

void AddSprite(DrawList& list, const Sprite& sprite, const Mat4& matrix, Rect rect, SpriteDrawMode mode, Color tint,
               DrawEffects effects, bool flipX, bool flipY) {
  if (!sprite) return;
  const Texture* texture = sprite.Page();
  Rect uv = sprite.Info().uv;
  // Swapping the ends of the uv range mirrors the picture while the rectangle stays where it is.
  if (flipX) std::swap(uv.min.x, uv.max.x);
  if (flipY) std::swap(uv.min.y, uv.max.y);
  const Vec4 border = sprite.Info().border;
  if (mode == SpriteDrawMode::Simple || border == Vec4(0)) {
    AddPiece(list, texture, matrix, rect, uv, tint, effects);
    return;
  }
  // The borders keep their authored size in world units, shrunk together when the rectangle is too small.
  const Vec2 picture = glm::max(sprite.Size(), Vec2(1e-6F));
  // From here on the border reads as left, bottom, right, top in x, y, z, w.
  Vec4 edges = border / kSpriteUnitsPerWorldUnit;
  const Vec2 room = rect.Size();
  // Each axis shrinks separately. Two edges of 0.2 in a width of 0.3 are scaled by 0.75 to 0.15
  // each, which leaves the middle column no width; without this the edges would overlap.
  const float shrinkX = edges.x + edges.z > room.x ? room.x / (edges.x + edges.z) : 1;
  const float shrinkY = edges.y + edges.w > room.y ? room.y / (edges.y + edges.w) : 1;
  edges *= Vec4(shrinkX, shrinkY, shrinkX, shrinkY);
  const float xs[4] = {rect.min.x, rect.min.x + edges.x, rect.max.x - edges.z, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + edges.y, rect.max.y - edges.w, rect.max.y};
  const Vec2 uvSize = uv.max - uv.min;
  // The texture is cut by the border's share of the picture, unaffected by the shrinking above: a
  // border of 20 on a picture 100 wide with uv 0 to 1 cuts at 0.2 and 0.8.
  const float us[4] = {uv.min.x, uv.min.x + uvSize.x * border.x / picture.x, uv.max.x - uvSize.x * border.z / picture.x,
                       uv.max.x};
  const float vs[4] = {uv.min.y, uv.min.y + uvSize.y * border.y / picture.y, uv.max.y - uvSize.y * border.w / picture.y,
                       uv.max.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddPiece(list, texture, matrix, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
               {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, tint, effects);
    }
  }
}

Vec2 SpriteRenderer::DrawnSize() const { return SizeOr(size, sprite); }

Rect SpriteRenderer::LocalBounds() const { return Placed(DrawnSize(), pivot); }

void SpriteRenderer::Draw(DrawList& list) const {
  DrawEffects effects{flash, greyscale};
  if (maskInteraction == MaskInteraction::VisibleInside) effects.masking = DrawEffects::Masking::VisibleInside;
  if (maskInteraction == MaskInteraction::VisibleOutside) effects.masking = DrawEffects::Masking::VisibleOutside;
  AddSprite(list, sprite, node->DrawMatrix(), LocalBounds(), drawMode, color, effects, flipX, flipY);
}

// The cast is unchecked, so the original must be a SpriteRenderer. A field added to the class has
// to be added here too, or copies keep their own value.
void SpriteRenderer::CopyFrom(const Component& original) {
  Drawable::CopyFrom(original);
  const auto& renderer = static_cast<const SpriteRenderer&>(original);
  sprite = renderer.sprite;
  flash = renderer.flash;
  greyscale = renderer.greyscale;
  flipX = renderer.flipX;
  flipY = renderer.flipY;
  drawMode = renderer.drawMode;
  size = renderer.size;
  pivot = renderer.pivot;
  maskInteraction = renderer.maskInteraction;
}

void SpriteMask::Draw(DrawList& list) const {
  DrawEffects effects;
  effects.masking = DrawEffects::Masking::WriteMask;
  AddSprite(list, sprite, node->DrawMatrix(), Placed(SizeOr(size, sprite), pivot), SpriteDrawMode::Simple, kWhite,
            effects);
}

void SpriteMask::CopyFrom(const Component& original) {
  Drawable::CopyFrom(original);
  const auto& mask = static_cast<const SpriteMask&>(original);
  sprite = mask.sprite;
  size = mask.size;
  pivot = mask.pivot;
}

}  // namespace popcomb
