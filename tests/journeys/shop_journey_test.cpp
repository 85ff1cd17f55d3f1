// The shop played by touch: packs bought from the tab and from inside a level, the remove-ads popup and the button
// under the banner, and a purchase that the game is ended in the middle of, at every frame, granted exactly once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "economy/purchase_manager.h"
#include "economy/remove_banner_manager.h"
#include "economy/shop_nav_bar_screen.h"
#include "economy/shop_rules.h"
#include "economy/transaction_loading_manager.h"
#include "engine/json/json.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "levels/level_file.h"
#include "platform/local_store.h"
#include "platform/stand_ins.h"
#include "ports/top_bar.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

const DateTime kNoon(2030, 1, 7, 12, 0, 0);
constexpr int kSecond = 60;
// The shop's list, in window pixels.
constexpr float kListTop = 100;
constexpr float kListBottom = 845;

constexpr std::string_view kRows = R"({ "shotsCount": 20, "avgMovesUsed": 18, "Grid_Width": 9, "Grid_Height": 3,
    "startingBubbles": [1, 2], "Tiles": [1, 2, 3, 4, 1, 2, 3, 4, 1,  2, 3, 4, 1, 2, 3, 4, 1, 7,
                                         3, 4, 1, 2, 3, 4, 1, 2, 3] })";

Ref<ShopNavBarScreen> ShopScreen() {
  const Ref<Ombrelix::UIFrame> frame = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<Ombrelix::UIFrame>();
  return frame ? frame->GetScreen<ShopNavBarScreen>() : Ref<ShopNavBarScreen>();
}

struct Start {
  std::string savedRecord = R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 1})";
  // The daily gift stays off: its popup would come before the others.
  std::string remote =
      R"({"DailyGiftConfig": {"dailyGiftEnabled": false}, "EpisodeRaceConfig": {"EpisodeRace": false}})";
  // "SessionRemoveAdsCounter" before the start; empty leaves it missing, as on a fresh install.
  std::optional<int> removeAdsCounter = 0;
};

// One data folder, on which the game can be ended and started again.
class ShopGame {
 public:
  explicit ShopGame(Start start) : _start(std::move(start)) { Launch(true); }

  // Ends the game as closing the window does, between two frames, and starts it again on the same folder.
  void Restart() {
    game.reset();
    Launch(false);
  }

  void Tap(std::string_view name, int framesAfter = 10) {
    const Vec2 at = Pressable(name);
    game->Touch(TouchPhase::Down, at);
    game->Step(2);
    game->Touch(TouchPhase::Up, at);
    game->Step(framesAfter);
  }
  std::optional<Vec2> PressableAt(std::string_view name) const {
    for (const UI::InspectedElement& node : game->Ui().nodes) {
      if (node.name == name && node.pressable) return CentreOf(node);
    }
    return std::nullopt;
  }
  Vec2 Pressable(std::string_view name) const {
    const std::optional<Vec2> at = PressableAt(name);
    EXPECT_TRUE(at) << name;
    return at.value_or(Vec2{});
  }
  bool Shows(std::string_view text) const { return game->Ui().ShowsText(text); }
  bool IsOpen(std::string_view screen) const { return game->Ui().IsOpen(screen); }

  // Drags the shop's list until the node is pressable well inside it; `isDown` looks further down the list first,
  // then back up.
  bool ScrollTo(std::string_view name, bool isDown = true) {
    for (int drag = 0; drag < 16; ++drag) {
      if (drag == 8) isDown = !isDown;
      if (const std::optional<Vec2> at = PressableAt(name); at && at->y > kListTop + 30 && at->y < kListBottom - 40) {
        return true;
      }
      const float from = isDown ? 700 : 300;
      const float to = isDown ? 400 : 600;
      game->Touch(TouchPhase::Down, {270, from});
      game->Step();
      for (int step = 1; step <= 6; ++step) {
        game->Touch(TouchPhase::Move, {270, from + (to - from) * static_cast<float>(step) / 6});
        game->Step();
      }
      // Held still before the lift, so the list does not fly on.
      for (int still = 0; still < 10; ++still) {
        game->Touch(TouchPhase::Move, {270, to});
        game->Step();
      }
      game->Touch(TouchPhase::Up, {270, to});
      game->Step(kSecond);
    }
    return false;
  }
  void OpenShopTab() {
    Tap("Shop", kSecond);
    ASSERT_TRUE(ScrollTo("CoinsVideo", false));
  }

