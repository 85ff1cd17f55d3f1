// The colour of each new cannon ball once the level's first balls are used up.
#include <algorithm>

#include "engine/core/random.h"
#include "grid/colour_rules.h"
#include "grid/grid_manager.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// From this level on the super-hard tuning mixes colours in.
constexpr int kSuperHardTuningFromLevel = 11;
// With this many bubbles left or fewer, the mix is likelier.
constexpr int kFewBubblesLeft = 50;

}  // namespace

BubbleType GridManager::GetRandomNearRowBubbleColor() {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const int spawnRange = ABManager::_GeneralSettingsConfig().minBubbleRowSpawnRange;
  const int low = spawnRange > 0 ? std::max(0, currentNearRowToCannon - spawnRange + 1) : 0;
  const std::vector<BubbleType> candidates =
      NextColourCandidates(TakeCellStates(), currentNearRowToCannon, low, Random::Rules());

  const RemoteSettingsConfig& remote = ABManager::RemoteSettingsConfig();
  const bool isSuperHardTune = remote.DifficultyTuneSuperHardV2 && game &&
                               game->currentLevel >= kSuperHardTuningFromLevel && cannon && cannon->movesCount > 0;
  const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance;
  const NextColourTuning tuning{
      .isOn = isSuperHardTune || remote.DifficultyTune,
      .isFewBubblesLeft = bubblesParent && bubblesParent->ChildCount() <= kFewBubblesLeft,
      .isHelped = (ui && ui->currentMoreMovesOpenedCount > 0) || (game && game->isUsedAnyBooster)};
  const std::vector<BubbleType> empty;
  return PickNextColour(candidates, game ? game->bubblesAvailableForCannon : empty, tuning, Random::Rules());
}

}  // namespace popcomb
