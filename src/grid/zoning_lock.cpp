// The zone lock's arrival in front of the cannon, its count, its stop at the ceiling line, and its throw.
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "grid/grid_manager.h"
#include "grid/zoning_lock_manager.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

constexpr float kPunch = 0.2F;
constexpr float kPunchSeconds = 0.2F;
constexpr float kFailPunch = 3;
constexpr float kFailPunchSeconds = 2;
constexpr float kArriveDelay = 1.5F;
constexpr float kArriveDrop = 10;
constexpr float kArriveScaleSeconds = 0.2F;
constexpr float kArriveDropSeconds = 1;
constexpr float kHoverHeight = 0.05F;
constexpr float kHoverSeconds = 1;
constexpr float kWaitingAlpha = 0.7F;
constexpr float kFadeSeconds = 1;
constexpr double kWatchStep = 0.1;
constexpr float kToLineDelay = 0.5F;
constexpr float kToLineSeconds = 1;
constexpr float kThrowPopSeconds = 0.2F;
constexpr float kThrowSideSpeed = 2;
constexpr float kThrowUpSpeedFree = 1;
constexpr float kThrowShrinkSeconds = 0.2F;
constexpr double kThrowLifetime = 2;
constexpr float kThrowSpins[] = {-30, -15, 15, 30};

// The height at which the lock stops: the top frame when the grid has one, otherwise the y of the
// grid's start position. Without a grid it is 0.
float CeilingLineY() {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return 0;
  return grid->topFrame ? grid->topFrame->Position().y : grid->gridStartPosition.y;
}

void SetLabel(const Ref<Node>& text, int count) {
  if (!text) return;
  if (const Ref<Label> label = text->GetInChildren<Label>()) label->text = std::to_string(count);
}

}  // namespace

// Rounds the share down before adding the extra: 50 percent of 25 bubbles is 12.5, which gives 12,
// and an extra of 3 makes 15.
int ZoningLockCount(float percentage, int zoneBubbles, int extra) {
  return static_cast<int>(std::floor(static_cast<double>(percentage) / 100.0 * zoneBubbles)) + extra;
}

// Counting is switched off here and switched on again when the drop completes, after 1.5 s of
// delay and 1 s of movement.
void ZoningLockManager::InitZoningLockManager(int count, bool /*isShowFinish*/) {
  const Ref<GameManager> game = GameManager::Instance;
  if (game) game->isCanCountInLock = false;
  SetLabel(zoningLockText, count);
  mylockLocalMoveTween = Tween(node).PunchScale(Vec3(kPunch), kPunchSeconds, 1, 1);
  const Ref<CannonManager> cannon = CannonManager::Instance;
  // The parent is set first: the local positions below are then measured from the cannon, and the
  // lock moves along with it.
  if (cannon) node->SetParent(cannon->node);
  if (const Ref<GridManager> grid = GridManager::Instance; grid && grid->finishWord) {
    grid->finishWord->SetPosition({0, CeilingLineY() + finishWordExtraShift, grid->finishWord->Position().z});
    grid->finishWord->SetLocalScale(Vec3(0.5F));
  }
  node->SetLocalPosition({0, positionInSideCanon, zPos});
  if (finishWord) finishWord->SetActive(false);
  if (unlockEffect) unlockEffect->SetActive(false);
  FadeLock(kWaitingAlpha);
  // The resting scale is read before it is set to zero, because it is the target of the growing
  // tween.
  const Vec3 scale = node->LocalScale();
  node->SetLocalScale(Vec3(0));
  Tween(node).Scale(scale, kArriveScaleSeconds).Ease(Ease::OutBack).Delay(kArriveDelay);
  // Starts 10 units above the resting height: with positionInSideCanon at 7 the lock drops from 17
  // to 7, then hovers between 7 and 7.05.
  node->SetLocalPosition({0, positionInSideCanon + kArriveDrop, zPos});
  Tween(node)
      .LocalMoveY(positionInSideCanon, kArriveDropSeconds)
      .Ease(Ease::OutBack)
      .Delay(kArriveDelay)
      .OnComplete([this] {
        Tween(node)
            .LocalMoveY(positionInSideCanon + kHoverHeight, kHoverSeconds)
            .Ease(Ease::Linear)
            .Loops(kEndless, Loop::Yoyo);
        if (const Ref<GameManager> flow = GameManager::Instance) flow->isCanCountInLock = true;
        // Started only after the drop, so that the watch cannot detach the lock and kill its
        // tweens while it is still arriving.
        _watchCR = StartRoutine(WatchDistanceToFinishLine());
      });
}

