// The leagues and the episode race by touch: thirty points lift the player into the Silver league, the menu
// announces the points, and the rank tab climbs seven places however often it is left; the episode race runs from
// its offer to its prize, which a game ended before the claim still pays, once.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/store/store.h"
#include "events/episode_race/episode_race_manager.h"
#include "events/leagues/player_leaderboard.h"
#include "framework/injection/project_context.h"
#include "home/home_nav_bar_screen.h"
#include "home/saga_map.h"
#include "levels/level_lists.h"
#include "play/in_game_boosters_ui_manager.h"
#include "ports/leagues.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

// Plays sessions through the playtest driver and checks the store's keys, the save record, the
// events sent and what the screen shows. A test seeds league or race keys, starts a Game on a
// temporary folder at a chosen time and taps its way through. The folder carries state from one
// session to the next, and the keys passed to a later session replace only those named. Events are
// taken in batches, so a test empties them just before the step it wants to count.
constexpr int kStartFrames = 120;
constexpr int kEpisodeRacePlacement = 9;
constexpr int kLeagueSystemPlacement = 30;
const DateTime kEvening(2025, 3, 7, 20, 0, 0);
// Everything else that would open by itself on the home tab stays off.
constexpr const char* kQuietRemote =
    R"({"DioramaConfig": {"DioramaEnabled": false}, "DailyGiftConfig": {"dailyGiftEnabled": false},
        "PiggyBankConfig": {"PiggyBank": false}, "QuestsConfig": {"WeeklyQuests": false}, "EpisodeRaceConfig": {"EpisodeRace": false}})";
// Same as kQuietRemote but without the EpisodeRaceConfig entry, which leaves the race free to open
// by itself on the home tab.
constexpr const char* kRaceRemote =
    R"({"DioramaConfig": {"DioramaEnabled": false}, "DailyGiftConfig": {"dailyGiftEnabled": false},
        "PiggyBankConfig": {"PiggyBank": false}, "QuestsConfig": {"WeeklyQuests": false}})";

// `player` is pasted in as raw JSON, so it must be a complete object. Coins start at 0, which lets
// a test read a prize straight from the balance: 50 afterwards means 50 were paid.
std::string SaveAt(int level, const std::string& player = R"({"NameIntroductionPanelShown": true})") {
  return R"({"playerData": )" + player + R"(, "currentlevel": )" + std::to_string(level) + R"(, "coins": 0})";
}

// One session of the game on the caller's folder, which has to outlive it. The clock is put on
// hold before the first step, and the start frames then run, so a test's first check already sees
// the popups that open by themselves.
struct Game {
  Game(const TempFolder& data, std::vector<Store::Entry> keys, DateTime now, const char* remote)
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = data.Write("remote.json", remote),
                       .lv5Levels = LevelList(40, OneShotLevel())},
              .now = now,
              .store = std::move(keys),
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(kStartFrames);
  }

  bool Shows(std::string_view name) const { return game.Ui().HasNode(name); }
  bool ShowsText(std::string_view text) const { return game.Ui().ShowsText(text); }
  void Tap(std::string_view name) { game.Tap(name, 2); }
  // Sixty frames count as a second, and a fraction of a frame is dropped: 1.5 gives 90 steps.
  void Seconds(double seconds) { game.Step(static_cast<int>(seconds * 60)); }
  static bool IsReady() { return IsLevelReady(); }
  void FireUp() { popcomb::FireUp(game); }
  std::vector<Json::Value> Events(std::string_view type) { return game.TakeEvents(type); }

  ErrorTrap log;
  PlaytestDriver game;
};

// Place of a custom event of that name in the list, or -1.
int IndexOf(const std::vector<Json::Value>& events, std::string_view name) {
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].value("name", "") == name) return static_cast<int>(i);
  }
  return -1;
}

