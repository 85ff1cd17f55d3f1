/*
 * Stores its image's alpha on waking, then at each enabling fades from 0 back to it, on unscaled
 * time.
 */
#include "framework/ui/popup_background_blocker.h"

#include "engine/scene/node.h"
#include "engine/ui/transitions.h"

namespace popcomb::Ombrelix {

void PopupBackgroundBlocker::OnWake() {
  _image = node->Get<Image>();
  if (_image) _restAlpha = _image->color.a;
}

void PopupBackgroundBlocker::OnEnable() {
  if (!_image) return;
  _image->color.a = 0;
  Tween(_image).Fade(_restAlpha, kShowSeconds).Unscaled();
}

}  // namespace popcomb::Ombrelix
