/*
 * These handlers animate special bubbles with tweens: endless loops while a special waits, and a
 * closing effect when it fires or leaves. Whatever must outlast its bubble is first taken off its
 * parent, put back at its world position, and then destroyed by a timer or when its tween ends.
 * The fairies run through a chain of take-off, flight and burst, which ends by lowering the
 * cannon's pending counter. The web instead compares its ropes with the neighbouring grid cells
 * each time it is updated.
 */
#include "shooting/special_bubble_handlers.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// Detached effects and the pieces left behind go this long after they start.
constexpr double kEffectLifetime = 3;
// How far and how long a bat that flies off travels.
constexpr float kBatFlyOffSeconds = 3;
constexpr float kBatFlyOffX = 8;
constexpr float kBatFlyOffZ = -5;
// The rockets' and the arrow's idle pulse.
constexpr float kRocketGrowX = 0.17F;
constexpr float kRocketShrinkY = 0.1F;
constexpr float kFireArrowRayLength = 50;
constexpr float kFireArrowRaySeconds = 11;
// The bird's bobbing height.
constexpr float kGemBob = 0.03F;
// The fairies' bobbing, lift and flight.
constexpr float kFairiesBob = 0.025F;
constexpr float kFairiesBobSeconds = 2;
constexpr float kFairiesTakeOffScale = 2.5F;
constexpr float kFairiesShadowScale = 0.4F;
constexpr float kWebScaleOutSeconds = 0.5F;
constexpr double kWebRopeBreakAfter = 0.1;
constexpr float kRopeTorque = 50;

// Shows an effect that was kept hidden on its bubble, lets it go from the bubble and removes it later.
void PlayDetached(Ref<Node> effect) {
  // Callers empty their own reference after this call, so a second call passes null and ends here.
  if (!effect) return;
  effect->SetActive(true);
  // The world position is read before the parent is dropped and written back after, because a node
  // without a parent would otherwise take its local position as its place in the scene. Detaching
  // also keeps the effect visible when the bubble is hidden or destroyed.
  const Vec3 position = effect->Position();
  effect->SetParent({});
  effect->SetPosition(position);
  Destroy(effect, kEffectLifetime);
}

// Colours the node and its direct children; emitters nested deeper keep their own colour.
void SetStartColor(Ref<Node> effect, Color color) {
  if (!effect) return;
  if (const auto emitter = effect->Get<ParticleEmitter>()) emitter->system.settings.startColor = color;
  for (const Ref<Node> child : effect->Children()) {
    if (const auto emitter = child->Get<ParticleEmitter>()) emitter->system.settings.startColor = color;
  }
}

void ModifyPending(int val) {
  if (CannonManager::Instance) CannonManager::Instance->ModifyDelayShotCounter(val);
}

}  // namespace

// Bat.

void BatBubbleHandler::StopWings() {
  // Completing, rather than just dropping, a finite turn puts the wing at its end angle, which
  // `Land` relies on.
  _left.Complete();
  _right.Complete();
}

void BatBubbleHandler::Idle() {
  StopWings();
  if (!leftWing || !rightWing) return;
  // Both wings share one random pause, so they flap together while different bats fall out of
  // step. A draw of 3 waits 0.2 + 3 = 3.2 seconds. From the resting 80 degrees the wings then
  // swing to 75 and back.
  const float pause = wingflySpeed + static_cast<float>(Random::Range(2, 5));
  _left = Tween(leftWing).LocalRotate({0, 0, wingIdleMaxAngle}, wingflySpeed).Delay(pause).Loops(kEndless, Loop::Yoyo);
  _right =
      Tween(rightWing).LocalRotate({0, 0, -wingIdleMaxAngle}, wingflySpeed).Delay(pause).Loops(kEndless, Loop::Yoyo);
}

void BatBubbleHandler::Fly() {
  StopWings();
  if (!leftWing || !rightWing) return;
  // The turn goes from the wing's present angle to flat and back, so the stroke is widest when it
  // starts from the resting 80 degrees.
  _left = Tween(leftWing).LocalRotate({0, 0, 0}, wingflySpeed).Loops(kEndless, Loop::Yoyo);
  _right = Tween(rightWing).LocalRotate({0, 0, 0}, wingflySpeed).Loops(kEndless, Loop::Yoyo);
}

