// The cannon's side of the booster balls: loading one in place of the normal balls, the steel volley, the end of
// the special state, and cancelling a loaded booster.
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "grid/grid_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/tutorials.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/fireball.h"
#include "shooting/hitter.h"
#include "shooting/projectile_reflection_emitter.h"
#include "shooting/steelball.h"

namespace popcomb {
namespace {

// The sacrificed ball arcs this far up and toward the viewer on its way to the gauge.
constexpr float kSacrificeLift = 1;
// The first steel ball waits for the touch to be held this long, then the usual gap.
constexpr double kSteelFirstHold = 1;

Ref<BubbleManager> BubbleOf(Ref<Node> ball) { return ball ? ball->Get<BubbleManager>() : Ref<BubbleManager>(); }

bool IsInGame() {
  const Ref<GameManager> game = GameManager::Instance;
  return game && game->gameState == GameState::InGame;
}

ControlMode Mode() {
  const Ref<GameManager> game = GameManager::Instance;
  return game ? game->_ControlMode : ControlMode::Shooting;
}

void HideBarAndMoves(bool isShowCancel) {
  if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) {
    bar->ShowHideBoosters(false);
    if (isShowCancel) bar->ShowHideBoostersCancel(true, true);
  }
  if (const Ref<InGameUIManager> display = InGameUIManager::sharedInstance) display->ShowHideMoves(false);
}

// Under placement control the markers wear the colour of the ball a tap would send.
void TintSpots(const Ref<BubbleManager>& ball) {
  const Ref<GridManager> grid = GridManager::Instance;
  if (Mode() != ControlMode::Placement || !grid || !ball || ball->myLineRendererColor.keys.empty()) return;
  grid->UpdateSpotsColor(ball->myLineRendererColor.keys.front().color);
}

}  // namespace

Ref<Node> CannonManager::LoadSpecialBall(BubbleType kind) {
  HideBarAndMoves(true);
  isSpecialBubbleInUse = true;
  if (currentSpecialBubbleToShoot) return nullptr;
  ShowHideNormalBubbles(false);
  if (!currentBallPosition) return nullptr;
  currentSpecialBubbleToShoot =
      CreateABubble(currentBallPosition->Position(), currentBallPosition->LocalScale().x, true, kind, false);
  const Ref<BubbleManager> bubble = BubbleOf(currentSpecialBubbleToShoot);
  if (projectileLogic && bubble) projectileLogic->SetDotsColor(bubble->myLineRendererColor);
  return currentSpecialBubbleToShoot;
}

void CannonManager::LoadBomb() { TintSpots(BubbleOf(LoadSpecialBall(BubbleType::BOMB))); }

void CannonManager::LoadFireball() {
  const Ref<Node> ball = LoadSpecialBall(BubbleType::FIREBALL);
  if (!ball) return;
  if (const Ref<Fireball> fire = ball->Get<Fireball>()) fire->InitFireBall();
  TintSpots(BubbleOf(ball));
}

void CannonManager::ActivateStereoBolt() { LoadSpecialBall(BubbleType::STEREO_BOLT); }

void CannonManager::ActivateSparklingBlast() { LoadSpecialBall(BubbleType::SPARKLING_BLAST); }

void CannonManager::ActivateMagicBeam() { LoadSpecialBall(BubbleType::MAGIC_BEAM); }

void CannonManager::ActivateShootingStar() { LoadSpecialBall(BubbleType::SHOOTING_STAR); }

void CannonManager::ActivateCannonSteelBalls() {
  if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) bar->BoosterShotDone();
  HideBarAndMoves(false);
  isSpecialBubbleInUse = true;
  ShowHideNormalBubbles(false);
  if (Mode() != ControlMode::Placement) {
    _steelVolley.Stop();
    _steelVolley = StartRoutine(LoadSteelballsCR());
    return;
  }
  if (!currentBallPosition) return;
  currentSpecialBubbleToShoot = CreateABubble(currentBallPosition->Position(), currentBallPosition->LocalScale().x,
                                              true, BubbleType::STEELBALL, false);
  TintSpots(BubbleOf(currentSpecialBubbleToShoot));
}

