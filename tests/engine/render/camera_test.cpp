/*
 * Checks how a camera maps screen points to world points and back in both projections, and how the
 * main camera is picked. The tests build cameras through one fixture helper, set their fields
 * directly and query them at once, so a changed field has to count from the next call on. The last
 * test draws and reads back with no graphics context and expects empty results.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/motion/tween.h"
#include "engine/render/render.h"
#include "engine/render/render_texture.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class CameraTest : public EngineTest {
 protected:
  // Each camera gets a node of its own, so a test can remove one by destroying its node without
  // touching the others.
  Ref<Camera> MakeCamera(Vec3 position, Vec3 angles = {}) {
    const Ref<Node> node = NewNode("Camera");
    node->SetPosition(position);
    node->SetAngles(angles);
    return node->Add<Camera>();
  }
};

TEST_F(CameraTest, OrthographicMapsItsHalfHeightToTheScreen) {
  const Ref<Camera> camera = MakeCamera({2, 3, -10});
  camera->size = 5;
  const Rect screen = Screen::WindowRect();
  // The centre of the screen is the camera's axis; the top edge is `size` above it.
  EXPECT_NEAR(camera->ScreenToWorld(screen.Center(), 10).x, 2, 1e-4);
  EXPECT_NEAR(camera->ScreenToWorld(screen.Center(), 10).y, 3, 1e-4);
  EXPECT_NEAR(camera->ScreenToWorld(screen.Center(), 10).z, 0, 1e-4);
  EXPECT_NEAR(camera->ScreenToWorld({screen.Center().x, screen.max.y}, 10).y, 8, 1e-4);
  // Half the height times the aspect. The depth is 3 here and 10 above because an orthographic
  // width is the same at every depth.
  const float halfWidth = 5 * screen.Width() / screen.Height();
  EXPECT_NEAR(camera->ScreenToWorld({screen.min.x, screen.Center().y}, 3).x, 2 - halfWidth, 1e-4);
  // The z of a screen point is the distance along the view axis: 4 - (-10) = 14.
  EXPECT_NEAR(camera->WorldToScreen({2, 3, 4}).z, 14, 1e-4);
}

TEST_F(CameraTest, ScreenToWorldAndBackAgree) {
  struct Case {
    Projection projection;
    Vec3 position;
    Vec3 angles;
    Rect viewport;
  };
  const Case cases[] = {
      {Projection::Orthographic, {0, 0, -10}, {0, 0, 0}, {{0, 0}, {1, 1}}},
      {Projection::Perspective, {0, 0, -10}, {0, 0, 0}, {{0, 0}, {1, 1}}},
      {Projection::Perspective, {5, 12, -20}, {35, 20, 0}, {{0, 0}, {1, 1}}},
      {Projection::Orthographic, {1, 2, 3}, {10, 40, 5}, {{0, 0.2F}, {1, 0.8F}}},
      {Projection::Perspective, {-3, 2, 8}, {0, 180, 0}, {{0.5F, 0}, {1, 1}}},
  };
  for (const Case& test : cases) {
    const Ref<Camera> camera = MakeCamera(test.position, test.angles);
    camera->projection = test.projection;
    camera->fieldOfView = 50;
    camera->viewport = test.viewport;
    // Some points lie outside the smaller viewports, such as x = 100 when the view starts at half
    // the width, so the mapping must carry on past the view's edges.
    for (const Vec2& point : {Vec2(100, 200), Vec2(540, 960), Vec2(1000, 1800)}) {
      for (const float depth : {1.0F, 10.0F, 55.0F}) {
        const Vec3 world = camera->ScreenToWorld(point, depth);
        // Depth runs along the view axis, not straight from the camera to the point, or points off
        // the centre would come out deeper than asked.
        EXPECT_NEAR(camera->ViewDepth(world), depth, 1e-3);
        const Vec3 back = camera->WorldToScreen(world);
        EXPECT_NEAR(back.x, point.x, 0.05) << depth;
        EXPECT_NEAR(back.y, point.y, 0.05) << depth;
        EXPECT_NEAR(back.z, depth, 1e-3);
      }
    }
    DestroyNow(camera->node);
  }
}

TEST_F(CameraTest, PerspectiveShrinksWithDistanceAndRaysStartAtTheCamera) {
  const Ref<Camera> camera = MakeCamera({0, 0, -10});
  camera->projection = Projection::Perspective;
  camera->fieldOfView = 90;
  const Rect screen = Screen::WindowRect();
  // At 90 degrees the top of the view at distance d lies d above the axis.
  EXPECT_NEAR(camera->ScreenToWorld({screen.Center().x, screen.max.y}, 4).y, 4, 1e-3);
  EXPECT_NEAR(camera->ScreenToWorld({screen.Center().x, screen.max.y}, 8).y, 8, 1e-3);
  const Ray ray = camera->ScreenRay(screen.Center());
  EXPECT_NEAR(glm::distance(ray.direction, kForward), 0, 1e-4);
  // The ray begins on the near plane, not at the camera's own position.
  EXPECT_NEAR(ray.origin.z, -10 + camera->nearPlane, 1e-3);
}

TEST_F(CameraTest, TheMainCameraIsTheLowestOnTheScreen) {
  EXPECT_FALSE(Camera::Main());
  const Ref<Camera> high = MakeCamera({});
  high->depth = 5;
  const Ref<Camera> low = MakeCamera({});
  low->depth = -1;
  const Ref<Camera> offscreen = MakeCamera({});
  // This depth would win if the camera drew to the screen; its target takes it out of the choice.
  offscreen->depth = -10;
  offscreen->target = RenderTexture::Create({8, 8});
  EXPECT_EQ(Camera::Main(), low);
  low->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), high);
  DestroyNow(high->node);
  // Two cameras still exist, but one is disabled and the other has a target.
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, ARenderTargetIsItsOwnScreen) {
  const Ref<Camera> camera = MakeCamera({0, 0, -10});
  camera->target = RenderTexture::Create({200, 100});
  EXPECT_EQ(camera->ViewRect(), (Rect{{0, 0}, {200, 100}}));
  EXPECT_FLOAT_EQ(camera->Aspect(), 2);
  // The size is left at its default, a half height of 5. With an aspect of 2 the half width is 10,
  // so x = 10 falls on the right edge, pixel 200.
  EXPECT_NEAR(camera->WorldToScreen({10, 5, 0}).x, 200, 1e-3);
}

TEST_F(CameraTest, AViewNarrowerThanItsMinimumAspectKeepsItsWidth) {
  // The left edge at depth 10 for a 9:16 view, then for 9:21 (too narrow: same width, more height) and 3:4 (wide
  // enough: the height decides, as without a minimum).
  for (const Projection projection : {Projection::Orthographic, Projection::Perspective}) {
    const Ref<Camera> camera = MakeCamera({0, 0, -10});
    camera->projection = projection;
    camera->size = 4;
    camera->fieldOfView = 60;
    camera->minAspect = 9.0F / 16;
    const auto edges = [&](Vec2i pixels) {
      camera->target = RenderTexture::Create(pixels);
      const Vec2 size = Vec2(pixels);
      // Two separate measurements share this vector: the x of the left edge, which is negative,
      // and the y of the top edge.
      return Vec2(camera->ScreenToWorld({0, size.y / 2}, 10).x, camera->ScreenToWorld({size.x / 2, size.y}, 10).y);
    };
    const Vec2 tall = edges({900, 1600});
    const Vec2 taller = edges({900, 2100});
    EXPECT_NEAR(taller.x, tall.x, 1e-3);
    EXPECT_NEAR(taller.y, tall.y * 21 / 16, 1e-3);
    const Vec2 wide = edges({900, 1200});
    EXPECT_NEAR(wide.y, tall.y, 1e-3);
    // 900 x 1200 has an aspect of 0.75, which is 4/3 of 9/16. In the orthographic pass the left
    // edge moves from -2.25 to -3.
    EXPECT_NEAR(wide.x, tall.x * 4 / 3, 1e-3);
    DestroyNow(camera->node);
  }
}

TEST_F(CameraTest, TheFieldOfViewTweens) {
  const Ref<Camera> camera = MakeCamera({});
  camera->fieldOfView = 60;
  Tween(camera).FieldOfView(30, 1).Ease(Ease::Linear);
  StepSeconds(0.5);
  // The tween covers 30 degrees a second, so the tolerance allows for one frame of 1/60 s.
  EXPECT_NEAR(camera->fieldOfView, 45, 0.5);
  StepSeconds(0.6);
  // 1.1 s have passed, beyond the end. The exact comparison needs the tween to finish on its
  // target value itself.
  EXPECT_EQ(camera->fieldOfView, 30);
  // Through its node, too.
  Tween(camera->node).FieldOfView(90, 0.5F);
  StepSeconds(0.6);
  EXPECT_EQ(camera->fieldOfView, 90);
}

TEST_F(CameraTest, NothingIsDrawnOrReadWithoutAContext) {
  MakeCamera({0, 0, -10});
  Render::DrawFrame();
  engine->Draw();
  EXPECT_FALSE(Render::ReadPixels());
  EXPECT_EQ(Render::DrawCalls(), 0);
  TempFolder folder;
  EXPECT_FALSE(Render::SaveScreenshot(folder.Path() + "/none.png"));
  // The one error comes from the screenshot; the failed read before it logs none.
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_FALSE(RenderTexture::Create({4, 4})->ReadPixels());
}

}  // namespace
}  // namespace popcomb
