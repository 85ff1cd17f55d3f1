// The diorama on the home tab, played by touch: a new player's first city with the play button, the stars of a
// win flying into the build view and raising a building, and a finished city opening its gift box before the
// next city glides in.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/ui/texture_image.h"
#include "framework/injection/project_context.h"
#include "home/diorama_canvas_manager.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_city_view.h"
#include "home/diorama_mini_object_manager.h"
#include "home/diorama_system_manager.h"
#include "home/gift_panal.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "services/localization/localization.h"
#include "services/save/game_data.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

constexpr int kStartFrames = 120;
constexpr int kFramesPerSecond = 60;

// A game whose save record holds this diorama.
struct DioramaGame {
  explicit DioramaGame(const std::string& diorama)
      : game({.game = {.engine = {.dataFolder = data.Path()}},
              .store = {{"GameData", R"({"_DioramaData": )" + diorama + "}"}},
              .canDraw = false}) {
    game.Step(kStartFrames);
  }

  void Tap(std::string_view name) { game.Tap(name, 2); }
  // Runs frames until the condition holds or the seconds are up.
  template <class Condition>
  bool StepUntil(double seconds, Condition condition) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
      if (condition()) return true;
      game.Step();
    }
    return condition();
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

class DioramaJourney : public Journey {};

TEST_F(DioramaJourney, ANewPlayerSeesTheFirstCityWithThePlayButton) {
  const PlaytestUi ui = game.Ui();
  ASSERT_EQ(ui.scene, "MainMenu");
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  ASSERT_TRUE(diorama);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  ASSERT_GE(diorama->NumberOfCities(), 5);
  EXPECT_EQ(ui.Node("CityName").text, "1. " + diorama->dioramaCities[0].cityName);
  EXPECT_TRUE(ui.CanTouch("PlayLevel"));
  EXPECT_FALSE(ui.HasNode("Build"));
  EXPECT_FALSE(ui.HasNode("Play"));
  // The city under construction stands in front of the camera, and its first building waits for stars.
  ASSERT_TRUE(diorama->currentBuildingCity);
  const Ref<DioramaMiniObjectManager> building = diorama->currentBuildingCity->currentBuildingMiniObject;
  ASSERT_TRUE(building);
  EXPECT_EQ(building->_BuildingState, BuildingState::Building);
  EXPECT_TRUE(DioramaCanvasManager::Instance->cityView->texture);

  // The city opens the gallery; its arrows walk the row up to the coming-soon city, and the exit comes back.
  Tap("City");
  game.Step(30);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::GalleryView);
  EXPECT_FALSE((game.Ui()).HasNode("PlayLevel"));
  EXPECT_FALSE((game.Ui()).HasNode("Previous"));
  for (int i = 0; i < diorama->NumberOfCities(); ++i) {
    Tap("Next");
    game.Step(70);
  }
  EXPECT_FALSE((game.Ui()).HasNode("Next"));
  EXPECT_EQ(game.Ui().Node("CityName").text,
            std::to_string(diorama->NumberOfCities() + 1) + ". " + diorama->comingSoonCity.cityName);
  Tap("Close");
  game.Step(60);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_TRUE(diorama->galleryCitiesList.empty());
  EXPECT_TRUE((game.Ui()).CanTouch("PlayLevel"));
}

