// The overlays' scene objects: the bird, the bat with its wings, the fairies with their fans, the web with its knots
// and ropes, the cloud, and the effects each plays when it leaves.
#include "shooting/special_bubble_handlers_view.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics2d/body2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "kit/burst.h"
#include "shooting/special_bubble_handlers.h"

namespace popcomb {
namespace {

// Over the bubble's picture and its lock.
constexpr int kOverlayOrder = 12;
// A cell's width: the distance to a neighbour's centre.
constexpr float kCell = 0.56F;
// A broken thread's weight and how easily it spins.
constexpr float kRopePieceMass = 0.5F;
constexpr float kRopePieceInertia = 0.05F;

// The renderer is returned rather than the node, so a caller can keep it, as the fairies do for
// their resting fan, or go on to its `node`.
Ref<SpriteRenderer> Picture(Ref<Node> parent, std::string name, std::string_view art, Vec2 size, int order,
                            Vec3 at = {0, 0, 0}) {
  const Ref<Node> child = NewNode(std::move(name), parent);
  child->SetLocalPosition(at);
  const Ref<SpriteRenderer> sprite = child->Add<SpriteRenderer>();
  sprite->sprite = Sprite(art);
  sprite->size = size;
  sprite->sortingOrder = order;
  return sprite;
}

// A short burst of sparks, hidden until its overlay plays it.
Ref<Node> Burst(Ref<Node> parent, std::string name, Color color, int count, std::string_view art) {
  const Ref<Node> effect = NewNode(std::move(name), parent);
  ParticleSettings& settings = Kit::Burst(effect, "", count, kOverlayOrder + 1, Kit::StaysForReplay);
  // Particles live 0.8 seconds at most, well inside the three seconds after which `PlayDetached`
  // removes the node.
  settings.lifetime = {0.4F, 0.8F};
  settings.speed = {1.2F, 2.8F};
  settings.drag = 0.08F;
  settings.startSize = {0.12F, 0.24F};
  settings.sizeOverLife = Curve::Line(1, 0.2F);
  settings.startColor = color;
  settings.sprite = Sprite(art);
  effect->SetActive(false);
  return effect;
}

// Angles of the six neighbours in the web's order: top-left, top-right, bottom-left, bottom-right, left, right.
constexpr std::array<float, 6> kNeighbourDegrees{120, 60, 240, 300, 180, 0};

// Angles run counterclockwise from the right. 60 degrees at 0.28 gives about (0.14, 0.24), up and
// to the right.
Vec3 Toward(float degrees, float distance) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians) * distance, std::sin(radians) * distance, 0};
}

// A rope from `from` to `to`, drawn as a stretched thread.
Ref<Node> Rope(Ref<Node> parent, std::string name, Vec3 from, Vec3 to) {
  const Ref<Node> rope = NewNode(std::move(name), parent);
  // The sprite is centred on its node, so the node goes to the midpoint and the picture is as long
  // as the gap. For the top rope, from (-0.14, 0.24) to (0.14, 0.24), that is a node at (0, 0.24),
  // a length of 0.28 and an angle of 0.
  const Vec3 middle = (from + to) * 0.5F;
  rope->SetLocalPosition(middle);
  const Vec3 span = to - from;
  // `atan2` also copes with a vertical span, where a plain division by x would fail. It returns
  // radians, while the node takes degrees.
  rope->SetLocalAngles({0, 0, std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>});
  const Ref<SpriteRenderer> thread = rope->Add<SpriteRenderer>();
  thread->sprite = Sprite("bubbles/web_rope");
  thread->size = {glm::length(span), 0.05F};
  thread->sortingOrder = kOverlayOrder;
  // Ropes start hidden, so the first `UpdateSpiderConnections` sees the due ones as new and lets
  // them grow in.
  rope->SetActive(false);
  return rope;
}

