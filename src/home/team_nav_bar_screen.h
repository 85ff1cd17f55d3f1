// The team tab: a page of its own in the nav bar, with no behaviour yet beyond keeping its button.
#pragma once

#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

class TeamNavBarScreen final : public Ombrelix::NavBarScreen {
 public:
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;
  Ref<Ombrelix::NavButton> Button() const { return _button; }

 private:
  Ref<Ombrelix::NavButton> _button;
};

}  // namespace popcomb
