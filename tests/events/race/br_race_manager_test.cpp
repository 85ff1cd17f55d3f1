// The race manager in the running game, on the default race record with its eliminations fixed: starting a race,
// the weekday calendar at the arrival in the main menu, what a queued win, loss or escape does when it is applied,
// the prize paid once, and the rules that race levels follow.
#include "events/race/br_race_manager.h"

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/clock/clock.h"
#include "engine/json/json.h"
#include "events/race/br_race_indicator.h"
#include "framework/injection/project_context.h"
#include "home/home_nav_bar_screen.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {
namespace {

constexpr int kStartFrames = 120;
// "Race settings": the other home popups off, and one enabled record at its defaults, with four players out per step
// and six per escape point.
constexpr const char* kRaceSettings = R"({"Platform": {"startDelay": 0, "rewardedVideo": "complete"},
    "QuestsConfig": {"WeeklyQuests": false}, "AvatarSystemConfig": {"avatarSystemUnlockLevel": 1000},
    "BRRaceConfig": [{"BRRaceEnabled": true, "minPlayersToRemovePerLevel": 4, "maxPlayersToRemovePerLevel": 4,
                      "minPlayersToEscapePerPoint": 6, "maxPlayersToEscapePerPoint": 6}]})";
// The same race from level 5, below the levels where the piggy bank and the remove-ads offer hold the home popup
// queue, and without the daily gift's popup.
constexpr const char* kEarlyRace = R"({"Platform": {"startDelay": 0}, "QuestsConfig": {"WeeklyQuests": false},
    "AvatarSystemConfig": {"avatarSystemUnlockLevel": 1000}, "DailyGiftConfig": {"dailyGiftEnabled": false},
    "BRRaceConfig": [{"BRRaceEnabled": true, "unlockLevel": 5}]})";
const DateTime kFridayEvening(2025, 3, 7, 20, 0, 0);
const DateTime kWednesdayMorning(2025, 3, 5, 10, 0, 0);
const DateTime kSaturdayNoon(2025, 3, 8, 12, 0, 0);

// One run of the game on a save that may be left from an earlier run, with the clock held.
class RaceRun {
 public:
  RaceRun(const TempFolder& data, DateTime now, const std::string& savedRecord = "", const char* remote = kRaceSettings)
      : game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", remote)},
              .now = now,
              .store = Stored(savedRecord),
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(kStartFrames);
    game.TakeEvents();
  }

  Ref<BRRaceManager> Race() const { return BRRaceManager::Instance; }
  static Ref<GameData> Saved() { return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>(); }
  BRRaceData Record() const { return Saved()->_BRRaceData; }
  int Coins() const { return Saved()->coins; }

  // The values of the design events of that name, and the count of transactions with that placement, since the
  // last call.
  struct Sent {
    std::vector<std::string> design;
    std::vector<float> values;
    int prizeTransactions = 0;
    int escapeTransactions = 0;
  };
  Sent Take() {
    Sent sent;
    for (const Json::Value& event : game.TakeEvents()) {
      const std::string type = event.value("type", "");
      if (type == "design") {
        sent.design.push_back(event.value("name", ""));
        sent.values.push_back(event.value("value", 0.0F));
      }
      if (type != "transaction") continue;
      const int placement = event.value("placement", -1);
      if (placement == static_cast<int>(PlacementType::BRRaceFinish)) ++sent.prizeTransactions;
      if (placement == static_cast<int>(PlacementType::BRRaceEscape)) ++sent.escapeTransactions;
    }
    return sent;
  }

  PlaytestDriver game;

 private:
  static std::vector<Store::Entry> Stored(const std::string& savedRecord) {
    if (savedRecord.empty()) return {};
    return {{"GameData", savedRecord}};
  }
};

// A save at saga level `level` with the race record given as JSON members.
std::string Saved(int level, const std::string& race, int coins = 0) {
  return fmt::format(R"({{"currentlevel": {}, "coins": {}, "_BRRaceData": {{{}}}}})", level, coins, race);
}

// A race that runs until the given time, with the player on race level `levelInRace` among `players`.
std::string Running(DateTime end, int levelInRace, int players, const std::string& queued) {
  return fmt::format(
      R"("isFirstTimeBRRaceData": false, "currentRemainingPlayers": {}, "currentLevelInRace": {},
         "dateOfCurrentRaceEnd": "{}", "dateOfNextRaceStart": "{}", "dateToResetEvent": "{}",
         "isStartedEvent": true{})",
      players, levelInRace, end.ToIso(), DateTime(2025, 3, 3).ToIso(), DateTime(2025, 3, 10).ToIso(), queued);
}

