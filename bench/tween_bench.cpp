// What running tweens cost a frame.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

void RunningTweens(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<Node> node = NewNode("Bobbing");
    Tween(node).MoveY(1, 1 + static_cast<float>(i % 7) * 0.1F).Loops(kEndless, Loop::Yoyo).Ease(Ease::InOutSine);
  }
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(RunningTweens)->Arg(1000);

// Short tweens made and ended all the time, as a reward burst does.
void TweenChurn(benchmark::State& state) {
  Engine engine;
  const Ref<Node> node = NewNode("Burst");
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) Tween(node).Scale(2, 0.05F);
    engine.Step(1.0 / 60);
  }
}
BENCHMARK(TweenChurn);

}  // namespace
}  // namespace popcomb
