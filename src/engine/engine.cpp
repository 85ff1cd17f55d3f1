#include "engine/engine.h"

#include "engine/clock/clock.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/store/store.h"

namespace popcomb {

Engine::Engine(const EngineOptions& options) {
  Store::Open(options.dataFolder);
  Random::Seed(options.seed);
  Screen::SetWindow(options.windowPixels);
}

Engine::~Engine() {
  Store::Close();
  detail::EndRun();
}

void Engine::Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  Clock::Advance(realSeconds);
  Input::BeginFrame();
  Http::DeliverFinished();
  Store::CommitFrame();
}

void Engine::Draw() {}

void Engine::SetSuspended(bool isSuspended) {
  if (isSuspended) Store::CommitFrame();
}

}  // namespace popcomb
