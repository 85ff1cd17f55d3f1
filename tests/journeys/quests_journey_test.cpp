// The weekly quests played by touch: wins and pops count towards the week's quests and drop their notices, the
// popup opens from the home tile and from the events tab, each claim pays once, and the week rolls over when
// the popup next opens.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/clock.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "framework/injection/project_context.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "rewards/quests_indicator.h"
#include "rewards/quests_manager.h"
#include "rewards/quests_notifications.h"
#include "services/save/game_data.h"
#include "tests/journeys/journey.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

const DateTime kWeekStart(2025, 3, 3, 10, 0, 0);
constexpr int kSettleFrames = 120;

// Level 4 (a normal one), in the week that started on 3 March at 10:00: quest 0 at 2 of 3, quests 1 and 5 done.
std::vector<Store::Entry> WeekInProgress(std::vector<Store::Entry> more = {}) {
  std::vector<Store::Entry> entries = {
      {"GameData", std::string(R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 4})")},
      {"QuestsStartTime", kWeekStart.PackedText()},
      {"CurrentWeekIndex", 0},
      {"CurrentQuests", std::string("0-1-2-3-4-5")},
      {"RewardsClaimed", 0},
      {"RewardsGoldClaimed", 0},
      {"NotificationFirstTime", 1},
      {"QUEST_PROGRESS_0", 2},
      {"QUEST_PROGRESS_1", 150},
      {"QUEST_NOTIFICATION_1", 1},
      {"QUEST_PROGRESS_5", 3},
      {"QUEST_NOTIFICATION_5", 1},
  };
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

class QuestsJourney : public testing::Test {
 protected:
  explicit QuestsJourney(std::vector<Store::Entry> entries = WeekInProgress(), DateTime now = kWeekStart,
                         const std::string& remote = {})
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = remote.empty() ? std::string() : data.Write("remote.json", remote)},
              .now = now,
              .store = std::move(entries),
              .canDraw = false}) {
    game.Step(kSettleFrames);
  }

  void Tap(std::string_view name) { game.Tap(name); }
  bool IsShown(std::string_view name) {
    const PlaytestUi ui = game.Ui();
    return std::ranges::any_of(ui.nodes, [name](const UI::InspectedElement& node) { return node.name == name; });
  }
  // The named sounds since the last call.
  int Sounds(std::string_view name) {
    int count = 0;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "sound" && event.value("name", "") == name) ++count;
    }
    return count;
  }

  // Plays the one-shot level from the home tab and comes back home through the level-complete screen.
  void WinALevel() {
    *LevelsLibraryManager::Instance->LV5Levels = {OneShotLevel(3), OneShotLevel(3), OneShotLevel(3),
                                                  OneShotLevel(3), OneShotLevel(3), OneShotLevel(3)};
    Tap("PlayLevel");
    for (int frames = 0; frames < 600 && !(ReadPlayedLevel() && ReadPlayedLevel()->ready); ++frames) game.Step();
    ASSERT_TRUE(ReadPlayedLevel() && ReadPlayedLevel()->ready);
    FireUp(game);
    const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
    for (int i = 0; i < 60 * 30 && !frame->IsVisible<LevelPass>(); ++i) game.Step();
    ASSERT_TRUE(frame->IsVisible<LevelPass>());
    game.Step(60 * 8);
    Tap("Next");
    game.Step(60 * 4);
    ASSERT_EQ(game.Ui().scene, "MainMenu");
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

TEST_F(QuestsJourney, AWinCompletesAQuestOnceAndRedPopsKeepCountingPastTheTarget) {
  ASSERT_TRUE(QuestsNotificationsManager::Instance);
  game.TakeEvents();
  WinALevel();
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_0"), 3);
  EXPECT_EQ(Store::GetInt("QUEST_NOTIFICATION_0"), 1);
  // Three reds and the ball that hit them left the grid; the count is not capped at the target.
  EXPECT_GE(Store::GetInt("QUEST_PROGRESS_1"), 153);
  // One notice: quest 0's. Quest 1 had shown its own already.
  EXPECT_EQ(Sounds("quest_notice"), 1);
  // Won with one move: the few-moves quest counts too. The streak quest is not in this week's set.
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_4"), 1);
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_6"), 0);

  // Further progress on a completed quest is kept, with no second notice.
  QuestsUtils::AddQuestValue(kQuestLevelsWon, 1);
  game.Step(10);
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_0"), 4);
  EXPECT_EQ(Sounds("quest_notice"), 0);
  // A quest outside the week's set changes no key.
  QuestsUtils::AddQuestValue(kQuestStars, 5);
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_8"), 0);
}

TEST_F(QuestsJourney, TheClaimsPayOnceEachAndTheGoldOneTurnsAdsOffForTwoHours) {
  // Quests 0, 1 and 5 complete: the normal reward is due.
  Store::SetInt("QUEST_PROGRESS_0", 3);
  Tap("QuestsButton");
  game.Step(90);
  ASSERT_TRUE(IsShown("Claim"));
  const Ref<QuestsManager> quests = QuestsManager::Instance;
  ASSERT_TRUE(quests);
  game.TakeEvents();
  Tap("Claim");
  game.Step(30);
  const Ref<GameData> record = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
  EXPECT_EQ(record->coins, 100);
  EXPECT_EQ(record->booster1Count, 1);
  EXPECT_EQ(record->booster2Count, 1);
  EXPECT_EQ(record->booster3Count, 0);
  EXPECT_EQ(Store::GetInt("RewardsClaimed"), 1);
  EXPECT_FALSE(IsShown("Claim"));
  int collected = 0;
  for (const Json::Value& event : game.TakeEvents()) {
    if (event.value("type", "") == "custom" && event.value("name", "") == "quests_reward_collected") ++collected;
  }
  EXPECT_EQ(collected, 1);

  // All six done: the gold reward.
  for (const int quest : {2, 3, 4}) Store::SetInt(QuestsUtils::ProgressKey(quest), 10);
  Tap("Close");
  game.Step(60);
  Tap("QuestsButton");
  game.Step(90);
  ASSERT_TRUE(IsShown("Claim"));
  Tap("Claim");
  game.Step(30);
  EXPECT_EQ(record->coins, 400);
  EXPECT_EQ(record->booster1Count, 3);
  EXPECT_EQ(record->booster2Count, 3);
  EXPECT_EQ(Store::GetInt("RewardsGoldClaimed"), 1);
  // No interstitials for the next two hours, from the claim on.
  const TimeSpan adFree = record->dateToTurnOffTemporaryNoAdReward - Clock::Now();
  EXPECT_GT(adFree.TotalMinutes(), 119);
  EXPECT_LE(adFree.TotalMinutes(), 120);
  EXPECT_FALSE(IsShown("Claim"));
  // Nothing more is offered this week, and the home tile's mark goes once the popup closes.
  ASSERT_TRUE(QuestsIndicatorController::Instance);
  EXPECT_TRUE(QuestsIndicatorController::Instance->NotificationBud->IsActiveSelf());
  Tap("Close");
  game.Step(60);
  EXPECT_FALSE(QuestsIndicatorController::Instance->NotificationBud->IsActiveSelf());
}

TEST_F(QuestsJourney, QuestsCompletedTogetherStackTheirNoticesAndOnlyTheFirstSounds) {
  const Ref<QuestsNotificationsManager> notices = QuestsNotificationsManager::Instance;
  ASSERT_TRUE(notices);
  game.TakeEvents();
  QuestsUtils::AddQuestValue(kQuestPiggyBankFull, 1);
  QuestsUtils::AddQuestValue(kQuestHardWonInRow, 2);
  game.Step();
  ASSERT_TRUE(notices->QuestNotificationParent);
  const std::vector<Ref<Node>> shown = notices->QuestNotificationParent->Children();
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(notices->NotificationCount, 2);
  EXPECT_EQ(Sounds("quest_notice"), 1);
  // Each lands at its place once it has slid in: the second one a notice's height below the first.
  game.Step(30);
  const float first = RectOf(shown[0])->AnchoredPosition().y;
  const float second = RectOf(shown[1])->AnchoredPosition().y;
  EXPECT_FLOAT_EQ(first - second, QuestsNotificationsManager::kNoticeSpacing);
  // They slide away and end themselves.
  game.Step(60 * 4);
  EXPECT_TRUE(notices->QuestNotificationParent->Children().empty());
  EXPECT_EQ(notices->NotificationCount, 0);
}

TEST(QuestsWinStreak, ALossClearsTheStreakQuestBelowTenAndKeepsItFromTen) {
  struct Case {
    int before;
    int after;
  };
  for (const Case c : {Case{9, 0}, Case{10, 10}, Case{3, 0}}) {
    ErrorTrap log;
    TempFolder data;
    PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}},
                         .now = kWeekStart,
                         .store = WeekInProgress({{"QUEST_PROGRESS_6", c.before}}),
                         .canDraw = false});
    game.Step(kSettleFrames);
    *LevelsLibraryManager::Instance->LV5Levels = {OneShotLevel(3), OneShotLevel(3), OneShotLevel(3), OneShotLevel(3),
                                                  OneShotLevel(3)};
    const Vec2 play = CentreOf(game.Ui().Node("PlayLevel"));
    game.Touch(TouchPhase::Down, play);
    game.Step();
    game.Touch(TouchPhase::Up, play);
    for (int frames = 0; frames < 600 && !(ReadPlayedLevel() && ReadPlayedLevel()->ready); ++frames) game.Step();
    ASSERT_TRUE(GameManager::Instance);
    GameManager::Instance->Lose();
    EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_6"), c.after) << c.before;
    EXPECT_EQ(Store::GetInt("IsLastGameWon"), 0);
  }
}

