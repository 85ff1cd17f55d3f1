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
constexpr std::array<BubbleType, 6> kColours{RED, BLUE, GREEN, YELLOW, BLACK, CYAN};

// A tower of `floors` x `slots`, every slot filled with colours drawn from `seed`.
TowerData FullTower(int slots, int floors, float speed, uint32_t seed) {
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

class TowerScene : public Journey {
 protected:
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
    for (int frame = 0; frame < most; ++frame) {
      const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance;
      if (cannon && cannon->currentBubbleToShoot && cannon->currentBubbleToShoot != _fired) return frame;
      game.Step();
    }
    return most;
  }
  // A tap in the middle of the field, clear of the display.
  void TapField() {
    _fired = TowerCannonManager::Instance ? TowerCannonManager::Instance->currentBubbleToShoot : Ref<Node>();
    const Vec2 middle{270, 560};
    game.Touch(TouchPhase::Down, middle);
    game.Step();
    game.Touch(TouchPhase::Up, middle);
    game.Step();
  }
  // True when every bubble stands on a bubble or on the lowest floor, in the slot lists and in the world.
  static bool EveryBubbleStandsOnAnother(std::string& where) {
    for (const Ref<TowerManager>& tower : TowerGridManager::Instance->towersList) {
      for (size_t h = 1; h < tower->towerFloors.size(); ++h) {
        const std::vector<Ref<TowerBubbleManager>>& above = tower->towerFloors[h]->myBubbles;
        const std::vector<Ref<TowerBubbleManager>>& below = tower->towerFloors[h - 1]->myBubbles;
        for (size_t s = 0; s < above.size(); ++s) {
          if (above[s] && (s >= below.size() || !below[s])) {
            where = fmt::format("floor {} slot {}", h, s);
            return false;
          }
        }
      }
    }
    return true;
  }

  Ref<Node> _fired;
};

TEST_F(TowerScene, AFullDefaultTowerGrowsInAndGivesItsFirstBallAtNineSeconds) {
  auto level = std::make_shared<TowerLevelInfo>();
  level->Towers.push_back(FullTower(22, 5, -50, 1));
  level->startingBubbles = {CYAN};
  Play(level);
  // The fade, then the scene's first frame.
  int frames = 0;
  while (!TowerLevelLoader::Instance && frames < 120) {
    game.Step();
    ++frames;
  }
  ASSERT_TRUE(TowerLevelLoader::Instance);
  ASSERT_TRUE(TowerGameManager::Instance);
  EXPECT_EQ(TowerGameManager::Instance->gameState, GameState::InGame);
  const Ref<TowerManager> tower = TowerGridManager::Instance->towersList.at(0);
  ASSERT_EQ(tower->towerFloors.size(), 5U);
  EXPECT_NEAR(tower->radius, 1.65F, 1e-5F);
  // Record floor 0 is the top one.
  EXPECT_EQ(tower->towerFloors[4]->myBubbles[3]->myBubbleType,
            level->Towers[0].towerFloorsData[0].tilesPerFloorData[3].BubbleType);
  EXPECT_NEAR(tower->towerFloors[4]->node->Position().y, 2.0F, 1e-4F);

  const int loaded = FramesUntilLoaded(11 * 60);
  EXPECT_NEAR(loaded / 60.0, 9.0, 0.1);
  EXPECT_EQ(TowerCannonManager::Instance->currentBubbleToShoot->Get<TowerBubbleManager>()->myBubbleType, CYAN);
  // The tower has turned the whole time, at its own speed.
  const float yaw = tower->node->Angles().y;
  game.Step(30);
  EXPECT_NEAR(std::fmod(yaw - tower->node->Angles().y + 360, 360.0F), 25, 1);
}

TEST_F(TowerScene, SeededTapsOnTwoRingsAlwaysGetANewBallSoonAndNothingEverHangsOverAGap) {
  auto level = std::make_shared<TowerLevelInfo>();
  level->maxWrongeMoves = 1000;
  level->Towers.push_back(FullTower(18, 4, -60, 7));
  level->Towers.push_back(FullTower(20, 4, -60, 8));
  Play(level);
  game.Step(60);
  ASSERT_LT(FramesUntilLoaded(20 * 60), 20 * 60);
  std::mt19937 taps(2026);
  int shots = 0;
  int popped = 0;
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
    game.Step(static_cast<int>(taps() % 40));
    TapField();
    ++shots;
    const int wait = FramesUntilLoaded(3 * 60);
    ASSERT_LT(wait, 3 * 60) << "no new ball after shot " << shots;
    std::string where;
    EXPECT_TRUE(EveryBubbleStandsOnAnother(where)) << where << " after shot " << shots;
    EXPECT_EQ(TowerGridManager::Instance->actionHappeningCounter, 0);
    popped = start - bubbles();
  }
  EXPECT_GT(popped, 20);
  EXPECT_EQ(TowerCannonManager::Instance->shotsDone, shots);
}

}  // namespace
}  // namespace popcomb
