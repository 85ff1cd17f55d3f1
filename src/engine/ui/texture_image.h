// What a camera drew into a render texture, shown in an interface rectangle: a 3D view that lives inside a
// screen and moves with it.
//
//   auto view = NewTextureImage(page, Anchors::Stretch());
//   view->texture = cityTexture;
#pragma once

#include <memory>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/ui/element.h"

namespace popcomb {

class TextureImage final : public Element {
 public:
  std::shared_ptr<RenderTexture> texture;

  void DrawElement(const ElementDraw& draw) const override;
  void CopyFrom(const Component& original) override;

  // Where a point of the rectangle lies in the texture, 0,0 at its bottom left and 1,1 at its top right.
  static Vec2 TextureUv(Vec2 localPoint, const Rect& rect);
  // The inverse: the point of the rectangle that shows a place of the texture.
  static Vec2 LocalPoint(Vec2 uv, const Rect& rect);

 private:
  mutable std::vector<Vertex2D> _vertices;
};

}  // namespace popcomb
