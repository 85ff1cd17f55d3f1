#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/clock/clock.h"
#include "engine/core/paths.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/motion/delayed_call.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/text/fonts.h"
#include "engine/ui/ui.h"

namespace popcomb {

using detail::World;

namespace {
struct EngineState {
  bool isSuspended = false;
};

// A touch that begins over the interface belongs to it; the world hears only the others. Colliders lie on the
// plane z = 0, seen through the main camera.
void DispatchWorldPointer() {
  if (!Input::TouchBegan() && !Input::TouchEnded()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenRay(Input::TouchPosition());
  if (std::abs(ray.direction.z) < 1e-6F) return;
  const Vec3 point = ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
  const bool began = Input::TouchBegan() && !UI::IsTouchOverInterface();
  Physics2D::DispatchPointer(Vec2(point), began, Input::TouchEnded());
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
  try {
    // First, so that a refused data folder stops the launch before anything else has started.
    Store::Open(options.dataFolder);
    Paths::SetData(options.dataFolder);
    Random::Seed(options.seed);
    Screen::SetWindow(options.windowPixels);
    Fonts::Start();
    World::Get();
    Audio::Start(options.hasSound ? Audio::Output::Device : Audio::Output::Silent);
  } catch (...) {
    // A half-started run leaves nothing behind for the next one.
    Store::Close();
    detail::EndRun();
    throw;
  }
}

Engine::~Engine() {
  World& world = World::Get();
  world.Quit();
  world.DestroyAll();
  world.Free();
  Audio::Shutdown();
  Store::Close();
  detail::EndRun();
}

// In the order engine.h gives. Whatever is destroyed in a phase goes before the next one starts.
void Engine::Step(double realSeconds) {
  World& world = World::Get();
  Time::BeginFrame(realSeconds);
  // The device clock runs on through a suspension or a stall: the time away is real.
  Clock::Advance(realSeconds);
  Input::BeginFrame();
  world.RunSceneRequests();
  Http::DeliverFinished();
  UI::BeginFrame();
  DispatchWorldPointer();
  world.FlushDestroys();
  world.RunFirstFrames();
  while (Time::BeginPhysicsStep()) {
    world.RunFirstFrames();
    world.RunHook(detail::kPhysicsStepHook);
    Physics2D::Step();
    Physics3D::Step();
    Routines::ResumeAfterPhysicsStep();
    world.FlushDestroys();
  }
  Physics2D::ApplyDrawOffsets();
  Physics3D::ApplyDrawOffsets();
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
  Store::CommitFrame();
}

void Engine::Draw() {
  // A minimised or backgrounded game shows nothing, so it spends nothing on drawing.
  if (PerRun<EngineState>().isSuspended) return;
  Render::DrawFrame();
}

void Engine::SetSuspended(bool isSuspended) {
  // The time away is not owed: the next frame is capped like any stall.
  bool& wasSuspended = PerRun<EngineState>().isSuspended;
  if (wasSuspended == isSuspended) return;
  wasSuspended = isSuspended;
  World::Get().Suspend(isSuspended);
  if (isSuspended) Store::CommitToDisk();
  Audio::SetSuspended(isSuspended);
}

}  // namespace popcomb