TEST_F(DioramaJourney, TheStarsOfAWinFlyInAndRaiseTheBuildingThenTheMenuComesBack) {
  *LevelsLibraryManager::Instance->LV5Levels = {OneShotLevel(), OneShotLevel()};
  Tap("PlayLevel");
  for (int frames = 0; frames < 600 && !IsReady(); ++frames) game.Step();
  ASSERT_TRUE(IsReady());
  FireUp();
  const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
  for (int i = 0; i < kFramesPerSecond * 30 && !frame->IsVisible<LevelPass>(); ++i) game.Step();
  ASSERT_TRUE(frame->IsVisible<LevelPass>());
  game.Step(kFramesPerSecond * 10);
  const Ref<GameData> record = PlayedRecord();
  const int64_t won = record->_DioramaData.currencyAvailableCount;
  ASSERT_GT(won, 0);
  Tap("Next");
  game.Step(kFramesPerSecond * 3);
  ASSERT_EQ(game.Ui().scene, "MainMenu");
  // At level 2 the name introduction comes first; once it is closed the queue goes on.
  Tap("OK");
  game.Step(kFramesPerSecond * 3);

  // The build view has opened by itself, with every home control out of the way; the level's points wait for
  // the top bar to come back before they are announced.
  EXPECT_FALSE((game.Ui()).ShowsText("+10XP"));
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  ASSERT_TRUE(diorama);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::BuidlingView);
  PlaytestUi ui = game.Ui();
  EXPECT_FALSE(ui.HasNode("PlayLevel"));
  EXPECT_FALSE(ui.HasNode("Close"));
  EXPECT_TRUE(ui.CanTouch("Build"));
  EXPECT_EQ(ui.Node("StarsToSpend").text, std::to_string(won));

  Tap("Build");
  EXPECT_FALSE((game.Ui()).HasNode("Build"));
  game.Step(10);
  EXPECT_GT(DioramaCanvasManager::Instance->currencyEffectsParent->ChildCount(), 0);
  EXPECT_LT(record->_DioramaData.currencyAvailableCount, won);
  for (int i = 0; i < kFramesPerSecond * 60 && diorama->CurrentView() != DioramaView::MenuView; ++i) game.Step();
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_EQ(record->_DioramaData.currencyAvailableCount, 0);
  EXPECT_EQ(record->_DioramaData.currencyUsedSoFar, won);
  EXPECT_GT(record->_DioramaData.currentBuildingIndex + record->_DioramaData.currentBuildingPercentage, 0);
  game.Step(kFramesPerSecond);
  EXPECT_TRUE((game.Ui()).CanTouch("PlayLevel"));
  EXPECT_EQ(game.Ui().Node("Stars").text, "0");
  EXPECT_TRUE((game.Ui()).ShowsText("+10XP")) << "the menu announces the level's points once the bar is back";
}

TEST(DioramaCities, AFinishedCityOpensTheGiftBoxAndTheNextCityComes) {
  // One star from the end of the first city's last building.
  const std::vector<DioramaCityTemplate>& cities = DioramaCityTemplates();
  ASSERT_GE(cities.size(), 2U);
  DioramaGame home(
      R"({"currencyAvailableCount": 10030, "currentBuildingIndex": 4, "currentBuildingPercentage": 0.999})");
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  ASSERT_TRUE(diorama);
  const int lastBuilding = static_cast<int>(diorama->currentBuildingCity->_DioramaMiniObjectManagerArray.size()) - 1;
  ASSERT_EQ(lastBuilding, 4);
  ASSERT_EQ(diorama->CurrentView(), DioramaView::BuidlingView);
  home.Tap("Build");
  ASSERT_TRUE(home.StepUntil(3, [&] { return diorama->CurrentView() == DioramaView::FinishCity; }));
  EXPECT_TRUE((home.game.Ui()).ShowsText("City Complete!"));
  EXPECT_EQ(PlayedRecord()->_DioramaData.currentCityIndex, 1);
  ASSERT_TRUE(home.StepUntil(8, [] { return static_cast<bool>(GiftPanal::Instance); }));
  home.game.Step(kFramesPerSecond);
  home.Tap("Open");
  ASSERT_TRUE(home.StepUntil(8, [&] { return (home.game.Ui()).CanTouch("Collect"); }));
  home.Tap("Collect");
  ASSERT_TRUE(home.StepUntil(8, [] { return !GiftPanal::Instance; }));
  home.game.TakeEvents();
  // The next city glides in with its name and its own sound, and building goes on with the stars left.
  ASSERT_TRUE(home.StepUntil(8, [&] { return diorama->CurrentView() == DioramaView::BuidlingView; }));
  EXPECT_EQ(diorama->currentBuildingCity->myCityIndex, 1);
  EXPECT_EQ(home.game.Ui().Node("CityName").text, "2. " + cities[1].cityName);
  EXPECT_EQ(diorama->galleryCitiesList.size(), 0U);
  EXPECT_TRUE((home.game.Ui()).CanTouch("Build"));
  EXPECT_EQ(home.game.Ui().Node("StarsToSpend").text, "10K");
  std::vector<std::string> sounds;
  for (const Json::Value& event : home.game.TakeEvents()) {
    if (event.value("type", "") == "sound") sounds.push_back(event.value("name", ""));
  }
  EXPECT_EQ(std::ranges::count(sounds, "city_next"), 1);
  EXPECT_EQ(std::ranges::count(sounds, "city_swap"), 0);
}

