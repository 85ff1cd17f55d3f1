/*
 * Runs one ball of the pool minigame: its look, aim line and highlight ring each frame, its
 * slowing each physics step, and its reactions to other balls, bounds, corner bumps and holes.
 * Colliders are told apart by parts of their node names. Scores and turn flags live in the match
 * state shared through GameManagerVozozAzur, which this code both reads and changes. Potting takes
 * two triggers: a hole handle is remembered for placing the effect, and the board's scoring
 * collider then calls Score, which awards the point and usually destroys the ball.
 */
#include "minigames/pool/ball_controller.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/pool_feedback.h"
#include "minigames/pool/table_pieces.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kHardKnock = 4;
constexpr float kKnockShake = 0.5F;
constexpr float kKnockIntensity = 0.25F;
constexpr float kPotIntensity = 0.5F;
// A divisor applied once a physics step: a speed of 1 becomes about 0.99 after one step.
constexpr float kIdleDamping = 1.01F;
constexpr float kBumperPush = 256;
constexpr float kRingWidth = 0.8F;
constexpr float kRingGrowth = 0.4F;
constexpr float kRingPulse = 0.1F;
constexpr float kAimLineAlpha = 0.8F;
constexpr float kRandomTurn = 90;
constexpr Color kBadAimColor{1, 0.4F, 0.4F, 1};

// A case-sensitive substring test, so "Ball" matches any collider whose node name contains it.
// Renaming such nodes in the scene changes which branch runs. A null collider matches nothing.
bool NameHas(const Ref<Collider3D>& collider, std::string_view part) {
  return collider && collider->node->Name().find(part) != std::string::npos;
}

void Medium() {
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayMeduimHaptic();
}

Ref<AudioCustomManager> Sounds() { return AudioCustomManager::sharedInstance; }

}  // namespace

void BallController::OnWake() {
  PoolMatchState& match = GameManagerVozozAzur::Shared();
  // Kept for the tutorial, where Score puts a potted player ball back here.
  InitialPosition = node->Position();
  CheeringWordsParent = FindNode("Game UI/Cheering Words Parent");
  const bool isSoccer = match.BoardType == 1;
  if (const Ref<MeshRenderer> look = node->Get<MeshRenderer>()) look->mesh = isSoccer ? SoccerBallMain : SolidBallMain;
  if (const Ref<Node> decoration = node->Find("Ball Decoration")) {
    if (const Ref<MeshRenderer> look = decoration->Get<MeshRenderer>()) {
      look->mesh = isSoccer ? SoccerBallDecoration : SolidBallDecoration;
    }
  }
  // Remembers which board the ball belongs to; Score compares it with the board being scored by
  // then.
  BoardIndex = match.ScoringBoard;
  RandomStream& random = Random::Looks();
  node->SetLocalAngles({kRandomTurn * random.Value(), kRandomTurn * random.Value(), kRandomTurn * random.Value()});
}

