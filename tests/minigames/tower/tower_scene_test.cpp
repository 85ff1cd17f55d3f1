// The tower scene as the home screen reaches it: its towers grow in and turn, the cannon loads once they have,
// taps fire, and no order of taps ever leaves the player without a ball.
#include <random>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "levels/level_lists.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_level_loader.h"
#include "minigames/tower/tower_manager.h"
#include "services/startup/blackout_fader.h"
#include "services/startup/scene_type.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using enum BubbleType;
// EMPTY is left out, so a drawn tower has no gaps. The order matters: a draw picks by index, so
// reordering the list changes every seeded tower.
constexpr std::array<BubbleType, 6> kColours{RED, BLUE, GREEN, YELLOW, BLACK, CYAN};

// A tower of `floors` x `slots`, every slot filled with colours drawn from `seed`.
TowerData FullTower(int slots, int floors, float speed, uint32_t seed) {
  // The standard fixes the numbers mt19937 gives for a seed, and the plain remainder below avoids
  // a distribution, whose results may differ between libraries. The same seed therefore gives the
  // same tower everywhere.
  std::mt19937 draw(seed);
  TowerData tower;
  tower.towerFloorRadiusCount = slots;
  tower.towerHeight = floors;
  tower.wholeTowerRotationSpeed = speed;
  for (int floor = 0; floor < floors; ++floor) {
    TowerFloorData& data = tower.towerFloorsData.emplace_back();
    for (int slot = 0; slot < slots; ++slot) data.tilesPerFloorData.push_back({kColours[draw() % kColours.size()]});
  }
  return tower;
}

// Drives the tower scene by real frames and touches. A test puts its level in with Play, waits
// with FramesUntilLoaded, fires with TapField, and then reads the managers through their Instance.
class TowerScene : public Journey {
 protected:
  // Makes the given level the only one in the tower list before asking the fader for the scene.
  // The change of scene takes frames, so a test has to step the game before it reads any tower
  // manager.
  void Play(std::shared_ptr<TowerLevelInfo> level) {
    *LevelsLibraryManager::Instance->towerLevels = {std::move(level)};
    FindComponents<BlackoutFader>().front()->GoToScene(std::string(kTowerMinigameSceneName));
  }
  static bool HasBall() {
    const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance;
    return cannon && cannon->currentBubbleToShoot;
  }
  // Frames until a ball stands loaded and unfired, up to `most`.
  int FramesUntilLoaded(int most) {
    // Looks before it steps, so a ball that already stands loaded gives 0. Running out of frames
    // gives `most` itself, which is why callers assert a result below the limit they passed.
    for (int frame = 0; frame < most; ++frame) {
      const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance;
      // The cannon is fetched anew each frame, as it may not exist until the scene is up. The ball
      // last tapped away may still be the current one for a while, so it does not count as loaded.
      if (cannon && cannon->currentBubbleToShoot && cannon->currentBubbleToShoot != _fired) return frame;
      game.Step();
    }
    return most;
  }
  // A tap in the middle of the field, clear of the display.
  void TapField() {
    // The ball has to be noted before the touch, since afterwards the cannon may already hold
    // another or none.
    _fired = TowerCannonManager::Instance ? TowerCannonManager::Instance->currentBubbleToShoot : Ref<Node>();
    const Vec2 middle{270, 560};
    game.Touch(TouchPhase::Down, middle);
    // A frame between the two phases lets the game see the press before the release.
    game.Step();
    game.Touch(TouchPhase::Up, middle);
    game.Step();
  }
  // True when every bubble stands on a bubble or on the lowest floor, in the slot lists and in the world.
  static bool EveryBubbleStandsOnAnother(std::string& where) {
    for (const Ref<TowerManager>& tower : TowerGridManager::Instance->towersList) {
      // Floor 0 is the lowest and needs no support, so the search starts one above it.
      for (size_t h = 1; h < tower->towerFloors.size(); ++h) {
        const std::vector<Ref<TowerBubbleManager>>& above = tower->towerFloors[h]->myBubbles;
        const std::vector<Ref<TowerBubbleManager>>& below = tower->towerFloors[h - 1]->myBubbles;
        for (size_t s = 0; s < above.size(); ++s) {
          // A slot past the end of the lower floor's list counts as a gap too. The first gap found
          // is written to `where`; on true `where` is left as it was.
          if (above[s] && (s >= below.size() || !below[s])) {
            where = fmt::format("floor {} slot {}", h, s);
            return false;
          }
        }
      }
    }
    return true;
  }

