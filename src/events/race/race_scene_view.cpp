// The race world as a whole: the camera with its light, the path, the cards, the effects and the art styles.
#include "events/race/race_scene_view.h"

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
#include "framework/injection/installer.h"
#include "framework/ui/look_at_main_camera.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

// The layers of the world: the tour draws the islands it points at on a layer of their own, over a dark shade.
constexpr int kWorldLayer = 0;
constexpr int kTourLayer = 9;

// The camera hangs behind and above the point it follows, looking down the path.
constexpr Vec3 kCameraOffset{0, 26, -23};
constexpr float kCameraPitch = 47;
constexpr float kCameraFieldOfView = 40;
constexpr float kNarrowestAspect = 9.0F / 16;
constexpr float kCameraStartDepth = 3;

// A warm sun from the front left, high enough for short shadows on the sand.
constexpr Vec3 kSunAngles{56, 32, 0};
constexpr Color kSunColor{1, 0.97F, 0.9F, 1};
constexpr Color kSkyLight{0.7F, 0.8F, 0.95F, 1};
constexpr Color kGroundLight{0.45F, 0.5F, 0.55F, 1};
constexpr float kShadowRadius = 30;
constexpr float kShadowStrength = 0.45F;
constexpr Color kSkyColor = Color::Hex(0x9fdcff);

// The template path: one bend of the sea lane, repeated further away in depth. The gap between passes matches the
// step between points, so the lane runs on evenly.
constexpr float kPathStep = 5;
constexpr std::array<float, 8> kPathX{0, 2.1F, 2.7F, 1.0F, -1.3F, -2.7F, -2.2F, -0.5F};
constexpr float kPathFirstDepth = 5.5F;

// The scene's own values where the defaults are for a larger world than this one.
constexpr float kFinalIslandGap = 7;
constexpr float kBottomCameraPush = 3;
constexpr float kTopCameraPush = 1;
constexpr float kTourChestOffset = -7;
constexpr float kIslandCameraOffset = 0.5F;

// Nearer the camera draws over further away.
constexpr std::array<int, 10> kCardSortingLayers{30, 29, 29, 20, 20, 19, 19, 10, 11, 10};

// A card: a tile in canvas units, and how large a canvas unit is in the world.
constexpr Vec2 kCardSize{120, 150};
constexpr float kCardWorldUnits = 0.007F;
constexpr float kCardTextSize = 86;

ParticleSettings SplashDrops(Color tint) {
  ParticleSettings settings;
  settings.duration = 0.1F;
  settings.bursts = {{0, 18}};
  settings.lifetime = {0.5F, 0.8F};
  settings.speed = {2.5F, 4.5F};
  settings.spreadAngle = 35;
  settings.radius = 0.25F;
  settings.gravity = {0, -11, 0};
  settings.startSize = {0.14F, 0.3F};
  settings.sizeOverLife = Curve::Line(1, 0.4F);
  settings.startColor = tint;
  settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
  settings.sprite = Sprite("race/drop");
  return settings;
}

ParticleSettings RisingBubbles(Color tint) {
  ParticleSettings settings;
  settings.duration = 1.6F;
  settings.ratePerSecond = 9;
  settings.lifetime = {0.8F, 1.4F};
  settings.speed = {0.4F, 0.9F};
  settings.spreadAngle = 15;
  settings.radius = 0.35F;
  settings.startSize = {0.1F, 0.24F};
  settings.startColor = tint;
  settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
  settings.sprite = Sprite("race/bubble");
  return settings;
}

Template EffectTemplate(const char* name, ParticleSettings settings) {
  return [name, settings](Ref<Node> root) {
    root->SetName(name);
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    emitter->system.settings = settings;
    emitter->destroysWhenDone = true;
  };
}

