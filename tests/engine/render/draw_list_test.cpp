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

// A row of buttons, each a picture, an icon over it and a label over that, on three textures.
TEST(DrawList, PicturesJoinAnEarlierBatchOfTheirKindWhenNothingBetweenOverlapsThem) {
  const auto picture = Texture::Create({4, 4});
  const auto icon = Texture::Create({4, 4});
  const auto glyphs = Texture::Create({4, 4});
  DrawList list;
  for (int button = 0; button < 3; ++button) {
    const float x = static_cast<float>(button) * 10;
    list.AddRect(picture.get(), {{x, 0}, {x + 8, 8}}, kUv, kWhite);
    list.AddRect(icon.get(), {{x + 1, 1}, {x + 4, 4}}, kUv, kWhite);
    list.AddRect(glyphs.get(), {{x + 5, 1}, {x + 7, 3}}, kUv, kWhite);
  }
  const auto& batches = list.Batches();
  ASSERT_EQ(batches.size(), 3U);
  EXPECT_EQ(batches[0].texture, picture.get());
  EXPECT_EQ(batches[1].texture, icon.get());
  EXPECT_EQ(batches[2].texture, glyphs.get());
  // Each batch's quads lie together, in the order they were added: the first corners of buttons 0, 1 and 2.
  for (int batch = 0; batch < 3; ++batch) {
    ASSERT_EQ(batches[batch].indexCount, 18);
    for (int button = 0; button < 3; ++button) {
      const uint32_t corner = list.Indices()[batches[batch].firstIndex + button * 6];
      EXPECT_EQ(corner, static_cast<uint32_t>((button * 3 + batch) * 4)) << batch << " " << button;
    }
  }
}

TEST(DrawList, APictureOverAnotherKindStaysAfterIt) {
  const auto a = Texture::Create({4, 4});
  const auto b = Texture::Create({4, 4});
  DrawList list;
  // b has two pieces far apart: a picture between them, over neither, may still pass b.
  list.AddRect(a.get(), {{0, 0}, {10, 10}}, kUv, kWhite);
  list.AddRect(b.get(), {{0, 0}, {2, 2}}, kUv, kWhite);
  list.AddRect(b.get(), {{8, 8}, {10, 10}}, kUv, kWhite);
  list.AddRect(a.get(), {{4, 4}, {6, 6}}, kUv, kWhite);
  EXPECT_EQ(list.Batches().size(), 2U);
  // Touching b along an edge shares no pixel with it.
  list.AddRect(a.get(), {{2, 0}, {4, 2}}, kUv, kWhite);
  EXPECT_EQ(list.Batches().size(), 2U);
  // Over b's first piece: drawn after it, in a batch of its own.
  list.AddRect(a.get(), {{1, 1}, {3, 3}}, kUv, kWhite);
  ASSERT_EQ(list.Batches().size(), 3U);
  EXPECT_EQ(list.Batches()[0].indexCount, 18);
  EXPECT_EQ(list.Batches()[2].texture, a.get());
}

// Overlap is judged where the list is shown: apart in the list's units, together on the screen.
TEST(DrawList, OverlapIsJudgedThroughTheViewProjection) {
  const auto a = Texture::Create({4, 4});
  const auto b = Texture::Create({4, 4});
  const auto drawn = [&](const Mat4& viewProjection) {
    DrawList list;
    list.SetViewProjection(viewProjection);
    list.AddRect(a.get(), {{0, 0}, {1, 1}}, kUv, kWhite);
    list.AddRect(b.get(), {{2, 0}, {3, 1}}, kUv, kWhite);
    list.AddRect(a.get(), {{4, 0}, {5, 1}}, kUv, kWhite);
    return list.Batches().size();
  };
  EXPECT_EQ(drawn(Mat4(1)), 2U);
  // Shown with the screen's x taken from y: all three pictures land on one square.
  Mat4 squash(1);
  squash[0][0] = 0;
  squash[1][0] = 1;
  EXPECT_EQ(drawn(squash), 3U);
  // Behind the eye a picture may cover anything.
  Mat4 behind(1);
  behind[3][3] = -1;
  EXPECT_EQ(drawn(behind), 3U);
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
