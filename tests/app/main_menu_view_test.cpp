// The main menu's frame: its tab pages in the bar's order, and the screens that the home popup queue opens, which
// only their own buttons may close, since those report the queued turn as done.
#include "app/main_menu_view.h"

#include <typeindex>
#include <vector>

#include "economy/piggy_bank_manager.h"
#include "economy/remove_ads_popup.h"
#include "economy/shop_nav_bar_screen.h"
#include "home/events_nav_bar_screen.h"
#include "home/gift_panal.h"
#include "home/home_nav_bar_screen.h"
#include "home/rank_nav_bar_screen.h"
#include "home/team_nav_bar_screen.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

const Ombrelix::ScreenInfo* FindScreen(const Ombrelix::UISettings& settings, std::type_index type) {
  for (const Ombrelix::LayerInfo& layer : settings.layers) {
    for (const Ombrelix::ScreenInfo& info : layer.Screens) {
      if (info.Template.screenType == type) return &info;
    }
  }
  return nullptr;
}

TEST_F(EngineTest, TheMainMenuHoldsItsFiveTabsInOrderAndItsQueuedPopupsCloseOnlyByTheirOwnButtons) {
  for (const Ombrelix::UISettings& settings : {MainMenuUISettings(), MainMenuNewArtUISettings()}) {
    ASSERT_GT(settings.layers.Count(), 0);
    const Ombrelix::LayerInfo& tabs = settings.layers[0];
    const std::vector<std::type_index> order = {typeid(ShopNavBarScreen), typeid(EventsNavBarScreen),
                                                typeid(HomeNavBarScreen), typeid(RankNavBarScreen),
                                                typeid(TeamNavBarScreen)};
    ASSERT_EQ(tabs.Screens.Count(), static_cast<int>(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
      const Ombrelix::ScreenInfo& page = tabs.Screens[static_cast<int>(i)];
      EXPECT_EQ(page.Template.screenType, order[i]) << "page " << i;
      // Every page is made at start, so the bar can place them all.
      EXPECT_FALSE(page.LoadOnDemand) << "page " << i;
    }

    // Opened by the queue: the piggy bank's panels, the remove-ads offer and the gift box.
    for (const std::type_index queued : {std::type_index(typeid(PiggyBankManager)),
                                         std::type_index(typeid(RemoveAdsPopup)), std::type_index(typeid(GiftPanal))}) {
      const Ombrelix::ScreenInfo* info = FindScreen(settings, queued);
      ASSERT_NE(info, nullptr) << queued.name();
      EXPECT_FALSE(info->CloseWithEscape) << queued.name();
      EXPECT_FALSE(info->CloseWithBgClick) << queued.name();
    }
    // The city's finish waits until the gift box is gone.
    const Ombrelix::ScreenInfo* gift = FindScreen(settings, typeid(GiftPanal));
    EXPECT_TRUE(gift->LoadOnDemand);
    EXPECT_TRUE(gift->DestroyOnClose);
  }
}

}  // namespace
}  // namespace popcomb
