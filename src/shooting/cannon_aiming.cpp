// The player's hand on the cannon: the touch turns the barrel, a release above the limiter fires, and firing sends
// the loaded ball off along the aim.
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "grid/grid_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/aim_rules.h"
#include "shooting/aimed_balls.h"
#include "shooting/bounce_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/cannon_view.h"
#include "shooting/field_layers.h"
#include "shooting/hitter.h"
#include "shooting/projectile_reflection_emitter.h"

namespace popcomb {
namespace {

// A panel of the booster bar is open: the hint, the buy panel or the tutorial.
bool IsBoosterBarInUse() {
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  return bar && bar->inUse;
}

// The touch is read a little above the finger.
constexpr float kTouchLiftPixels = 10;
// Bonus-stage throws: speed and gravity with and without the catching cups.
constexpr float kBonusCupsSpeed = 0.8F;
constexpr float kBonusCupsGravity = 0.5F;
constexpr float kBonusSpeed = 1.4F;
constexpr float kBonusGravity = 0.85F;
constexpr double kBonusStarDelay = 0.2;

// Held means on the screen after the frame it began.
bool IsTouchHeld() { return Input::TouchHeld() && !Input::TouchBegan(); }

GameState StateNow() {
  const Ref<GameManager> game = GameManager::Instance;
  return game ? game->gameState : GameState::MainMenu;
}

void FadeTopPanels(bool isShow) {
  if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) {
    ui->FadeStarsPanel(isShow);
    ui->FadeTopRightPanel(isShow);
  }
}

bool IsStarsPanelOpaque() {
  const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance;
  return ui && ui->starsPanelCanvasGroup && ui->starsPanelCanvasGroup->alpha >= 1;
}

}  // namespace

bool CannonManager::CheckIfShotIsCancelled() const {
  if (!Input::TouchHeld() && !Input::TouchEnded()) return true;
  return Input::TouchPosition().y <= shotLimiterScreenPosition.y;
}

void CannonManager::UpdateIsIgnoreClick() {
  if (Input::TouchBegan()) {
    if (!UI::IsTouchOverInterface()) {
      isIgnoreClick = false;
      return;
    }
    // Buttons here take no selection as text fields do, so the control the press went to stands for it: the
    // release of a press on a panel's button (buying a booster that then loads) must not fire.
    const Ref<Node> selected = UI::Selected() ? UI::Selected() : UI::PressTarget(Input::TouchPosition());
    if (selected) {
      isIgnoreClick = true;
      if (selected->Name() == kSwitchBallButtonName) isClickOnSwitchBall = true;
    }
    return;
  }
  if (Input::TouchEnded()) {
    // A drag from the swap button into the field still fires.
    if (isClickOnSwitchBall && !CheckIfShotIsCancelled()) isIgnoreClick = false;
    isClickOnSwitchBall = false;
  }
}

void CannonManager::OnFrame() {
  if (IsTouchHeld() && !CheckIfShotIsCancelled() && actualCannon) {
    if (const Ref<Camera> camera = Camera::Main()) {
      const Vec2 touch = Input::TouchPosition() + Vec2(0, kTouchLiftPixels / Screen::PixelsPerUnit());
      const Vec3 point = camera->ScreenToWorld(touch, touchZpos);
      actualCannon->SetLocalAngles({0, 0, BarrelAngleTo(actualCannon->Position2D(), Vec2(point), shootAngleLimit)});
    }
  }
  const bool isHidingPanels = ABManager::_GeneralSettingsConfig().isHideTopPanelsOnShooting;
  if (isHidingPanels && Input::TouchEnded()) FadeTopPanels(true);
  // Touches are followed in every state: a button that starts play again (a revive, an opened lock) is let go on
  // the frame it plays on, and its release must not fire.
  UpdateIsIgnoreClick();
  if (StateNow() != GameState::InGame) return;
  if (CheckIfShotIsCancelled()) return;
  if (isHidingPanels && (Input::TouchBegan() || (IsTouchHeld() && IsStarsPanelOpaque()))) FadeTopPanels(false);

  const bool canFire = Input::TouchEnded() && delayShotCounter == 0 && !isIgnoreClick && movesCount > 0 &&
                       Time::Now() >= nextFire && isCanShoot && !isAutoShootModeOn && !IsBoosterBarInUse();
  if (!canFire) return;
  if (isSpecialBubbleInUse) {
    if (!IsValidSpecialBallShot()) return;
    nextFire = Time::Now() + ReloadTime;
    ShootSpecialBall();
    return;
  }
  // Only a loaded ball that has not left yet can be fired; any other release changes nothing.
  const Ref<BubbleManager> loaded = currentBubbleToShootManager;
  if (!currentBubbleToShoot || !loaded || loaded->isBeingShot) return;
  // A loaded party ball fires only while it aims at a bubble.
  if (loaded->myBubbleType == BubbleType::NERO_ORB && !IsValidNeroShot()) return;
  nextFire = Time::Now() + ReloadTime;
  ShootBall();
  ++count;
  const Ref<GridManager> grid = GridManager::Instance;
  if (grid && count == grid->countForAutoFall) {
    count = 0;
    grid->FallDown();
  }
  DeductMoveCount();
}

