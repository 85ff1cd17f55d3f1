#include "home/rank_nav_bar_screen_view.h"

#include "home/rank_nav_bar_screen.h"
#include "home/tab_page_view.h"

namespace popcomb {
namespace {

constexpr Vec2 kPodiumSize{540, 405};

}  // namespace

Ombrelix::ScreenTemplate RankNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<RankNavBarScreen>([](Ref<Node> root) {
    root->SetName("RankNavBarScreen");
    TabPageChrome(root, "Rank");
    ComingSoonCard(root, "home/tabs_podium", kPodiumSize, "Leagues and the world ranking are on their way!");
    root->Add<RankNavBarScreen>();
  });
}

}  // namespace popcomb