Template RopePieceTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Broken Rope");
    const Ref<SpriteRenderer> thread = root->Add<SpriteRenderer>();
    thread->sprite = Sprite("bubbles/web_rope");
    // The same length as a whole rope: the knots form a regular hexagon, in which each side equals
    // the distance from the centre, 0.28.
    thread->size = {kCell / 2, 0.05F};
    thread->sortingOrder = kOverlayOrder;
    // A thread has no collider: it weighs what it is given, and falls through everything.
    const Ref<Body2D> body = root->Add<Body2D>(BodyType::Dynamic);
    // Gravity brings the piece back down after the upward push it gets when the rope breaks.
    body->SetGravityScale(1);
    body->SetMass(kRopePieceMass);
    body->SetInertia(kRopePieceInertia);
  };
}

Template FairyBurstTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Fairy Burst");
    // No start colour is set here, because the handler tints each new burst with its
    // `explosionColor`. The longest particle lives 0.9 seconds, so the burst is over before its
    // node is removed.
    ParticleSettings& settings = Kit::Burst(root, "bubbles/sparkle", 24, kOverlayOrder + 1);
    settings.lifetime = {0.5F, 0.9F};
    settings.speed = {1.5F, 3.5F};
    settings.drag = 0.06F;
    settings.startSize = {0.1F, 0.22F};
    settings.sizeOverLife = Curve::Line(1, 0);
  };
}

}  // namespace

Template FairiesOverlayTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Fairies");
    // Drawn one step below the other parts and hidden until `TakeOff` shows it.
    const Ref<Node> shadow =
        Picture(root, "Shadow", "bubbles/fairy_shadow", {0.4F, 0.16F}, kOverlayOrder - 1, {0, -0.3F, 0})->node;
    shadow->SetActive(false);
    Picture(root, "Fairy", "bubbles/fairy", {0.5F, 0.5F}, kOverlayOrder + 1, {0, -0.02F, 0});
    // Two fans share the place above the fairy. The resting one is visible and turns in `Idle`;
    // `TakeOff` hides it and shows the spinning one.
    const Ref<SpriteRenderer> fanOff =
        Picture(root, "Fan", "bubbles/fairy_fan", {0.26F, 0.26F}, kOverlayOrder, {0, 0.16F, 0});
    const Ref<Node> fanOn =
        Picture(root, "Fan Spinning", "bubbles/fairy_fan_spin", {0.36F, 0.36F}, kOverlayOrder, {0, 0.2F, 0})->node;
    fanOn->SetActive(false);
    const Ref<FairiesBubbleHandler> fairies = root->Add<FairiesBubbleHandler>();
    // The parts have to be in place before the handler's first frame, when `Idle` reads them; a
    // missing fan would leave only the bobbing.
    fairies->fanOff = fanOff;
    fairies->fanOn = fanOn;
    fairies->shadow = shadow;
    fairies->explosionColor = Color{1.0F, 0.62F, 0.95F, 1};
    fairies->fairyExplosionEffect = FairyBurstTemplate();
  };
}

Template BirdsOverlayTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Bird");
    // The figure is a child of its own, so the bobbing moves it inside the overlay while the root
    // stays on the bubble.
    const Ref<Node> bird = Picture(root, "Figure", "bubbles/bird", {0.5F, 0.5F}, kOverlayOrder)->node;
    const Ref<GemBubbleHandler> gem = root->Add<GemBubbleHandler>();
    gem->gem = bird;
  };
}

