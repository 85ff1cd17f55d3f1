#include <string>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/nav_bar.h"

namespace popcomb::Ombrelix {

void NavButton::OnWake() {
  if (_button) _button->onClick.Add(this, [this] { Click(); });
}

void NavButton::Init(Ref<UIFrame> frame, const NavButtonData& data, Ref<RectTransform> row,
                     Ref<ILocalizationService> localization, Ref<NavBarScreen> screen, int index) {
  _rectTransform = RectOf(node);
  _localizationManager = localization;
  // Bound to the button, so a language chosen after this scene has gone calls nothing of it.
  if (_localizationManager) _localizationManager->OnLanguageChange.Add(this, [this] { RefreshLabel(); });
  node->SetParentKeepingLocal(row->node);
  // Named after what it opens, so the playtest driver finds it whether or not its label shows.
  node->SetName(data.name);
  Index = index;
  _labelLocID = data.name;
  RefreshLabel();
  if (_icon) _icon->sprite = data.icon;
  _screenController = screen;
  if (_screenController) _screenController->OnScreenInit(frame, Ref<NavButton>(this));
  _initWidth = _rectTransform->SizeDelta().x;
  if (_icon) {
    _iconRectTransform = RectOf(_icon->node);
    _iconRectTransform->SetAnchoredY(_normalYPos);
  }
  node->SetActive(true);
}

void NavButton::RefreshLabel() {
  if (!_label) return;
  _label->text = _localizationManager ? _localizationManager->Localize(_labelLocID) : _labelLocID;
}

void NavButton::Click() {
  if (_selected) return;
  OnClicked(Ref<NavButton>(this));
}

void NavButton::SetSelected(bool on) {
  if (!_hideLabel && _label) _label->node->SetActive(on);
  if (on == _selected) return;
  _selected = on;
  _iconTween.Kill();
  _sizeTween.Kill();
  if (_iconRectTransform) {
    _iconTween = Tween(_iconRectTransform).AnchoredMoveY(on ? _focusedYPos : _normalYPos, _animDuration);
  }
  // Towards the width it was made with, not from wherever a running change has got to: taps in quick
  // succession then still end at the right widths.
  const float width = _initWidth + (on ? _focusedGrowth : 0);
  _sizeTween = Tween(_rectTransform).Size({width, _rectTransform->SizeDelta().y}, _animDuration);
  if (_background) _background->sprite = on ? _not_BgColor : _sel_BgColor;
  Breathe(on);
}

void NavButton::Breathe(bool on) {
  _breathTween.Kill();
  if (!_icon) return;
  _icon->node->SetLocalScale(1);
  if (!on || _breathScale == 1) return;
  _breathTween = Tween(_icon->node)
                     .Scale(_breathScale, _breathSeconds)
                     .Ease(Ease::InOutSine)
                     .Loops(kEndless, Loop::Yoyo)
                     .Delay(_animDuration);
}

void NavButton::SetNotifications(int count, bool showNumber) {
  if (!_notifications) return;
  _notifications->SetActive(count > 0);
  if (_notificationsNumber) _notificationsNumber->text = showNumber ? std::to_string(count) : "!";
}

std::type_index NavButton::ScreenID() const {
  if (!_screenController) return typeid(void);
  const NavBarScreen& screen = *_screenController;
  return typeid(screen);
}

void NavButton::SetAnimIn(Ref<UITransition> transition) {
  if (_screenController) _screenController->animIn = transition;
}

void NavButton::SetAnimOut(Ref<UITransition> transition) {
  if (_screenController) _screenController->animOut = transition;
}

void NavButton::ClearAnims() {
  if (!_screenController) return;
  _screenController->animIn = {};
  _screenController->animOut = {};
}

}  // namespace popcomb::Ombrelix
