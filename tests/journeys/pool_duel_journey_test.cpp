// The pool duel's meta played through the main menu: the lobby opened from the home tab and the events tab, a
// search that books the attempt and the trophies, the day's free and video attempts with their countdown across
// midnight and a restart, the ticket shop, and the match-end screen back to the lobby. The settings-store key
// "DebugMode" holds the lobby at its debug menu once an opponent is found, whose buttons book the result as the
// match does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "framework/injection/project_context.h"
#include "framework/ui/nav_bar.h"
#include "minigames/pool/pvp_meta_indicator.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "platform/platform_settings.h"
#include "services/save/game_data.h"
#include "services/sdk/orvane.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

constexpr int kSecond = 60;
const DateTime kLateEvening(2030, 1, 15, 22, 0, 0);

class PoolDuelRun {
 public:
  explicit PoolDuelRun(DateTime now, std::string dataFolder = {},
                       std::string_view remote = R"({"Platform": {"startDelay": 0}})")
      : folder(dataFolder.empty() ? data.Path() : std::move(dataFolder)),
        game({.game = {.engine = {.dataFolder = folder}, .remoteFile = data.Write("remote.json", std::string(remote))},
              .now = now,
              .store = {{"DebugMode", 1}},
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(2 * kSecond);
    save = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
  }

  // The player has reached the duel's level; the nav bar's start runs as on the next arrival in the main menu.
  void Unlock(const PvPMetaData& duel) {
    save->currentlevel = 31;
    save->SavePvPData(duel);
    PvPMetaManager::Instance->InitPvPMetaManager();
    game.Step(kSecond);
  }

  void Tap(std::string_view name, int framesAfter = kSecond / 2, int index = 0) { game.Tap(name, framesAfter, index); }
  // At least `index` + 1 touchable nodes of that name are shown.
  bool CanTouch(std::string_view name, int index = 0) const {
    const std::vector<UI::InspectedElement> nodes = game.Ui().nodes;
    return std::count_if(nodes.begin(), nodes.end(), [name](const UI::InspectedElement& node) {
             return node.name == name && node.pressable;
           }) > index;
  }
  bool ShowsText(std::string_view text) const {
    const std::vector<UI::InspectedElement> nodes = game.Ui().nodes;
    return std::any_of(nodes.begin(), nodes.end(), [text](const UI::InspectedElement& node) {
      return node.text == text && node.screen != "NavBar";
    });
  }
  bool IsOpen(std::string_view screen) const { return game.Ui().IsOpen(screen); }
  // Plays through a search: the reel runs for at most five seconds and the opponent shows a second later.
  void Search(std::string_view button) {
    Tap(button);
    game.Step(7 * kSecond);
  }
  // Analytics since the last call, as "kind:name" lines.
  std::vector<std::string> Analytics() {
    std::vector<std::string> lines;
    for (const Json::Value& event : game.TakeEvents()) {
      const std::string type = event.value("type", "");
      if (type == "gameStarted") lines.push_back("started:" + event.value("level", ""));
      if (type == "gameFinished") {
        lines.push_back(fmt::format("finished:{}:{}:{}", event.value("won", false) ? "won" : "lost",
                                    event.value("score", -1.0), event.value("level", "")));
      }
      if (type == "design" && event.value("name", "").rfind("VozozAzur", 0) == 0) {
        lines.push_back(fmt::format("design:{}:{}", event.value("name", ""), event.value("value", 0.0)));
      }
    }
    return lines;
  }
  const PvPMetaData& Duel() const { return save->_PvPMetaData; }

  ErrorTrap log;
  TempFolder data;
  std::string folder;
  PlaytestDriver game;
  Ref<GameData> save;
};

TEST(PoolDuelJourney, ALockedDuelSaysWhereItOpensOnlyWhereItShows) {
  {
    PoolDuelRun locked(kLateEvening, {},
                       R"({"Platform": {"startDelay": 0},
                           "PvPMetaConfig": {"isShowOnSagaMap": false, "isShowAsLockedState": true}})");
    EXPECT_TRUE(locked.ShowsText("Level 31"));
    locked.Tap("PvPMetaButton", 10);
    EXPECT_TRUE(locked.ShowsText("Feature unlocks at level 31"));
    EXPECT_FALSE(locked.IsOpen("PvPScreenManager"));
  }
  PoolDuelRun hidden(kLateEvening, {},
                     R"({"Platform": {"startDelay": 0},
                         "PvPMetaConfig": {"isShowOnSagaMap": false, "isShowAsLockedState": false}})");
  EXPECT_FALSE(hidden.CanTouch("PvPMetaButton"));
  PvPMetaIndicator::Instance->OnClickPvPMetaIndicator();
  hidden.game.Step(10);
  EXPECT_FALSE(hidden.ShowsText("Feature unlocks at level 31"));
  EXPECT_FALSE(hidden.ShowsText("Minigames Arena unlocks at level 31"));
  EXPECT_FALSE(hidden.IsOpen("PvPScreenManager"));
}

