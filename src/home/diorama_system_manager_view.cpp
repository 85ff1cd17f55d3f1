#include "home/diorama_system_manager_view.h"

#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "framework/injection/installer.h"
#include "home/diorama_city_view.h"
#include "home/diorama_effects_view.h"
#include "home/diorama_system_manager.h"

namespace popcomb {
namespace {

// One shot of the city: where the camera stands above city 0's centre, how far down it looks, and how wide.
struct Shot {
  const char* name;
  Vec3 at;
  float pitch;
  float fieldOfView;
};

// The menu shows the whole city above the play button; building comes closer; the gallery stands back to show
// a city and a glimpse of its neighbours.
constexpr Shot kMenuShot{"DioramaMenuCamera", {0, 52, -62}, 40, 44};
constexpr Shot kBuildingShot{"DioramaBuildingCamera", {0, 44, -50}, 42, 44};
constexpr Shot kGalleryShot{"DioramaGalleryCamera", {0, 52, -64}, 39, 44};

// Bright, a little warm, from the front left and high, so roofs and fronts both catch it.
constexpr Vec3 kSunAngles{52, 28, 0};
constexpr Color kSunColor{1, 0.96F, 0.88F, 1};
constexpr float kSunIntensity = 1.05F;
constexpr Color kSkyLight{0.66F, 0.74F, 0.9F, 1};
constexpr Color kGroundLight{0.5F, 0.44F, 0.36F, 1};
constexpr float kShadowStrength = 0.55F;
// The city fills the view, so its shadows need only cover it.
constexpr float kShadowDistance = 56;

// A taller phone sees the city larger, filling the taller space between the plate and the play button, but never
// so wide that it slips under the side buttons.
constexpr float kNarrowestAspect = 0.48F;

// Building a level's stars should take a moment, not a minute: five ticks a second of two stars each (before the
// city's factors), so a win's stars stream in over a few seconds.
constexpr float kSecondsBetweenTicks = 0.2F;
constexpr float kStarsPerTick = 2;

Ref<Node> AddShot(Ref<Node> root, const Shot& shot, Ref<CameraBrain> brain) {
  const Ref<Node> node = root->AddChild(shot.name, shot.at);
  node->SetLocalAngles({shot.pitch, 0, 0});
  const Ref<VirtualCamera> camera = node->Add<VirtualCamera>();
  camera->fieldOfView = shot.fieldOfView;
  brain->shots.push_back(camera);
  return node;
}

}  // namespace

void DioramaSystemTemplate(Ref<Node> root) {
  root->SetName("Diorama");
  root->SetLayer(kDioramaLayer);
  root->Add<Ombrelix::AutoInjector>();
  const Ref<DioramaSystemManager> manager = root->Add<DioramaSystemManager>();

  const Ref<Node> cameraNode = root->AddChild("DioramaCamera", kMenuShot.at);
  const Ref<Camera> camera = cameraNode->Add<Camera>();
  camera->projection = Projection::Perspective;
  camera->fieldOfView = kMenuShot.fieldOfView;
  camera->layers = MaskOf(kDioramaLayer);
  // Clear, so the home tab's sky and clouds show around the city.
  camera->clearColor = Color{0, 0, 0, 0};
  camera->isMultisampled = true;
  camera->minAspect = kNarrowestAspect;
  camera->nearPlane = 1;
  camera->farPlane = 400;
  const Ref<CameraBrain> brain = cameraNode->Add<CameraBrain>();

  const Ref<Node> sunNode = root->AddChild("Sun");
  sunNode->SetLocalAngles(kSunAngles);
  const Ref<Light> sun = sunNode->Add<Light>();
  sun->color = kSunColor;
  sun->intensity = kSunIntensity;
  sun->skyColor = kSkyLight;
  sun->groundColor = kGroundLight;
  sun->shadowStrength = kShadowStrength;

  manager->dioramaCamera = camera;
  manager->dioramaCameraBrain = brain;
  manager->dioramaMenuCamera = AddShot(root, kMenuShot, brain);
  manager->dioramaBuildingCamera = AddShot(root, kBuildingShot, brain);
  manager->dioramaGalleryCamera = AddShot(root, kGalleryShot, brain);
  manager->dioramaBuildingCamera->SetActive(false);
  manager->dioramaGalleryCamera->SetActive(false);
  manager->dioramaLight = sun;
  manager->dioramaShadowDistance = kShadowDistance;
  manager->minTimeBetweenSingleBuildHold = kSecondsBetweenTicks;
  manager->buildingSpeed = kStarsPerTick;
  manager->defaultBuildingSpeed = kStarsPerTick;
  manager->currencySprite = Sprite("icons/star");
  manager->buildCurrencyParticle = DioramaFlyingStarTemplate();
  manager->buildingFinishedConfetti = DioramaConfettiTemplate();
  manager->buildingFinishedRays = DioramaLightRaysTemplate();
  manager->dioramaCities = DioramaCityTemplates();
  manager->comingSoonCity = DioramaComingSoonCityTemplate();
}

}  // namespace popcomb
