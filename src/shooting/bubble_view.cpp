/*
 * Turns a bubble kind into a look and into a function that builds its node. The looks are worked
 * out once, on first use, into a table indexed by the kind's number, and the builders read their
 * art and colours from it. A template holds just the kind; when it runs on a root, BuildBubble
 * adds the body, pictures and trail, then the BubbleManager that links them, and last the parts of
 * special and booster kinds. That order matters, since the later steps look up the manager and the
 * visual node made before them. IsGridKind and IsCannonBallKind together decide which kinds can be
 * built; the others get a default look and an empty template.
 */
#include "shooting/bubble_view.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "grid/grid_member.h"
#include "kit/burst.h"
#include "play/booster_effects_view.h"
#include "shooting/aimed_balls.h"
#include "shooting/bounce_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/field_layers.h"
#include "shooting/fireball.h"
#include "shooting/special_bubble_handlers.h"
#include "shooting/steelball.h"

namespace popcomb {
namespace {

using enum BubbleType;

// A bubble is drawn one column pitch wide; its collider is the real radius.
constexpr float kDrawnSize = 0.56F;
// Shared by the circle, the wall feeler and the 3D sphere, so a ball keeps its size whichever of
// them is in use. The trail and the pop burst scale from it too.
constexpr float kColliderRadius = 0.25F;
// Overlays are drawn over the bubble's picture.
constexpr int kBubbleSortingOrder = 10;
constexpr int kOverlaySortingOrder = 11;
// The beam's rockets: across the top of the ball, the middle one highest.
constexpr std::array<float, 3> kRocketOffsets{-0.13F, 0, 0.13F};
constexpr float kRocketRise = 0.2F;
constexpr float kRocketSize = 0.3F;

// One row for each plain colour: mid starts the aim line and colours the explosion, light ends the
// line.
struct Shade {
  BubbleType colour;
  const char* art;
  Color light;
  Color mid;
};

// The six colours as the art paints them: the light of the gloss and the body's middle tone.
constexpr std::array<Shade, 6> kShades{{
    {RED, "red", {1.0F, 0.60F, 0.60F, 1}, {0.96F, 0.19F, 0.29F, 1}},
    {BLUE, "blue", {0.56F, 0.75F, 1.0F, 1}, {0.16F, 0.42F, 0.95F, 1}},
    {GREEN, "green", {0.71F, 0.96F, 0.54F, 1}, {0.25F, 0.76F, 0.23F, 1}},
    {YELLOW, "yellow", {1.0F, 0.96F, 0.66F, 1}, {1.0F, 0.78F, 0.12F, 1}},
    {BLACK, "black", {0.65F, 0.55F, 0.86F, 1}, {0.33F, 0.22F, 0.60F, 1}},
    {CYAN, "cyan", {0.84F, 1.0F, 1.0F, 1}, {0.21F, 0.86F, 0.91F, 1}},
}};

// Points into the constant table, so the result stays valid for the whole run. It is null for a
// kind that isn't one of the six colours, and MakeLook relies on that null to pick the white and
// gold look.
const Shade* ShadeOf(BubbleType colour) {
  for (const Shade& shade : kShades) {
    if (shade.colour == colour) return &shade;
  }
  return nullptr;
}

std::string Lower(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

// A locked kind draws as its open kind with the lock over it: RED_BLACK_LOCK as RED_BLACK.
std::string ArtName(BubbleType kind) {
  std::string name = Lower(BubbleTypeName(kind));
  constexpr std::string_view kLock = "_lock";
  // Works only after the lowering, since the suffix is in small letters. For "red_black_lock" it
  // cuts 14 letters to 9, and the path becomes "bubbles/red_black".
  if (name.ends_with(kLock)) name.resize(name.size() - kLock.size());
  return "bubbles/" + name;
}

bool IsGridKind(BubbleType kind) {
  if (IsPlainColor(kind) || IsLockBubble(kind)) return true;
  switch (kind) {
    case UNBREAKABLE:
    case ROTATOR_CENTER:
    case MINI_BOMB:
    case CLONE:
    case LINE_BURST:
    case FIRE_ARROW: return true;
    default: break;
  }
  // What is left counts as a grid kind only if it has two different colours. A kind with one
  // colour missing, or the same colour twice, is turned down here.
  const BubbleColors colours = ColorsOf(kind);
  return colours.first != EMPTY && colours.second != EMPTY && colours.first != colours.second;
}

// NERO_ORB is added by name, while isSpecialBubble is set from IsBoosterBall alone, so being a
// cannon ball and being a special bubble are separate questions.
bool IsCannonBallKind(BubbleType kind) { return IsBoosterBall(kind) || kind == NERO_ORB; }

// The art and colours of a kind, from its name and its two colours.
BubbleLook MakeLook(BubbleType kind) {
  BubbleLook look;
  look.kind = kind;
  const BubbleColors colours = ColorsOf(kind);
  look.firstColor = colours.first;
  look.secondColor = colours.second;
  look.sprite = ArtName(kind);
  look.isSpecialBubble = IsBoosterBall(kind);
  const Shade* first = ShadeOf(colours.first);
  const Shade* second = ShadeOf(colours.second);
  if (first) {
    // With one colour the line runs from its mid tone to its own light; with two it ends in the
    // second's light. A kind holding RED and BLACK goes from red's mid to black's light.
    const Shade* end = second ? second : first;
    look.lineGradient = Gradient{{0, first->mid}, {1, end->light}};
    look.explosionColor = first->mid;
  } else {
    // Specials and booster balls aim with a bright white line and burst in gold.
    look.lineGradient = Gradient{{0, kWhite}, {1, Color{1, 1, 1, 0.4F}}};
    look.explosionColor = Color{1.0F, 0.85F, 0.3F, 1};
  }
  return look;
}

const std::array<BubbleLook, kLastBubbleType + 1>& Looks() {
  // A local static is filled once, at the first call. MakeLook must therefore not call LookOfKind,
  // which would come back into this initialiser before it is done.
  static const std::array<BubbleLook, kLastBubbleType + 1> looks = [] {
    std::array<BubbleLook, kLastBubbleType + 1> all{};
    for (int value = 0; value <= kLastBubbleType; ++value) {
      const auto kind = static_cast<BubbleType>(value);
      // Kinds without a template still take a slot, with the default look, so that a kind's number
      // stays its index.
      all[static_cast<size_t>(value)] = HasBubbleTemplate(kind) ? MakeLook(kind) : BubbleLook{};
    }
    return all;
  }();
  return looks;
}

// The picture gets a child node of its own, so callers can hide or move it without touching the
// parent.
Ref<SpriteRenderer> AddPicture(Ref<Node> parent, std::string name, std::string_view art, int sortingOrder) {
  const Ref<Node> child = NewNode(std::move(name), parent);
  const Ref<SpriteRenderer> sprite = child->Add<SpriteRenderer>();
  sprite->sprite = Sprite(art);
  sprite->size = {kDrawnSize, kDrawnSize};
  sprite->sortingOrder = sortingOrder;
  return sprite;
}

// A burst of sparks kept hidden on its special until the special fires.
Ref<Node> SpecialBurst(Ref<Node> parent, std::string name, Color color, int count, float spread) {
  const Ref<Node> effect = NewNode(std::move(name), parent);
  // The reference is to the emitter's own settings, so the lines below, and callers that fetch the
  // emitter later, change the live effect.
  ParticleSettings& settings =
      Kit::Burst(effect, "bubbles/sparkle", count, kOverlaySortingOrder + 1, Kit::StaysForReplay);
  settings.lifetime = {0.4F, 0.8F};
  settings.speed = {2.5F, 5.5F};
  settings.spreadAngle = spread;
  settings.drag = 0.04F;
  settings.startSize = {0.14F, 0.28F};
  settings.sizeOverLife = Curve::Line(1, 0.1F);
  settings.startColor = color;
  // Every burst comes back hidden. A caller that wants it lit from the start, or shown by its
  // parent, has to switch it on again.
  effect->SetActive(false);
  return effect;
}

// The moving parts and effects of the kinds that fire instead of matching, and of the clone.
void AddSpecialParts(Ref<Node> root, BubbleType kind, Ref<BubbleManager> bubble) {
  // Read from the manager, so mySpriteTransform must be set before this runs.
  const Ref<Node> visual = bubble->mySpriteTransform;
  const Color fire{1.0F, 0.55F, 0.15F, 1};
  switch (kind) {
    case MINI_BOMB: {
      const Ref<MiniBombBubbleHandler> bomb = root->Add<MiniBombBubbleHandler>();
      bomb->miniBombSprite = visual;
      // A count of 0 gives no opening burst; the fuse lives on its steady rate instead. At 14
      // sparks a second, each lasting 0.2 to 0.35 seconds, about 3 to 5 are alive at once.
      const Ref<Node> sparks = SpecialBurst(root, "Sparks", Color{1, 0.9F, 0.4F, 1}, 0, 40);
      sparks->SetLocalPosition({0.12F, 0.2F, 0});
      const Ref<ParticleEmitter> fuse = sparks->Get<ParticleEmitter>();
      fuse->system.settings.isLooping = true;
      fuse->system.settings.duration = 1;
      fuse->system.settings.ratePerSecond = 14;
      fuse->system.settings.speed = {0.4F, 0.9F};
      fuse->system.settings.startSize = {0.04F, 0.08F};
      fuse->system.settings.lifetime = {0.2F, 0.35F};
      // The fuse burns while the bomb waits, so it undoes the hiding done by SpecialBurst; the
      // blast and the shards stay hidden.
      sparks->SetActive(true);
      bomb->sparks = sparks;
      bomb->bombEffect = SpecialBurst(root, "Blast", fire, 30, 180);
      bomb->bombBreakEffect = SpecialBurst(root, "Shards", Color{0.35F, 0.3F, 0.45F, 1}, 12, 180);
      break;
    }
    case LINE_BURST: {
      const Ref<LineBurstBubbleHandler> burst = root->Add<LineBurstBubbleHandler>();
      burst->rocketAll = visual;
      const Ref<Node> effect = NewNode("Rockets Effect", root);
      const Ref<Node> left = SpecialBurst(effect, "Left", fire, 18, 10);
      left->SetLocalAngles({0, 0, 90});
      // Both sides are switched on under a parent that is then hidden, so activating the parent
      // alone fires left and right together.
      left->SetActive(true);
      const Ref<Node> right = SpecialBurst(effect, "Right", fire, 18, 10);
      right->SetLocalAngles({0, 0, -90});
      right->SetActive(true);
      effect->SetActive(false);
      burst->lineBurstEffect = effect;
      break;
    }
    case FIRE_ARROW: {
      const Ref<FireArrowBubbleHandler> arrow = root->Add<FireArrowBubbleHandler>();
      // A child of the visual, so the rocket follows whatever moves the bubble's picture and can
      // still be turned by itself.
      const Ref<Node> rocket = NewNode("Rocket", visual);
      const Ref<SpriteRenderer> sprite = rocket->Add<SpriteRenderer>();
      sprite->sprite = Sprite("bubbles/fire_arrow_rocket");
      sprite->size = {kDrawnSize, kDrawnSize};
      sprite->sortingOrder = kOverlaySortingOrder;
      arrow->rocket = rocket;
      arrow->bubble = visual;
      arrow->rocketSprite = sprite;
      arrow->staticRocket = "bubbles/fire_arrow_rocket";
      arrow->dynamicSprite = "bubbles/fire_arrow_rocket_spin";
      arrow->fireArrowEffect = SpecialBurst(root, "Fire", fire, 24, 180);
      // The flame and the rocket's head share one node, so one switch shows or hides both. The
      // count is 0 because the flame streams at the rate set below.
      const Ref<Node> flame = SpecialBurst(root, "Flying Rocket", fire, 0, 20);
      const Ref<ParticleEmitter> trail = flame->Get<ParticleEmitter>();
      trail->system.settings.isLooping = true;
      trail->system.settings.ratePerSecond = 60;
      trail->system.settings.speed = {0.2F, 0.6F};
      const Ref<SpriteRenderer> head = flame->Add<SpriteRenderer>();
      head->sprite = Sprite("bubbles/fire_arrow_rocket_spin");
      head->size = {kDrawnSize, kDrawnSize};
      head->sortingOrder = kOverlaySortingOrder + 1;
      arrow->rocketEffect = flame;
      // Gives the manager a direct link to the handler, next to the handler's own links to its
      // parts.
      bubble->connectedFireArrow = arrow;
      break;
    }
    case CLONE: {
      const Ref<CloneBubbleHandler> clone = root->Add<CloneBubbleHandler>();
      // The ring has its own node under the visual, so it can spin without turning the picture.
      const Ref<Node> ring = NewNode("Rotator", visual);
      const Ref<SpriteRenderer> sprite = ring->Add<SpriteRenderer>();
      sprite->sprite = Sprite("bubbles/clone_ring");
      sprite->size = {kDrawnSize, kDrawnSize};
      sprite->sortingOrder = kOverlaySortingOrder;
      clone->clonerotator = ring;
      clone->cloneEffect = SpecialBurst(root, "Clone Effect", kWhite, 20, 180);
      // These six results are used without a null check because each colour has a row in kShades.
      // Removing a row would make its line here read through null.
      clone->redColorEffect = ShadeOf(RED)->mid;
      clone->blueColorEffect = ShadeOf(BLUE)->mid;
      clone->greenColorEffect = ShadeOf(GREEN)->mid;
      clone->yellowColorEffect = ShadeOf(YELLOW)->mid;
      clone->cyanColorEffect = ShadeOf(CYAN)->mid;
      clone->blackColorEffect = ShadeOf(BLACK)->mid;
      break;
    }
    default: break;
  }
}

// The balls that fly through the grid as triggers keep a feeler for the walls, so bank shots still bounce.
Ref<CircleCollider2D> AddWallFeeler(Ref<Node> root) {
  // The feeler sits on a child because a node has one layer, and the root must keep the bubble
  // layer. The cannon looks for the BounceManager among the ball's children, so a shot finds it
  // here.
  const Ref<Node> feeler = NewNode("Wall Feeler", root);
  feeler->SetLayer(FieldLayer::kWallFeeler);
  // The root must already have its BubbleManager, or the link would have nothing to point to.
  feeler->Add<BounceManager>()->connectedBubbleManager = root->Get<BubbleManager>();
  return feeler->Add<CircleCollider2D>(kColliderRadius);
}

// The beam's three rockets peek over the ball, sparks lit, until it is fired; then each leaves a ribbon.
void AddBeamRockets(Ref<Node> root) {
  const Ref<FireworkRockets> beam = root->Add<FireworkRockets>();
  beam->explodeEffect = BoosterSparksTemplate();
  beam->rocketsParent = NewNode("Rockets", root);
  for (const float x : kRocketOffsets) {
    const Ref<Node> rocket = NewNode("Rocket", beam->rocketsParent);
    // The outer rockets sit lower by their distance from the middle: 0.2 at x = 0, and 0.2 - 0.13
    // = 0.07 at either side.
    rocket->SetLocalPosition({x, kRocketRise - std::abs(x), 0});
    const Ref<Node> look = NewNode("Look", rocket);
    // Raised by half its height, so the rocket node lies at the picture's foot. The ribbon and the
    // sparks, which stay at that node's origin, then come out of the tail.
    look->SetLocalPosition({0, kRocketSize / 2, 0});
    const Ref<SpriteRenderer> sprite = look->Add<SpriteRenderer>();
    sprite->sprite = Sprite("boosters/beam_rocket");
    sprite->size = {kRocketSize / 2, kRocketSize};
    sprite->sortingOrder = kOverlaySortingOrder + 1;
    const Ref<Node> ribbon = NewNode("Trail", rocket);
    const Ref<Trail> trail = ribbon->Add<Trail>();
    trail->gradient = Gradient{{0, kWhite}, {1, Color::Hex(0x20c0a0)}};
    trail->width = kRocketSize * 0.4F;
    trail->lifetime = 0.25F;
    trail->sortingOrder = kOverlaySortingOrder;
    const Ref<Node> sparks = NewNode("Sparks", rocket);
    // Turned half round, so the sparks blow down and away from the rocket's nose.
    sparks->SetLocalAngles({0, 0, 180});
    ParticleSettings& settings = Kit::Burst(sparks, "boosters/spark", 0, kOverlaySortingOrder + 1, Kit::StaysForReplay);
    settings.isLooping = true;
    settings.ratePerSecond = 24;
    settings.lifetime = {0.15F, 0.3F};
    settings.speed = {0.6F, 1.4F};
    settings.spreadAngle = 25;
    settings.startSize = {0.06F, 0.12F};
    settings.sizeOverLife = Curve::Line(1, 0.2F);
    settings.startColor = Color::Hex(0xffc040);
    // Sparks in local space travel with the rocket instead of staying behind; the ribbon is what
    // marks the path.
    settings.isWorldSpace = false;
    // The three lists grow together, so the same index in each means the same rocket. Keep these
    // pushes side by side.
    beam->rockets.push_back(rocket);
    beam->rocketTrails.push_back(ribbon);
    beam->rocketSparks.push_back(sparks);
  }
}

// Runs for grid kinds as well, which fall through to the default and get nothing. It needs the
// BubbleManager and the "Visual" node on the root already.
void AddBoosterBallParts(Ref<Node> root, BubbleType kind) {
  switch (kind) {
    case FIREBALL: root->Add<Fireball>()->myActualCollider = AddWallFeeler(root); break;
    case STEELBALL: root->Add<Steelball>()->myActualCollider = AddWallFeeler(root); break;
    case STEREO_BOLT: root->Add<LightningBall>()->explodeEffect = BoosterSparksTemplate(); break;
    case SPARKLING_BLAST: root->Add<RedBomb>()->explodeEffect = BombBlastTemplate(); break;
    case MAGIC_BEAM: AddBeamRockets(root); break;
    case SHOOTING_STAR: {
      const Ref<DiscoBall> star = root->Add<DiscoBall>();
      star->explodeEffect = BoosterSparksTemplate();
      // Found by name, so it must match the name BuildBubble gives the node that holds the
      // picture.
      star->discoBallSprite = root->Find("Visual");
      // Lines and gathering sparks take the explosion colour from the look table, so they match
      // the colour in which a bubble of that kind bursts.
      const auto colourOf = [](BubbleType colour) { return LookOfKind(colour).explosionColor; };
      star->lineEffect_red = StarLineTemplate(colourOf(RED));
      star->lineEffect_green = StarLineTemplate(colourOf(GREEN));
      star->lineEffect_blue = StarLineTemplate(colourOf(BLUE));
      star->lineEffect_yellow = StarLineTemplate(colourOf(YELLOW));
      star->lineEffect_Cyan = StarLineTemplate(colourOf(CYAN));
      star->lineEffect_Black = StarLineTemplate(colourOf(BLACK));
      star->lineEffect_White = StarLineTemplate(kWhite);
      star->part_red = StarGatherTemplate(colourOf(RED));
      star->part_green = StarGatherTemplate(colourOf(GREEN));
      star->part_blue = StarGatherTemplate(colourOf(BLUE));
      star->part_yellow = StarGatherTemplate(colourOf(YELLOW));
      star->part_cyan = StarGatherTemplate(colourOf(CYAN));
      star->part_black = StarGatherTemplate(colourOf(BLACK));
      star->part_white = StarGatherTemplate(kWhite);
      break;
    }
    case NERO_ORB: root->Add<PartyBall>()->explodeEffect = BombBlastTemplate(); break;
    default: break;
  }
}

void BuildBubble(Ref<Node> root, BubbleType kind) {
  // A reference into the static table, so it outlives the build and nothing is copied.
  const BubbleLook& look = LookOfKind(kind);
  root->SetName(std::string(BubbleTypeName(kind)));
  root->SetLayer(FieldLayer::kGridBubble);
  root->SetTag(FieldTag::kBubble);

  // Kinematic while it rests in the grid or the cannon, so forces don't move it; the cannon makes
  // the body dynamic when it shoots.
  const Ref<Body2D> body = root->Add<Body2D>(BodyType::Kinematic);
  body->SetGravityScale(0);
  const Ref<CircleCollider2D> collider = root->Add<CircleCollider2D>(kColliderRadius);

  const Ref<Node> visual = NewNode("Visual", root);
  // The picture hangs under the visual while the lock and the ice hang under the root, so an
  // animation of the visual alone leaves the two overlays in place.
  const Ref<SpriteRenderer> picture = AddPicture(visual, "Picture", look.sprite, kBubbleSortingOrder);
  const Ref<SpriteRenderer> lock = AddPicture(root, "Lock", "bubbles/lock", kOverlaySortingOrder);
  // Each bubble carries a lock and an ice picture, both hidden, so either can be shown later
  // without building a node.
  lock->node->SetActive(false);
  const Ref<SpriteRenderer> snow = AddPicture(root, "Snow", "bubbles/ice", kOverlaySortingOrder);
  snow->node->SetActive(false);

  const Ref<Trail> trail = root->Add<Trail>();
  trail->gradient = look.lineGradient;
  // Comes to 0.35, a little narrower than the ball's width of 0.5.
  trail->width = kColliderRadius * 1.4F;
  trail->lifetime = 0.18F;
  // Off while the ball waits; the cannon asks for the trail just before it launches the ball.
  trail->SetEnabled(false);

  // A blast may throw the bubble in 3D: this sphere then takes over from the circle, and stays off until then.
  const Ref<Node> sphere = NewNode("3D Collider", root);
  sphere->SetTag(FieldTag::kCannonBubble);
  const Ref<SphereCollider3D> sphereCollider = sphere->Add<SphereCollider3D>(kColliderRadius);
  sphere->SetActive(false);

  const Ref<AudioSource> rolling = root->Add<AudioSource>(AudioClip::Load("rolling"));
  rolling->isLooping = true;

  // Added once the parts exist, because the lines below hand it each of them. What follows this
  // block may rely on those links.
  const Ref<BubbleManager> bubble = root->Add<BubbleManager>();
  bubble->myBubbleType = kind;
  bubble->myFirstColor = look.firstColor;
  bubble->mySecondColor = look.secondColor;
  bubble->isSpecialBubble = look.isSpecialBubble;
  bubble->isUsingSpriteMode = true;
  bubble->myLineRendererColor = look.lineGradient;
  bubble->mySpriteTransform = visual;
  bubble->mySpriteRenderer = picture;
  bubble->mySnowModel = snow->node;
  bubble->myLock = lock->node;
  bubble->myCircleCollider = collider;
  bubble->my3DSphereCollider = sphereCollider;
  bubble->myRigidbody2D = body;
  bubble->myTrail = trail;
  bubble->rollingAudioSrc = rolling;
  bubble->myFlashColor = look.flashColor;
  bubble->explosionColor = look.explosionColor;
  bubble->myHighPolyModelScale = 1;
  // Where the fever hangs its two trails on a cannon ball; off until it does.
  for (size_t i = 0; i < bubble->feverTrailsParents.size(); ++i) {
    // Names count from 1 while the array counts from 0, so slot 0 holds "Fever Trail 1".
    bubble->feverTrailsParents[i] = root->AddChild("Fever Trail " + std::to_string(i + 1));
    bubble->feverTrailsParents[i]->SetActive(false);
  }

  // Has to follow the links above: the handlers take their visual from the manager, and FIRE_ARROW
  // writes itself back into it.
  AddSpecialParts(root, kind, bubble);

  // Grid kinds carry their grid half from the start; a ball gets one when it lands.
  if (IsGridKind(kind)) root->Add<GridMember>();
  AddBoosterBallParts(root, kind);
}

}  // namespace

// The one test of whether a kind can be built. The look table, the single template and the map all
// use it, so a new kind needs adding to one of these two checks first.
bool HasBubbleTemplate(BubbleType kind) { return IsGridKind(kind) || IsCannonBallKind(kind); }

const BubbleLook& LookOfKind(BubbleType kind) {
  const int value = static_cast<int>(kind);
  // A number outside the enum's range gets entry 0 instead of reading past the array, so callers
  // receive a valid reference for any value.
  if (value < 0 || value > kLastBubbleType) return Looks()[0];
  return Looks()[static_cast<size_t>(value)];
}

Template BubbleTemplate(BubbleType kind) {
  // An empty template marks a kind that can't be built, so callers must test for it before running
  // the result.
  if (!HasBubbleTemplate(kind)) return {};
  // The kind is captured by value, so the template can be kept and run many times. Nothing is
  // built until it runs.
  return [kind](Ref<Node> root) { BuildBubble(root, kind); };
}

std::map<BubbleType, Template> BubbleTemplates() {
  std::map<BubbleType, Template> templates;
  for (int value = 0; value <= kLastBubbleType; ++value) {
    const auto kind = static_cast<BubbleType>(value);
    // Leaves out kinds that can't be built, so a lookup with at() throws for them instead of
    // handing back an empty template.
    if (HasBubbleTemplate(kind)) templates[kind] = BubbleTemplate(kind);
  }
  return templates;
}

// Unlike the map, this keeps an empty template for each kind that can't be built. Dropping those
// would shift the later ones away from their kind's number.
std::vector<Template> BubbleTemplatesByKind() {
  std::vector<Template> templates;
  for (int value = 0; value <= kLastBubbleType; ++value)
    templates.push_back(BubbleTemplate(static_cast<BubbleType>(value)));
  return templates;
}

std::vector<BubbleType> BubbleKindsByIndex() {
  std::vector<BubbleType> kinds;
  // Walks the same range as BubbleTemplatesByKind, so entry i of both lists speaks of the same
  // kind.
  for (int value = 0; value <= kLastBubbleType; ++value) kinds.push_back(static_cast<BubbleType>(value));
  return kinds;
}

Template PopBurstTemplate(Color color) {
  // The colour is captured by value, because the template runs long after this call has returned.
  return [color](Ref<Node> root) {
    root->SetName("Pop Burst");
    ParticleSettings& settings = Kit::Burst(root, "", 16, kOverlaySortingOrder + 1);
    settings.lifetime = {0.3F, 0.55F};
    settings.speed = {1.5F, 3.2F};
    // Sparks start within 0.15 of the centre, well inside the ball's 0.25, and fly outwards from
    // there.
    settings.radius = kColliderRadius * 0.6F;
    settings.drag = 0.05F;
    settings.gravity = {0, -2, 0};
    settings.startSize = {0.1F, 0.2F};
    settings.sizeOverLife = Curve::Line(1, 0.2F);
    // A little lighter than the bubble, so the sparks read against it.
    settings.startColor = Mix(color, kWhite, 0.35F);
    // Stays white so that the start colour keeps its hue, and takes only the opacity down to
    // nothing by the end of each spark's life.
    settings.colorOverLife = Gradient{{0, kWhite}, {1, Color{1, 1, 1, 0}}};
    settings.sprite = Sprite("bubbles/sparkle");
  };
}

// Each of these has a row in kShades, so a ball made from this list gets its own aim line and
// burst colour.
std::vector<BubbleType> BubblesAvailableForCannon() { return {RED, BLUE, GREEN, YELLOW, BLACK, CYAN}; }

}  // namespace popcomb
