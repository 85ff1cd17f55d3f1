// The home tab with its top bar: lives coming back with the clock, the play button's price in lives, the lives
// popup's refills and the coin counter that counts up as coins fly in.
#include <string>
#include <vector>

#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "framework/injection/project_context.h"
#include "home/inventory_panel.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

constexpr int kStartFrames = 120;
const DateTime kNoon(2030, 1, 7, 12, 0, 0);

template <class T>
Ref<T> Service() {
  return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<T>();
}

// A game started from a save, with the clock held at noon.
struct HomeGame {
  explicit HomeGame(const std::string& savedRecord)
      : game({.game = {.engine = {.dataFolder = data.Path()}},
              .now = kNoon,
              .store = {{"GameData", savedRecord}},
              .canDraw = false}) {
    game.HoldClock(true);
    game.Step(kStartFrames);
  }

  std::string TimerText() const { return InventoryPanel::Instance->livesTimerText->text; }

  void Tap(std::string_view name) {
    const Vec2 at = CentreOf(game.Ui().Node(name));
    game.Touch(TouchPhase::Down, at);
    game.Step(2);
    game.Touch(TouchPhase::Up, at);
    game.Step(2);
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

TEST(HomeLives, LivesComeBackWithTheClockAndKeepTheirRhythm) {
  {
    HomeGame home(R"({"currentLives": 0, "dateWhenNeededAlife": "2030-01-07T10:25:00"})");
    ASSERT_EQ(home.game.Ui().scene, "MainMenu");
    const Ref<GameData> record = Service<GameData>();
    EXPECT_EQ(record->currentLives, 4);
    EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 12, 25, 0));
    EXPECT_EQ(home.TimerText(), "25:00");
    EXPECT_EQ(InventoryPanel::Instance->livesCountText->text, "4");
  }
  HomeGame home(R"({"currentLives": 0, "dateWhenNeededAlife": "2030-01-07T12:10:00"})");
  const Ref<GameData> record = Service<GameData>();
  EXPECT_EQ(record->currentLives, 0);
  EXPECT_EQ(home.TimerText(), "10:00");
  // The game sat suspended on the home tab: a countdown that wakes late grants all it owes, not one life.
  home.game.SetClock(DateTime(2030, 1, 7, 13, 45, 0));
  home.game.Step(120);
  EXPECT_EQ(record->currentLives, 4);
  EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 14, 10, 0));
  EXPECT_EQ(home.TimerText(), "25:00");
}

TEST(HomeLives, ALifeRefillsByTheSecondOnScreen) {
  HomeGame home(R"({"currentLives": 3, "dateWhenNeededAlife": "2030-01-07T12:00:02"})");
  EXPECT_EQ(home.TimerText(), "00:02");
  home.game.HoldClock(false);
  home.game.Step(60 * 3);
  EXPECT_EQ(Service<GameData>()->currentLives, 4);
  EXPECT_EQ(InventoryPanel::Instance->livesCountText->text, "4");
  EXPECT_EQ(home.TimerText(), "29:59");
}

TEST(HomePlay, ThePlayButtonTakesOneLifeOnceAndLeavesForTheLevel) {
  HomeGame home(R"({"currentLives": 5})");
  const Ref<GameData> record = Service<GameData>();
  home.Tap("PlayLevel");
  // A second tap during the fade takes nothing more.
  home.game.Touch(TouchPhase::Down, CentreOf(home.game.Ui().Node("PlayLevel")));
  home.game.Touch(TouchPhase::Up, CentreOf(home.game.Ui().Node("PlayLevel")));
  home.game.Step();
  EXPECT_EQ(record->currentLives, 4);
  EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 12, 30, 0));
  EXPECT_TRUE(Service<BlackoutFader>()->isLoadingScene);
  home.game.Step(150);
  EXPECT_EQ(home.game.Ui().scene, "Game");
  EXPECT_EQ(record->currentLives, 4);
}

TEST(HomePlay, WithoutALifeThePlayButtonOpensTheLivesPopup) {
  HomeGame home(R"({"currentLives": 0, "dateWhenNeededAlife": "2030-01-07T12:20:00", "coins": 100})");
  home.Tap("PlayLevel");
  home.game.Step(60);
  EXPECT_FALSE(Service<BlackoutFader>()->isLoadingScene);
  ASSERT_THAT(home.game.Ui().screens, testing::Contains("MoreLivesNavBarScreen"));
  // Five missing lives at 10 coins each; the popup's countdown follows the top bar's.
  EXPECT_EQ(home.game.Ui().Node("Timer").text, "20:00");
  home.Tap("Refill");
  home.game.Step(60);
  const Ref<GameData> record = Service<GameData>();
  EXPECT_EQ(record->currentLives, 5);
  EXPECT_EQ(record->coins, 50);
  EXPECT_THAT(home.game.Ui().screens, testing::Not(testing::Contains("MoreLivesNavBarScreen")));
  EXPECT_EQ(home.TimerText(), "FULL");
  EXPECT_EQ(InventoryPanel::Instance->coinsCountText->text, "50");
}

TEST(HomeLives, TheLivesEntryWithFullLivesOnlySaysSo) {
  HomeGame home(R"({"currentLives": 5})");
  home.Tap("LivesButton");
  home.game.Step(20);
  EXPECT_THAT(home.game.Ui().screens, testing::Not(testing::Contains("MoreLivesNavBarScreen")));
  const std::vector<UI::InspectedElement> nodes = home.game.Ui().nodes;
  EXPECT_THAT(nodes, testing::Contains(testing::Field(&UI::InspectedElement::text, "Your lives are full")));
}

TEST(HomeCoins, TheCoinCounterCountsUpAndEndsOnTheBalance) {
  HomeGame home(R"({"coins": 100})");
  const Ref<InventoryManager> wallet = Service<InventoryManager>();
  const Ref<Label> label = InventoryPanel::Instance->coinsCountText;
  EXPECT_EQ(label->text, "100");
  wallet->AddCoins(50, true);
  home.game.Step(15);
  const int midway = std::stoi(label->text);
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 150);
  home.game.Step(30);
  EXPECT_EQ(label->text, "150");

  // A reward added quietly is shown by its fly-in. Two overlapping ones, of amounts that are no multiple of 5,
  // still end on the balance.
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  wallet->AddCoins(33, CurrencyUsed::Non, {}, PlacementType::Gift, {}, false, {}, 0, 0, false);
  effects->DoCoinsAnimation(33 / 5, 0, 0, InventoryPanel::Instance->coinsIcon, label, 5);
  home.game.Step(20);
  wallet->AddCoins(12, CurrencyUsed::Non, {}, PlacementType::Gift, {}, false, {}, 0, 0, false);
  effects->DoCoinsAnimation(12 / 5, 0, 0, InventoryPanel::Instance->coinsIcon, label, 5);
  home.game.Step(60 * 3);
  EXPECT_EQ(label->text, "195");
  EXPECT_EQ(Service<GameData>()->coins, 195);
}

}  // namespace
}  // namespace popcomb