TEST(DioramaCities, PastTheLastCityTheMenuStaysWithThePlayButton) {
  // Closed between the last city's end and the finished flag being written, with stars won since.
  const int cities = static_cast<int>(DioramaCityTemplates().size());
  DioramaGame home(R"({"currencyAvailableCount": 12345, "currentCityIndex": )" + std::to_string(cities) +
                   R"(, "isFinishedAllCitiies": false})");
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  ASSERT_TRUE(diorama);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_TRUE(PlayedRecord()->_DioramaData.isFinishedAllCitiies);
  const PlaytestUi ui = home.game.Ui();
  EXPECT_TRUE(ui.CanTouch("PlayLevel"));
  EXPECT_FALSE(ui.HasNode("Build"));
  EXPECT_EQ(ui.Node("CityName").text, std::to_string(cities) + ". " + DioramaCityTemplates().back().cityName);
  // The menu's counter shows the stars whole; with nothing left to build there is no gift to point at.
  EXPECT_EQ(ui.Node("Stars").text, "12345");
  EXPECT_FALSE(DioramaCanvasManager::Instance->giftIconObj->IsActiveSelf());
}

TEST(DioramaCities, TheArrivingCitysNameSpeaksThePlayersLanguageAsTheCityLineDoes) {
  DioramaGame home(R"({"currentCityIndex": 1})");
  const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance;
  ASSERT_TRUE(canvas);
  Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<Localization>()->SetLanguage("DE", true);
  home.game.Step(2);
  const std::string german = Localized(DioramaCityTemplates()[1].cityName);
  ASSERT_NE(german, DioramaCityTemplates()[1].cityName);
  EXPECT_EQ(home.game.Ui().Node("CityName").text, "2. " + german);
  canvas->ShowTransitionPanel();
  EXPECT_EQ(canvas->transitionCityNameText->text, german);
}

TEST(DioramaCities, AGameEndedBeforeTheCitysGiftOpensOpensTheGiftAtTheNextStart) {
  ErrorTrap log;
  TempFolder data;
  {
    PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}},
                         .store = {{"GameData", R"({"_DioramaData": {"currencyAvailableCount": 30,
                                     "currentBuildingIndex": 4, "currentBuildingPercentage": 0.999}})"}},
                         .canDraw = false});
    game.Step(kStartFrames);
    const Vec2 build = CentreOf(game.Ui().Node("Build"));
    game.Touch(TouchPhase::Down, build);
    game.Step(2);
    game.Touch(TouchPhase::Up, build);
    for (int i = 0;
         i < 3 * kFramesPerSecond && DioramaSystemManager::Instance->CurrentView() != DioramaView::FinishCity; ++i) {
      game.Step();
    }
    ASSERT_EQ(DioramaSystemManager::Instance->CurrentView(), DioramaView::FinishCity);
    EXPECT_EQ(PlayedRecord()->_DioramaData.currentCityIndex, 1);
    // The game ends here, a second after the city's end and before its gift box opens.
    game.Step(kFramesPerSecond);
    ASSERT_FALSE(GiftPanal::Instance);
  }
  // Each start runs until the box shows; with isOpening it then taps the box open and collects what it gives.
  int coins = -1;
  auto isGiftOpenedWithin = [&data, &coins](int seconds, bool isOpening) {
    PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}}, .canDraw = false});
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
      game.Step();
      if (!GiftPanal::Instance) continue;
      coins = PlayedRecord()->coins;
      // The box is the finished city's: the next city stays the one being built.
      EXPECT_EQ(PlayedRecord()->_DioramaData.currentCityIndex, 1);
      if (!isOpening) return true;
      for (const std::string_view button : {"Open", "Collect"}) {
        for (int wait = 0; wait < 8 * kFramesPerSecond && !(game.Ui()).CanTouch(button); ++wait) game.Step();
        const Vec2 at = CentreOf(game.Ui().Node(button));
        game.Touch(TouchPhase::Down, at);
        game.Step(2);
        game.Touch(TouchPhase::Up, at);
        game.Step(2);
      }
      game.Step(3 * kFramesPerSecond);
      coins = PlayedRecord()->coins;
      return true;
    }
    coins = PlayedRecord()->coins;
    return false;
  };
  EXPECT_TRUE(isGiftOpenedWithin(10, false));
  EXPECT_EQ(coins, 0);
  // Ended again with the box shut: it paid nothing, so it is still owed.
  EXPECT_TRUE(isGiftOpenedWithin(10, true));
  const int paid = coins;
  EXPECT_GT(paid, 0);
  // Owed once: the start after the box paid opens no box and pays nothing more.
  EXPECT_FALSE(isGiftOpenedWithin(10, false));
  EXPECT_EQ(coins, paid);
}

}  // namespace
}  // namespace popcomb
