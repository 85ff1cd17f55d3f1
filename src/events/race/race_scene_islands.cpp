// The race scene's islands and their parts: ground, decor, card and sink markers, boats, hints and the treasure.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "events/race/race_scene_camera.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_scene_island.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_parts.h"
#include "events/race/race_scene_view.h"
#include "framework/injection/installer.h"
#include "framework/ui/look_at_main_camera.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

using race_scene::AddMesh;
using race_scene::AddModel;

// An island: a sandy shore round a grassy top, a rock or two, palms and bushes.
constexpr float kShoreRadius = 2.7F;
constexpr float kShoreHeight = 0.75F;
constexpr float kTurfRadius = 2.25F;
constexpr float kTurfHeight = 0.2F;
constexpr float kFootRadius = 2.1F;
constexpr float kFootDepth = 1.6F;
constexpr float kIslandTop = kShoreHeight - 0.25F + kTurfHeight;
constexpr int kIslandSides = 14;
constexpr Vec3 kIslandColliderSize{5.4F, 2, 5.4F};

// Ten places for cards: the player's in front, then the front row, the middle and the back.
constexpr std::array<Vec3, 10> kCardMarkers{{{0, 0, -1.1F},
                                             {-0.95F, 0, -0.95F},
                                             {0.95F, 0, -0.95F},
                                             {-0.5F, 0, -0.15F},
                                             {0.5F, 0, -0.15F},
                                             {-1.45F, 0, -0.1F},
                                             {1.45F, 0, -0.1F},
                                             {-0.95F, 0, 0.7F},
                                             {0, 0, 0.75F},
                                             {0.95F, 0, 0.7F}}};
// Where sinking cards land: a ring in the water round the island; those that fall on land are dropped.
constexpr int kSinkMarkers = 10;
constexpr float kSinkRadius = 3.6F;
constexpr float kSinkMarkerSize = 0.7F;

// The boats beside escape islands, with six seats each.
constexpr float kBoatSide = 3.7F;
constexpr float kBoatScale = 1.15F;
constexpr int kBoatSeats = 6;

// The hint over an island.
constexpr Vec2 kHintSize{640, 240};
constexpr float kHintWorldUnits = 0.011F;
constexpr float kHintAbove = 3.6F;
constexpr float kHintTextSize = 46;
constexpr float kHintDistance = 55;

// The prize label over the treasure.
constexpr Vec2 kPrizeSize{380, 110};
constexpr float kPrizeWorldUnits = 0.009F;

struct IslandLook {
  Color turf;
  bool isEscape = false;
  bool isBase = false;
  bool isFinal = false;
};

// The island's body: a rocky foot under water, the sandy shore, and the grassy top that the art style tints
// (drawn in light greys, so that the tint gives the colour and the greys the shading).
void AddGround(Ref<Node> island, float scale, bool isFlatTop) {
  const float shore = kShoreRadius * scale;
  std::vector<ShapePart> body;
  body.push_back({.shape = Shape::Cylinder,
                  .size = {kFootRadius * 2 * scale, kFootDepth, kFootRadius * 2 * scale},
                  .position = {0, -kFootDepth, 0},
                  .color = Color::Hex(0x6b6a78),
                  .topColor = Color::Hex(0x8a8794),
                  .top = 1.3F,
                  .sides = kIslandSides});
  body.push_back({.shape = Shape::Cylinder,
                  .size = {shore * 2, kShoreHeight, shore * 2},
                  .position = {0, -0.25F, 0},
                  .color = Color::Hex(0xd9a95e),
                  .topColor = Color::Hex(0xf2cf8a),
                  .top = 0.9F,
                  .sides = kIslandSides});
  AddMesh(island, "Shore", body);
  // The shallows round the island, lighter than the open sea.
  const Ref<MeshRenderer> shallows = AddMesh(island, "Shallows",
                                             {{.shape = Shape::Cylinder,
                                               .size = {shore * 2.9F, 0.04F, shore * 2.9F},
                                               .position = {0, 0.1F, 0},
                                               .color = Color::Hex(0x3fb6d0),
                                               .sides = 20},
                                              {.shape = Shape::Cylinder,
                                               .size = {shore * 2.35F, 0.05F, shore * 2.35F},
                                               .position = {0, 0.11F, 0},
                                               .color = Color::Hex(0x5cc9d6),
                                               .sides = 20}});
  shallows->castsShadows = false;
  std::vector<ShapePart> turf;
  turf.push_back({.shape = Shape::Cylinder,
                  .size = {kTurfRadius * 2 * scale, kTurfHeight, kTurfRadius * 2 * scale},
                  .position = {0, kShoreHeight - 0.25F, 0},
                  .color = Color::Hex(0xc8c8c8),
                  .topColor = Color::Hex(0xffffff),
                  .top = 0.94F,
                  .sides = kIslandSides});
  if (!isFlatTop) {
    // A low knoll at the back, where no card stands.
    turf.push_back({.shape = Shape::Sphere,
                    .size = {2.2F * scale, 0.9F, 1.2F * scale},
                    .position = {0.4F * scale, kIslandTop - 0.45F, 1.55F * scale},
                    .color = Color::Hex(0xd8d8d8),
                    .sides = 10});
  }
  AddMesh(island, "Ground", turf);
}

