// The diorama's manager against a real save record and small cities of its own: the build loop that turns held
// stars into building progress, the ends of buildings and cities, the views it allows, and its rebuilds.
#include "home/diorama_system_manager.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_mini_object_manager.h"
#include "home/gift_manager.h"
#include "home/popup_list_system.h"
#include "ports/data_inspector.h"
#include "services/remote/ab_manager.h"
#include "tests/home/diorama_test_rig.h"

namespace popcomb {
namespace {

// A city of bare buildings: no meshes, only what they cost.
DioramaCityTemplate City(std::string name, float costFactor, std::vector<int64_t> costs) {
  return {name, [name, costFactor, costs](Ref<Node> root) {
            const Ref<DioramaCityManager> city = root->Add<DioramaCityManager>();
            city->cityName = name;
            city->costFactor = costFactor;
            city->bgGround = root->AddChild("Ground");
            city->bgGround->SetLocalScale({36, 1, 26});
            for (const int64_t cost : costs) {
              const Ref<DioramaMiniObjectManager> building =
                  root->AddChild("Building")->Add<DioramaMiniObjectManager>();
              building->totalCost = cost;
              city->_DioramaMiniObjectManagerArray.push_back(building);
            }
          }};
}

class DioramaSystemManagerTest : public DioramaTestRig {
 protected:
  // The worked cities: the first costs 2 x 8 stars a building, and 2 stars go in each tick.
  void Start(int64_t stars, int city = 0, int building = 0, float fill = 0, bool isFinished = false) {
    DioramaData& saved = data->_DioramaData;
    saved.currencyAvailableCount = stars;
    saved.currentCityIndex = city;
    saved.currentBuildingIndex = building;
    saved.currentBuildingPercentage = fill;
    saved.isFinishedAllCitiies = isFinished;
    const Ref<Node> root = NewNode("Diorama");
    diorama = root->Add<DioramaSystemManager>();
    diorama->dioramaCities = {City("Earth", 2, {8, 8}), City("Harbour", 1, {10, 10, 10})};
    diorama->comingSoonCity = City("Coming Soon", 1, {100});
    container->Inject(*diorama);
    diorama->InitDioramaSystemManager(false);
  }

  // What a press of the build button does once the build view is open.
  void Press() {
    Step(PopupListSystem::kFramesToStartExecuting + 2);
    ASSERT_EQ(diorama->CurrentView(), DioramaView::BuidlingView);
    ASSERT_TRUE(diorama->CheckIfCanBuild());
    diorama->StartBuilding();
  }

