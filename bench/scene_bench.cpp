// What the scene graph costs when little happens.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

void IdleFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) NewNode("Idle")->Add<Component>();
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(IdleFrame)->Arg(100)->Arg(10000);

}  // namespace
}  // namespace popcomb