TEST(RaceManager, AFreshSaveResetsAtTheFirstArrivalAndARaceStartedOnFridayEveningEndsBeforeMidnight) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(24, ""));
  const Ref<BRRaceManager> race = run.Race();
  ASSERT_TRUE(race);
  EXPECT_EQ(race->currentBRRaceState, BRRaceState::EventOnNoRace);
  EXPECT_FALSE(run.Record().isFirstTimeBRRaceData);
  EXPECT_EQ(run.Record().dateToResetEvent, DateTime(2025, 3, 10));
  EXPECT_EQ(race->GetCurrentTimer(), "4h 0m 0s");
  EXPECT_TRUE(BRRaceIndicator::Instance) << "the home button from the unlock level on";

  race->StartRace();
  race->UpdateCurrentState();
  const RaceRun::Sent sent = run.Take();
  EXPECT_EQ(sent.design, std::vector<std::string>{"Vevid AdodoridoEvent Start:Level 24"});
  const BRRaceData record = run.Record();
  EXPECT_EQ(run.Saved()->currentWinStreak, 6);
  EXPECT_EQ(record.dateOfCurrentRaceEnd, DateTime(2025, 3, 7, 23, 59, 59));
  EXPECT_EQ(record.dateToResetEvent, DateTime(2025, 3, 10));
  EXPECT_EQ(record.currentRemainingPlayers, 100);
  EXPECT_EQ(record.currentLevelInRace, 1);
  EXPECT_TRUE(record.isStartedEvent);
  EXPECT_EQ(race->currentBRRaceState, BRRaceState::EventOnRaceRunning);
}

TEST(RaceManager, OnAWednesdayMorningTheEventHasTwoDaysAndAHalfLeftAndARaceLastsADay) {
  TempFolder data;
  RaceRun run(data, kWednesdayMorning, Saved(24, ""));
  EXPECT_EQ(run.Race()->GetCurrentTimer(), "2d 14h 0m");
  run.Race()->StartRace();
  EXPECT_EQ(run.Record().dateOfCurrentRaceEnd, DateTime(2025, 3, 6, 10, 0, 0));
}

TEST(RaceManager, BelowTheUnlockLevelAndOnTheWeekendThereIsNoButton) {
  {
    TempFolder data;
    RaceRun run(data, kFridayEvening, Saved(23, ""));
    EXPECT_FALSE(BRRaceIndicator::Instance);
  }
  TempFolder data;
  RaceRun run(data, kSaturdayNoon, Saved(30, Running(DateTime(2025, 3, 8, 18, 0, 0), 5, 80, "")));
  // No record runs on a Saturday: each arrival resets the event, the race with it.
  EXPECT_EQ(run.Record().currentLevelInRace, 1);
  EXPECT_FALSE(run.Record().isStartedEvent);
  EXPECT_EQ(run.Race()->currentBRRaceState, BRRaceState::EventOff);
  EXPECT_EQ(run.Race()->GetCurrentTimer(), "1d 12h 0m");
}

TEST(RaceManager, OnTheFirstDayOfAnotherRecordsWeekTheArrivalSwitchesToItAndStartsTheEventAfresh) {
  // Monday to Wednesday, then a record of its own for Thursday and Friday with a smaller field.
  constexpr const char* kTwoRecords = R"({"Platform": {"startDelay": 0}, "QuestsConfig": {"WeeklyQuests": false},
      "AvatarSystemConfig": {"avatarSystemUnlockLevel": 1000},
      "BRRaceConfig": [{"BRRaceEnabled": true, "weekDaysAvailability": [0, 1, 1, 1, 0, 0, 0]},
                       {"BRRaceEnabled": true, "weekDaysAvailability": [0, 0, 0, 0, 1, 1, 0], "totalPlayers": 50}]})";
  const DateTime thursdayMorning(2025, 3, 6, 10, 0, 0);
  TempFolder data;
  RaceRun run(data, thursdayMorning, Saved(30, Running(DateTime(2025, 3, 6, 12, 0, 0), 5, 80, "")), kTwoRecords);
  const BRRaceData record = run.Record();
  EXPECT_EQ(record.currentRaceConfigIndex, 1);
  EXPECT_EQ(run.Race()->GetStoredBRRaceActiveIndex(), 1);
  EXPECT_EQ(record.currentLevelInRace, 1);
  EXPECT_EQ(record.currentRemainingPlayers, 50) << "the new record's field";
  EXPECT_FALSE(record.isStartedEvent);
  EXPECT_EQ(record.dateToResetEvent, DateTime(2025, 3, 10)) << "the first record's Monday begins the next cycle";
  EXPECT_EQ(run.Race()->currentBRRaceState, BRRaceState::EventOnNoRace);
  EXPECT_EQ(run.Race()->GetCurrentTimer(), "1d 14h 0m") << "to the end of Friday";
}

