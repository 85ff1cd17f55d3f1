// The solids that low-poly models are built from: boxes, cylinders, cones, pyramids, roofs, spheres and wedges,
// each placed, turned and coloured, and added into one flat-shaded mesh.
//
//   Mesh house;
//   AddShape(house, {.shape = Shape::Box, .size = {4, 3, 3}, .color = Color::Hex(0xf4e3c8)});
//   AddShape(house, {.shape = Shape::Roof, .size = {4.4F, 1.6F, 3.4F}, .position = {0, 3, 0}, .color = red});
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace popcomb {

enum class Shape {
  Box,
  // Round about the y axis; `sides` corners round.
  Cylinder,
  Cone,
  // Four sides up to a point.
  Pyramid,
  // A gable roof: a prism whose ridge runs along x at the top, with the gables facing x.
  Roof,
  Sphere,
  // A ramp: full height at the back (-z), down to nothing at the front (+z).
  Wedge,
};

// A shape by its name in a model file ("box", "cylinder", "cone", "pyramid", "roof", "sphere", "wedge").
std::optional<Shape> ShapeNamed(std::string_view name);

struct ShapePart {
  Shape shape = Shape::Box;
  // The box that the solid fills: width (x), height (y) and depth (z).
  Vec3 size{1};
  // The middle of its base, where it stands; it turns about that point too.
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Color color = kWhite;
  // When set, corners blend from `color` at the base to this at the top: a sunlit crown, a darker foot.
  std::optional<Color> topColor;
  // The top's width and depth as a share of the base's, for boxes and cylinders: 0 ends in a point or a ridge
  // and less than 1 tapers (a chimney pot, a tree trunk, a lighthouse).
  float top = 1;
  // Corners round a cylinder, a cone or a sphere's equator; 0 takes the shape's own.
  int sides = 0;
};

// Corners round that a shape takes when the part names none.
inline constexpr int kDefaultSides = 12;
inline constexpr int kMinSides = 3;
inline constexpr int kMaxSides = 64;

// Adds the part's triangles, flat-shaded with the part's colour at every corner, placed by `placement` (model
// space to mesh space) after the part's own pose. Parts of no size add nothing.
void AddShape(Mesh& mesh, const ShapePart& part, const Mat4& placement = Mat4(1));

// A mesh of all the parts.
std::shared_ptr<Mesh> MeshOf(std::span<const ShapePart> parts);

// The number of triangles the part adds.
int TriangleCount(const ShapePart& part);

}  // namespace popcomb
