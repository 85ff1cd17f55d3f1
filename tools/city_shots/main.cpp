// Opens a hidden window and draws every city of content/cities.json, and the coming-soon city, as the diorama's
// menu camera frames it: once finished and once half built (the buildings before the middle one done, the middle
// one half risen, the rest still to come). Writes them as PNG files into the folder given.
//
//   popcomb-city-shots build/city_shots
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/scene/node.h"
#include "engine/window/window.h"
#include "framework/ui/look_at_main_camera.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_city_view.h"
#include "home/diorama_mini_object_manager.h"

namespace {

using namespace popcomb;

constexpr Vec2i kPixels{1080, 1920};
constexpr double kFrameSeconds = 1.0 / 60;
// At 60 frames a second this is 1.5 seconds of engine time between setting up a city and drawing
// it.
constexpr int kSettleFrames = 90;
// World and city nodes go on this layer and the camera's mask holds only it, so a node left on
// another layer is missing from the picture.
constexpr int kCityLayer = 10;

// As the diorama's menu shot and sun have them.
constexpr Vec3 kCameraAt{0, 34, -50};
constexpr float kCameraPitch = 34;
constexpr float kFieldOfView = 36;
constexpr Vec3 kSunAngles{52, 28, 0};

enum class Stage { Finished, HalfBuilt };

// Splits the buildings by their index around the middle one: with 5 of them, 0 and 1 are unlocked,
// 2 is at 0.5, and 3 and 4 stay locked. A coming-soon city locks them all, whatever the stage.
void SetUp(Ref<DioramaCityManager> city, Stage stage) {
  const int count = static_cast<int>(city->_DioramaMiniObjectManagerArray.size());
  const int middle = count / 2;
  for (int i = 0; i < count; ++i) {
    const Ref<DioramaMiniObjectManager> building = city->_DioramaMiniObjectManagerArray[static_cast<size_t>(i)];
    if (city->isComingSoonVariant) {
      building->InitDioramaMiniObject(city, BuildingState::Locked, 0, false);
    } else if (stage == Stage::Finished || i < middle) {
      building->InitDioramaMiniObject(city, BuildingState::Unlocked, 1, false);
    } else if (i == middle) {
      building->InitDioramaMiniObject(city, BuildingState::Building, 0.5F, false);
      city->currentBuildingMiniObject = building;
    } else {
      building->InitDioramaMiniObject(city, BuildingState::Locked, 0, false);
    }
  }
  if (stage == Stage::Finished) city->ToggleBuildingEffect(false);
}

// Builds a world for one picture, with its own camera, sun and city, and takes it down again
// before returning, so that the next city is not drawn on top of this one. Returns whether the
// picture was saved.
bool Shoot(Engine& engine, const DioramaCityTemplate& source, Stage stage, const std::string& path) {
  const Ref<Node> world = NewNode("World");
  world->SetLayer(kCityLayer);
  const Ref<Node> cameraNode = world->AddChild("Camera", kCameraAt);
  cameraNode->SetLocalAngles({kCameraPitch, 0, 0});
  const Ref<Camera> camera = cameraNode->Add<Camera>();
  camera->projection = Projection::Perspective;
  camera->fieldOfView = kFieldOfView;
  camera->layers = MaskOf(kCityLayer);
  camera->clearColor = Color::Hex(0x9ad8f5);
  camera->isMultisampled = true;
  camera->nearPlane = 1;
  camera->farPlane = 400;
  const Ref<Node> sun = world->AddChild("Sun");
  sun->SetLocalAngles(kSunAngles);
  const Ref<Light> light = sun->Add<Light>();
  light->shadowStrength = 0.55F;
  light->shadowRadius = 28;
  const Ref<Node> city = Instantiate(source.build, world);
  // The layer goes onto the whole subtree once the city exists; setting it on the world node
  // earlier came before these nodes were there.
  city->SetLayerOfAll(kCityLayer);
  // The labels get this world's camera before the first step, and hidden ones are included in case
  // the set-up below shows them.
  for (const Ref<Ombrelix::LookAtMainCamera>& label :
       city->GetAllInChildren<Ombrelix::LookAtMainCamera>(Hidden::Include)) {
    label->MainCamera = camera;
  }
  SetUp(city->Get<DioramaCityManager>(), stage);
  for (int frame = 0; frame < kSettleFrames; ++frame) engine.Step(kFrameSeconds);
  engine.Draw();
  // The screenshot comes after the draw and before the world is destroyed, since it saves what was
  // just drawn.
  const bool isWritten = Render::SaveScreenshot(path);
  DestroyNow(world);
  engine.Step(kFrameSeconds);
  if (isWritten) Log::Info("Wrote {}", path);
  return isWritten;
}

}  // namespace

// Exit codes: 0 when every picture was written or help was asked for, 1 when a picture or the run
// failed, 2 for wrong arguments.
int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "build/city_shots";
  // An option is never taken for a folder to write into.
  if (argc > 2 || folder.starts_with('-')) {
    std::fputs("usage: popcomb-city-shots [FOLDER]    default: build/city_shots\n", stderr);
    return folder == "--help" || folder == "-h" ? 0 : 2;
  }
  try {
    std::filesystem::create_directories(folder);
    // The window is declared before the engine, so it is destroyed after it.
    Window window({.title = "Popcomb city shots", .pixels = kPixels, .isHidden = true});
    Engine engine({.windowPixels = kPixels});
    bool isWritten = true;
    const std::vector<DioramaCityTemplate>& cities = DioramaCityTemplates();
    // The loop runs one past the list to take in the coming-soon city: with 3 cities, index 3
    // writes 4_finished.png and no half-built picture.
    for (size_t i = 0; i <= cities.size(); ++i) {
      const DioramaCityTemplate& city = i < cities.size() ? cities[i] : DioramaComingSoonCityTemplate();
      const std::string name = folder + "/" + std::to_string(i + 1);
      // Shoot stands left of the && so that a failed picture does not stop the later ones from
      // being drawn.
      isWritten = Shoot(engine, city, Stage::Finished, name + "_finished.png") && isWritten;
      if (i < cities.size()) isWritten = Shoot(engine, city, Stage::HalfBuilt, name + "_half.png") && isWritten;
    }
    return isWritten ? 0 : 1;
  } catch (const std::exception& error) {
    Log::Error("City shots failed: {}", error.what());
    return 1;
  }
}
