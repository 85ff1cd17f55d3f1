/*
 * Keeps the nav button given at init and opens the leagues' panel, doing nothing while no
 * LeaguesManager instance exists.
 */
#include "home/rank_nav_bar_screen.h"

#include "events/leagues/leagues_manager.h"

namespace popcomb {

void RankNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

void RankNavBarScreen::OnClickShowLeagueInfo() {
  if (const Ref<LeaguesManager> leagues = LeaguesManager::Instance) leagues->ToggleLeaguesInfoPanel(true);
}

}  // namespace popcomb
