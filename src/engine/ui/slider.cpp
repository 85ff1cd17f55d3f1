/*
 * Clamps a value between two ends and shows it through the anchors of the fill and handle; a touch
 * becomes a fraction of the track, then goes through SetValue like any other change.
 */
#include "engine/ui/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

void Slider::SetValue(float value, bool notify) {
  const float low = std::min(min, max);
  const float high = std::max(min, max);
  value = std::clamp(value, low, high);
  if (isWholeNumbers) value = static_cast<float>(RoundToInt(value));
  if (value == _value) {
    // Drawn again even so, because the ends may have changed and moved the same value to another
    // fraction.
    ShowValue();
    return;
  }
  _value = value;
  ShowValue();
  if (notify) onChanged(value);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  const Ref<RectTransform> track = RectOf(node);
  if (!track) return;
  const Rect rect = track->LocalRect();
  const Vec2 local = track->CanvasToLocal(screenPoint);
  // On a track from -100 to 100, a touch at 50 gives 0.75.
  SetNormalizedValue(rect.Width() > 0 ? (local.x - rect.min.x) / rect.Width() : 0);
}

void Slider::ShowValue() const {
  const float fraction = NormalizedValue();
  if (fill) {
    fill->SetAnchorMin({0, fill->AnchorMin().y});
    fill->SetAnchorMax({fraction, fill->AnchorMax().y});
  }
  if (handle) {
    handle->SetAnchorMin({fraction, handle->AnchorMin().y});
    handle->SetAnchorMax({fraction, handle->AnchorMax().y});
  }
}

}  // namespace popcomb