void BatBubbleHandler::Land() {
  StopWings();
  if (!leftWing || !rightWing) return;
  // The handles have to be stored before `Idle` runs, since `StopWings` reaches these turns
  // through them. The idle flap therefore starts from exactly `wingMinAngle`.
  _left = Tween(leftWing).LocalRotate({0, 0, wingMinAngle}, wingflySpeed);
  _right = Tween(rightWing).LocalRotate({0, 0, -wingMinAngle}, wingflySpeed);
  // The idle flap completes the landing turn at once.
  Idle();
}

void BatBubbleHandler::Explode() {
  const Vec3 position = node->Position();
  node->SetParent({});
  node->SetPosition(position);
  Fly();
  // Left or right with even odds. This x is a place in the world, not an offset, while y is
  // counted from the bat: at height 3 with a drop of 4 it ends at -1. The node is destroyed after
  // the same three seconds that the move takes.
  const float x = Random::Range(0, 100) < 50 ? -kBatFlyOffX : kBatFlyOffX;
  const auto drop = static_cast<float>(Random::Range(2, 10));
  Tween(node).Move({x, position.y - drop, kBatFlyOffZ}, kBatFlyOffSeconds);
  Destroy(node, kBatFlyOffSeconds);
}

// Clone.

void CloneBubbleHandler::OnFrame() {
  // Scaled by the frame time, so the speed does not depend on the frame rate: at 45, a frame of
  // 0.02 seconds turns it by 0.9.
  if (clonerotator) clonerotator->Rotate({0, 0, rotatorSpeed * Time::Delta()});
}

void CloneBubbleHandler::Clone(BubbleType clonedType) {
  Tween(node).Sequence().Then(Tween(node).Scale(1.1F, 0.2F)).Then(Tween(node).Scale(1, 0.15F));
  if (clonerotator) clonerotator->SetActive(false);
  if (!cloneEffect) return;
  // The colour goes in before `PlayDetached` switches the effect on. A type without a case leaves
  // the effect in the colour it already has.
  switch (clonedType) {
    case BubbleType::RED: SetStartColor(cloneEffect, redColorEffect); break;
    case BubbleType::BLUE: SetStartColor(cloneEffect, blueColorEffect); break;
    case BubbleType::GREEN: SetStartColor(cloneEffect, greenColorEffect); break;
    case BubbleType::YELLOW: SetStartColor(cloneEffect, yellowColorEffect); break;
    case BubbleType::BLACK: SetStartColor(cloneEffect, blackColorEffect); break;
    case BubbleType::CYAN: SetStartColor(cloneEffect, cyanColorEffect); break;
    default: break;
  }
  PlayDetached(cloneEffect);
  cloneEffect = {};
}

// Cloud.

void CloudBubbleHandler::DestroyCloud() {
  const Vec3 position = node->Position();
  node->SetParent({});
  node->SetPosition(position);
  // The puff has to leave before the cloud shrinks and is destroyed after one second, as it is
  // kept for three.
  PlayDetached(cloudExplosionEffect);
  cloudExplosionEffect = {};
  if (myCloudSprite) {
    for (const Ref<SpriteRenderer> sprite : myCloudSprite->GetAll<SpriteRenderer>()) Tween(sprite).Fade(0, 1);
    if (const auto sprite = myCloudSprite->Get<SpriteRenderer>()) Tween(sprite).Fade(0, 1);
  }
  Tween(node).Scale(0, 1).OnComplete([this] { Destroy(node); });
}

// Fire arrow.

void FireArrowBubbleHandler::Idle() {
  if (!rocket) return;
  // The targets are worked out from the scale at this moment, so this should run while the rocket
  // is at rest. From a scale of 1, x stretches to 1.17 in the first second; y starts a second
  // later toward 0.9, so one shrinks as the other returns.
  const Vec3 scale = rocket->LocalScale();
  Tween(rocket).ScaleX(scale.x * (1 + kRocketGrowX), 1).Loops(kEndless, Loop::Yoyo);
  Tween(rocket).ScaleY(scale.y * (1 - kRocketShrinkY), 1).Delay(1).Loops(kEndless, Loop::Yoyo);
}

