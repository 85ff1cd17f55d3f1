// What a physics step costs with a screenful of falling bubbles.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scenes.h"

namespace popcomb {
namespace {

void FallingCircles(benchmark::State& state) {
  Engine engine;
  // A fixed seed, so that runs start from the same layout.
  RandomStream random(3);
  NewNode("Floor")->Add<BoxCollider2D>(Vec2(12, 1));
  for (const float x : {-6.0F, 6.0F}) {
    // The walls' inner faces stand at x = -5.5 and 5.5; a bubble placed at 5 with radius 0.25
    // reaches 5.25 and starts clear of them.
    const Ref<Node> wall = NewNode("Wall");
    wall->SetPosition2D({x, 10});
    wall->Add<BoxCollider2D>(Vec2(1, 20));
  }
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<Node> bubble = NewNode("Bubble");
    bubble->SetPosition2D({random.Range(-5.0F, 5.0F), random.Range(1.0F, 40.0F)});
    bubble->Add<Body2D>();
    bubble->Add<CircleCollider2D>(0.25F);
  }
  // The bubbles are not put back between iterations, so each step continues from where the last
  // one left them.
  for (auto _ : state) Physics2D::Step();
}
BENCHMARK(FallingCircles)->Arg(200);

// The aim line: five casts a frame through a full grid.
void CircleCastThroughAGrid(benchmark::State& state) {
  Engine engine;
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 11; ++column) {
      const Ref<Node> bubble = NewNode("Bubble");
      // Columns run from x = -2.5 to 2.5 and rows from y = 5 to 13.17.
      bubble->SetPosition2D({static_cast<float>(column) * 0.5F - 2.5F, 5 + static_cast<float>(row) * 0.43F});
      bubble->Add<CircleCollider2D>(0.25F)->SetTrigger(true);
    }
  }
  std::vector<CastHit2D> hits;
  for (auto _ : state) {
    // One cast per iteration. Its slope meets the first row near x = 0.5 and the last near 1.3,
    // inside the grid throughout.
    Physics2D::CircleCast(hits, {0, 0}, 0.135F, {0.1F, 1}, 200);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(CircleCastThroughAGrid);

}  // namespace
}  // namespace popcomb