void AddDecor(Ref<Node> island, const IslandLook& look, RandomStream& random) {
  const Ref<Node> decor = island->AddChild("Decor");
  const float side = random.Range(0, 1) < 0.5F ? -1.0F : 1.0F;
  AddModel(decor, "props/palm", {side * 1.75F, kIslandTop, 1.25F}, random.Range(0, 360), 0.42F);
  AddModel(decor, "props/palm", {-side * 1.9F, kIslandTop, 0.9F}, random.Range(0, 360), 0.34F);
  AddModel(decor, "props/rock", {-side * 2.35F, kShoreHeight - 0.4F, -0.9F}, random.Range(0, 360), 0.8F);
  AddModel(decor, "props/bush", {side * 0.9F, kIslandTop, 1.7F}, random.Range(0, 360), 0.8F);
  AddModel(decor, "props/flowers", {-side * 1.5F, kIslandTop, -1.55F}, 0, 0.8F);
  AddModel(decor, "props/bush", {-side * 0.6F, kIslandTop, 1.9F}, random.Range(0, 360), 0.6F);
  AddModel(decor, "props/rock", {side * 2.4F, kShoreHeight - 0.45F, 0.7F}, random.Range(0, 360), 0.55F);
  AddModel(decor, "props/grass", {side * 1.6F, kIslandTop, -1.3F}, random.Range(0, 360), 0.8F);
  if (look.isEscape) {
    // A jetty and a lamp where the boats put in.
    std::vector<ShapePart> jetty;
    for (const float x : {-1.0F, 1.0F}) {
      jetty.push_back({.shape = Shape::Box,
                       .size = {1.6F, 0.12F, 0.9F},
                       .position = {x * 2.7F, kShoreHeight - 0.3F, 0},
                       .color = Color::Hex(0xa8743f),
                       .topColor = Color::Hex(0xc8955c)});
      jetty.push_back({.shape = Shape::Cylinder,
                       .size = {0.16F, 1.1F, 0.16F},
                       .position = {x * 3.4F, -0.6F, 0.38F},
                       .color = Color::Hex(0x7a4a2a),
                       .sides = 6});
      jetty.push_back({.shape = Shape::Cylinder,
                       .size = {0.16F, 1.1F, 0.16F},
                       .position = {x * 3.4F, -0.6F, -0.38F},
                       .color = Color::Hex(0x7a4a2a),
                       .sides = 6});
    }
    AddMesh(decor, "Jetty", jetty);
    AddModel(decor, "props/lamp", {side * 1.9F, kIslandTop, -0.3F}, 0, 0.7F);
  }
}

// A stand-in card under a marker, so that a look at the template shows where cards go; the scene drops it.
void AddPlaceholderCard(Ref<Node> marker) {
  AddMesh(marker, "Placeholder", {{.shape = Shape::Box, .size = {0.7F, 0.9F, 0.05F}, .color = Color::Hex(0xff7ab8)}});
}

Ref<Node> AddMarkers(Ref<Node> island, const char* name, const std::vector<Vec3>& spots, bool withPlaceholder) {
  const Ref<Node> parent = island->AddChild(name);
  for (size_t i = 0; i < spots.size(); ++i) {
    const Ref<Node> marker = parent->AddChild(std::to_string(i), spots[i]);
    AddMesh(marker, "Mark", {{.shape = Shape::Cylinder, .size = {0.3F, 0.02F, 0.3F}, .color = Color::Hex(0x00ff88)}});
    if (withPlaceholder) AddPlaceholderCard(marker);
  }
  return parent;
}

// A boat beside the island, its bow along the path; its seats on the deck, and a collider of its own.
Ref<Node> AddBoat(Ref<Node> island, const char* name, float side, Ref<Node>* seats) {
  const Ref<Node> boat = island->AddChild(name, {side * kBoatSide, -0.1F, 0});
  // The right boat turns about, so that each leaves away from the lane by going against its own right.
  boat->SetLocalAngles({0, side > 0 ? 180.0F : 0.0F, 0});
  AddModel(boat, "props/boat", Vec3(0), 0, kBoatScale);
  boat->Add<BoxCollider3D>(Vec3(2, 1.2F, 5.2F))->SetOffset({0, 0.5F, 0});
  std::vector<Vec3> places;
  for (int i = 0; i < kBoatSeats; ++i) {
    const int row = i / 2;
    places.push_back({(i % 2 == 0 ? -0.45F : 0.45F), 0.95F, -1.9F + static_cast<float>(row) * 0.85F});
  }
  *seats = AddMarkers(boat, "Seats", places, true);
  return boat;
}

