// The rank tab: the page that holds the world leaderboard and the door to the leagues' information. The page
// keeps its nav button; what it shows is built by its view.
#pragma once

#include "engine/ui/label.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

class RankNavBarScreen final : public Ombrelix::NavBarScreen {
 public:
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;
  Ref<Ombrelix::NavButton> Button() const { return _button; }
  // Opens the leagues' ladder.
  void OnClickShowLeagueInfo();

  // The page's title; the leagues rename it while they are on. Set by the view.
  Ref<Label> TitleText;

 private:
  Ref<Ombrelix::NavButton> _button;
};

}  // namespace popcomb
