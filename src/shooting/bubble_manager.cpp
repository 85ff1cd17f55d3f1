/*
 * Carries one bubble through its life: tag, layer and body settings for the cannon or the grid, an
 * optional change from a 2D to a 3D body, recolouring, flashes, the explosion effect and the final
 * fall. Most steps check for the parts they need and do less, or nothing, when these are absent.
 * Brightening depends on isUsingSpriteMode: a sprite changes its flash value, a model its tint.
 * The component disables itself on its first frame, and StartMakingRollSound enables it again so
 * that OnFrame can watch the speed.
 */
#include "shooting/bubble_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact2d.h"
#include "engine/physics2d/fixed_joint2d.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "grid/special_rules.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"
#include "shooting/special_bubble_handlers.h"

namespace popcomb {
namespace {

// A wall hit this fast buzzes the phone.
constexpr float kWallHapticSpeed = 7;

// Sets the start colour of an effect and of its direct children's effects.
void TintEffect(Ref<Node> effect, Color color) {
  if (!effect) return;
  if (const auto emitter = effect->Get<ParticleEmitter>()) emitter->system.settings.startColor = color;
  for (const Ref<Node> child : effect->Children()) {
    if (const auto emitter = child->Get<ParticleEmitter>()) emitter->system.settings.startColor = color;
  }
}

}  // namespace

void BubbleManager::CopyFrom(const Component& original) {
  // The cast relies on the caller passing a BubbleManager. Only setup is taken over: kind,
  // colours, tuning and flags. Run state such as localWallBounces, isCollectedInBucket and
  // lastMultiplyID is not copied, nor are the references to the node's own parts, which must not
  // point into the original.
  const auto& other = static_cast<const BubbleManager&>(original);
  myBubbleType = other.myBubbleType;
  myFirstColor = other.myFirstColor;
  mySecondColor = other.mySecondColor;
  isSpecialBubble = other.isSpecialBubble;
  isUsingSpriteMode = other.isUsingSpriteMode;
  myLineRendererColor = other.myLineRendererColor;
  minVelocityForRollSound = other.minVelocityForRollSound;
  myFlashColor = other.myFlashColor;
  explosionColor = other.explosionColor;
  myHighPolyModelScale = other.myHighPolyModelScale;
  isIced = other.isIced;
  isLocked = other.isLocked;
  myFireArrowDirection = other.myFireArrowDirection;
  isUseMySpecialPower = other.isUseMySpecialPower;
  isCountForPartyBall = other.isCountForPartyBall;
  canMatch = other.canMatch;
  connectedToSpecial = other.connectedToSpecial;
}

void BubbleManager::OnFirstFrame() {
  // The x scale serves as the rest scale because BubbleWallBounced stretches only z.
  // ResetBubbleScale brings z back to this value, so the picture is expected to start with equal x
  // and z.
  if (mySpriteTransform) myHighPolyModelScale = mySpriteTransform->LocalScale().x;
  // Silent until it starts to fall.
  SetEnabled(false);
  // Armed from the kind held on the first frame; SwitchBubbleType and Mutate do not touch these
  // three flags.
  if (myBubbleType == BubbleType::FIRE_ARROW) isFireArrowPendingExplosion = true;
  if (myBubbleType == BubbleType::LINE_BURST) isLineBurstPendingExplosion = true;
  if (myBubbleType == BubbleType::MINI_BOMB) isMiniBombPendingExplosion = true;
}

void BubbleManager::StartMakingRollSound() { SetEnabled(true); }

void BubbleManager::OnFrame() {
  const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance;
  if (!audio || !audio->IsSoundOn() || !rollingAudioSrc) return;
  bool isRolling = false;
  // The 3D body is read only when there is no 2D one. With neither, the ball counts as not rolling
  // and a sound already started is stopped.
  if (myRigidbody2D) {
    isRolling = glm::length(myRigidbody2D->Velocity()) > minVelocityForRollSound;
  } else if (myRigidbody3D) {
    isRolling = glm::length(myRigidbody3D->Velocity()) > minVelocityForRollSound;
  }
  if (!isRolling) {
    if (_isRolling) rollingAudioSrc->Stop();
    _isRolling = false;
    return;
  }
  // _isRolling remembers that the sound was started, so Play is called once per roll and not again
  // on every frame.
  if (isCanMakeRollingSound && !_isRolling) {
    rollingAudioSrc->Play();
    _isRolling = true;
  }
}

void BubbleManager::OnContactBegin(const Contact2D& contact) {
  if (!contact.other) return;
  const Ref<Node> other = contact.other->node;
  if (other->HasTag(FieldTag::kSideWall)) {
    const Ref<GameManager> game = GameManager::Instance;
    const bool isInGame = game && game->IsInGame();
    const bool isFast = myRigidbody2D && glm::length(myRigidbody2D->Velocity()) > kWallHapticSpeed;
    if (isInGame && isFast && !ABManager::_GeneralSettingsConfig().useHapticOptimmizationV1 &&
        HapticManager::sharedInstance) {
      HapticManager::sharedInstance->PlayLightHaptic();
    }
    return;
  }
  if (other->HasTag(FieldTag::kCannonBubble)) {
    // A bubble stuck in the grid stays silent when a cannon ball touches it; one without a grid
    // member, or no longer stuck, makes the collision sound.
    if (myGridMember && myGridMember->isStuck) return;
    if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayBubbleCollide();
  }
}

void BubbleManager::SwitchToCannonBubbleTag() { node->SetTag(FieldTag::kCannonBubble); }

void BubbleManager::SwitchToGridBubbleTag() { node->SetTag(FieldTag::kBubble); }

void BubbleManager::SwitchToCannonBubbleLayer() {
  const Ref<GridManager> grid = GridManager::Instance;
  // Without a grid the answer is -1, which selects the fixed field layer below, as does a negative
  // result of the conversion.
  const int layer = grid ? GameManager::Layermask_to_layer(grid->cannonBubbleLayer) : -1;
  node->SetLayer(layer >= 0 ? layer : FieldLayer::kCannonBall);
}

void BubbleManager::SwitchToGridBubbleLayer() {
  const Ref<GridManager> grid = GridManager::Instance;
  const int layer = grid ? GameManager::Layermask_to_layer(grid->gridBubbleLayer) : -1;
  node->SetLayer(layer >= 0 ? layer : FieldLayer::kGridBubble);
}

void BubbleManager::SwitchToCannonBubbleRbStats() {
  if (myRigidbody2D) {
    // Continuous detection keeps a fast ball from passing through a thin collider between two
    // steps. As a kinematic body it moves by its set velocity and is not pushed by what it hits.
    myRigidbody2D->SetContinuous(true);
    myRigidbody2D->SetType(BodyType::Kinematic);
  }
  if (myCircleCollider && CannonManager::Instance) {
    myCircleCollider->SetRadius(CannonManager::Instance->cannonBallColliderRadius);
  }
}

void BubbleManager::SwitchToHighPolyModelForCannon() {
  if (myHighPolyModel) myHighPolyModel->node->SetActive(true);
}

void BubbleManager::ToggleTrail(bool isOn) {
  if (!myTrail) return;
  // Points left from an earlier use would draw a streak from the old place to the new one. A trail
  // that is already on keeps its points.
  if (isOn && !myTrail->IsEnabled()) myTrail->Clear();
  myTrail->SetEnabled(isOn);
}

void BubbleManager::SwitchQuality(bool isHigh, bool /*isMid*/, bool /*isLow*/) {
  // Only isHigh matters: mid and low quality both hide the model.
  if (myHighPolyModel) myHighPolyModel->node->SetActive(isHigh);
}

void BubbleManager::Activate3DCollider() {
  if (my3DSphereCollider) my3DSphereCollider->node->SetActive(true);
}

void BubbleManager::ChangePhysicsMaterial(const PhysicsMaterial2D& material) {
  if (!myRigidbody2D) return;
  if (myCircleCollider) myCircleCollider->SetMaterial(material);
}

void BubbleManager::ShowHideLight(bool isOn) {
  if (myLight) myLight->SetActive(isOn);
}

void BubbleManager::Activate3DMode(Vec3 dir, bool isKinamatic) {
  if (!myRigidbody2D) return;
  if (myCircleCollider) RemoveComponentNow(myCircleCollider);
  RemoveComponentNow(myRigidbody2D);
  // The 2D parts are removed before the routine starts, and the 3D ones come at the end of the
  // frame, so the node does not carry both kinds of physics at once.
  StartRoutine(Activate3DModeCR(dir, isKinamatic));
}

Routine BubbleManager::Activate3DModeCR(Vec3 dir, bool isKinamatic) {
  co_await EndOfFrame();
  Activate3DCollider();
  myRigidbody3D = node->GetOrAdd<Body3D>();
  if (isKinamatic) myRigidbody3D->SetType(BodyType::Kinematic);
  // A zero direction means no throw: the ball has its 3D collider and body by now but is given no
  // velocity. Otherwise the velocity follows one frame end later, once the new body is in place.
  if (dir == Vec3(0)) co_return;
  co_await EndOfFrame();
  ShootIn3D(dir);
}

void BubbleManager::ShootIn3D(Vec3 dir) {
  if (!myRigidbody3D) return;
  // A flat picture must not tumble edge-on, not even when thrown balls knock together.
  if (isUsingSpriteMode) {
    myRigidbody3D->SetAngularVelocity(Vec3(0));
    myRigidbody3D->SetAngularDrag(1);
  }
  myRigidbody3D->SetVelocity(dir);
}

void BubbleManager::ConnectToFloatingLevel(Ref<Body2D> centerLevelRb, bool /*isInRuntime*/) {
  if (!myRigidbody2D || !centerLevelRb) return;
  // A joint can only carry a dynamic body that is free to move and turn; a kinematic or frozen one
  // would stay behind when the level swings. The body is therefore set up before the joints are
  // added.
  myRigidbody2D->SetType(BodyType::Dynamic);
  myRigidbody2D->SetPositionFrozen(false);
  myRigidbody2D->SetFixedRotation(false);
  myRigidbody2D->SetLinearDrag(0.1F);
  myRigidbody2D->SetAngularDrag(0.1F);
  myRigidbody2D->SetMass(0.2F);
  // Three joints, as the bubbles of a floating level have always been held.
  for (int i = 0; i < 3; ++i) node->Add<FixedJoint2D>(centerLevelRb);
}

void BubbleManager::DisconnectFromFloatingLevel() {
  // Removes every fixed joint on the node, whoever added it. The body type, drag and mass set by
  // ConnectToFloatingLevel stay as they are.
  for (const Ref<FixedJoint2D> joint : node->GetAll<FixedJoint2D>()) RemoveComponentNow(joint);
}

// Brightens over 0.25 seconds and, if asked, fades back over 0.5 seconds after the delay. With a
// delay of 1 the return starts at 1.25 seconds and ends at 1.75. For a sprite, 0.4 is taken off
// the strength first: 0.4 or less gives no white, 1 gives 0.6, and 1.4 or more gives full white.
void BubbleManager::Flash(float delayToStayWhite, bool isGoBackToOriginalColor, float flashStrength) {
  if (isUsingSpriteMode) {
    if (!mySpriteRenderer) return;
    const Ref<SpriteRenderer> sprite = mySpriteRenderer;
    const float original = sprite->flash;
    // The sprite whitens toward the strength; past 1 it stays fully white.
    const float whiteness = std::clamp(flashStrength - 0.4F, 0.0F, 1.0F);
    Tween(sprite)
        .Value([sprite] { return sprite->flash; }, [sprite](float value) { sprite->flash = value; }, whiteness, 0.25F)
        .Ease(Ease::Linear)
        .OnComplete([this, sprite, original, delayToStayWhite, isGoBackToOriginalColor] {
          // Checked again because the ball may have been destroyed while the flash was rising.
          if (!isGoBackToOriginalColor || !sprite) return;
          Tween(sprite)
              .Value([sprite] { return sprite->flash; }, [sprite](float value) { sprite->flash = value; }, original,
                     0.5F)
              .Delay(delayToStayWhite)
              .Ease(Ease::OutBack);
        });
    return;
  }
  if (!myHighPolyModel) return;
  const Color original = myHighPolyModel->color;
  // A model has no 0.4 offset: the whole flash colour, times the strength, is added to the colour
  // it has now.
  const Color bright = original + myFlashColor * flashStrength;
  Tween(myHighPolyModel)
      .Tint(bright, 0.25F)
      .Ease(Ease::Linear)
      .OnComplete([this, original, delayToStayWhite, isGoBackToOriginalColor] {
        if (!isGoBackToOriginalColor || !myHighPolyModel) return;
        Tween(myHighPolyModel).Tint(original, 0.5F).Delay(delayToStayWhite).Ease(Ease::OutBack);
      });
}

// Brightens one way only; no tween here takes the look back.
void BubbleManager::FireMaterial() {
  if (isUsingSpriteMode) {
    if (!mySpriteRenderer) return;
    const Ref<SpriteRenderer> sprite = mySpriteRenderer;
    Tween(sprite)
        .Value([sprite] { return sprite->flash; }, [sprite](float value) { sprite->flash = value; }, 0.7F, 0.25F)
        .Ease(Ease::Linear);
    return;
  }
  if (myHighPolyModel) {
    Tween(myHighPolyModel).Tint(myHighPolyModel->color + myFlashColor, 0.25F).Ease(Ease::Linear);
  }
}

void BubbleManager::PushedAnimation(Vec3 origin) {
  // A nudge still running ends first, so the bubble always comes back to its cell and never drifts.
  CompleteTweens(node);
  const Vec3 position = node->LocalPosition();
  const Vec3 away = node->Position() - origin;
  // The nudge is a tenth of a unit whatever the distance: an offset of (3, 4, 0) gives (0.06,
  // 0.08, 0). An origin on the bubble itself has no direction, so the step becomes zero instead of
  // dividing by a zero length.
  const Vec3 step = glm::length(away) <= 1e-5F ? Vec3(0) : Normalized(away) / 10.0F;
  Tween(node)
      .Sequence()
      .Then(Tween(node).LocalMove(step, 0.1F).Relative().Ease(Ease::Linear))
      .Then(Tween(node).LocalMove(position, 0.1F).Ease(Ease::InBack));
}

void BubbleManager::BubbleWallBounced() {
  // Counted even when there is no picture to stretch.
  ++localWallBounces;
  if (!mySpriteTransform) return;
  // The stretch is relative, so bounces add up: from a rest scale of 1, two completed ones give
  // 1.3 until ResetBubbleScale.
  Tween(mySpriteTransform).ScaleZ(0.15F, 0.1F).Relative().Ease(Ease::InBounce);
}

void BubbleManager::ResetBubbleScale() {
  // A z still at the rest scale means there is nothing to undo, and in that case the fever trails
  // are not stopped either.
  if (!mySpriteTransform || mySpriteTransform->LocalScale().z == myHighPolyModelScale) return;
  // A bounce still running would pull z against the return below. It is killed, not completed, so
  // the return starts from the present scale.
  KillTweens(mySpriteTransform);
  for (const Ref<Node> holder : feverTrailsParents) {
    if (!holder) continue;
    for (const Ref<ParticleEmitter> emitter : holder->GetAllInChildren<ParticleEmitter>()) emitter->Stop();
  }
  Tween(mySpriteTransform).ScaleZ(myHighPolyModelScale, 0.3F).Ease(Ease::InOutBounce);
}

void BubbleManager::UpdateMyFeverTrailsIntensities(float trail1Intensity, float trail2Intensity) {
  const float intensities[] = {trail1Intensity, trail2Intensity};
  for (size_t i = 0; i < feverTrailsParents.size(); ++i) {
    if (!feverTrailsParents[i]) continue;
    const Ref<ParticleEmitter> emitter = feverTrailsParents[i]->GetInChildren<ParticleEmitter>();
    if (!emitter) continue;
    emitter->system.settings.ratePerSecond = intensities[i];
  }
}

void BubbleManager::RemoveTrails() {
  for (const Ref<Node> holder : feverTrailsParents) {
    // Without a parent the trail nodes no longer move with the ball or go when its node is
    // destroyed. The list still refers to them.
    if (holder) holder->SetParent({});
  }
}

void BubbleManager::SwitchBubbleType(BubbleType newType) {
  const Ref<GameManager> game = GameManager::Instance;
  // Both checks come before any write, so a kind unknown to the game or without a template leaves
  // the ball wholly unchanged.
  if (game && !game->bubblesDictionary.contains(newType)) return;
  if (!HasBubbleTemplate(newType)) return;
  const BubbleLook& look = LookOfKind(newType);
  myBubbleType = look.kind;
  myFirstColor = look.firstColor;
  // The second colour comes with the kind too: a plain kind carries its colour twice, so keeping the old one
  // would let a recoloured ball still match its old colour.
  mySecondColor = look.secondColor;
  myLineRendererColor = look.lineGradient;
  if (myTrail) myTrail->gradient = look.lineGradient;
  myFlashColor = look.flashColor;
  explosionColor = look.explosionColor;
  if (mySpriteRenderer) mySpriteRenderer->sprite = Sprite(look.sprite);
}

// Recolours with an animation, and the kind changes only when the first tween completes: with a
// delay of 0.5 the bubble still matches as its old kind for 0.75 seconds. If the model or sprite
// for the current mode is missing, no tween starts and the kind stays. The trail, flash and
// explosion colours are not changed here, unlike in SwitchBubbleType.
void BubbleManager::Mutate(BubbleType newType, Color newColor, std::string_view newSprite, float delay, int order,
                           bool isMakeSound) {
  if (newType == myBubbleType) return;
  const auto finish = [this, newType, order, isMakeSound] {
    if (isMakeSound && AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayMutateSound(order);
    myBubbleType = newType;
    myFirstColor = newType;
    mySecondColor = newType;
  };
  if (!isUsingSpriteMode) {
    if (!myHighPolyModel) return;
    Tween(myHighPolyModel).Tint(newColor, 0.25F).Delay(delay).Ease(Ease::Linear).OnComplete(finish);
    return;
  }
  if (!mySpriteRenderer) return;
  const Ref<SpriteRenderer> sprite = mySpriteRenderer;
  // The view may point to text that is gone when the tween completes, so the callback keeps its
  // own copy.
  const std::string spriteName(newSprite);
  const float original = sprite->flash;
  Tween(sprite)
      .Value([sprite] { return sprite->flash; }, [sprite](float value) { sprite->flash = value; }, 1, 0.25F)
      .Delay(delay)
      .Ease(Ease::Linear)
      .OnComplete([this, finish, sprite, spriteName, original] {
        // Runs before the sprite check, so the kind changes even if the picture has gone. The
        // sprite is then swapped at full white, which hides the jump between the two pictures.
        finish();
        if (!sprite) return;
        sprite->sprite = Sprite(spriteName);
        Tween(sprite)
            .Value([sprite] { return sprite->flash; }, [sprite](float value) { sprite->flash = value; }, original, 0.1F)
            .Ease(Ease::OutBack);
      });
}

// Only stores the choice; MakeBubbleExplosionEffect later reads the hide flag and the delay, so
// this must be called first.
void BubbleManager::MarkExplodeEffect(bool val, bool _isMarkedToExplodeEffectAndHideModel, float _delayToHideModel) {
  isMarkedToExplodeEffect = val;
  isMarkedToExplodeEffectAndHideModel = _isMarkedToExplodeEffectAndHideModel;
  delayToHideModel = _delayToHideModel;
}

void BubbleManager::MakeBubbleExplosionEffect(bool isWithCircularEffect) {
  isCanMakeRollingSound = false;
  if (isMarkedToExplodeEffectAndHideModel && mySpriteTransform) {
    if (delayToHideModel == 0) {
      mySpriteTransform->SetActive(false);
    } else {
      After(delayToHideModel, [this] {
        // The picture may have been destroyed during the delay.
        if (mySpriteTransform) mySpriteTransform->SetActive(false);
      });
    }
  }
  // A trigger still reports overlaps but no longer pushes or blocks other balls. This comes before
  // the game check, so it holds even when no effect can be made.
  if (myCircleCollider) myCircleCollider->SetTrigger(true);
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return;
  const Template& effect = isWithCircularEffect ? game->bubbleExplosionEffectWithCircular : game->bubbleExplosionEffect;
  if (!effect) return;
  TintEffect(Instantiate(effect, node->Position()), explosionColor);
}

bool BubbleManager::CollectInBucket() {
  // The guard makes the catch count once and keeps the radius from being halved again: 0.4 becomes
  // 0.2 and stays there.
  if (isCollectedInBucket) return false;
  isCollectedInBucket = true;
  if (myCircleCollider) myCircleCollider->SetRadius(myCircleCollider->Radius() / 2);
  return true;
}

bool BubbleManager::Multiply(int multiplierID) {
  // Only the last multiplier is remembered. The ids 1, 1 give true then false, while 1, 2, 1 give
  // true three times. The id -1 stands for none and is never refused.
  if (lastMultiplyID != -1 && lastMultiplyID == multiplierID) return false;
  lastMultiplyID = multiplierID;
  return true;
}

void BubbleManager::CheckIfFallInExtraMoves() { StartRoutine(CheckIfFallInExtraMovesCR()); }

Routine BubbleManager::CheckIfFallInExtraMovesCR() {
  // Waits until the ball is initialKillBubbleY below the cannon: with the cannon at -6 and a value
  // of 4, that is at -10 or lower. While the grid or the cannon is missing, the wait goes on.
  co_await Until([this] {
    const Ref<GridManager> grid = GridManager::Instance;
    const Ref<CannonManager> cannon = CannonManager::Instance;
    if (!grid || !cannon) return false;
    return node->Position().y <= cannon->node->Position().y - grid->initialKillBubbleY;
  });
  // A ball caught by a cup has lowered the count already.
  if (isShotInBonus) {
    // Cleared together with the count, so one ball lowers it only once.
    isShotInBonus = false;
    --GridManager::Instance->currentFallingBubbles;
  }
  Destroy(node);
}

}  // namespace popcomb