// The hint bubble over an island: a world canvas that faces the camera and fades as one.
void AddHint(Ref<BRRaceIslandManager> island, const std::string& text) {
  const Ref<Node> holder = island->node->AddChild("Hint", {0, kHintAbove, 0});
  const Ref<Canvas> canvas = NewCanvas("HintCanvas", 40, holder);
  canvas->isOnScreen = false;
  canvas->receivesTouches = false;
  canvas->worldUnitsPerPixel = kHintWorldUnits;
  RectOf(canvas->node)->SetSizeDelta(kHintSize);
  canvas->node->SetLocalScale(kHintWorldUnits);
  const Ref<AlphaGroup> group = canvas->node->Add<AlphaGroup>();
  group->blocksRaycasts = false;
  const Ref<Image> bubble = NewImage(canvas->node, Sprite("race/hint_bubble"), Anchors::Center(), kHintSize);
  bubble->type = ImageType::Sliced;
  bubble->raycastTarget = false;
  TextStyle style = Kit::Body();
  style.size = kHintTextSize;
  const Ref<Label> label =
      Kit::Text(bubble->node, text, style, {kHintSize.x - 60, kHintSize.y - 80}, Anchors::Center(), {0, 16});
  // A hint that the island writes itself starts empty; a fixed one keeps its translation.
  if (!text.empty()) Translated(label, text);
  const Ref<Ombrelix::LookAtMainCamera> facing = holder->Add<Ombrelix::LookAtMainCamera>();
  facing->MainCanvas = canvas;
  island->connectedHint = holder;
  island->hintBubble = RectOf(bubble->node);
  island->hintText = label;
  island->relativeDistance = kHintDistance;
}

struct IslandParts {
  Ref<BRRaceIslandManager> island;
};

Ref<BRRaceIslandManager> BuildIsland(Ref<Node> root, const IslandLook& look, uint64_t seed) {
  RandomStream random(seed);
  const Ref<BRRaceIslandManager> island = root->Add<BRRaceIslandManager>();
  island->isEscapeIsland = look.isEscape;
  island->isBaseIsland = look.isBase;
  island->isFinalIsland = look.isFinal;
  const float scale = look.isBase || look.isFinal ? 1.25F : 1;
  root->Add<BoxCollider3D>(kIslandColliderSize * Vec3(scale, 1, scale))->SetOffset({0, -0.2F, 0});
  AddGround(root, scale, false);
  AddDecor(root, look, random);
  std::vector<Vec3> cards;
  for (const Vec3& spot : kCardMarkers) cards.push_back(spot * scale + Vec3(0, kIslandTop, 0));
  island->positionsParent = AddMarkers(root, "Positions", cards, true);
  std::vector<Vec3> sinks;
  for (int i = 0; i < kSinkMarkers; ++i) {
    const float angle = glm::radians(360.0F * static_cast<float>(i) / kSinkMarkers + 18);
    sinks.push_back({std::cos(angle) * kSinkRadius * scale, -0.05F, std::sin(angle) * kSinkRadius * scale});
  }
  island->sinkPositionsParent = AddMarkers(root, "SinkPositions", sinks, false);
  for (const Ref<Node>& marker : island->sinkPositionsParent->Children()) marker->SetLocalScale(kSinkMarkerSize);
  return island;
}

void BuildEscapeBoats(Ref<BRRaceIslandManager> island) {
  island->leftBoat = AddBoat(island->node, "LeftBoat", -1, &island->leftBoatPositionsParent);
  island->rightBoat = AddBoat(island->node, "RightBoat", 1, &island->rightBoatPositionsParent);
}

}  // namespace