// The stages of the saga map that show the race's start flag, and those that show its end flag.
std::pair<std::vector<int>, std::vector<int>> RaceFlagStages() {
  std::pair<std::vector<int>, std::vector<int>> flagged;
  const Ref<NewSagaMap> map = NewSagaMap::Instance();
  if (!map) return flagged;
  for (const Ref<SagaStage>& stage : map->Stages) {
    if (!stage) continue;
    // All flagged stages are collected, not just the first, so a second flag would also break an
    // expected list such as {12}.
    if (stage->EpisodeRaceStartFlag && stage->EpisodeRaceStartFlag->IsActiveSelf()) {
      flagged.first.push_back(stage->StageNumber);
    }
    if (stage->EpisodeRaceEndFlag && stage->EpisodeRaceEndFlag->IsActiveSelf()) {
      flagged.second.push_back(stage->StageNumber);
    }
  }
  return flagged;
}

// Reads the rank back from the text on the player's row; -1 means the row or its text is missing.
// The text has to begin with a number, as std::stoi throws otherwise.
int PlayerRank(const PlayerLeaderboard& board) {
  return board.PlayerEntry && board.PlayerEntry->rankText ? std::stoi(board.PlayerEntry->rankText->text) : -1;
}

// Follows one win's 30 points: level 9 with 90 points comes to 120, which is level 10 with 20
// left, and the same 30 wait in the store for the menu's announcement and for the climb on the
// rank tab.
TEST(LeaguesJourney, ASuperHardWinRanksUpAndTheRankTabClimbsSevenPlacesOnce) {
  TempFolder data;
  // Level 113 is super hard; the boosters' introductions and the home's reminders were seen long ago.
  std::vector<Store::Entry> keys = {
      {"GameData", R"({"playerData": {"NameIntroductionPanelShown": true, "ExperienceLevel": 9, "ExperiencePoints": 90},
                       "currentlevel": 113, "coins": 0, "isShowedPastWin1stAttemptPopup": true})"},
      {"SessionRemoveAdsCounter", 0},
      {"PiggyBankRVPopupLevel", 999},
      {"PiggyBankFullPopupLevel", 999}};
  for (int booster = 0; booster < kInGameBoosterCount; ++booster) {
    keys.push_back({InGameBoostersUIManager::TutorialKey(static_cast<InGameBooster>(booster)), 1});
  }
  Game game(data, std::move(keys), kEvening, kQuietRemote);
  // Clears up to five popups, one per round with a second after each; a round that finds none just
  // waits.
  for (int popup = 0; popup < 5; ++popup) {
    if (game.ShowsText("Piggy Bank Unlocked!")) {
      game.Tap("Start");
    } else if (game.Shows("Close")) {
      game.Tap("Close");
    }
    game.Seconds(1);
  }
  game.Tap("Play");
  for (int frame = 0; frame < 600 && !game.IsReady(); ++frame) game.game.Step();
  ASSERT_TRUE(game.IsReady());
  game.game.TakeEvents();
  game.FireUp();
  for (int frame = 0; frame < 60 * 30 && PlayedRecord()->playerData.ExperienceLevel == 9; ++frame) game.game.Step();
  const std::vector<Json::Value> events = game.game.TakeEvents();
  EXPECT_EQ(PlayedRecord()->playerData.ExperienceLevel, 10);
  EXPECT_EQ(PlayedRecord()->playerData.ExperiencePoints, 20);
  std::vector<Json::Value> custom;
  int leagueCoins = 0;
  for (const Json::Value& event : events) {
    if (event.value("type", "") == "custom") custom.push_back(event);
    if (event.value("type", "") == "transaction" && event.value("placement", -1) == kLeagueSystemPlacement) {
      ++leagueCoins;
    }
  }
  const int rankUp = IndexOf(custom, "leagues_rank_up");
  const int levelUp = IndexOf(custom, "leagues_level_up");
  // Both searches must have found their event before the indexes are cast to size_t, as -1 would
  // become a huge index. Demanding levelUp above rankUp covers the second one and fixes the order
  // too: league first, then level.
  ASSERT_GE(rankUp, 0);
  ASSERT_GT(levelUp, rankUp);
  EXPECT_EQ(custom[static_cast<size_t>(rankUp)]["properties"].value("current_league", ""), "Silver League");
  EXPECT_EQ(custom[static_cast<size_t>(levelUp)]["properties"].value("experience_level", 0), 10);
  // Two separate marks of the same points: the first drops to 0 once the menu has shown +30XP, the
  // second only after the climb on the rank tab.
  EXPECT_EQ(Store::GetInt("InGameExperiencePoints"), 30);
  EXPECT_EQ(Store::GetInt("LeaderboardAnimationThreshold"), 30);
  game.Seconds(0.5);
  EXPECT_TRUE(game.Shows("Continue"));
  EXPECT_FALSE(game.Shows("ClaimDouble")) << "a new league pays no level-up coins";

  // The ladder follows by itself; closing both leaves no coins paid for the league.
  game.Seconds(6);
  EXPECT_TRUE(game.ShowsText("Top 80% Players"));
  game.Tap("Close");
  game.Tap("Continue");
  for (const Json::Value& event : game.game.TakeEvents()) {
    if (event.value("type", "") == "transaction" && event.value("placement", -1) == kLeagueSystemPlacement) {
      ++leagueCoins;
    }
  }
  EXPECT_EQ(leagueCoins, 0);
  game.Seconds(6);
  game.Tap("Next");
  game.Seconds(3);
  ASSERT_EQ(game.game.Ui().scene, "MainMenu");
  game.Seconds(1.5);
  EXPECT_TRUE(game.ShowsText("+30XP"));
  EXPECT_EQ(Store::GetInt("InGameExperiencePoints"), 0);

  // Leaving the tab in the middle of the climb and coming back starts no second count-down.
  game.Tap("Rank");
  const Ref<PlayerLeaderboard> board = PlayerLeaderboard::Instance;
  ASSERT_TRUE(board);
  const int from = board->AnimatedRank;
  for (int frame = 0; frame < 120 && !board->IsClimbing(); ++frame) game.game.Step();
  ASSERT_TRUE(board->IsClimbing());
  game.Seconds(0.5);
  game.Tap("Home");
  game.Seconds(0.3);
  game.Tap("Rank");
  game.Seconds(3);
  EXPECT_TRUE(game.ShowsText("Leagues")) << "the leagues name the rank tab";
  // Seven places in all despite the break; a second count-down on return would take the row past
  // this number.
  EXPECT_EQ(PlayerRank(*board), from - 7);
  EXPECT_GE(PlayerRank(*board), 366610);
  EXPECT_LE(PlayerRank(*board), 766609);
  ASSERT_EQ(board->LeaderboardEntries.size(), 10U);
  EXPECT_EQ(board->LeaderboardEntries[4], board->PlayerBannerParentInstance) << "the player is fifth";
  EXPECT_EQ(board->PlayerEntry->XPText->text, "920");
  EXPECT_EQ(Store::GetInt("LeaderboardAnimationThreshold"), 0);
  EXPECT_FALSE(board->IsClimbing());
}

