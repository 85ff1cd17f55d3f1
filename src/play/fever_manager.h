// Fever rewards bank shots: every side-wall bounce of a shot ball raises a count that carries over from shot to
// shot; the trails burn brighter, each bounce shows "x" and the count by the wall, and from the second bounce on
// the wall bursts into flames. A popping shot that arrives with the count at its threshold resets it and sends a
// coloured fire through the row of its chain's top bubble, which the grid clears.
//
//   if (ABManager::FeverSettingsConfig().FeverEnabled && FeverManager::Instance)
//     FeverManager::Instance->BubbleWallBounced(ball);
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

class BubbleManager;

class FeverManager final : public Component {
 public:
  static constexpr float kTextInsideWall = 0.75F;
  static constexpr float kFireTowardViewer = 0.5F;
  static constexpr float kFireToTargetSeconds = 0.1F;
  static constexpr float kFireSweepSeconds = 0.25F;
  static constexpr float kFireInsideWall = 0.5F;
  static constexpr double kFireLifeAfterSweep = 3;
  static constexpr int kFirstBounceWithFlames = 2;

  static inline Ref<FeverManager> Instance;

  std::vector<Template> feverWallExplosion;
  std::array<Template, 2> feverTrails;
  Template feverSuccessExplosion;
  Template feverBlueExplosion;
  Template feverGreenExplosion;
  Template feverCyanExplosion;
  Template feverBlackExplosion;
  Template feverRedExplosion;
  Template feverYellowExplosion;
  int currentWallBounces = 0;
  int maxBouncesForFever = 6;

  void InitializeFeverManager() {}
  void BubbleWallBounced(Ref<BubbleManager> bubble);
  // True when the shot fires the fever.
  bool FeverShotEnded(Ref<BubbleManager> bubble, bool isCorrectShot);
  void MakeFeverFireExplosion(Vec3 from, Vec3 to, BubbleType _bubbleType);
  void AssignBubbleTrails(Ref<BubbleManager> bubble);
  void ForceResetFever();

  void OnWake() override;
  void OnDestroy() override;

 private:
  void SetCannonTrails(int bounces);
};

}  // namespace popcomb
