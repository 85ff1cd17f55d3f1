// What drawing costs: a field of sprites through the whole renderer, in a hidden window on the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/atlas.h"
#include "engine/assets/pixel_file.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/window/window.h"

namespace popcomb {
namespace {

// Two pictures on one page.
void LoadAtlas() {
  const std::string folder = (std::filesystem::temp_directory_path() / "popcomb-bench-atlas").string();
  std::filesystem::create_directories(folder);
  WritePixelFile(folder + "/page_0.px", {64, 64}, std::vector<uint8_t>(64 * 64 * 4, 255));
  std::ofstream(folder + "/atlas.txt") << "a 0 0 0 32 32 50 50 0 0 0 0\nb 0 32 0 32 32 50 50 0 0 0 0\n";
  Atlas::Load(folder);
}

void DrawSprites(benchmark::State& state) {
  Window window({.isHidden = true});
  Engine engine;
  LoadAtlas();
  const Ref<Camera> camera = NewNode("Camera")->Add<Camera>();
  camera->node->SetPosition({0, 0, -10});
  // Two pictures of one page, in rows like a bubble grid: one batch whatever the count.
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<SpriteRenderer> sprite = NewNode("Bubble")->Add<SpriteRenderer>();
    sprite->sprite = Sprite(i % 2 ? "a" : "b");
    sprite->color = Color::Hex(0x40a0ff + static_cast<uint32_t>(i));
    const int column = i % 40;
    const int row = i / 40;
    sprite->node->SetPosition({static_cast<float>(column) * 0.2F - 4, static_cast<float>(row) * 0.2F - 5, 0});
  }
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Draw();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DrawSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

// The part that does not depend on the GPU: filling the list.
void FillDrawList(benchmark::State& state) {
  Engine engine;
  LoadAtlas();
  DrawList list;
  const std::vector<Ref<SpriteRenderer>> sprites = [&state] {
    std::vector<Ref<SpriteRenderer>> all;
    for (int i = 0; i < state.range(0); ++i) {
      all.push_back(NewNode("Bubble")->Add<SpriteRenderer>());
      all.back()->sprite = Sprite(i % 2 ? "a" : "b");
    }
    return all;
  }();
  for (auto _ : state) {
    list.Clear();
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->Draw(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FillDrawList)->Arg(2000);

}  // namespace
}  // namespace popcomb
