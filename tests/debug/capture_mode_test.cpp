// Capture mode in the real level scene: off as shipped it changes nothing; with the flow's switch on, the rules
// that read it follow the capture manager (the multipliers' order and shrink, the grid coming to the cannon, the
// popping and falling gravity).
#include <gtest/gtest.h>

#include "app/game_scene.h"
#include "debug/cpi_manager.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/store/store.h"
#include "engine/ui/alpha_group.h"
#include "grid/grid_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"
#include "shooting/multiplier_manager.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

constexpr float kNear = 1e-3F;

class CaptureLevel : public LevelScene {
 protected:
  // The base is constructed before this body runs, so the switch goes to it as a callback; set in
  // the body, it would come after the base's work.
  CaptureLevel() : LevelScene([] { ABManager::_RemoteConfigSettings().Multipliers = true; }) {
    capture = CPIManager::Instance;
  }
  ~CaptureLevel() override {
    // The remote settings and the gravity are static and outlive the fixture, so without this
    // reset a later test would inherit them.
    ABManager::_RemoteConfigSettings().Multipliers = false;
    Physics2D::SetGravity(Physics2D::kDefaultGravity);
  }
  // A popped bubble let go just above a place.
  static Ref<BubbleManager> DropBall(Vec3 at) {
    const Ref<Node> ball = Instantiate(BubbleTemplate(BubbleType::RED), at);
    // The template alone is not a falling ball: the tag and layer mark it as one, while the solid
    // collider and dynamic body let it drop. A gravity scale of 1 applies the world's gravity
    // unchanged.
    ball->SetTag(FieldTag::kCannonBubble);
    ball->SetLayer(FieldLayer::kFallingBubble);
    const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
    bubble->myCircleCollider->SetTrigger(false);
    bubble->myRigidbody2D->SetType(BodyType::Dynamic);
    bubble->myRigidbody2D->SetGravityScale(1);
    return bubble;
  }

  Ref<CPIManager> capture;
};

TEST_F(CaptureLevel, OffAsShippedTheLevelKeepsItsSettings) {
  ASSERT_TRUE(capture);
  EXPECT_FALSE(flow->isCPIMODE);
  // CaptureBuild's test finds these same keys written, so their absence here shows that the
  // restyling did not run.
  for (const char* key : {"Camera", "ExtraRule", "MiniWall"}) EXPECT_FALSE(Store::HasKey(key)) << key;
  EXPECT_TRUE(ABManager::RemoteSettingsConfig().Multipliers) << "the remote switches stand as they came";
  EXPECT_EQ(Physics2D::Gravity(), Physics2D::kDefaultGravity);
}

TEST_F(CaptureLevel, WithTheSwitchOnTheMultipliersFollowTheCaptureOrderAndMayKeepTheirSize) {
  const Ref<MultiplierSpawnerManager> spawner = MultiplierSpawnerManager::Instance;
  ASSERT_TRUE(spawner);
  // Switched on after the level is made, so this reaches only the rules that read the flag during
  // play.
  flow->isCPIMODE = true;
  // Each created block takes the front entry: 7 first, then 4, after which the list is empty.
  capture->multipliersOrders = {7, 4};
  capture->isScaleDownOnSplit = false;
  const auto next = [&spawner] {
    // Hiding the earlier blocks first makes entry 0 the block just created.
    spawner->HideAllMultipliers();
    spawner->CreateMultiplier();
    return spawner->currentShownMultipliers.at(0);
  };
  EXPECT_EQ(next()->myVal, 7);
  const Ref<MultiplierManager> block = next();
  EXPECT_EQ(block->myVal, 4);
  EXPECT_TRUE(capture->multipliersOrders.empty());
  // The draw is random, so the test can only ask that the value is one of the spawner's own.
  const int drawn = next()->myVal;
  EXPECT_NE(std::ranges::find(spawner->spawnersProbabilitiesArray, drawn), spawner->spawnersProbabilitiesArray.end())
      << "an empty list leaves the random draw";

  const Ref<MultiplierManager> shown = spawner->currentShownMultipliers.at(0);
  // Without movement the block stays under the drop point through the 60 frames of waiting and the
  // 20 of the fall.
  shown->moveSpeed = 0;
  // Aside from the ball waiting in the cannon.
  shown->node->Translate({1.5F, 0, 0});
  game.Step(60);
  const Ref<BubbleManager> ball = DropBall(shown->node->Position() + Vec3(0, 0.6F, 0));
  // Read before the ball can touch the block, as the size to compare with afterwards.
  const float scale = ball->node->LocalScale().x;
  game.Step(20);
  // Proves that the ball met the block; otherwise an unchanged scale could just mean that it
  // missed.
  ASSERT_EQ(ball->lastMultiplyID, shown->multiplierID);
  EXPECT_NEAR(ball->node->LocalScale().x, scale, kNear);
}

