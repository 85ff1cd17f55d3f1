// The piggy bank by touch: stars of a won level drop coins into it, a video tops it up, a full bank is bought,
// broken and claimed, and a new bank starts; a game ended between the purchase and the claim keeps the break.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/piggy_bank_manager.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "framework/injection/project_context.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "services/save/game_data.h"
#include "tests/journeys/journey.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

constexpr int kStartFrames = 120;
// Ten frames of the popup queue, and a little more.
constexpr int kQueueFrames = 20;
const DateTime kNoon(2030, 1, 7, 12, 0, 0);

// The keys a player with a running bank has, and the reminders out of the way.
std::vector<Store::Entry> RunningBank(int level, int coins) {
  std::vector<Store::Entry> keys = {
      {"GameData", "{\"playerData\": {\"NameIntroductionPanelShown\": true}, \"currentlevel\": " +
                       std::to_string(level) + ", \"PiggyBankCoins\": " + std::to_string(coins) + ", \"coins\": 0}"},
      {"IsPiggyBankActive", 1},
      {"PiggyBankRVPopupLevel", 99},
      {"PiggyBankFullPopupLevel", 99},
      // The remove-ads offer has just been seen, so it does not open over the home tab.
      {"SessionRemoveAdsCounter", 0}};
  for (int slot = 1; slot <= 5; ++slot) keys.push_back({"Booster" + std::to_string(slot) + "Tutorial", 1});
  return keys;
}

// A game on a data folder that outlives it, so that a second one can start where the first was ended.
struct PiggyGame {
  // The episode race's offer stays off: it would come before the bank's panels.
  PiggyGame(const TempFolder& data, std::vector<Store::Entry> keys,
            const std::string& remote = R"({"EpisodeRaceConfig": {"EpisodeRace": false}})")
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = data.Write("remote.json", remote),
                       .lv5Levels = LevelList(30, OneShotLevel())},
              .now = kNoon,
              .store = std::move(keys),
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(kStartFrames);
  }

  bool Shows(std::string_view name) const { return game.Ui().HasNode(name); }
  std::string Text(std::string_view name) const { return game.Ui().Node(name).text; }
  bool ShowsText(std::string_view text) const { return game.Ui().ShowsText(text); }
  UI::InspectedElement NodeWithText(std::string_view text) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.text == text) return node;
    }
    ADD_FAILURE() << "No node reads " << text;
    return {};
  }
  void Tap(std::string_view name) { game.Tap(name, 2); }
  void Seconds(double seconds) { game.Step(static_cast<int>(seconds * 60)); }
  // The custom events of that name since the last call to Events.
  std::vector<Json::Value> Custom(std::string_view name) {
    std::vector<Json::Value> found;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "custom" && event.value("name", "") == name) found.push_back(event["properties"]);
    }
    return found;
  }
  std::vector<Json::Value> TakeEvents() { return game.TakeEvents(); }

  // Plays the one-shot level to its level-complete screen and lets the coins land.
  void WinALevel() {
    Tap("PlayLevel");
    for (int frames = 0; frames < 600 && !IsReady(); ++frames) game.Step();
    ASSERT_TRUE(IsReady());
    FireUp(game);
    const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
    for (int i = 0; i < 60 * 30 && !frame->IsVisible<LevelPass>(); ++i) game.Step();
    ASSERT_TRUE(frame->IsVisible<LevelPass>());
  }
  static bool IsReady() { return IsLevelReady(); }

  ErrorTrap log;
  PlaytestDriver game;
};

int Int(const Json::Value& properties, const char* name) { return properties.value(name, -1); }
std::string String(const Json::Value& properties, const char* name) { return properties.value(name, ""); }