void FireArrowBubbleHandler::Explode() {
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRocket();
  if (rocketEffect && rocket) {
    rocketEffect->SetActive(true);
    const Vec3 start = rocketEffect->Position();
    rocketEffect->SetParent({});
    rocketEffect->SetPosition(start);
    // The flying part is already off its parent, so hiding the bubble and the rocket below does
    // not hide it. It covers 50 units in 11 seconds, about 4.5 a second on average, and is
    // destroyed when the move ends.
    Tween(rocketEffect).Move(rocket->Position() + rocket->Right() * kFireArrowRayLength, kFireArrowRaySeconds);
    Destroy(rocketEffect, kFireArrowRaySeconds);
    rocketEffect = {};
  }
  PlayDetached(fireArrowEffect);
  fireArrowEffect = {};
  if (bubble) bubble->SetActive(false);
  if (rocket) rocket->SetActive(false);
}

// Bird.

void GemBubbleHandler::OnFirstFrame() {
  if (!gem) return;
  // The target is a local height, not an offset: the figure bobs between its starting height of 0
  // and 0.03.
  Tween(gem).LocalMoveY(kGemBob, animationDuration).Ease(Ease::Linear).Loops(kEndless, Loop::Yoyo);
}

void GemBubbleHandler::Collect() {
  // The flag is never reset here, so showing the node again does not let the same bird be counted
  // twice.
  if (gemCollected) return;
  gemCollected = true;
  if (GameManager::Instance) GameManager::Instance->GemCollected(node->Position(), true);
  node->SetActive(false);
}

// Line burst.

void LineBurstBubbleHandler::Idle() {
  if (!rocketAll) return;
  const Vec3 scale = rocketAll->LocalScale();
  Tween(rocketAll).ScaleX(scale.x * (1 + kRocketGrowX), 1).Loops(kEndless, Loop::Yoyo);
  Tween(rocketAll).ScaleY(scale.y * (1 - kRocketShrinkY), 1).Delay(1).Loops(kEndless, Loop::Yoyo);
}

void LineBurstBubbleHandler::Explode() {
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRocket();
  // Only the rockets are hidden and the effect let go; the handler's own node stays.
  if (rocketAll) rocketAll->SetActive(false);
  PlayDetached(lineBurstEffect);
  lineBurstEffect = {};
}

// Mini bomb.

void MiniBombBubbleHandler::Explode() {
  // Both effects leave the node within this same call, so the half-second shrink does not carry
  // them along.
  Tween(node).Scale(0, 0.5F);
  if (sparks) sparks->SetActive(false);
  if (miniBombSprite) miniBombSprite->SetActive(false);
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayBombExplode();
  PlayDetached(bombEffect);
  PlayDetached(bombBreakEffect);
  bombEffect = {};
  bombBreakEffect = {};
}

// Fairies.

void FairiesBubbleHandler::Idle() {
  // One random wait serves both loops below. With d = 3 and `fanOffSpeed` 1, the turning loop
  // lasts 3 + 1 + 2 + 1 = 7 seconds and the scaling loop 3 + 0.75 + 0.25 = 4, so they start
  // together and then drift apart.
  const float d = Random::Range(2.0F, 4.0F);
  // Here the target is built from the present height, so the fairies bob around wherever they were
  // placed.
  Tween(node).LocalMoveY(node->LocalPosition().y + kFairiesBob, kFairiesBobSeconds).Loops(kEndless, Loop::Yoyo);
  if (!fanOff) return;
  const Ref<Node> fan = fanOff->node;
  Tween(fan)
      .Sequence()
      .Wait(d)
      .Then(Tween(fan).LocalRotate({0, 0, fanOffRotationAngle}, fanOffSpeed).Ease(Ease::Linear))
      .Then(Tween(fan).LocalRotate({0, 0, -fanOffRotationAngle}, 2 * fanOffSpeed).Ease(Ease::Linear))
      .Then(Tween(fan).LocalRotate({0, 0, 0}, fanOffSpeed).Ease(Ease::Linear))
      .Loops(kEndless);
  const float scale = fan->LocalScale().x;
  Tween(fan)
      .Sequence()
      .Wait(d)
      .Then(Tween(fan).Scale(scale * (1 + fanOffScaleIdle), 0.75F * fanOffSpeed))
      .Then(Tween(fan).Scale(scale, 0.25F * fanOffSpeed))
      .Loops(kEndless);
}

