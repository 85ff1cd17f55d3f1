// What routines and delayed calls cost a frame.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  // Never returns: each pass suspends before it counts, so ticks stays 0 until the routine is
  // first resumed.
  Routine Tick() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
};

void RoutinesEachFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<Ticker> ticker = NewNode("Ticker")->Add<Ticker>();
    ticker->StartRoutine(ticker->Tick());
  }
  // Nodes and routines are made before this loop, so the timing covers the steps alone.
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(RoutinesEachFrame)->Arg(100)->Arg(1000);

void DelayedCallsEachFrame(benchmark::State& state) {
  Engine engine;
  int calls = 0;
  for (int i = 0; i < state.range(0); ++i) {
    // Every callback adds to the one local counter by reference, so it must stay alive while the
    // engine steps.
    NewNode("Caller")->Add<Component>()->Every(0, 0, [&calls] { ++calls; });
  }
  for (auto _ : state) engine.Step(1.0 / 60);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(DelayedCallsEachFrame)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace popcomb
