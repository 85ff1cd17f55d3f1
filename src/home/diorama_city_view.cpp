/*
 * Turns city records into templates, each with a build function that raises a whole city under a
 * given root node. The first request in a run reads cities.json, loads the models it names and
 * shapes each ground; the build functions share that loaded data, so building a city reads no
 * files. BuildCity then adds ground, scenery, buildings, construction effect and shields and hands
 * them to a DioramaCityManager, whose InitDioramaCityManager must still run to apply the saved
 * progress. An unreadable cities file or model is logged and leaves a gap instead of ending the
 * program.
 */
#include "home/diorama_city_view.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/per_run.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/ui/build.h"
#include "framework/ui/look_at_main_camera.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_idle_motion.h"
#include "home/diorama_mini_object_manager.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

// The group of a building's model that is shown whole once construction starts; every other group rises.
constexpr std::string_view kStaticGroup = "static";
// Named points a building's model may give; without them the rise spans its rising groups.
constexpr std::string_view kMinimumPoint = "min";
constexpr std::string_view kMaximumPoint = "max";
constexpr std::string_view kLabelPoint = "label";

// The cities stand this far apart beyond their grounds' width.
constexpr float kCityGap = 14;
// The ground is a floating island: a grassy top, an earthen body that narrows down into rock.
constexpr float kTurfDepth = 0.5F;
// The layers stack downwards from height 0: turf to -0.5, earth to -2.9 and rock to -5.1.
constexpr float kEarthDepth = 2.4F;
constexpr float kRockDepth = 2.2F;
// Corner radius in world units; AddRoundedSlab lowers it for a ground too small to hold it.
constexpr float kGroundRadius = 3;
constexpr int kGroundCornerSides = 16;

// The cost label over a building, in canvas units, and how big a canvas unit is in the world.
constexpr Vec2 kLabelSize{300, 96};
// At this scale the 300 by 96 label measures 5.1 by about 1.6 in the world, before the building's
// own scale.
constexpr float kLabelWorldUnits = 0.017F;
// Height over the top of the rise, used when the model names no label point.
constexpr float kLabelAbove = 1.2F;
constexpr float kLabelTextSize = 52;

// The most shields a city can show, since the city's manager only switches these nodes on and off.
constexpr int kShieldCount = 3;

// A record together with its loaded model, which is null when loading failed; whoever builds from
// it must test for that.
struct LoadedPlacement {
  DioramaPlacement placement;
  std::shared_ptr<const Model> model;
};

struct LoadedBuilding {
  DioramaBuildingRecord record;
  std::shared_ptr<const Model> model;
};

// What one template keeps between builds. It is handed on as const, so cities built from the same
// template can share it.
struct LoadedCity {
  DioramaCityRecord record;
  std::shared_ptr<const Mesh> ground;
  std::vector<LoadedPlacement> scenery;
  std::vector<LoadedBuilding> buildings;
};

// Turns a ModelError into a log line and a null model, so one bad file costs one object its look
// and not the whole city. Other exceptions pass through.
std::shared_ptr<const Model> LoadOrLog(ModelLibrary& models, const std::string& name, const std::string& what) {
  try {
    return models.Get(name);
  } catch (const ModelError& error) {
    Log::Error("{} is left without a look: {}", what, error.what());
    return nullptr;
  }
}

// The ground's node is as wide as a city's place in the row, gap included, so its x scale spaces the cities.
Vec3 GroundScale(const DioramaCityRecord& city) { return {city.groundSize.x + kCityGap, 1, city.groundSize.y}; }