// The art styles, one per race record: the sea, the three kinds of island, the mountains and the effects.
struct ArtStyle {
  Color water;
  Color base;
  Color escape;
  Color normal;
  Color mountain;
  Color splash;
};
constexpr std::array<ArtStyle, 2> kArtStyles{{
    // A bright tropical lagoon.
    {Color::Hex(0x0f5ea8), Color::Hex(0x7fdc5a), Color::Hex(0xffc94a), Color::Hex(0x6ccf4e), Color::Hex(0x6fae68),
     Color::Hex(0xdff6ff)},
    // An evening sea with autumn islands.
    {Color::Hex(0x23479a), Color::Hex(0xf0a04a), Color::Hex(0xff7a6b), Color::Hex(0xe6b34a), Color::Hex(0xa88fd0),
     Color::Hex(0xfff0dc)},
}};

}  // namespace

namespace race_scene {

std::shared_ptr<ModelLibrary>& Models() {
  static std::shared_ptr<ModelLibrary> models;
  if (!models || models->Folder() != Paths::Content() + "/models") {
    models = std::make_shared<ModelLibrary>(Paths::Content() + "/models");
  }
  return models;
}

Ref<MeshRenderer> AddMesh(Ref<Node> parent, const char* name, std::vector<ShapePart> parts, Vec3 at) {
  const Ref<Node> node = parent->AddChild(name, at);
  const Ref<MeshRenderer> renderer = node->Add<MeshRenderer>();
  renderer->mesh = MeshOf(parts);
  return renderer;
}

// A model file's groups under one node; a file that cannot be read leaves the place empty and says so.
Ref<Node> AddModel(Ref<Node> parent, const std::string& name, Vec3 at, float turn, float scale) {
  const Ref<Node> holder = parent->AddChild(name, at);
  holder->SetLocalAngles({0, turn, 0});
  holder->SetLocalScale(scale);
  try {
    const std::shared_ptr<const Model> model = Models()->Get(name);
    for (const ModelGroup& group : model->groups) {
      const Ref<Node> node = holder->AddChild(group.name, group.pivot);
      node->Add<MeshRenderer>()->mesh = group.mesh;
    }
  } catch (const ModelError& error) {
    Log::Error("The race scene shows no {}: {}", name, error.what());
  }
  return holder;
}

}  // namespace race_scene

void RaceCardTemplate(Ref<Node> root) {
  root->SetName("Card");
  const Ref<Canvas> canvas = NewCanvas("CardCanvas", 0, root);
  canvas->isOnScreen = false;
  canvas->receivesTouches = false;
  canvas->worldUnitsPerPixel = kCardWorldUnits;
  RectOf(canvas->node)->SetSizeDelta(kCardSize);
  canvas->node->SetLocalScale(kCardWorldUnits);
  // The card stands on its marker: its bottom edge at the node.
  canvas->node->SetLocalPosition({0, kCardSize.y * 0.5F * kCardWorldUnits, 0});
  canvas->node->Add<AlphaGroup>()->blocksRaycasts = false;
  const Ref<BRRacePlayerCard> card = root->Add<BRRacePlayerCard>();
  card->bg = NewImage(canvas->node, Sprite("race/card"), Anchors::Center(), kCardSize);
  card->bg->type = ImageType::Sliced;
  card->bg->raycastTarget = false;
  card->nameText = Kit::Text(card->bg->node, "A", Kit::OnColour(kCardTextSize, Kit::Palette::kInk),
                             {kCardSize.x, kCardSize.y - 20}, Anchors::Center(), {0, 6});
  const Ref<Ombrelix::LookAtMainCamera> facing = root->Add<Ombrelix::LookAtMainCamera>();
  facing->MainCanvas = canvas;
  facing->isForceFixYAngle = true;
}

