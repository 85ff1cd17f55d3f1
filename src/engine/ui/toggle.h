// A switch that a click turns on or off; `checkmark` shows while it is on. Toggles that share a group are
// exclusive: turning one on turns the others off.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace popcomb {

class ToggleGroup;

class Toggle final : public Button {
 public:
  Ref<Node> checkmark;
  Event<bool> onChanged;

  bool IsOn() const { return _isOn; }
  // Without `notify`, onChanged stays silent (for showing a stored setting).
  void SetOn(bool isOn, bool notify = true);
  Ref<ToggleGroup> Group() const { return _group; }
  void SetGroup(Ref<ToggleGroup> group);

  void OnClick(const PointerEvent& event) override;
  void OnWake() override { ShowState(); }
  void OnDestroy() override { SetGroup({}); }

 private:
  void ShowState() const;

  bool _isOn = false;
  Ref<ToggleGroup> _group;
};

class ToggleGroup final : public Component {
 public:
  // Whether a click may turn the one that is on off, leaving none on.
  bool allowsNone = false;

  Ref<Toggle> ActiveToggle() const;
  const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace popcomb