// The climb is seeded through LeaderboardAnimationThreshold, with no level played. Points added
// halfway raise it from 30 to 50 and rebuild the rows, and the climb then waits until the tab is
// left and opened again.
TEST(LeaguesJourney, PointsThatArriveDuringTheClimbRebuildTheListAndTheNextVisitClimbsAgain) {
  TempFolder data;
  Game game(data,
            {{"GameData", SaveAt(12, R"({"NameIntroductionPanelShown": true, "ExperienceLevel": 5,
                                        "ExperiencePoints": 10})")},
             {"SessionRemoveAdsCounter", 0},
             {"LeaderboardAnimationThreshold", 30}},
            kEvening, kQuietRemote);
  for (int popup = 0; popup < 5; ++popup) {
    if (game.ShowsText("Piggy Bank Unlocked!")) {
      game.Tap("Start");
    } else if (game.Shows("Close")) {
      game.Tap("Close");
    }
    game.Seconds(1);
  }
  game.Tap("Rank");
  const Ref<PlayerLeaderboard> board = PlayerLeaderboard::Instance;
  ASSERT_TRUE(board);
  for (int frame = 0; frame < 120 && !board->IsClimbing(); ++frame) game.game.Step();
  ASSERT_TRUE(board->IsClimbing());
  game.Seconds(0.5);
  const Ref<ILeagues> leagues = Ports::Leagues();
  ASSERT_TRUE(leagues);
  leagues->AddExperiencePoints(20);
  EXPECT_FALSE(board->IsClimbing()) << "the rebuild ends the climb that used the old rows";
  EXPECT_TRUE(board->AnimateLeaderboard) << "the points still wait for their climb";
  // Read after the rebuild, because the next climb is measured from this rank. It is seven places
  // for 50 points just as for 30.
  const int from = board->AnimatedRank;
  game.Seconds(3);
  EXPECT_EQ(Store::GetInt("LeaderboardAnimationThreshold"), 50);

  game.Tap("Home");
  game.Seconds(0.5);
  game.Tap("Rank");
  game.Seconds(3);
  EXPECT_EQ(PlayerRank(*board), from - 7);
  EXPECT_EQ(board->LeaderboardEntries.size(), 10U);
  EXPECT_EQ(Store::GetInt("LeaderboardAnimationThreshold"), 0);
}