  // Empty until the first tap, so that the first ball to load counts.
  Ref<Node> _fired;
};

TEST_F(TowerScene, AFullDefaultTowerGrowsInAndGivesItsFirstBallAtNineSeconds) {
  auto level = std::make_shared<TowerLevelInfo>();
  level->Towers.push_back(FullTower(22, 5, -50, 1));
  level->startingBubbles = {CYAN};
  Play(level);
  // The fade, then the scene's first frame.
  int frames = 0;
  // Stopping at the first frame that has a loader lets the frame count below start with the scene
  // and not with the fade. The limit of 120 keeps a scene that never comes from hanging the test.
  while (!TowerLevelLoader::Instance && frames < 120) {
    game.Step();
    ++frames;
  }
  ASSERT_TRUE(TowerLevelLoader::Instance);
  ASSERT_TRUE(TowerGameManager::Instance);
  EXPECT_EQ(TowerGameManager::Instance->gameState, GameState::InGame);
  const Ref<TowerManager> tower = TowerGridManager::Instance->towersList.at(0);
  ASSERT_EQ(tower->towerFloors.size(), 5U);
  // 22 slots at 0.075 each.
  EXPECT_NEAR(tower->radius, 1.65F, 1e-5F);
  // Record floor 0 is the top one.
  EXPECT_EQ(tower->towerFloors[4]->myBubbles[3]->myBubbleType,
            level->Towers[0].towerFloorsData[0].tilesPerFloorData[3].BubbleType);
  EXPECT_NEAR(tower->towerFloors[4]->node->Position().y, 2.0F, 1e-4F);

  const int loaded = FramesUntilLoaded(11 * 60);
  // Frames are turned into seconds at 60 a second, so the ball may come after 534 to 546 frames.
  EXPECT_NEAR(loaded / 60.0, 9.0, 0.1);
  EXPECT_EQ(TowerCannonManager::Instance->currentBubbleToShoot->Get<TowerBubbleManager>()->myBubbleType, CYAN);
  // The tower has turned the whole time, at its own speed.
  const float yaw = tower->node->Angles().y;
  game.Step(30);
  // Thirty frames are half a second, and -50 degrees a second makes that a turn of -25. Adding 360
  // before the remainder keeps the difference right when the angle wraps: from 10 to 345 gives 10
  // - 345 + 360 = 25.
  EXPECT_NEAR(std::fmod(yaw - tower->node->Angles().y + 360, 360.0F), 25, 1);
}

TEST_F(TowerScene, SeededTapsOnTwoRingsAlwaysGetANewBallSoonAndNothingEverHangsOverAGap) {
  auto level = std::make_shared<TowerLevelInfo>();
  // Far more misses than the 120 shots can use up, so missing does not end the run early.
  level->maxWrongeMoves = 1000;
  level->Towers.push_back(FullTower(18, 4, -60, 7));
  level->Towers.push_back(FullTower(20, 4, -60, 8));
  Play(level);
  game.Step(60);
  ASSERT_LT(FramesUntilLoaded(20 * 60), 20 * 60);
  std::mt19937 taps(2026);
  int shots = 0;
  int popped = 0;
  // Counts the filled slots of all floors, so a flying ball is not included.
  const auto bubbles = [] {
    int count = 0;
    for (const Ref<TowerManager>& tower : TowerGridManager::Instance->towersList) {
      for (const Ref<TowerFloor>& floor : tower->towerFloors) {
        for (const Ref<TowerBubbleManager>& bubble : floor->myBubbles) count += bubble ? 1 : 0;
      }
    }
    return count;
  };
  const int start = bubbles();
  while (TowerGameManager::Instance->gameState == GameState::InGame && shots < 120) {
    // A wait of 0 to 39 frames lets each shot meet the turning rings at another angle; the fixed
    // seed makes a failing run repeatable.
    game.Step(static_cast<int>(taps() % 40));
    TapField();
    ++shots;
    const int wait = FramesUntilLoaded(3 * 60);
    // Without a new ball the following taps would prove nothing, so this ends the test, while the
    // checks below only report.
    ASSERT_LT(wait, 3 * 60) << "no new ball after shot " << shots;
    std::string where;
    EXPECT_TRUE(EveryBubbleStandsOnAnother(where)) << where << " after shot " << shots;
    // By the time the next ball stands loaded, the actions of the last shot must have been counted
    // down again.
    EXPECT_EQ(TowerGridManager::Instance->actionHappeningCounter, 0);
    popped = start - bubbles();
  }
  EXPECT_GT(popped, 20);
  // Each tap must have fired exactly once, with none lost or doubled.
  EXPECT_EQ(TowerCannonManager::Instance->shotsDone, shots);
}