  Json::Value Saved() const {
    for (const Store::Entry& entry : game->StoreValues()) {
      if (entry.key == "GameData") return Json::Parse(std::get<std::string>(entry.value), "the save record");
    }
    return Json::Value::object();
  }
  std::optional<Store::Value> StoreValue(std::string_view key) const {
    for (const Store::Entry& entry : game->StoreValues()) {
      if (entry.key == key) return entry.value;
    }
    return std::nullopt;
  }
  std::vector<Json::Value> Transactions() {
    std::vector<Json::Value> found;
    for (const Json::Value& event : game->TakeEvents()) {
      if (event.value("type", "") == "transaction" && event.value("placement", -1) == 0) found.push_back(event);
    }
    return found;
  }

  ErrorTrap log;
  TempFolder data;
  std::optional<PlaytestDriver> game;

 private:
  void Launch(bool isFirst) {
    std::vector<Store::Entry> stored;
    if (isFirst) {
      stored.push_back({"GameData", _start.savedRecord});
      for (int slot = 1; slot <= 5; ++slot) stored.push_back({fmt::format("Booster{}Tutorial", slot), 1});
      for (Store::Entry& entry : PiggyBankSettled()) stored.push_back(std::move(entry));
      if (_start.removeAdsCounter) stored.push_back({"SessionRemoveAdsCounter", *_start.removeAdsCounter});
      for (Store::Entry& entry : PiggyBankSettled()) stored.push_back(std::move(entry));
    }
    LevelList levels;
    for (int i = 0; i < 20; ++i) levels.push_back(ReadLevel(kRows).record);
    game.emplace(PlaytestOptions{.game = {.engine = {.dataFolder = data.Path()},
                                          .remoteFile = data.Write("remote.json", _start.remote),
                                          .lv5Levels = levels},
                                 .now = kNoon,
                                 .store = stored,
                                 .canDraw = false});
    game->HoldClock(true);
    game->Step(2 * kSecond);
  }

  Start _start;
};

TEST(ShopJourney, TheMasterPackShowsAfterMoreOffersAndGivesItsContentOnceAFailureChangesNothing) {
  ShopGame shop({});
  shop.OpenShopTab();
  EXPECT_FALSE(shop.ScrollTo("Buy Master Pack")) << "the minimised shop hides it";
  ASSERT_TRUE(shop.ScrollTo("More Offers"));
  shop.Tap("More Offers", kSecond);
  ASSERT_TRUE(shop.ScrollTo("Buy Master Pack"));
  EXPECT_TRUE(shop.Shows("3 Days"));
  EXPECT_TRUE(shop.Shows("$4.99"));

  // A refused payment changes nothing and takes the overlay away.
  SetPlatformOutcomes(R"({"purchase": "fail"})");
  shop.Tap("Buy Master Pack", 1);
  EXPECT_TRUE(TransactionLoadingManager::Instance) << "the overlay covers the screen while the store answers";
  shop.game->Step(kSecond);
  EXPECT_FALSE(TransactionLoadingManager::Instance);
  EXPECT_EQ(shop.Saved().value("coins", -1), 0);
  EXPECT_EQ(shop.Saved().value("booster1Count", -1), 0);
  EXPECT_FALSE(shop.Saved().value("isNoAdsPurchased", false));
  EXPECT_TRUE(shop.Transactions().empty());

  SetPlatformOutcomes(R"({"purchase": "succeed"})");
  shop.Tap("Buy Master Pack", 1);
  shop.game->Step(4 * kSecond);
  EXPECT_FALSE(TransactionLoadingManager::Instance);
  const Json::Value saved = shop.Saved();
  EXPECT_EQ(saved.value("coins", -1), 1000);
  EXPECT_EQ(saved.value("booster1Count", -1), 2);
  EXPECT_EQ(saved.value("booster2Count", -1), 2);
  EXPECT_EQ(saved.value("booster3Count", -1), 2);
  EXPECT_EQ(saved.value("dateToTurnOffInfiniteLives", ""), "2030-01-10T12:00:00");
  EXPECT_TRUE(saved.value("isNoAdsPurchased", false));
  // The coins fly in to the top bar, which counts up to the balance.
  EXPECT_TRUE(shop.Shows("1000"));

  // u = 4.99 / 1360, with the boosters at 50, 80 and 50 coins; each booster kind carries u x count x its price.
  const std::vector<Json::Value> spent = shop.Transactions();
  ASSERT_EQ(spent.size(), 4U);
  const float u = 4.99F / 1360;
  const float expected[] = {u * 100, u * 160, u * 100, u};
  for (size_t i = 0; i < spent.size(); ++i) {
    EXPECT_NEAR(spent[i].value("unitCost", 0.0F), expected[i], 1e-5) << i;
    EXPECT_EQ(spent[i].value("iapLocalCurrency", ""), "$4.99");
  }

  // Ads are gone for good: the remove-ads pack leaves the shop and its button the home tab.
  EXPECT_FALSE(shop.ScrollTo("Buy No Ads Pack", false));
  shop.Tap("Home", kSecond);
  EXPECT_FALSE(shop.PressableAt("NoAds"));
}

