#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/atlas.h"
#include "engine/assets/pixel_file.h"
#include "engine/render/dotted_line.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class DrawablesTest : public EngineTest {
 protected:
  DrawablesTest() {
    WritePixelFile(folder.Path() + "/page_0.px", {40, 40}, std::vector<uint8_t>(40 * 40 * 4, 255));
    // A 40 x 40 frame with 10-pixel borders, authored at 200 x 200 screen units with 50-unit borders.
    folder.Write("atlas.txt", "frame 0 0 0 40 40 200 200 50 50 50 50\n");
    Atlas::Load(folder.Path());
  }

  TempFolder folder;
  DrawList list;
};

TEST_F(DrawablesTest, ASpriteTakesItsAuthoredSizeInWorldUnitsAboutItsPivot) {
  const Ref<Node> node = NewNode("Bubble", {});
  node->SetPosition({10, 20, 0});
  const Ref<SpriteRenderer> sprite = node->Add<SpriteRenderer>();
  sprite->sprite = Sprite("frame");
  sprite->color = Color{1, 0, 0, 1};
  sprite->flash = 0.5F;
  sprite->Draw(list);
  ASSERT_EQ(list.Vertices().size(), 4U);
  EXPECT_EQ(list.Vertices()[0].position, Vec3(9, 19, 0));
  EXPECT_EQ(list.Vertices()[2].position, Vec3(11, 21, 0));
  EXPECT_EQ(list.Vertices()[0].color, sprite->color);
  EXPECT_EQ(list.Batches()[0].effects.flash, 0.5F);
  EXPECT_EQ(list.Batches()[0].texture, Sprite("frame").Page());

  list.Clear();
  sprite->pivot = {0, 0};
  sprite->flipX = true;
  node->SetLocalScale(2);
  sprite->Draw(list);
  EXPECT_EQ(list.Vertices()[0].position, Vec3(10, 20, 0));
  EXPECT_EQ(list.Vertices()[2].position, Vec3(14, 24, 0));
  EXPECT_EQ(list.Vertices()[0].uv, Vec2(1, 1));  // Flipped: the bottom left shows the picture's right edge.
}

TEST_F(DrawablesTest, SlicingKeepsTheBordersAndStretchesTheMiddle) {
  const Ref<SpriteRenderer> sprite = NewNode("Frame")->Add<SpriteRenderer>();
  sprite->sprite = Sprite("frame");
  sprite->drawMode = SpriteDrawMode::Sliced;
  sprite->size = {6, 3};
  sprite->Draw(list);
  ASSERT_EQ(list.Vertices().size(), 36U);
  // The bottom left corner piece is 0.5 world units wide (50 screen units) and covers a quarter of the uv.
  EXPECT_EQ(list.Vertices()[0].position, Vec3(-3, -1.5F, 0));
  EXPECT_EQ(list.Vertices()[2].position, Vec3(-2.5F, -1, 0));
  EXPECT_NEAR(list.Vertices()[2].uv.x, 0.25F, 1e-6);
  EXPECT_NEAR(list.Vertices()[2].uv.y, 0.75F, 1e-6);

  // Too small for its borders: they shrink together and nothing turns inside out.
  list.Clear();
  sprite->size = {0.5F, 3};
  sprite->Draw(list);
  for (const Vertex2D& vertex : list.Vertices()) EXPECT_LE(std::abs(vertex.position.x), 0.25F + 1e-6);
}

TEST_F(DrawablesTest, DotsKeepTheirSpacingAcrossReflections) {
  const Ref<DottedLine> line = NewNode("Aim")->Add<DottedLine>();
  line->points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  line->spacing = 0.4F;
  line->gradient = Gradient(kWhite, kBlack);
  const std::vector<Vec3> centres = line->DotCentres();
  ASSERT_EQ(centres.size(), 6U);  // At 0, 0.4, 0.8, 1.2, 1.6 and the far end, 2.
  EXPECT_NEAR(centres[2].y, 0.8F, 1e-5);
  EXPECT_NEAR(centres[3].x, 0.2F, 1e-5);  // 0.2 left of the first leg carries over.
  EXPECT_NEAR(centres[4].x, 0.6F, 1e-5);

  line->Draw(list);
  ASSERT_EQ(list.Vertices().size(), 24U);
  EXPECT_EQ(list.Vertices()[0].color, kWhite);
  EXPECT_NEAR(list.Vertices()[16].color.r, 1 - 1.6F / 2, 1e-5);

  line->offset = 0.5F;
  EXPECT_NEAR(line->DotCentres()[0].y, 0.2F, 1e-5);
  line->points = {{0, 0, 0}};
  EXPECT_TRUE(line->DotCentres().empty());
}

