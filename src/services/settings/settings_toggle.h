// An on-off switch of the settings screens: one button that shows its on or its off picture and runs a callback
// each time it flips.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace popcomb {

class SettingsToggle final : public Component {
 public:
  // Set by the view.
  Ref<popcomb::Button> button;
  Ref<Node> on;
  Ref<Node> off;

  void Init(bool isOn, std::function<void()> toggleCallback);
  void Refresh();
  void Toggle();
  bool IsOn() const { return _isOn; }

  void OnWake() override;

 private:
  bool _isOn = false;
  std::function<void()> _toggleCallback;
};

}  // namespace popcomb
