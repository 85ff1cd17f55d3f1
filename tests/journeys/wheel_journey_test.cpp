// The wheel of luck, the win-streak reward and the away bonus played by touch: the wheel opens the day after a
// save first meets it, spins from the home tab and pays its slot, refills at midnight and survives the clock
// set back; saga wins in a row give free boosters at the next level's start; days away give extra moves.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/clock.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "framework/injection/project_context.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "play/more_moves_popup.h"
#include "rewards/away_bonus.h"
#include "rewards/spinning_wheel_manager.h"
#include "rewards/spinning_wheel_popup.h"
#include "rewards/win_streak_reward_manager.h"
#include "services/save/game_data.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

constexpr int kSettleFrames = 120;
constexpr int kSecond = 60;
constexpr const char* kRemote = R"({"Platform": {"startDelay": 0},
    "SpinningWheelConfig": {"spinningWheelEnabled": true},
    "WinStreakConfig": {"WinStreakEnabled": true, "winStreakStartLevel": 2},
    "DioramaConfig": {"DioramaEnabled": false}})";

// One shot for four bubbles apart: the level runs out of moves with the blue one left.
std::shared_ptr<LevelInfo> OneShotTooFew() {
  std::shared_ptr<LevelInfo> level = OneShotLevel(3);
  level->shotsCount = 1;
  level->avgMovesUsed = 1;
  level->Tiles[0].BubbleType = BubbleType::BLUE;
  return level;
}

// A save record of a player who has already chosen a name, so the name introduction does not wait on the home tab.
std::string Named(const std::string& record) {
  return R"({"playerData": {"NameIntroductionPanelShown": true}, )" + record.substr(1);
}

class DailyRewardsJourney : public testing::Test {
 protected:
  void Launch(
      const std::string& record, DateTime now,
      const std::function<std::shared_ptr<LevelInfo>()>& level = [] { return OneShotLevel(3); },
      std::vector<Store::Entry> more = {}) {
    std::vector<Store::Entry> store = {{"GameData", Named(record)},
                                       {"NotificationFirstTime", 1},
                                       {InGameBoostersUIManager::TutorialKey(InGameBooster::booster1), 1}};
    store.insert(store.end(), more.begin(), more.end());
    game = std::make_unique<PlaytestDriver>(
        PlaytestOptions{.game = {.engine = {.dataFolder = data.Path()},
                                 .remoteFile = data.Write("remote.json", std::string(kRemote)),
                                 .lv5Levels = LevelList(10, level())},
                        .now = now,
                        // The bomb's tutorial seen: its unlimited shots would hide the streak's one.
                        .store = std::move(store),
                        .canDraw = false});
    game->Step(kSettleFrames);
  }

  void Tap(std::string_view name, int framesAfter = kSecond) { game->Tap(name, framesAfter); }
  bool IsShown(std::string_view name) {
    const PlaytestUi ui = game->Ui();
    return std::ranges::any_of(ui.nodes, [name](const UI::InspectedElement& node) { return node.name == name; });
  }
  Ref<GameData> Record() const { return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>(); }
  // The wheel's transactions since the last call, with their video flag.
  std::vector<bool> WheelGrants() {
    std::vector<bool> grants;
    for (const Json::Value& event : game->TakeEvents()) {
      if (event.value("type", "") == "transaction" && event.value("placement", -1) == 13) {
        grants.push_back(event.value("subPlacement", "") == "RV");
      }
    }
    return grants;
  }

  void StartLevel() {
    // The saga map's own play button stands in for the level button while the diorama is off.
    Tap(IsShown("PlayLevel") ? "PlayLevel" : "Play", 0);
    for (int frames = 0; frames < 600 && !(ReadPlayedLevel() && ReadPlayedLevel()->ready); ++frames) game->Step();
    ASSERT_TRUE(ReadPlayedLevel() && ReadPlayedLevel()->ready);
  }
  void ShootStraightUp() {
    const Vec2 barrel = ReadPlayedLevel()->barrel;
    const Vec2 above{barrel.x, barrel.y - 300};
    game->Touch(TouchPhase::Down, above);
    game->Step();
    game->Touch(TouchPhase::Move, above);
    game->Step();
    game->Touch(TouchPhase::Up, above);
    game->Step();
  }
  void WinALevel() {
    StartLevel();
    // The streak meter dims the level for a few seconds before the first shot can go.
    game->Step(6 * kSecond);
    const Vec2 barrel = ReadPlayedLevel()->barrel;
    const Vec2 above{barrel.x, barrel.y - 300};
    game->Touch(TouchPhase::Down, above);
    game->Step();
    game->Touch(TouchPhase::Move, above);
    game->Step();
    game->Touch(TouchPhase::Up, above);
    game->Step();
    const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
    for (int i = 0; i < kSecond * 30 && !frame->IsVisible<LevelPass>(); ++i) game->Step();
    ASSERT_TRUE(frame->IsVisible<LevelPass>());
    game->Step(kSecond * 8);
    Tap("Next", kSecond * 4);
    ASSERT_EQ(game->Ui().scene, "MainMenu");
  }