void BallController::OnFrame() {
  const PoolMatchState& match = GameManagerVozozAzur::Shared();
  const float dt = Time::Delta();
  // The aim line and ring keep the table's orientation while the ball rolls.
  const Ref<GameManagerVozozAzur> flow = GameManagerVozozAzur::Instance;
  // Without a game manager instance the line and ring fall back to no rotation.
  const Quat tableTurn = flow ? flow->node->Rotation() : kNoRotation;
  if (BallAiming) BallAiming->node->SetRotation(tableTurn);
  if (PlayerBallHighlight) {
    PlayerBallHighlight->node->SetRotation(tableTurn);
    PlayerBallHighlight->node->SetPosition(node->Position());
  }
  if (IsPlayerBall && match.IsPlaying && PlayerBallHighlight) {
    const bool isPlayable = match.IsPlayerTurn && !match.TurnEnded && !match.FirstPlayerInteraction &&
                            !match.IsCameraTransitioning && !match.TutorialEnded;
    if (isPlayable) {
      // Wraps from 1 back to 0 to keep the pulse repeating, while HighlightProgress stops at 1 and
      // holds the ring wide. Once the ball is not playable both run down to 0 instead, so the ring
      // shrinks gradually.
      AdditionalHighlightProgress = std::fmod(AdditionalHighlightProgress + dt, 1.0F);
      HighlightProgress = std::min(HighlightProgress + dt, 1.0F);
    } else {
      AdditionalHighlightProgress = std::max(AdditionalHighlightProgress - dt, 0.0F);
      HighlightProgress = std::max(HighlightProgress - dt, 0.0F);
    }
    // At rest the width is 0.8. With HighlightProgress at 1 and the pulse halfway, at 0.5, the
    // sine is 1 and the width is 0.8 + 0.4 + 0.1 = 1.3. The sine is 0 at both ends of the cycle,
    // so the wrap causes no jump.
    PlayerBallHighlight->startWidth = kRingWidth + kRingGrowth * HighlightProgress +
                                      kRingPulse * std::sin(std::numbers::pi_v<float> * AdditionalHighlightProgress);
  }
  // Done once, on the first frame rather than on waking, so an IsPlayerBall or colour assigned in
  // between still counts. Later changes to them do not reach the renderers unless ColorSet is
  // cleared.
  if (!ColorSet) {
    ColorSet = true;
    const Color colour = IsPlayerBall ? PlayerColor : OpponentColor;
    if (const Ref<MeshRenderer> look = node->Get<MeshRenderer>()) look->color = colour;
    if (BallAiming) {
      BallAiming->startColor = colour.WithAlpha(kAimLineAlpha);
      BallAiming->endColor = colour.WithAlpha(kAimLineAlpha);
    }
    if (PlayerBallHighlight) {
      PlayerBallHighlight->startColor = colour;
      PlayerBallHighlight->node->SetActive(IsPlayerBall);
    }
  }
}

void BallController::OnPhysicsStep() {
  const Ref<Body3D> body = node->Get<Body3D>();
  if (!body) return;
  const float speed = glm::length(body->Velocity());
  // Extra damping acts only strictly between the two idle speeds: faster shots keep their pace,
  // and a ball at or below the minimum is left alone.
  if (speed <= MINIMUM_IDLE_VELOCITY || speed >= MAXIMUM_IDLE_VELOCITY) return;
  body->SetVelocity(body->Velocity() / kIdleDamping);
  body->SetAngularVelocity(body->AngularVelocity() / kIdleDamping);
}

void BallController::OnContactBegin3D(const Contact3D& contact) {
  if (!GameManagerVozozAzur::Shared().IsPlaying) return;
  if (NameHas(contact.other, "Ball")) {
    if (TutorialCursor) TutorialCursor->Destroy = true;
    if (const Ref<AudioCustomManager> sounds = Sounds()) sounds->PlayBubbleCollide();
    const Ref<Body3D> body = node->Get<Body3D>();
    // Only this ball's own speed is measured, not the speed of the ball it met. At exactly 4 the
    // knock still counts as light.
    if (body && glm::length(body->Velocity()) > kHardKnock) {
      CameraController::StartShake(kKnockShake, kKnockIntensity);
      if (BallsCollisionEffect) Instantiate(BallsCollisionEffect, contact.point);
      Medium();
    } else if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) {
      haptics->PlayLightHaptic();
    }
    return;
  }
  if (NameHas(contact.other, "Bounds Collider")) {
    if (const Ref<AudioCustomManager> sounds = Sounds()) sounds->PlayFakeCollide();
  }
}

void BallController::OnContactStay3D(const Contact3D& contact) {
  if (!NameHas(contact.other, "Corner Bump")) return;
  CameraController::StartShake(kKnockShake, kKnockIntensity);
  if (BallsCollisionEffect) Instantiate(BallsCollisionEffect, contact.point);
  Medium();
  // The push points from the contact towards the ball's centre and grows with their distance: 0.5
  // apart gives a force of 128. It is added again on each call while the contact lasts.
  if (const Ref<Body3D> body = node->Get<Body3D>()) body->AddForce((node->Position() - contact.point) * kBumperPush);
}

