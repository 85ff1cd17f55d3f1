#include "home/rank_nav_bar_screen.h"

namespace popcomb {

void RankNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

}  // namespace popcomb
