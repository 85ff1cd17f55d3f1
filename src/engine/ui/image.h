// A sprite in its rectangle: stretched, nine-sliced from the sprite's borders, or filled part way (a bar, a
// gauge, a countdown ring). Without a sprite it is a plain rectangle of its colour.
//
//   auto bar = NewImage(panel, Sprite("ui/bar_fill"), Anchors::StretchMiddle(), {0, 40});
//   bar->type = ImageType::Filled;
//   bar->fillAmount = 0.25F;
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/element.h"

namespace popcomb {

enum class ImageType { Simple, Sliced, Filled };
// Radial180 sweeps half a turn at a fill of 1: a dial that fills over its top from the left, say.
enum class FillMethod { Horizontal, Vertical, Radial, Radial180 };
// Where a fill starts: Horizontal takes Left or Right, Vertical Bottom or Top, Radial any of the four.
enum class FillOrigin { Left, Right, Bottom, Top };

// Triangles in the node's units; uv as the sprite's, colour white.
struct ImageMesh {
  std::vector<Vertex2D> vertices;
  std::vector<uint16_t> indices;
};

class Image final : public Element {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  // Simple and Filled: the sprite keeps its shape, as large as fits, centred on the rectangle.
  bool preserveAspect = false;
  // Sliced: the middle is drawn too.
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  // Radial: the fill runs clockwise from its origin.
  bool isClockwise = true;

  // The triangles for a rectangle of the node's units.
  void BuildMesh(const Rect& rect, ImageMesh& mesh) const;
  void DrawElement(const ElementDraw& draw) const override;
  void CopyFrom(const Component& original) override;

 private:
  mutable ImageMesh _mesh;
};

}  // namespace popcomb
