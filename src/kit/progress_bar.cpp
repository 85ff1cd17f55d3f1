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

}  // namespace

void Progress::Set(int done, int total) {
  SetFill(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
  if (label) label->text = std::to_string(done) + " / " + std::to_string(total);
}

void Progress::SetFill(float fraction) {
  fraction = Clamp01(fraction);
  if (fraction == _fraction || !fill) return;
  _fraction = fraction;
  fill->node->SetActive(fraction > 0);
  const Ref<RectTransform> rect = RectOf(fill->node);
  const Ref<RectTransform> groove = RectOf(node);
  // The fill keeps its round ends: it is never shorter than it is high.
  const float room = groove->SizeDelta().x - 2 * kInset;
  const float height = groove->SizeDelta().y - 2 * kInset;
  const float width = std::max(height, room * fraction);
  rect->SetAnchors(Anchors::Left());
  rect->SetSizeDelta({width, height});
  rect->SetAnchoredPosition({kInset, 0});
}

Ref<Progress> ProgressBar(Ref<Node> parent, Vec2 size) {
  const Ref<Image> groove = NewImage(parent, Sprite("kit/progress_track"), Anchors::Center(), size);
  groove->node->SetName("Progress");
  const Ref<Progress> progress = groove->node->Add<Progress>();
  progress->fill = NewImage(groove->node, Sprite("kit/progress_fill"), Anchors::Left());
  progress->fill->node->SetName("Fill");
  progress->fill->raycastTarget = false;
  progress->label = Text(groove->node, "", OnColour(size.y * kLabelShare, Palette::kInk), {size.x - 40, size.y});
  progress->SetFill(0);
  return progress;
}

}  // namespace popcomb::Kit