// A rounded slab of the ground's layers, in the ground node's unit space: `size` and `radius` in world units.
void AddRoundedSlab(std::vector<ShapePart>& parts, Vec2 size, float radius, float bottom, float height, Vec3 toUnit,
                    Color foot, Color top, float taper) {
  // Limited to half the shorter side, or the boxes below would get a negative size. A 36 by 26
  // slab with radius 3 gives boxes of 30 by 26 and 36 by 20.
  radius = std::min({radius, size.x * 0.5F, size.y * 0.5F});
  // Divides out the node's scale in advance: a width of 36 under an x scale of 50 is stored as
  // 0.72 and comes out as 36 again.
  const auto unit = [toUnit](Vec3 world) { return world * toUnit; };
  // Two overlapping boxes form a cross that leaves the four corners open for the cylinders.
  parts.push_back({.shape = Shape::Box,
                   .size = unit({size.x - radius * 2, height, size.y}),
                   .position = unit({0, bottom, 0}),
                   .color = foot,
                   .topColor = top,
                   .top = taper});
  parts.push_back({.shape = Shape::Box,
                   .size = unit({size.x, height, size.y - radius * 2}),
                   .position = unit({0, bottom, 0}),
                   .color = foot,
                   .topColor = top,
                   .top = taper});
  for (const float x : {-1.0F, 1.0F}) {
    for (const float z : {-1.0F, 1.0F}) {
      parts.push_back({.shape = Shape::Cylinder,
                       .size = unit({radius * 2, height, radius * 2}),
                       .position = unit({x * (size.x * 0.5F - radius), bottom, z * (size.y * 0.5F - radius)}),
                       .color = foot,
                       .topColor = top,
                       .top = taper,
                       .sides = kGroundCornerSides});
    }
  }
}

// The ground as a floating island, in the unit space of a node scaled by `scale`: a grassy top at height 0, an
// earthen body and a rocky foot that narrow down into the sky.
std::shared_ptr<const Mesh> GroundMesh(const DioramaCityRecord& city, Vec3 scale) {
  const Vec3 toUnit = 1.0F / scale;
  const Color turf = city.groundColor;
  const Color earth = city.groundSideColor;
  const Color rock = earth * Color{0.7F, 0.7F, 0.74F, 1};
  const Vec2 size = city.groundSize;
  std::vector<ShapePart> parts;
  AddRoundedSlab(parts, size, kGroundRadius, -kTurfDepth, kTurfDepth, toUnit, turf * Color{0.8F, 0.84F, 0.8F, 1}, turf,
                 1);
  // The foot is given and the taper widens the top to meet the layer above: for a width of 36,
  // 34.92 at the foot and about 35.97 at the top, just inside the turf.
  AddRoundedSlab(parts, size * 0.97F, kGroundRadius, -kTurfDepth - kEarthDepth, kEarthDepth, toUnit,
                 earth * Color{0.78F, 0.78F, 0.78F, 1}, earth, 1.03F);
  // By the same sum the rock goes from 25.92 at its foot to about 33.7 at its top, inside the
  // earth's foot of 34.92, which leaves a small ledge.
  AddRoundedSlab(parts, size * 0.72F, kGroundRadius, -kTurfDepth - kEarthDepth - kRockDepth, kRockDepth, toUnit,
                 rock * Color{0.7F, 0.7F, 0.7F, 1}, rock, 1.3F);
  return MeshOf(parts);
}

// One node a group of the model, at the group's pivot, each with its mesh.
std::vector<std::pair<std::string, Ref<MeshRenderer>>> AddModel(Ref<Node> parent, const Model& model) {
  std::vector<std::pair<std::string, Ref<MeshRenderer>>> renderers;
  for (const ModelGroup& group : model.groups) {
    // The node sits at the pivot so that idle motion turns the part about it; the mesh is relative
    // to that point.
    const Ref<Node> node = parent->AddChild(group.name, group.pivot);
    const Ref<MeshRenderer> renderer = node->Add<MeshRenderer>();
    renderer->mesh = group.mesh;
    renderers.emplace_back(group.name, renderer);
  }
  return renderers;
}

Ref<Node> PlaceModel(Ref<Node> parent, const std::string& name, const DioramaPlacement& placement) {
  const Ref<Node> node = parent->AddChild(name, placement.at);
  node->SetLocalAngles({0, placement.turn, 0});
  node->SetLocalScale(placement.scale);
  return node;
}

