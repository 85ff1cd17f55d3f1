// Tap and placement control: a tap pops the group of the bubble under the finger, a tap on a marker hops the
// loaded ball into that cell. Both keep the moves, the reload time and the counter of running effects.
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "shooting/aim_rules.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/hitter.h"

namespace popcomb {
namespace {

// The hop's speed in units a second, how far it comes toward the viewer and how much it swells on the way.
constexpr float kHopSpeed = 10;
constexpr float kHopDepth = 2;
constexpr float kHopSwell = 0.1F;

bool IsInGame() {
  const Ref<GameManager> game = GameManager::Instance;
  return game && game->gameState == GameState::InGame;
}

bool IsBoosterBarBusy() {
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  return bar && bar->inUse;
}

}  // namespace

void CannonManager::ShootByTap(Ref<BubbleManager> currentSelectedBubble) {
  if (!IsInGame() || delayShotCounter != 0 || movesCount <= 0 || !isCanShoot || IsBoosterBarBusy() ||
      isAutoShootModeOn) {
    return;
  }
  if (!currentSelectedBubble) return;
  const Ref<GridMember> member = currentSelectedBubble->node->Get<GridMember>();
  // A bubble already popping or falling has left its cell: it starts no group.
  if (!member || member->state != GridBubbleState::IDLE) return;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return;
  DeductMoveCount();
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBubbleCollide();
  grid->DestroyChain(member, nullptr, false, true, true, true);
}

void CannonManager::ShootByPlacement(int row, int col) {
  if (!IsInGame() || delayShotCounter != 0 || movesCount <= 0 || Time::Now() < nextFire || !isCanShoot ||
      IsBoosterBarBusy() || isAutoShootModeOn) {
    return;
  }
  nextFire = Time::Now() + ReloadTime;
  if (isSpecialBubbleInUse) {
    ShootShootSpecialBallByPlacement(row, col);
    return;
  }
  const Ref<BubbleManager> loaded = currentBubbleToShootManager;
  // Only a loaded ball that has not left yet hops; a second tap during its hop changes nothing.
  if (!currentBubbleToShoot || !loaded || loaded->isBeingShot) return;
  ShootBallByPlacement(row, col);
  ++count;
  const Ref<GridManager> grid = GridManager::Instance;
  if (grid && count == grid->countForAutoFall) {
    count = 0;
    grid->FallDown();
  }
  DeductMoveCount();
}

namespace {

void Hop(const Ref<Component>& owner, const Ref<Node>& ball, Vec3 target) {
  const Vec2 d = Vec2(target) - ball->Position2D();
  const float time = std::sqrt(d.x * d.x + d.y * d.y) / kHopSpeed;
  owner->Tween(ball).MoveX(target.x, time);
  owner->Tween(ball).MoveY(target.y, time);
  const float half = time / 2;
  owner->Tween(ball)
      .Sequence()
      .Then(owner->Tween(ball).MoveZ(-kHopDepth, half).Relative())
      .Then(owner->Tween(ball).MoveZ(kHopDepth, half).Relative());
  const Vec3 scale = ball->LocalScale();
  owner->Tween(ball)
      .Sequence()
      .Then(owner->Tween(ball).Scale(scale + Vec3(kHopSwell), half))
      .Then(owner->Tween(ball).Scale(scale, half));
}

}  // namespace

void CannonManager::ShootBallByPlacement(int row, int col) {
  const Ref<Node> ball = currentBubbleToShoot;
  const Ref<BubbleManager> bubble = currentBubbleToShootManager;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!ball || !bubble || !grid) return;
  const Vec3 target = grid->GetPositionAtSpot(col, row);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayShoot();
  bubble->ToggleTrail(true);
  bubble->isBeingShot = true;
  if (const Ref<Hitter> hitter = ball->Get<Hitter>()) hitter->SetActualDestination(target);
  Hop(this, ball, target);
  _lastShotBall = ball;
  _isLastShotLanded = false;
}

void CannonManager::ShootShootSpecialBallByPlacement(int row, int col) {
  const Ref<Node> ball = currentSpecialBubbleToShoot;
  const Ref<BubbleManager> bubble = ball ? ball->Get<BubbleManager>() : Ref<BubbleManager>();
  const Ref<GridManager> grid = GridManager::Instance;
  // A booster ball already on its way is not fired again.
  if (!ball || !bubble || !grid || bubble->isBeingShot) return;
  const Vec3 target = grid->GetPositionAtSpot(col, row);
  if (bubble->myBubbleType == BubbleType::BOMB) {
    // The placed bomb is spent like an aimed one, and the bar comes back once its blast is over.
    if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) bar->BoosterShotDone();
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayShoot();
    bubble->ToggleTrail(true);
    bubble->isBeingShot = true;
    if (const Ref<Hitter> hitter = ball->Get<Hitter>()) hitter->SetActualDestination(target);
    Hop(this, ball, target);
    if (!isAutoShootModeOn) {
      _specialEnd.Stop();
      _specialEnd = StartRoutine(WaitForSpecialBallExplosion());
    }
    return;
  }
  if (actualCannon) {
    actualCannon->SetLocalAngles({0, 0, BarrelAngleTo(actualCannon->Position2D(), Vec2(target), shootAngleLimit)});
  }
  // The steel booster was spent when it was chosen: the tap on a marker sets its volley off along the barrel.
  if (bubble->myBubbleType == BubbleType::STEELBALL && !isAutoShootModeOn) {
    _steelVolley.Stop();
    _steelVolley = StartRoutine(LoadSteelballsCR());
    return;
  }
  if (bubble->myBubbleType == BubbleType::FIREBALL) ShootSpecialBall();
}

}  // namespace popcomb
