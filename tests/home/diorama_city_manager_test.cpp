// A diorama city and its buildings in a running diorama with a real save record: what buildings cost, how they
// rise as stars land, how they hand over to the next, their labels, their look while locked, rising and done, and
// the shields about the city.
#include "home/diorama_city_manager.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/label.h"
#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "home/diorama_idle_motion.h"
#include "home/diorama_mini_object_manager.h"
#include "home/gift_manager.h"
#include "home/popup_list_system.h"
#include "ports/data_inspector.h"
#include "tests/home/diorama_test_rig.h"

namespace popcomb {
namespace {

constexpr Color kLocked{0.2F, 0.2F, 0.3F, 0.8F};
constexpr Color kReady{0.9F, 0.9F, 1, 0.7F};
constexpr Color kLine{1, 0.9F, 0.3F, 1};

// A city whose buildings rise from 0 to 4 world units, each with one rising mesh, a label and an idle motion.
DioramaCityTemplate TestCity(float costFactor, std::vector<int64_t> costs) {
  return {"Test", [costFactor, costs](Ref<Node> root) {
            const Ref<DioramaCityManager> city = root->Add<DioramaCityManager>();
            city->costFactor = costFactor;
            city->lockedColor = kLocked;
            city->readyToUnlockColor = kReady;
            city->highlighterColor = kLine;
            city->bgGround = root->AddChild("Ground");
            city->bgGround->SetLocalScale({30, 1, 20});
            city->buildingEffect = root->AddChild("Effect");
            city->buildingEffect->Add<ParticleEmitter>()->playsOnEnable = false;
            city->shieldsParent = root->AddChild("Shields");
            for (int i = 0; i < 3; ++i) city->shieldsParent->AddChild("Shield")->Add<ParticleEmitter>();
            for (const int64_t cost : costs) {
              const Ref<Node> node = root->AddChild("Building");
              const Ref<DioramaMiniObjectManager> building = node->Add<DioramaMiniObjectManager>();
              building->totalCost = cost;
              building->meshListToFill.push_back(node->AddChild("Body")->Add<MeshRenderer>());
              building->meshListStatic.push_back(node->AddChild("Plot")->Add<MeshRenderer>());
              building->myMinimumPoint = node->AddChild("Min");
              building->myMaximumPoint = node->AddChild("Max", {0, 4, 0});
              building->myHighlighterPoint = node->AddChild("Highlight");
              building->myCountCanvas = node->AddChild("Label", {0, 5, 0});
              building->myCountText = building->myCountCanvas->Add<Label>();
              const Ref<DioramaIdleMotion> motion = node->AddChild("Sails")->Add<DioramaIdleMotion>();
              motion->spin = {0, 0, 90};
              motion->SetEnabled(false);
              building->myAnimators.push_back(motion);
              city->_DioramaMiniObjectManagerArray.push_back(building);
            }
          }};
}

class DioramaCityManagerTest : public DioramaTestRig {
 protected:
  void Start(std::vector<int64_t> costs, int64_t stars, int building = 0, float fill = 0, float costFactor = 1) {
    DioramaData& saved = data->_DioramaData;
    saved.currencyAvailableCount = stars;
    saved.currentBuildingIndex = building;
    saved.currentBuildingPercentage = fill;
    diorama = NewNode("Diorama")->Add<DioramaSystemManager>();
    diorama->dioramaCities = {TestCity(costFactor, costs), TestCity(1, {50})};
    diorama->comingSoonCity = TestCity(1, {100});
    container->Inject(*diorama);
    diorama->InitDioramaSystemManager(false);
  }

  void Press() {
    Step(PopupListSystem::kFramesToStartExecuting + 2);
    ASSERT_EQ(diorama->CurrentView(), DioramaView::BuidlingView);
    diorama->StartBuilding();
  }

  int64_t SpentOnTheFirstBuilding(int64_t cost) {
    constexpr int64_t kHeld = 500;
    Start({cost, 1000}, kHeld);
    diorama->minTimeBetweenSingleBuildHold = 0.1F;
    Press();
    for (int frame = 0; frame < 20000 && Saved().currentBuildingIndex == 0; ++frame) Step();
    return kHeld - Saved().currencyAvailableCount;
  }