Template BatOverlayTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Bat");
    const auto wing = [&root](std::string name, float side) {
      // The wing turns around this pivot, not around the middle of its picture. The art is 0.3
      // wide and centred 0.13 outward, so its inner edge lies 0.02 behind the pivot and its tip
      // 0.28 out.
      const Ref<Node> pivot = NewNode(std::move(name), root);
      pivot->SetLocalPosition({0.06F * side, 0.04F, 0});
      const Ref<SpriteRenderer> art =
          Picture(pivot, "Art", "bubbles/bat_wing", {0.3F, 0.22F}, kOverlayOrder, {0.13F * side, 0, 0});
      // One picture serves both sides; the left wing is its mirror image.
      art->flipX = side < 0;
      return pivot;
    };
    const Ref<Node> left = wing("Left Wing", -1);
    const Ref<Node> right = wing("Right Wing", 1);
    Picture(root, "Body", "bubbles/bat", {0.3F, 0.3F}, kOverlayOrder + 1);
    const Ref<BatBubbleHandler> bat = root->Add<BatBubbleHandler>();
    bat->leftWing = left;
    bat->rightWing = right;
    // The wings start folded at the handler's own angle, the pose `Land` returns to, so the first
    // idle flap begins from the same place as later ones.
    left->SetLocalAngles({0, 0, bat->wingMinAngle});
    right->SetLocalAngles({0, 0, -bat->wingMinAngle});
  };
}

Template CloudOverlayTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Cloud");
    const Ref<Node> sprite = Picture(root, "Sprite", "bubbles/cloud", {0.66F, 0.6F}, kOverlayOrder)->node;
    const Ref<CloudBubbleHandler> cloud = root->Add<CloudBubbleHandler>();
    cloud->myCloudSprite = sprite;
    // The puff hangs on the root beside the picture, not under it, so fading the picture's node is
    // not aimed at the puff.
    cloud->cloudExplosionEffect = Burst(root, "Puff", Color{0.95F, 0.97F, 1, 1}, 14, "bubbles/sparkle");
  };
}

Template SpiderWebOverlayTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Spider Web");
    Picture(root, "Centre", "bubbles/web", {0.5F, 0.5F}, kOverlayOrder);
    // Half the distance to a neighbour puts each knot midway between the two bubble centres, where
    // they touch.
    const float reach = kCell / 2;
    std::array<Vec3, 6> knotsAt{};
    std::array<Ref<Node>, 6> knots;
    for (size_t i = 0; i < knots.size(); ++i) {
      // The index is the direction: knot i has to lie toward entry i of the handler's
      // `directionsOrder`, or knots would light up on the wrong side.
      knotsAt[i] = Toward(kNeighbourDegrees[i], reach);
      knots[i] =
          Picture(root, "Knot " + std::to_string(i), "bubbles/web_knot", {0.1F, 0.1F}, kOverlayOrder + 1, knotsAt[i])
              ->node;
      knots[i]->SetActive(false);
    }
    // The outer ropes follow the ring: left to top-left, top-left to top-right, top-right to right, right to
    // bottom-right, bottom-right to bottom-left, bottom-left to left.
    constexpr std::array<std::array<int, 2>, 6> kRing{{{4, 0}, {0, 1}, {1, 5}, {5, 3}, {3, 2}, {2, 4}}};
    std::array<Ref<Node>, 6> outer;
    std::array<Ref<Node>, 6> inner;
    for (size_t i = 0; i < outer.size(); ++i) {
      // Rope i has to span the pair the handler tests for index i. If the two tables differed, a
      // rope would appear between cells that are not both filled.
      outer[i] = Rope(root, "Outer Rope " + std::to_string(i), knotsAt[static_cast<size_t>(kRing[i][0])],
                      knotsAt[static_cast<size_t>(kRing[i][1])]);
    }
    // Inner ropes run from the root's own origin, the centre of the web, to the knot with the same
    // index.
    for (size_t i = 0; i < inner.size(); ++i) inner[i] = Rope(root, "Inner Rope " + std::to_string(i), {}, knotsAt[i]);
    const Ref<SpiderBubbleHandler> web = root->Add<SpiderBubbleHandler>();
    web->allKnots = knots;
    web->outerRopes = outer;
    web->innerRopes = inner;
    // The template is only kept here; a piece is made from it each time a shown rope breaks with
    // the effect asked for.
    web->DestoyRopeEffect = RopePieceTemplate();
  };
}

}  // namespace popcomb
