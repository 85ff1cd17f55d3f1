// The grid half of a bubble: its cell, and its life from resting in the cell (IDLE), through the short jump of a
// pop (POP), to a falling body (FALL) that the cups under the field catch. It frees falling bubbles that get
// stuck, counts the ones still falling and destroys a bubble once it has fallen past the kill line.
//
//   member->Pop(order, numberOfBridgingBalls, 0);  // a matched bubble: jump, then fall
//   member->Explode(numberOfBridgingBalls, false);  // a dropped one: fall once the pops ahead of it are done
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

class BubbleManager;

class GridMember final : public Component {
 public:
  Ref<BubbleManager> connectedBubbleManager;
  // Minus the row index: 0 at the top, negative below.
  int row = 0;
  int column = 0;
  GridBubbleState state = GridBubbleState::IDLE;
  // The collider shrinks by this when a pop releases the bubble.
  float radiusDecreaseFactor = 0.8F;
  // How far a pop jumps toward the viewer.
  float jumpDistance = 0.4F;
  static constexpr float EXPLODE_SPEED = 0.1F;
  bool isCountedAsDestroyed = false;
  bool isTakenOutOfField = false;
  bool isChangedToFallingBubbleTag = false;
  bool isMarkedAsAutoBridge = false;
  Vec3 startToFallPosition{0};
  float stuckInPlacetimer = 0;
  float stuckInPlacetimerChecker = 1;
  float stuckInPlaceResetTime = 0.5F;
  bool isStuck = true;
  // Lifted out of the physics; gets it back below the minimum line.
  bool isUseStuckResetLogic = false;
  bool isMadeExplosionForce = false;
  int connectedChainLength = 1;

  void OnWake() override;
  void OnFrame() override;
  void CopyFrom(const Component& original) override;

  void ModifyStuckInPlaceTimerChecker(float val) { stuckInPlacetimerChecker = val; }
  void Pop(int orderOfPop, int numberOfBridgingBalls, float freezeAtTopDelay);
  // At once with `isUsePoppingDelay`, else once the pops ahead of it are done.
  void Explode(int numberOfBridgingBalls, bool isUsePoppingDelay);
  void MakeExplosionForce();
  void CheckDistanceToPhysicalCenterLevel();
  void SetConnectedChainLength(int val) { connectedChainLength = val; }
  int GetChainLength() const { return connectedChainLength; }

  // The row index of its cell.
  int RowIndex() const { return -row; }
  // A catcher takes the falling bubble out of the field before it reaches the kill line: it counts as gone as the
  // kill line would count it, once.
  void TakenOutOfField();

 private:
  // The delayed half of Explode: the bubble becomes a falling body.
  void Release();
  void CheckIfStuck(float frameTime);
};

}  // namespace popcomb