TEST(PoolDuelJourney, AFirstSearchBooksTheAttemptAndTheTrophiesAndAWinPaysOnce) {
  PoolDuelRun run(kLateEvening);
  EXPECT_FALSE(run.CanTouch("PvPMetaButton")) << "locked below level 31, and shown on the saga map instead";
  PvPMetaData fresh;
  fresh.vozozAzurtutorialDone = true;
  run.Unlock(fresh);
  const DateTime resetDate = run.Duel().dateOfDailyAttemptsReset;
  run.Tap("PvPMetaButton");
  ASSERT_TRUE(run.IsOpen("PvPScreenManager"));
  EXPECT_TRUE(run.ShowsText("Remaining Attempts: 2"));
  run.Analytics();

  run.Search("Play");
  EXPECT_EQ(run.Duel().PvPTrophies, 0);
  EXPECT_EQ(run.Duel().attemptsDoneToday, 1);
  EXPECT_EQ(run.Duel().totalMatchesPlayedVozozAzur, 1);
  EXPECT_EQ(run.Duel().dateOfDailyAttemptsReset, resetDate);
  EXPECT_EQ(run.Analytics(), (std::vector<std::string>{"started:Vozoz Azur 1", "design:VozozAzur Start:Free:1"}));
  const int opponentTrophies = PvPMetaManager::Instance->GetOpponentTrophies();
  EXPECT_GE(opponentTrophies, 1);
  EXPECT_LE(opponentTrophies, 9);
  EXPECT_TRUE(run.ShowsText(std::to_string(opponentTrophies)));
  EXPECT_TRUE(run.ShowsText(PvPMetaManager::Instance->GetOpponentName()));
  EXPECT_GT(PvPMetaManager::Instance->GetOpponentName().size(), 4U);

  // The match reads the opponent's skill once at its start: a fresh record meets the first bracket.
  EXPECT_EQ(PvPMetaManager::Instance->GetAILevel(), 10);
  run.Tap("Win", 4 * kSecond);
  ASSERT_TRUE(run.IsOpen("PvPMatchEndScreenManager"));
  EXPECT_EQ(run.Duel().PvPTrophies, 8);
  EXPECT_EQ(run.Duel().PvPTickets, 10);
  EXPECT_EQ(run.Duel().vozozAzurGameLevel, 2);
  EXPECT_EQ(run.Duel().vozozAzurAILevel, 14);
  EXPECT_TRUE(run.ShowsText("+8"));
  EXPECT_EQ(run.Analytics(), (std::vector<std::string>{"finished:won:0:Vozoz Azur 1"}));
  run.Tap("No Thanks", kSecond);
  EXPECT_FALSE(run.IsOpen("PvPMatchEndScreenManager"));
  EXPECT_TRUE(run.IsOpen("PvPScreenManager"));
  EXPECT_TRUE(run.ShowsText("Remaining Attempts: 1"));
  EXPECT_TRUE(run.ShowsText("10")) << "the lobby's tickets";
  EXPECT_TRUE(run.Analytics().empty());
}

