#include "engine/ui/build.h"
#include "kit/button.h"
#include "kit/text_styles.h"
#include "services/fps/adaptive_fps_canvas_manager.h"

namespace popcomb {
namespace {

// Over everything the game shows, the frame's popups included.
constexpr int kOverlayOrder = 30000;
constexpr Vec2 kDataSize{520, 200};
constexpr Vec2 kSmallButton{240, 100};
constexpr Vec2 kSpecsSize{760, 640};
constexpr float kMargin = 24;
constexpr Color kPlate = Color::Hex(0x000000, 0.55F);

}  // namespace

void BuildAdaptiveFPSCanvas(Ref<Node> root) {
  root->SetName("AdaptiveFPSCanvas");
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  const Ref<AdaptiveFPSCanvasManager> overlay = root->Add<AdaptiveFPSCanvasManager>();

  // The hide-show button stays where it is; the rest comes and goes with it.
  const Kit::ButtonParts hideShow = Kit::Button(root, Kit::Violet, "FPS", {}, kSmallButton);
  hideShow.node->Get<RectTransform>()->SetAnchors(Anchors::TopLeft());
  hideShow.node->Get<RectTransform>()->SetAnchoredPosition(
      {kMargin + kSmallButton.x / 2, -kMargin - kSmallButton.y / 2});
  overlay->hideShowBtnCanvasGroup = hideShow.node->Add<AlphaGroup>();
  hideShow->onClick.Add(overlay, [overlay] { overlay->OnClickHideShow(); });

  const Ref<Node> data = NewPanel(root, Anchors::TopLeft(), kDataSize,
                                  {kMargin + kDataSize.x / 2, -2 * kMargin - kSmallButton.y - kDataSize.y / 2}, "Data");
  NewBox(data, kPlate, Anchors::Stretch());
  overlay->debugmenuDataParent = data;
  overlay->fpsCapTxt =
      Kit::Text(data, "FPS Cap:", Kit::Small(), {kDataSize.x, kDataSize.y / 3}, Anchors::Top(), {0, -kDataSize.y / 6});
  overlay->fpsTargetTxt =
      Kit::Text(data, "FPS Target:", Kit::Small(), {kDataSize.x, kDataSize.y / 3}, Anchors::Center());
  const Kit::ButtonParts openSpecs = Kit::Button(data, Kit::Blue, "Specs", {}, kSmallButton);
  openSpecs.node->Get<RectTransform>()->SetAnchors(Anchors::Bottom());
  openSpecs.node->Get<RectTransform>()->SetAnchoredPosition({0, kSmallButton.y / 2});
  openSpecs->onClick.Add(overlay, [overlay] { overlay->OnClickOpenSpecs(); });

  const Ref<Node> specs = NewPanel(root, Anchors::Center(), kSpecsSize, Vec2(0), "Specs");
  NewBox(specs, kPlate, Anchors::Stretch());
  overlay->specsPanel = specs;
  TextStyle specsStyle = Kit::Small();
  specsStyle.color = kWhite;
  overlay->specsText =
      Kit::Text(specs, "", specsStyle, {kSpecsSize.x - 2 * kMargin, kSpecsSize.y - kSmallButton.y - 3 * kMargin},
                Anchors::Top(), {0, -(kSpecsSize.y - kSmallButton.y) / 2});
  const Kit::ButtonParts close = Kit::Button(specs, Kit::Red, "Close", {}, kSmallButton);
  close.node->Get<RectTransform>()->SetAnchors(Anchors::Bottom());
  close.node->Get<RectTransform>()->SetAnchoredPosition({0, kMargin + kSmallButton.y / 2});
  close->onClick.Add(overlay, [overlay] { overlay->OnClickCloseSpecs(); });
  specs->SetActive(false);
}

void BuildAdaptiveFPSOverlay(Ref<Node> root) {
  root->SetName("AdaptiveFPSOverlay");
  root->MakePersistent();
  const Ref<Canvas> canvas = NewCanvas("AdaptiveFPSOverlayCanvas", kOverlayOrder, root);
  BuildAdaptiveFPSCanvas(NewPanel(canvas->node, Anchors::Stretch(), Vec2(0), Vec2(0), "AdaptiveFPSCanvas"));
}

}  // namespace popcomb
