/*
 * Keeps a fraction and turns it into the fill's size at layout time. Set and SetFill only store
 * the value and mark the rectangle dirty; Arrange then works out the width from the bar's current
 * size.
 */
#include "kit/progress_bar.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "kit/palette.h"
#include "kit/text_styles.h"

namespace popcomb::Kit {
namespace {

// The fill lies this far inside the groove's rim.
constexpr float kInset = 8;
constexpr float kLabelShare = 0.74F;
constexpr float kLabelMargin = 40;

}  // namespace

void Progress::Set(int done, int total) {
  // A total of zero or less shows an empty bar instead of dividing by it.
  SetFill(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
  if (label) label->text = std::to_string(done) + " / " + std::to_string(total);
}

void Progress::SetFill(float fraction) {
  fraction = Clamp01(fraction);
  // Compared after clamping, so going from 1 to 1.2 asks for no new layout.
  if (fraction == _fraction) return;
  _fraction = fraction;
  if (const Ref<RectTransform> rect = RectOf(node)) rect->MarkDirty();
}

void Progress::Arrange(const Rect& ownRect) {
  if (!fill) return;
  // Hidden at zero, since the minimum width below would otherwise still show a round stub.
  fill->node->SetActive(_fraction > 0);
  // The fill keeps its round ends: it is never shorter than it is high.
  const float height = std::max(0.0F, ownRect.Height() - 2 * kInset);
  const float room = std::max(0.0F, ownRect.Width() - 2 * kInset);
  const Ref<RectTransform> rect = RectOf(fill->node);
  rect->SetAnchors(Anchors::Left());
  // A 500 by 60 bar has 484 by 44 inside: 3 of 5 gives about 290, while 1 of 20 gives 24 and is
  // raised to 44. The outer min keeps the fill inside a bar narrower than that.
  rect->SetSizeDelta({std::min(room, std::max(height, room * _fraction)), height});
  rect->SetAnchoredPosition({kInset, 0});
}

Ref<Progress> ProgressBar(Ref<Node> parent, Vec2 size) {
  const Ref<Image> groove = NewImage(parent, Sprite("kit/progress_track"), Anchors::Center(), size);
  groove->node->SetName("Progress");
  const Ref<Progress> progress = groove->node->Add<Progress>();
  progress->fill = NewImage(groove->node, Sprite("kit/progress_fill"), Anchors::Left());
  progress->fill->node->SetName("Fill");
  progress->fill->raycastTarget = false;
  progress->label = Text(groove->node, "", OnColour(size.y * kLabelShare, Palette::kInk));
  RectOf(progress->label->node)->SetInsets(kLabelMargin / 2, 0, kLabelMargin / 2, 0);
  return progress;
}

}  // namespace popcomb::Kit