TEST(PoolDuelJourney, TheDaysAttemptsRunOutAndComeBackAtMidnight) {
  PoolDuelRun run(kLateEvening);
  PvPMetaData duel;
  duel.vozozAzurtutorialDone = true;
  duel.attemptsDoneToday = 1;
  duel.PvPTrophies = 30;
  run.Unlock(duel);
  run.Tap("PvPMetaButton");
  EXPECT_TRUE(run.ShowsText("Remaining Attempts: 1"));

  // A search given up before the reel stops uses nothing.
  run.Tap("Play", kSecond);
  run.Tap("Cancel");
  EXPECT_EQ(run.Duel().attemptsDoneToday, 1);
  EXPECT_EQ(run.Duel().PvPTrophies, 30);

  run.Search("Play");
  EXPECT_EQ(run.Duel().attemptsDoneToday, 2);
  EXPECT_EQ(run.Duel().dateOfDailyAttemptsReset, DateTime(2030, 1, 16));
  run.Tap("Lose", 4 * kSecond);
  run.Tap("Continue", kSecond);
  EXPECT_TRUE(run.ShowsText("Remaining FREE Attempts: 2"));
  run.Analytics();

  ApplyPlatformMembers(R"({"rewardedVideo": "abandon"})", Platform::Settings());
  run.Tap("Play Free", 3 * kSecond);
  EXPECT_EQ(run.Duel().attemptsDoneTodayByRV, 0);
  EXPECT_TRUE(run.CanTouch("Play Free"));

  ApplyPlatformMembers(R"({"rewardedVideo": "complete"})", Platform::Settings());
  for (int video = 1; video <= 2; ++video) {
    run.Search("Play Free");
    EXPECT_EQ(run.Duel().attemptsDoneTodayByRV, video);
    run.Tap("Lose", 4 * kSecond);
    run.Tap("Continue", kSecond);
  }
  const std::vector<std::string> analytics = run.Analytics();
  EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "design:VozozAzur Start:RV:1"), 2);
  EXPECT_EQ(run.Duel().dateOfDailyAttemptsReset, DateTime(2030, 1, 16)) << "video matches leave the date";
  EXPECT_FALSE(run.CanTouch("Play Free"));
  EXPECT_TRUE(run.CanTouch("No Attempts"));

  run.game.SetClock(DateTime(2030, 1, 15, 22, 57, 57));
  run.game.Step(2 * kSecond);
  EXPECT_TRUE(run.ShowsText("01:02:03"));
  // The spent button points at the countdown.
  run.Tap("No Attempts");

  run.game.SetClock(DateTime(2030, 1, 16, 0, 0, 0));
  run.game.Step(2 * kSecond);
  EXPECT_EQ(run.Duel().attemptsDoneToday, 0);
  EXPECT_EQ(run.Duel().attemptsDoneTodayByRV, 0);
  EXPECT_TRUE(run.ShowsText("Remaining Attempts: 2"));
  EXPECT_TRUE(run.CanTouch("Play"));
}

TEST(PoolDuelJourney, WithoutFreeAttemptsTheVideoOnesComeOnceADay) {
  PoolDuelRun run(kLateEvening, {},
                  R"({"Platform": {"startDelay": 0, "rewardedVideo": "complete"},
                      "PvPMetaConfig": {"maxAttemptsPerDay": 0}})");
  run.Unlock(PvPMetaData());
  // The reset that the empty free count calls for at once moves the next one to midnight, and no further.
  EXPECT_EQ(run.Duel().dateOfDailyAttemptsReset, DateTime(2030, 1, 16));
  run.Tap("PvPMetaButton");
  EXPECT_TRUE(run.ShowsText("Remaining FREE Attempts: 2"));
  for (int video = 1; video <= 2; ++video) {
    run.Search("Play Free");
    run.Tap("Lose", 4 * kSecond);
    run.Tap("Continue", kSecond);
  }
  EXPECT_EQ(run.Duel().attemptsDoneTodayByRV, 2);
  EXPECT_TRUE(run.CanTouch("No Attempts"));
  EXPECT_EQ(run.Duel().dateOfDailyAttemptsReset, DateTime(2030, 1, 16));
  run.game.SetClock(DateTime(2030, 1, 16, 0, 0, 1));
  run.game.Step(2 * kSecond);
  EXPECT_EQ(run.Duel().attemptsDoneTodayByRV, 0);
  EXPECT_EQ(run.Duel().dateOfDailyAttemptsReset, DateTime(2030, 1, 17));
  EXPECT_TRUE(run.CanTouch("Play Free"));
}

