/*
 * Builds the fire effects of a fever and the coins that float in play. Flames and coins are
 * described as templates, functions that furnish an empty node, and those that vary in colour or
 * size are made by functions that return a lambda. The two Build functions each add one manager
 * under the given parent and hand it the templates, so no flame or coin exists when they return.
 * The coin builder also changes the physics layer rules, which hold beyond the node it makes.
 */
#include "play/in_play_extras_view.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/burst.h"
#include "kit/palette.h"
#include "kit/text_styles.h"
#include "play/fever_manager.h"
#include "play/spawn_collectable_coin_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {
namespace {

// Over the bubbles, under the display.
constexpr int kFireSortingOrder = 42;
// A coin's value is drawn at 8, one above its picture, and both stay below the fires at 42 and the
// trails at 41.
constexpr int kCoinSortingOrder = 7;
constexpr float kCoinSize = 0.55F;
// Slightly under half the picture's 0.55, which is 0.275, so the touch area ends just inside the
// drawn edge.
constexpr float kCoinRadius = 0.26F;
// World units for one interface unit, about 0.00467: the label's area of 200 by 120 comes out near
// 0.93 by 0.56 in the field.
constexpr float kWorldLabelScale = 5.04F / 1080;
constexpr Color kFlameCore = Color::Hex(0xffd23a);
constexpr Color kFlameEdge = Color::Hex(0xff4a12);

// A fire of one colour: a bright core that sheds flames as it runs.
Template ColourFire(Color colour) {
  // The colour is captured by value, because the template runs long after this call has returned.
  return [colour](Ref<Node> root) {
    root->SetName("Fever Fire");
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    emitter->sortingOrder = kFireSortingOrder;
    ParticleSettings& settings = emitter->system.settings;
    settings.duration = 0.6F;
    // One run of 0.6 s gives about 54 flames at this rate, on top of the 14 thrown out together at
    // its start.
    settings.ratePerSecond = 90;
    settings.bursts = {{0, 14}};
    settings.lifetime = {0.3F, 0.55F};
    settings.speed = {0.3F, 1.2F};
    settings.spreadAngle = 180;
    // A positive y pulls upwards, so the flames rise as they burn out.
    settings.gravity = {0, 1.5F, 0};
    settings.startSize = {0.3F, 0.55F};
    settings.sizeOverLife = Curve::Line(1, 0.1F);
    settings.startColor = colour;
    settings.colorOverLife = Gradient{{0, kWhite}, {0.5F, kWhite}, {1, Color{1, 1, 1, 0}}};
    settings.sprite = Sprite("collectors/flame");
  };
}

// Flames that burst from the wall where a fever ball bounced.
void WallFlames(Ref<Node> root) {
  root->SetName("Fever Wall Flames");
  ParticleSettings& settings = Kit::Burst(root, "collectors/flame", 16, kFireSortingOrder);
  settings.lifetime = {0.3F, 0.6F};
  settings.speed = {1, 2.5F};
  settings.gravity = {0, 2, 0};
  settings.startSize = {0.2F, 0.4F};
  settings.sizeOverLife = Curve::Line(1, 0.2F);
  settings.startColor = kFlameCore;
  settings.colorOverLife = Gradient{{0, kWhite}, {0.6F, kFlameEdge}, {1, Color{1, 0.3F, 0.1F, 0}}};
}

// A trail of flames behind a fever ball; its rate is the fever's intensity.
Template FeverTrail(Color colour, float size) {
  return [colour, size](Ref<Node> root) {
    root->SetName("Fever Trail");
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    // One below the fires, so an explosion covers the trail that led to it.
    emitter->sortingOrder = kFireSortingOrder - 1;
    ParticleSettings& settings = emitter->system.settings;
    settings.isLooping = true;
    // The emitter is started below yet sheds nothing at rate 0; raising the rate is enough to
    // light the trail, without another call to Play.
    settings.ratePerSecond = 0;
    settings.lifetime = {0.45F, 0.8F};
    settings.speed = {0.1F, 0.4F};
    settings.spreadAngle = 180;
    // A size of 0.3 gives flames from 0.18 to 0.3, and 0.45 gives 0.27 to 0.45.
    settings.startSize = {size * 0.6F, size};
    settings.sizeOverLife = Curve::Line(1, 0.1F);
    settings.startColor = colour;
    settings.colorOverLife = Gradient{{0, kWhite}, {1, Color{1, 1, 1, 0}}};
    settings.sprite = Sprite("collectors/flame");
    emitter->Play();
  };
}

void CoinTemplate(Ref<Node> root) {
  root->SetName("Collectable Coin");
  // A kinematic body is not moved by gravity or hits, and the trigger collider reports an overlap
  // without deflecting what flies through.
  root->Add<Body2D>(BodyType::Kinematic);
  const Ref<CircleCollider2D> collider = root->Add<CircleCollider2D>(kCoinRadius);
  collider->SetTrigger(true);
  const Ref<SpriteRenderer> sprite = root->Add<SpriteRenderer>();
  sprite->sprite = Sprite("collectors/coin");
  sprite->size = {kCoinSize, kCoinSize};
  sprite->sortingOrder = kCoinSortingOrder;
  const Ref<CollectableCoinManager> coin = root->Add<CollectableCoinManager>();
  coin->myCollider = collider;
  coin->mySprite = sprite;
  constexpr Vec2 kArea{200, 120};
  const Ref<Node> label = root->AddChild("Value", {0, 0, -0.05F});
  const Ref<Canvas> canvas = label->Add<Canvas>();
  canvas->isOnScreen = false;
  canvas->receivesTouches = false;
  canvas->worldUnitsPerPixel = kWorldLabelScale;
  canvas->sortingOrder = kCoinSortingOrder + 1;
  label->SetLocalScale(kWorldLabelScale);
  label->GetOrAdd<RectTransform>()->SetSizeDelta(kArea);
  coin->myValueText = Kit::Text(label, "1", Kit::OnColour(Kit::kCounterSize, Color::Hex(0x9c5200)), kArea);
  // Set last, so that the label added above gets the coin's layer along with the root.
  root->SetLayerOfAll(FieldLayer::kCoin);
}

}  // namespace

