/*
 * Draws a render texture as two tinted triangles over the element's rectangle, and converts
 * between points of that rectangle and places in the texture. The two conversions undo each other
 * while the rectangle has an area, and the drawn corners follow the same mapping.
 */
#include "engine/ui/texture_image.h"

#include <array>

namespace popcomb {

Vec2 TextureImage::TextureUv(Vec2 localPoint, const Rect& rect) {
  const Vec2 size = rect.Size();
  // An empty rectangle would divide by zero, so its points map to 0,0.
  if (size.x <= 0 || size.y <= 0) return Vec2(0);
  return (localPoint - rect.min) / size;
}

Vec2 TextureImage::LocalPoint(Vec2 uv, const Rect& rect) { return rect.min + uv * rect.Size(); }

void TextureImage::DrawElement(const ElementDraw& draw) const {
  const Color tint = draw.Tint(color);
  if (!texture || !texture->Picture() || tint.a <= 0) return;
  const Rect& rect = draw.rect;
  // A render texture's rows run from the bottom, so its uv runs upward where a picture's runs down.
  const std::array<Vec2, 4> corners{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
  const std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  // Clearing keeps the capacity, so repeated draws reuse the same storage.
  _vertices.clear();
  for (size_t i = 0; i < corners.size(); ++i) {
    _vertices.push_back({Vec3(draw.matrix * Vec4(corners[i], 0, 1)), uvs[i], tint});
  }
  static constexpr std::array<uint16_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  draw.list.AddTriangles(texture->Picture(), _vertices, kIndices, draw.effects);
}

void TextureImage::CopyFrom(const Component& original) {
  Element::CopyFrom(original);
  const auto& image = static_cast<const TextureImage&>(original);
  raycastTarget = image.raycastTarget;
  texture = image.texture;
}

}  // namespace popcomb