void CannonManager::ShootBall() {
  const Ref<Node> ball = currentBubbleToShoot;
  const Ref<BubbleManager> bubble = currentBubbleToShootManager;
  if (!ball || !bubble || bubble->isBeingShot) return;
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayShoot();
  if (const Ref<PartyBall> party = ball->Get<PartyBall>()) party->BallShot();
  bubble->ToggleTrail(true);
  bubble->isBeingShot = true;
  const Ref<Body2D> body = bubble->myRigidbody2D;
  if (body) {
    body->SetType(BodyType::Dynamic);
    body->SetGravityScale(0);
  }
  const Ref<Hitter> hitter = ball->Get<Hitter>();
  if (hitter && projectileLogic) hitter->SetFakeDestination(projectileLogic->lastLinePoint);
  const Vec2 up = actualCannon ? Vec2(actualCannon->Up()) : Vec2(0, 1);
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || game->gameState != GameState::Bonus) {
    if (const Ref<BounceManager> bounce = ball->GetInChildren<BounceManager>())
      bounce->Shoot(up * ShootPower, ShootPower);
    _lastShotBall = ball;
    _isLastShotLanded = false;
    if (game) game->ShotDone();
    return;
  }
  // A bonus ball is a free throw: it arcs up and falls into the field, worth a star.
  if (hitter) hitter->SetEnabled(false);
  if (const Ref<BounceManager> bounce = ball->GetInChildren<BounceManager>()) RemoveComponentNow(bounce);
  // Unlike a shot in flight it lands on the star floor, and it falls into the cups.
  ball->SetLayer(FieldLayer::kBonusBall);
  const bool isCups = ABManager::_RemoteConfigSettings().ExtraMovesCollector;
  if (isCups) {
    bubble->isShotInBonus = true;
    // Caught or lost below the cannon, each bonus ball lowers the falling count once.
    bubble->CheckIfFallInExtraMoves();
  }
  if (body) {
    body->SetGravityScale(isCups ? kBonusCupsGravity : kBonusGravity);
    body->SetVelocity(up * ShootPower * (isCups ? kBonusCupsSpeed : kBonusSpeed));
  }
  AfterReal(kBonusStarDelay, [ball] {
    const Ref<GameManager> flow = GameManager::Instance;
    if (flow && ball) flow->AddStars(1, ball->Position(), false);
  });
}

void CannonManager::ShootSpecialBall() {
  const Ref<Node> ball = currentSpecialBubbleToShoot;
  const Ref<BubbleManager> bubble = ball ? ball->Get<BubbleManager>() : Ref<BubbleManager>();
  // A booster ball stays loaded until its effect is over: a second release must not relaunch it and spend again.
  if (!ball || !bubble || bubble->isBeingShot) return;
  if (const Ref<AimedBall> aimed = ball->Get<AimedBall>()) aimed->BallShot();
  if (bubble->myBubbleType != BubbleType::STEELBALL) {
    if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) bar->BoosterShotDone();
  }
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayShoot();
  bubble->ToggleTrail(true);
  bubble->isBeingShot = true;
  if (const Ref<Body2D> body = bubble->myRigidbody2D) {
    body->SetType(BodyType::Dynamic);
    body->SetGravityScale(0);
  }
  if (const Ref<Hitter> hitter = ball->Get<Hitter>(); hitter && projectileLogic) {
    hitter->SetFakeDestination(projectileLogic->lastLinePoint);
  }
  const Vec2 up = actualCannon ? Vec2(actualCannon->Up()) : Vec2(0, 1);
  if (const Ref<BounceManager> bounce = ball->GetInChildren<BounceManager>())
    bounce->Shoot(up * ShootPower, ShootPower);
  if (!isAutoShootModeOn) {
    _specialEnd.Stop();
    _specialEnd = StartRoutine(WaitForSpecialBallExplosion());
  }
}

bool CannonManager::IsValidNeroShot() const {
  const Ref<PartyBall> party = currentBubbleToShoot ? currentBubbleToShoot->Get<PartyBall>() : Ref<PartyBall>();
  return party && party->isCanShoot;
}

bool CannonManager::IsValidSpecialBallShot() const {
  const Ref<BubbleManager> bubble =
      currentSpecialBubbleToShoot ? currentSpecialBubbleToShoot->Get<BubbleManager>() : Ref<BubbleManager>();
  if (!bubble || bubble->isBeingShot) return false;
  switch (bubble->myBubbleType) {
    case BubbleType::BOMB:
    case BubbleType::FIREBALL:
    case BubbleType::STEELBALL: return true;
    default: {
      const Ref<AimedBall> aimed = currentSpecialBubbleToShoot->Get<AimedBall>();
      return aimed && aimed->isCanShoot;
    }
  }
}

void CannonManager::NoteShotLanded(Ref<Node> ball) {
  if (ball == _lastShotBall) _isLastShotLanded = true;
}

bool CannonManager::IsLastShotResolved() const { return !_lastShotBall || _isLastShotLanded; }

}  // namespace popcomb
