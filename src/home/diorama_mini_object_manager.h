// One building of a diorama city. It rises out of its plot from the bottom up as the stars spent on it arrive,
// shows what it still costs on a label above it, and when its cost is covered bursts into confetti and hands
// over to its city. Its fill and which building is under way are the diorama's saved state; the building
// itself keeps only the stars in flight to it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "home/diorama_system_manager.h"

namespace popcomb {

class Camera;
class DioramaCityManager;
class DioramaIdleMotion;
class Label;
class MeshRenderer;
class Node;

class DioramaMiniObjectManager final : public Component {
 public:
  // Reveal heights that show all of a mesh, and none of it.
  static constexpr float kRevealAll = 1000;
  static constexpr float kRevealNone = -1000;
  static constexpr float kLabelGrowSeconds = 0.5F;
  static constexpr float kLabelShrinkSeconds = 0.25F;
  static constexpr float kArrivalPunchSeconds = 0.5F;
  static constexpr float kBackToMenuSeconds = 0.5F;
  static constexpr float kUnlockPunchSeconds = 0.5F;
  static constexpr float kUnlockJumpHeight = 2;
  static constexpr float kUnlockJumpSeconds = 0.75F;
  static constexpr float kUnlockResumeSeconds = 1;

  // Height of the line at the top of what has risen, in world units.
  float highlighterThickness = 1;
  // Stars the building needs; the city's cost factor is applied to it once.
  int64_t totalCost = 100;
  float myCountCanvasPositionDecreaseFactor = 1;
  // The parts that rise as stars arrive, and those shown whole once construction starts.
  std::vector<Ref<MeshRenderer>> meshListToFill;
  std::vector<Ref<MeshRenderer>> meshListStatic;
  // The bottom and top of the rise; their objects are hidden at start.
  Ref<Node> myMinimumPoint;
  Ref<Node> myMaximumPoint;
  // Follows the top of what has risen: the stars aim at it, and the confetti bursts from it.
  Ref<Node> myHighlighterPoint;
  // Shows the span of the rise while a city is laid out; off in play.
  Ref<MeshRenderer> myHighlighterVisualMesh;
  // The world-space label with what the building still costs.
  Ref<Node> myCountCanvas;
  Ref<Label> myCountText;
  // Idle motions (sails, smoke, a wheel), running only once the building is finished.
  std::vector<Ref<DioramaIdleMotion>> myAnimators;
  Ref<Node> attackTarget;
  Ref<Node> bombAttackPosition;
  // A layout preview at `visiblePercentage` rather than the saved progress; cleared at start.
  bool isSimulate = false;

  // Set up by InitDioramaMiniObject.
  Ref<DioramaCityManager> _DioramaCityManager;
  float visiblePercentage = 0;
  BuildingState _BuildingState = BuildingState::Locked;
  // Stars still needed, counting those spent and in flight.
  int64_t remainingCost = 0;
  // The number on the label.
  int64_t currentVisualRemainingCost = 0;
  // The city's cost factor has been applied.
  bool isInitialized = false;
  // One entry a star in flight, oldest first: the fill before its tick, and what the tick adds.
  std::vector<float> percentagesToAddList;
  std::vector<float> oldPercentagesList;

  void InitDioramaMiniObject(Ref<DioramaCityManager> manager, BuildingState myBuildingState,
                             float currentFillingPercentage, bool isAnimate);
  // Spends stars on the building: its saved fill moves on at once, its look when they land.
  void BuildObject(int64_t val, bool isSudden);
  // A star has landed on it.
  void CurrencyEffectRecieved(int64_t amountToDeduct);
  void CheckBuildFinished(bool wasFreezed);
  void DioramaUnfreezed();
  void CurrentBuildingFinished();

  // Shows the meshes up to `percentage` of the rise, with `unFilledColor` above it.
  void SetVisiblePercentage(const std::vector<Ref<MeshRenderer>>& tempMeshList, float percentage,
                            float highlighterThickness, Color unFilledColor);
  void SetAsUnlockedState(bool isAnimate);
  void ShowHideCountCanvas(bool isShow, bool isAnimate);
  void UpdateCostText(float percentage);
  void UpdateRemainingCost(float percentage);
  void ToggleAnimations(bool val);
  void MakeUnlockAnimation();
  void ToggleAttackTarget(bool isOn, Ref<Camera> targetCamera);

 private:
  // The label's own size, which it grows back to whenever it shows.
  Vec3 _countCanvasScale{1};
};

}  // namespace popcomb
