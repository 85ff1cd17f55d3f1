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
  // On a grid that turns or floats: whether its pivot has moved or turned since the last call.
  bool HasTurningGridMoved();
  bool _isFlying = false;
  Vec3 _gridPivotPosition{0};
  Vec3 _gridPivotAngles{0};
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

// Magic beam: a narrow strip along the aim, no reflections. Its rockets ride on the ball while it waits and
// scatter ahead of it when it is fired.
class FireworkRockets final : public AimedBall {
 public:
  static constexpr float kRocketFlight = 50;
  static constexpr double kRocketStagger = 0.05;
  static constexpr double kRocketsGoneSeconds = 3;

  Ref<Node> rocketsParent;
  std::vector<Ref<Node>> rockets;
  // Shown once the rockets fly; the sparks only while they wait.
  std::vector<Ref<Node>> rocketTrails;
  std::vector<Ref<Node>> rocketSparks;
  float explosionFlyTime = 1;
  float cannonSpeed = 10;

  void OnWake() override;
  void OnFrame() override;
  void BallShot() override;
  void BallDestroyed() override;
  void ReOrderListBasedOnDistance();

 protected:
  void BuildTargets(Ref<GridMember> aimed) override;
  bool IsRebuiltEveryFrame() const override { return true; }

 private:
  // Turns the rockets so that they point along `direction` (zero: left as they are).
  void PointRockets(Vec2 direction) const;
};

// Shooting star: the aimed bubble's colour chain. On landing it reaches out to every bubble of the chain with a
// line of its colour, gathers sparks of that colour and shrinks away.
class DiscoBall final : public AimedBall {
 public:
  static constexpr double kLineStep = 0.05;
  static constexpr float kLineReach = 0.03F;
  static constexpr float kSpriteDepth = -0.2F;

  std::vector<Ref<GridMember>> listOfBubblesToDestroyActual;
  Ref<Node> discoBallSprite;
  BubbleType ColorType = BubbleType::EMPTY;
  // The line template chosen by the colour taken, and the gathering sparks made from its twin.
  Template lineEffect;
  Ref<Node> chainGather;
  Template lineEffect_red;
  Template lineEffect_green;
  Template lineEffect_blue;
  Template lineEffect_yellow;
  Template lineEffect_Cyan;
  Template lineEffect_Black;
  Template lineEffect_White;
  Template part_red;
  Template part_green;
  Template part_blue;
  Template part_yellow;
  Template part_cyan;
  Template part_black;
  Template part_white;
  // Every line stays the same time, and the star the same time, however long the chain.
  bool fixTime = false;

  void BallShot() override;
  void BallDestroyed() override;

  // The line and particle templates of a colour: any kind without its own takes the white ones.
  const Template& LineOf(BubbleType kind) const;
  const Template& PartOf(BubbleType kind) const;
  // How long the k-th line stays once made (all are made at once), and how long the star stays before it shrinks.
  static double LineLifetime(bool isFixTime, int order);
  static double StayAfterLines(bool isFixTime, int lines);

 protected:
  void BuildTargets(Ref<GridMember> aimed) override;

 private:
  struct LineEnd {
    Ref<GridMember> member;
    Vec3 cell;
  };
  std::vector<LineEnd> _lineEnds;
  void DrawLines();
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
