// A billboard on a turning parent keeps facing the camera and stands in front of its parent toward it.
#include "engine/render/billboard.h"

#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class BillboardTest : public EngineTest {};

TEST_F(BillboardTest, FacesTheCameraFromInFrontOfItsParentHoweverTheParentTurns) {
  const Ref<Node> cameraNode = NewNode("Camera");
  cameraNode->SetPosition({0, 3, -10});
  cameraNode->SetAngles({15, 0, 0});
  cameraNode->Add<Camera>()->projection = Projection::Perspective;
  const Ref<Node> ring = NewNode("Ring");
  const Ref<Node> ball = ring->AddChild("Ball", {1, 0, 0});
  const Ref<Node> face = ball->AddChild("Face");
  face->Add<Billboard>()->towardCamera = 0.5F;
  for (const float yaw : {0.0F, 90.0F, 200.0F}) {
    ring->SetAngles({0, yaw, 0});
    Step();
    const Vec3 toCamera = glm::normalize(cameraNode->Position() - ball->Position());
    EXPECT_NEAR(glm::length(face->Position() - (ball->Position() + toCamera * 0.5F)), 0, 1e-4F) << yaw;
    EXPECT_NEAR(glm::dot(face->Forward(), cameraNode->Forward()), 1, 1e-4F) << yaw;
  }
}

}  // namespace
}  // namespace popcomb
