// The race scene's sea with its foam, and the ranges of mountains along the lane.
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_parts.h"
#include "kit/kit.h"

namespace popcomb::race_scene {
namespace {

// The sea and the ranges of mountains along it.
constexpr Vec3 kSeaSize{180, 0.4F, 420};
constexpr float kSeaMiddle = 150;
constexpr int kWaveCount = 200;
constexpr int kMountainsEachSide = 16;
constexpr float kMountainStep = 11;

}  // namespace

// The sea: a wide plane that the art style tints, with crests of foam drifting on it.
void BuildSea(Ref<Node> root, Ref<BRRaceSceneManager> manager) {
  const Ref<Node> sea = root->AddChild("Sea", {0, -kSeaSize.y, kSeaMiddle});
  const Ref<MeshRenderer> water = AddMesh(
      sea, "Water",
      {{.shape = Shape::Box, .size = kSeaSize, .color = Color::Hex(0xb0b0b0), .topColor = Color::Hex(0xc4c4c4)}});
  water->castsShadows = false;
  manager->waterMaterial.push_back(water);
  RandomStream random(77);
  std::vector<ShapePart> crests;
  for (int i = 0; i < kWaveCount; ++i) {
    const Vec3 at{random.Range(-14, 14), kSeaSize.y + 0.02F, random.Range(-kSeaMiddle - 15, 185 - kSeaMiddle)};
    const float length = random.Range(0.8F, 2.2F);
    crests.push_back(
        {.shape = Shape::Box, .size = {length, 0.03F, 0.16F}, .position = at, .color = Color::Hex(0xe6f7ff)});
    crests.push_back({.shape = Shape::Box,
                      .size = {length * 0.6F, 0.03F, 0.12F},
                      .position = at + Vec3(length * 0.5F, 0, 0.35F),
                      .color = Color::Hex(0xe6f7ff)});
  }
  const Ref<MeshRenderer> foam = AddMesh(sea, "Crests", crests);
  foam->castsShadows = false;
  foam->receivesShadows = false;
  // The foam drifts to and fro, so the sea never stands still.
  Tween(foam->node).LocalMove({0.8F, 0, 0.6F}, 3.5F).Relative().Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
}

// Mountains along both shores of the lane and a range beyond the treasure, each body tinted by the art style,
// with snow on the tallest.
void BuildMountains(Ref<Node> root, Ref<BRRaceSceneManager> manager) {
  const Ref<Node> ranges = root->AddChild("Mountains");
  RandomStream random(31);
  std::vector<ShapePart> bodies;
  std::vector<ShapePart> snow;
  const auto add = [&](Vec3 at, float width, float height) {
    bodies.push_back({.shape = Shape::Cone,
                      .size = {width, height, width * 0.8F},
                      .position = at + Vec3(0, -0.6F, 0),
                      .color = Color::Hex(0x9a9a9a),
                      .topColor = Color::Hex(0xf0f0f0),
                      .sides = 7});
    if (height > 9) {
      const float cap = height * 0.3F;
      snow.push_back({.shape = Shape::Cone,
                      .size = {width * 0.3F + 0.05F, cap, width * 0.24F + 0.05F},
                      .position = at + Vec3(0, height - cap - 0.62F, 0),
                      .color = Color::Hex(0xf4f8ff),
                      .sides = 7});
    }
  };
  for (int i = 0; i < kMountainsEachSide; ++i) {
    const float z = -8 + static_cast<float>(i) * kMountainStep;
    for (const float side : {-1.0F, 1.0F}) {
      add({side * random.Range(12, 14), 0, z + random.Range(-4, 4)}, random.Range(7, 10), random.Range(6, 11));
      add({side * random.Range(17, 21), 0, z + random.Range(3, 9)}, random.Range(10, 15), random.Range(9, 15));
    }
  }
  for (int i = 0; i < 9; ++i) {
    add({-36 + static_cast<float>(i) * 9 + random.Range(-2, 2), 0, 215 + random.Range(-4, 6)}, random.Range(14, 20),
        random.Range(12, 20));
  }
  const Ref<MeshRenderer> body = AddMesh(ranges, "Ranges", bodies);
  manager->mountainMaterials.push_back(body);
  AddMesh(ranges, "Snow", snow)->castsShadows = false;
}

}  // namespace popcomb::race_scene