void FairiesBubbleHandler::TakeOff() {
  isTookOff = true;
  const Ref<GridManager> grid = GridManager::Instance;
  const float duration = grid ? grid->fairyTakeOffDuration : 0.5F;
  const Vec3 position = node->Position();
  node->SetParent({});
  node->SetPosition(position);
  node->SetLocalScale(1);
  // The lift ends a tenth of a second before the growth does, so the grid's duration has to stay
  // above 0.1. With the fallback of 0.5 the lift takes 0.4 seconds, and growing, holding and
  // shrinking take 1.5 in all.
  Tween(node).MoveZ(-1, duration - 0.1F).Relative();
  if (fanOn) fanOn->SetActive(true);
  if (fanOff) fanOff->node->SetActive(false);
  Tween(node)
      .Sequence()
      .Then(Tween(node).Scale(kFairiesTakeOffScale, duration))
      .Wait(duration)
      .Then(Tween(node).Scale(1, duration));
  if (shadow) {
    shadow->SetActive(true);
    Tween(shadow).Scale(kFairiesShadowScale, duration);
    Tween(shadow).Move({-0.1F, -0.1F, 0}, duration).Relative();
  }
}

void FairiesBubbleHandler::FlyToBubble(Ref<GridMember> randomBubbleToExplode) {
  const Ref<GridManager> grid = GridManager::Instance;
  const float duration = grid ? grid->fairyMoveDuration : 1.25F;
  const Vec3 start = node->Position();
  // The middle point bends the path upward and pulls it along z. From (1, 2, -1) with a draw of
  // 0.6 it lies at (1, 2.6, -1.5).
  Vec3 middle = start + Vec3(0, Random::Range(0.5F, 0.75F), 0);
  middle.z -= 0.5F;
  // Without a target the flight comes back to its start, and the arrival is still reported, with a
  // null bubble.
  const Vec3 end = randomBubbleToExplode ? randomBubbleToExplode->node->Position() : start;
  Tween(node)
      .Path({start, middle, end}, duration, PathShape::CatmullRom)
      .Ease(Ease::InQuint)
      .OnComplete([this, randomBubbleToExplode] {
        // The grid learns of the arrival before `Explode` lowers the pending counter and destroys
        // this node.
        if (GridManager::Instance) GridManager::Instance->FairiesArrived(randomBubbleToExplode);
        Explode();
      });
}

void FairiesBubbleHandler::Explode() {
  // Nothing in this handler raises the counter, so whoever sends the fairies off has to. Unless a
  // special bubble is loaded, the aim line stays off until it is back at zero.
  ModifyPending(-1);
  if (fairyExplosionEffect) {
    const Ref<Node> burst = Instantiate(fairyExplosionEffect, node->Position());
    SetStartColor(burst, explosionColor);
    Destroy(burst, kEffectLifetime);
  }
  Destroy(node);
}

// Spider web.

namespace {

// The indices follow `directionsOrder`, and each entry must name the same two knots as the ring in
// the overlay template, where the ropes are placed. Entry 0, {4, 0}, is the rope from left to
// top-left.
struct RopeEnds {
  int first;
  int second;
};

// Which knots each outer rope joins, by the index of the knot in the web's order: top-left, top-right,
// bottom-left, bottom-right, left, right.
constexpr std::array<RopeEnds, 6> kOuterRopeKnots{{{4, 0}, {0, 1}, {1, 5}, {5, 3}, {3, 2}, {2, 4}}};

}  // namespace

void SpiderBubbleHandler::OnWake() {
  // One outer rope stands for all twelve; without it the field keeps its default of 1.
  if (outerRopes[1]) defaultRopeScale = outerRopes[1]->LocalScale().x;
  for (const GridDirection direction : directionsOrder) bubblesAvailabilty[direction] = false;
}

