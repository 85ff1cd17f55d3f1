#include "engine/physics2d/geometry2d.h"

#include <gtest/gtest.h>

namespace popcomb::detail {
namespace {

WorldShape Circle(Vec2 center, float radius) {
  WorldShape shape;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

WorldShape Box(Vec2 center, Vec2 half, float degrees = 0) {
  WorldShape shape;
  shape.isCircle = false;
  shape.center = center;
  shape.cornerCount = 4;
  const float c = std::cos(Radians(degrees));
  const float s = std::sin(Radians(degrees));
  const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  for (int i = 0; i < 4; ++i) {
    shape.corners[i] = center + Vec2(corners[i].x * c - corners[i].y * s, corners[i].x * s + corners[i].y * c);
  }
  return shape;
}

struct SweepCase {
  const char* name;
  WorldShape shape;
  Vec2 origin;
  float radius;
  Vec2 direction;
  float length;
  bool isHit;
  float distance;
  Vec2 point;
  Vec2 normal;
};

// Each answer worked out by hand: where the swept circle first touches the shape.
TEST(SweepCircleTest, MatchesTheAnalyticAnswer) {
  const float r2 = std::sqrt(2.0F);
  const SweepCase cases[] = {
      {"head on at a circle", Circle({0, 5}, 1), {0, 0}, 0.5F, {0, 1}, 10, true, 3.5F, {0, 4}, {0, -1}},
      {"ray at a circle", Circle({0, 5}, 1), {0, 0}, 0, {0, 1}, 10, true, 4, {0, 4}, {0, -1}},
      // Offset by 1 sideways with combined radius 2: the centre stops at y = 5 - sqrt(3).
      {"glancing a circle",
       Circle({1, 5}, 1),
       {0, 0},
       1,
       {0, 1},
       10,
       true,
       5 - std::sqrt(3.0F),
       {0.5F, 5 - std::sqrt(3.0F) * 0.5F},
       {-0.5F, -std::sqrt(3.0F) * 0.5F}},
      {"grazing a circle exactly", Circle({2, 5}, 1), {0, 0}, 1, {0, 1}, 10, true, 5, {1, 5}, {-1, 0}},
      {"passing a circle by", Circle({2.01F, 5}, 1), {0, 0}, 1, {0, 1}, 10, false, 0, {}, {}},
      {"a circle beyond the end", Circle({0, 5}, 1), {0, 0}, 0.5F, {0, 1}, 3.4F, false, 0, {}, {}},
      {"a circle just at the end", Circle({0, 5}, 1), {0, 0}, 0.5F, {0, 1}, 3.5F, true, 3.5F, {0, 4}, {0, -1}},
      {"a circle behind", Circle({0, -5}, 1), {0, 0}, 0.5F, {0, 1}, 10, false, 0, {}, {}},
      {"starting inside a circle", Circle({0.3F, 0}, 1), {0, 0}, 0.5F, {0, 1}, 10, true, 0, {-0.7F, 0}, {-1, 0}},
      {"starting on a circle's centre", Circle({0, 0}, 1), {0, 0}, 0.5F, {0, 1}, 10, true, 0, {0, -1}, {0, -1}},
      {"face of a box", Box({0, 5}, {2, 1}), {0, 0}, 0.5F, {0, 1}, 10, true, 3.5F, {0, 4}, {0, -1}},
      {"ray at a box", Box({0, 5}, {2, 1}), {0, 0}, 0, {0, 1}, 10, true, 4, {0, 4}, {0, -1}},
      {"side of a box", Box({5, 0}, {1, 3}), {0, 0.5F}, 0.25F, {1, 0}, 10, true, 3.75F, {4, 0.5F}, {-1, 0}},
      // Past the box's edge the circle meets its corner (2, 4): the centre at x = 2.5 - ... on the line x = 2.5.
      {"corner of a box",
       Box({0, 5}, {2, 1}),
       {2.5F, 0},
       1,
       {0, 1},
       10,
       true,
       4 - std::sqrt(0.75F),
       {2, 4},
       {0.5F, -std::sqrt(0.75F)}},
      {"diagonal into a corner",
       Box({3, 3}, {1, 1}),
       {0, 0},
       r2,
       {r2 / 2, r2 / 2},
       10,
       true,
       2 * r2 - r2,
       {2, 2},
       {-r2 / 2, -r2 / 2}},
      // A diamond, met just right of its lowest corner, on the face that slopes up to the right.
      {"turned box",
       Box({0, 5}, {1, 1}, 45),
       {0.1F, 0},
       0,
       {0, 1},
       10,
       true,
       5.1F - r2,
       {0.1F, 5.1F - r2},
       {r2 / 2, -r2 / 2}},
      {"missing a box", Box({0, 5}, {2, 1}), {3.1F, 0}, 1, {0, 1}, 10, false, 0, {}, {}},
      {"starting inside a box", Box({0, 0}, {2, 1}), {0, 0.8F}, 0.1F, {1, 0}, 10, true, 0, {0, 1}, {0, 1}},
      {"starting touching a box", Box({0, 0}, {2, 1}), {0, 1.5F}, 0.5F, {1, 0}, 10, true, 0, {0, 1}, {0, 1}},
      {"moving away from a box", Box({0, 0}, {2, 1}), {0, 3}, 0.5F, {0, 1}, 10, false, 0, {}, {}},
  };
  for (const SweepCase& test : cases) {
    SCOPED_TRACE(test.name);
    const auto hit = SweepCircle(test.shape, test.origin, test.radius, test.direction, test.length);
    ASSERT_EQ(hit.has_value(), test.isHit);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, test.distance, 1e-5F);
    EXPECT_NEAR(hit->point.x, test.point.x, 1e-5F);
    EXPECT_NEAR(hit->point.y, test.point.y, 1e-5F);
    EXPECT_NEAR(hit->normal.x, test.normal.x, 1e-5F);
    EXPECT_NEAR(hit->normal.y, test.normal.y, 1e-5F);
  }
}

// At the distance it reports the circle touches and does not cut in: no overshoot, from any angle.
TEST(SweepCircleTest, NeverOvershoots) {
  const WorldShape shapes[] = {Circle({0.3F, 6}, 1.2F), Box({0.4F, 6}, {1.5F, 0.7F}, 30)};
  for (const WorldShape& shape : shapes) {
    for (int i = 0; i < 90; ++i) {
      const float angle = Radians(60 + static_cast<float>(i) * (60.0F / 90));
      const Vec2 direction(std::cos(angle), std::sin(angle));
      const auto hit = SweepCircle(shape, {0, 0}, 0.25F, direction, 20);
      if (!hit) continue;
      const Vec2 center = direction * hit->distance;
      EXPECT_TRUE(OverlapsCircle(shape, center, 0.25F + 1e-4F));
      EXPECT_FALSE(OverlapsCircle(shape, center, 0.25F - 1e-4F));
    }
  }
}

TEST(OverlapTest, CirclesAndBoxes) {
  const WorldShape box = Box({0, 0}, {2, 1}, 0);
  EXPECT_TRUE(OverlapsCircle(box, {0, 1.5F}, 0.5F));  // Touching counts.
  EXPECT_FALSE(OverlapsCircle(box, {0, 1.51F}, 0.5F));
  EXPECT_TRUE(OverlapsCircle(box, {1, 0.5F}, 0));         // A point inside.
  EXPECT_FALSE(OverlapsCircle(box, {2.4F, 1.4F}, 0.5F));  // Near the corner, outside its rounding.
  EXPECT_TRUE(OverlapsPolygon(box, Box({3.9F, 0}, {2, 0.1F}, 0)));
  EXPECT_FALSE(OverlapsPolygon(box, Box({4.1F, 0}, {2, 0.1F}, 0)));
  // A diamond whose tip misses the corner although their bounding boxes meet.
  EXPECT_FALSE(OverlapsPolygon(box, Box({3, 2}, {0.6F, 0.6F}, 45)));
  EXPECT_TRUE(OverlapsPolygon(Circle({0, 1.5F}, 0.6F), box));
}

}  // namespace
}  // namespace popcomb::detail