TEST_F(TowerScene, TowersStandAtTheirDepthsAndTheWallMovesBehindTheDeepest) {
  auto level = std::make_shared<TowerLevelInfo>();
  // The deepest tower is neither first nor last, so a wall that simply followed the last tower
  // would stand at 2 and not at 4.
  for (const float depth : {0.0F, 4.0F, 2.0F}) {
    TowerData& tower = level->Towers.emplace_back(FullTower(8, 1, 0, 3));
    tower.zPos = depth;
  }
  Play(level);
  game.Step(60);
  ASSERT_LT(FramesUntilLoaded(10 * 60), 10 * 60);
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  ASSERT_EQ(grid->towersList.size(), 3U);
  const float parent = grid->towersParent->Position().z;
  EXPECT_NEAR(grid->towersList[0]->node->Position().z - parent, 0, 1e-4F);
  EXPECT_NEAR(grid->towersList[1]->node->Position().z - parent, 4, 1e-4F);
  EXPECT_NEAR(grid->towersList[2]->node->Position().z - parent, 2, 1e-4F);
  // Each floor keeps to its tower's depth.
  EXPECT_NEAR(grid->towersList[1]->towerFloors[0]->node->Position().z - parent, 4, 1e-4F);
  EXPECT_NEAR(grid->bubbleDestroyer->Position().z, 4, 1e-4F);
}

// One still ring of 8 slots, empty but for the kinds given by slot; slot 6 faces the cannon.
std::shared_ptr<TowerLevelInfo> StillRing(const std::vector<std::pair<int, BubbleType>>& bubbles,
                                          std::vector<BubbleType> balls) {
  // Slot 6 of 8 lies three quarters of a turn round from +x, which is -z, the cannon's side. The
  // ring does not turn, so a ball's path does not depend on when it is fired.
  auto level = std::make_shared<TowerLevelInfo>();
  level->maxWrongeMoves = 5;
  level->startingBubbles = std::move(balls);
  TowerData& tower = level->Towers.emplace_back();
  tower.towerFloorRadiusCount = 8;
  tower.towerHeight = 1;
  tower.wholeTowerRotationSpeed = 0;
  // All eight slots must exist before the loop writes kinds into them by index.
  tower.towerFloorsData.emplace_back().tilesPerFloorData.assign(8, {EMPTY});
  for (const auto& [slot, kind] : bubbles)
    tower.towerFloorsData[0].tilesPerFloorData[static_cast<size_t>(slot)] = {kind};
  return level;
}

TEST_F(TowerScene, ABallThatMeetsOnlyTheWallCostsAMissAndTheNextBallLoads) {
  // Only the slot at the ring's side: the ball flies through the ring's middle.
  Play(StillRing({{0, RED}}, {GREEN, BLUE}));
  game.Step(60);
  ASSERT_LT(FramesUntilLoaded(10 * 60), 10 * 60);
  TapField();
  ASSERT_LT(FramesUntilLoaded(4 * 60), 4 * 60);
  // One miss off the five that StillRing allows.
  EXPECT_EQ(TowerGameManager::Instance->wrongeMovesLeft, 4);
  EXPECT_EQ(TowerCannonManager::Instance->currentBubbleToShoot->Get<TowerBubbleManager>()->myBubbleType, BLUE);
  // The log tells that the ball really met the wall, and only once.
  EXPECT_EQ(log.CountLines("collide with: TopWall"), 1);
  // The ring's bubble is untouched.
  EXPECT_TRUE(TowerGridManager::Instance->towersList[0]->towerFloors[0]->myBubbles[0]);
}

