// Every shipped tower level, played once by the autoplay bot: each is won within its budget of misses, and each
// keeps the rules its towers need to be reachable: every slot under a bubble filled, the rings level, concentric
// rings far enough apart not to touch, and the widest ring, the one the ball meets first, last.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "levels/level_lists.h"
#include "minigames/tower/tower_game_manager.h"
#include "services/startup/blackout_fader.h"
#include "services/startup/scene_type.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

constexpr int kShippedTowerLevels = 20;
// Concentric rings of fewer slots apart than this would touch.
constexpr int kConcentricGap = 7;

class ShippedTowerLevel : public Journey, public testing::WithParamInterface<int> {};

TEST_P(ShippedTowerLevel, KeepsTheTowerRulesAndIsWonByTheBot) {
  const TowerLevelList shipped = *LevelsLibraryManager::Instance->towerLevels;
  ASSERT_EQ(static_cast<int>(shipped.size()), kShippedTowerLevels);
  const std::shared_ptr<TowerLevelInfo> level = shipped.at(static_cast<size_t>(GetParam() - 1));
  ASSERT_TRUE(level);
  EXPECT_EQ(CheckTowerLevel(*level), "");
  const int budget = level->maxWrongeMoves;
  EXPECT_TRUE(budget == 10 || budget == 8 || budget == 5) << budget;
  for (const float angle : level->towerParentLocalEuler) EXPECT_EQ(angle, 0);
  for (size_t t = 0; t < level->Towers.size(); ++t) {
    const TowerData& tower = level->Towers[t];
    // Top floor first: a bubble on a floor needs one in its slot on every floor under it.
    for (int slot = 0; slot < tower.towerFloorRadiusCount; ++slot) {
      bool isBubbleAbove = false;
      for (const TowerFloorData& floor : tower.towerFloorsData) {
        const bool isBubble = floor.tilesPerFloorData.at(static_cast<size_t>(slot)).BubbleType != BubbleType::EMPTY;
        EXPECT_FALSE(isBubbleAbove && !isBubble) << "tower " << t << " slot " << slot;
        isBubbleAbove = isBubbleAbove || isBubble;
      }
    }
    if (t > 0) {
      EXPECT_GE(tower.towerFloorRadiusCount - level->Towers[t - 1].towerFloorRadiusCount, kConcentricGap)
          << "tower " << t;
    }
  }

  *LevelsLibraryManager::Instance->towerLevels = {level};
  FindComponents<BlackoutFader>().front()->GoToScene(std::string(kTowerMinigameSceneName));
  game.Step(kSettleFrames);
  ASSERT_TRUE(TowerGameManager::Instance);
  const AutoplayOutcome outcome = game.Autoplay();
  EXPECT_EQ(outcome.result, "won") << "level " << GetParam() << " after " << outcome.shots << " shots";
}

INSTANTIATE_TEST_SUITE_P(TowerLevels, ShippedTowerLevel, testing::Range(1, kShippedTowerLevels + 1));

}  // namespace
}  // namespace popcomb
