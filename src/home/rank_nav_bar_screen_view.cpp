/*
 * Builds the rank tab from the shared page chrome and the world leaderboard, then adds the screen
 * component that the leaderboard's info button calls.
 */
#include "home/rank_nav_bar_screen_view.h"

#include "events/leagues/player_leaderboard_view.h"
#include "home/rank_nav_bar_screen.h"
#include "home/tab_page_view.h"

namespace popcomb {
Ombrelix::ScreenTemplate RankNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<RankNavBarScreen>([](Ref<Node> root) {
    root->SetName("RankNavBarScreen");
    const Ref<Node> title = TabPageChrome(root, "Rank");
    const Ref<popcomb::Button> info = BuildWorldLeaderboard(root);
    const Ref<RankNavBarScreen> screen = root->Add<RankNavBarScreen>();
    // The label is looked up among the title node's children.
    screen->TitleText = title->GetInChildren<Label>();
    info->onClick.Add(screen, [screen] { screen->OnClickShowLeagueInfo(); });
  });
}

}  // namespace popcomb