void BallController::OnTriggerStay3D(Ref<Collider3D> other) {
  if (NameHas(other, "Hole Handle")) {
    LastHoleHandle = other->node;
    return;
  }
  // The trigger keeps reporting while the ball is inside, so Scored is what stops a second point.
  if (NameHas(other, "Board Scoring Collider") && !Scored) Score();
}

void BallController::StopDead() {
  const Ref<Body3D> body = node->Get<Body3D>();
  if (!body) return;
  body->SetVelocity(Vec3(0));
  body->SetAngularVelocity(Vec3(0));
}

void BallController::ShowWord(const std::string& word, std::optional<Color> color) {
  PoolMatchState& match = GameManagerVozozAzur::Shared();
  // The previous word is sent away before the checks below, so it goes even when no new word can
  // be shown.
  if (match.PreviousCheeringWord) match.PreviousCheeringWord->IsDisappearing = true;
  if (!CheeringWord || !CheeringWordsParent) return;
  const Ref<Node> copy = Instantiate(CheeringWord, CheeringWordsParent);
  if (const Ref<Label> label = copy->Get<Label>()) {
    label->text = Localized(word);
    // Without a colour the label keeps the one from its template.
    if (color) label->color = *color;
  }
  match.PreviousCheeringWord = copy->Get<CheeringWordController>();
}

void BallController::Score() {
  PoolMatchState& match = GameManagerVozozAzur::Shared();
  // A ball of a board the match has left behind counts for nothing: its round is over.
  if (BoardIndex < match.ScoringBoard) {
    // Set before Destroy so that another trigger report cannot score the ball again.
    Scored = true;
    Destroy(node);
    return;
  }
  const bool isTutorial = match.IsTutorialLevel;
  // An opponent's ball scores once in the tutorial too, though it lasts until the frame ends.
  if (!isTutorial || !IsPlayerBall) Scored = true;
  if (const Ref<AudioCustomManager> sounds = Sounds()) sounds->PlayBubbleCollect();
  Medium();
  // The effect needs a hole handle touched earlier; without one the ball still scores, only
  // without the effect.
  if (LastHoleHandle && BallScoringEffect) {
    Instantiate(BallScoringEffect, LastHoleHandle->Position() - Vec3(0, 1, 0), AngleAxis(-90, kRight));
  }
  // True outside the tutorial when the player's shot has been taken but the turn is still theirs;
  // only then does a pot bring up a word.
  const bool isPlayersSettlingShot = !isTutorial && match.IsPlayerTurn && match.TurnEnded;
  if (!IsPlayerBall) {
    if (isPlayersSettlingShot) {
      ShowWord(ScoringWords[Random::Looks().Range(0, static_cast<int>(ScoringWords.size()))], std::nullopt);
      match.FlashCooldown = 1;
    }
    if (OpponentControlledBall) match.ControlledOpponentBallScored = true;
    // Points go by whose ball fell, not by who shot: an opponent's ball gives the player one, and
    // the player's own ball gives the opponent one.
    match.PlayerScore += 1;
  } else if (isTutorial) {
    // In the tutorial the player's ball costs no point. It is stopped and put back at its start,
    // and since Scored stays false it can be potted again.
    StopDead();
    node->SetPosition(InitialPosition);
    if (const Ref<Body3D> body = node->Get<Body3D>()) body->SetVelocity(Vec3(0));
  } else {
    if (isPlayersSettlingShot) {
      ShowWord(BadAimingWords[Random::Looks().Range(0, static_cast<int>(BadAimingWords.size()))], kBadAimColor);
    }
    match.OpponentScore += 1;
  }
  CameraController::StartShake(kKnockShake, kPotIntensity);
  // The tutorial's player ball is the one case that survives, having just been put back for
  // another try.
  if (!(isTutorial && IsPlayerBall)) Destroy(node);
}

}  // namespace popcomb