  Ref<DioramaMiniObjectManager> Building() const {
    return diorama->currentBuildingCity ? diorama->currentBuildingCity->currentBuildingMiniObject
                                        : Ref<DioramaMiniObjectManager>();
  }
};

TEST(DioramaBuildTick, SpendsWholeStarsWithinWhatIsHeldAndNeeded) {
  struct Case {
    double speed, speedFactor, costFactor;
    int64_t held, remaining, spent;
  };
  constexpr Case kCases[] = {
      {1, 1, 1, 10, 100, 1},    // The class default: one star a tick.
      {1, 1, 2, 10, 100, 2},    // The cost factor spends faster as the buildings cost more.
      {1, 1, 2.9, 10, 100, 2},  // Cut, never rounded.
      {0.1, 1, 1, 10, 100, 1},  // Never less than one star.
      {3, 1, 2, 4, 100, 4},     // No more than are held...
      {3, 1, 2, 40, 5, 5},      // ...nor than the building needs.
      {1, 1, 1, 0, 100, 0},     // Nothing held, nothing spent.
      {1, 1, 1, 10, -1, 0},     // Nothing under construction.
      {1, 1, 1, 10, 0, 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(BuildTickAmount(c.speed, c.speedFactor, c.costFactor, c.held, c.remaining), c.spent)
        << c.speed << " " << c.costFactor << " " << c.held << " " << c.remaining;
  }
}

TEST_F(DioramaSystemManagerTest, StarsHeldOpenTheBuildViewThroughTheHomeQueueAndNoneKeepTheMenu) {
  Start(0);
  Step(PopupListSystem::kFramesToStartExecuting + 2);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_TRUE(PopupListSystem::Instance->Actions().empty());
  EXPECT_FALSE(diorama->CheckIfCanBuild());
  // Without stars the build view is refused.
  diorama->SwitchCurrentDioramaView(DioramaView::BuidlingView);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);

  DestroyNow(diorama->node);
  Start(5);
  ASSERT_EQ(PopupListSystem::Instance->Actions().size(), 1U);
  EXPECT_EQ(PopupListSystem::Instance->Actions()[0]._PopupType, PopupType::DioramaBuilding);
  Press();
  EXPECT_TRUE(diorama->IsBuildHookOn());
}

// The worked example: 21 stars and one press finish the first building (16) and put 5 into the second.
TEST_F(DioramaSystemManagerTest, OnePressSpendsEveryStarAcrossBuildingsThenReturnsToTheMenu) {
  Start(21);
  ASSERT_EQ(Building()->totalCost, 16);
  Press();
  StepSeconds(30);
  EXPECT_EQ(Saved().currencyAvailableCount, 0);
  EXPECT_EQ(Saved().currentCityIndex, 0);
  EXPECT_EQ(Saved().currentBuildingIndex, 1);
  EXPECT_FLOAT_EQ(Saved().currentBuildingPercentage, 0.3125F);
  EXPECT_EQ(Saved().currencyUsedSoFar, 21);
  ASSERT_TRUE(Building());
  EXPECT_EQ(Building()->currentVisualRemainingCost, 11);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_FALSE(diorama->isBuilding);
  EXPECT_EQ(diorama->GetCurrentBuildCurrencyInAir(), 0);
}

TEST_F(DioramaSystemManagerTest, ATickNeverSpendsMoreThanTheBuildingStillNeeds) {
  // 16 x (1 - 0.9375) = 1 star left on the city's last building: a tick of 2 spends 1 and finishes the city.
  Start(20, 0, 1, 0.9375F);
  Press();
  StepSeconds(0.1);
  EXPECT_EQ(Saved().currencyAvailableCount, 19);
  StepSeconds(2);
  EXPECT_EQ(Saved().currencyAvailableCount, 19);
  EXPECT_EQ(Saved().currentCityIndex, 1);
  EXPECT_EQ(Saved().currentBuildingIndex, 0);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::FinishCity);
}

TEST_F(DioramaSystemManagerTest, PastTheLastCityEverythingCountsAsFinishedWhateverTheFlagSaid) {
  // Closed between the last city's end and the flag being written.
  Start(10, 2, 0, 0, false);
  Step(PopupListSystem::kFramesToStartExecuting + 2);
  EXPECT_TRUE(Saved().isFinishedAllCitiies);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_TRUE(PopupListSystem::Instance->Actions().empty());
  EXPECT_FALSE(diorama->CheckIfCanBuild());
  EXPECT_EQ(diorama->GetCurrentCityIndex(false), 1);
  EXPECT_EQ(diorama->GetCurrentCityIndex(true), 2);

  // A longer list of cities opens building again.
  diorama->dioramaCities.push_back(City("Snow", 1, {10}));
  EXPECT_FALSE(diorama->GetIsFinishedAllCities());
  EXPECT_FALSE(Saved().isFinishedAllCitiies);
}

TEST_F(DioramaSystemManagerTest, ARebuildWhileBuildingStopsItDropsTheStarsInFlightAndFreesTheLock) {
  Start(40);
  Press();
  StepSeconds(0.05);  // The first tick's star is in the air.
  ASSERT_EQ(diorama->GetCurrentBuildCurrencyInAir(), 1);
  diorama->isLockBuilding = true;
  data->ModifyDioramaCurrencyAvailableCount(3, true);
  EXPECT_FALSE(diorama->isBuilding);
  EXPECT_FALSE(diorama->isLockBuilding);
  EXPECT_EQ(diorama->GetCurrentBuildCurrencyInAir(), 0);
  StepSeconds(2);
  // Nothing landed on the rebuilt city, and the saved fill is what the spent star paid for.
  EXPECT_EQ(Saved().currencyUsedSoFar, 0);
  EXPECT_EQ(Saved().currencyAvailableCount, 41);
  EXPECT_FLOAT_EQ(Saved().currentBuildingPercentage, 2.0F / 16);
  ASSERT_TRUE(Building());
  EXPECT_EQ(Building()->remainingCost, 14);
}

// Each visit lays out the whole row with the coming-soon city at its end; leaving it keeps only the city being built.
TEST_F(DioramaSystemManagerTest, LeavingTheGalleryTakesEveryOtherCityAwayTheComingSoonCityToo) {
  Start(0);
  const auto cities = [&] {
    int count = 0;
    for (int i = 0; i < diorama->node->ChildCount(); ++i) {
      if (diorama->node->Child(i)->Get<DioramaCityManager>()) ++count;
    }
    return count;
  };
  ASSERT_EQ(cities(), 1);
  for (int visit = 0; visit < 2; ++visit) {
    diorama->SwitchCurrentDioramaView(DioramaView::GalleryView);
    ASSERT_EQ(diorama->galleryCitiesList.size(), 3U);
    EXPECT_EQ(diorama->galleryCitiesList[0], diorama->currentBuildingCity->node);
    EXPECT_EQ(cities(), 3);
    diorama->GoToMenuView();
    Step(1);
    EXPECT_EQ(cities(), 1) << "visit " << visit;
    EXPECT_TRUE(diorama->currentBuildingCity);
  }
}

TEST_F(DioramaSystemManagerTest, SavedIndexesAreKeptInRange) {
  Start(0);
  EXPECT_FALSE(diorama->SetCurrentBuildingIndex(2));
  EXPECT_EQ(Saved().currentBuildingIndex, 0);
  EXPECT_TRUE(diorama->SetCurrentBuildingIndex(1));
  EXPECT_FALSE(diorama->SetCurrentCityIndex(5));
  EXPECT_EQ(Saved().currentCityIndex, 2);
  diorama->SetCurrentShieldCount(7);
  EXPECT_EQ(Saved().currentShieldCount, 3);
  diorama->SetCurrentShieldCount(-1);
  EXPECT_EQ(Saved().currentShieldCount, 0);
}

}  // namespace
}  // namespace popcomb