void SpiderBubbleHandler::UpdateSpiderConnections(bool isInstaniateRopeEffect) {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid || !connectedBubbleManager || !connectedBubbleManager->myGridMember) return;
  const Ref<GridMember> member = connectedBubbleManager->myGridMember;
  const int c = member->column;
  const int r = member->RowIndex();
  constexpr std::array<int, 6> kRowOffsets{-1, -1, 1, 1, 0, 0};
  constexpr std::array<int, 6> kEvenColumnOffsets{-1, 0, -1, 0, -1, 1};
  constexpr std::array<int, 6> kOddColumnOffsets{0, 1, 0, 1, -1, 1};
  // Odd rows sit half a cell to the right, so the diagonal neighbours depend on the row's parity.
  // For column 3 in row 4 the top neighbours are columns 2 and 3 of row 3; in row 5 they are
  // columns 3 and 4 of row 4.
  const auto& columnOffsets = r % 2 == 0 ? kEvenColumnOffsets : kOddColumnOffsets;
  std::array<bool, 6> isAvailable{};
  for (size_t i = 0; i < directionsOrder.size(); ++i) {
    const int nc = c + columnOffsets[i];
    const int nr = r + kRowOffsets[i];
    // The range check comes first, so `At` is never asked for a cell outside the grid.
    isAvailable[i] = grid->CheckInIndexValidRange(nc, nr) && static_cast<bool>(grid->grid.At(nc, nr));
    bubblesAvailabilty[directionsOrder[i]] = isAvailable[i];
    if (allKnots[i]) allKnots[i]->SetActive(isAvailable[i]);
  }
  const auto update = [this, isInstaniateRopeEffect](Ref<Node> rope, bool isDue) {
    if (!rope) return;
    Tween(rope).Scale(rope->LocalScale(), 0).Complete();
    // Only a change of state acts: a rope already shown does not grow again, and one already
    // hidden drops no second piece.
    if (isDue && !rope->IsActiveSelf()) {
      rope->SetActive(true);
      rope->SetLocalScale({0, 0, 1});
      Tween(rope).Scale({defaultRopeScale, defaultRopeScale, 1}, ropeShowHideDuration).Ease(Ease::OutBack);
    } else if (!isDue && rope->IsActiveSelf()) {
      if (isInstaniateRopeEffect) InstaniateDestroyRopeEffect(rope);
      rope->SetActive(false);
    }
  };
  for (size_t i = 0; i < outerRopes.size(); ++i) {
    const RopeEnds ends = kOuterRopeKnots[i];
    // An outer rope needs bubbles at both ends, an inner one only at its own. With just left and
    // top-left filled, outer rope 0 and inner ropes 0 and 4 show.
    update(outerRopes[i],
           isAvailable[static_cast<size_t>(ends.first)] && isAvailable[static_cast<size_t>(ends.second)]);
  }
  for (size_t i = 0; i < innerRopes.size(); ++i) update(innerRopes[i], isAvailable[i]);
}

void SpiderBubbleHandler::InstaniateDestroyRopeEffect(Ref<Node> ropeObject) {
  if (!DestoyRopeEffect || !ropeObject) return;
  const Ref<Node> piece = Instantiate(DestoyRopeEffect, ropeObject->Position(), ropeObject->Rotation());
  if (const Ref<Body2D> body = piece->Get<Body2D>()) {
    // The sideways push is random in both directions and the upward one fixed, so pieces hop up
    // and scatter. A template without a body leaves the piece in place until it is removed.
    body->AddForce({Random::Range(-ropePushHorizontalPower, ropePushHorizontalPower), ropePushVerticalPower});
    body->AddTorque(kRopeTorque);
  }
  Tween(piece).MoveZ(-0.5F, 0.1F);
  Destroy(piece, kEffectLifetime);
}

void SpiderBubbleHandler::DestroySpider() {
  // This must fire before the half-second shrink destroys the node, and 0.1 does. Ropes break only
  // where a neighbouring cell is empty by then; if the bubble or its grid member is gone, the
  // update returns early and none break.
  After(kWebRopeBreakAfter, [this] { UpdateSpiderConnections(true); });
  const Vec3 position = node->Position();
  node->SetParent({});
  node->SetPosition(position);
  Tween(node).Scale(0, kWebScaleOutSeconds).OnComplete([this] { Destroy(node); });
}

}  // namespace popcomb
