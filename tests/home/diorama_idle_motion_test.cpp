#include "home/diorama_idle_motion.h"

#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class DioramaIdleMotionTest : public EngineTest {};

TEST_F(DioramaIdleMotionTest, APartTurnsAndBobsWhileOnAndSettlesBackWhenOff) {
  const Ref<Node> sails = NewNode("Sails", {});
  sails->SetLocalPosition({1, 5, 0});
  const Ref<DioramaIdleMotion> motion = sails->Add<DioramaIdleMotion>();
  motion->spin = {0, 0, 90};
  motion->bob = 0.5F;
  motion->period = 2;
  StepSeconds(0.5);
  EXPECT_NEAR(sails->LocalAngles().z, 45, 2);
  // A quarter of the way through its period: at the top of the bob.
  EXPECT_NEAR(sails->LocalPosition().y, 5.5F, 0.05F);
  motion->SetEnabled(false);
  EXPECT_EQ(sails->LocalPosition(), Vec3(1, 5, 0));
  EXPECT_NEAR(glm::dot(sails->LocalRotation(), kNoRotation), 1, 1e-5F);
  // Turned on again, it starts from its rest.
  motion->SetEnabled(true);
  StepSeconds(0.25);
  EXPECT_NEAR(sails->LocalAngles().z, 22.5F, 2);
}

}  // namespace
}  // namespace popcomb
