#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/delayed_call.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/render.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/ui/ui.h"

namespace popcomb {

using detail::World;

namespace {
struct EngineState {
  bool isSuspended = false;
};
}  // namespace

Engine::Engine(const EngineOptions& options) {
  Random::Seed(options.seed);
  Screen::SetWindow(options.windowPixels);
  Fonts::Start();
  World::Get();
  Audio::Start(options.hasSound ? Audio::Output::Device : Audio::Output::Silent);
}

Engine::~Engine() {
  World& world = World::Get();
  world.Quit();
  world.DestroyAll();
  world.Free();
  Audio::Shutdown();
  detail::EndRun();
}

// In the order engine.h gives. Whatever is destroyed in a phase goes before the next one starts.
void Engine::Step(double realSeconds) {
  World& world = World::Get();
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  world.RunSceneRequests();
  UI::BeginFrame();
  world.RunFirstFrames();
  while (Time::BeginPhysicsStep()) {
    world.RunFirstFrames();
    world.RunHook(detail::kPhysicsStepHook);
    Routines::ResumeAfterPhysicsStep();
    world.FlushDestroys();
  }
  world.RunFirstFrames();
  world.RunHook(detail::kFrameHook);
  Routines::ResumeAfterFrame();
  world.FlushDestroys();
  DelayedCalls::RunDue();
  world.FlushDestroys();
  Tweens::Advance();
  world.FlushDestroys();
  world.RunHook(detail::kLateFrameHook);
  UI::Layout();
  Routines::ResumeAtEndOfFrame();
  Audio::Update();
  world.FlushDestroys();
  world.Free();
}

void Engine::Draw() { Render::DrawFrame(); }

void Engine::SetSuspended(bool isSuspended) {
  // The time away is not owed: the next frame is capped like any stall.
  bool& wasSuspended = PerRun<EngineState>().isSuspended;
  if (wasSuspended == isSuspended) return;
  wasSuspended = isSuspended;
  World::Get().Suspend(isSuspended);
  Audio::SetSuspended(isSuspended);
}

}  // namespace popcomb
