/*
 * Keeps a game clock and a real clock and hands out the game time owed to physics in fixed steps.
 * BeginFrame comes first in a frame and adds its length to the clocks and to the debt;
 * BeginPhysicsStep is then called until it returns false. That last call matters, because it turns
 * Delta back from the step's length to the frame's.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace popcomb::Time {
namespace {

// A step is owed when this little is missing, so that sums of frame lengths that should make a step do.
constexpr double kStepTolerance = 1e-7;

struct Clock {
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frameCount = 0;
  float scale = 1;
  int targetFrameRate = 60;
  int verticalSyncCount = 1;
  double physicsOwed = 0;
  bool isInPhysicsStep = false;
};

Clock& State() { return PerRun<Clock>(); }

}  // namespace

float Delta() { return State().isInPhysicsStep ? kPhysicsStep : State().delta; }
float RealDelta() { return State().realDelta; }
double Now() { return State().now; }
double RealNow() { return State().realNow; }
int64_t FrameCount() { return State().frameCount; }

float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(scale, 0.0F); }

int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = std::max(framesPerSecond, 1); }
int VerticalSyncCount() { return State().verticalSyncCount; }
void SetVerticalSyncCount(int refreshes) { State().verticalSyncCount = std::max(refreshes, 0); }

float PhysicsBlend() { return std::clamp(static_cast<float>(State().physicsOwed / kPhysicsStep), 0.0F, 1.0F); }

void BeginFrame(double realSeconds) {
  Clock& clock = State();
  const double length = std::clamp(realSeconds, 0.0, static_cast<double>(kLongestFrame));
  clock.realDelta = static_cast<float>(length);
  clock.delta = static_cast<float>(length * clock.scale);
  clock.realNow += length;
  clock.now += length * clock.scale;
  // A frame of 0.05 s at scale 1 with nothing owed before gives two steps and leaves 0.01 s, so
  // PhysicsBlend is then 0.5.
  clock.physicsOwed += length * clock.scale;
  clock.isInPhysicsStep = false;
  ++clock.frameCount;
}

bool BeginPhysicsStep() {
  Clock& clock = State();
  if (clock.physicsOwed + kStepTolerance < kPhysicsStep) {
    clock.isInPhysicsStep = false;
    return false;
  }
  // The tolerance can grant a step that is not quite paid for, and the debt must not fall below
  // zero then.
  clock.physicsOwed = std::max(clock.physicsOwed - kPhysicsStep, 0.0);
  clock.isInPhysicsStep = true;
  return true;
}

}  // namespace popcomb::Time