namespace race_scene {

// The start island: bigger, with a flagpole; its hint tells the size of the field.
Ref<BRRaceIslandManager> BuildBaseIsland(Ref<Node> root, Ref<BRRaceSceneManager> manager) {
  const Ref<Node> node = root->AddChild("BaseIsland");
  const Ref<BRRaceIslandManager> island = BuildIsland(node, {.isBase = true}, 5);
  AddHint(island, "");
  AddMesh(node, "Flagpole",
          {{.shape = Shape::Cylinder,
            .size = {0.12F, 3.2F, 0.12F},
            .position = {2.3F, kIslandTop, 0.4F},
            .color = Color::Hex(0xe0e0e0),
            .sides = 6},
           {.shape = Shape::Box,
            .size = {1, 0.6F, 0.05F},
            .position = {2.8F, kIslandTop + 2.5F, 0.4F},
            .color = Color::Hex(0xff5a6e)}});
  manager->baseIsland = node;
  manager->baseIslandTutorialText = island->hintText;
  if (const Ref<MeshRenderer> ground = node->Find("Ground")->Get<MeshRenderer>()) {
    manager->baseIslandMaterial.push_back(ground);
  }
  return island;
}

// The final island: the treasure chest on it, with the prize over it.
Ref<BRRaceIslandManager> BuildFinalIsland(Ref<Node> root, Ref<BRRaceSceneManager> manager) {
  const Ref<Node> node = root->AddChild("FinalIsland");
  const Ref<BRRaceIslandManager> island = BuildIsland(node, {.isFinal = true}, 9);
  AddHint(island, "Reach the treasure island\nand share the grand prize!");
  const Ref<Node> chest = node->AddChild("Chest", {0, kIslandTop, 1.3F});
  AddMesh(
      chest, "Box",
      {{.shape = Shape::Box,
        .size = {1.8F, 0.9F, 1.1F},
        .color = Color::Hex(0x8a4a22),
        .topColor = Color::Hex(0xc97a3a)},
       {.shape = Shape::Box, .size = {1.86F, 0.14F, 1.16F}, .position = {0, 0.8F, 0}, .color = Color::Hex(0xffc83a)},
       {.shape = Shape::Box, .size = {0.14F, 0.92F, 1.16F}, .position = {-0.6F, 0, 0}, .color = Color::Hex(0xffc83a)},
       {.shape = Shape::Box, .size = {0.14F, 0.92F, 1.16F}, .position = {0.6F, 0, 0}, .color = Color::Hex(0xffc83a)},
       {.shape = Shape::Sphere, .size = {1.6F, 0.5F, 0.9F}, .position = {0, 0.8F, 0}, .color = Color::Hex(0xffd23f)},
       {.shape = Shape::Box,
        .size = {1.8F, 0.7F, 0.14F},
        .position = {0, 0.95F, 0.55F},
        .rotation = glm::angleAxis(glm::radians(-25.0F), Vec3(1, 0, 0)),
        .color = Color::Hex(0xa8642f)}});
  // Coins spill on the sand in front of it.
  std::vector<ShapePart> coins;
  RandomStream random(3);
  for (int i = 0; i < 9; ++i) {
    coins.push_back({.shape = Shape::Cylinder,
                     .size = {0.32F, 0.06F, 0.32F},
                     .position = {random.Range(-1.1F, 1.1F), 0.01F, random.Range(-0.9F, -0.3F)},
                     .color = Color::Hex(0xffc83a),
                     .topColor = Color::Hex(0xffe066),
                     .sides = 10});
  }
  AddMesh(chest, "Coins", coins);
  Tween(chest).Scale(1.06F, 0.9F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  // The prize over the chest.
  const Ref<Node> holder = chest->AddChild("Prize", {0, 2.1F, 0});
  const Ref<Canvas> canvas = NewCanvas("PrizeCanvas", 35, holder);
  canvas->isOnScreen = false;
  canvas->receivesTouches = false;
  canvas->worldUnitsPerPixel = kPrizeWorldUnits;
  RectOf(canvas->node)->SetSizeDelta(kPrizeSize);
  canvas->node->SetLocalScale(kPrizeWorldUnits);
  const Kit::PillParts pill = Kit::Pill(canvas->node, Sprite("icons/coin"), "0", Kit::WithoutPlus, kPrizeSize, "Prize");
  holder->Add<Ombrelix::LookAtMainCamera>()->MainCanvas = canvas;
  manager->grandPrizeText = pill.label;
  manager->finalIsland = node;
  // The treasure island wears the start island's colours.
  if (const Ref<MeshRenderer> ground = node->Find("Ground")->Get<MeshRenderer>()) {
    manager->baseIslandMaterial.push_back(ground);
  }
  return island;
}

}  // namespace race_scene

void RaceNormalIslandTemplate(Ref<Node> root) {
  root->SetName("NormalIsland");
  const Ref<BRRaceIslandManager> island = BuildIsland(root, {}, Random::Looks().Next());
  AddHint(island, "");
}

void RaceEscapeIslandTemplate(Ref<Node> root) {
  root->SetName("EscapeIsland");
  const Ref<BRRaceIslandManager> island = BuildIsland(root, {.isEscape = true}, Random::Looks().Next());
  BuildEscapeBoats(island);
  AddHint(island, "");
}

}  // namespace popcomb