// The bottom and top of a building's rise, in its own space: its rising groups' box, or the model's points.
std::pair<Vec3, Vec3> RiseOf(const Model& model) {
  // Lets the first group set the box by itself. Merging it with the zero vectors would stretch the
  // box to the origin.
  bool hasAny = false;
  Vec3 low(0);
  Vec3 high(0);
  for (const ModelGroup& group : model.groups) {
    // Static groups don't rise, and an empty mesh has no extent to measure.
    if (group.name == kStaticGroup || group.mesh->positions.empty()) continue;
    const auto [groupLow, groupHigh] = group.mesh->Bounds();
    // Bounds are relative to the group's node, so the pivot is added: a mesh from -1 to 2 on a
    // pivot at height 4 spans 3 to 6.
    low = hasAny ? glm::min(low, groupLow + group.pivot) : groupLow + group.pivot;
    high = hasAny ? glm::max(high, groupHigh + group.pivot) : groupHigh + group.pivot;
    hasAny = true;
  }
  // A model with nothing that rises falls back on the box of the whole model.
  if (!hasAny) std::tie(low, high) = model.Bounds();
  const Vec3 middle = (low + high) * 0.5F;
  Vec3 bottom{middle.x, low.y, middle.z};
  Vec3 top{middle.x, high.y, middle.z};
  // A named point replaces its end of the rise entirely, x and z included, and either may be given
  // without the other.
  if (const auto found = model.points.find(kMinimumPoint); found != model.points.end()) bottom = found->second;
  if (const auto found = model.points.find(kMaximumPoint); found != model.points.end()) top = found->second;
  return {bottom, top};
}

// The label over a building: a dark pill with a star and what the building still costs.
void AddCostLabel(Ref<DioramaMiniObjectManager> building, Vec3 at) {
  const Ref<Node> holder = building->node->AddChild("CountCanvas", at);
  const Ref<Canvas> canvas = NewCanvas("Label", 0, holder);
  canvas->isOnScreen = false;
  canvas->receivesTouches = false;
  canvas->worldUnitsPerPixel = kLabelWorldUnits;
  canvas->node->SetLayer(building->node->Layer());
  RectOf(canvas->node)->SetSizeDelta(kLabelSize);
  canvas->node->SetLocalScale(kLabelWorldUnits);
  const Kit::PillParts pill = Kit::Pill(canvas->node, Sprite("icons/star"), "0", Kit::WithoutPlus, kLabelSize, "Cost");
  pill.label->style.size = kLabelTextSize;
  // Repeated for the whole subtree because the pill's nodes did not exist when the canvas got its
  // layer.
  canvas->node->SetLayerOfAll(building->node->Layer());
  // Sits on the holder, so the canvas turns with it. The camera is supplied by hand, and stays
  // unset here if there is no diorama manager yet.
  const Ref<Ombrelix::LookAtMainCamera> facing = holder->Add<Ombrelix::LookAtMainCamera>();
  facing->isManualCamera = true;
  facing->MainCanvas = canvas;
  if (const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance)
    facing->MainCamera = diorama->dioramaCamera;
  building->myCountCanvas = holder;
  building->myCountText = pill.label;
}

// Sparks and dust about the building under way, and the three shields' glittering rings about the city.
ParticleSettings ConstructionSparks() {
  ParticleSettings settings;
  settings.isLooping = true;
  settings.ratePerSecond = 18;
  settings.lifetime = {0.6F, 1.1F};
  settings.speed = {1.5F, 3.5F};
  settings.spreadAngle = 70;
  settings.radius = 1.2F;
  settings.gravity = {0, -5, 0};
  settings.startSize = {0.25F, 0.5F};
  settings.sizeOverLife = Curve::Line(1, 0);
  settings.spin = {-180, 180};
  settings.startColor = Color::Hex(0xffe27a);
  settings.colorOverLife = Gradient(Color::Hex(0xfff6c0), Color::Hex(0xffa21e).WithAlpha(0));
  settings.sprite = Sprite("cities/sparkle");
  return settings;
}