TEST_F(CaptureLevel, WithTheSwitchOnTheGridCanComeDownToTheCannon) {
  const Ref<GridManager> grid = GridManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  ASSERT_TRUE(grid && cannon && grid->gridParent && grid->isPlayerMoveTowardBubbles);
  flow->isCPIMODE = true;
  capture->isMakeGridGoTowardsPlayer = true;
  // The lowest bubble stands 4 above the minimum line.
  grid->minYLine->Translate({0, -4, 0});
  // Read after the line was lowered by 4. The grid should then travel those 4 units down while the
  // line and the cannon keep the heights noted here.
  const float lineY = grid->minYLine->Position().y;
  const float gridY = grid->gridParent->Position().y;
  const float cannonY = cannon->node->Position().y;
  // Turned off by hand, so the last check shows that the movement itself turns shooting back on.
  cannon->isCanShoot = false;
  grid->cameraMovementCR = grid->StartRoutine(grid->MoveToMinY(0, 0, false));
  game.Step(120);
  EXPECT_NEAR(grid->gridParent->Position().y, gridY - 4, 0.05F);
  // The stored start has to move with the grid, or it would still hold the height from before the
  // descent.
  EXPECT_NEAR(grid->gridStartPosition.y, grid->gridParent->Position().y, kNear);
  EXPECT_NEAR(cannon->node->Position().y, cannonY, kNear);
  EXPECT_NEAR(grid->minYLine->Position().y, lineY, kNear);
  EXPECT_TRUE(cannon->isCanShoot);
}

TEST_F(CaptureLevel, TheGravityRoutinesPopWithOneGravityAndFallWithTheOther) {
  const Ref<GridManager> grid = GridManager::Instance;
  capture->poppingGravityIn2DMode = {0, 3};
  capture->fallingGravityIn2DMode = {1, -20, 0};
  grid->StartRoutine(grid->ToggleGravityInCPI2DMode(0));
  // Checked before any frame is stepped: the popping gravity, here pointing up, applies as soon as
  // the routine starts.
  EXPECT_EQ(Physics2D::Gravity(), Vec2(0, 3));
  // Turns the delay into frames at 60 a second. The cast cuts fractions, so 0.51 seconds gives
  // 30.6, then 30, and the 2 extra frames make 32, enough to get past the change.
  game.Step(static_cast<int>(grid->GetDelayBeforePopping(0) * 60) + 2);
  EXPECT_EQ(Physics2D::Gravity(), Vec2(1, -20));
}

// A recording build: the level scene made with the capture switch on, as the scene value would make it.
class CaptureBuild : public Journey {
 protected:
  CaptureBuild() {
    *LevelsLibraryManager::Instance->LV5Levels = {PlainLevel(), PlainLevel()};
    // Starts on, so the test can see the restyling turn it off.
    ABManager::_RemoteConfigSettings().Multipliers = true;
    // The flags are set right after the scene is built and before another frame is stepped, so the
    // level's start already finds them. The scene must be registered before the fader goes to it.
    Scenes::Register("Game", [] {
      BuildGameScene();
      FindComponent<GameManager>()->isCPIMODE = true;
      FindComponent<CPIManager>()->fallingGravityIn2DMode = {0, -5, 0};
    });
    FindComponents<BlackoutFader>().front()->GoToScene("Game");
    game.Step(kLevelLoadFrames);
  }
  ~CaptureBuild() override { Physics2D::SetGravity(Physics2D::kDefaultGravity); }
};

TEST_F(CaptureBuild, TheLevelIsRestyledAsItIsMadeAndTheFlowThenClearsTheSwitch) {
  const Ref<GameManager> flow = GameManager::Instance;
  ASSERT_TRUE(flow && CPIManager::Instance);
  EXPECT_FALSE(flow->isCPIMODE);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Store::GetInt("Camera", -1), 0) << "the tilted camera";
  EXPECT_EQ(Store::GetInt("ExtraRule", -1), 1);
  EXPECT_EQ(Store::GetInt("MiniWall", -1), 1);
  // The builder's {0, -5, 0} without its z: the falling gravity is in force from the start, before
  // anything pops.
  EXPECT_EQ(Physics2D::Gravity(), Vec2(0, -5));
  EXPECT_FLOAT_EQ(CannonManager::Instance->cannonMoveSpeed, 8);
  const Ref<InGameUIManager> display = InGameUIManager::sharedInstance;
  EXPECT_FALSE(display->settingsButton->IsActiveSelf());
  EXPECT_FLOAT_EQ(display->myMovesPanel->Alpha(), 0);
  EXPECT_FLOAT_EQ(InGameBoostersUIManager::sharedInstance->node->Get<AlphaGroup>()->Alpha(), 0);
  EXPECT_FALSE(ABManager::RemoteSettingsConfig().Multipliers);
  EXPECT_FALSE(ABManager::RemoteSettingsConfig().BubbleCollector);
}

}  // namespace
}  // namespace popcomb
