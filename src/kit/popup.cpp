#include "kit/popup.h"

#include "engine/audio/audio.h"
#include "engine/motion/delayed_call.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "engine/ui/transitions.h"
#include "engine/ui/ui.h"
#include "kit/palette.h"
#include "kit/text_styles.h"

namespace popcomb::Kit {
namespace {

// The frame around the sheet, and the room at its top where the title plate stands.
constexpr float kFrameEdge = 36;
constexpr float kFrameTop = 120;
constexpr float kSheetPadding = 44;
constexpr float kSheetSpacing = 30;
constexpr Vec2 kTitlePlateSize{680, 150};
constexpr float kTitleMargin = 80;
// The plate stands this far above the frame's top edge.
constexpr float kTitleRise = 65;
constexpr float kCloseSize = 112;
// The close button's centre from the frame's top right corner.
constexpr Vec2 kCloseAt{-30, -28};
// How far the pictures reach out of their rectangles: rims, lips and shadows.
constexpr float kRim = 3;
constexpr float kFrameLip = 20;
constexpr float kPlateLip = 23;
constexpr float kCloseRim = 6;
constexpr float kCloseLip = 16;

}  // namespace

void FrameLayout::Fit(RectTransform& own) {
  const Ref<RectTransform> inner = content ? RectOf(content) : Ref<RectTransform>();
  const Vec2 size = inner ? inner->SizeDelta() : Vec2(0);
  own.SetSizeDelta({own.SizeDelta().x, size.y + padding.bottom + padding.top});
}

void FrameLayout::Arrange(const Rect& ownRect) {
  const Ref<RectTransform> inner = content ? RectOf(content) : Ref<RectTransform>();
  if (!inner) return;
  inner->SetAnchors(Anchors::Top());
  inner->SetSizeDelta({ownRect.Width() - padding.left - padding.right, inner->SizeDelta().y});
  inner->SetAnchoredPosition({(padding.left - padding.right) / 2, -padding.top});
}

PopupParts Popup(Ref<Node> layer, std::string title, float width) {
  PopupParts popup;
  popup.node = NewPanel(layer, Anchors::Stretch(), Vec2(0), Vec2(0), "Popup");
  // The playtest driver reads what lies in it as the popup's; the view names it after its feature.
  UI::MarkScreen(popup.node);

  const Ref<Image> frame = NewImage(popup.node, Sprite("kit/popup_frame"), Anchors::Center(), {width, 0});
  popup.window = frame->node;
  popup.window->SetName("Window");
  const Ref<FrameLayout> layout = popup.window->Add<FrameLayout>();
  layout->padding = {kFrameEdge, kFrameEdge + kFrameLip, kFrameEdge, kFrameTop};

  const Ref<Image> sheet = NewImage(popup.window, Sprite("kit/sheet"), Anchors::Top());
  popup.body = sheet->node;
  popup.body->SetName("Body");
  const Ref<Column> column = popup.body->Add<Column>();
  column->fitsContent = true;
  column->stretchesChildren = true;
  column->spacing = kSheetSpacing;
  column->padding = {kSheetPadding, kSheetPadding, kSheetPadding, kSheetPadding};
  layout->content = popup.body;

  // The plate's rectangle is its face; the picture hangs its lip and shadow below it.
  const Ref<Node> plate = NewPanel(popup.window, Anchors::Top(), kTitlePlateSize, {0, kTitleRise}, "Title");
  RectOf(NewImage(plate, Sprite("kit/title_plate"), Anchors::Stretch())->node)
      ->SetInsets(-kRim, -kPlateLip, -kRim, -kRim);
  popup.title = Text(plate, std::move(title), Title(LipOf(Gold)), kTitlePlateSize - Vec2(kTitleMargin, 0));

  popup.close = NewButton(popup.window, "Close", Anchors::TopRight(), Vec2(kCloseSize), kCloseAt);
  RectOf(popup.close->node)->SetPivot({0.5F, 0.5F});
  const Ref<Image> cross = NewImage(popup.close->node, Sprite("kit/close"), Anchors::Stretch());
  RectOf(cross->node)->SetInsets(-kCloseRim, -kCloseLip, -kCloseRim, -kCloseRim);
  popup.close->onClick.Add(popup.close, [] { Audio::PlayOneShot("button"); });

  Show(popup.window);
  // The whoosh waits for the next frame and sounds only if the popup is still on show: screens built hidden when a
  // scene loads, thirty at once, would otherwise start the scene with a roar.
  const Ref<Node> shown = popup.node;
  DelayedCalls::AfterReal(shown, 0, [shown] {
    if (shown && shown->IsActive()) Audio::PlayOneShot("whoosh");
  });
  return popup;
}

Ref<Image> Dim(Ref<Node> layer) {
  const Ref<Image> dim = NewBox(layer, Palette::kDim.WithAlpha(0), Anchors::Stretch());
  dim->node->SetName("Dim");
  Tween(dim).Fade(Palette::kDim.a, kShowSeconds).Unscaled();
  return dim;
}

void Undim(Ref<Image> dim) {
  if (!dim) return;
  dim->raycastTarget = false;
  Tween(dim).Fade(0, kHideSeconds).Unscaled().OnComplete([dim] { Destroy(dim->node); });
}

void ClosePopup(const PopupParts& popup, Action done) {
  const Ref<Node> root = popup.node;
  if (!root) return;
  // No second press while it goes.
  root->GetOrAdd<AlphaGroup>()->interactable = false;
  Hide(popup.window, [root, done = std::move(done)] {
    Destroy(root);
    if (done) done();
  });
}

}  // namespace popcomb::Kit
