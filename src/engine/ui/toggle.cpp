/*
 * Keeps a toggle's state, its checkmark and its group in step. Clicks go through SetOn like any
 * other change, and it turns the other members off before it shows and reports its own change.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

namespace popcomb {

void Toggle::SetOn(bool isOn, bool notify) {
  if (_isOn == isOn) return;
  _isOn = isOn;
  if (isOn && _group) {
    for (const Ref<Toggle> other : _group->_toggles) {
      if (other && other != this) other->SetOn(false, notify);
    }
  }
  ShowState();
  if (notify) onChanged(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Leaving also sweeps out members that no longer exist.
  if (_group) std::erase_if(_group->_toggles, [this](Ref<Toggle> toggle) { return !toggle || toggle == this; });
  _group = group;
  if (!group) return;
  group->_toggles.emplace_back(this);
  // A group holds at most one that is on.
  if (_isOn) {
    for (const Ref<Toggle> other : group->_toggles) {
      if (other && other != this && other->IsOn()) {
        // The newcomer yields: it turns off silently, and the member that was already on stays on.
        SetOn(false, false);
        break;
      }
    }
  }
}

void Toggle::OnClick(const PointerEvent& event) {
  Button::OnClick(event);
  if (_isOn && _group && !_group->allowsNone) return;
  SetOn(!_isOn);
}

void Toggle::ShowState() const {
  if (checkmark) checkmark->SetActive(_isOn);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle> toggle : _toggles) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return {};
}

}  // namespace popcomb