// A race from level 12, with bots finishing 4200, 6000, 7200 and 25200 seconds after `start`. The
// player's level and the session's time decide how it stands: level 26 after 7200 seconds comes in
// third, level 15 after 25200 has lost, level 14 after 600 is still racing.
std::vector<Store::Entry> FinishedRace(int level, int startDay, const DateTime& start) {
  return {{"GameData", SaveAt(level)},
          {"IsRaceStarted", 1},
          {"RaceStartingLevel", 12},
          {"RaceStartingTime", start.PackedText()},
          {"LastEpisodeRaceDay", startDay},
          {"ContestantName1", std::string("Ann")},
          {"ContestantName2", std::string("Bo")},
          {"ContestantName3", std::string("Cyd")},
          {"ContestantName4", std::string("Dot")},
          {"ContestantFinishTime1", 4200},
          {"ContestantFinishTime2", 6000},
          {"ContestantFinishTime3", 7200},
          {"ContestantFinishTime4", 25200},
          {"SessionRemoveAdsCounter", 0}};
}

// The sessions share one folder: the prize is won and left, then claimed, then gone, and the next
// race follows. At exactly 7200 seconds the third bot finishes too, yet only those at 4200 and
// 6000 count as ahead.
TEST(EpisodeRaceJourney, AThirdPlaceIsPaidOnceEvenWhenTheGameEndsBeforeTheClaim) {
  TempFolder data;
  const DateTime start(2025, 3, 7, 12, 0, 0);
  const DateTime finish = start.AddSeconds(7200);
  {
    Game game(data, FinishedRace(26, 7, start), finish, kRaceRemote);
    EXPECT_TRUE(game.Shows("Claim"));
    EXPECT_TRUE(game.ShowsText("You came in third!"));
    // The start level is parked far away at 10000 plus the level minus one, here 10000 + 26 - 1;
    // the lost race at level 15 gives 10014 the same way.
    EXPECT_EQ(Store::GetInt("RaceStartingLevel"), 10025);
    EXPECT_EQ(Store::GetInt("IsRaceStarted"), 0);
  }
  {
    Game game(data, {}, finish.AddSeconds(300), kRaceRemote);
    ASSERT_TRUE(game.Shows("Claim")) << "the unclaimed prize waits for its claim";
    // Empties the transactions sent so far, so the count below covers the claim alone.
    game.Events("transaction");
    game.Tap("Claim");
    game.Seconds(2);
    EXPECT_EQ(PlayedRecord()->coins, 50);
    EXPECT_EQ(PlayedRecord()->playerData.ExperiencePoints, 15);
    int paid = 0;
    for (const Json::Value& transaction : game.Events("transaction")) {
      if (transaction.value("placement", -1) == kEpisodeRacePlacement) ++paid;
    }
    EXPECT_EQ(paid, 1);
  }
  {
    Game game(data, {}, finish.AddSeconds(600), kRaceRemote);
    EXPECT_FALSE(game.Shows("Claim"));
    EXPECT_EQ(PlayedRecord()->coins, 50);
  }
  {
    // The next day the race comes back one level on, and at level 27 it is offered with target 40.
    Game game(data, {}, finish.AddDays(1), kRaceRemote);
    // One above the saved level 26, which is why no offer opens yet.
    EXPECT_EQ(Store::GetInt("RaceStartingLevel"), 27);
    EXPECT_FALSE(game.Shows("NoThanks"));
  }
  {
    // Replaces the save record but keeps the race keys, so the stored start level 27 is now
    // reached. The target lies 13 levels on: 27 + 13 = 40, as 12 gives 25.
    Game game(data, {{"GameData", SaveAt(27)}}, finish.AddDays(1).AddSeconds(60), kRaceRemote);
    ASSERT_TRUE(game.Shows("NoThanks"));
    EXPECT_TRUE(game.ShowsText("Be the first to win your way to level 40!"));
  }
}

