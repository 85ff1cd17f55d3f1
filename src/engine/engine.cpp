#include "engine/engine.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace popcomb {

Engine::Engine(const EngineOptions& options) {
  Random::Seed(options.seed);
  Screen::SetWindow(options.windowPixels);
}

Engine::~Engine() { detail::EndRun(); }

void Engine::Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
}

void Engine::Draw() {}

void Engine::SetSuspended(bool /*isSuspended*/) {}

}  // namespace popcomb
