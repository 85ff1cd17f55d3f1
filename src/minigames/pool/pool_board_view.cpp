// The boards: felt on a slab with six pockets cut out of it, a wooden frame with cushions and diamonds, dark cups
// under the pockets, the scoring space below everything, and each variant's poles, bumpers or sliding hole.
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particles.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/confetti.h"
#include "kit/text_styles.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/pool_feedback.h"
#include "minigames/pool/pool_table_parts.h"
#include "minigames/pool/pool_table_view.h"
#include "minigames/pool/table_pieces.h"

namespace popcomb {
namespace {

// The felt: x from -5 to 5, z from -8.5 to 8.5, its top at 0. Pockets are 1.3 square openings at the corners and
// in the middle of the long sides.
constexpr float kHalfWidth = 5;
constexpr float kHalfLength = 8.5F;
constexpr float kPocket = 1.3F;
constexpr float kInnerHalfWidth = kHalfWidth - kPocket;
constexpr float kCornerFrom = kHalfLength - kPocket;
constexpr float kMiddleHalf = kPocket / 2;
constexpr float kSlabDepth = 1;
// The solver lets a resting ball sink a hair into what it lies on; the felt's collider stands that much higher,
// so that a ball at rest reads its full height above the table.
constexpr float kColliderLift = 0.03F;
constexpr float kRailHeight = 0.85F;
constexpr float kRailWidth = 0.9F;
constexpr float kCushionWidth = 0.22F;
constexpr float kPullRadius = 1.4F;
constexpr float kBallRadius = 0.5F;
constexpr PhysicsMaterial3D kFeltMaterial{.friction = 0.35F, .rollingFriction = 0.03F, .bounciness = 0.1F};
constexpr PhysicsMaterial3D kRailMaterial{.friction = 0.2F, .rollingFriction = 0, .bounciness = 0.8F};

constexpr Color kFelt = Color::Hex(0x0b6b43);
constexpr Color kFeltLight = Color::Hex(0x118a55);
constexpr Color kSoccerGrass = Color::Hex(0x2f8a2c);
constexpr Color kSoccerLine = Color::Hex(0xeefbe6);
constexpr Color kWood = Color::Hex(0x5a2a12);
constexpr Color kWoodTop = Color::Hex(0x9a5224);
constexpr Color kWoodShine = Color::Hex(0xe09350);
constexpr float kRailRidge = 0.24F;
constexpr Color kCushion = Color::Hex(0x08583a);
constexpr Color kDiamond = Color::Hex(0xffe7a3);
constexpr Color kPocketDark = Color::Hex(0x120a1c);
constexpr Color kPocketRim = Color::Hex(0x3a2416);
constexpr Color kPole = Color::Hex(0xf5b83d);
constexpr Color kPoleTop = Color::Hex(0xffe08a);
constexpr Color kBumper = Color::Hex(0x8f5bff);
constexpr Color kBumperTop = Color::Hex(0xd2b8ff);
constexpr Color kHand = Color::Hex(0xffffff);
constexpr Color kPointer = Color::Hex(0xffd24a);

Ref<MeshRenderer> Look(Ref<Node> node, const std::vector<ShapePart>& parts) {
  const Ref<MeshRenderer> look = node->Add<MeshRenderer>();
  look->mesh = MeshOf(parts);
  return look;
}

// A solid box of the table: its look and its collider, both from its centre and size.
Ref<Node> Solid(Ref<Node> parent, const std::string& name, Vec3 centre, Vec3 size, Color color, Color top,
                const PhysicsMaterial3D& material, float colliderLift = 0) {
  const Ref<Node> node = parent->AddChild(name, centre);
  Look(node, {{.shape = Shape::Box, .size = size, .position = {0, -size.y / 2, 0}, .color = color, .topColor = top}});
  const Ref<BoxCollider3D> collider = node->Add<BoxCollider3D>(size);
  collider->SetOffset({0, colliderLift, 0});
  collider->SetMaterial(material);
  return node;
}

Ref<Node> Trigger(Ref<Node> parent, const std::string& name, Vec3 centre, Vec3 size) {
  const Ref<Node> node = parent->AddChild(name, centre);
  node->SetLayer(kPoolTriggerLayer);
  node->Add<BoxCollider3D>(size)->SetTrigger(true);
  return node;
}

void Felt(Ref<Node> board, const std::string& name, float x0, float x1, float z0, float z1, Color felt, Color top) {
  Solid(board, name, {(x0 + x1) / 2, -kSlabDepth / 2, (z0 + z1) / 2}, {x1 - x0, kSlabDepth, z1 - z0}, felt, top,
        kFeltMaterial, kColliderLift);
}

void Rail(Ref<Node> board, float x0, float x1, float z0, float z1) {
  const Vec3 centre{(x0 + x1) / 2, kRailHeight / 2, (z0 + z1) / 2};
  const Vec3 size{x1 - x0, kRailHeight, z1 - z0};
  const Ref<Node> rail = Solid(board, "Bounds Collider", centre, size, kWood, kWoodTop, kRailMaterial);
  // The cushion: a green lip on the felt's side, and brass diamonds along the top.
  const bool alongZ = size.z > size.x;
  const Vec3 inward = alongZ ? Vec3(centre.x > 0 ? -1 : 1, 0, 0) : Vec3(0, 0, centre.z > 0 ? -1 : 1);
  std::vector<ShapePart> parts;
  const Vec3 cushionSize = alongZ ? Vec3(kCushionWidth, 0.5F, size.z) : Vec3(size.x, 0.5F, kCushionWidth);
  const Vec3 half = size / 2.0F;
  parts.push_back({.shape = Shape::Box,
                   .size = cushionSize,
                   .position = inward * ((alongZ ? half.x : half.z) - kCushionWidth / 2) + Vec3(0, -half.y + 0.1F, 0),
                   .color = kCushion});
  const float length = alongZ ? size.z : size.x;
  const float width = alongZ ? size.x : size.z;
  // A ridged wooden top along the rail, brighter at the ridge, so the frame reads as shaped wood, not a plank.
  parts.push_back({.shape = Shape::Roof,
                   .size = {length, kRailRidge, width},
                   .position = {0, half.y, 0},
                   .rotation = alongZ ? AngleAxis(90, kUp) : kNoRotation,
                   .color = kWoodTop,
                   .topColor = kWoodShine});
  const int diamonds = std::max(1, static_cast<int>(length / 2.2F));
  for (int i = 0; i < diamonds; ++i) {
    const float along = (static_cast<float>(i) + 0.5F) / static_cast<float>(diamonds) * length - length / 2;
    const Vec3 at = alongZ ? Vec3(0, half.y + kRailRidge, along) : Vec3(along, half.y + kRailRidge, 0);
    parts.push_back({.shape = Shape::Pyramid,
                     .size = {0.22F, 0.05F, 0.22F},
                     .position = at,
                     .rotation = AngleAxis(45, kUp),
                     .color = kDiamond});
  }
  const Ref<Node> trim = rail->AddChild("Trim");
  Look(trim, parts);
}

// A dark cup under a pocket, its handle where the ball goes through, and the pull that draws the opponent's balls.
Ref<Node> Pocket(Ref<Node> board, Vec3 centre, Vec2 size) {
  const Ref<Node> cup = board->AddChild("Pocket", {centre.x, -kSlabDepth, centre.z});
  Look(cup, {{.shape = Shape::Box, .size = {size.x + 0.3F, 0.2F, size.y + 0.3F}, .color = kPocketRim},
             {.shape = Shape::Box, .size = {size.x, 0.25F, size.y}, .position = {0, 0.05F, 0}, .color = kPocketDark}});
  Trigger(board, "Hole Handle", {centre.x, -kSlabDepth / 2, centre.z}, {size.x, kSlabDepth, size.y});
  const Ref<Node> field = board->AddChild("Hole Pull", {centre.x, kBallRadius, centre.z});
  field->SetLayer(kPoolTriggerLayer);
  field->Add<SphereCollider3D>(kPullRadius)->SetTrigger(true);
  field->Add<HoleAttractionFieldController>();
  return board->AddChild("Hole", {centre.x, kBallRadius, centre.z});
}

Ref<Node> Pole(Ref<Node> board, Vec2 at) {
  const Ref<Node> pole = board->AddChild("Pole", {at.x, 0, at.y});
  Look(pole,
       {{.shape = Shape::Cylinder, .size = {0.9F, 0.12F, 0.9F}, .color = kWood},
        {.shape = Shape::Cylinder, .size = {0.6F, 1.1F, 0.6F}, .color = kPole, .topColor = kPoleTop, .sides = 16}});
  const Ref<BoxCollider3D> collider = pole->Add<BoxCollider3D>(Vec3(0.6F, 1.2F, 0.6F));
  collider->SetOffset({0, 0.6F, 0});
  collider->SetMaterial(kRailMaterial);
  return pole;
}

void Bumper(Ref<Node> board, Vec2 at) {
  const Ref<Node> bumper = board->AddChild("Corner Bump", {at.x, 0, at.y});
  Look(bumper,
       {{.shape = Shape::Cylinder, .size = {1.1F, 0.7F, 1.1F}, .color = kBumper, .topColor = kBumperTop, .sides = 20},
        {.shape = Shape::Cylinder, .size = {0.5F, 0.8F, 0.5F}, .color = kBumperTop, .sides = 12}});
  const Ref<BoxCollider3D> collider = bumper->Add<BoxCollider3D>(Vec3(0.9F, 0.9F, 0.9F));
  collider->SetOffset({0, 0.45F, 0});
  collider->SetMaterial(kRailMaterial);
}

void Confetti(Ref<Node> board, Vec3 at, std::vector<Ref<Node>>& canons) {
  const Ref<Node> canon = board->AddChild("Confetti", at);
  const std::span<const Color> colours = Kit::ConfettiColours();
  for (const Color colour : colours) {
    const Ref<ParticleEmitter> emitter = canon->AddChild("Colour")->Add<ParticleEmitter>();
    emitter->playsOnEnable = false;
    ParticleSettings& settings = emitter->system.settings;
    settings.duration = 0.2F;
    settings.bursts = {{0, 14}};
    settings.lifetime = {1.4F, 2.2F};
    settings.speed = {6, 13};
    settings.spreadAngle = 60;
    settings.gravity = {0, -9, 0};
    settings.drag = 0.4F;
    settings.startSize = {0.25F, 0.4F};
    settings.startRotation = {0, 360};
    settings.spin = {-360, 360};
    settings.startColor = colour;
    settings.sprite = Sprite("pool_match/confetti");
    settings.liesFlat = true;
  }
  canons.push_back(canon);
}

// The band across the table where the sliding hole runs: two planes from the felt's edges to the hole.
void MovingHoleBand(Ref<Node> board, BoardController& controller, float z0, float z1, Color felt, Color top) {
  const float depth = z1 - z0;
  const float mid = (z0 + z1) / 2;
  const Ref<MovingHoleController> mover = board->Add<MovingHoleController>();
  for (const float side : {-1.0F, 1.0F}) {
    const Ref<Node> plane = board->AddChild(side < 0 ? "Left Plane" : "Right Plane", {side * kHalfWidth, 0, mid});
    // Two wide at scale 1, from the edge inward.
    Solid(plane, "Felt", {-side * 1, -kSlabDepth / 2, 0}, {2, kSlabDepth, depth}, felt, top, kFeltMaterial,
          kColliderLift);
    (side < 0 ? mover->LeftPlane : mover->RightPlane) = plane;
  }
  mover->FirstAnchor = board->AddChild("Hole Anchor", {-2.6F, kBallRadius, mid});
  mover->SecondAnchor = board->AddChild("Hole Anchor", {2.6F, kBallRadius, mid});
  const Ref<Node> hole = board->AddChild("Moving Hole", {0, kBallRadius, mid});
  const Ref<Node> cup = hole->AddChild("Pocket", {0, -kSlabDepth - kBallRadius, 0});
  Look(cup, {{.shape = Shape::Box, .size = {2.3F, 0.2F, depth + 0.3F}, .color = kPocketRim},
             {.shape = Shape::Box, .size = {2, 0.25F, depth}, .position = {0, 0.05F, 0}, .color = kPocketDark}});
  const Ref<Node> handle = hole->AddChild("Hole Handle", {0, -kSlabDepth / 2 - kBallRadius, 0});
  handle->SetLayer(kPoolTriggerLayer);
  handle->Add<BoxCollider3D>(Vec3(2, kSlabDepth, depth))->SetTrigger(true);
  mover->Hole = hole;
  controller.Holes.push_back(hole);
}

void TutorialHand(Ref<Node> ball) {
  const Ref<Node> hand = ball->Parent()->AddChild("Tutorial Cursor", ball->LocalPosition() + Vec3(0, 0.55F, 0));
  hand->SetLocalAngles({90, 0, 0});
  std::vector<ShapePart> parts;
  constexpr int kDashes = 8;
  for (int i = 0; i < kDashes; ++i) {
    const float angle = 360.0F * static_cast<float>(i) / kDashes;
    const Quat turn = AngleAxis(angle, kForward);
    parts.push_back({.shape = Shape::Box,
                     .size = {0.34F, 0.16F, 0.05F},
                     .position = turn * Vec3(0, 0.95F, 0),
                     .rotation = turn,
                     .color = kHand});
  }
  Look(hand, parts)->castsShadows = false;
  ball->Get<BallController>()->TutorialCursor = hand->Add<TutorialCursorController>();
}

// An effect on the table's layer that plays once and goes; the caller fills in its settings.
ParticleSettings& OneShotEffect(Ref<Node> root, const char* name) {
  root->SetName(name);
  root->SetLayer(kPoolTableLayer);
  const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
  emitter->destroysWhenDone = true;
  return emitter->system.settings;
}

}  // namespace

Color PoolPlayerColor() { return Color::Hex(0x2f8bff); }
Color PoolOpponentColor() { return Color::Hex(0xff2266); }

void BuildPoolBoard(Ref<Node> root, const BoardSpec& spec) {
  root->SetName("Board");
  const Ref<BoardController> board = root->Add<BoardController>();
  const bool isSoccer = spec.variant == BoardVariant::Soccer;
  const Color felt = isSoccer ? kSoccerGrass : kFelt;
  const Color top = isSoccer ? kSoccerGrass : kFeltLight;

  // The felt, with the pockets' openings left out: a middle strip, and the side strips between the pockets.
  const bool hasBand = spec.variant == BoardVariant::MovingHole;
  constexpr float kBandFrom = 1.6F;
  constexpr float kBandTo = 3.6F;
  if (hasBand) {
    Felt(root, "Felt", -kInnerHalfWidth, kInnerHalfWidth, -kHalfLength, kBandFrom, felt, top);
    Felt(root, "Felt", -kInnerHalfWidth, kInnerHalfWidth, kBandTo, kHalfLength, felt, top);
    MovingHoleBand(root, *board, kBandFrom, kBandTo, felt, top);
  } else {
    Felt(root, "Felt", -kInnerHalfWidth, kInnerHalfWidth, -kHalfLength, kHalfLength, felt, top);
  }
  for (const float side : {-1.0F, 1.0F}) {
    const float x0 = side < 0 ? -kHalfWidth : kInnerHalfWidth;
    const float x1 = side < 0 ? -kInnerHalfWidth : kHalfWidth;
    if (hasBand) {
      Felt(root, "Felt", x0, x1, -kCornerFrom, -kMiddleHalf, felt, top);
      Felt(root, "Felt", x0, x1, kMiddleHalf, kBandFrom, felt, top);
      Felt(root, "Felt", x0, x1, kBandTo, kCornerFrom, felt, top);
    } else {
      Felt(root, "Felt", x0, x1, -kCornerFrom, -kMiddleHalf, felt, top);
      Felt(root, "Felt", x0, x1, kMiddleHalf, kCornerFrom, felt, top);
    }
  }
  if (isSoccer) {
    // Pitch markings: the halfway line and the centre circle's spots.
    const Ref<Node> lines = root->AddChild("Markings", {0, 0.005F, 0});
    std::vector<ShapePart> parts{
        {.shape = Shape::Box, .size = {2 * kInnerHalfWidth, 0.01F, 0.12F}, .color = kSoccerLine}};
    for (int i = 0; i < 16; ++i) {
      const float a = glm::radians(22.5F * static_cast<float>(i));
      parts.push_back({.shape = Shape::Box,
                       .size = {0.4F, 0.01F, 0.12F},
                       .position = {std::cos(a) * 1.8F, 0, std::sin(a) * 1.8F},
                       .rotation = AngleAxis(-22.5F * static_cast<float>(i) + 90, kUp),
                       .color = kSoccerLine});
    }
    Look(lines, parts)->castsShadows = false;
  }

  // The frame: long rails broken by the middle pockets, short rails between the corner pockets.
  for (const float side : {-1.0F, 1.0F}) {
    const float x0 = side < 0 ? -kHalfWidth - kRailWidth : kHalfWidth;
    const float x1 = x0 + kRailWidth;
    Rail(root, x0, x1, -kCornerFrom, -kMiddleHalf);
    Rail(root, x0, x1, kMiddleHalf, kCornerFrom);
    const float z0 = side < 0 ? -kHalfLength - kRailWidth : kHalfLength;
    Rail(root, -kInnerHalfWidth, kInnerHalfWidth, z0, z0 + kRailWidth);
  }
  // The pockets, corners first, then the middles.
  const float cornerX = kHalfWidth - kPocket / 2;
  const float cornerZ = kHalfLength - kPocket / 2;
  for (const Vec2& at : {Vec2(-cornerX, -cornerZ), Vec2(cornerX, -cornerZ), Vec2(-cornerX, cornerZ),
                         Vec2(cornerX, cornerZ), Vec2(-cornerX, 0), Vec2(cornerX, 0)}) {
    board->Holes.push_back(Pocket(root, {at.x, 0, at.y}, Vec2(kPocket)));
  }
  // Below it all, wide enough to catch a ball that jumps the frame.
  Trigger(root, "Board Scoring Collider", {0, -5, 0}, {40, 6, 30});
  // The wooden skirt under the frame and the table's legs, seen past the felt's edge.
  const Ref<Node> skirt = root->AddChild("Skirt", {0, -kSlabDepth, 0});
  Look(skirt, {{.shape = Shape::Box,
                .size = {2 * (kHalfWidth + kRailWidth), 0.5F, 2 * (kHalfLength + kRailWidth)},
                .position = {0, -0.5F, 0},
                .color = Color::Hex(0x4e2612),
                .topColor = kWood}});

  // Two places for each side's formation: the player's at the near end, the opponent's at the far end.
  for (const float x : {0.0F, 1.2F}) {
    board->FormationSpawnAnchors.push_back(root->AddChild("Player Spawn", {-x, 0, -5}));
    board->FormationSpawnAnchors.push_back(root->AddChild("Opponent Spawn", {x, 0, 5}));
  }
  Confetti(root, {-kHalfWidth, 1, -kHalfLength}, board->ConfettiCanons);
  Confetti(root, {kHalfWidth, 1, -kHalfLength}, board->ConfettiCanons);

  switch (spec.variant) {
    case BoardVariant::Poles:
      for (const Vec2& at : {Vec2(-2.4F, 0), Vec2(2.4F, 0)}) board->Poles.push_back(Pole(root, at));
      break;
    case BoardVariant::Diamond:
      for (const Vec2& at : {Vec2(0, 1.8F), Vec2(0, -1.8F), Vec2(-1.8F, 0), Vec2(1.8F, 0)}) {
        board->Poles.push_back(Pole(root, at));
      }
      break;
    case BoardVariant::Bumpers:
      Bumper(root, {-2.2F, 0});
      Bumper(root, {2.2F, 0});
      board->Poles.push_back(Pole(root, {0, 0}));
      break;
    default: break;
  }

  Template ball = PoolBallTemplate;
  for (const bool isPlayer : {true, false}) {
    const std::vector<Vec2>& spots = isPlayer ? spec.playerBalls : spec.opponentBalls;
    for (const Vec2& at : spots) {
      const Ref<Node> copy = Instantiate(ball, Vec3(at.x, kBallRadius, at.y), root);
      copy->Get<BallController>()->IsPlayerBall = isPlayer;
      (isPlayer ? board->PlayerBalls : board->OpponentBalls).push_back(copy);
    }
  }
  if (spec.variant == BoardVariant::Tutorial && !board->PlayerBalls.empty()) {
    TutorialHand(board->PlayerBalls.front());
    // Arrows on the felt toward the red balls, which hide while a finger is down.
    for (const Ref<Node>& target : board->OpponentBalls) {
      const Vec3 at = target->LocalPosition();
      const Ref<Node> pointer = root->AddChild("Tutorial Pointer", {at.x, 0.02F, at.z - 1.3F});
      Look(pointer, {{.shape = Shape::Box, .size = {0.28F, 0.03F, 0.6F}, .position = {0, 0, -0.35F}, .color = kPointer},
                     {.shape = Shape::Cone,
                      .size = {0.8F, 0.03F, 0.8F},
                      .position = {0, 0, 0.15F},
                      .rotation = AngleAxis(90, kUp),
                      .color = kPointer,
                      .sides = 3}})
          ->castsShadows = false;
      pointer->SetLocalScale(0.75F);
      pointer->Add<TutorialPointerController>();
    }
  }
  root->SetLayerOfAll(kPoolTableLayer);
  // Triggers stay on their own layer, out of every aim ray's way.
  for (const Ref<Collider3D>& collider : root->GetAllInChildren<Collider3D>(Hidden::Include)) {
    if (collider->IsTrigger()) collider->node->SetLayer(kPoolTriggerLayer);
  }
}

void PoolSparksTemplate(Ref<Node> root) {
  ParticleSettings& settings = OneShotEffect(root, "Sparks");
  settings.duration = 0.1F;
  settings.bursts = {{0, 10}};
  settings.lifetime = {0.25F, 0.45F};
  settings.speed = {3, 6};
  settings.startSize = {0.3F, 0.55F};
  settings.sizeOverLife = Curve::Line(1, 0);
  settings.colorOverLife = Gradient(kWhite, Color::Hex(0xffe27a, 0));
  settings.sprite = Sprite("play/sparkle");
  settings.liesFlat = true;
}

void PoolPotBurstTemplate(Ref<Node> root) {
  ParticleSettings& settings = OneShotEffect(root, "Pot Burst");
  settings.duration = 0.1F;
  settings.bursts = {{0, 1}};
  settings.lifetime = 0.5F;
  settings.speed = 0;
  settings.startSize = 1.2F;
  settings.sizeOverLife = Curve::Line(0.6F, 2.4F);
  settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
  settings.sprite = Sprite("play/pop_ring");
  settings.liesFlat = true;
}

void PoolCheeringWordTemplate(Ref<Node> root) {
  root->SetName("Cheering Word");
  const Ref<RectTransform> rect = root->Add<RectTransform>();
  rect->SetSizeDelta({900, 130});
  const Ref<Label> label = root->Add<Label>();
  label->style = Kit::OnColour(96, Color::Hex(0x2a1a5e));
  label->style.isShrunkToFit = true;
  label->style.isWrapped = false;
  root->Add<CheeringWordController>();
}

}  // namespace popcomb
