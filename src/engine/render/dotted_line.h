// A line of dots through points, coloured along its length: the aim line.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace popcomb {

class DottedLine : public Drawable {
 public:
  // In world units, or in the node's space when `isWorldSpace` is off. Fewer than two draw nothing.
  std::vector<Vec3> points;
  bool isWorldSpace = true;
  // A plain square when empty.
  Sprite dot;
  // From one dot's centre to the next, and each dot's width, in world units.
  float spacing = 0.3F;
  float dotSize = 0.15F;
  // Moves the dots along the line, as a fraction of the spacing: tweening it makes the line flow.
  float offset = 0;
  // Along the whole length, 0 at the first point; times the colour.
  Gradient gradient;

  // Where the dots' centres lie, in the space of the points.
  std::vector<Vec3> DotCentres() const;
  float Length() const;

  void Draw(DrawList& list) const override;
  void CopyFrom(const Component& original) override;
};

}  // namespace popcomb
