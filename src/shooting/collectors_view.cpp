/*
 * Assembles the things that catch balls under the cannon and hands each behaviour component the
 * nodes, bodies, labels and effects it works with. The sliding cup, the bonus cups and the throw
 * cup are built at once, while a multiplier block exists only as a template that the spawner
 * holds. All the catchers share one effect template, wired in by EffectHolder. Order matters
 * inside the builders: a part has to be added before it is looked up, and the layer is set once
 * all children stand.
 */
#include "shooting/collectors_view.h"

#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/burst.h"
#include "kit/palette.h"
#include "kit/text_styles.h"
#include "shooting/ball_collector_manager.h"
#include "shooting/catch_effect.h"
#include "shooting/cup_detector.h"
#include "shooting/extra_moves_collector_manager.h"
#include "shooting/field_layers.h"
#include "shooting/multiplier_manager.h"

namespace popcomb {
namespace {

// World units about the cannon; the walls stand at about +-2.52.
constexpr float kCupY = -1.42F;
// The x also goes to the cup as collectorWidth, so the picture and the width its behaviour knows
// change together.
constexpr Vec2 kCupSize{2, 0.64F};
// Narrower than the picture by 0.15 on each side, so a ball that only brushes the cup's edge is
// not in the mouth.
constexpr Vec2 kCupMouth{1.7F, 0.36F};
constexpr float kBonusCupY = -1.6F;
// Has to stay above the cup width of 1.1, or neighbours overlap; 1.22 leaves a gap of 0.12 between
// pictures.
constexpr float kBonusCupSpacing = 1.22F;
constexpr Vec2 kBonusCupSize{1.1F, 1.2F};
constexpr Vec2 kBonusCupMouth{0.95F, 0.5F};
// Beside the moves under the cannon.
constexpr Vec3 kBonusTotalPlace{1.55F, -0.85F, 0};
constexpr Vec2 kBlockSize{2, 0.55F};
constexpr Vec2 kBlockTrigger{1.9F, 0.4F};
// Falling bubbles are looked for over the whole field around a used block.
constexpr Vec2 kFieldWatchArea{6, 30};
// The cup for balls a blast throws in 3D stands in the bottom left corner, under the swap balls and a little nearer
// the viewer, where balls of the left half come down.
constexpr Vec3 kThrowCupPlace{-1.98F, -1.14F, -0.15F};
// The parts of the cup mesh take their widths as fractions of this, but the trigger kThrowCupMouth
// has its own numbers and must be changed along with it.
constexpr float kThrowCupWidth = 0.5F;
constexpr float kThrowCupHeight = 0.22F;
// Its count floats over its mouth, under the swap ball.
constexpr Vec3 kThrowCupLabelPlace{0, 0.44F, -0.1F};
constexpr Vec3 kThrowCupMouth{0.46F, 0.25F, 0.46F};
constexpr Vec3 kThrowCupLightAngles{50, -30, 0};
constexpr int kCatcherSortingOrder = 6;
// Above the catchers at 6, their labels at 7 and the win confetti at 40, so a catch shows over all
// of them.
constexpr int kEffectSortingOrder = 41;
// World units per label pixel: 1080 pixels span 5.04 units, the distance between walls at +-2.52.
constexpr float kWorldLabelScale = 5.04F / 1080;
// The 2 stands three times and is copied that way into the spawner's array; dropping the repeats
// would change the list it works from.
constexpr std::array<int, 5> kMultiplierValues{2, 2, 2, 3, 5};
constexpr std::array<int, 4> kBonusValues{1, 2, 3, 5};
const std::array<Color, 4> kBonusColours{Color::Hex(0x3aa0ff), Color::Hex(0x2fc15a), Color::Hex(0xff8a1e),
                                         Color::Hex(0xe0339c)};

Ref<SpriteRenderer> AddSprite(Ref<Node> node, const char* art, Vec2 size, int order) {
  const Ref<SpriteRenderer> sprite = node->Add<SpriteRenderer>();
  sprite->sprite = Sprite(art);
  sprite->size = size;
  sprite->sortingOrder = order;
  return sprite;
}

// A label standing in the field, sharp at the size the camera shows it.
Ref<Label> WorldLabel(Ref<Node> parent, std::string text, float size, Vec3 place) {
  constexpr Vec2 kArea{420, 140};
  const Ref<Node> root = parent->AddChild("Label", place);
  const Ref<Canvas> canvas = root->Add<Canvas>();
  canvas->isOnScreen = false;
  canvas->receivesTouches = false;
  canvas->worldUnitsPerPixel = kWorldLabelScale;
  canvas->sortingOrder = kCatcherSortingOrder + 1;
  // The same factor as worldUnitsPerPixel above, and the two must agree. It shrinks the layout
  // from pixels to world units: the area of 420 by 140 becomes about 1.96 by 0.65.
  root->SetLocalScale(kWorldLabelScale);
  root->GetOrAdd<RectTransform>()->SetSizeDelta(kArea);
  return Kit::Text(root, std::move(text), Kit::OnColour(size, Kit::Palette::kInk), kArea);
}

// Fills in `effect` for a catcher. The holder takes the copies and the reference gives their
// scale; the reference is a sibling of the holder, not its child, because IsFull counts the
// holder's children and would count it as a live effect.
Ref<Node> EffectHolder(Ref<Node> parent, CatchEffect& effect, Vec3 at) {
  const Ref<Node> holder = parent->AddChild("Effects", at);
  const Ref<Node> reference = parent->AddChild("Effect Reference", at);
  effect.m_FxBallCollected = CatchEffectTemplate();
  effect.effectPosition = holder;
  effect.referenceEffectScale = reference;
  return holder;
}

// Builds one block each time the spawner's template is instantiated, so nothing here may rely on
// an earlier block.
void BlockTemplate(Ref<Node> root) {
  root->SetName("Multiplier");
  root->Add<Body2D>(BodyType::Kinematic);
  const Ref<BoxCollider2D> trigger = root->Add<BoxCollider2D>(kBlockTrigger);
  trigger->SetTrigger(true);
  AddSprite(root, "collectors/multiplier_block", kBlockSize, kCatcherSortingOrder)->drawMode = SpriteDrawMode::Sliced;
  const Ref<MultiplierManager> block = root->Add<MultiplierManager>();
  // Found on the root, so the body has to be added before this line.
  block->myRb = root->Get<Body2D>();
  block->myText = WorldLabel(root, "x2", Kit::kCounterSize, {0, 0, -0.05F});
  block->checkAreaSize = kFieldWatchArea;
  EffectHolder(root, block->effect, {0, 0, -0.1F});
  // Comes last so that it reaches the label and effect nodes too; a child added afterwards would
  // be missed.
  root->SetLayerOfAll(FieldLayer::kFallCatcher);
}

// A low-poly cup: a foot, a body that widens to its mouth, a dark inside and a golden rim.
std::shared_ptr<Mesh> ThrowCupMesh() {
  // The body widens from 0.72 of the cup's width by 1.35, which is 0.97 of it, so the full-width
  // rim just covers its upper edge. The rim and the dark disc are placed relative to
  // kThrowCupHeight and rise with a taller body.
  const Color body = Color::Hex(0x2fb8a8);
  const Color rim = Color::Hex(0xffc940);
  const std::array<ShapePart, 4> parts{{
      {.shape = Shape::Cylinder,
       .size = {kThrowCupWidth * 0.5F, 0.14F, kThrowCupWidth * 0.5F},
       .color = rim,
       .sides = 16},
      {.shape = Shape::Cylinder,
       .size = {kThrowCupWidth * 0.72F, kThrowCupHeight, kThrowCupWidth * 0.72F},
       .position = {0, 0.12F, 0},
       .color = body,
       .topColor = Mix(body, kWhite, 0.3F),
       .top = 1.35F,
       .sides = 20},
      {.shape = Shape::Cylinder,
       .size = {kThrowCupWidth, 0.12F, kThrowCupWidth},
       .position = {0, 0.06F + kThrowCupHeight, 0},
       .color = rim,
       .top = 0.97F,
       .sides = 20},
      // The dark inside shows through the rim's ring.
      {.shape = Shape::Cylinder,
       .size = {kThrowCupWidth * 0.8F, 0.01F, kThrowCupWidth * 0.8F},
       .position = {0, 0.185F + kThrowCupHeight, 0},
       .color = Color::Hex(0x0e3d4a),
       .sides = 20},
  }};
  return MeshOf(parts);
}

}  // namespace

// Returns a builder, not a finished node: it runs for every copy, so each catch gets its own
// particles and starts its own tweens.
Template CatchEffectTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Catch Effect");
    const Ref<SpriteRenderer> flash = AddSprite(root, "collectors/catch_burst", {0.7F, 0.7F}, kEffectSortingOrder);
    // Burst returns only the settings, so the emitter it puts on the root is fetched below for the
    // tinting component.
    ParticleSettings& settings = Kit::Burst(root, "bubbles/sparkle", 12, kEffectSortingOrder, Kit::StaysForReplay);
    settings.lifetime = {0.35F, 0.6F};
    settings.speed = {1.5F, 3};
    settings.spreadAngle = 70;
    settings.gravity = {0, -5, 0};
    settings.startSize = {0.08F, 0.16F};
    settings.sizeOverLife = Curve::Line(1, 0.2F);
    const Ref<ParticleEmitter> emitter = root->Get<ParticleEmitter>();
    const Ref<CupFxColorManager> colour = root->Add<CupFxColorManager>();
    colour->mySprite = flash;
    colour->myPS = emitter;
    // The flash swells and fades within the effect's second.
    root->SetLocalScale(0.6F);
    Tween(root).Scale(1.2F, 0.25F).Ease(Ease::OutBack);
    // The fade ends at 0.15 + 0.4 = 0.55 seconds and a particle lives 0.6 at most, both inside
    // CatchEffect::kLifeSeconds, when the copy is destroyed. Longer times here need a longer life
    // there, or the effect is cut off.
    Tween(flash).Fade(0, 0.4F).Delay(0.15F);
  };
}

