#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace popcomb {

Engine::Engine(const EngineOptions& options) {
  Random::Seed(options.seed);
  Screen::SetWindow(options.windowPixels);
  Audio::Start(options.hasSound ? Audio::Output::Device : Audio::Output::Silent);
}

Engine::~Engine() {
  Audio::Shutdown();
  detail::EndRun();
}

void Engine::Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  Audio::Update();
}

void Engine::Draw() {}

void Engine::SetSuspended(bool isSuspended) { Audio::SetSuspended(isSuspended); }

}  // namespace popcomb