TEST(ShopJourney, EveryPackCanBeBoughtFromTheTabAndGivesWhatItsRecordSays) {
  ShopGame shop({});
  shop.OpenShopTab();
  ASSERT_TRUE(shop.ScrollTo("More Offers"));
  shop.Tap("More Offers", kSecond);
  ASSERT_TRUE(shop.ScrollTo("Buy No Ads Pack", false));
  int coins = 0;
  int booster1 = 0;
  for (const ShopProduct& product : ShopProducts()) {
    SCOPED_TRACE(std::string(product.id));
    const std::string button = "Buy " + std::string(product.title);
    const bool isAbove = product.config == ShopOfferConfigEnum::REMOVE_ADS_PACK;
    ASSERT_TRUE(shop.ScrollTo(button, !isAbove));
    shop.Tap(button, kSecond);
    const OfferContent content = ConfigContent(ShopOffersConfig(), product.config, {});
    coins += content.goldCount;
    booster1 += content.booster1Count;
    EXPECT_EQ(shop.Saved().value("coins", -1), coins);
    EXPECT_EQ(shop.Saved().value("booster1Count", -1), booster1);
  }
  EXPECT_FALSE(shop.StoreValue(kUnfinishedPurchasesKey));
}

// The stand-in store writes the charge in the frame of the request and answers a frame later. Whichever frame the
// game ends after, the pack is there exactly once on the next start, and nothing stays pending.
TEST(ShopJourney, APurchaseIsGrantedExactlyOnceWhateverFrameTheGameEndsAfter) {
  for (int framesAfterTap = 0; framesAfterTap <= 4; ++framesAfterTap) {
    SCOPED_TRACE(framesAfterTap);
    ShopGame shop(
        {.savedRecord = R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 1, "coins": 10})"});
    shop.OpenShopTab();
    ASSERT_TRUE(shop.ScrollTo("Buy Pile of Coins"));
    const Vec2 at = shop.Pressable("Buy Pile of Coins");
    shop.game->Touch(TouchPhase::Down, at);
    shop.game->Step();
    shop.game->Touch(TouchPhase::Up, at);
    shop.game->Step(framesAfterTap);
    const int before = shop.Saved().value("coins", -1);
    const bool isCharged = shop.StoreValue(kUnfinishedPurchasesKey).has_value() || before == 160;

    shop.Restart();
    shop.game->Step(kSecond);
    EXPECT_EQ(shop.Saved().value("coins", -1), isCharged ? 160 : 10);
    EXPECT_FALSE(shop.StoreValue(kUnfinishedPurchasesKey)) << "every charge was granted and closed";
    shop.Restart();
    EXPECT_EQ(shop.Saved().value("coins", -1), isCharged ? 160 : 10) << "and not again on a later start";
    EXPECT_EQ(isCharged, framesAfterTap >= 1) << "the store charges in the frame that takes the tap";
  }
}

// With energy on a pack gives its energy points past the full bar and no infinite lives, on the tab and when the
// charge is only taken on the next start, before the energy counter runs.
TEST(ShopJourney, WithEnergyOnAPackGivesItsEnergyOnceAndNoInfiniteLives) {
  for (const int framesAfterTap : {1, 10}) {
    SCOPED_TRACE(framesAfterTap);
    ShopGame shop({.remote = R"({"EnergyConfig": {"EnergySystemEnabled": true}})"});
    const auto energy = [&shop] {
      return shop.Saved().value("_EnergyData", Json::Value::object()).value("currentEnergyCount", -1);
    };
    ASSERT_EQ(energy(), 40);
    shop.OpenShopTab();
    EXPECT_TRUE(shop.Shows("x200")) << "the remove-ads pack shows its energy";
    const Vec2 at = shop.Pressable("Buy No Ads Pack");
    shop.game->Touch(TouchPhase::Down, at);
    shop.game->Step();
    shop.game->Touch(TouchPhase::Up, at);
    shop.game->Step(framesAfterTap);
    shop.Restart();
    shop.game->Step(kSecond);
    EXPECT_EQ(energy(), 240);
    EXPECT_EQ(shop.Saved().value("coins", -1), 1000);
    EXPECT_EQ(shop.Saved().value("dateToTurnOffInfiniteLives", ""), "0001-01-01T00:00:00") << "no infinite lives";
    shop.Restart();
    EXPECT_EQ(energy(), 240) << "and not again";
  }
}

