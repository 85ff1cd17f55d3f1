// The small components that play the looks of special grid bubbles: the idle animation while a special waits and
// the effect when it fires or leaves. The overlays (fairies, bird, web, bat, cloud) sit on their bubble as children
// made from the level's overlay templates; the fire arrow, line burst, mini bomb and clone parts are built into
// their kind's own template. Apart from the fairies' flight and the web's ropes, which read the grid, they change
// nothing in it.
//
//   bubble->connectedBat->Fly();
//   bubble->connectedFairies->TakeOff();
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

class BubbleManager;
class GridMember;
class ParticleEmitter;
class SpriteRenderer;

class BatBubbleHandler final : public Component {
 public:
  float wingMinAngle = 80;
  float wingflySpeed = 0.2F;
  float wingIdleMaxAngle = 75;
  Ref<Node> leftWing;
  Ref<Node> rightWing;

  void OnFirstFrame() override { Idle(); }
  void Idle();
  void Fly();
  void Land();
  // The bat leaves its bubble and flies off the field.
  void Explode();

 private:
  void StopWings();
  TweenHandle _left;
  TweenHandle _right;
};

class CloneBubbleHandler final : public Component {
 public:
  float rotatorSpeed = 45;
  Ref<Node> clonerotator;
  Ref<Node> cloneEffect;
  Color redColorEffect;
  Color blueColorEffect;
  Color greenColorEffect;
  Color yellowColorEffect;
  Color cyanColorEffect;
  Color blackColorEffect;

  void OnFrame() override;
  void Clone(BubbleType clonedType);
};

class CloudBubbleHandler final : public Component {
 public:
  Ref<Node> myCloudSprite;
  Ref<Node> cloudExplosionEffect;

  void DestroyCloud();
};

class FireArrowBubbleHandler final : public Component {
 public:
  Ref<Node> rocket;
  Ref<Node> bubble;
  Ref<Node> fireArrowEffect;
  Ref<Node> rocketEffect;
  Ref<SpriteRenderer> rocketSprite;
  std::string staticRocket;
  std::string dynamicSprite;

  void OnFirstFrame() override { Idle(); }
  void Idle();
  void Explode();
};

class GemBubbleHandler final : public Component {
 public:
  Ref<Node> gem;
  float animationDuration = 1;
  bool gemCollected = false;

  void OnFirstFrame() override;
  // Reports the bird to the level once and hides it.
  void Collect();
};

class LineBurstBubbleHandler final : public Component {
 public:
  Ref<Node> rocketAll;
  Ref<Node> lineBurstEffect;

  void OnFirstFrame() override { Idle(); }
  void Idle();
  void Explode();
};

class MiniBombBubbleHandler final : public Component {
 public:
  Ref<Node> sparks;
  Ref<Node> miniBombSprite;
  Ref<Node> bombEffect;
  Ref<Node> bombBreakEffect;

  void Explode();
};

class FairiesBubbleHandler final : public Component {
 public:
  float fanOffSpeed = 1;
  float fanOffRotationAngle = 720;
  float fanOffScaleIdle = 0.3F;
  Ref<Node> fanOn;
  Ref<SpriteRenderer> fanOff;
  Ref<Node> shadow;
  Color explosionColor = kWhite;
  Template fairyExplosionEffect;
  bool isTookOff = false;

  void OnFirstFrame() override { Idle(); }
  void Idle();
  void TakeOff();
  void FlyToBubble(Ref<GridMember> randomBubbleToExplode);
  // Ends the fairies: lowers the cannon's pending counter and bursts.
  void Explode();
  bool GetIsTookOff() const { return isTookOff; }
};

class SpiderBubbleHandler final : public Component {
 public:
  Ref<BubbleManager> connectedBubbleManager;
  std::map<GridDirection, bool> bubblesAvailabilty;
  std::array<GridDirection, 6> directionsOrder{GridDirection::TOP_LEFT,    GridDirection::TOP_RIGHT,
                                               GridDirection::BOTTOM_LEFT, GridDirection::BOTTOM_RIGHT,
                                               GridDirection::LEFT,        GridDirection::RIGHT};
  // The knots toward the six neighbours, in the order above.
  std::array<Ref<Node>, 6> allKnots;
  // Outer ropes between neighbouring knots, then the inner ropes from the centre to each knot.
  std::array<Ref<Node>, 6> outerRopes;
  std::array<Ref<Node>, 6> innerRopes;
  Template DestoyRopeEffect;
  float defaultRopeScale = 1;
  float ropeShowHideDuration = 1;
  float ropePushHorizontalPower = 2;
  float ropePushVerticalPower = 5;

  void OnWake() override;
  void UpdateSpiderConnections(bool isInstaniateRopeEffect);
  void InstaniateDestroyRopeEffect(Ref<Node> ropeObject);
  void DestroySpider();
};

}  // namespace popcomb
