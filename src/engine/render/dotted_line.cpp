/*
 * Places dots at even distances along a polyline and adds a sprite or a plain square for each.
 * DotCentres walks the legs in the points' own space; Draw then moves each centre to the world and
 * colours it.
 */
#include "engine/render/dotted_line.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace popcomb {

float DottedLine::Length() const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

std::vector<Vec3> DottedLine::DotCentres() const {
  std::vector<Vec3> centres;
  // With a spacing of zero or less `next` would never advance and the loop would not end.
  if (points.size() < 2 || spacing <= 0) return centres;
  // Each leg continues the spacing of the one before, so a reflection does not bunch the dots.
  float next = Repeat(offset, 1) * spacing;
  float legStart = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const float legLength = glm::distance(points[i - 1], points[i]);
    // With legs of length 1 and a spacing of 0.4, dots fall at 0, 0.4 and 0.8, then 0.2 into the
    // second leg. A leg of no length is skipped, as its fraction would divide by zero.
    while (next <= legStart + legLength && legLength > 0) {
      centres.push_back(Mix(points[i - 1], points[i], (next - legStart) / legLength));
      next += spacing;
    }
    legStart += legLength;
  }
  return centres;
}

void DottedLine::Draw(DrawList& list) const {
  const std::vector<Vec3> centres = DotCentres();
  if (centres.empty()) return;
  const Mat4 toWorld = isWorldSpace ? Mat4(1) : node->DrawMatrix();
  const float length = Length();
  // Starts and steps as `next` does in DotCentres, so the two must change together.
  float along = Repeat(offset, 1) * spacing;
  const Rect square = Rect::Around({0, 0}, Vec2(dotSize));
  for (const Vec3& centre : centres) {
    const Color tint = color * gradient.At(length > 0 ? along / length : 0);
    along += spacing;
    // Only the centre goes through the node's matrix, so scaling or turning the node leaves the
    // dots' size and angle alone.
    const Vec3 at = toWorld * Vec4(centre, 1);
    const Mat4 place = glm::translate(Mat4(1), at);
    if (dot) {
      AddSprite(list, dot, place, square, SpriteDrawMode::Simple, tint, {});
    } else {
      const float half = dotSize / 2;
      list.AddQuad(
          nullptr,
          {at + Vec3(-half, -half, 0), at + Vec3(half, -half, 0), at + Vec3(half, half, 0), at + Vec3(-half, half, 0)},
          {{0, 1}, {1, 0}}, tint);
    }
  }
}

void DottedLine::CopyFrom(const Component& original) {
  Drawable::CopyFrom(original);
  const auto& line = static_cast<const DottedLine&>(original);
  points = line.points;
  isWorldSpace = line.isWorldSpace;
  dot = line.dot;
  spacing = line.spacing;
  dotSize = line.dotSize;
  offset = line.offset;
  gradient = line.gradient;
}

}  // namespace popcomb