TEST_F(TowerScene, AHitOnABubbleItsFloorNoLongerHoldsTakesTheBallAwayFreeAndLoadsTheNext) {
  Play(StillRing({{6, RED}, {0, YELLOW}}, {RED, GREEN}));
  game.Step(60);
  ASSERT_LT(FramesUntilLoaded(10 * 60), 10 * 60);
  const Ref<TowerFloor> floor = TowerGridManager::Instance->towersList[0]->towerFloors[0];
  const Ref<TowerBubbleManager> hit = floor->myBubbles[6];
  const Ref<TowerBubbleManager> ball = TowerCannonManager::Instance->currentBubbleToShoot->Get<TowerBubbleManager>();
  // Taking the bubble off the list first and then calling the pop by hand sets up a hit on a
  // bubble that has already left its floor, without relying on timing.
  floor->RemoveABubbleFromList(hit);
  floor->PopABubble(ball, hit, true);
  // Gives the removal time to happen; a Ref reads false once its object is destroyed.
  game.Step(2);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(hit) << "a bubble off its floor's list is no chain";
  // Nothing was tapped, so `_fired` is empty and any current ball counts as loaded; the GREEN
  // check below makes sure it is the second one.
  ASSERT_LT(FramesUntilLoaded(60), 60);
  EXPECT_EQ(TowerGameManager::Instance->wrongeMovesLeft, 5);
  EXPECT_EQ(TowerCannonManager::Instance->currentBubbleToShoot->Get<TowerBubbleManager>()->myBubbleType, GREEN);
}

TEST_F(TowerScene, AChainStaysInItsTowerHoweverCloseTheNextTowerStands) {
  // A red in front on each of two still rings, 0.525 apart: within the search's reach, but of another tower.
  auto level = std::make_shared<TowerLevelInfo>();
  level->startingBubbles = {RED, GREEN};
  for (const int slots : {9, 16}) {
    TowerData& tower = level->Towers.emplace_back();
    tower.towerFloorRadiusCount = slots;
    tower.towerHeight = 1;
    tower.wholeTowerRotationSpeed = 0;
    tower.towerFloorsData.emplace_back().tilesPerFloorData.assign(static_cast<size_t>(slots), {EMPTY});
  }
  // Nine slots, 40 degrees apart, leave none at 270 degrees, so the inner ring is turned to bring
  // slot 0 to the front. The outer ring needs no turn: slot 12 of 16 is already at 270.
  level->Towers[0].initialTowerRotation = 90;
  level->Towers[0].towerFloorsData[0].tilesPerFloorData[0] = {RED};
  level->Towers[1].towerFloorsData[0].tilesPerFloorData[12] = {RED};
  Play(level);
  game.Step(60);
  ASSERT_LT(FramesUntilLoaded(10 * 60), 10 * 60);
  const Ref<TowerBubbleManager> inner = TowerGridManager::Instance->towersList[0]->towerFloors[0]->myBubbles[0];
  const Ref<TowerBubbleManager> outer = TowerGridManager::Instance->towersList[1]->towerFloors[0]->myBubbles[12];
  // The radii are 9 * 0.075 = 0.675 and 16 * 0.075 = 1.2. Both reds must stand straight in front,
  // or the rest would pass without testing the reach.
  ASSERT_NEAR(inner->node->Position().z, -0.675F, 0.01F);
  ASSERT_NEAR(outer->node->Position().z, -1.2F, 0.01F);
  TapField();
  ASSERT_LT(FramesUntilLoaded(4 * 60), 4 * 60);
  // The ball meets the outer ring first, so its red goes with the ball while the inner red stays.
  EXPECT_FALSE(outer);
  EXPECT_TRUE(inner);
  // This level leaves maxWrongeMoves at its default, and a hit that pops costs no miss.
  EXPECT_EQ(TowerGameManager::Instance->wrongeMovesLeft, 10);
}

}  // namespace
}  // namespace popcomb