  ErrorTrap log;
  TempFolder data;
  std::unique_ptr<PlaytestDriver> game;
};

TEST_F(DailyRewardsJourney, TheWheelOpensTheNextDayPaysEachSpinAndRefillsAtMidnight) {
  Launch(R"({"currentlevel": 7})", DateTime(2025, 3, 31, 10, 0, 0));
  ASSERT_TRUE(SpinningWheelManager::Instance);
  EXPECT_FALSE(IsShown("SpinningWheelButton"));
  EXPECT_EQ(Record()->spinfeatureStartDate, DateTime(2025, 4, 1));

  game->SetClock(DateTime(2025, 4, 1, 10, 0, 0));
  game->Step(2 * kSecond);
  ASSERT_TRUE(IsShown("SpinningWheelButton"));
  EXPECT_EQ(Record()->currentRemainingSpins, 4);
  Tap("SpinningWheelButton", kSecond);
  const Ref<SpinningWheelPopupManager> popup = SpinningWheelPopupManager::Instance;
  ASSERT_TRUE(popup);
  // Level 7 has the first booster only: the other booster slots pay 10 coins.
  EXPECT_EQ(popup->RewardTexts[3]->text, "x1");
  EXPECT_EQ(popup->RewardTexts[5]->text, "10");
  EXPECT_EQ(popup->RewardTexts[7]->text, "10");
  EXPECT_FALSE(IsShown("Spin Again"));

  game->TakeEvents();
  Tap("Spin", 8 * kSecond);
  EXPECT_EQ(Record()->currentRemainingSpins, 3);
  ASSERT_TRUE(IsShown("Claim"));
  const int slot = popup->RewardIndex;
  const int type = popup->table.Rewards[static_cast<size_t>(slot)];
  const int value = popup->table.Values[static_cast<size_t>(slot)];
  const int coinsBefore = Record()->coins;
  const int bombsBefore = Record()->booster1Count;
  Tap("Claim");
  EXPECT_FALSE(IsShown("Claim"));
  if (type >= WheelRules::kCoinsSmallType) {
    EXPECT_EQ(Record()->coins, coinsBefore + value);
  } else {
    EXPECT_EQ(Record()->booster1Count, bombsBefore + value);
  }
  // The day's free spin claimed plainly is not a video grant.
  EXPECT_EQ(WheelGrants(), std::vector<bool>{false});

  // A video spin, cut short, and its prize doubled for another video.
  Tap("Spin Again", kSecond);
  ASSERT_TRUE(IsShown("Skip"));
  Tap("Skip");
  ASSERT_TRUE(IsShown("x2"));
  const int doubled = 2 * popup->table.Values[static_cast<size_t>(popup->RewardIndex)];
  const int coinsThen = Record()->coins;
  const int bombsThen = Record()->booster1Count;
  Tap("x2");
  EXPECT_EQ(Record()->coins + Record()->booster1Count, coinsThen + bombsThen + doubled);
  EXPECT_EQ(WheelGrants(), std::vector<bool>{true});
  EXPECT_EQ(Record()->currentRemainingSpins, 2);

  // Midnight refills the day's spins while the popup is open, and the free spin comes back.
  game->SetClock(DateTime(2025, 4, 2, 0, 0, 1));
  game->Step(2 * kSecond);
  EXPECT_EQ(Record()->currentRemainingSpins, 4);
  EXPECT_TRUE(IsShown("Spin"));

  // The clock set back two days: the last refill lies ahead, nothing breaks and the countdown reads days.
  Tap("Spin", 8 * kSecond);
  Tap("Claim");
  for (int i = 0; i < 3; ++i) Record()->SetRemainingSpins(Record()->currentRemainingSpins - 1);
  game->SetClock(DateTime(2025, 3, 31, 12, 0, 0));
  game->Step(2 * kSecond);
  EXPECT_EQ(Record()->currentRemainingSpins, 0);
  EXPECT_NE(SpinningWheelManager::Instance->GetCurrentTimerString().find('d'), std::string::npos);
}