Ref<BallCollectorManager> BuildSlidingCup(Ref<Node> cannonNode) {
  const Ref<Node> root = cannonNode->AddChild("Ball Collector", {0, kCupY, 0});
  // Kinematic, so gravity and hits do not move the cup; its behaviour drives it through myRb.
  root->Add<Body2D>(BodyType::Kinematic);
  // Raised by 0.1, the mouth's top edge lies at 0.28, just under the picture's top at 0.32.
  const Ref<Node> mouth = root->AddChild("Mouth", {0, 0.1F, 0});
  mouth->Add<BoxCollider2D>(kCupMouth)->SetTrigger(true);
  AddSprite(root, "collectors/sliding_cup", kCupSize, kCatcherSortingOrder);
  const Ref<BallCollectorManager> cup = root->Add<BallCollectorManager>();
  cup->myRb = root->Get<Body2D>();
  cup->collectorWidth = kCupSize.x;
  cup->myText = WorldLabel(root, "0/0", Kit::kCounterSize, {0, -0.1F, -0.05F});
  EffectHolder(root, cup->effect, {0, 0.3F, -0.1F});
  root->SetLayerOfAll(FieldLayer::kFallCatcher);
  // Lets the cannon's own balls pass through the cup. The setting belongs to the pair of layers,
  // not to this cup, so it covers the multiplier blocks as well, which use the same layer.
  Physics2D::SetLayersCollide(FieldLayer::kFallCatcher, FieldLayer::kCannonBall, false);
  return cup;
}

