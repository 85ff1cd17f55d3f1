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

// A grid of bubbles that is moved as a whole, and read back: only the moved branch is recomputed.
void MoveAndReadGrid(benchmark::State& state) {
  Engine engine;
  const Ref<Node> grid = NewNode("Grid");
  std::vector<Ref<Node>> bubbles;
  for (int i = 0; i < state.range(0); ++i) bubbles.push_back(grid->AddChild("Bubble", {i % 11, i / 11, 0}));
  float y = 0;
  for (auto _ : state) {
    grid->SetLocalPosition({0, y += 0.01F, 0});
    float sum = 0;
    for (const Ref<Node>& bubble : bubbles) sum += bubble->Position().y;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(MoveAndReadGrid)->Arg(150)->Arg(1500);

const Template kBubble = [](Ref<Node> root) {
  root->SetName("Bubble");
  root->AddChild("Shine");
  root->Add<Component>();
};

// Bubbles made and popped every frame, as a busy level does.
void InstantiateAndDestroy(benchmark::State& state) {
  Engine engine;
  const Ref<Node> grid = NewNode("Grid");
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) Destroy(Instantiate(kBubble, grid));
    engine.Step(1.0 / 60);
  }
}
BENCHMARK(InstantiateAndDestroy)->Arg(10)->Arg(100);

}  // namespace
}  // namespace popcomb
