/*
 * Builds the overlay's nodes in code and stores them in the fields of AdaptiveFPSCanvasManager,
 * whose handlers and Show methods work on them. BuildAdaptiveFPSCanvas fills the node it is given,
 * and BuildAdaptiveFPSOverlay calls it on a panel inside a persistent canvas.
 */
#include "engine/ui/build.h"
#include "kit/button.h"
#include "kit/text_styles.h"
#include "services/fps/adaptive_fps_canvas_manager.h"

namespace popcomb {
namespace {

// Over everything the game shows, the frame's popups included.
constexpr int kOverlayOrder = 30000;
constexpr float kMargin = 24;
constexpr float kLineHeight = 80;
constexpr Vec2 kSmallButton{240, 100};
// The height holds two text lines, one button and three margins: 160 + 100 + 72 = 332.
constexpr Vec2 kDataSize{520, 2 * kLineHeight + kSmallButton.y + 3 * kMargin};
constexpr Vec2 kSpecsSize{760, 640};
constexpr Color kPlate = Color::Hex(0x000000, 0.55F);

// Anchors carry their pivot, so a position is the offset of that edge or corner.
void Place(const Kit::ButtonParts& button, const Anchors& anchors, Vec2 position) {
  const Ref<RectTransform> rect = button.node->Get<RectTransform>();
  rect->SetAnchors(anchors);
  rect->SetAnchoredPosition(position);
}

}  // namespace

void BuildAdaptiveFPSCanvas(Ref<Node> root) {
  root->SetName("AdaptiveFPSCanvas");
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  const Ref<AdaptiveFPSCanvasManager> overlay = root->Add<AdaptiveFPSCanvasManager>();

  // The hide-show button stays where it is; the data comes and goes with it.
  const Kit::ButtonParts hideShow = Kit::Button(root, Kit::Violet, "FPS", {}, kSmallButton);
  // Offsets from a top edge are negative to go down; those from a bottom edge, as for Specs and
  // Close, are positive to go up.
  Place(hideShow, Anchors::TopLeft(), {kMargin, -kMargin});
  overlay->hideShowBtnCanvasGroup = hideShow.node->Add<AlphaGroup>();
  hideShow->onClick.Add(overlay, [overlay] { overlay->OnClickHideShow(); });

  // Starts 148 below the top: a margin of 24, the 100-high button, and another margin of 24.
  const Ref<Node> data =
      NewPanel(root, Anchors::TopLeft(), kDataSize, {kMargin, -2 * kMargin - kSmallButton.y}, "Data");
  NewBox(data, kPlate, Anchors::Stretch());
  overlay->debugmenuDataParent = data;
  // Light on the dark plate; the target's colour then says whether the device keeps up.
  TextStyle onPlate = Kit::Small();
  onPlate.color = kWhite;
  const Vec2 line{kDataSize.x - 2 * kMargin, kLineHeight};
  overlay->fpsCapTxt = Kit::Text(data, "FPS Cap:", onPlate, line, Anchors::Top(), {0, -kMargin});
  overlay->fpsTargetTxt = Kit::Text(data, "FPS Target:", onPlate, line, Anchors::Top(), {0, -kMargin - kLineHeight});
  const Kit::ButtonParts openSpecs = Kit::Button(data, Kit::Blue, "Specs", {}, kSmallButton);
  Place(openSpecs, Anchors::Bottom(), {0, kMargin});
  openSpecs->onClick.Add(overlay, [overlay] { overlay->OnClickOpenSpecs(); });

  const Ref<Node> specs = NewPanel(root, Anchors::Center(), kSpecsSize, Vec2(0), "Specs");
  NewBox(specs, kPlate, Anchors::Stretch());
  overlay->specsPanel = specs;
  // What the panel leaves beside its margins and the Close button: 760 - 48 = 712 wide and 640 -
  // 100 - 72 = 468 high.
  const Vec2 specsTextSize{kSpecsSize.x - 2 * kMargin, kSpecsSize.y - kSmallButton.y - 3 * kMargin};
  overlay->specsText = Kit::Text(specs, "", onPlate, specsTextSize, Anchors::Top(), {0, -kMargin});
  const Kit::ButtonParts close = Kit::Button(specs, Kit::Red, "Close", {}, kSmallButton);
  Place(close, Anchors::Bottom(), {0, kMargin});
  close->onClick.Add(overlay, [overlay] { overlay->OnClickCloseSpecs(); });
  // The specs stay hidden until the Specs button is clicked, whereas the data panel starts out
  // shown.
  specs->SetActive(false);
}

void BuildAdaptiveFPSOverlay(Ref<Node> root) {
  root->SetName("AdaptiveFPSOverlay");
  root->MakePersistent();
  const Ref<Canvas> canvas = NewCanvas("AdaptiveFPSOverlayCanvas", kOverlayOrder, root);
  // The view gets a panel of its own because BuildAdaptiveFPSCanvas renames and stretches the node
  // it receives, which should not happen to the canvas node.
  BuildAdaptiveFPSCanvas(NewPanel(canvas->node, Anchors::Stretch(), Vec2(0), Vec2(0), "AdaptiveFPSCanvas"));
}

}  // namespace popcomb
