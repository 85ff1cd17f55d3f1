// Capture mode, for promotional footage: when a level scene is built with the level flow's capture switch on,
// the manager restyles it (camera, walls, hidden interface, gravity, cannon speed, remote switches) before the
// flow clears the switch. As shipped the switch is off and the manager changes nothing. The hand pointer follows
// the mouse or the touch for the same footage.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "ports/capture_mode.h"

namespace popcomb {

class CPIManager final : public Component, public ICaptureMode {
 public:
  static inline Ref<CPIManager> Instance;

  // Applied when the capture switch is on.
  bool isPlayBGMusicByEngine = false;
  bool isUseTiltedCamera = true;
  bool isUseExtraRule = true;
  bool isUseSideWalls = true;
  bool isUse3DWallModels = true;
  bool isActivate3DWallsColliders = false;
  bool isHideUI = false;
  bool isAffectNextBallScale = true;
  float nextBallScale = 0.6F;
  bool isAffectdelayBetweenBridgeScales = true;
  float delayBetweenBridgeScales = 0.02F;
  bool isUseFull3DMode = false;
  bool isAffectcannonMoveSpeed = true;
  float cannonMoveSpeed = 8;
  bool isHideMenuButton = true;
  bool isHideMoves = true;
  bool isHideBoosters = true;
  bool isShowAimArrow = true;
  bool isShowHand = false;
  bool isAddStarOnCollect = true;
  bool isUseBubbleCollector = false;
  bool isUseMultipliers = false;
  bool isAnimateHandOnClick = true;

  // Read by the grid and the multipliers, through the capture port, only while the capture switch is on.
  bool isMakeGridGoTowardsPlayer = false;
  // Falling stops at zero gravity, so the capture scene gives these real values.
  Vec3 poppingGravityIn3DMode{0, -9.81F, 0};
  Vec3 fallingGravityIn3DMode{0, -9.81F, 0};
  Vec2 poppingGravityIn2DMode{0, -9.81F};
  Vec3 fallingGravityIn2DMode{0, -9.81F, 0};
  bool isScaleDownOnSplit = true;
  std::vector<int> multipliersOrders;

  void OnWake() override;
  void OnDestroy() override;

  bool IsMakeGridGoTowardsPlayer() const override { return isMakeGridGoTowardsPlayer; }
  Vec3 PoppingGravity3D() const override { return poppingGravityIn3DMode; }
  Vec3 FallingGravity3D() const override { return fallingGravityIn3DMode; }
  Vec2 PoppingGravity2D() const override { return poppingGravityIn2DMode; }
  Vec2 FallingGravity2D() const override { return {fallingGravityIn2DMode.x, fallingGravityIn2DMode.y}; }
  bool IsScaleDownOnSplit() const override { return isScaleDownOnSplit; }
  std::optional<int> TakeNextMultiplier() override;

 private:
  void Apply();
};

// Capture mode for the tower minigame: read as the tower scene is made, before the tower flow clears its switch.
class TowerGridCPIManager final : public Component {
 public:
  static inline Ref<TowerGridCPIManager> Instance;

  bool isHideUI = false;
  bool isShowHand = false;
  bool isAnimateHandOnClick = true;
  bool isShowWinScreen = false;
  float customShadowDistance = 40;
  bool isMakeMagicEffectOnDestroy = true;
  bool isMakeMagicSfx = true;
  bool isMakeDestructionEffectOnDestroy = false;
  bool isMakeDestructionSfx = true;
  float destructionEffectScale = 1;
  float destructionEfectLowerBoundTime = 4;
  float destructionEfectUpperBoundTime = 6;
  bool isAddStarsOnPop = true;
  float spawnTimeBetweenbubbles = 0.1F;
  bool isOverrideIncrementalPopSpeedCurve = false;
  Curve incrementalPopSpeedCurve{{0, 1, 0}, {100, 100, 0}};

  void OnWake() override;
  void OnDestroy() override;

 private:
  void Apply();
};

class FollowMouse final : public Component {
 public:
  static constexpr float kPressScale = 0.15F;
  static constexpr float kPressSeconds = 0.2F;

  // Set by the view: the hand picture.
  Ref<RectTransform> recttransform;
  bool isAnimateHandOnClick = true;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace popcomb