// Slower and longer lived than the sparks and without gravity set, so the particles linger near
// the ring; they shrink to a fifth of their size while fading out.
ParticleSettings ShieldRing(float radius) {
  ParticleSettings settings;
  settings.isLooping = true;
  settings.ratePerSecond = 26;
  settings.lifetime = {1.2F, 1.8F};
  settings.speed = {0.3F, 0.8F};
  settings.spreadAngle = 20;
  settings.radius = radius;
  settings.startSize = {0.4F, 0.8F};
  settings.sizeOverLife = Curve::Line(1, 0.2F);
  settings.startColor = Color::Hex(0x8fe3ff);
  settings.colorOverLife = Gradient(Color::Hex(0xd8f6ff), Color::Hex(0x4fb6ff).WithAlpha(0));
  settings.sprite = Sprite("cities/sparkle");
  return settings;
}

void BuildBuilding(Ref<DioramaCityManager> city, Ref<Node> parent, int index, const LoadedBuilding& loaded) {
  const Ref<Node> node = PlaceModel(parent, "Building " + std::to_string(index + 1), loaded.record.placement);
  const Ref<DioramaMiniObjectManager> building = node->Add<DioramaMiniObjectManager>();
  building->totalCost = loaded.record.totalCost;
  building->highlighterThickness = loaded.record.highlighterThickness;
  // Added before the model is tested, so a building without a look still holds its place and the
  // saved building index keeps pointing at the right entry.
  city->_DioramaMiniObjectManagerArray.push_back(building);
  if (!loaded.model) return;
  for (const auto& [group, renderer] : AddModel(node, *loaded.model)) {
    (group == kStaticGroup ? building->meshListStatic : building->meshListToFill).push_back(renderer);
  }
  for (const DioramaIdleRecord& idle : loaded.record.idle) {
    // Searches by group name, so it has to come after AddModel has made the group nodes. An
    // unknown group is logged and only that motion is dropped.
    const Ref<Node> part = node->Find(idle.group);
    if (!part) {
      Log::Error("Building {} of {} has no group \"{}\" to move", index + 1, city->cityName, idle.group);
      continue;
    }
    const Ref<DioramaIdleMotion> motion = part->Add<DioramaIdleMotion>();
    motion->spin = idle.spin;
    motion->bob = idle.bob;
    motion->sway = idle.sway;
    motion->period = idle.period;
    // Starts switched off, since parts move only on a finished building; the list gives the
    // building the means to switch them on.
    motion->SetEnabled(false);
    building->myAnimators.push_back(motion);
  }
  const auto [bottom, top] = RiseOf(*loaded.model);
  building->myMinimumPoint = node->AddChild("MinimumPoint", bottom);
  building->myMaximumPoint = node->AddChild("MaximumPoint", top);
  // Starts at the bottom of the rise, where construction begins.
  building->myHighlighterPoint = node->AddChild("HighlighterPoint", bottom);
  const Ref<Node> visual = node->AddChild("HighlighterVisual", (bottom + top) * 0.5F);
  building->myHighlighterVisualMesh = visual->Add<MeshRenderer>();
  // Alpha is forced to 1, so the line is opaque whatever alpha the content's colour has.
  building->myHighlighterVisualMesh->mesh = MeshOf(std::vector<ShapePart>{
      {.shape = Shape::Box, .size = {2.5F, 0.05F, 2.5F}, .color = city->highlighterColor.WithAlpha(1)}});
  building->myHighlighterVisualMesh->castsShadows = false;
  const auto label = loaded.model->points.find(kLabelPoint);
  AddCostLabel(building, label != loaded.model->points.end() ? label->second : top + Vec3(0, kLabelAbove, 0));
  // A red target over the building, facing whichever camera shows it.
  const Ref<Node> target = node->AddChild("AttackTarget", top + Vec3(0, 0.8F, 0));
  // The facing component turns the target node itself, so the tilt that stands the flat discs
  // upright needs a child of its own.
  const Ref<Node> marker = target->AddChild("Marker");
  marker->SetLocalAngles({-90, 0, 0});
  // Each smaller disc is 0.02 thicker than the one around it, so its face stands proud and the
  // rings don't flicker in a shared plane.
  marker->Add<MeshRenderer>()->mesh = MeshOf(std::vector<ShapePart>{
      {.shape = Shape::Cylinder, .size = {1.4F, 0.06F, 1.4F}, .color = Color::Hex(0xe6233a), .sides = 16},
      {.shape = Shape::Cylinder, .size = {0.9F, 0.08F, 0.9F}, .color = kWhite, .sides = 16},
      {.shape = Shape::Cylinder, .size = {0.45F, 0.1F, 0.45F}, .color = Color::Hex(0xe6233a), .sides = 16}});
  // No camera is given here: ShowHideAttackTargets passes one along when the targets are switched
  // on.
  target->Add<Ombrelix::LookAtMainCamera>()->isManualCamera = true;
  target->SetActive(false);
  building->attackTarget = target;
  building->bombAttackPosition = node->AddChild("BombAttackPosition", top);
}

