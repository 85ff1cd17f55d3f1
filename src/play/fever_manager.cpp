/*
 * Applies the fever to the ball, the cannon, the sound and the walls, while FeverTrails and
 * FeverAfterShot decide brightness and outcome. The shared state is currentWallBounces: a bounce
 * raises it, the end of a shot stores what the rule returns, and a ball given its trails later
 * starts from the count as it stands. Special balls neither raise nor reset it.
 */
#include "play/fever_manager.h"

#include "engine/motion/tween.h"
#include "grid/grid_manager.h"
#include "play/fever_rules.h"
#include "play/in_game_ui_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {

// A second live manager destroys its own node and leaves Instance alone; a doomed one is replaced,
// so a new manager can take over before the old one is gone.
void FeverManager::OnWake() {
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

// The test keeps a discarded duplicate from clearing the Instance that belongs to another manager.
void FeverManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void FeverManager::SetCannonTrails(int bounces) {
  const FeverTrailIntensities trails = FeverTrails(bounces, maxBouncesForFever);
  if (CannonManager::Instance) CannonManager::Instance->UpdateCannonFevers(trails.first, trails.second);
}

void FeverManager::BubbleWallBounced(Ref<BubbleManager> bubble) {
  if (!bubble || bubble->isSpecialBubble) return;
  bubble->BubbleWallBounced();
  const int n = ++currentWallBounces;
  const FeverTrailIntensities trails = FeverTrails(n, maxBouncesForFever);
  SetCannonTrails(n);
  bubble->UpdateMyFeverTrailsIntensities(trails.first, trails.second);
  // The sound counts from 0, so the first bounce passes 0.
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayFeverWallBounceSound(n - 1);

  const Vec3 position = bubble->node->Position();
  const Ref<GridManager> grid = GridManager::Instance;
  if (InGameUIManager::sharedInstance && grid && grid->leftWall && grid->RightWall) {
    // The sign of x picks the wall, which takes x = 0 as the middle of the field. With walls at -5
    // and 5 the text stands at -4.25 or 4.25, at the ball's height.
    const bool isRight = position.x > 0;
    const float wallX =
        isRight ? grid->RightWall->Position().x - kTextInsideWall : grid->leftWall->Position().x + kTextInsideWall;
    InGameUIManager::sharedInstance->MakeInGameTextEffect("x" + std::to_string(n), {wallX, position.y, position.z});
  }
  if (n < kFirstBounceWithFlames) return;
  for (const Template& flames : feverWallExplosion) {
    if (flames) Instantiate(flames, position);
  }
}

bool FeverManager::FeverShotEnded(Ref<BubbleManager> bubble, bool isCorrectShot) {
  if (!bubble || bubble->isSpecialBubble) return false;
  bubble->UpdateMyFeverTrailsIntensities(0, 0);
  // The shared count may stem from earlier shots, so the ball's own bounces are asked for
  // separately. With 4 carried and a threshold of 6, a popping shot with two bounces fires; a
  // straight one returns 0.
  const FeverShotResult result =
      FeverAfterShot(currentWallBounces, bubble->GetLocalWallBounces() > 0, isCorrectShot, maxBouncesForFever);
  currentWallBounces = result.bounces;
  SetCannonTrails(currentWallBounces);
  return result.isFever;
}

// One fire flies to the target; there a second is made from the same template and the two sweep to
// opposite walls. The choice is kept in feverSuccessExplosion because the callback needs it after
// this method has returned.
void FeverManager::MakeFeverFireExplosion(Vec3 from, Vec3 to, BubbleType _bubbleType) {
  switch (_bubbleType) {
    case BubbleType::RED: feverSuccessExplosion = feverRedExplosion; break;
    case BubbleType::BLUE: feverSuccessExplosion = feverBlueExplosion; break;
    case BubbleType::GREEN: feverSuccessExplosion = feverGreenExplosion; break;
    case BubbleType::YELLOW: feverSuccessExplosion = feverYellowExplosion; break;
    case BubbleType::BLACK: feverSuccessExplosion = feverBlackExplosion; break;
    case BubbleType::CYAN: feverSuccessExplosion = feverCyanExplosion; break;
    default: return;
  }
  if (!feverSuccessExplosion) return;
  const Vec3 start{from.x, from.y, from.z - kFireTowardViewer};
  const Vec3 target{to.x, to.y, to.z - kFireTowardViewer};
  const Ref<Node> first = Instantiate(feverSuccessExplosion, start);
  Tween(first).Move(target, kFireToTargetSeconds).OnComplete([this, first, target] {
    if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayFever();
    const Ref<GridManager> grid = GridManager::Instance;
    if (!grid || !grid->leftWall || !grid->RightWall) return;
    const Ref<Node> second = Instantiate(feverSuccessExplosion, target);
    const float rightX = grid->RightWall->Position().x - kFireInsideWall;
    const float leftX = grid->leftWall->Position().x + kFireInsideWall;
    for (const auto& [fire, x] : {std::pair{first, rightX}, std::pair{second, leftX}}) {
      if (!fire) continue;
      Tween(fire).MoveX(x, kFireSweepSeconds).OnComplete([swept = fire] { Destroy(swept, kFireLifeAfterSweep); });
    }
  });
}

void FeverManager::AssignBubbleTrails(Ref<BubbleManager> bubble) {
  if (!bubble || bubble->isSpecialBubble) return;
  for (size_t i = 0; i < feverTrails.size(); ++i) {
    const Ref<Node> holder = bubble->feverTrailsParents[i];
    if (!holder || !feverTrails[i]) continue;
    Instantiate(feverTrails[i], holder);
    holder->SetActive(true);
  }
  const FeverTrailIntensities trails = FeverTrails(currentWallBounces, maxBouncesForFever);
  bubble->UpdateMyFeverTrailsIntensities(trails.first, trails.second);
}

// Changes the count alone; the cannon's trails take it up at the next bounce or shot end.
void FeverManager::ForceResetFever() { currentWallBounces = 0; }

}  // namespace popcomb
