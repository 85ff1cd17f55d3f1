// Blocks labelled "x" and a number that slide above the cannon: every falling bubble that crosses one is copied
// that many times. The spawner keeps one or two shown and brings new ones once the used ones are gone.
//
//   if (ABManager::RemoteSettingsConfig().Multipliers) MultiplierSpawnerManager::Instance->HideAllMultipliers();
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "shooting/catch_effect.h"

namespace popcomb {

class Body2D;
class Collider2D;
class Label;
class MultiplierManager;

class MultiplierSpawnerManager final : public Component {
 public:
  static inline Ref<MultiplierSpawnerManager> Instance;

  Template blockTemplate;
  float localYInsideCannon = 3;
  std::array<float, 2> localYInsideCannonFor2Multipliers{2.5F, 3.5F};
  int amountOfMultipliersToSpawn = 1;
  bool isPauseOnTriggerMultiplier = false;
  std::vector<Ref<MultiplierManager>> currentShownMultipliers;
  // A value listed more often is drawn more often.
  std::vector<int> spawnersProbabilitiesArray;

  void InitMultiplierSpawnerManager();
  void CreateMultiplier();
  void HideCurrentMultiplier(Ref<MultiplierManager> block);
  void HideAllMultipliers();

  void OnWake() override;
  void OnDestroy() override;
};

class MultiplierManager final : public Component {
 public:
  static constexpr int kMaxFallingBubbles = 200;
  static constexpr int kMaxFallingWithShadow = 40;
  static constexpr float kShrinkOnSplit = 1.25F;
  static constexpr double kWatchPeriod = 0.5;

  Ref<Body2D> myRb;
  float multiplierWidth = 2;
  float maxXpos = 5;
  float moveSpeed = 1;
  Vec3 currentDirection{1, 0, 0};
  CatchEffect effect;
  bool isCreateFXonMultiply = false;
  int myVal = 2;
  Ref<Label> myText;
  Vec2 m_boundX{0, 0};
  int multiplierID = 0;
  bool isTriggered = false;
  // The area searched for falling bodies at the end of a shot.
  Vec2 checkAreaSize{0, 0};
  LayerMask myContactFilter = 0;
  int maxFallingBubbles = kMaxFallingBubbles;
  int maxFallingWithShadow = kMaxFallingWithShadow;
  bool isPauseOnTriggerMultiplier = false;
  float incrementalProbailityFactor = 1.5F;

  void InitMultiplierManager(int val, bool isPause);
  void DestroyMe();
  void TriggerTimer();
  void ShotAlmostEnded();

  void OnPhysicsStep() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  Routine WaitForShotEnd();
  bool _isPaused = false;
};

}  // namespace popcomb
