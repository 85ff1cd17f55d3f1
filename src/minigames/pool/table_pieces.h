// The pieces a pool board is made of besides its balls: the board's own lists for the match flow, the ball
// formations, the holes' pull on the opponent's balls, the hole that slides along its rail, and the aim line and
// ring that a ball draws.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

// The table's meshes and solid colliders, and the triggers that no aim ray may stop at: hole handles, pull fields
// and the scoring space.
inline constexpr int kPoolTableLayer = 12;
inline constexpr int kPoolTriggerLayer = 13;

// A board: where the two formations go (even anchors the player's, odd the opponent's), its holes, its confetti,
// its optional poles and, on premade and tutorial boards, its own balls.
class BoardController final : public Component {
 public:
  std::vector<Ref<Node>> FormationSpawnAnchors;
  std::vector<Ref<Node>> Holes;
  std::vector<Ref<Node>> ConfettiCanons;
  std::vector<Ref<Node>> Poles;
  std::vector<Ref<Node>> PlayerBalls;
  std::vector<Ref<Node>> OpponentBalls;

  void OnWake() override;
};

// One side's ball layout: a ball goes at each anchor.
class BallFormationController final : public Component {
 public:
  std::vector<Ref<Node>> BallCreationAnchor;
};

// The trigger round a hole that draws the opponent's balls in.
class HoleAttractionFieldController final : public Component {
 public:
  static constexpr float kPull = 4;
  std::vector<Ref<Body3D>> AttractedBodies;

  void OnTriggerEnter3D(Ref<Collider3D> other) override;
  void OnTriggerExit3D(Ref<Collider3D> other) override;
  void OnPhysicsStep() override;
};

// A hole that slides to and fro between two anchors on a rail, with a plane on either side filling the rail.
class MovingHoleController final : public Component {
 public:
  Ref<Node> Hole;
  Ref<Node> FirstAnchor;
  Ref<Node> SecondAnchor;
  Ref<Node> Target;
  Ref<Node> LeftPlane;
  Ref<Node> RightPlane;

  void OnWake() override;
  void OnFrame() override;
};

// A flat line on the table from its node: a ball's aim, or the ring round it. It draws a strip of meshes in its
// node's plane, from the start colour to the end colour.
class PoolAimLine final : public Component {
 public:
  Color startColor = kWhite;
  Color endColor = kWhite;
  float startWidth = 0.2F;
  // In the node's own plane (x, y); zero draws nothing.
  Vec2 end{0, 0};
  // Drawn as a ring of this radius instead of a line.
  float ringRadius = 0;
  // The strip's pieces, made by the view.
  std::vector<Ref<Node>> pieces;

  void Collapse() { end = {0, 0}; }
  void OnLateFrame() override;
};

}  // namespace popcomb