Ref<ExtraMovesCollectorManager> BuildBonusCups(Ref<Node> cannonNode) {
  const Ref<Node> root = cannonNode->AddChild("Extra Moves Collectors");
  const Ref<ExtraMovesCollectorManager> manager = root->Add<ExtraMovesCollectorManager>();
  const Ref<Node> cups = root->AddChild("Cups");
  // The cups have a parent of their own, so the total's node is not among its children.
  manager->extraMovesCollectorsParent = cups;
  for (int i = 0; i < ExtraMovesCollectorManager::kMaxCollectors; ++i) {
    // Centres four cups about the cannon: x is -1.83, -0.61, 0.61 and 1.83, and the outer edges at
    // 2.38 stay inside the walls. The 1.5 is half of four less one, so it has to follow
    // kMaxCollectors.
    const float x = (static_cast<float>(i) - 1.5F) * kBonusCupSpacing;
    const Ref<Node> cup = cups->AddChild("Cup " + std::to_string(i + 1), {x, kBonusCupY, 0});
    cup->Add<Body2D>(BodyType::Kinematic);
    cup->AddChild("Mouth", {0, 0.2F, 0})->Add<BoxCollider2D>(kBonusCupMouth)->SetTrigger(true);
    AddSprite(cup, "collectors/bonus_cup", kBonusCupSize, kCatcherSortingOrder);
    const Ref<ExtraMovesCollector> collector = cup->Add<ExtraMovesCollector>();
    collector->myValueText = WorldLabel(cup, "x1", Kit::kCounterSize, {0, -0.1F, -0.05F});
    EffectHolder(cup, collector->effect, {0, 0.4F, -0.1F});
  }
  // Values and colours are handed over as two separate lists of four; keep them the same length
  // when adding a kind of cup.
  manager->valuesToAssign.assign(kBonusValues.begin(), kBonusValues.end());
  manager->colorsToAssign.assign(kBonusColours.begin(), kBonusColours.end());
  manager->totalObject = root->AddChild("Total", kBonusTotalPlace);
  AddSprite(manager->totalObject->AddChild("Icon", {-0.45F, 0, 0}), "collectors/bubbles_total", {0.5F, 0.45F},
            kCatcherSortingOrder);
  manager->specialCurrency1Text = WorldLabel(manager->totalObject, "0", Kit::kTitleSize, {0.2F, 0, -0.05F});
  // A different layer from the sliding cup's, so collision settings for one do not touch the
  // other.
  root->SetLayerOfAll(FieldLayer::kBonusCatcher);
  return manager;
}

