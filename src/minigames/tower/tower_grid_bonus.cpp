// The bonus stage once the towers are empty: confetti, a star for every wrong move left and one more, then the win.
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_in_game_ui_manager.h"
#include "services/audio/audio_custom_manager.h"

namespace popcomb {
namespace {

constexpr double kStarSpacing = 0.1;
constexpr double kWaitBeforeWin = 1.2;

}  // namespace

RoutineHandle TowerGridManager::StartBonusStage() { return StartRoutine(BonusStage()); }

Routine TowerGridManager::BonusStage() {
  const Ref<TowerGameManager> flow = TowerGameManager::Instance;
  // Only the first call passes. The state becomes Bonus before the first wait, so a later end
  // check cannot start a second stage.
  if (!flow || flow->gameState != GameState::InGame) co_return;
  if (const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance) {
    for (const Ref<Node>& confetti : cannon->winConfetti) {
      if (confetti) confetti->SetActive(true);
    }
  }
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayWin();
  flow->gameState = GameState::Bonus;
  const int movesLeft = flow->GetCurrentWrongMovesLeft();
  const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance;
  const Vec3 origin = display ? display->MovesScreenPosition() : Vec3{0, 0, 0};
  // Runs once more than there are moves left: with 2 left it gives 3 stars while the label shows
  // 2, 1 and 0. Three spacings of 0.1 seconds and the final 1.2 then put the win about 1.5 seconds
  // after the first star.
  for (int i = 0; i <= movesLeft; ++i) {
    // The flow may be destroyed during a wait, so it is tested again after each one.
    if (!flow) co_return;
    flow->AddStars(1, origin, false, true);
    if (display) display->UpdateMovesText(movesLeft - i, false);
    co_await Seconds(kStarSpacing);
  }
  co_await Seconds(kWaitBeforeWin);
  if (flow) flow->Win();
}

}  // namespace popcomb