TEST(RaceManager, TheLastWinPaysTheShareOnceAndItStaysPaidAcrossARestart) {
  TempFolder data;
  const DateTime end(2025, 3, 7, 23, 0, 0);
  {
    RaceRun run(data, kFridayEvening, Saved(40, Running(end, 25, 17, R"(, "queuedWin": true)")));
    const Ref<BRRaceManager> race = run.Race();
    EXPECT_TRUE(race->CheckIfShouldForceClickOnIndicator());
    race->ActivateWinOrLose();
    run.game.Step();
    const RaceRun::Sent sent = run.Take();
    EXPECT_EQ(sent.design, std::vector<std::string>{"Vevid Adodorido Win:Level 25"});
    EXPECT_EQ(sent.prizeTransactions, 1);
    EXPECT_EQ(run.Coins(), 385);
    EXPECT_EQ(race->GetShareOfCoins(), 385) << "what the win screen shows";
    const BRRaceData record = run.Record();
    EXPECT_EQ(record.currentRemainingPlayers, 13);
    EXPECT_EQ(record.currentLevelInRace, 26);
    EXPECT_TRUE(record.isWonEvent);
    EXPECT_FALSE(record.queuedWin);
    EXPECT_TRUE(race->IsMakeJumpingAnimation());
    // The cheat's direct win pays nothing.
    race->WinEvent();
    EXPECT_EQ(run.Coins(), 385);
  }
  // Ended before the claim: the coins were saved with the win, and a win queued again changes nothing.
  RaceRun again(data, kFridayEvening.AddSeconds(30));
  EXPECT_EQ(again.Coins(), 385);
  again.Race()->SetQueuedWinLose(true, false);
  again.Race()->ActivateWinOrLose();
  EXPECT_EQ(again.Coins(), 385);
  EXPECT_EQ(again.Record().currentLevelInRace, 26);
  EXPECT_EQ(again.Race()->currentBRRaceState, BRRaceState::EventOff);
}

TEST(RaceManager, AQueuedLossEndsTheRaceWithTheOthersMovingOnAndACoolDownThatThenResetsTheEvent) {
  TempFolder data;
  RaceRun run(data, kFridayEvening,
              Saved(40, Running(DateTime(2025, 3, 7, 23, 0, 0), 3, 90, R"(, "queuedLose": true)")));
  const Ref<BRRaceManager> race = run.Race();
  ASSERT_EQ(race->currentBRRaceState, BRRaceState::EventOnRaceRunning);
  race->ActivateWinOrLose();
  EXPECT_EQ(run.Take().design, std::vector<std::string>{"Vevid Adodorido Lose:Level 3"});
  const BRRaceData record = run.Record();
  EXPECT_EQ(record.currentLevelInRace, 4) << "a loss raises the level by one";
  EXPECT_EQ(record.currentRemainingPlayers, 86);
  EXPECT_FALSE(record.queuedLose);
  EXPECT_FALSE(record.isStartedEvent);
  EXPECT_EQ(record.dateOfNextRaceStart, kFridayEvening.AddMinutes(30));
  EXPECT_EQ(record.dateToResetEvent, kFridayEvening.AddMinutes(30));
  race->UpdateCurrentState();
  EXPECT_EQ(race->currentBRRaceState, BRRaceState::EventOnRaceEndedCoolDown);
  EXPECT_EQ(race->GetCurrentTimer(), "0h 30m 0s");

  run.game.SetClock(kFridayEvening.AddMinutes(31));
  race->UpdateCurrentState();
  EXPECT_EQ(race->currentBRRaceState, BRRaceState::EventOnNoRace);
  EXPECT_EQ(run.Record().currentLevelInRace, 1);
  EXPECT_EQ(run.Record().currentRemainingPlayers, 100);
}