  Ref<DioramaCityManager> City() const { return diorama->currentBuildingCity; }
  Ref<DioramaMiniObjectManager> At(int index) const {
    return City()->_DioramaMiniObjectManagerArray[static_cast<size_t>(index)];
  }
};

TEST_F(DioramaCityManagerTest, TheCostFactorAppliesOnceAndTheLabelsFollowEachBuildingsState) {
  Start({100, 40}, 0, 0, 0, 1.5F);
  EXPECT_EQ(At(0)->totalCost, 150);
  EXPECT_EQ(At(0)->remainingCost, 150);
  City()->InitDioramaCityManager(false, 0, false);
  EXPECT_EQ(At(0)->totalCost, 150);
  EXPECT_EQ(At(1)->totalCost, 60);
  // The building under way shows its whole cost; one still locked shows no label.
  EXPECT_EQ(At(0)->myCountText->text, "150");
  EXPECT_TRUE(At(0)->myCountCanvas->IsActiveSelf());
  EXPECT_FALSE(At(1)->myCountCanvas->IsActiveSelf());
  EXPECT_EQ(City()->currentBuildingMiniObject, At(0));
  EXPECT_FLOAT_EQ(City()->GetCityProgression(0.5F), 0.25F);
}

TEST_F(DioramaCityManagerTest, ABuildingRisesAsItsStarsLandAndLooksLockedRisingOrDone) {
  Start({16, 10}, 8);
  const Ref<MeshRenderer> body = At(0)->meshListToFill[0];
  const Ref<MeshRenderer> plot = At(0)->meshListStatic[0];
  EXPECT_FLOAT_EQ(body->clipAbove, 0);
  EXPECT_EQ(body->aboveClipColor, kReady);
  EXPECT_EQ(body->clipLineColor, kLine);
  EXPECT_GT(plot->clipAbove, 100);
  // The next building is a locked silhouette: even its plot is not there yet.
  EXPECT_LT(At(1)->meshListStatic[0]->clipAbove, -100);
  EXPECT_EQ(At(1)->meshListToFill[0]->aboveClipColor, kLocked);
  Press();
  // The first tick's star is in flight: the saved fill has moved on, the look waits for it to land.
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Saved().currentBuildingPercentage, 1.0F / 16);
  EXPECT_FLOAT_EQ(body->clipAbove, 0);
  StepSeconds(20);
  EXPECT_EQ(Saved().currencyAvailableCount, 0);
  EXPECT_FLOAT_EQ(Saved().currentBuildingPercentage, 0.5F);
  EXPECT_FLOAT_EQ(body->clipAbove, 2);
  EXPECT_FLOAT_EQ(At(0)->myHighlighterPoint->Position().y, 2);
  EXPECT_EQ(At(0)->myCountText->text, "8");
  // Out of stars: back to the menu with the progress kept.
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_FALSE(At(0)->myAnimators[0]->IsEnabled());
}

TEST_F(DioramaCityManagerTest, AFinishedBuildingHandsOverAndBuildingGoesOnOnceTheNextHasRisenIntoPlace) {
  Start({4, 10}, 8);
  diorama->buildingFinishedConfetti = [](Ref<Node> root) { root->SetName("Confetti"); };
  Press();
  for (int frame = 0; frame < 1000 && Saved().currentBuildingIndex == 0; ++frame) Step();
  // Four stars paid for the first building; the next plays its unlock while ticks wait.
  EXPECT_EQ(Saved().currencyAvailableCount, 4);
  EXPECT_FLOAT_EQ(Saved().currentBuildingPercentage, 0);
  EXPECT_TRUE(diorama->isLockBuilding);
  EXPECT_TRUE(At(0)->myAnimators[0]->IsEnabled());
  EXPECT_GT(At(0)->meshListToFill[0]->clipAbove, 100);
  EXPECT_EQ(City()->currentBuildingMiniObject, At(1));
  // The confetti bursts from the top of the finished building, not from where its reveal line went.
  const Ref<Node> confetti = City()->node->Find("Confetti");
  ASSERT_TRUE(confetti);
  EXPECT_FLOAT_EQ(confetti->Position().y, 4);
  StepSeconds(0.5);
  EXPECT_FALSE(At(0)->myCountCanvas->IsActiveSelf());
  EXPECT_EQ(Saved().currencyAvailableCount, 4);
  // A second after the unlock began, building goes on by itself.
  StepSeconds(0.6);
  EXPECT_FALSE(diorama->isLockBuilding);
  EXPECT_TRUE(diorama->isBuilding);
  EXPECT_TRUE(City()->myBuildingEffectPS->system.IsPlaying());
  StepSeconds(diorama->minTimeBetweenSingleBuildHold + 0.1);
  EXPECT_LT(Saved().currencyAvailableCount, 4);
}

TEST_F(DioramaCityManagerTest, ABuildingFinishedWithTheLastStarLeavesTheNextOneQuietInTheMenu) {
  Start({4, 10}, 4);
  Press();
  for (int frame = 0; frame < 1000 && Saved().currentBuildingIndex == 0; ++frame) Step();
  ASSERT_EQ(Saved().currentBuildingIndex, 1);
  // The menu comes back half a second on; the next building's rise into place ends after it.
  StepSeconds(2);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
  EXPECT_FALSE(diorama->isLockBuilding);
  EXPECT_FALSE(City()->myBuildingEffectPS->system.IsPlaying());
}

TEST_F(DioramaCityManagerTest, ASavedFillThatLeavesNothingToPayFinishesTheBuildingWithoutSpending) {
  // Saved while the last star was still flying: the rebuilt building asks for nothing more.
  Start({16, 10}, 5, 0, 1.0F);
  EXPECT_EQ(At(0)->remainingCost, 0);
  Press();
  StepSeconds(0.1);
  EXPECT_EQ(Saved().currentBuildingIndex, 1);
  EXPECT_EQ(Saved().currencyAvailableCount, 5);
  // Part-way, the cost left follows the fill rather than starting over.
  DestroyNow(diorama->node);
  Start({16, 10}, 5, 0, 0.75F);
  EXPECT_EQ(At(0)->remainingCost, 4);
  EXPECT_EQ(At(0)->myCountText->text, "4");
}

// Cost factor 2 on two buildings of 8: a press spends 21 stars, 16 on the first and 5 of the second's 16.
TEST_F(DioramaCityManagerTest, APressSpendsEveryStarHeldAcrossTheHandOverAndCountsThemAllAsUsed) {
  Start({8, 8}, 21, 0, 0, 2);
  Press();
  StepSeconds(30);
  EXPECT_EQ(Saved().currencyAvailableCount, 0);
  EXPECT_EQ(Saved().currentBuildingIndex, 1);
  EXPECT_FLOAT_EQ(Saved().currentBuildingPercentage, 0.3125F);
  EXPECT_EQ(At(1)->myCountText->text, "11");
  EXPECT_EQ(Saved().currencyUsedSoFar, 21);
  EXPECT_EQ(diorama->CurrentView(), DioramaView::MenuView);
}

// One star from done on the last building: exactly one is spent and the city is finished, not a building added.
TEST_F(DioramaCityManagerTest, TheLastBuildingOfACityHandsOverToTheNextCityForOneStar) {
  Start({8, 8}, 20, 1, 0.9375F, 2);
  EXPECT_EQ(At(1)->remainingCost, 1);
  Press();
  StepSeconds(2);
  EXPECT_EQ(Saved().currencyAvailableCount, 19);
  EXPECT_EQ(Saved().currentCityIndex, 1);
  EXPECT_EQ(Saved().currentBuildingIndex, 0);
}

// The fill is saved as a 32-bit fraction: at one star a tick, a cost of 10 is covered after 9 stars, 100 after 100.
TEST_F(DioramaCityManagerTest, TheSavedFractionCanLeaveATenStarBuildingOneStarCheap) {
  EXPECT_EQ(SpentOnTheFirstBuilding(10), 9);
}

TEST_F(DioramaCityManagerTest, TheSavedFractionTakesTheWholeOfAHundredStarBuilding) {
  EXPECT_EQ(SpentOnTheFirstBuilding(100), 100);
}

TEST_F(DioramaCityManagerTest, ShieldsShowGrowAndShrinkInOrder) {
  data->_DioramaData.currentShieldCount = 2;
  Start({10}, 0);
  const std::vector<Ref<Node>> shields = City()->shieldsParent->Children();
  EXPECT_TRUE(City()->shieldsParent->IsActiveSelf());
  EXPECT_TRUE(shields[0]->IsActiveSelf());
  EXPECT_TRUE(shields[1]->IsActiveSelf());
  EXPECT_FALSE(shields[2]->IsActiveSelf());
  City()->AddShields(5);
  EXPECT_TRUE(shields[2]->IsActiveSelf());
  EXPECT_FLOAT_EQ(shields[2]->LocalScale().x, 0);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(shields[2]->LocalScale().x, 1);
  // The last one goes first.
  City()->DestroyShields(1);
  StepSeconds(1);
  EXPECT_FALSE(shields[2]->IsActiveSelf());
  EXPECT_TRUE(shields[1]->IsActiveSelf());
  EXPECT_FLOAT_EQ(shields[2]->LocalScale().x, 1);
  City()->ShowHideShieldCount(0);
  EXPECT_FALSE(City()->shieldsParent->IsActiveSelf());
}

}  // namespace
}  // namespace popcomb