TEST(ShopJourney, ASheetStillOpenWhenTheGameEndsChargesNothing) {
  ShopGame shop({.remote = R"({"Platform": {"purchase": "ask"}})"});
  shop.OpenShopTab();
  shop.Tap("Buy No Ads Pack", kSecond);
  ASSERT_TRUE(shop.PressableAt("Buy"));
  shop.Restart();
  shop.game->Step(kSecond);
  EXPECT_EQ(shop.Saved().value("coins", -1), 0);
  EXPECT_FALSE(shop.StoreValue(kUnfinishedPurchasesKey));
  EXPECT_FALSE(TransactionLoadingManager::Instance);
}

TEST(ShopJourney, AnotherPurchaseOnItsWayRefusesAPackAndLeavesNoOverlayBehind) {
  ShopGame shop({.remote = R"({"Platform": {"purchase": "ask"}})"});
  shop.OpenShopTab();
  // Another feature's purchase waits on the store's sheet, with no overlay of the shop's.
  const Ref<PurchaseManager> purchases = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<PurchaseManager>();
  std::vector<bool> answers;
  ASSERT_TRUE(purchases->Purchase(
      "piggy_bank", [&answers](bool success, const std::string& /*id*/) { answers.push_back(success); }, "PiggyBank"));
  shop.game->Step(kSecond);
  ASSERT_TRUE(shop.PressableAt("Cancel"));
  shop.Tap("Cancel", kSecond);
  EXPECT_EQ(answers, std::vector<bool>{false});

  ASSERT_TRUE(purchases->Purchase(
      "piggy_bank", [&answers](bool success, const std::string& /*id*/) { answers.push_back(success); }, "PiggyBank"));
  shop.game->Step(2);
  // The sheet is up; a pack's button underneath it is reached as the shop would reach it.
  const Ref<ShopNavBarScreen> screen = ShopScreen();
  ASSERT_TRUE(screen);
  screen->OnPurchaseButtonPressed(screen->offers.front());
  EXPECT_EQ(shop.log.TakeErrors(), std::vector<std::string>{"Transaction already in progress"});
  shop.game->Step(2);
  EXPECT_FALSE(TransactionLoadingManager::Instance) << "the refused request takes its overlay away";
  shop.Tap("Buy", kSecond);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(shop.Saved().value("coins", -1), 0) << "the shop granted nothing for a purchase that was not its own";
}

TEST(ShopJourney, AVideoGivesTheShopsCoins) {
  ShopGame shop({});
  shop.OpenShopTab();
  shop.Tap("CoinsVideo", 5 * kSecond);
  EXPECT_EQ(shop.Saved().value("coins", -1), 100);
  // The video's own card reads 100 too: the top bar's counter is the one that counts the coins in.
  const Ref<ITopBar> topBar = Ports::TopBar();
  ASSERT_TRUE(topBar && topBar->CoinsCountText());
  EXPECT_EQ(topBar->CoinsCountText()->text, "100");
}

TEST(ShopJourney, ShortOfCoinsInALevelTheShopSellsBoostersAndPlayGoesOn) {
  ShopGame shop(
      {.savedRecord =
           R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 15, "currentlevelIndexInFolder": 14})"});
  shop.Tap("PlayLevel", 8 * kSecond);
  ASSERT_TRUE(shop.game->Level());
  // The first booster has none left: its buy panel, and a buy without the coins.
  const Vec2 slot = shop.Pressable("Unlocked");
  shop.game->Touch(TouchPhase::Down, slot);
  shop.game->Step(2);
  shop.game->Touch(TouchPhase::Up, slot);
  shop.game->Step(kSecond);
  shop.Tap("BuyButton", kSecond);
  ASSERT_TRUE(shop.IsOpen("ShopNavBarScreen"));
  EXPECT_TRUE(shop.PressableAt("CloseShop"));
  EXPECT_TRUE(shop.Shows("0")) << "the shop's own coin counter";

  shop.Tap("Buy No Ads Pack", 5 * kSecond);
  EXPECT_EQ(shop.Saved().value("booster1Count", -1), 3);
  EXPECT_EQ(shop.Saved().value("coins", -1), 1000);
  EXPECT_TRUE(shop.Shows("1000"));
  shop.Tap("CloseShop", kSecond);
  EXPECT_FALSE(shop.IsOpen("ShopNavBarScreen"));
  EXPECT_EQ(shop.game->Level()->state, GameState::InGame);
  EXPECT_FALSE(shop.PressableAt("BuyButton")) << "the buy panel closed with the shop";
  EXPECT_TRUE(shop.Shows("x3")) << "the bar counts the bought boosters";
}