TEST(QuestsHardWins, AHardOrSuperHardWinCountsOnlyRightAfterAWin) {
  struct Case {
    LevelDifficultyTypes difficulty;
    int lastGameWon;
    int hard;
    int superHard;
  };
  for (const Case c : {Case{LevelDifficultyTypes::Hard, 1, 1, 0}, Case{LevelDifficultyTypes::Hard, 0, 0, 0},
                       Case{LevelDifficultyTypes::SuperHard, 1, 0, 1}, Case{LevelDifficultyTypes::SuperHard, 0, 0, 0},
                       Case{LevelDifficultyTypes::Normal, 1, 0, 0}}) {
    ErrorTrap log;
    TempFolder data;
    PlaytestDriver game(
        {.game = {.engine = {.dataFolder = data.Path()}},
         .now = kWeekStart,
         .store = WeekInProgress({{"CurrentQuests", std::string("3-10-0-1-2-4")}, {"IsLastGameWon", c.lastGameWon}}),
         .canDraw = false});
    game.Step(kSettleFrames);
    *LevelsLibraryManager::Instance->LV5Levels = {OneShotLevel(3), OneShotLevel(3), OneShotLevel(3), OneShotLevel(3),
                                                  OneShotLevel(3)};
    const Vec2 play = CentreOf(game.Ui().Node("PlayLevel"));
    game.Touch(TouchPhase::Down, play);
    game.Step();
    game.Touch(TouchPhase::Up, play);
    for (int frames = 0; frames < 600 && !(ReadPlayedLevel() && ReadPlayedLevel()->ready); ++frames) game.Step();
    const Ref<GameManager> flow = GameManager::Instance;
    ASSERT_TRUE(flow && flow->_LevelManager);
    flow->_LevelManager->SetCurrentLevelDifficultyType(c.difficulty);
    flow->Win(0);
    const int difficulty = static_cast<int>(c.difficulty);
    EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_3"), c.hard) << difficulty << " " << c.lastGameWon;
    EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_10"), c.superHard) << difficulty << " " << c.lastGameWon;
    EXPECT_EQ(Store::GetInt("IsLastGameWon"), 1);
  }
}