TEST(RaceManager, AfterTheRaceTimeRanOutAQueuedLossIsDroppedAndAQueuedWinIsStillApplied) {
  TempFolder data;
  const DateTime endedAnHourAgo = kFridayEvening.AddHours(-1);
  {
    RaceRun run(data, kFridayEvening, Saved(40, Running(endedAnHourAgo, 3, 90, R"(, "queuedLose": true)")));
    const Ref<BRRaceManager> race = run.Race();
    ASSERT_EQ(race->currentBRRaceState, BRRaceState::EventOnNoRace);
    ASSERT_TRUE(race->CheckIfShouldForceClickOnIndicator());
    race->OnClickBattleRoyaleRaceIndicator(false);
    run.game.Step(30);
    EXPECT_FALSE(run.Record().queuedLose);
    EXPECT_EQ(run.Record().currentLevelInRace, 3);
    EXPECT_THAT(run.game.Ui().screens, testing::Contains("BRRaceStartPopup"));
    // The button stops pressing itself once the start popup was seen.
    race->SetIsNotifiedEventAvailable(true);
    EXPECT_FALSE(race->CheckIfShouldForceClickOnIndicator());
  }
  TempFolder other;
  RaceRun run(other, kFridayEvening, Saved(40, Running(endedAnHourAgo, 3, 90, R"(, "queuedWin": true)")));
  // The button's press leads to the race scene, which applies the win.
  run.Race()->OnClickBattleRoyaleRaceIndicator(false);
  run.game.Step(60 * 3);
  EXPECT_EQ(run.game.Ui().scene, "BRRace");
  EXPECT_EQ(run.Record().currentLevelInRace, 4);
  EXPECT_EQ(run.Record().currentRemainingPlayers, 86);
}

TEST(RaceManager, EscapingTakesTheBoostersShownAndEndsTheRaceWhileStayingGoesOn) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(40, Running(DateTime(2025, 3, 7, 23, 0, 0), 7, 12, "")));
  const Ref<BRRaceManager> race = run.Race();
  race->EscapeRace(1, 1, 0, false);
  EXPECT_EQ(run.Record().currentRemainingPlayers, 6);
  EXPECT_EQ(run.Record().lastRemovedPlayers, 6);
  EXPECT_EQ(race->currentBRRaceState, BRRaceState::EventOnRaceRunning);
  EXPECT_EQ(run.Take().escapeTransactions, 0);

  const int booster1 = run.Saved()->booster1Count;
  race->EscapeRace(1, 1, 0, true);
  const RaceRun::Sent sent = run.Take();
  EXPECT_EQ(run.Record().currentRemainingPlayers, 0);
  EXPECT_EQ(run.Record().lastRemovedPlayers, 6);
  EXPECT_EQ(run.Saved()->booster1Count, booster1 + 1);
  EXPECT_EQ(sent.escapeTransactions, 3) << "one for each booster, the empty one too";
  EXPECT_EQ(sent.design, (std::vector<std::string>{"Vevid Adodorido Lose:Level 7", "Vevid Adodorido Escape:Level 7"}));
  EXPECT_EQ(run.Record().currentLevelInRace, 7);
  race->UpdateCurrentState();
  EXPECT_EQ(race->currentBRRaceState, BRRaceState::EventOnRaceEndedCoolDown);
}

// Remote bounds at the top of int draw without overflowing: a level's loss and an escape take the field down to the
// prize minimum and to nothing.
TEST(RaceManager, BoundsAtTheTopOfIntRemoveAtMostTheWholeField) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(40, Running(DateTime(2025, 3, 7, 23, 0, 0), 8, 40, R"(, "queuedWin": true)")),
              R"({"Platform": {"startDelay": 0}, "QuestsConfig": {"WeeklyQuests": false},
                  "AvatarSystemConfig": {"avatarSystemUnlockLevel": 1000},
                  "BRRaceConfig": [{"BRRaceEnabled": true, "minPlayersToRemovePerLevel": 2147483647,
                                    "maxPlayersToRemovePerLevel": 2147483647, "minPlayersToEscapePerPoint": 2147483646,
                                    "maxPlayersToEscapePerPoint": 2147483647}]})");
  run.Race()->ActivateWinOrLose();
  EXPECT_EQ(run.Record().currentRemainingPlayers, 10);
  run.Race()->EscapeRace(0, 0, 0, true);
  EXPECT_EQ(run.Record().currentRemainingPlayers, 0);
}