Ref<MultiplierSpawnerManager> BuildMultiplierSpawner(Ref<Node> parent) {
  const Ref<MultiplierSpawnerManager> spawner = parent->AddChild("Multiplier Spawner")->Add<MultiplierSpawnerManager>();
  spawner->blockTemplate = BlockTemplate;
  // Despite the field's name, these are the multiplier values themselves, not probabilities.
  spawner->spawnersProbabilitiesArray.assign(kMultiplierValues.begin(), kMultiplierValues.end());
  return spawner;
}

Ref<CupDetector> BuildThrowCup(Ref<Node> cannonNode) {
  const Ref<Node> root = cannonNode->AddChild("Throw Cup", kThrowCupPlace);
  // The model is a child while the trigger sits on the root, so moving or hiding the model leaves
  // the mouth where it is.
  const Ref<Node> model = root->AddChild("Cup Model");
  model->Add<MeshRenderer>()->mesh = ThrowCupMesh();
  const Ref<Node> sun = root->AddChild("Cup Light");
  sun->SetLocalAngles(kThrowCupLightAngles);
  sun->Add<Light>()->castsShadows = false;
  // Balls that come down into the mouth are taken; the cup hears its own trigger.
  const Ref<BoxCollider3D> mouth = root->Add<BoxCollider3D>(kThrowCupMouth);
  // Centred at the cup's height, the box of 0.25 reaches from 0.095 to 0.345 above the root.
  mouth->SetOffset({0, kThrowCupHeight, 0});
  mouth->SetTrigger(true);
  const Ref<CupDetector> cup = root->Add<CupDetector>();
  cup->cupModel = model;
  cup->countText = WorldLabel(root, "0", Kit::kCounterSize, kThrowCupLabelPlace);
  cup->SourceSound = root->Add<AudioSource>(AudioClip::Load("cup_drop"));
  // The clip is read back from the source, so the source has to be added first.
  cup->m_BallCollected = cup->SourceSound->clip;
  EffectHolder(root, cup->effect, {0, kThrowCupHeight, -0.2F});
  return cup;
}

}  // namespace popcomb
