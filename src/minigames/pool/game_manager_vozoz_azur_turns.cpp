// The two sides' turns: the player's touch (select, drag, release; or pan the table) and the opponent's choice,
// aim and shot.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/table_pieces.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"

namespace popcomb {
namespace {

// Runs one frame of whichever side is to play. The player's path goes from a press that selects a
// ball or starts a pan, through a drag that sets PlayerLaunchVector, to a release that shoots. The
// opponent's path waits, lets SetupOpponentShot choose a ball and a launch, aims for a while and
// then shoots. Both finish through EndTurnNow, and both steer the same camera pivot and zoom.
constexpr float kTouchRay = 32;
constexpr float kAimRay = 32;
constexpr float kNearTouch = 0.5F;
constexpr float kSnapDegrees = 0.1F;
constexpr float kRotationSpeed = 8;
constexpr float kPanDegreesPerUnit = 16;
constexpr float kOpponentAimSeconds = 2;
constexpr float kOpponentLineLength = 4;
constexpr float kZoomSettled = 0.01F;
// Pocket handles, pocket pulls and the scoring space sit on the trigger layer; without this mask
// they would catch touches and block aim rays.
constexpr LayerMask kAimRayLayers = ~MaskOf(kPoolTriggerLayer);

// Looks on the collider's own node first, then on the node of the body it belongs to, so a
// collider on a child node still leads to its ball.
Ref<BallController> BallOn(const Ref<Collider3D>& collider) {
  if (!collider) return {};
  if (const Ref<BallController> ball = collider->node->Get<BallController>()) return ball;
  if (const Ref<Body3D> body = collider->AttachedBody()) return body->node->Get<BallController>();
  return {};
}

void FailureHaptic() {
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) {
    haptics->PlaySpecificHaptic(HapticTypes::Failure);
  }
}

bool IsAround(const Ref<BallController>& ball) { return ball && !ball->IsDoomed(); }

// Turns (x, y) by `degrees` counterclockwise.
Vec2 Turned(Vec2 v, float degrees) {
  // With 90 degrees, (1, 0) becomes (0, 1).
  const float r = glm::radians(degrees);
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

void GameManagerVozozAzur::UpdatePlayerTurn(float dt) {
  PoolMatchState& match = Shared();
  // Once the player has had a turn, the opponent's opening wait no longer applies.
  OpponentFirstTurnCooldown = 0;
  if (const Ref<Camera> camera = CameraNode ? CameraNode->Get<Camera>() : Ref<Camera>()) {
    if (std::abs(camera->fieldOfView - CameraInitialZoom) > kZoomSettled) {
      // Eases back from the opponent's zoom. Capping the factor at 1 keeps a long frame from
      // overshooting: from 60 toward 50, a dt of 0.1 gives 59.
      camera->fieldOfView += (CameraInitialZoom - camera->fieldOfView) * std::min(dt, 1.0F);
    }
  }
  if (PlayerTurnCameraRotation) {
    const float yaw = PivotYaw();
    const float delta = DeltaAngle(yaw, PlayerTurnCameraTargetAngle);
    if (std::abs(delta) > kSnapDegrees) {
      // Covers a share of the remaining angle each frame, 16% at a dt of 0.02, so it would never
      // quite arrive; the snap below ends it.
      SetPivotYaw(yaw + delta * std::min(kRotationSpeed * dt, 1.0F));
    } else {
      SetPivotYaw(PlayerTurnCameraTargetAngle);
      PlayerTurnCameraRotation = false;
    }
  }
  // Touches on the give-up popup, or before play starts, never reach the table.
  if (!match.IsPlaying) return;
  // The ball may have been doomed since the last frame. Dropping it with its aim line means a
  // later release shoots nothing.
  if (!IsAround(SelectedBall)) {
    SelectedBall = {};
    PlayerBallAiming = {};
  }

  if (IsMouseWentDown() && !match.TutorialEnded) {
    const Ref<Camera> camera = CameraNode ? CameraNode->Get<Camera>() : Ref<Camera>();
    const Vec3 pointer = WorldMousePosition();
    // A pan and the running camera turn would both write the pivot's yaw, so a pan cannot start
    // until the turn is done.
    const bool mayPan = pointer.y < 0 && !PlayerTurnCameraRotation;
    bool isHit = false;
    auto select = [&](const Ref<BallController>& ball) {
      SelectedBall = ball;
      match.FirstPlayerInteraction = true;
      PlayerBallAiming = ball->BallAiming;
      // Cleared so that a tap without a drag has length 0 and does not repeat the previous shot.
      PlayerLaunchVector = Vec3(0);
    };
    if (camera) {
      const Ray ray = camera->ScreenRay(Input::TouchPosition());
      const std::optional<RaycastHit3D> hit = Physics3D::Raycast(ray.origin, ray.direction, kTouchRay, kAimRayLayers);
      if (hit) {
        isHit = true;
        if (const Ref<BallController> ball = BallOn(hit->collider)) {
          if (ball->IsPlayerBall && ball->node->Position().y > 0) {
            select(ball);
          } else {
            FailureHaptic();
          }
        } else {
          // The touch missed a ball, so the space around the touched point is searched at ball
          // height. The first of the player's balls found there is taken, which need not be the
          // nearest.
          const Vec3 near{hit->point.x, Pool::kOnTableHeight, hit->point.z};
          for (const Ref<Collider3D>& collider : Physics3D::OverlapSphere(near, kNearTouch, kAimRayLayers)) {
            const Ref<BallController> ball = BallOn(collider);
            if (!ball) continue;
            if (ball->IsPlayerBall && ball->node->Position().y > 0) {
              select(ball);
              break;
            }
            FailureHaptic();
          }
          if (!SelectedBall && mayPan) {
            IsPaning = true;
            PreviousCameraParentAngle = PivotYaw();
          }
        }
      }
    }
    if (!isHit && mayPan) {
      IsPaning = true;
      PreviousCameraParentAngle = PivotYaw();
    }
    if (isHit || IsPaning) InitialTouchPosition = pointer;
  } else if (IsMouseHeld()) {
    if (SelectedBall) {
      // Measured from the finger back to the press, so pulling back shoots forward: a finger moved
      // by (0, -2) gives a drag of (0, 2).
      const Vec3 drag = InitialTouchPosition - WorldMousePosition();
      // Undoes the camera's yaw to get table directions: at a yaw of 90, the drag (0, 2) becomes
      // (2, 0).
      const Vec2 launch = Turned(Vec2(drag), -PivotYaw());
      PlayerLaunchVector = {launch, drag.z};
      if (PlayerBallAiming) PlayerBallAiming->end = Pool::AimLineEnd(launch);
    } else if (IsPaning) {
      // Worked out from the yaw and point at the press, so errors do not add up; 1.5 units to the
      // right turn the table by 24 degrees.
      SetPivotYaw(PreviousCameraParentAngle + (WorldMousePosition().x - InitialTouchPosition.x) * kPanDegreesPerUnit);
    }
  }
  if (!IsMouseUp()) return;
  if (SelectedBall) {
    if (PlayerBallAiming) PlayerBallAiming->Collapse();
    const Vec2 launch{PlayerLaunchVector.x, PlayerLaunchVector.y};
    // A shorter drag cancels the shot: the selection is dropped below and the turn goes on.
    if (glm::length(launch) > Pool::kMinLaunchLength) {
      if (const Ref<Body3D> body = SelectedBall->node->Get<Body3D>()) body->AddForce(Pool::PlayerShotForce(launch));
      if (const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance) sounds->PlayShoot();
      if (PlayerTimerText) PlayerTimerText->node->SetActive(false);
      EndTurnNow();
    }
  }
  SelectedBall = {};
  PlayerBallAiming = {};
  match.FirstPlayerInteraction = false;
  IsPaning = false;
}

void GameManagerVozozAzur::UpdateOpponentTurn(float dt) {
  if (OpponentFirstTurnCooldown > 0) {
    OpponentFirstTurnCooldown -= dt;
    return;
  }
  // Runs once per turn; ResolveTurn clears the flag after the player's turn.
  if (!OpponentShotSet) {
    SetupOpponentShot();
    if (!IsAround(ControlledOpponentBall)) {
      // Nothing to shoot with: the turn ends as a time-out does.
      EndTurnNow();
      return;
    }
    OpponentProgress = 0;
    OpponentBallAiming = ControlledOpponentBall->BallAiming;
    ControlledOpponentBall->OpponentControlledBall = true;
    OpponentShotSet = true;
  }
  if (OpponentProgress < kOpponentAimSeconds) {
    OpponentProgress += dt;
    // The line grows during the first second and then holds while the camera goes on easing: at
    // 0.5 seconds it is 2 times the launch vector.
    if (OpponentProgress < 1 && OpponentBallAiming) {
      OpponentBallAiming->end =
          Vec2(OpponentLaunchVector.x, OpponentLaunchVector.z) * (OpponentProgress * kOpponentLineLength);
    }
    if (CameraParent) {
      const float yaw = PivotYaw();
      SetPivotYaw(yaw + DeltaAngle(yaw, CameraNewTargetAngle) * std::min(dt, 1.0F));
    }
    if (const Ref<Camera> camera = CameraNode ? CameraNode->Get<Camera>() : Ref<Camera>()) {
      camera->fieldOfView += (CameraNewTargetZoom - camera->fieldOfView) * std::min(dt, 1.0F);
    }
    return;
  }
  if (OpponentBallAiming) OpponentBallAiming->Collapse();
  // Checked again because the ball can be lost while aiming. The turn still ends, but no force is
  // applied.
  if (IsAround(ControlledOpponentBall)) {
    if (const Ref<Body3D> body = ControlledOpponentBall->node->Get<Body3D>()) {
      body->AddForce(Pool::OpponentShotForce(OpponentLaunchVector));
    }
    ControlledOpponentBall->OpponentControlledBall = false;
  }
  if (const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance) sounds->PlayShoot();
  if (OpponentTimerText) OpponentTimerText->node->SetActive(false);
  EndTurnNow();
}

void GameManagerVozozAzur::SetupOpponentShot() {
  // Cleared first, so when no shot is found the caller sees no ball and ends the turn.
  ControlledOpponentBall = {};
  std::vector<Vec3> holes;
  for (const Ref<Node>& hole : Holes) {
    if (hole) holes.push_back(hole->Position());
  }
  auto tableBalls = [](const std::vector<Ref<BallController>>& balls) {
    std::vector<Pool::TableBall> out;
    for (const Ref<BallController>& ball : balls) {
      const bool exists = IsAround(ball);
      // Missing balls keep a place in the list, because the chosen index is used on OpponentBalls
      // below.
      out.push_back({.position = exists ? ball->node->Position() : Vec3(0), .exists = exists});
    }
    return out;
  };
  const std::vector<Pool::TableBall> own = tableBalls(OpponentBalls);
  const std::vector<Pool::TableBall> targets = tableBalls(PlayerBalls);
  // The ray starts inside the shooting ball, which it must not report: it is passed by.
  const Pool::ClearShot isClear = [this](Vec3 from, Vec3 toward) {
    // The first hit other than the shooter decides: a player's ball makes the shot clear, while a
    // rail or another opponent ball blocks it. This relies on the hits coming nearest first.
    for (const RaycastHit3D& hit : Physics3D::RaycastAll(from, Normalized(toward), kAimRay, kAimRayLayers)) {
      const Ref<BallController> ball = BallOn(hit.collider);
      // The shooter is recognised by standing where the ray starts.
      if (ball && !ball->IsPlayerBall && glm::distance(ball->node->Position(), from) < 1e-3F) continue;
      return ball && ball->IsPlayerBall;
    }
    return false;
  };
  const Pool::OpponentShot shot = Pool::ChooseOpponentShot(holes, own, targets, isClear, aILevel, Random::Rules());
  if (!shot.ball) return;
  ControlledOpponentBall = OpponentBalls[*shot.ball];
  OpponentLaunchVector = shot.launch;
}

}  // namespace popcomb