Routine CannonManager::LoadSteelballsCR() {
  isAutoShootModeOn = true;
  int left = numOfSteelBalls;
  // In the Placement mode the ball made at selection is the first of the volley: waiting for it to go would
  // never end, with the booster already spent.
  if (Mode() != ControlMode::Placement) {
    co_await Until([this] { return !currentSpecialBubbleToShoot; });
  }
  bool isFirst = true;
  while (left > 0 && IsInGame()) {
    if (!isFirst || !currentSpecialBubbleToShoot) {
      if (currentBallPosition) {
        currentSpecialBubbleToShoot = CreateABubble(
            currentBallPosition->Position(), currentBallPosition->LocalScale().x, true, BubbleType::STEELBALL, false);
      }
    }
    const Ref<BubbleManager> bubble = BubbleOf(currentSpecialBubbleToShoot);
    if (projectileLogic && bubble) projectileLogic->SetDotsColor(bubble->myLineRendererColor);
    if (isFirst && Mode() == ControlMode::Shooting) {
      // The volley waits for the player, so the first ball holds no pending shot until the touch comes. Held as
      // well as began: the wait may be looked at in a part of the frame that no longer sees the start.
      isSteelVolleyAwaitingTouch = true;
      co_await Until([] { return Input::TouchBegan() || Input::TouchHeld(); });
      isSteelVolleyAwaitingTouch = false;
    }
    if (currentSpecialBubbleToShoot) {
      if (const Ref<Steelball> steel = currentSpecialBubbleToShoot->Get<Steelball>()) steel->InitSteelBall(left == 1);
    }
    TintSpots(bubble);
    if (isFirst && Mode() == ControlMode::Shooting) co_await Seconds(kSteelFirstHold);
    co_await Seconds(delayBetweenAutoShoot);
    ShootSpecialBall();
    co_await Seconds(delayBetweenAutoShoot);
    --left;
    isFirst = false;
  }
  _specialEnd.Stop();
  _specialEnd = StartRoutine(WaitForSpecialBallExplosion());
}

Routine CannonManager::WaitForSpecialBallExplosion() {
  if (projectileLogic) projectileLogic->SetNoReflectionMode(false);
  if (const Ref<InGameUIManager> display = InGameUIManager::sharedInstance) display->ShowHideMoves(true);
  // Without a loaded ball (the Tap mode, or a ball still flying) the colours follow once one is loaded.
  const Ref<BubbleManager> loaded = BubbleOf(currentBubbleToShoot);
  if (loaded && projectileLogic) projectileLogic->SetDotsColor(loaded->myLineRendererColor);
  TintSpots(loaded);
  // The Tap mode has no queue, so its slot 2 never fills.
  co_await Until([this] {
    const bool isQueueReady = Mode() == ControlMode::Tap || static_cast<bool>(secondBubbleToShoot);
    return !currentSpecialBubbleToShoot && isQueueReady && delayShotCounter == 0;
  });
  ShowHideNormalBubbles(true);
  if (IsInGame()) {
    if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) {
      bar->ShowHideBoosters(true);
      bar->ShowHideBoostersCancel(false, true);
    }
    if (const Ref<GridManager> grid = GridManager::Instance) grid->ResetDelayBetweenBridges();
  }
  isSpecialBubbleInUse = false;
  isAutoShootModeOn = false;
  CheckUselessBubbles();
  // A ball recoloured just now must not leave the aim line or the placement markers in its old colour.
  const Ref<BubbleManager> now = BubbleOf(currentBubbleToShoot);
  if (now && projectileLogic) projectileLogic->SetDotsColor(now->myLineRendererColor);
  TintSpots(now);
}

void CannonManager::CancelBooster() {
  if (const Ref<GridManager> grid = GridManager::Instance) grid->ResetDelayBetweenBridges();
  if (!currentSpecialBubbleToShoot) return;
  DestroyNow(currentSpecialBubbleToShoot);
  currentSpecialBubbleToShoot = nullptr;
  _specialEnd.Stop();
  _specialEnd = StartRoutine(WaitForSpecialBallExplosion());
}

void CannonManager::OnClickParyBall() {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  const Ref<BubbleManager> loaded = BubbleOf(currentBubbleToShoot);
  if (!game || !game->GetIsNeroAvailable() || !GetIsCanFillPartyBall() || !loaded || loaded->isBeingShot) return;
  if (isSpecialBubbleInUse || (bar && bar->inUse) || delayShotCounter != 0 || !isCanShoot || !IsInGame()) return;
  if (GridManager::Instance) GridManager::Instance->RotateFireArrowList();
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayPartyBallClick();
  if (const Ref<NeroOrbTutorialManager> tutorial = NeroOrbTutorialManager::Instance) tutorial->NeroFillPressed();
  isCanShoot = false;
  if (const Ref<Hitter> hitter = currentBubbleToShoot->Get<Hitter>()) hitter->SetEnabled(false);
  loaded->isBeingShot = true;
  nextFire = Time::Now() + ReloadTime;
  game->ShotDone();
  DeductMoveCount();

  const Ref<Node> ball = currentBubbleToShoot;
  const Vec3 from = ball->Position();
  Vec3 to = from;
  const Ref<Camera> camera = Camera::Main();
  if (bar && !bar->partyBallFillers.empty() && bar->partyBallFillers.front() && camera) {
    const Rect gauge = RectOf(bar->partyBallFillers.front()->node)->ScreenRect();
    to = camera->ScreenToWorld(gauge.Center(), CameraTouchZ2D);
  }
  const Vec3 middle = (from + to) * 0.5F + Vec3(0, kSacrificeLift, -kSacrificeLift);
  Tween(ball)
      .Path({from, middle, to}, neroOrbSacrificeAnimationTime, PathShape::CatmullRom)
      .Ease(Ease::OutCubic)
      .OnComplete([this, ball] {
        if (ball) Destroy(ball);
        AddNeroXP(xpPerSacrificedBubble, true);
        isCanShoot = true;
      });
}

}  // namespace popcomb
