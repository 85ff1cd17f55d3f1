/*
 * Checks how a camera brain picks among shots and moves its camera to the chosen one. The fixture
 * builds one camera and two shots that differ in position and field of view, so each assertion can
 * tell which shot is driving. Each test then switches shots on or off or ranks them, steps frames,
 * and reads the camera.
 */
#include "engine/render/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class CameraRigTest : public EngineTest {
 protected:
  CameraRigTest() {
    const Ref<Node> cameraNode = NewNode("Camera");
    camera = cameraNode->Add<Camera>();
    camera->projection = Projection::Perspective;
    brain = cameraNode->Add<CameraBrain>();
    brain->blendSeconds = 1;
    near = Shot("Near", {0, 2, -5}, 30);
    far = Shot("Far", {10, 8, -20}, 50);
    brain->shots = {near, far};
  }

  Ref<VirtualCamera> Shot(const char* name, Vec3 at, float fieldOfView) {
    const Ref<VirtualCamera> shot = NewNode(name, {})->Add<VirtualCamera>();
    shot->node->SetPosition(at);
    shot->fieldOfView = fieldOfView;
    return shot;
  }

  Ref<Camera> camera;
  Ref<CameraBrain> brain;
  Ref<VirtualCamera> near;
  Ref<VirtualCamera> far;
};

TEST_F(CameraRigTest, FollowsTheLiveShotAndGlidesToANewOne) {
  // With one shot active, the first frame must land on it exactly, with no glide.
  far->node->SetActive(false);
  Step(1);
  EXPECT_EQ(brain->LiveCamera(), near);
  EXPECT_EQ(camera->node->Position(), Vec3(0, 2, -5));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30);

  near->node->SetActive(false);
  far->node->SetActive(true);
  StepSeconds(0.5);
  EXPECT_TRUE(brain->IsBlending());
  const Vec3 midway = camera->node->Position();
  // Halfway through the one-second blend, the bounds only exclude both ends, so the easing curve
  // may change freely.
  EXPECT_GT(midway.x, 0.5F);
  EXPECT_LT(midway.x, 9.5F);
  EXPECT_GT(camera->fieldOfView, 30);
  EXPECT_LT(camera->fieldOfView, 50);

  // 0.5 + 0.6 = 1.1 s, just past the blend's end.
  StepSeconds(0.6);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(camera->node->Position(), Vec3(10, 8, -20));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
  // Once there it keeps to the shot as the shot moves.
  far->node->SetPosition({12, 8, -20});
  Step(1);
  EXPECT_EQ(camera->node->Position(), Vec3(12, 8, -20));
}

TEST_F(CameraRigTest, TheHigherPriorityWinsAndNoLiveShotLeavesTheCameraWhereItIs) {
  far->priority = 1;
  Step(1);
  // The position is read without another step, so Snap itself must place the camera.
  brain->Snap();
  EXPECT_EQ(camera->node->Position(), Vec3(10, 8, -20));
  near->node->SetActive(false);
  far->node->SetActive(false);
  Step(3);
  EXPECT_FALSE(brain->LiveCamera());
  EXPECT_EQ(camera->node->Position(), Vec3(10, 8, -20));
}

}  // namespace
}  // namespace popcomb
