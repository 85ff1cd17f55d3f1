/*
 * Builds the loading screen from code: a canvas with a backdrop, the name, a cluster of bubbles,
 * the bar and two labels. The LoadingCanvas component goes on the canvas's own node and receives
 * the bar and the labels, which it then fills and moves.
 */
#include "engine/ui/build.h"
#include "kit/kit.h"
#include "services/startup/loading_canvas.h"

namespace popcomb {
namespace {

constexpr float kLogoSize = 150;
constexpr Vec2 kLogoPosition{0, 240};
constexpr Vec2 kBarSize{720, 64};
// This and the two positions below are measured from the bottom edge: the loading text sits 100
// above the bar, the version 290 below it.
constexpr Vec2 kBarPosition{0, 380};
constexpr Vec2 kLoadingPosition{0, 480};
constexpr Vec2 kVersionPosition{0, 90};
constexpr float kBubbleSize = 150;

struct Bubble {
  const char* sprite;
  Vec2 position;
  // Multiplies kBubbleSize: 1.1 gives a bubble of 165, 0.7 one of 105.
  float scale;
};

// A loose cluster under the name, as if the first bubbles were already waiting.
constexpr Bubble kBubbles[] = {
    {"bubbles/red", {-190, -10}, 1.0F},    {"bubbles/yellow", {-40, 30}, 0.9F}, {"bubbles/blue", {110, -20}, 1.1F},
    {"bubbles/green", {-115, -140}, 0.8F}, {"bubbles/cyan", {40, -120}, 1.0F},  {"bubbles/black", {200, -150}, 0.7F},
};

}  // namespace

void BuildLoadingCanvas(Ref<Node> parent) {
  const Ref<Canvas> canvas = NewCanvas("LoadingCanvas", 0, parent);
  const Ref<Node> root = canvas->node;
  const Ref<Image> backdrop = NewImage(root, Sprite("kit/backdrop"), Anchors::Stretch());
  backdrop->node->SetName("Backdrop");
  // Beyond the game's centred part, so a wide window shows no bare edges.
  RectOf(backdrop->node)->SetInsets(-180, 0, -180, 0);

  Kit::Text(root, "Popcomb", Kit::OnColour(kLogoSize, Kit::Palette::kInk), {900, kLogoSize * 1.3F}, Anchors::Center(),
            kLogoPosition)
      ->node->SetName("Logo");
  for (const Bubble& bubble : kBubbles) {
    NewImage(root, Sprite(bubble.sprite), Anchors::Center(), Vec2(kBubbleSize * bubble.scale), bubble.position)
        ->raycastTarget = false;
  }

  const Ref<LoadingCanvas> screen = root->Add<LoadingCanvas>();
  screen->slider = Kit::ProgressBar(root, kBarSize);
  RectOf(screen->slider->node)->SetAnchors(Anchors::Bottom());
  RectOf(screen->slider->node)->SetAnchoredPosition(kBarPosition);
  if (screen->slider->label) screen->slider->label->text.clear();
  // Both of the bar's tweens start from its current fill, so this is where the first glide sets
  // out.
  screen->slider->SetFill(0);
  // The same text as the first step of CountDots, so the label does not change when the routine
  // starts.
  screen->loadingText = Kit::Text(root, "Loading.", Kit::OnColour(Kit::kBodySize, Kit::Palette::kInk), {600, 80},
                                  Anchors::Bottom(), kLoadingPosition);
  screen->loadingText->node->SetName("Loading");
  // Empty until OnFirstFrame writes the version. It does so once, so the label has to be set
  // before then.
  screen->versionText = Kit::Text(root, "", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk), {400, 60},
                                  Anchors::Bottom(), kVersionPosition);
  screen->versionText->node->SetName("Version");
}

}  // namespace popcomb
