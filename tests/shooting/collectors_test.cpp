/*
 * Plays collectors, multiplier blocks and bonus cups inside a running level, checking the counters
 * they change. A test reaches the managers through their Instance pointers, sets the state it
 * needs by hand, drops a body just above its target and steps the game until physics has carried
 * it through. Fixtures that need a remote setting turn it on in the function given to LevelScene
 * and off again in their destructor. The level flow, the grid's falling counts and the collectors
 * share state, so a test writes a starting count before the drop and compares it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/screen.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "levels/level_lists.h"
#include "play/in_game_boosters_ui_manager.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "shooting/ball_collector_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/cup_detector.h"
#include "shooting/extra_moves_collector_manager.h"
#include "shooting/field_layers.h"
#include "shooting/multiplier_manager.h"
#include "tests/journeys/journey.h"
#include "tests/play/level_scene.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

// A popped bubble let go at a place, as it is once it has fallen below the grid.
Ref<BubbleManager> DropBall(Vec3 at, Vec2 velocity = {0, 0}) {
  // The tag and layer mark the body as a falling bubble. With the trigger off, type Dynamic and
  // gravity scale 1, physics moves it from here on, so a caller has only to step the game.
  const Ref<Node> ball = Instantiate(BubbleTemplate(BubbleType::RED), at);
  ball->SetTag(FieldTag::kCannonBubble);
  ball->SetLayer(FieldLayer::kFallingBubble);
  const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
  bubble->myCircleCollider->SetTrigger(false);
  bubble->myRigidbody2D->SetType(BodyType::Dynamic);
  bubble->myRigidbody2D->SetGravityScale(1);
  bubble->myRigidbody2D->SetVelocity(velocity);
  return bubble;
}

// The setting is global and outlives the scene. The destructor turns it off so that later tests in
// the same process, such as CupOff, do not start with a cup.
class SlidingCup : public LevelScene {
 protected:
  SlidingCup() : LevelScene([] { ABManager::_RemoteConfigSettings().BubbleCollector = true; }) {
    cup = BallCollectorManager::Instance;
    cup->isScalingUp = true;  // held still under the drops
  }
  ~SlidingCup() override { ABManager::_RemoteConfigSettings().BubbleCollector = false; }

  Ref<BubbleManager> DropIntoCup() { return DropBall(cup->node->Position() + Vec3(0, 1.5F, 0)); }
  Ref<BallCollectorManager> cup;
};

// Two drops under the two values of the flow's flag, then a repeat of the second ball. Stars go up
// on both drops, the lock's count only on the second.
TEST_F(SlidingCup, CountsTowardTheLockOnlyWhileTheFlowAllowsButAlwaysGivesStars) {
  ASSERT_TRUE(cup && cup->node->IsActive());
  cup->InitBallCollectorManager(25);
  cup->isScalingUp = true;
  EXPECT_EQ(cup->myText->text, "0/25");
  flow->isCanCountInLock = false;
  cup->isScalingUp = false;
  // With isScalingUp cleared the cup would be free to slide, so zero speed now keeps it under the
  // drop.
  cup->moveSpeed = 0;
  DropIntoCup();
  game.Step(60);
  EXPECT_EQ(cup->currentCollectedBubbles, 0);
  EXPECT_EQ(flow->myStars, 1);
  flow->isCanCountInLock = true;
  const Ref<BubbleManager> ball = DropIntoCup();
  game.Step(60);
  // The count is 1 and not 2: the earlier catch, made while the flag was off, is not added later.
  EXPECT_EQ(cup->currentCollectedBubbles, 1);
  EXPECT_EQ(cup->myText->text, "1/25");
  EXPECT_EQ(flow->myStars, 2);
  // The same body entering again is not counted again.
  ball->node->SetPosition(cup->node->Position() + Vec3(0, 1.5F, 0));
  // The ball still exists after its catch, so it can be put back above the cup and fall in a
  // second time.
  game.Step(60);
  EXPECT_EQ(cup->currentCollectedBubbles, 1);
  EXPECT_EQ(flow->myStars, 2);
}

TEST_F(SlidingCup, WithTenEffectsAliveACatchStillCountsButMakesNoEffectAndNoHaptic) {
  cup->InitBallCollectorManager(25);
  cup->isScalingUp = false;
  cup->moveSpeed = 0;
  flow->isCanCountInLock = true;
  // Plain child nodes stand for effects still playing. The size must still be 10 after the catch,
  // which shows that no eleventh was added.
  for (int i = 0; i < 10; ++i) cup->effect.effectPosition->AddChild("Playing");
  // Empties the event list, so that the haptic count at the end covers this catch alone.
  game.TakeEvents();
  DropIntoCup();
  game.Step(60);
  EXPECT_EQ(cup->currentCollectedBubbles, 1);
  EXPECT_EQ(flow->myStars, 1);
  EXPECT_EQ(cup->effect.effectPosition->Children().size(), 10U);
  // The star's own haptic is the only one.
  EXPECT_EQ(Count(game.TakeEvents(), "haptic"), 1);
}

TEST_F(SlidingCup, TheBigCupBlocksShootingWidensTheCupAndTurnsItBackEarlier) {
  cup->InitBallCollectorManager(25);
  // Read before the boost, as the expected turning point below is measured from it.
  const float wall = GridManager::Instance->RightWall->Position().x;
  flow->ActivateBigCup();
  // Shooting is blocked by the call itself, before a single frame has passed.
  EXPECT_FALSE(CannonManager::Instance->isCanShoot);
  EXPECT_TRUE(cup->isScalingUp);
  // 190 steps, by which time the growth must be over and shooting allowed again.
  game.Step(3 * 60 + 10);
  EXPECT_TRUE(CannonManager::Instance->isCanShoot);
  EXPECT_FALSE(cup->isScalingUp);
  EXPECT_FLOAT_EQ(cup->collectorWidth, 2.4F);
  // The turning point keeps half the cup's width from the wall. A width of 2 gives wall - 1; the
  // big cup's 2 * 1.2 = 2.4 gives wall - 1.2.
  EXPECT_FLOAT_EQ(cup->maxXpos, wall - 1.2F);
  EXPECT_NEAR(cup->node->LocalScale().x, 1.2F, 1e-3F);
  // Once a level.
  flow->ActivateBigCup();
  EXPECT_FALSE(cup->isScalingUp);
}

// Three full rows, as the first saga level has, with the sliding cup on.
class CupUnderATallerGrid : public LevelScene {
 protected:
  CupUnderATallerGrid()
      : LevelScene([] {
          ABManager::_RemoteConfigSettings().BubbleCollector = true;
          auto level = PlainLevel();
          level->Grid_Height = 3;
          // Replaces the plain level's tiles with 27 blank ones, matching a height of 3 and a
          // width of 9.
          level->Tiles.assign(3 * 9, TileData{});
          for (TileData& tile : level->Tiles) tile.BubbleType = BubbleType::BLUE;
          // Index 17 is the last cell of the second row. Odd rows hold one bubble fewer, and a
          // DUMMY fills the ninth place so that each row still takes nine tiles.
          level->Tiles[2 * 9 - 1].BubbleType = BubbleType::DUMMY;
          *LevelsLibraryManager::Instance->LV5Levels = {level, PlainLevel()};
        }) {}
  ~CupUnderATallerGrid() override { ABManager::_RemoteConfigSettings().BubbleCollector = false; }
};

TEST_F(CupUnderATallerGrid, TheViewDropsToShowTheCupButKeepsTheTopRowClearOfTheHead) {
  // Lets the view finish moving before positions are read from it.
  game.Step(30);
  const std::optional<PlaytestLevel> level = ReadPlayedLevel();
  ASSERT_TRUE(level && !level->cells.empty());
  float top = level->cells.front().pixel.y;
  // Window pixels count downward, so the smallest y belongs to the highest bubble.
  for (const PlaytestCell& cell : level->cells) top = std::min(top, cell.pixel.y);
  const auto ui = game.Ui();
  const UI::InspectedElement& stars = ui.Node("Stars");
  // A bubble is about 60 window pixels across at this size.
  EXPECT_GT(top - 30, stars.rect.y + stars.rect.w);
  // The cup's count stands in the window, below the cannon.
  const Vec2 count =
      Screen::ToWindow(Vec2(Camera::Main()->WorldToScreen(BallCollectorManager::Instance->myText->node->Position())));
  EXPECT_GT(count.y, level->barrel.y);
  EXPECT_LT(count.y, static_cast<float>(Screen::WindowPixels().y));
  // And the whole cup stands above the booster bar's buttons (screen units count up from the bottom).
  const Ref<Node> cup = BallCollectorManager::Instance->node;
  // The centre less half the drawn height is the cup's lower edge, turned into screen units to
  // compare with the buttons.
  const float cupBottom =
      Camera::Main()->WorldToScreen(cup->Position() - Vec3(0, cup->Get<SpriteRenderer>()->DrawnSize().y / 2, 0)).y;
  // Stays -1 if no button is active. The assertion after the loop then fails, where the last
  // comparison alone could pass without having checked a button.
  float barTop = -1;
  for (const Ref<BoosterButtonManager>& button : InGameBoostersUIManager::sharedInstance->boostersManagerArray) {
    if (button && button->node->IsActive()) barTop = std::max(barTop, RectOf(button->node)->ScreenRect().max.y);
  }
  ASSERT_GT(barTop, 0);
  EXPECT_GT(cupBottom, barTop);
}

using ThrowCup = LevelScene;

// Follows one grid bubble from its explosion to the cup and checks that both falling counts return
// to where they began.
TEST_F(ThrowCup, ABubbleThrownIntoTheCupIsCountedTakenAndNoLongerOwedToTheFallingCount) {
  const Ref<GridManager> grid = GridManager::Instance;
  const Ref<Node> place = CannonManager::Instance->node->Find("Throw Cup");
  ASSERT_TRUE(place);
  const Ref<CupDetector> cup = place->Get<CupDetector>();
  ASSERT_TRUE(cup);
  Ref<GridMember> member;
  // Takes the first filled cell of row 0; the loop ends as soon as member is set.
  for (int c = 0; c < grid->columns && !member; ++c) {
    if (const Ref<Node> bubble = grid->GetBubbleAtSpot(c, 0)) member = bubble->Get<GridMember>();
  }
  ASSERT_TRUE(member);
  const int fallingBefore = grid->currentFallingBubbles;
  // The bubble's cell is emptied by hand, and the owed count starts from 0, so the 1 checked below
  // comes from this one Explode call.
  grid->grid.At(member->column, member->RowIndex()) = {};
  grid->totalBallsToFall = 0;
  member->Explode(0, true);
  ASSERT_EQ(grid->totalBallsToFall, 1);
  EXPECT_EQ(grid->currentFallingBubbles, fallingBefore + 1);
  // Thrown in 3D straight down onto the cup's mouth.
  member->connectedBubbleManager->Activate3DMode(Vec3(0, -1, 0), false);
  // Placed above the mouth after the 3D throw has begun, so that its downward way leads into the
  // cup.
  member->node->SetPosition(place->Position() + Vec3(0, 1.2F, 0));
  game.Step(60);
  EXPECT_EQ(cup->currentCount, 1);
  EXPECT_EQ(cup->countText->text, "1");
  // The reference turns false once its object is destroyed, which is how the test sees that the
  // cup took the bubble.
  EXPECT_FALSE(member);
  EXPECT_EQ(grid->currentFallingBubbles, fallingBefore);
  EXPECT_EQ(grid->totalBallsToFall, 0);
}

class CupOff : public LevelScene {};

// No setting is turned on here, so the result rests on the other fixtures having turned theirs
// off. The manager still exists; only its node is inactive.
TEST_F(CupOff, WithoutTheSwitchOrAZoneTheCupIsSwitchedOff) {
  ASSERT_TRUE(BallCollectorManager::Instance);
  EXPECT_FALSE(BallCollectorManager::Instance->node->IsActive());
}

// Turns the blocks on for the scene and off afterwards, since the setting is global. The tests
// replace the block's value and stop its movement, so that a ball dropped above it passes through.
class Multipliers : public LevelScene {
 protected:
  Multipliers() : LevelScene([] { ABManager::_RemoteConfigSettings().Multipliers = true; }) {
    spawner = MultiplierSpawnerManager::Instance;
  }
  ~Multipliers() override { ABManager::_RemoteConfigSettings().Multipliers = false; }

  // Gives an empty reference when no block is shown, so a test can fail on its assertion instead
  // of indexing an empty list.
  Ref<MultiplierManager> Block() {
    return spawner->currentShownMultipliers.empty() ? Ref<MultiplierManager>() : spawner->currentShownMultipliers[0];
  }
  Ref<MultiplierSpawnerManager> spawner;
};

TEST_F(Multipliers, ABodyThroughAnX3BlockBecomesFourAndIsCopiedOncePerBlock) {
  const Ref<MultiplierManager> block = Block();
  ASSERT_TRUE(block);
  block->InitMultiplierManager(3, false);
  block->moveSpeed = 0;
  game.Step(60);
  // Stands for the ball about to be dropped. An x3 block adds three copies to it: 1 + 3 = 4.
  GridManager::Instance->currentFallingBubbles = 1;
  const Ref<BubbleManager> ball = DropBall(block->node->Position() + Vec3(0, 0.6F, 0));
  game.Step(20);
  EXPECT_EQ(GridManager::Instance->currentFallingBubbles, 4);
  EXPECT_EQ(ball->lastMultiplyID, block->multiplierID);
  EXPECT_TRUE(block->isTriggered);
  // The same body once more through the same block: nothing.
  ball->node->SetPosition(block->node->Position() + Vec3(0, 0.6F, 0));
  // The ball has gained speed by now; clearing it makes the second pass start like the first.
  ball->myRigidbody2D->SetVelocity({0, 0});
  game.Step(20);
  EXPECT_EQ(GridManager::Instance->currentFallingBubbles, 4);
}

TEST_F(Multipliers, CopiesOfAFallingBubbleLeaveTheFallingCountAtTheKillLineAndAreNoDestroyedBubbles) {
  const Ref<MultiplierManager> block = Block();
  ASSERT_TRUE(block);
  block->InitMultiplierManager(3, false);
  block->moveSpeed = 0;
  game.Step(60);
  // Any number other than 0 would do. It must come out unchanged, though four bodies fall out of
  // the level.
  GridManager::Instance->totalBallsToFall = 5;
  const Ref<BubbleManager> ball = DropBall(block->node->Position() + Vec3(0, 0.6F, 0));
  // Falling as a popped bubble does: counted, and counted once as destroyed.
  const Ref<GridMember> member = ball->node->Get<GridMember>();
  // The ball was never popped, so the state that a pop would leave is written by hand.
  member->state = GridBubbleState::FALL;
  member->isCountedAsDestroyed = true;
  member->SetEnabled(true);
  GridManager::Instance->currentFallingBubbles = 1;
  game.Step(20);
  ASSERT_EQ(GridManager::Instance->currentFallingBubbles, 4);
  // Long enough for the ball and its three copies to fall past the kill line, each taking one off
  // the count: 4 down to 0.
  game.Step(400);
  EXPECT_EQ(GridManager::Instance->currentFallingBubbles, 0);
  // Only grid bubbles are waited for as they fall.
  EXPECT_EQ(GridManager::Instance->totalBallsToFall, 5);
}

TEST_F(Multipliers, AtTwoHundredFallingBodiesABlockLetsThemPass) {
  const Ref<MultiplierManager> block = Block();
  ASSERT_TRUE(block);
  block->InitMultiplierManager(3, false);
  block->moveSpeed = 0;
  game.Step(60);
  // The limit is tested before copying and does not cut the copies short: at 199 the block still
  // adds three, giving 202, while at 200 it adds none.
  GridManager::Instance->currentFallingBubbles = 199;
  DropBall(block->node->Position() + Vec3(0, 0.6F, 0));
  game.Step(20);
  EXPECT_EQ(GridManager::Instance->currentFallingBubbles, 202);
  GridManager::Instance->currentFallingBubbles = 200;
  // A fresh ball, so that the unchanged count comes from the limit and not from the rule of one
  // copying per block.
  DropBall(block->node->Position() + Vec3(0, 0.6F, 0));
  game.Step(20);
  EXPECT_EQ(GridManager::Instance->currentFallingBubbles, 200);
}

TEST_F(Multipliers, BlocksShownInPairsAreAllRemovedAndANewPairComesWhenBothAreGone) {
  // Clears what the level showed at its start, so that the next blocks come as a pair.
  spawner->HideAllMultipliers();
  game.Step(30);
  spawner->amountOfMultipliersToSpawn = 2;
  spawner->CreateMultiplier();
  ASSERT_EQ(spawner->currentShownMultipliers.size(), 2U);
  const Ref<MultiplierManager> first = spawner->currentShownMultipliers[0];
  const Ref<MultiplierManager> second = spawner->currentShownMultipliers[1];
  // No ball passes through here; the flag is set by hand so that the end of the shot treats the
  // block as used.
  first->isTriggered = true;
  first->ShotAlmostEnded();
  EXPECT_EQ(spawner->currentShownMultipliers.size(), 1U);
  // Alone now, and sure to stay if it were shown alone.
  second->incrementalProbailityFactor = 100;
  second->isTriggered = true;
  second->ShotAlmostEnded();
  // Removing the last of the pair creates the next one within the same call, so the size goes from
  // 1 to 2 without a step.
  ASSERT_EQ(spawner->currentShownMultipliers.size(), 2U);
  EXPECT_NE(spawner->currentShownMultipliers[0], first);
  EXPECT_NE(spawner->currentShownMultipliers[1], second);
}

// A full blue row and red balls: no shot ends the level.
class StarFloor : public LevelScene {
 protected:
  StarFloor()
      : LevelScene([] {
          auto level = PlainLevel();
          for (TileData& tile : level->Tiles) tile.BubbleType = BubbleType::BLUE;
          *LevelsLibraryManager::Instance->LV5Levels = {level, PlainLevel()};
        }) {}
  // A touch held on a line from the barrel, `degrees` off the vertical to the right, then lifted.
  void Fire(float degrees) {
    // The wait is bounded, so a level that never becomes ready cannot hang the test.
    for (int i = 0; i < 300 && !ReadPlayedLevel()->ready; ++i) game.Step();
    const Vec2 barrel = ReadPlayedLevel()->barrel;
    const float radians = glm::radians(degrees);
    // Window y counts downward, so 150 less is above the barrel. The sideways part is 150 *
    // tan(angle): about 179 pixels at 50 degrees and 260 at 60.
    const Vec2 at{barrel.x + 150 * std::tan(radians), barrel.y - 150};
    // A step between the phases gives the game a frame to see each one. The lift is left for the
    // caller's next step.
    game.Touch(TouchPhase::Down, at);
    game.Step();
    game.Touch(TouchPhase::Move, at);
    game.Step();
    game.Touch(TouchPhase::Up, at);
  }
};

TEST_F(StarFloor, LowBankShotsPassOverTheRampsToTheWall) {
  const float wall = GridManager::Instance->RightWall->Position().x;
  for (const float degrees : {50.0F, 60.0F}) {
    for (int i = 0; i < 300 && !ReadPlayedLevel()->ready; ++i) game.Step();
    // Taken before firing, while the ball is still the one loaded in the cannon.
    const Ref<BubbleManager> shot = CannonManager::Instance->currentBubbleToShootManager;
    ASSERT_TRUE(shot) << degrees;
    Fire(degrees);
    float reach = 0;
    bool isOnFloor = false;
    for (int i = 0; i < 60 && shot; ++i) {
      game.Step();
      // The step may have destroyed the ball, so the reference is tested again before it is read.
      if (!shot) break;
      reach = std::max(reach, shot->node->Position().x);
      // Once true it stays true, because the ball may be gone by the time the loop ends.
      isOnFloor = isOnFloor || shot->isGaveExtraStar;
    }
    EXPECT_GT(reach, wall - 0.5F) << degrees;
    EXPECT_FALSE(isOnFloor) << degrees;
    // Lets this shot run its course before the next angle is tried.
    game.Step(240);
  }
}

TEST_F(StarFloor, BonusBallsFallOntoTheFloorForTheirSecondStar) {
  for (int i = 0; i < 300 && !ReadPlayedLevel()->ready; ++i) game.Step();
  // Read before the bonus starts, as launching uses up the moves.
  const int bonusBalls = CannonManager::Instance->movesCount;
  flow->StartBonus();
  for (int i = 0; i < 60 * 20 && flow->gameState != GameState::Win; ++i) game.Step();
  // One star for each launch, and more from those that reached the floor.
  EXPECT_GT(flow->myStars, bonusBalls);
}

// Holds the scene with the bonus cups switched on; the setting is cleared again for the tests that
// follow.
class BonusCups : public LevelScene {
 protected:
  BonusCups() : LevelScene([] { ABManager::_RemoteConfigSettings().ExtraMovesCollector = true; }) {
    cups = ExtraMovesCollectorManager::Instance;
  }
  ~BonusCups() override { ABManager::_RemoteConfigSettings().ExtraMovesCollector = false; }
  Ref<ExtraMovesCollectorManager> cups;
};

TEST_F(BonusCups, HiddenUntilTheBonusStageThenTheLevelIsWonWithTheSumOfWhatTheyCaught) {
  ASSERT_TRUE(cups);
  ASSERT_EQ(cups->myCollectors.size(), 4U);
  std::vector<int> values;
  for (const Ref<ExtraMovesCollector>& cup : cups->myCollectors) {
    EXPECT_FALSE(cup->node->IsActive());
    values.push_back(cup->scoreToGive);
  }
  // Sorted because only the set of values matters, not which cup holds which.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 5}));
  // Straight into two of the cups, by hand, as bonus balls.
  flow->gameState = GameState::Bonus;
  cups->StartShowingCollectors();
  game.Step(30);
  int expected = 0;
  // One for each ball dropped below. Each catch takes one off, so the count must end at 0.
  GridManager::Instance->currentFallingBubbles = 2;
  for (const size_t i : {0U, 2U}) {
    const Ref<ExtraMovesCollector> cup = cups->myCollectors[i];
    expected += cup->scoreToGive;
    DropBall(cup->node->Position() + Vec3(0, 1, 0))->isShotInBonus = true;
  }
  game.Step(30);
  EXPECT_EQ(cups->totalCollectedValue, expected);
  EXPECT_EQ(GridManager::Instance->currentFallingBubbles, 0);
  EXPECT_EQ(cups->specialCurrency1Text->text, std::to_string(expected));
  // The total is already shown after the first 30 steps; the win and the saved number follow
  // within these 120.
  game.Step(120);
  EXPECT_EQ(flow->gameState, GameState::Win);
  EXPECT_EQ(data->lastCollectedBubbles, expected);
}

TEST_F(BonusCups, AClearedLevelIsWonOnceEveryBonusBallIsCaughtOrLost) {
  for (int i = 0; i < 300 && !IsLevelReady(); ++i) game.Step();
  popcomb::FireUp(game);
  // At most 2400 steps, ending early on the win, so a ball that never leaves the count shows up as
  // a failed assertion and not as an endless loop.
  for (int i = 0; i < 60 * 40 && flow->gameState != GameState::Win; ++i) game.Step();
  ASSERT_EQ(flow->gameState, GameState::Win);
  EXPECT_EQ(GridManager::Instance->currentFallingBubbles, 0);
  EXPECT_EQ(data->lastCollectedBubbles, cups->totalCollectedValue);
  EXPECT_GT(cups->totalCollectedValue, 0);
}

}  // namespace
}  // namespace popcomb