void BuildCity(Ref<Node> root, const LoadedCity& loaded) {
  const DioramaCityRecord& record = loaded.record;
  root->SetName("City " + record.cityName);
  const Ref<DioramaCityManager> city = root->Add<DioramaCityManager>();
  // These fields come before the buildings are made, because BuildBuilding reads the city's name
  // and highlighter colour from the component.
  city->cityName = record.cityName;
  city->lockedColor = record.lockedColor;
  city->highlighterColor = record.highlighterColor;
  city->readyToUnlockColor = record.readyToUnlockColor;
  city->costFactor = record.costFactor;
  city->buildingSpeedFactor = record.buildingSpeedFactor;
  city->isComingSoonVariant = record.isComingSoonVariant;

  const Ref<Node> ground = root->AddChild("Ground");
  // Has to be the scale that GroundMesh was given, as the mesh was divided by it; any other would
  // distort the island.
  ground->SetLocalScale(GroundScale(record));
  const Ref<MeshRenderer> groundMesh = ground->Add<MeshRenderer>();
  groundMesh->mesh = loaded.ground;
  city->bgGround = ground;

  const Ref<Node> guide = root->AddChild("ReferenceSize");
  guide->Add<MeshRenderer>()->mesh = MeshOf(std::vector<ShapePart>{
      {.shape = Shape::Box, .size = {record.groundSize.x, 0.02F, record.groundSize.y}, .color = kWhite}});
  guide->SetActive(false);
  city->referenceSize = guide;

  const Ref<Node> scenery = root->AddChild("Scenery");
  for (size_t i = 0; i < loaded.scenery.size(); ++i) {
    const LoadedPlacement& placed = loaded.scenery[i];
    // Scenery without a model is left out altogether, since nothing refers to scenery by index.
    if (!placed.model) continue;
    AddModel(PlaceModel(scenery, placed.placement.model, placed.placement), *placed.model);
  }

  const Ref<Node> buildings = root->AddChild("Buildings");
  for (size_t i = 0; i < loaded.buildings.size(); ++i) {
    BuildBuilding(city, buildings, static_cast<int>(i), loaded.buildings[i]);
  }

  const Ref<Node> effect = root->AddChild("BuildingEffect");
  const Ref<ParticleEmitter> sparks = effect->Add<ParticleEmitter>();
  sparks->system.settings = ConstructionSparks();
  // Left to ToggleBuildingEffect to start, so that no sparks show outside the building view.
  sparks->playsOnEnable = false;
  city->buildingEffect = effect;
  city->myBuildingEffectPS = sparks;

  const Ref<Node> shields = root->AddChild("Shields");
  // Half the longer side: 18 for a ground of 36 by 26. The rings then get radii of 14.4, 12.24 and
  // 10.08 at heights 0.5, 2 and 3.5, narrowing upwards like a dome.
  const float reach = std::max(record.groundSize.x, record.groundSize.y) * 0.5F;
  for (int i = 0; i < kShieldCount; ++i) {
    const Ref<Node> shield = shields->AddChild("Shield " + std::to_string(i + 1), {0, 0.5F + i * 1.5F, 0});
    const Ref<ParticleEmitter> ring = shield->Add<ParticleEmitter>();
    ring->system.settings = ShieldRing(reach * (0.8F - 0.12F * static_cast<float>(i)));
    // Activating the node must not start the ring by itself, because AddShields skips a shield
    // whose emitter is already playing.
    ring->playsOnEnable = false;
    shield->SetActive(false);
  }
  shields->SetActive(false);
  city->shieldsParent = shields;
}

