#include "home/team_nav_bar_screen_view.h"

#include "home/tab_page_view.h"
#include "home/team_nav_bar_screen.h"

namespace popcomb {
namespace {

constexpr Vec2 kCrestSize{540, 405};

}  // namespace

Ombrelix::ScreenTemplate TeamNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<TeamNavBarScreen>([](Ref<Node> root) {
    root->SetName("TeamNavBarScreen");
    // The last page: its sky reaches into the right of a wide window.
    TabPageChrome(root, "Team", SkyReach::Right);
    ComingSoonCard(root, "home/tabs_team", kCrestSize, "Teams are on their way!");
    root->Add<TeamNavBarScreen>();
  });
}

}  // namespace popcomb
