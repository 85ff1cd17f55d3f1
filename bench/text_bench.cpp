// What text costs: laying out a paragraph, shrinking it to fit, and drawing a label that has not changed.
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/text/text.h"

namespace popcomb {
namespace {

// Both benchmarks use this paragraph and a 900 by 400 box. One calls LayoutText on every pass,
// while the other asks a cache that outlives the loop for the same text, style and box each time.
constexpr std::string_view kParagraph =
    "Pop bubbles of the same colour in groups of three or more. Clear the top row to win the level, and "
    "<color=#FFD700>collect stars</color> on the way to unlock new areas of the city. Каждый уровень приносит "
    "монеты. 每一关都有新的挑战！";

TextStyle ParagraphStyle(bool isShrunkToFit) {
  TextStyle style;
  style.size = 48;
  style.outlineWidth = 4;
  style.isShrunkToFit = isShrunkToFit;
  return style;
}

void LayOutParagraph(benchmark::State& state) {
  const TextStyle style = ParagraphStyle(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(LayoutText(kParagraph, style, {900, 400}));
}
// Argument 0 keeps the size at 48; argument 1 turns on shrinking to fit.
BENCHMARK(LayOutParagraph)->Arg(0)->Arg(1);

void DrawUnchangedLabel(benchmark::State& state) {
  TextLayoutCache cache;
  DrawList list;
  for (auto _ : state) {
    // Without this the list would grow with the number of passes.
    list.Clear();
    DrawText(list, cache.Get(kParagraph, ParagraphStyle(true), {900, 400}), {{90, 700}, {990, 1100}}, kWhite, 0.5F);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
}
BENCHMARK(DrawUnchangedLabel);

}  // namespace
}  // namespace popcomb
