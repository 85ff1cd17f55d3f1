/*
 * Builds the console's canvas: a folded panel with a scrolling column of labels, and the button
 * that opens it. The labels are made once, up front, and the console later fills and shows them as
 * lines arrive.
 */
#include "debug/cheat_canvas_view.h"
#include "debug/debug_console.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"

namespace popcomb {
namespace {

// Over the screens' frame and its popups.
constexpr int kConsoleOrder = 20000;
constexpr Vec2 kLogButtonSize{150, 84};
// At the right, over the bars at the bottom of the main menu and the level.
constexpr Vec2 kLogButtonPosition{-20, 300};
constexpr float kPanelHeight = 760;
constexpr float kLineHeight = 34;
constexpr float kLineTextSize = 26;
constexpr Color kPanelColour{0.04F, 0.02F, 0.1F, 0.88F};

}  // namespace

Ref<DebugConsole> BuildDebugConsole() {
  const Ref<Canvas> canvas = NewCanvas("DebugConsole", kConsoleOrder);
  // The component sits on the canvas node, not on the panel, so folding the panel deactivates
  // neither the console nor its button.
  const Ref<DebugConsole> console = canvas->node->Add<DebugConsole>();

  const Ref<Image> back = NewBox(canvas->node, kPanelColour, Anchors::StretchBottom(), {0, kPanelHeight});
  back->node->SetName("Console");
  RectOf(back->node)->SetOffsets({0, 0}, {0, kPanelHeight});
  console->panel = back->node;
  const Ref<ScrollView> scroll = NewScrollView(back->node, Anchors::Stretch(), Vec2(0), true);
  console->scroll = scroll;
  const Ref<Column> column = scroll->content->node->Add<Column>();
  column->stretchesChildren = true;
  column->fitsContent = true;
  column->padding = {20, 110, 20, 20};
  TextStyle style = Kit::Small();
  style.size = kLineTextSize;
  style.align = TextAlign::Left;
  style.isWrapped = false;
  style.isShrunkToFit = true;
  style.color = Kit::Palette::kCream;
  // One label for each line the console can keep, because it matches them by index; with fewer,
  // the newest lines would have no label. At 34 each, 80 lines need 2720, far more than the
  // panel's 760, hence the scroll view.
  for (size_t i = 0; i < DebugConsole::kMaxLines; ++i) {
    console->lines.push_back(Kit::Text(scroll->content->node, "", style, {0, kLineHeight}));
  }

  const Kit::ButtonParts button = Kit::Button(canvas->node, Kit::Violet, "Log", {}, kLogButtonSize);
  RectOf(button.node)->SetAnchors(Anchors::BottomRight());
  RectOf(button.node)->SetAnchoredPosition(kLogButtonPosition);
  // Folded until the button is pressed.
  back->node->SetActive(false);
  DebugConsole* raw = console.Get();
  button->onClick.Add(console, [raw] { raw->Toggle(); });
  return console;
}

}  // namespace popcomb