TEST(PoolDuelJourney, ALobbyReopenedAfterACancelledSearchCountsAgainFromItsOwnCaption) {
  PoolDuelRun run(kLateEvening);
  run.Unlock(PvPMetaData());
  run.Tap("PvPMetaButton");
  run.Tap("Play", kSecond + kSecond / 2);
  EXPECT_TRUE(run.ShowsText("Searching for an opponent(1)"));
  run.Tap("Cancel");
  run.Tap("Close", kSecond);
  ASSERT_FALSE(run.IsOpen("PvPScreenManager"));
  run.Tap("PvPMetaButton");
  run.Tap("Play", kSecond + kSecond / 2);
  EXPECT_TRUE(run.ShowsText("Searching for an opponent(1)"));
  EXPECT_FALSE(run.ShowsText("Searching for an opponent(1)(1)"));
  run.game.Step(6 * kSecond);
  EXPECT_EQ(run.Duel().attemptsDoneToday, 1) << "only the search that found someone used an attempt";
}

TEST(PoolDuelJourney, AnAttemptLeftOverKeepsAcrossDaysAndARestart) {
  TempFolder kept;
  {
    PoolDuelRun run(kLateEvening, kept.Path());
    PvPMetaData duel;
    duel.attemptsDoneToday = 1;
    run.Unlock(duel);
  }
  PoolDuelRun later(kLateEvening.AddDays(3), kept.Path());
  later.save->currentlevel = 31;
  PvPMetaManager::Instance->InitPvPMetaManager();
  later.game.Step(2 * kSecond);
  EXPECT_EQ(later.Duel().attemptsDoneToday, 1) << "the free attempts reset only once they are used up";
  // Over the home popups that a restart at this level queues: the events tab's way in.
  PvPMetaManager::Instance->OpenLobby();
  later.game.Step(kSecond);
  EXPECT_TRUE(later.ShowsText("Remaining Attempts: 1"));
}

TEST(PoolDuelJourney, TheEventsTabOpensTheLobbyAndTheShopSellsForTickets) {
  PoolDuelRun run(kLateEvening);
  PvPMetaData duel;
  duel.PvPTickets = 45;
  run.Unlock(duel);
  run.Tap("Events", kSecond);
  run.Tap("PvPMetaEventButton");
  ASSERT_TRUE(run.IsOpen("PvPScreenManager"));

  run.Tap("Shop", kSecond);
  ASSERT_TRUE(run.IsOpen("PvPTicketRewardsScreenManager"));
  EXPECT_TRUE(run.ShowsText("x3000"));
  const int boosters = run.save->booster1Count;
  run.Tap("Buy", 2 * kSecond);
  EXPECT_EQ(run.Duel().PvPTickets, 25);
  EXPECT_EQ(run.save->booster1Count, boosters + 1);
  EXPECT_TRUE(run.ShowsText("25"));
  // The no-ads pack is the last row and far dearer: nothing is spent or given.
  run.Tap("Buy", kSecond / 4, 4);
  EXPECT_TRUE(run.ShowsText("Need More Tickets!"));
  EXPECT_EQ(run.Duel().PvPTickets, 25);
  EXPECT_FALSE(run.save->isNoAdsPurchased);
  run.Tap("Close", kSecond);
  EXPECT_FALSE(run.IsOpen("PvPTicketRewardsScreenManager"));
  EXPECT_TRUE(run.ShowsText("25")) << "the lobby's tickets";

  // With ads gone the no-ads pack cannot be bought; the rows of the first opening stay hidden under the new ones.
  Orvane::GrantNoAds();
  run.Tap("Shop", kSecond);
  EXPECT_TRUE(run.CanTouch("Buy", 3));
  EXPECT_FALSE(run.CanTouch("Buy", 4));
  EXPECT_TRUE(run.ShowsText("Owned"));
}

}  // namespace
}  // namespace popcomb