void ZoningLockManager::FadeLock(float val) {
  if (zoningLockText) Tween(zoningLockText).Fade(val, kFadeSeconds);
  if (lockImage) Tween(lockImage).Fade(val, kFadeSeconds);
  if (unlockEffect) Tween(unlockEffect).Fade(val, kFadeSeconds);
}

// Polls every 0.1 s until the lock is inside a square around x = 0 on the ceiling line, or the
// game is in Transition. With a distance of 2 and the line at y = 8, a lock at (1.5, 6.5) stops,
// while one at (2.5, 7) goes on with the cannon.
Routine ZoningLockManager::WatchDistanceToFinishLine() {
  while (true) {
    const Ref<GameManager> game = GameManager::Instance;
    const bool isTransition = game && game->gameState == GameState::Transition;
    const float dy = std::abs(node->Position().y - CeilingLineY());
    const float dx = std::abs(node->Position().x);
    if (isTransition || (dx <= distanceToLockAtFinishLine && dy <= distanceToLockAtFinishLine)) break;
    co_await Seconds(kWatchStep);
  }
  isLockedInPosition = true;
  // The endless hover must end here, or it would go on setting the height and fight the move to
  // the line.
  KillTweens(node);
  node->SetParent({});
  FadeLock(1);
  if (!isBeingDestroyed) {
    Tween(node).MoveY(CeilingLineY() + lockYShiftInY, kToLineSeconds).Ease(Ease::InOutBack).Delay(kToLineDelay);
  }
}

void ZoningLockManager::UpdateZoningLockText(int count) {
  SetLabel(zoningLockText, std::max(count, 0));
  if (count <= 0 && unlockEffect) unlockEffect->SetActive(true);
  // Finishes a punch that is still running, so that the next one starts from the resting scale;
  // quick updates would otherwise build on a half-punched size.
  mylockLocalMoveTween.Complete();
  mylockLocalMoveTween = Tween(node).PunchScale(Vec3(kPunch), kPunchSeconds, 1, 1);
}

void ZoningLockManager::ShowHideFinishWord(bool val) {
  if (finishWord) finishWord->SetActive(val);
}

void ZoningLockManager::DestroyLock(bool isByRv) {
  isBeingDestroyed = true;
  StartRoutine(RemoveLock(isByRv));
}

Routine ZoningLockManager::RemoveLock(bool isByRv) {
  // A lock already on its way out is not opened twice.
  if (node->Get<Body2D>()) co_return;
  if (const Ref<GameManager> game = GameManager::Instance) game->LockGotUnlocked(isByRv);
  const Ref<Body2D> body = node->Add<Body2D>(BodyType::Dynamic);
  co_await NextFrame();
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayLockRemoved();
  // The watch stops before the throw begins, otherwise it could still detach the node and kill the
  // tweens started below.
  _watchCR.Stop();
  KillTweens(node);
  Tween(node).MoveZ(-1, kThrowPopSeconds).Relative();
  Tween(node).Scale(1, kThrowPopSeconds);
  const float side = Random::Range(0, 2) == 0 ? -kThrowSideSpeed : kThrowSideSpeed;
  // The upper end of the range is excluded: a lock at the line gets 5 to 9 upwards, one still with
  // the cannon gets 1.
  const float up = isLockedInPosition ? static_cast<float>(Random::Range(5, 10)) : kThrowUpSpeedFree;
  body->SetVelocity({side, up});
  body->SetAngularVelocity(kThrowSpins[Random::Range(0, 4)]);
  co_await Seconds(kThrowLifetime);
  Tween(node).Scale(0, kThrowShrinkSeconds).OnComplete([this] { Destroy(node); });
}

void ZoningLockManager::LockFailedToOpen() { Tween(node).PunchScale(Vec3(kFailPunch), kFailPunchSeconds, 1, 1); }

}  // namespace popcomb