// The running race and the unclaimed place have separate keys, so paying one must leave the other
// alone. At 600 seconds no bot has finished, and the player at 31 is short of the target 28 + 13 =
// 41.
TEST(EpisodeRaceJourney, APrizeLeftUnclaimedWhenTheNextRaceStartedIsStillPaidDuringThatRace) {
  TempFolder data;
  const DateTime start(2025, 3, 8, 12, 0, 0);
  // A race from level 28, three levels in, and the second place of the race before it still unclaimed.
  std::vector<Store::Entry> keys = FinishedRace(31, 8, start);
  for (Store::Entry& entry : keys) {
    if (entry.key == "RaceStartingLevel") entry.value = 28;
  }
  keys.push_back({"EpisodeRaceUnclaimedPlace", 2});
  Game game(data, std::move(keys), start.AddSeconds(600), kRaceRemote);
  EXPECT_EQ(Store::GetInt("IsRaceStarted"), 1);
  ASSERT_TRUE(game.Shows("Claim"));
  EXPECT_TRUE(game.ShowsText("You came in second!"));
  game.Tap("Claim");
  game.Seconds(2);
  EXPECT_EQ(PlayedRecord()->coins, 100);
  EXPECT_EQ(Store::GetInt("EpisodeRaceUnclaimedPlace"), 0);
  EXPECT_EQ(Store::GetInt("IsRaceStarted"), 1) << "the running race goes on";
}

// The clock stands exactly on the slowest bot's 25200 seconds while the player is at 15 of 25, so
// the limit itself already counts as lost.
TEST(EpisodeRaceJourney, WhenEveryBotHasFinishedTheRaceIsLostWithoutAPrize) {
  TempFolder data;
  const DateTime start(2025, 3, 7, 12, 0, 0);
  Game game(data, FinishedRace(15, 7, start), start.AddSeconds(25200), kRaceRemote);
  EXPECT_TRUE(game.ShowsText("The others were faster this time. Race again tomorrow!"));
  EXPECT_EQ(Store::GetInt("RaceStartingLevel"), 10014);
  EXPECT_EQ(Store::GetInt("EpisodeRaceUnclaimedPlace"), 0);
  game.Tap("OK");
  EXPECT_EQ(PlayedRecord()->coins, 0);
}