class QuestsLockedJourney : public QuestsJourney {
 protected:
  QuestsLockedJourney()
      : QuestsJourney(
            {{"GameData", std::string(R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 2})")}}) {
  }
};

TEST_F(QuestsLockedJourney, BeforeTheirLevelTheQuestsCountNothingAndTheTileIsAway) {
  EXPECT_FALSE(QuestsNotificationsManager::Instance);
  QuestsUtils::AddQuestValue(kQuestLevelsWon, 1);
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_0"), 0);
  EXPECT_FALSE(IsShown("QuestsButton"));
}

class QuestsFirstUnlockJourney : public QuestsJourney {
 protected:
  QuestsFirstUnlockJourney()
      : QuestsJourney(
            {{"GameData", std::string(R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 3})")}}) {
  }
};

TEST_F(QuestsFirstUnlockJourney, TheFirstStartAfterUnlockingMarksTheTileWithNothingToClaim) {
  ASSERT_TRUE(QuestsIndicatorController::Instance);
  EXPECT_TRUE(QuestsIndicatorController::Instance->NotificationBud->IsActiveSelf());
  EXPECT_EQ(Store::GetInt("NotificationFirstTime"), 1);
  // The keys of week 0 are ready, so the first opening keeps what was counted before it.
  EXPECT_EQ(Store::GetInt("CurrentWeekIndex"), 0);
  QuestsUtils::AddQuestValue(kQuestLevelsWon, 1);
  Tap("QuestsButton");
  game.Step(90);
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_0"), 1);
  Tap("Close");
  game.Step(60);
  EXPECT_FALSE(QuestsIndicatorController::Instance->NotificationBud->IsActiveSelf());
}

class QuestsNextWeekJourney : public QuestsJourney {
 protected:
  QuestsNextWeekJourney() : QuestsJourney(WeekInProgress(), DateTime(2025, 3, 10, 10, 1, 0)) {}
};

TEST_F(QuestsNextWeekJourney, TheWeekRollsOverOnlyWhenThePopupOpens) {
  EXPECT_EQ(Store::GetInt("CurrentWeekIndex"), 0);
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_0"), 2);
  // From the events tab's quests tile.
  Tap("Events");
  game.Step(60);
  Tap("QuestsEventButton");
  game.Step(90);
  EXPECT_EQ(Store::GetInt("CurrentWeekIndex"), 1);
  EXPECT_EQ(Store::GetString("CurrentQuests"), "6-7-8-9-10-11");
  for (int quest = 0; quest < 12; ++quest) {
    EXPECT_EQ(Store::GetInt(QuestsUtils::ProgressKey(quest)), 0) << quest;
    EXPECT_EQ(Store::GetInt(QuestsUtils::NotificationKey(quest)), 0) << quest;
  }
  EXPECT_EQ(Store::GetInt("RewardsClaimed"), 0);
  EXPECT_EQ(Store::GetInt("RewardsGoldClaimed"), 0);
  ASSERT_TRUE(QuestsManager::Instance && !QuestsManager::Instance->TimerTexts.empty());
  EXPECT_EQ(QuestsManager::Instance->TimerTexts[0]->text, "6d 23h");
}

class QuestsWeekEndsUnderThePopupJourney : public QuestsJourney {
 protected:
  // Ten seconds before the first week ends, with three quests complete and the normal reward not yet claimed.
  QuestsWeekEndsUnderThePopupJourney()
      : QuestsJourney(WeekInProgress({{"QUEST_PROGRESS_0", 3}}), DateTime(2025, 3, 10, 9, 59, 50)) {}
};

TEST_F(QuestsWeekEndsUnderThePopupJourney, TheOpenPopupTurnsToTheNewWeekAndOffersNothingToClaim) {
  Tap("QuestsButton");
  game.Step(90);
  ASSERT_TRUE(IsShown("Claim"));
  const Ref<QuestsManager> quests = QuestsManager::Instance;
  ASSERT_TRUE(quests && quests->Quests.size() == 6U);
  game.Step(60 * 12);
  EXPECT_EQ(Store::GetInt("CurrentWeekIndex"), 1);
  // The rows show the new week's set, none of it done, and the old week's reward is gone.
  const std::vector<Quest>& list = ShippedQuestLists().WeeklyQuests;
  for (int row = 0; row < 6; ++row) EXPECT_FALSE(quests->Quests[row]->IsCompleted) << row;
  // The last one names a booster, the others read as written.
  for (int row = 0; row < 5; ++row) EXPECT_EQ(quests->Quests[row]->QuestText->text, list[6 + row].QuestString) << row;
  EXPECT_EQ(quests->ProgressText->text, "0/6 Completed");
  EXPECT_FALSE(IsShown("Claim"));
  EXPECT_EQ(quests->TimerTexts[0]->text, "6d 23h");
}

class QuestsClockSetBackJourney : public QuestsJourney {
 protected:
  // Half an hour into the second week, with its normal reward claimed, and then the device clock set back a day
  // and an hour, into the first week.
  QuestsClockSetBackJourney()
      : QuestsJourney(WeekInProgress({{"CurrentWeekIndex", 1},
                                      {"CurrentQuests", std::string("6-7-8-9-10-11")},
                                      {"QUEST_PROGRESS_6", 5},
                                      {"RewardsClaimed", 1}}),
                      DateTime(2025, 3, 9, 9, 30, 0)) {}
};

TEST_F(QuestsClockSetBackJourney, TheWeekStaysAndKeepsItsProgressClaimAndCountdown) {
  Tap("QuestsButton");
  game.Step(90);
  EXPECT_EQ(Store::GetInt("CurrentWeekIndex"), 1);
  EXPECT_EQ(Store::GetString("CurrentQuests"), "6-7-8-9-10-11");
  EXPECT_EQ(Store::GetInt("QUEST_PROGRESS_6"), 5);
  EXPECT_EQ(Store::GetInt("RewardsClaimed"), 1);
  ASSERT_TRUE(QuestsManager::Instance && !QuestsManager::Instance->TimerTexts.empty());
  // The second week still ends on 17 March at 10:00.
  EXPECT_EQ(QuestsManager::Instance->TimerTexts[0]->text, "8d 00h");
  Tap("Close");
  game.Step(30);
  Tap("Events");
  game.Step(90);
  EXPECT_TRUE(
      std::ranges::any_of(game.Ui().nodes, [](const UI::InspectedElement& node) { return node.text == "8d 00h"; }));
}

TEST_F(QuestsJourney, AnUnclaimedRewardIsNotOfferedAgainInTheNextWeek) {
  Store::SetInt("QUEST_PROGRESS_0", 3);
  Tap("QuestsButton");
  game.Step(90);
  ASSERT_TRUE(IsShown("Claim"));
  Tap("Close");
  game.Step(60);
  // A week later, still on the home screen.
  game.SetClock(kWeekStart.AddDays(7.5));
  game.Step(120);
  EXPECT_EQ(Store::GetInt("CurrentWeekIndex"), 0);
  Tap("QuestsButton");
  game.Step(90);
  EXPECT_EQ(Store::GetInt("CurrentWeekIndex"), 1);
  EXPECT_FALSE(IsShown("Claim"));
}

class QuestsZoningJourney : public QuestsJourney {
 protected:
  // Quest 1 has met the normal list's target but not the zoning list's, so two quests of three are done.
  QuestsZoningJourney()
      : QuestsJourney(WeekInProgress({{"QUEST_PROGRESS_0", 3}}), kWeekStart,
                      R"({"RemoteSettingsConfig": {"Zoning": true}})") {}
};

TEST_F(QuestsZoningJourney, TheTileCountsTheZoningTargetsAsThePopupDoes) {
  ASSERT_TRUE(QuestsIndicatorController::Instance);
  EXPECT_FALSE(QuestsIndicatorController::Instance->NotificationBud->IsActiveSelf());
  Tap("QuestsButton");
  game.Step(90);
  EXPECT_FALSE(IsShown("Claim"));
  EXPECT_EQ(QuestsManager::Instance->ProgressText->text, "2/6 Completed");
  Tap("Close");
  game.Step(60);
  EXPECT_FALSE(QuestsIndicatorController::Instance->NotificationBud->IsActiveSelf());
  // At the zoning target the normal reward is due, on the tile and in the popup alike.
  Store::SetInt("QUEST_PROGRESS_1", 250);
  Tap("QuestsButton");
  game.Step(90);
  EXPECT_TRUE(IsShown("Claim"));
  Tap("Close");
  game.Step(60);
  EXPECT_TRUE(QuestsIndicatorController::Instance->NotificationBud->IsActiveSelf());
}

}  // namespace
}  // namespace popcomb