TEST_F(DrawablesTest, ATrailFollowsItsNodeAndForgetsOldPoints) {
  const Ref<Node> node = NewNode("Ball");
  const Ref<Trail> trail = node->Add<Trail>();
  trail->lifetime = 0.1F;
  for (int i = 0; i < 12; ++i) {
    node->SetPosition({i * 0.5F, 0, 0});
    Step();
  }
  // Points of the last tenth of a second remain: six or seven frames at 1/60 s.
  EXPECT_GE(trail->Points().size(), 6U);
  EXPECT_LE(trail->Points().size(), 8U);
  EXPECT_EQ(trail->Points().back().position, Vec3(5.5F, 0, 0));
  trail->Draw(list);
  EXPECT_EQ(list.Vertices().size(), trail->Points().size() * 2);
  // The head is full width, the tail thinner.
  EXPECT_NEAR(std::abs(list.Vertices().back().position.y), trail->width / 2, 1e-4);
  EXPECT_LT(std::abs(list.Vertices().front().position.y), trail->width / 2);

  Step(10);  // Standing still: the ribbon shrinks to the head.
  EXPECT_EQ(trail->Points().size(), 1U);
}

TEST(ParticleSystem, BurstsRatesAndLifetimes) {
  ParticleSystem system;
  system.settings.duration = 1;
  system.settings.bursts = {{0, 10}, {0.5F, 5}};
  system.settings.ratePerSecond = 20;
  system.settings.lifetime = 10;
  system.Play();
  const Mat4 emitter(1);
  system.Advance(0.25F, emitter);
  EXPECT_EQ(system.Particles().size(), 15U);  // The first burst and five from the rate.
  system.Advance(0.5F, emitter);
  EXPECT_EQ(system.Particles().size(), 30U);
  system.Advance(0.5F, emitter);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(system.Particles().size(), 40U);
  system.settings.maxParticles = 41;
  system.Emit(5, emitter);
  EXPECT_EQ(system.Particles().size(), 41U);
  system.Advance(20, emitter);
  EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, GravityAndSpaceAndDrawingIntoAnyList) {
  ParticleSystem system;
  system.settings.speed = 0;
  system.settings.gravity = {0, -10, 0};
  system.settings.lifetime = 5;
  system.settings.startSize = 2;
  system.settings.sizeOverLife = Curve::Line(1, 0);
  system.settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
  const Mat4 there = glm::translate(Mat4(1), Vec3(100, 0, 0));
  system.Emit(1, there);
  system.Advance(1, there);
  EXPECT_NEAR(system.Particles()[0].position.x, 100, 1e-4);
  EXPECT_NEAR(system.Particles()[0].position.y, -10, 1e-4);

  DrawList list;
  system.Draw(list, there);
  ASSERT_EQ(list.Vertices().size(), 4U);
  // A fifth of its life: 0.8 of its size, 0.8 of its alpha.
  EXPECT_NEAR(list.Vertices()[2].position.x - list.Vertices()[0].position.x, 1.6F, 1e-4);
  EXPECT_NEAR(list.Vertices()[0].color.a, 0.8F, 1e-4);

  // Locally the emitter's move carries them.
  system.Clear();
  system.settings.isWorldSpace = false;
  system.Emit(1, there);
  list.Clear();
  system.Draw(list, glm::translate(Mat4(1), Vec3(-50, 0, 0)));
  EXPECT_NEAR(list.Vertices()[0].position.x, -51, 1e-4);
}

TEST(ParticleSystem, AFlatParticleLiesInTheGroundPlane) {
  ParticleSystem system;
  system.settings.speed = 0;
  system.settings.startSize = 2;
  system.settings.liesFlat = true;
  system.Emit(1, glm::translate(Mat4(1), Vec3(3, 1, 5)));
  DrawList list;
  system.Draw(list, Mat4(1));
  ASSERT_EQ(list.Vertices().size(), 4U);
  for (const Vertex2D& corner : list.Vertices()) EXPECT_NEAR(corner.position.y, 1, 1e-4);
  // Two units across on x and on z about the emitter.
  EXPECT_NEAR(list.Vertices()[2].position.x - list.Vertices()[0].position.x, 2, 1e-4);
  EXPECT_NEAR(list.Vertices()[2].position.z - list.Vertices()[0].position.z, 2, 1e-4);
}

TEST_F(DrawablesTest, AnEmitterRunsWithFramesAndCanTakeItsNodeAlong) {
  const Ref<Node> node = NewNode("Pop");
  const Ref<ParticleEmitter> emitter = node->Add<ParticleEmitter>();
  emitter->system.settings.bursts = {{0, 12}};
  emitter->system.settings.lifetime = 0.2F;
  emitter->system.settings.duration = 0.1F;
  emitter->destroysWhenDone = true;
  Step();
  EXPECT_EQ(emitter->system.Particles().size(), 12U);
  Step(30);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace popcomb
