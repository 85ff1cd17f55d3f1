/*
 * Keeps the nav button from init for Button, ignoring the frame.
 */
#include "home/team_nav_bar_screen.h"

namespace popcomb {

void TeamNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

}  // namespace popcomb
