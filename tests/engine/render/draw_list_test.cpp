#include "engine/render/draw_list.h"

#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

const Rect kUv{{0, 1}, {1, 0}};

TEST(DrawList, MergesConsecutiveQuadsOfTheSameTextureEffectsAndClip) {
  const auto a = Texture::Create({4, 4});
  const auto b = Texture::Create({4, 4});
  DrawList list;
  list.AddRect(a.get(), {{0, 0}, {1, 1}}, kUv, kWhite);
  list.AddRect(a.get(), {{1, 0}, {2, 1}}, kUv, kBlack);  // Another tint still merges.
  list.AddRect(b.get(), {{0, 0}, {1, 1}}, kUv, kWhite);
  list.AddRect(b.get(), {{0, 0}, {1, 1}}, kUv, kWhite, {.flash = 0.5F});
  list.AddRect(b.get(), {{0, 0}, {1, 1}}, kUv, kWhite, {.flash = 0.5F});
  list.AddRect(a.get(), {{0, 0}, {1, 1}}, kUv, kWhite);  // Back to a: a new batch, order is kept.

  ASSERT_EQ(list.Batches().size(), 4U);
  EXPECT_EQ(list.Batches()[0].texture, a.get());
  EXPECT_EQ(list.Batches()[0].indexCount, 12);
  EXPECT_EQ(list.Batches()[1].indexCount, 6);
  EXPECT_EQ(list.Batches()[2].effects.flash, 0.5F);
  EXPECT_EQ(list.Batches()[2].firstIndex, 18);
  EXPECT_EQ(list.Batches()[3].texture, a.get());
  EXPECT_EQ(list.Vertices().size(), 24U);
  EXPECT_EQ(list.Indices().size(), 36U);
}

TEST(DrawList, QuadCornersTakeTheirUvFromBottomLeftToTopRight) {
  DrawList list;
  const Rect uv{{0.25F, 0.75F}, {0.5F, 0.5F}};
  list.AddRect(nullptr, {{10, 20}, {30, 40}}, uv, kWhite);
  const auto& v = list.Vertices();
  ASSERT_EQ(v.size(), 4U);
  EXPECT_EQ(v[0].position, Vec3(10, 20, 0));
  EXPECT_EQ(v[0].uv, Vec2(0.25F, 0.75F));
  EXPECT_EQ(v[1].uv, Vec2(0.5F, 0.75F));
  EXPECT_EQ(v[2].position, Vec3(30, 40, 0));
  EXPECT_EQ(v[2].uv, Vec2(0.5F, 0.5F));
  EXPECT_EQ(v[3].uv, Vec2(0.25F, 0.5F));
  EXPECT_THAT(list.Indices(), testing::ElementsAre(0U, 1U, 2U, 0U, 2U, 3U));
}

TEST(DrawList, ClipsNestByIntersectionAndSplitBatches) {
  DrawList list;
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite);
  list.PushClip({{0, 0}, {100, 100}});
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite);
  list.PushClip({{50, 50}, {200, 200}});
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite);
  list.PushClip({{300, 300}, {400, 400}});  // Outside the others: clips all away.
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite);
  list.PopClip();
  list.PopClip();
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite);  // Same clip as the second batch, but not consecutive.
  list.PopClip();
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite);

  const auto& batches = list.Batches();
  ASSERT_EQ(batches.size(), 6U);
  EXPECT_FALSE(batches[0].isClipped);
  EXPECT_EQ(batches[1].clip, (Rect{{0, 0}, {100, 100}}));
  EXPECT_EQ(batches[2].clip, (Rect{{50, 50}, {100, 100}}));
  EXPECT_TRUE(batches[3].isClipped);
  EXPECT_TRUE(batches[3].clip.IsEmpty());
  EXPECT_EQ(batches[4].clip, (Rect{{0, 0}, {100, 100}}));
  EXPECT_FALSE(batches[5].isClipped);
}

TEST(DrawList, TrianglesAreOffsetAndBadIndicesRefused) {
  ErrorTrap log;
  DrawList list;
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite);
  const Vertex2D corners[3] = {{{0, 0, 0}, {0, 0}, kWhite}, {{1, 0, 0}, {1, 0}, kWhite}, {{0, 1, 0}, {0, 1}, kWhite}};
  const uint16_t triangle[3] = {0, 1, 2};
  list.AddTriangles(nullptr, corners, triangle);
  EXPECT_EQ(list.Batches().size(), 1U);
  EXPECT_THAT(std::vector<uint32_t>(list.Indices().end() - 3, list.Indices().end()), testing::ElementsAre(4U, 5U, 6U));

  const uint16_t wrong[3] = {0, 1, 3};
  list.AddTriangles(nullptr, corners, wrong);
  EXPECT_EQ(list.Indices().size(), 9U);
  EXPECT_EQ(log.TakeErrors().size(), 1U);

  list.PopClip();
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(list.Vertices().empty());
}

TEST(DrawList, ClearPicturesAddNothing) {
  DrawList list;
  list.AddRect(nullptr, {{0, 0}, {1, 1}}, kUv, kWhite.WithAlpha(0));
  EXPECT_TRUE(list.IsEmpty());
}

TEST(Texture, WriteCutsBlocksAtTheEdgesAndKeepsPixelsWithoutAContext) {
  ErrorTrap log;
  const auto texture = Texture::Create({3, 2});
  EXPECT_EQ(texture->Pixels().size(), 24U);
  const std::vector<uint8_t> block(2 * 2 * 4, 200);
  texture->Write({2, 1}, {2, 2}, block);  // Only the pixel at 2,1 lies inside.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(texture->Pixels()[i], i >= 20 ? 200 : 0) << i;
  EXPECT_EQ(texture->Bind(), 0U);

  texture->Write({0, 0}, {2, 2}, std::vector<uint8_t>(3));
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_EQ(Texture::Load("/nonexistent/picture.png"), nullptr);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace popcomb