TEST(PiggyJourney, ABreakPaidForSurvivesTheGameEndingBeforeTheClaim) {
  TempFolder data;
  {
    PiggyGame home(data, RunningBank(12, 1000));
    ASSERT_TRUE(home.Shows("PiggyFull"));
    home.Tap("PiggyBank");
    EXPECT_EQ(home.Text("Description"), "The Piggy Bank is full! It's time to collect your earnings!");
    EXPECT_EQ(home.Text("Break"), "$3.99");
    home.Tap("Break");
    home.game.Step(10);
    ASSERT_TRUE(home.Shows("OpenPiggyBank"));
    EXPECT_EQ(Store::GetInt("PiggyBankPendingClaim"), 1);
    EXPECT_EQ(PlayedRecord()->coins, 0);
    // The game ends here, with the coins not yet claimed.
  }
  PiggyGame home(data, {});
  home.game.Step(kQueueFrames);
  ASSERT_TRUE(home.Shows("OpenPiggyBank"));
  EXPECT_FALSE(home.Shows("Claim"));
  home.TakeEvents();
  home.Tap("OpenPiggyBank");
  home.Seconds(1.3);
  EXPECT_EQ(home.Text("Reward"), "1000");
  home.Tap("Claim");

  const Ref<GameData> record = PlayedRecord();
  EXPECT_EQ(record->coins, 1000);
  EXPECT_TRUE(record->isNoAdsPurchased);
  EXPECT_EQ(record->BroughtPiggyBanks, 1);
  EXPECT_EQ(Store::GetInt("PiggyBankPendingClaim"), 0);
  std::vector<Json::Value> events = home.TakeEvents();
  std::optional<Json::Value> purchased;
  std::optional<Json::Value> transaction;
  for (const Json::Value& event : events) {
    if (event.value("name", "") == "piggy_bank_purchased") purchased = event["properties"];
    if (event.value("type", "") == "transaction") transaction = event;
  }
  ASSERT_TRUE(purchased && transaction);
  EXPECT_TRUE(String(*purchased, "piggy_bank_instance_id").ends_with("_0"));
  EXPECT_EQ(Int(*purchased, "amount_coins"), 1000);
  EXPECT_NEAR(transaction->value("unitCost", 0.0), 0.00399, 1e-6);

  home.Seconds(2.75);
  EXPECT_EQ(home.Text("UnlockText"), "New Piggy Bank!");
  home.Tap("Start");
  EXPECT_EQ(record->PiggyBankCoins, 0);
  EXPECT_EQ(home.Text("PiggyCoins"), "0");
  const std::vector<Json::Value> started = home.Custom("piggy_bank_started");
  ASSERT_EQ(started.size(), 1U);
  EXPECT_TRUE(String(started[0], "piggy_bank_instance_id").ends_with("_1"));
  EXPECT_EQ(Int(started[0], "ceiling"), 1500);
  EXPECT_EQ(Int(started[0], "floor"), 300);
  EXPECT_EQ(String(started[0], "price"), "3,99");
}

TEST(PiggyJourney, ABreakTheStoreChargedAsTheGameClosedIsTakenOnTheNextStart) {
  TempFolder data;
  std::vector<Store::Entry> keys = RunningBank(12, 1000);
  keys.push_back({"StoreUnfinishedPurchases", std::string(R"(["piggy_bank"])")});
  PiggyGame home(data, keys);
  home.game.Step(kQueueFrames);
  ASSERT_TRUE(home.Shows("OpenPiggyBank"));
  EXPECT_EQ(Store::GetInt("PiggyBankPendingClaim"), 1);
  EXPECT_EQ(Store::GetString("StoreUnfinishedPurchases", "[]"), "[]");
  EXPECT_TRUE(PlayedRecord()->isNoAdsPurchased);
}

TEST(PiggyJourney, ABreakWaitingForItsClaimIsNotSoldAgain) {
  TempFolder data;
  std::vector<Store::Entry> keys = RunningBank(12, 1000);
  keys.push_back({"PiggyBankPendingClaim", 1});
  PiggyGame home(data, keys);
  ASSERT_TRUE(home.Shows("OpenPiggyBank"));
  home.TakeEvents();
  // The break button, reached while the paid break still waits (before the queue brings its panel up, say).
  PiggyBankManager::Instance->OnBreakButtonClicked();
  home.game.Step(10);
  for (const Json::Value& event : home.TakeEvents()) EXPECT_NE(event.value("type", ""), "purchase");
  EXPECT_EQ(Store::GetString("StoreUnfinishedPurchases", "[]"), "[]");
  EXPECT_FALSE(home.Shows("PiggyLoading"));
  ASSERT_TRUE(home.Shows("OpenPiggyBank"));
  home.Tap("OpenPiggyBank");
  home.Seconds(1.3);
  home.Tap("Claim");
  EXPECT_EQ(PlayedRecord()->coins, 1000);
  EXPECT_EQ(Store::GetInt("PiggyBankPendingClaim"), 0);
}

TEST(PiggyJourney, AFailedPurchaseLeavesTheBankAndTakesItsOverlaysAway) {
  TempFolder data;
  PiggyGame home(data, RunningBank(12, 1000),
                 R"({"Platform": {"purchase": "fail"}, "EpisodeRaceConfig": {"EpisodeRace": false}})");
  home.Tap("PiggyBank");
  home.Tap("Break");
  home.game.Step(10);
  EXPECT_FALSE(home.Shows("PiggyLoading"));
  EXPECT_FALSE(home.Shows("OpenPiggyBank"));
  EXPECT_TRUE(home.Shows("Break"));
  EXPECT_EQ(Store::GetInt("PiggyBankPendingClaim"), 0);
  EXPECT_EQ(PlayedRecord()->PiggyBankCoins, 1000);
  EXPECT_EQ(PlayedRecord()->coins, 0);
}

