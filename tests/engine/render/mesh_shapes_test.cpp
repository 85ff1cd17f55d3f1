/*
 * Runs a table of solids through AddShape, each into a fresh mesh, and checks triangle counts,
 * extents, normals and winding. Further tests cover placement, colouring and the limits on sides.
 * Sizes are measured from the middle of the base: a box of size 4, 3, 2 spans -2 to 2 in x, 0 to 3
 * in y and -1 to 1 in z.
 */
#include "engine/render/mesh_shapes.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace popcomb {
namespace {

struct ShapeCase {
  const char* name;
  ShapePart part;
  int triangles;
  Vec3 low;
  Vec3 high;
};

// Every face must look away from the solid's middle, or the sun lights its inside and the shadow pass culls it.
void ExpectFacesOutward(const Mesh& mesh, Vec3 middle, const char* name) {
  // Adding 2 to i, rather than taking 2 from the unsigned size, keeps an empty mesh from wrapping
  // round to a huge limit.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]];
    const Vec3 b = mesh.positions[mesh.indices[i + 1]];
    const Vec3 c = mesh.positions[mesh.indices[i + 2]];
    const Vec3 normal = mesh.normals[mesh.indices[i]];
    EXPECT_NEAR(glm::length(normal), 1, 1e-4) << name;
    // The triangle's centroid lies on the face, so a positive product with the line from the
    // middle means the normal points away. This test suits convex solids with the middle inside
    // them.
    EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0F - middle), 0) << name << " triangle " << i / 3;
    // Corners must run counterclockwise seen from outside, or their cross product opposes the
    // stored normal.
    EXPECT_GT(glm::dot(normal, glm::cross(b - a, c - a)), 0) << name << " winds against its normal";
  }
}

TEST(MeshShapesTest, EachSolidFillsItsBoxWithOutwardFacesAndKnownTriangles) {
  const ShapeCase cases[] = {
      {"box", {.shape = Shape::Box, .size = {4, 3, 2}}, 16, {-2, 0, -1}, {2, 3, 1}},
      {"tapered box", {.shape = Shape::Box, .size = {2, 2, 2}, .top = 0.5F}, 16, {-1, 0, -1}, {1, 2, 1}},
      {"pyramid", {.shape = Shape::Pyramid, .size = {2, 3, 2}}, 8, {-1, 0, -1}, {1, 3, 1}},
      {"cylinder", {.shape = Shape::Cylinder, .size = {2, 1, 2}, .sides = 8}, 32, {-1, 0, -1}, {1, 1, 1}},
      {"cone", {.shape = Shape::Cone, .size = {2, 4, 2}}, 24, {-1, 0, -1}, {1, 4, 1}},
      {"roof", {.shape = Shape::Roof, .size = {4, 1, 2}}, 8, {-2, 0, -1}, {2, 1, 1}},
      {"wedge", {.shape = Shape::Wedge, .size = {2, 1, 2}}, 8, {-1, 0, -1}, {1, 1, 1}},
      {"sphere", {.shape = Shape::Sphere, .size = {2, 2, 2}, .sides = 8}, 80, {-1, 0, -1}, {1, 2, 1}},
  };
  for (const ShapeCase& shape : cases) {
    Mesh mesh;
    AddShape(mesh, shape.part);
    // Three indices make a triangle, so the box's 16 need 48, and TriangleCount must reach the
    // same number from the part alone.
    EXPECT_EQ(static_cast<int>(mesh.indices.size()), shape.triangles * 3) << shape.name;
    EXPECT_EQ(TriangleCount(shape.part), shape.triangles) << shape.name;
    // The face check looks up normals by position index, so unequal lengths must end the test
    // before it reads past the end.
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << shape.name;
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size()) << shape.name;
    const auto [low, high] = mesh.Bounds();
    for (int axis = 0; axis < 3; ++axis) {
      // A round solid's ring need not reach the box's edge on every axis, but it never passes it.
      EXPECT_GE(low[axis], shape.low[axis] - 1e-4F) << shape.name;
      EXPECT_LE(high[axis], shape.high[axis] + 1e-4F) << shape.name;
    }
    EXPECT_NEAR(low.y, shape.low.y, 1e-4F) << shape.name;
    EXPECT_NEAR(high.y, shape.high.y, 1e-4F) << shape.name;
    ExpectFacesOutward(mesh, (shape.low + shape.high) * 0.5F, shape.name);
  }
}

TEST(MeshShapesTest, PartsArePlacedTurnedAndColouredFromFootToTop) {
  const Color foot = Color::Hex(0x804020);
  const Color crown = Color::Hex(0x40c040);
  const ShapePart part{.shape = Shape::Box,
                       .size = {2, 4, 1},
                       .position = {10, 1, 0},
                       .rotation = Euler(0, 90, 0),
                       .color = foot,
                       .topColor = crown};
  Mesh mesh;
  AddShape(mesh, part, glm::translate(Mat4(1), Vec3(0, 0, 5)));
  const auto [low, high] = mesh.Bounds();
  // A quarter turn swaps width and depth about the base's middle, and the placement moves it on.
  EXPECT_NEAR(low.x, 9.5F, 1e-4F);
  EXPECT_NEAR(high.x, 10.5F, 1e-4F);
  EXPECT_NEAR(low.z, 4, 1e-4F);
  EXPECT_NEAR(high.z, 6, 1e-4F);
  EXPECT_NEAR(low.y, 1, 1e-4F);
  EXPECT_NEAR(high.y, 5, 1e-4F);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // The box has corners only at y = 1 and y = 5, so 3 parts foot from top. Green alone tells the
    // colours apart, 0x40 against 0xc0.
    const Color expected = mesh.positions[i].y > 3 ? crown : foot;
    EXPECT_NEAR(mesh.colors[i].g, expected.g, 1e-4F);
  }
}

TEST(MeshShapesTest, FlatPartsAddNothingAndSidesStayInRange) {
  Mesh mesh;
  AddShape(mesh, {.shape = Shape::Box, .size = {1, 0, 1}});
  EXPECT_TRUE(mesh.indices.empty());
  // The side count is clamped first; a cylinder then takes 4 triangles a side and a cone 2.
  EXPECT_EQ(TriangleCount({.shape = Shape::Cylinder, .sides = 1000}), kMaxSides * 4);
  EXPECT_EQ(TriangleCount({.shape = Shape::Cone, .sides = 1}), kMinSides * 2);
  EXPECT_EQ(ShapeNamed("roof"), Shape::Roof);
  EXPECT_FALSE(ShapeNamed("Roof"));
}

}  // namespace
}  // namespace popcomb
