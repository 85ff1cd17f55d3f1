/*
 * Steps an engine by hand and compares game time, real time and physics steps with worked figures.
 * Step(n) runs n frames of 1/60 s, while engine->Step takes the length of one frame in seconds.
 */
#include "engine/core/time.h"

#include "engine/scene/node.h"

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, AStallCountsAsOneFrameOfAtMostAThirdOfASecond) {
  engine->Step(5.0);
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame);
  EXPECT_NEAR(Time::Now(), Time::kLongestFrame, 1e-6);
  EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(TimeTest, TheScaleSpeedsOrStopsGameTimeButNotRealTime) {
  Time::SetScale(2);
  Step(30);
  EXPECT_NEAR(Time::Now(), 1.0, 1e-6);
  EXPECT_NEAR(Time::RealNow(), 0.5, 1e-6);
  Time::SetScale(0);
  Step(30);
  EXPECT_NEAR(Time::Now(), 1.0, 1e-6);
  EXPECT_EQ(Time::Delta(), 0);
  EXPECT_NEAR(Time::RealDelta(), 1.0 / 60, 1e-6);
}

class Stepper : public Component {
 public:
  // Must point at a live counter before the first physics step, which writes through it.
  int* steps = nullptr;
  void OnPhysicsStep() override {
    ++*steps;
    EXPECT_FLOAT_EQ(Time::Delta(), Time::kPhysicsStep);
  }
};

TEST_F(TimeTest, PhysicsStepsFollowGameTime) {
  int steps = 0;
  NewNode("Stepper")->Add<Stepper>()->steps = &steps;
  StepSeconds(1);
  EXPECT_EQ(steps, 50);
  EXPECT_GE(Time::PhysicsBlend(), 0);
  EXPECT_LT(Time::PhysicsBlend(), 1);
  Time::SetScale(2);
  StepSeconds(1);
  // At double speed one real second owes 100 steps, on top of the 50 from before.
  EXPECT_EQ(steps, 150);
  // Frames of 1/60 s never owe a step more than a frame late: each of 60 frames owes 0.833 of one.
  Time::SetScale(0);
  Step();
  EXPECT_EQ(steps, 150);
}

}  // namespace
}  // namespace popcomb
