// The component every bubble carries, wherever it is: as its kind's template, as a ball in the cannon or in
// flight, as a bubble in the grid and as a popped or dropped bubble on its way to the floor. It holds the kind and
// the two match colours, the looks, the physics switches, the overlays that sit on a grid bubble (lock, ice,
// fairies, bird, web, bat, cloud, the explosive specials) and the short animations the grid, the cannon and the
// boosters ask of a bubble. It decides nothing about the grid.
//
//   bubble->SwitchToGridBubbleTag();
//   bubble->ShowHideLock(false, order);  // the lock flies off; the bubble stays in its cell
//   bubble->Flash(0.1F, true, 1.1F);
#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/motion/routine.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

class AudioSource;
class BatBubbleHandler;
class Body2D;
class Body3D;
class CircleCollider2D;
class CloudBubbleHandler;
class FairiesBubbleHandler;
class FireArrowBubbleHandler;
class GemBubbleHandler;
class GridMember;
class MeshRenderer;
class SphereCollider3D;
class SpiderBubbleHandler;
class SpriteRenderer;
class Trail;

class BubbleManager final : public Component {
 public:
  BubbleType myBubbleType = BubbleType::EMPTY;
  BubbleType myFirstColor = BubbleType::EMPTY;
  // EMPTY: one colour only.
  BubbleType mySecondColor = BubbleType::EMPTY;
  // A booster ball: it fires its effect where it lands instead of joining the grid.
  bool isSpecialBubble = false;
  bool isUsingSpriteMode = true;
  // The aim line's colours; its first key is the ball's colour for the cannon.
  Gradient myLineRendererColor;
  Ref<MeshRenderer> myHighPolyModel;
  // The root of the visual; the pop effect hides it.
  Ref<Node> mySpriteTransform;
  // Shown while fairies or a bird sit on the bubble.
  Ref<Node> myOverlaySprite;
  Ref<SpriteRenderer> mySpriteRenderer;
  Ref<Node> mySnowModel;
  Ref<CircleCollider2D> myCircleCollider;
  Ref<Body2D> myRigidbody2D;
  Ref<Trail> myTrail;
  // Set when the cannon fires the ball. It stays set after the landing: the cannon loads only once it is.
  bool isBeingShot = false;
  Ref<AudioSource> rollingAudioSrc;
  float minVelocityForRollSound = 1;
  Color myFlashColor{0.5F, 0.5F, 0.5F, 1};
  Color explosionColor = kWhite;
  bool isGaveExtraStar = false;
  bool isMarkedAsFire = false;
  Ref<SphereCollider3D> my3DSphereCollider;
  Ref<Body3D> myRigidbody3D;
  // None while the bubble is a cannon ball.
  Ref<GridMember> myGridMember;
  Ref<Node> myLock;
  Ref<Node> myLight;
  Ref<Body3D> myLockRb;
  float myHighPolyModelScale = 0.5F;
  std::array<Ref<Node>, 2> feverTrailsParents;
  bool isConnectedToAirCeil = false;
  int localWallBounces = 0;
  bool isIced = false;
  bool isCollectedInBucket = false;
  bool isShotInBonus = false;
  int lastMultiplyID = -1;
  bool isLocked = false;
  bool isFairies = false;
  bool isMarkedToDestroyThroughFairy = false;
  bool isBirds = false;
  bool isSpiderWeb = false;
  bool isBat = false;
  bool isCloud = false;
  bool isMiniBombPendingExplosion = false;
  bool isLineBurstPendingExplosion = false;
  bool isFireArrowPendingExplosion = false;
  GridDirection myFireArrowDirection = GridDirection::RIGHT;
  Ref<FairiesBubbleHandler> connectedFairies;
  Ref<GemBubbleHandler> connectedBirds;
  Ref<SpiderBubbleHandler> connectedSpiderWeb;
  Ref<BatBubbleHandler> connectedBat;
  Ref<CloudBubbleHandler> connectedCloud;
  Ref<FireArrowBubbleHandler> connectedFireArrow;
  // Popping it may fire its special effect; the forced row clears switch it off.
  bool isUseMySpecialPower = true;
  bool isCountForPartyBall = true;
  bool isCanMakeRollingSound = true;
  bool isMarkedToExplodeEffect = false;
  bool isMarkedToExplodeEffectAndHideModel = true;
  float delayToHideModel = 0;
  bool canMatch = false;
  bool connectedToSpecial = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContactBegin(const Contact2D& contact) override;
  void CopyFrom(const Component& original) override;

  // Life cycle.
  void StartMakingRollSound();

  // Tag, layer and body.
  void SwitchToCannonBubbleTag();
  void SwitchToGridBubbleTag();
  void SwitchToCannonBubbleLayer();
  void SwitchToGridBubbleLayer();
  void SwitchToCannonBubbleRbStats();
  void SwitchToHighPolyModelForCannon();
  void ToggleTrail(bool isOn);
  void SwitchQuality(bool isHigh, bool isMid, bool isLow);
  void Activate3DCollider();
  void ChangePhysicsMaterial(const PhysicsMaterial2D& material);
  void ShowHideLight(bool isOn);
  void SetIsAirCeil(bool val) { isConnectedToAirCeil = val; }