TEST(RemoveAdsJourney, TheOfferOpensByItselfAtItsCounterAndItsPurchaseTakesTheButtonAway) {
  ShopGame shop({.savedRecord = R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 12})",
                 .removeAdsCounter = std::nullopt});
  ASSERT_TRUE(shop.IsOpen("RemoveAdsPopup"));
  EXPECT_EQ(shop.StoreValue("SessionRemoveAdsCounter"), Store::Value(0));
  EXPECT_TRUE(shop.Shows("6 Days"));
  shop.Tap("BuyNoAds", 3 * kSecond);
  EXPECT_FALSE(shop.IsOpen("RemoveAdsPopup"));
  EXPECT_TRUE(shop.Saved().value("isNoAdsPurchased", false));
  EXPECT_EQ(shop.Saved().value("coins", -1), 1000);
  EXPECT_FALSE(shop.PressableAt("NoAds"));
  shop.Restart();
  EXPECT_FALSE(shop.IsOpen("RemoveAdsPopup"));
}

TEST(RemoveAdsJourney, TheHomeButtonOpensTheOfferAndOnlyACounterOfTenOffersItAgain) {
  for (const int counter : {9, 11}) {
    ShopGame shop({.savedRecord = R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 30})",
                   .removeAdsCounter = counter});
    EXPECT_FALSE(shop.IsOpen("RemoveAdsPopup")) << counter;
  }
  ShopGame shop({.savedRecord = R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 30})",
                 .removeAdsCounter = 10});
  ASSERT_TRUE(shop.IsOpen("RemoveAdsPopup"));
  shop.Tap("Close", kSecond);
  EXPECT_FALSE(shop.IsOpen("RemoveAdsPopup"));
  shop.Tap("NoAds", kSecond);
  EXPECT_TRUE(shop.IsOpen("RemoveAdsPopup"));
}

TEST(RemoveBannerJourney, TheBannerButtonSellsTheRemoveAdsPackOnceAndGoes) {
  ShopGame shop(
      {.savedRecord =
           R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 15, "currentlevelIndexInFolder": 14})",
       .remote = R"({"AdsSettingsConfig": {"isShowBehindBannerIAP": true}})"});
  shop.Tap("PlayLevel", 8 * kSecond);
  ASSERT_TRUE(shop.PressableAt("RemoveBannerButton"));
  shop.Tap("RemoveBannerButton", 3 * kSecond);
  EXPECT_TRUE(shop.Saved().value("isNoAdsPurchased", false));
  EXPECT_EQ(shop.Saved().value("booster2Count", -1), 3);
  EXPECT_FALSE(shop.PressableAt("RemoveBannerButton"));
}

// The level can end under the store's sheet (the last shot lands, the level is left): the button goes, and what
// the player then pays for still arrives.
TEST(RemoveBannerJourney, AButtonRemovedWhileItsPurchaseWaitsStillGrantsIt) {
  ShopGame shop(
      {.savedRecord =
           R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 15, "currentlevelIndexInFolder": 14})",
       .remote = R"({"AdsSettingsConfig": {"isShowBehindBannerIAP": true}, "Platform": {"purchase": "ask"}})"});
  shop.Tap("PlayLevel", 8 * kSecond);
  shop.Tap("RemoveBannerButton", kSecond);
  ASSERT_TRUE(shop.PressableAt("Buy"));
  ASSERT_TRUE(RemoveBannerManager::Instance);
  RemoveBannerManager::Instance->ShowHideBannerBuyButton(false);
  shop.game->Step(kSecond);
  EXPECT_FALSE(RemoveBannerManager::Instance);
  EXPECT_FALSE(shop.PressableAt("RemoveBannerButton"));
  shop.Tap("Buy", 3 * kSecond);
  EXPECT_TRUE(shop.Saved().value("isNoAdsPurchased", false));
  EXPECT_EQ(shop.Saved().value("booster2Count", -1), 3);
  EXPECT_FALSE(shop.StoreValue(kUnfinishedPurchasesKey));
  EXPECT_FALSE(TransactionLoadingManager::Instance);
}

TEST(RemoveBannerJourney, WithoutTheSettingTheBannerButtonIsGoneAtTheStart) {
  ShopGame shop(
      {.savedRecord =
           R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 15, "currentlevelIndexInFolder": 14})"});
  shop.Tap("PlayLevel", 8 * kSecond);
  ASSERT_TRUE(shop.game->Level());
  EXPECT_FALSE(shop.PressableAt("RemoveBannerButton"));
}

}  // namespace
}  // namespace popcomb