TEST(PiggyJourney, AVideoFillsTheBankAtOnceAndCountsUpToIt) {
  TempFolder data;
  PiggyGame home(data, RunningBank(12, 900));
  home.Tap("PiggyBank");
  EXPECT_EQ(home.Text("AddCoins"), "+300");
  home.Tap("AddCoins");
  for (int frames = 0; frames < 600 && PlayedRecord()->PiggyBankCoins == 900; ++frames) home.game.Step();
  EXPECT_EQ(PlayedRecord()->PiggyBankCoins, 1000);
  // Twenty steps of 5 over two seconds: part way, the label is still on its way up.
  home.Seconds(1);
  const int shown = std::stoi(home.Text("Coins"));
  EXPECT_GT(shown, 900);
  EXPECT_LT(shown, 1000);
  home.Seconds(1.5);
  EXPECT_EQ(home.Text("FullCoins"), "1000");
  EXPECT_FALSE(home.Shows("AddCoins"));
  EXPECT_TRUE(home.Shows("Break"));
}

TEST(PiggyJourney, TheVideoReminderOpensByItselfAndComesBackTenLevelsOn) {
  TempFolder data;
  std::vector<Store::Entry> keys = RunningBank(15, 400);
  keys.push_back({"PiggyBankRVPopupLevel", 15});
  PiggyGame home(data, keys);
  home.game.Step(kQueueFrames);
  EXPECT_EQ(home.Text("Description"), "Watch a video and add 300 coins to the Piggy Bank!");
  EXPECT_FALSE(home.Shows("Break"));
  EXPECT_EQ(Store::GetInt("PiggyBankRVPopupLevel"), 25);
  home.Tap("Close");
  EXPECT_FALSE(home.Shows("Description"));
}

TEST(PiggyJourney, TheBankHeadsTheLeftColumnWithItsCountInSight) {
  TempFolder data;
  PiggyGame home(data, RunningBank(12, 1000));
  home.game.Step(kQueueFrames);
  // The bank comes first, and the buttons already in the column move down below it, clear of its plate.
  const Vec4 bank = home.game.Ui().Node("PiggyBank").rect;
  const Vec4 quests = home.game.Ui().Node("QuestsButton").rect;
  EXPECT_GE(quests.y, bank.y + bank.w);
  EXPECT_TRUE(home.game.Ui().Node("PiggyFull").pressable);
}

TEST(PiggyJourney, BeforeItsLevelTheBankWaitsOnItsSagaStage) {
  TempFolder data;
  PiggyGame home(
      data,
      {{"GameData", std::string(R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 7})")},
       {"SessionRemoveAdsCounter", 0}},
      R"({"DioramaConfig": {"DioramaEnabled": false}})");
  home.game.Step(kQueueFrames);
  ASSERT_TRUE(home.Shows("PiggyBank"));
  EXPECT_FALSE(home.Shows("PiggyCoins"));
  // The bank stands beside the number of its level's stage, and a tap says when it comes.
  const Vec4 bank = home.game.Ui().Node("PiggyBank").rect;
  const Vec4 stage = home.NodeWithText("10").rect;
  EXPECT_LT(std::abs((bank.y + bank.w / 2) - (stage.y + stage.w / 2)), bank.w);
  home.Tap("PiggyBank");
  EXPECT_TRUE(home.ShowsText("Piggy Bank unlocks at level 10"));
  EXPECT_FALSE(home.Shows("Description"));
}

struct WinCase {
  const char* name;
  int level;
  int coins;
};

TEST(PiggyJourney, AWonLevelsStarsFillTheBankAndAreReportedOnce) {
  // Level 10 is won into level 11, above the bank's start level: the counter comes with the screen.
  for (const WinCase& c : {WinCase{"filling", 10, 100}, WinCase{"filled", 12, 998}}) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    PiggyGame home(data, RunningBank(c.level, c.coins));
    home.TakeEvents();
    home.WinALevel();
    home.Seconds(0.2);
    const int stars = GameManager::Instance->myStars;
    const int balance = std::min(c.coins + stars, 1000);
    EXPECT_EQ(PlayedRecord()->PiggyBankCoins, balance);
    // Once as the screen opens, before the credit, and once after it: both tell the same balance.
    const std::vector<Json::Value> credited = home.Custom("piggy_bank_credited");
    ASSERT_EQ(credited.size(), 2U);
    for (const Json::Value& event : credited) {
      EXPECT_EQ(Int(event, "amount_given"), stars);
      EXPECT_EQ(Int(event, "new_balance"), balance);
      EXPECT_EQ(Int(event, "piggy_full"), balance == 1000 ? 1 : 0);
    }
    home.Seconds(6);
    if (balance < 1000) {
      EXPECT_EQ(home.Text("PiggyCoins"), std::to_string(balance));
      EXPECT_EQ(Store::GetInt("PiggyBankExcessCoins"), 0);
    } else {
      EXPECT_TRUE(home.Shows("PiggyFull"));
      EXPECT_EQ(home.Text("PiggyFullCoins"), "1000");
      EXPECT_EQ(Store::GetInt("PiggyBankExcessCoins"), 1);
    }
  }
}

}  // namespace
}  // namespace popcomb