Ref<BRRaceSceneManager> BuildRaceWorld(Ref<Node> root) {
  root->Add<Ombrelix::AutoInjector>();
  const Ref<BRRaceSceneManager> manager = root->Add<BRRaceSceneManager>();
  manager->distanceBetweenFinalPathPointAndEndPoint = kFinalIslandGap;
  manager->distanceBetweenPathCycles = kPathStep;
  manager->bottomCameraBoundaryPush = kBottomCameraPush;
  manager->topCameraBoundaryPush = kTopCameraPush;
  manager->tutorialChestCameraPushOffset = kTourChestOffset;
  manager->islandCameraPushOffset = kIslandCameraOffset;
  manager->tutorialLayer = kTourLayer;
  manager->defaultLayer = kWorldLayer;

  // The camera follows a point on the lane; the tour's camera sees only the tour's layer, over the shade.
  const Ref<Node> rig = root->AddChild("CameraRig", {0, 0, kCameraStartDepth});
  const Ref<Node> cameraNode = rig->AddChild("Main Camera", kCameraOffset);
  cameraNode->SetLocalAngles({kCameraPitch, 0, 0});
  const Ref<Camera> camera = cameraNode->Add<Camera>();
  camera->projection = Projection::Perspective;
  camera->fieldOfView = kCameraFieldOfView;
  camera->minAspect = kNarrowestAspect;
  camera->isMultisampled = true;
  camera->nearPlane = 0.5F;
  camera->farPlane = 400;
  camera->clearColor = kSkyColor;
  camera->layers = kAllLayers & ~MaskOf(kTourLayer);
  manager->mainCamera = camera;
  const Ref<Node> tourNode = cameraNode->AddChild("TutorialCamera");
  const Ref<Camera> tour = tourNode->Add<Camera>();
  tour->projection = Projection::Perspective;
  tour->fieldOfView = kCameraFieldOfView;
  tour->minAspect = kNarrowestAspect;
  tour->isMultisampled = true;
  tour->nearPlane = 0.5F;
  tour->farPlane = 400;
  tour->clearColor.reset();
  tour->depth = 1;
  tour->layers = MaskOf(kTourLayer);
  tourNode->SetActive(false);
  manager->tutorialCamera = tour;
  const Ref<Node> shade = cameraNode->AddChild("BlackBg", {0, 0, 1});
  const Ref<SpriteRenderer> shadeSprite = shade->Add<SpriteRenderer>();
  shadeSprite->sprite = Sprite("race/shade");
  shadeSprite->size = {8, 8};
  shadeSprite->color = Kit::Palette::kDim;
  shadeSprite->sortingOrder = 100;
  shade->SetActive(false);
  manager->blackBg = shade;

  const Ref<TouchCameraScroller> scroller = rig->Add<TouchCameraScroller>();
  scroller->SetEnabled(false);
  manager->_CameraScroller = scroller;
  const Ref<Node> cube = root->AddChild("CameraCube");
  scroller->boundary = cube;
  manager->cameraCube = cube;

  const Ref<Node> sunNode = root->AddChild("Sun");
  sunNode->SetLocalAngles(kSunAngles);
  const Ref<Light> sun = sunNode->Add<Light>();
  sun->color = kSunColor;
  sun->skyColor = kSkyLight;
  sun->groundColor = kGroundLight;
  sun->shadowRadius = kShadowRadius;
  sun->shadowStrength = kShadowStrength;
  // The shadows follow the camera along the lane.
  sunNode->SetParentKeepingLocal(rig);

  race_scene::BuildSea(root, manager);
  race_scene::BuildMountains(root, manager);
  race_scene::BuildBaseIsland(root, manager);
  race_scene::BuildFinalIsland(root, manager);

  const Ref<Node> path = root->AddChild("PathPoints");
  for (size_t i = 0; i < kPathX.size(); ++i) {
    path->AddChild(std::to_string(i), {kPathX[i], 0, kPathFirstDepth + kPathStep * static_cast<float>(i)});
  }
  manager->pathPointsParent = path;
  manager->islandsParent = root->AddChild("Islands");
  manager->normalIslandTemplates = {RaceNormalIslandTemplate};
  manager->escapeIslandTemplates = {RaceEscapeIslandTemplate};
  manager->cardTemplate = RaceCardTemplate;
  manager->cardsSortingLayers.assign(kCardSortingLayers.begin(), kCardSortingLayers.end());

  for (const ArtStyle& style : kArtStyles) {
    manager->waterColors.push_back(style.water);
    manager->baseIslandColors.push_back(style.base);
    manager->escapeIslandColors.push_back(style.escape);
    manager->normalislandColors.push_back(style.normal);
    manager->mountainColors.push_back(style.mountain);
    manager->waterSplashTemplates.push_back(EffectTemplate("Splash", SplashDrops(style.splash)));
    manager->waterBubblesTemplates.push_back(EffectTemplate("Bubbles", RisingBubbles(style.splash)));
  }
  return manager;
}

}  // namespace popcomb