  // 3D mode, for the bomb that flings bubbles.
  void Activate3DMode(Vec3 dir, bool isKinamatic);
  void ShootIn3D(Vec3 dir);
  Ref<Body3D> GetMy3DRb() const { return myRigidbody3D; }

  // Floating levels.
  void ConnectToFloatingLevel(Ref<Body2D> centerLevelRb, bool isInRuntime);
  void DisconnectFromFloatingLevel();
  void CreatListOfGenericSpots();

  // Looks and short animations.
  void Flash(float delayToStayWhite, bool isGoBackToOriginalColor, float flashStrength);
  void FireMaterial();
  void MarkFire(bool val) { isMarkedAsFire = val; }
  bool GetIsMarkedAsFire() const { return isMarkedAsFire; }
  void PushedAnimation(Vec3 origin);
  void BubbleWallBounced();
  int GetLocalWallBounces() const { return localWallBounces; }
  void ResetBubbleScale();
  void UpdateMyFeverTrailsIntensities(float trail1Intensity, float trail2Intensity);
  void RemoveTrails();

  // Kind changes.
  void SwitchBubbleType(BubbleType newType);
  // The look of the new kind comes from its template; `newSprite` is its picture's name.
  void Mutate(BubbleType newType, Color newColor, std::string_view newSprite, float delay, int order, bool isMakeSound);

  // Lock and ice.
  void ShowHideLock(bool val, int order);
  bool GetIsLocked() const { return isLocked; }
  void SetIsIced(bool val, Ref<BubbleManager> myHitterBubble);
  bool GetIsIced() const { return isIced; }

  // Overlays.
  void SetIsFairies(bool val);
  bool GetIsFairies() const { return isFairies; }
  void MarkToDestroyByFairy() { isMarkedToDestroyThroughFairy = true; }
  bool GetIsMarkedToDestroyThroughFairy() const { return isMarkedToDestroyThroughFairy; }
  void SetIsBirds(bool val);
  bool GetIsBirds() const { return isBirds; }
  void SetIsSpiderWeb(bool val);
  bool GetIsSpiderWeb() const { return isSpiderWeb; }
  void UpdateSpiderConnections(bool isInstaniateRopeEffect);
  void SetIsBat(bool val);
  bool GetIsBat() const { return isBat; }
  void BatExplode();
  void BatFly();
  void BatLand();
  void SetIsCloud(bool val);
  bool GetIsCloud() const { return isCloud; }
  void DestroyCloud();
  void SetFireArrowDirection(GridDirection dir);
  GridDirection GetMyFireArrowDirection() const { return myFireArrowDirection; }
  void RotateFireArrow();
  void ExplodeMiniBomb();
  void ExplodeLineBurst();
  void ExplodeFireArrow();
  bool GetIsMiniBombPendingExplosion() const { return isMiniBombPendingExplosion; }
  bool GetisLineBurstPendingExplosion() const { return isLineBurstPendingExplosion; }
  bool GetisFireArrowPendingExplosion() const { return isFireArrowPendingExplosion; }
  void ShowOverlay();
  void HideOverlay();

  // The pop effect.
  void MarkExplodeEffect(bool val, bool _isMarkedToExplodeEffectAndHideModel, float _delayToHideModel);
  bool GetIsMarkedToExplodeEffect() const { return isMarkedToExplodeEffect; }
  void MakeBubbleExplosionEffect(bool isWithCircularEffect);

  // Collectors and scoring.
  bool CollectInBucket();
  bool Multiply(int multiplierID);
  void SetIsMultiplierID(int id) { lastMultiplyID = id; }
  void SetIsShotInBonus(bool val) { isShotInBonus = val; }
  bool GetIsShotInBonus() const { return isShotInBonus; }
  void SetIsGaveExtraStar(bool val) { isGaveExtraStar = val; }
  bool GetIsGaveExtraStar() const { return isGaveExtraStar; }
  void SetIsUseMySpecialPower(bool val) { isUseMySpecialPower = val; }
  bool GetIsUseMySpecialPower() const { return isUseMySpecialPower; }
  void SetIsCountForPartyBall(bool val) { isCountForPartyBall = val; }
  bool GetIsCountForPartyBall() const { return isCountForPartyBall; }
  void SetCanMatch(bool val) { canMatch = val; }
  void SetConnectedToSpecial(bool val) { connectedToSpecial = val; }
  bool GetIsConnectedToSpecial() const { return connectedToSpecial; }
  void CheckIfFallInExtraMoves();

  // The colours a chain reads.
  BubbleColors Colors() const { return {myFirstColor, mySecondColor}; }

 private:
  Routine Activate3DModeCR(Vec3 dir, bool isKinamatic);
  Routine CheckIfFallInExtraMovesCR();
  bool _isRolling = false;
};

}  // namespace popcomb
