// What an interface costs when it stands still, and what it costs to draw.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"

namespace popcomb {
namespace {

// Each benchmark makes its own engine, builds the same screen and takes one step before timing
// starts, so the first layout stays out of the figures. From there they differ in what they
// repeat: plain steps, drawing the canvas with no step, or steps with the root marked dirty.
constexpr int kRows = 100;

// 500 elements: a hundred list rows of a backdrop, an icon, two labels and a button.
Ref<Canvas> BuildScreen() {
  const Ref<Canvas> canvas = NewCanvas("Screen");
  const Ref<ScrollView> list = NewScrollView(canvas->node, Anchors::Stretch());
  const Ref<Column> column = list->content->node->Add<Column>();
  // The content is sized from its rows: 100 rows of 160 and 99 gaps of 10 come to 16,990 units,
  // before any padding.
  column->fitsContent = true;
  column->stretchesChildren = true;
  column->spacing = 10;
  for (int i = 0; i < kRows; ++i) {
    // The width of 0 is left for the column to stretch.
    const Ref<Image> row = NewBox(list->content->node, kWhite, Anchors::Center(), {0, 160});
    NewBox(row->node, kBlack, Anchors::Left(), {120, 120}, {80, 0});
    NewLabel(row->node, fmt::format("Row {}", i), Anchors::Center(), {500, 80}, {0, 30});
    NewLabel(row->node, "A line of detail", Anchors::Center(), {500, 60}, {0, -40});
    NewButton(row->node, "Go", Anchors::Right(), {200, 120}, {-120, 0});
  }
  return canvas;
}

void IdleScreen(benchmark::State& state) {
  Engine engine;
  BuildScreen();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(IdleScreen);

void DrawScreen(benchmark::State& state) {
  Engine engine;
  const Ref<Canvas> canvas = BuildScreen();
  engine.Step(1.0 / 60);
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    canvas->DrawTree(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
}
BENCHMARK(DrawScreen);

void RelayoutScreen(benchmark::State& state) {
  Engine engine;
  const Ref<Canvas> canvas = BuildScreen();
  engine.Step(1.0 / 60);
  const Ref<RectTransform> root = RectOf(canvas->node);
  for (auto _ : state) {
    // Without this mark the loop would time the same plain step as IdleScreen.
    root->MarkDirty();
    engine.Step(1.0 / 60);
  }
}
BENCHMARK(RelayoutScreen);

}  // namespace
}  // namespace popcomb