TEST_F(DailyRewardsJourney, TheHomeTabsFeatureTilesKeepTheirLabelsInsideTheWindow) {
  Launch(R"({"currentlevel": 22, "spinfeatureStartDate": "2025-03-31T00:00:00"})", DateTime(2025, 4, 1, 10, 0, 0));
  const float windowWidth = 540;  // the driver's window
  int labels = 0;
  for (const UI::InspectedElement& node : game->Ui().nodes) {
    if (node.text != "Quests" && node.text != "Challenge" && node.text != "Special" && node.text != "Gift" &&
        node.text != "Spin!") {
      continue;
    }
    ++labels;
    EXPECT_GE(node.rect.x, 0) << node.text;
    EXPECT_LE(node.rect.x + node.rect.z, windowWidth) << node.text;
  }
  EXPECT_EQ(labels, 5);
}

TEST_F(DailyRewardsJourney, ALockedDailyFeaturesIconOnTheSagaMapTellsItsLevelWhenTapped) {
  std::vector<Store::Entry> quiet = PiggyBankSettled();
  quiet.push_back({"SessionRemoveAdsCounter", 0});
  Launch(R"({"currentlevel": 15})", DateTime(2025, 4, 1, 10, 0, 0), [] { return OneShotLevel(3); }, quiet);
  ASSERT_TRUE(IsShown("DailyChallengeIconButton"));
  Tap("DailyChallengeIconButton", 10);
  const PlaytestUi ui = game->Ui();
  EXPECT_TRUE(std::ranges::any_of(
      ui.nodes, [](const UI::InspectedElement& node) { return node.text == "Daily Challenge unlocks at level 16"; }));
  EXPECT_FALSE(
      std::ranges::any_of(ui.screens, [](const std::string& screen) { return screen == "DailyChallengePopup"; }));
}

TEST_F(DailyRewardsJourney, AWheelClosedByTheBackKeyKeepsThePrizeOfItsSpin) {
  Launch(R"({"currentlevel": 7, "spinfeatureStartDate": "2025-04-01T00:00:00", "lastSpinDate": "2025-04-01T00:00:00"})",
         DateTime(2025, 4, 1, 10, 0, 0));
  // Closed while it turns and while its prize shows: the spin is paid for, so the prize waits for the next opening.
  for (const int framesBeforeBack : {10, 8 * kSecond}) {
    Tap("SpinningWheelButton", kSecond);
    game->TakeEvents();
    Tap(framesBeforeBack == 10 ? "Spin" : "Spin Again", framesBeforeBack);
    game->Press(Key::Back);
    game->Step(8 * kSecond);
    ASSERT_FALSE(IsShown("Claim")) << framesBeforeBack;
    Tap("SpinningWheelButton", kSecond);
    ASSERT_TRUE(IsShown("Claim")) << framesBeforeBack;
    Tap("Claim");
    EXPECT_EQ(WheelGrants().size(), 1U) << framesBeforeBack;
    Tap("Close");
  }
  EXPECT_EQ(Record()->currentRemainingSpins, 2);
}

TEST_F(DailyRewardsJourney, AThirdSagaWinInTheWindowGivesAFreeBombAtTheNextStart) {
  const DateTime now(2025, 4, 1, 10, 0, 0);
  Launch(R"({"currentlevel": 8, "currentWinStreakRewardAB": 2, "winStreakRewardStartDate": "2025-04-01T09:55:00",
             "winStreakRewardEndDate": "2025-04-01T10:05:00"})",
         now);
  WinALevel();
  EXPECT_EQ(Record()->currentWinStreakRewardAB, 3);
  // The window runs from the streak's first win: later wins leave it.
  EXPECT_EQ(Record()->winStreakRewardStartDate, DateTime(2025, 4, 1, 9, 55, 0));

  // Home again, the level button comes back once the map has moved on to the next stage.
  for (int i = 0; i < 10 * kSecond && !IsShown("PlayLevel") && !IsShown("Play"); ++i) game->Step();
  // The first-try win's popup comes first.
  if (std::ranges::count(game->Ui().screens, std::string("FirstAttemptWinPopup")) > 0) Tap("Close");
  StartLevel();
  game->Step(8 * kSecond);
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetFreeShots(InGameBooster::booster1), 1);
  EXPECT_EQ(bar->GetFreeShots(InGameBooster::booster2), 0);
}

