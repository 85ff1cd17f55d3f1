#include "play/fake_collider_detector_view.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "play/fake_collider_detector.h"
#include "shooting/field_layers.h"

namespace popcomb {
namespace {

// World units about the cannon: the walls stand at about +-2.52, the cannon's base is 1.25 across.
constexpr float kRampLength = 1.9F;
constexpr float kRampThickness = 0.16F;
constexpr float kRampSlopeDegrees = 12;
constexpr float kRampCentreX = 1.62F;
constexpr float kRampCentreY = 0.55F;
// The drain between the ramps' inner ends, behind the cannon: a band as wide as the gap, where a bubble that falls
// down the middle, or rolls off a ramp, lands as it would on the ramps.
constexpr float kDrainWidth = 1.5F;
constexpr float kDrainHeight = 0.2F;
constexpr float kDrainY = 0.3F;
constexpr Color kRampTint = Color::Hex(0x8a6cff);

}  // namespace

Ref<FakeColliderDetector> BuildStarFloor(Ref<Node> cannonNode) {
  const Ref<Node> floor = cannonNode->AddChild("Star Floor");
  // The level's theme tints its ramps as the ground.
  floor->SetTag(FieldTag::kGroundsParent);
  // One body for both ramps, so that their contacts reach the detector on it; it climbs with the cannon.
  floor->Add<Body2D>(BodyType::Kinematic);
  for (const float side : {-1.0F, 1.0F}) {
    const Ref<Node> ramp =
        floor->AddChild(side < 0 ? "Left Ramp" : "Right Ramp", {side * kRampCentreX, kRampCentreY, 0});
    // Down toward the middle.
    ramp->SetLocalAngles({0, 0, side * kRampSlopeDegrees});
    ramp->Add<BoxCollider2D>(Vec2{kRampLength, kRampThickness});
    const Ref<SpriteRenderer> sprite = ramp->Add<SpriteRenderer>();
    sprite->sprite = Sprite("play/ramp_body");
    sprite->drawMode = SpriteDrawMode::Sliced;
    sprite->size = {kRampLength, kRampThickness * 1.6F};
    sprite->sortingOrder = 2;
    // The ramp takes a theme's ground colour; its gold edge stays gold.
    sprite->color = kRampTint;
    const Ref<SpriteRenderer> edge = ramp->AddChild("Edge")->Add<SpriteRenderer>();
    edge->sprite = Sprite("play/ramp_edge");
    edge->drawMode = SpriteDrawMode::Sliced;
    edge->size = sprite->size;
    edge->sortingOrder = 3;
  }
  const Ref<Node> drain = floor->AddChild("Drain", {0, kDrainY, 0});
  drain->Add<BoxCollider2D>(Vec2{kDrainWidth, kDrainHeight})->SetTrigger(true);
  // A shot in flight never meets it: bank shots sweep low over the ramps, straight ones cross the drain, and the
  // aim line sees neither.
  floor->SetLayerOfAll(FieldLayer::kStarFloor);
  Physics2D::SetLayersCollide(FieldLayer::kStarFloor, FieldLayer::kCannonBall, false);
  return floor->Add<FakeColliderDetector>();
}

}  // namespace popcomb