DioramaCityTemplate TemplateOf(std::shared_ptr<const LoadedCity> loaded) {
  DioramaCityTemplate city;
  city.cityName = loaded->record.cityName;
  // The function holds a share of the loaded city, which therefore lives as long as any copy of
  // the template and can be built from repeatedly.
  city.build = [loaded](Ref<Node> root) { BuildCity(root, *loaded); };
  return city;
}

struct ContentCities {
  bool isRead = false;
  std::vector<DioramaCityTemplate> cities;
  DioramaCityTemplate comingSoon;
};

ContentCities& Cities() {
  ContentCities& cities = PerRun<ContentCities>();
  if (cities.isRead) return cities;
  // Set before reading, so a failed read is logged once and not tried again on each later call.
  cities.isRead = true;
  const std::string path = Paths::Content() + "/cities.json";
  DioramaCitiesRecord record;
  try {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
    std::ostringstream text;
    text << file.rdbuf();
    record = ParseDioramaCities(text.str(), path);
  } catch (const std::runtime_error& error) {
    Log::Error("The diorama has no cities: {}", error.what());
    // After a failure the record lists no cities, but a coming-soon city with default ground and
    // no buildings still gives the diorama something to show.
    record.comingSoon.cityName = "Coming Soon";
    record.comingSoon.isComingSoonVariant = true;
  }
  // Needed only while the templates are made; the loaded cities hold their own shares of the
  // models.
  ModelLibrary models(Paths::Content() + "/models");
  for (const DioramaCityRecord& city : record.cities) cities.cities.push_back(MakeDioramaCityTemplate(city, models));
  cities.comingSoon = MakeDioramaCityTemplate(record.comingSoon, models);
  return cities;
}

}  // namespace

// Does the slow work up front: the record is copied, the ground shaped and the models loaded, so
// `record` and `models` need not outlive the call.
DioramaCityTemplate MakeDioramaCityTemplate(const DioramaCityRecord& record, ModelLibrary& models) {
  auto loaded = std::make_shared<LoadedCity>();
  loaded->record = record;
  loaded->ground = GroundMesh(record, GroundScale(record));
  for (const DioramaPlacement& placement : record.scenery) {
    loaded->scenery.push_back(
        {placement, LoadOrLog(models, placement.model, fmt::format("Scenery of {}", record.cityName))});
  }
  for (size_t i = 0; i < record.buildings.size(); ++i) {
    const DioramaBuildingRecord& building = record.buildings[i];
    loaded->buildings.push_back({building, LoadOrLog(models, building.placement.model,
                                                     fmt::format("Building {} of {}", i + 1, record.cityName))});
  }
  return TemplateOf(std::move(loaded));
}

// The first call may read the files. The reference points into the run's own storage, so it must
// not be kept beyond the run.
const std::vector<DioramaCityTemplate>& DioramaCityTemplates() { return Cities().cities; }

const DioramaCityTemplate& DioramaComingSoonCityTemplate() { return Cities().comingSoon; }

}  // namespace popcomb