// Declining at level 12 stores 12 + 3 = 15 as the next start level. Later sessions raise only the
// level and the time, and the offer returns at 15 although it is still the 7th.
TEST(EpisodeRaceJourney, ADeclinedOfferReturnsThreeLevelsOnAndNotTheSameDayAsANewOne) {
  TempFolder data;
  {
    Game game(data, {{"GameData", SaveAt(12)}, {"SessionRemoveAdsCounter", 0}}, kEvening, kRaceRemote);
    ASSERT_TRUE(game.Shows("NoThanks"));
    EXPECT_TRUE(game.ShowsText("Be the first to win your way to level 25!"));
    ASSERT_TRUE(HomeNavBarScreen::Instance);
    EXPECT_TRUE(HomeNavBarScreen::Instance->CheckIfAnyPopupVisible()) << "the home screen sees the race's panel";
    game.Tap("NoThanks");
    EXPECT_FALSE(game.Shows("NoThanks"));
    EXPECT_EQ(Store::GetInt("RaceStartingLevel"), 15);
    EXPECT_EQ(Store::GetInt("LastEpisodeRaceDay"), 7);
  }
  for (const int level : {13, 14}) {
    Game game(data, {{"GameData", SaveAt(level)}}, kEvening.AddSeconds(60 * level), kRaceRemote);
    EXPECT_FALSE(game.Shows("NoThanks")) << level;
    EXPECT_EQ(Store::GetInt("RaceStartingLevel"), 15) << level;
  }
  Game game(data, {{"GameData", SaveAt(15)}}, kEvening.AddSeconds(3600), kRaceRemote);
  EXPECT_TRUE(game.Shows("NoThanks"));
}

TEST(EpisodeRaceJourney, AStartedRaceFlagsItsLevelsAndShowsTheBotsOnTheMinimap) {
  TempFolder data;
  Game game(data,
            {{"GameData", SaveAt(12)},
             {"SessionRemoveAdsCounter", 0},
             {"IsPiggyBankActive", 1},
             {"IsNotFirstPiggyBank", 1},
             {"PiggyBankRVPopupLevel", 99},
             {"PiggyBankFullPopupLevel", 99}},
            kEvening, R"({"DioramaConfig": {"DioramaEnabled": false}, "DailyGiftConfig": {"dailyGiftEnabled": false},
                "PiggyBankConfig": {"PiggyBank": false}, "QuestsConfig": {"WeeklyQuests": false},
                "Platform": {"rewardedVideo": "complete"}})");
  game.Seconds(4);
  game.Tap("Start");
  game.Seconds(3);
  EXPECT_EQ(Store::GetInt("IsRaceStarted"), 1);
  EXPECT_EQ(Store::GetInt("RaceStartingLevel"), 12);
  EXPECT_EQ(Store::GetInt("LastEpisodeRaceDay"), 7);
  for (int bot = 1; bot <= 4; ++bot) {
    const int finish = Store::GetInt(EpisodeRaceManager::ContestantFinishTimeKey(bot));
    // Bounds of 4200 and 25200 seconds, the same as the fastest and slowest bot in FinishedRace.
    EXPECT_GE(finish, 300 * 14) << bot;
    EXPECT_LE(finish, 1800 * 14) << bot;
    EXPECT_FALSE(Store::GetString(EpisodeRaceManager::ContestantNameKey(bot)).empty()) << bot;
  }
  EXPECT_FALSE(game.Shows("NoThanks"));
  game.Seconds(4);
  EXPECT_EQ(RaceFlagStages().first, std::vector<int>{12});
  EXPECT_EQ(RaceFlagStages().second, std::vector<int>{25});
  game.Tap("OpenRace");
  game.Seconds(1);
  EXPECT_TRUE(game.ShowsText("Reach level 25 before the others!"));
}

// No race is started in this session, so the flags have to come from the stored start level.
TEST(EpisodeRaceJourney, ARunningRaceShowsItsFlagsOnEveryArrival) {
  TempFolder data;
  const DateTime start(2025, 3, 7, 12, 0, 0);
  Game game(data, FinishedRace(14, 7, start), start.AddSeconds(600), kRaceRemote);
  EXPECT_EQ(Store::GetInt("IsRaceStarted"), 1);
  EXPECT_EQ(RaceFlagStages().first, std::vector<int>{12});
  EXPECT_EQ(RaceFlagStages().second, std::vector<int>{25});
}

}  // namespace
}  // namespace popcomb