TEST(RaceManager, AFieldThatAnEscapeLeftSmallIsRaisedBackToThePrizeMinimum) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(40, Running(DateTime(2025, 3, 7, 23, 0, 0), 8, 4, R"(, "queuedWin": true)")));
  run.Race()->ActivateWinOrLose();
  EXPECT_EQ(run.Record().currentRemainingPlayers, 10);
  EXPECT_EQ(run.Record().lastRemovedPlayers, -6);
}

TEST(RaceManager, RaceLevelsLoseTheirVideosAndTakeTheRacesDifficultyFromTheirLevelsOn) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(40, Running(DateTime(2025, 3, 7, 23, 0, 0), 7, 50, "")));
  const Ref<BRRaceManager> race = run.Race();
  EXPECT_TRUE(race->IsCanShowRV()) << "a level outside the race";
  race->SetIsCurrentLevelInBRRace(true);
  EXPECT_EQ(run.Take().design, std::vector<std::string>{"Vevid Adodorido Start:Level 7"});
  EXPECT_FALSE(race->IsCanShowRV());
  EXPECT_TRUE(race->IsActivateNewDDAvgMovesToWin());
  EXPECT_EQ(race->DDMaxDeltaUnderAvgMovesToWin(), 2);
  race->SetLevelInRace(6);
  EXPECT_TRUE(race->IsCanShowRV());
  EXPECT_FALSE(race->IsActivateNewDDAvgMovesToWin());
  EXPECT_EQ(Ports::RaceOfCurrentLevel().Get(), race.Get());

  // A failed try breaks the streak: winning the retry queues nothing, and the loss stays.
  race->SetQueuedWinLose(false, false);
  race->BreakStreak();
  race->LevelWon();
  EXPECT_TRUE(run.Record().queuedLose);
  EXPECT_FALSE(run.Record().queuedWin);
}

TEST(RaceButton, AfterAWonRaceLevelTheIconFliesInAndTheBarFillsFromTheOldProgressToTheNew) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(8, Running(DateTime(2025, 3, 7, 23, 0, 0), 4, 90, "")), kEarlyRace);
  ASSERT_TRUE(BRRaceIndicator::Instance);
  EXPECT_FLOAT_EQ(BRRaceIndicator::Instance->progressFillerTop->fillAmount, 3.0F / 25) << "no animation without a win";
  EXPECT_FALSE(BRRaceIndicator::Instance->NotificationBud->IsActiveSelf());

  // The next arrival in the main menu after a won race level.
  run.Race()->SetIsMakeIndicatorProgressionAnimation(true);
  run.Race()->InitBRRaceManager();
  run.game.Step(2);
  const Ref<BRRaceIndicator> button = BRRaceIndicator::Instance;
  ASSERT_TRUE(button);
  EXPECT_FLOAT_EQ(button->progressFillerBottom->fillAmount, 2.0F / 25);
  EXPECT_FLOAT_EQ(button->progressFillerTop->fillAmount, 2.0F / 25);
  EXPECT_FALSE(run.Race()->CheckIfMakeIndicatorProgressionAnimation()) << "it plays once";
  run.game.Step(60 * 5);
  EXPECT_FLOAT_EQ(button->progressFillerBottom->fillAmount, 3.0F / 25);
  EXPECT_FLOAT_EQ(button->progressFillerTop->fillAmount, 3.0F / 25);
  std::vector<std::string> sounds;
  for (const Json::Value& event : run.game.TakeEvents()) {
    if (event.value("type", "") == "sound") sounds.push_back(event.value("name", ""));
  }
  EXPECT_THAT(sounds, testing::IsSupersetOf({"race_icon_show", "race_icon_hide"}));
}

TEST(RaceButton, OutsideARaceTheBarIsEmptyAndTheBudShowsWhileARaceCanStart) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(40, ""));
  const Ref<BRRaceIndicator> button = BRRaceIndicator::Instance;
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->NotificationBud->IsActiveSelf());
  EXPECT_FLOAT_EQ(button->progressFillerBottom->fillAmount, 0);
  EXPECT_EQ(button->timerText->text, "4h 0m 0s");
}

