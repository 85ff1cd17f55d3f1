/*
 * Supplies three effects as templates: each function only returns a lambda, and nodes are made
 * when that lambda is run on a root. The star is an interface element dressed with UIParticles,
 * while the confetti and the rays are world objects. The star's template sets up its look and
 * starts no flight of its own. The confetti leaves its clean-up to its emitters, and the rays are
 * timed by two tweens, the second of which destroys the root.
 */
#include "home/diorama_effects_view.h"

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/ui_particles.h"
#include "home/diorama_idle_motion.h"

namespace popcomb {
namespace {

constexpr Vec2 kStarSize{120, 120};
constexpr Vec2 kStarGlowSize{170, 170};

// The diorama's camera looks down on the city at about this angle; flat effects lean back by it to face it.
constexpr float kFacingPitch = 34;

constexpr Color kConfettiColours[] = {Color::Hex(0xff5a6e), Color::Hex(0xffd23f), Color::Hex(0x3fb8ff),
                                      Color::Hex(0x6ee36a), Color::Hex(0xc17dff)};
// Pieces for each colour: five colours with an emitter each make 5 x 14 = 70 pieces a burst.
constexpr int kConfettiEach = 14;

constexpr float kRaysSize = 12;
// Local to the tilted root, so this offset leans back with it.
constexpr Vec3 kRaysBehind{0, 2.5F, 3};
constexpr float kRaysGrowSeconds = 0.35F;
// Counted from the end of the growth: the fade starts at 0.35 + 0.6 = 0.95 seconds and ends at
// 1.55.
constexpr float kRaysHoldSeconds = 0.6F;
constexpr float kRaysFadeSeconds = 0.6F;
constexpr float kRaysSpin = 40;

}  // namespace

// A one-off puff of glints as the star sets off.
void AddLaunchGlints(Ref<Node> root, const char* name, int count, Spread speed) {
  const Ref<UIParticles> glints = NewPanel(root, Anchors::Center(), Vec2(0), Vec2(0), name)->Add<UIParticles>();
  ParticleSettings& settings = glints->system.settings;
  settings.duration = 0.1F;
  // The whole count goes out at time 0, and the last glint is gone about half a second later.
  settings.bursts = {{0, count}};
  settings.lifetime = {0.3F, 0.5F};
  settings.speed = speed;
  settings.startSize = {20, 36};
  settings.sizeOverLife = Curve::Line(1, 0);
  settings.spin = {-200, 200};
  settings.startColor = Color::Hex(0xfff3a0);
  settings.colorOverLife = Gradient(Color::Hex(0xfff8d0), Color::Hex(0xffb000).WithAlpha(0));
  settings.sprite = Sprite("cities/sparkle");
}

Template DioramaFlyingStarTemplate() {
  return [](Ref<Node> root) {
    root->SetName("FlyingStar");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Center());
    RectOf(root)->SetSizeDelta(kStarSize);
    // The two puffs must be added first, as children 0 and 1: another child before the star would
    // shift it from index 2.
    AddLaunchGlints(root, "Glints", 10, {150, 320});
    AddLaunchGlints(root, "Dust", 6, {40, 90});
    // Child 2: the star with its glow and trail, which pops as it sets off and shrinks away as it lands.
    const Ref<Node> flying = NewPanel(root, Anchors::Center(), kStarSize, Vec2(0), "Star");
    const Ref<Image> glow = NewImage(flying, Sprite("cities/glow"), Anchors::Center(), kStarGlowSize);
    // The star must not catch touches meant for the interface beneath it.
    glow->raycastTarget = false;
    const Ref<UIParticles> trail = NewPanel(flying, Anchors::Center(), Vec2(0), Vec2(0), "Trail")->Add<UIParticles>();
    ParticleSettings& settings = trail->system.settings;
    settings.isLooping = true;
    // With lives of 0.3 to 0.55 seconds, this keeps about 40 x 0.425 = 17 sparkles alive at a
    // time.
    settings.ratePerSecond = 40;
    settings.lifetime = {0.3F, 0.55F};
    settings.speed = {40, 120};
    settings.startSize = {22, 40};
    settings.sizeOverLife = Curve::Line(1, 0);
    settings.spin = {-200, 200};
    settings.startColor = Color::Hex(0xfff3a0);
    settings.colorOverLife = Gradient(Color::Hex(0xfff8d0), Color::Hex(0xffb000).WithAlpha(0));
    settings.sprite = Sprite("cities/sparkle");
    const Ref<Image> star = NewImage(flying, Sprite("icons/star"), Anchors::Center(), kStarSize);
    star->raycastTarget = false;
  };
}

Template DioramaConfettiTemplate() {
  return [](Ref<Node> root) {
    root->SetName("BuildingConfetti");
    for (const Color colour : kConfettiColours) {
      const Ref<ParticleEmitter> emitter = root->AddChild("Confetti")->Add<ParticleEmitter>();
      emitter->destroysWhenDone = true;
      ParticleSettings& settings = emitter->system.settings;
      settings.duration = 0.1F;
      settings.bursts = {{0, kConfettiEach}};
      settings.lifetime = {1.2F, 1.9F};
      settings.speed = {6, 12};
      settings.spreadAngle = 55;
      settings.radius = 0.6F;
      settings.gravity = {0, -9, 0};
      settings.drag = 0.25F;
      settings.startSize = {0.45F, 0.75F};
      settings.startRotation = {0, 360};
      settings.spin = {-540, 540};
      settings.startColor = colour;
      // Full colour for three quarters of a life, then a fade: a piece that lives 1.6 seconds
      // fades over its last 0.4.
      settings.colorOverLife =
          Gradient{Gradient::Key{0, kWhite}, Gradient::Key{0.75F, kWhite}, Gradient::Key{1, kClear}};
      settings.sprite = Sprite("cities/confetti");
    }
  };
}

Template DioramaLightRaysTemplate() {
  return [](Ref<Node> root) {
    root->SetName("BuildingRays");
    // The tilt is on the root and the spin on its child, so the beams turn within the tilted
    // plane.
    root->SetLocalAngles({kFacingPitch, 0, 0});
    // Up over the building and behind it, so the beams fan out around it rather than over it.
    const Ref<Node> spinner = root->AddChild("Rays", kRaysBehind);
    const Ref<SpriteRenderer> rays = spinner->Add<SpriteRenderer>();
    rays->sprite = Sprite("cities/rays");
    rays->size = Vec2(kRaysSize);
    // Behind the building rather than over it.
    rays->sortingOrder = -1;
    // This writes position and rotation but not scale, so it can run alongside the growth tween.
    // Over 1.55 seconds the beams turn about 62 degrees.
    spinner->Add<DioramaIdleMotion>()->spin = {0, 0, kRaysSpin};
    spinner->SetLocalScale(0);
    Tween(spinner).Scale(1, kRaysGrowSeconds).Ease(Ease::OutBack);
    // The fade runs on the renderer, but its end destroys the root, which takes the spinner and
    // its motion along.
    Tween(rays).Fade(0, kRaysFadeSeconds).Delay(kRaysGrowSeconds + kRaysHoldSeconds).OnComplete([root] {
      Destroy(root);
    });
  };
}

}  // namespace popcomb