TEST_F(DailyRewardsJourney, AStreakWhoseWindowRanOutEndsAtTheNextStartWithNoMeter) {
  const DateTime now(2025, 4, 1, 10, 0, 0);
  Launch(R"({"currentlevel": 8, "currentWinStreakRewardAB": 3, "winStreakRewardStartDate": "2025-04-01T09:49:00",
             "winStreakRewardEndDate": "2025-04-01T09:59:00"})",
         now);
  StartLevel();
  game->Step(6 * kSecond);
  EXPECT_EQ(Record()->currentWinStreakRewardAB, 0);
  EXPECT_GE(Record()->winStreakRewardStartDate, now);
  EXPECT_EQ(Record()->winStreakRewardEndDate, Record()->winStreakRewardStartDate.AddMinutes(10));
  EXPECT_FALSE(InGameUIManager::sharedInstance->_uiFrame->IsVisible<WinStreakRewardPanelManager>());
  EXPECT_EQ(InGameBoostersUIManager::sharedInstance->GetFreeShots(InGameBooster::booster1), 0);
}

TEST_F(DailyRewardsJourney, OutOfMovesTheMeterShowsTheStreakAtStake) {
  Launch(R"({"currentlevel": 8, "currentWinStreakRewardAB": 4, "winStreakRewardStartDate": "2025-04-01T09:55:00",
             "winStreakRewardEndDate": "2025-04-01T10:05:00"})",
         DateTime(2025, 4, 1, 10, 0, 0), OneShotTooFew);
  StartLevel();
  game->Step(6 * kSecond);
  // The level's start paid the streak of 4 already.
  const int freeShots = InGameBoostersUIManager::sharedInstance->GetFreeShots(InGameBooster::booster3);
  EXPECT_EQ(freeShots, 1);
  ShootStraightUp();
  const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
  for (int i = 0; i < kSecond * 20 && !frame->IsVisible<MoreMovesPopup>(); ++i) game->Step();
  ASSERT_TRUE(frame->IsVisible<MoreMovesPopup>());
  game->Step(kSecond);
  const Ref<Node> copy = frame->GetScreen<MoreMovesPopup>()->_WinStreakRewardPanelManager;
  ASSERT_TRUE(copy && copy->IsActive());
  EXPECT_FLOAT_EQ(copy->Get<WinStreakRewardPanelManager>()->fill->fillAmount, 0.82F);
  // Only the streak: no booster is handed out from here.
  EXPECT_EQ(InGameBoostersUIManager::sharedInstance->GetFreeShots(InGameBooster::booster3), freeShots);
}

TEST_F(DailyRewardsJourney, OutOfMovesWithNoStreakTheMeterIsRemoved) {
  Launch(R"({"currentlevel": 8})", DateTime(2025, 4, 1, 10, 0, 0), OneShotTooFew);
  StartLevel();
  ShootStraightUp();
  const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
  for (int i = 0; i < kSecond * 20 && !frame->IsVisible<MoreMovesPopup>(); ++i) game->Step();
  ASSERT_TRUE(frame->IsVisible<MoreMovesPopup>());
  game->Step(kSecond);
  const Ref<Node> copy = frame->GetScreen<MoreMovesPopup>()->_WinStreakRewardPanelManager;
  EXPECT_TRUE(!copy || copy->IsDoomed());
}

TEST_F(DailyRewardsJourney, FourDaysAwayGiveEightMovesInTheNextSagaLevel) {
  Launch(R"({"currentlevel": 4, "lastGameOpenDate": "2025-03-28T09:00:00"})", DateTime(2025, 4, 1, 10, 0, 0));
  ASSERT_TRUE(TimeManager::Instance);
  EXPECT_EQ(TimeManager::Instance->AwayDays, 4);
  EXPECT_TRUE(Record()->isThereAnyRestingBonus);
  EXPECT_EQ(Record()->lastGameOpenDate.Date(), DateTime(2025, 4, 1));

  StartLevel();
  game->Step(2 * kSecond);
  ASSERT_TRUE(IsShown("Collect"));
  EXPECT_FALSE(Record()->isThereAnyRestingBonus);
  const int moves = ReadPlayedLevel()->moves;
  Tap("Collect", 3 * kSecond);
  EXPECT_EQ(ReadPlayedLevel()->moves, moves + 8);
  EXPECT_FALSE(IsShown("Collect"));
}

}  // namespace
}  // namespace popcomb
