// A ribbon left behind by a moving node: a flying bubble's streak.
#pragma once

#include <deque>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/motion/ease.h"
#include "engine/render/drawable.h"

namespace popcomb {

class Trail : public Drawable {
 public:
  // How long a point of the ribbon lasts, in game seconds.
  float lifetime = 0.3F;
  // Width in world units over a point's age, 0 new to 1 gone; times `width`.
  float width = 0.3F;
  Curve widthOverAge = Curve::Line(1, 0);
  Gradient gradient;
  // A new point is laid once the node has moved this far.
  float minDistance = 0.05F;
  // Stretched along the ribbon; plain when empty.
  Sprite sprite;

  struct Point {
    Vec3 position;
    double time = 0;
  };
  const std::deque<Point>& Points() const { return _points; }
  // Forgets the ribbon, as after a jump that should leave none.
  void Clear() { _points.clear(); }

  void OnEnable() override;
  void OnLateFrame() override;
  void Draw(DrawList& list) const override;
  void CopyFrom(const Component& original) override;

 private:
  std::deque<Point> _points;
};

}  // namespace popcomb
