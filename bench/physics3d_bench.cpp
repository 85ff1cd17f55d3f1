// What a break costs on the pool table (sixteen balls, a bed of boxes with six pockets, rails, three seconds), and
// what the tower's chain search costs among its seated bubbles.
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/scenes.h"

namespace popcomb {
namespace {

constexpr float kBallRadius = 0.3F;

void Piece(Vec3 center, Vec3 size, const PhysicsMaterial3D& material) {
  const Ref<Node> piece = NewNode("Table Piece");
  piece->SetPosition(center);
  piece->Add<BoxCollider3D>(size)->SetMaterial(material);
}

// The bed is ten by twenty with its top at y = 0; the pockets are the gaps at the corners and halfway along the
// long sides.
void BuildTable() {
  const PhysicsMaterial3D cloth{.friction = 0.3F, .rollingFriction = 0.01F};
  const PhysicsMaterial3D cushion{.friction = 0.2F, .bounciness = 0.7F};
  Piece({0, -0.5F, 0}, {8.6F, 1, 18.6F}, cloth);
  for (const float x : {-4.65F, 4.65F}) {
    for (const float z : {-4.85F, 4.85F}) Piece({x, -0.5F, z}, {0.7F, 1, 8.9F}, cloth);
  }
  for (const float z : {-9.65F, 9.65F}) Piece({0, -0.5F, z}, {8.6F, 1, 0.7F}, cloth);
  for (const float x : {-5.25F, 5.25F}) Piece({x, 0.5F, 0}, {0.5F, 1, 21}, cushion);
  for (const float z : {-10.25F, 10.25F}) Piece({0, 0.5F, z}, {11, 1, 0.5F}, cushion);
}

void PoolBreak(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Engine> engine;
    engine.emplace();
    BuildTable();
    // Fifteen in a triangle and the cue ball struck into them.
    int placed = 0;
    for (int row = 0; row < 5; ++row) {
      for (int i = 0; i <= row; ++i, ++placed) {
        const Ref<Node> ball = NewNode("Ball");
        ball->SetPosition({(static_cast<float>(i) - static_cast<float>(row) * 0.5F) * 2.05F * kBallRadius, kBallRadius,
                           4 + static_cast<float>(row) * 1.8F * kBallRadius});
        ball->Add<Body3D>();
        ball->Add<SphereCollider3D>(kBallRadius)->SetMaterial({.friction = 0.2F, .bounciness = 0.9F});
      }
    }
    const Ref<Node> cue = NewNode("Cue Ball");
    cue->SetPosition({0.05F, kBallRadius, -5});
    cue->Add<Body3D>()->SetVelocity({0, 0, 25});
    cue->Add<SphereCollider3D>(kBallRadius);
    state.ResumeTiming();
    for (int step = 0; step < 150; ++step) Physics3D::Step();
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(PoolBreak)->Unit(benchmark::kMillisecond);

// Twenty floors of twenty-two kinematic bubbles around a tower.
Ref<Node> BuildTower() {
  const Ref<Node> tower = NewNode("Tower");
  for (int floor = 0; floor < 20; ++floor) {
    for (int slot = 0; slot < 22; ++slot) {
      const float angle = Radians(static_cast<float>(slot) * 360 / 22);
      const Ref<Node> bubble =
          tower->AddChild("Bubble", {5 * std::cos(angle), static_cast<float>(floor) * 0.5F, 5 * std::sin(angle)});
      bubble->Add<Body3D>(BodyType::Kinematic);
      bubble->Add<SphereCollider3D>(0.35F);
    }
  }
  return tower;
}

// One sphere search, as the chain pop makes for each bubble of a chain.
void OverlapSphereInATower(benchmark::State& state) {
  Engine engine;
  BuildTower();
  Physics3D::Step();
  for (auto _ : state) benchmark::DoNotOptimize(Physics3D::OverlapSphere({5, 5, 0}, 1));
}
BENCHMARK(OverlapSphereInATower);

// The tower turning, each bubble following it, a step at a time.
void TurningTowerStep(benchmark::State& state) {
  Engine engine;
  const Ref<Node> tower = BuildTower();
  for (auto _ : state) {
    tower->Rotate({0, -1, 0});
    Physics3D::Step();
  }
}
BENCHMARK(TurningTowerStep);

}  // namespace
}  // namespace popcomb
