// The aimed booster balls and the party ball. While the player aims, each marks every frame the bubbles it will
// destroy, and its shot is valid only while a grid bubble is aimed at; on landing it hands its targets to the
// grid and plays its own effect. They share the aiming and the markers; each kind builds its own targets.
#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

class BubbleManager;
class GridMember;

class AimedBall : public Component {
 public:
  Ref<GridMember> currentAimAtBubble;
  std::vector<Ref<GridMember>> listOfBubblesToDestroy;
  std::vector<Ref<Node>> bubbleHighlighters;
  Ref<Node> invalidShotHighlighter;
  Ref<BubbleManager> connectedBubbleManager;
  Ref<GridMember> hitBubble;
  // Read by the cannon before it fires.
  bool isCanShoot = false;
  // Played where the ball does its work; removes itself.
  Template explodeEffect;

  const std::vector<Ref<GridMember>>& GetHighlightedList() const { return listOfBubblesToDestroy; }
  virtual void BallShot() {}
  virtual void BallDestroyed() {}

  void OnWake() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 protected:
  // Whether the ball may aim now at all (the party ball asks more).
  virtual bool MayAim() const;
  virtual void BuildTargets(Ref<GridMember> aimed) = 0;
  // Every frame for the beam, else only when the aimed bubble changes.
  virtual bool IsRebuiltEveryFrame() const { return false; }
  void ClearMarkers();
  void AddTarget(Ref<GridMember> member, bool isAimedMarker);
  void AddEmptyMarker(int c, int r);
  static bool IsDestroyable(const Ref<GridMember>& member);
  // The grid member in cell (c, r), or none.
  static Ref<GridMember> MemberAt(int c, int r);
  static bool IsCellInGrid(int c, int r);
  // Targets that still exist: a bubble remembered while aiming may be gone by the landing.
  std::vector<Ref<GridMember>> LiveTargets() const;
  // Stops the ball at its target cell, then runs `then` on arrival.
  void SettleAtHit(float seconds);
  void BuildRings(const Ref<GridMember>& aimed, int rings);
  void FlashTargets() const;
  void BurstAt(Vec3 position) const;
  bool _isFlying = false;
};

// Stereo bolt: five cells of the aimed row.
class LightningBall final : public AimedBall {
 public:
  void BallShot() override { _isFlying = true; }
  void BallDestroyed() override;

 protected:
  void BuildTargets(Ref<GridMember> aimed) override;
};

// Sparkling blast: the aimed bubble, whatever its kind, and its six neighbours.
class RedBomb final : public AimedBall {
 public:
  void BallShot() override { _isFlying = true; }
  void BallDestroyed() override;

 protected:
  void BuildTargets(Ref<GridMember> aimed) override;
};

// Magic beam: a narrow strip along the aim, no reflections.
class FireworkRockets final : public AimedBall {
 public:
  float explosionFlyTime = 1;
  float cannonSpeed = 10;

  void OnWake() override;
  void BallShot() override;
  void BallDestroyed() override;
  void ReOrderListBasedOnDistance();

 protected:
  void BuildTargets(Ref<GridMember> aimed) override;
  bool IsRebuiltEveryFrame() const override { return true; }
};

// Shooting star: the aimed bubble's colour chain.
class DiscoBall final : public AimedBall {
 public:
  std::vector<Ref<GridMember>> listOfBubblesToDestroyActual;
  BubbleType ColorType = BubbleType::EMPTY;
  // Sparks by the colour the star takes; any colour without its own takes `whiteEffect`.
  std::map<BubbleType, Template> colourEffects;
  Template whiteEffect;

  void BallShot() override;
  void BallDestroyed() override;

 protected:
  void BuildTargets(Ref<GridMember> aimed) override;
};

// The party ball: two rings around the aimed bubble.
class PartyBall final : public AimedBall {
 public:
  void BallShot() override { _isFlying = true; }
  void BallDestroyed() override;

 protected:
  bool MayAim() const override;
  void BuildTargets(Ref<GridMember> aimed) override;
};

}  // namespace popcomb