TEST(RaceButton, StandsClearOfEveryOtherButtonInTheRightColumn) {
  TempFolder data;
  // The wheel, the duel and the episode race's minimap share the column with it.
  const std::string saved =
      fmt::format(R"({{"currentlevel": 40, "spinfeatureStartDate": "{}", "_BRRaceData": {{{}}}}})",
                  DateTime(2025, 3, 1).ToIso(), Running(DateTime(2025, 3, 7, 23, 0, 0), 4, 90, ""));
  std::vector<Store::Entry> store{{"GameData", saved}, {"IsRaceStarted", 1}, {"RaceStartingLevel", 38}};
  for (int bot = 1; bot <= 4; ++bot) store.push_back({fmt::format("ContestantFinishTime{}", bot), 90000});
  PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()},
                                .remoteFile = data.Write("remote.json", R"({"Platform": {"startDelay": 0},
                                    "SpinningWheelConfig": {"spinningWheelEnabled": true},
                                    "BRRaceConfig": [{"BRRaceEnabled": true}]})")},
                       .now = kFridayEvening,
                       .store = store,
                       .canDraw = false});
  game.HoldClock(true);
  game.Step(kStartFrames);
  const PlaytestUi ui = game.Ui();
  const Vec4 race = ui.Node("BRRaceIndicatorButton").rect;
  for (const char* other : {"SpinningWheelButton", "PvPMetaButton", "OpenRace"}) {
    // Throws when that button is not on the screen.
    const Vec4 rect = ui.Node(other).rect;
    const bool isApartAcross = race.x + race.z <= rect.x || rect.x + rect.z <= race.x;
    const bool isApartDown = race.y + race.w <= rect.y || rect.y + rect.w <= race.y;
    EXPECT_TRUE(isApartAcross || isApartDown) << other << ": a finger must reach each of them";
  }
}

TEST(RaceButton, TheLongestCountdownStaysOnOneLineInsideTheWindow) {
  TempFolder data;
  const DateTime end = kFridayEvening.AddSeconds(23 * 3600 + 58 * 60 + 58);
  RaceRun run(data, kFridayEvening, Saved(8, Running(end, 4, 90, "")), kEarlyRace);
  const Ref<BRRaceIndicator> button = BRRaceIndicator::Instance;
  ASSERT_TRUE(button);
  ASSERT_EQ(button->timerText->text.substr(0, 8), "23h 58m ");
  // The button stands at the window's right edge: the text may reach over its left side, never past the edge.
  const PlaytestUi ui = run.game.Ui();
  const UI::InspectedElement& timer = ui.Node("Timer");
  const TextLayout layout = button->timerText->Layout();
  EXPECT_EQ(layout.LineCount(), 1);
  const float pixelsPerUnit = timer.rect.z / layout.box.x;
  EXPECT_LE(timer.rect.x + layout.bounds.max.x * pixelsPerUnit, 540);
}

TEST(RaceManager, ThePlayButtonMarksOnlyMainSagaLevelsOfARunningRaceAndQueuesTheirLoss) {
  TempFolder data;
  RaceRun run(data, kFridayEvening, Saved(40, Running(DateTime(2025, 3, 7, 23, 0, 0), 3, 90, "")));
  const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance;
  ASSERT_TRUE(home);
  const Ref<BRRaceManager> race = run.Race();
  // A special, secret or challenge level, or the minigame.
  home->MarkLevelForRace(true);
  EXPECT_FALSE(race->IsCurrentLevelInBRRace());
  EXPECT_FALSE(run.Record().queuedLose);
  home->MarkLevelForRace(false);
  EXPECT_TRUE(race->IsCurrentLevelInBRRace());
  EXPECT_TRUE(run.Record().queuedLose);
  EXPECT_THAT(run.Take().design, testing::Contains("Vevid Adodorido Start:Level 3"));

  // Once the race has ended no level counts.
  race->SetQueuedWinLose(true, true);
  race->WinEvent();
  race->UpdateCurrentState();
  home->MarkLevelForRace(false);
  EXPECT_FALSE(race->IsCurrentLevelInBRRace());
  EXPECT_FALSE(run.Record().queuedLose);
}

}  // namespace
}  // namespace popcomb