Ref<FeverManager> BuildFever(Ref<Node> parent) {
  const Ref<FeverManager> fever = parent->AddChild("Fever Manager")->Add<FeverManager>();
  fever->feverWallExplosion = {WallFlames};
  // The order matters to whoever picks a trail by index: the small yellow one comes first, the
  // larger pale blue one second.
  fever->feverTrails = {FeverTrail(kFlameCore, 0.3F), FeverTrail(Color::Hex(0x7fd8ff), 0.45F)};
  fever->feverBlueExplosion = ColourFire(Color::Hex(0x3aa0ff));
  fever->feverGreenExplosion = ColourFire(Color::Hex(0x2fc15a));
  fever->feverCyanExplosion = ColourFire(Color::Hex(0x2fe0e0));
  fever->feverBlackExplosion = ColourFire(Color::Hex(0x6a4c9c));
  fever->feverRedExplosion = ColourFire(Color::Hex(0xff3a3a));
  fever->feverYellowExplosion = ColourFire(Color::Hex(0xffd23a));
  return fever;
}

Ref<SpawnCollectableCoinManager> BuildInPlayCoins(Ref<Node> parent) {
  const Ref<SpawnCollectableCoinManager> coins =
      parent->AddChild("Collectable Coins")->Add<SpawnCollectableCoinManager>();
  coins->coinTemplate = CoinTemplate;
  // Only shots take a coin: falling bubbles and grid bubbles pass it by.
  for (const int layer : {FieldLayer::kFallingBubble, FieldLayer::kGridBubble, FieldLayer::kWall,
                          FieldLayer::kFallCatcher, FieldLayer::kBonusCatcher, kDefaultLayer}) {
    // The rule belongs to the pair of layers, so it needs setting only once and covers coins made
    // later.
    Physics2D::SetLayersCollide(FieldLayer::kCoin, layer, false);
  }
  return coins;
}

}  // namespace popcomb
