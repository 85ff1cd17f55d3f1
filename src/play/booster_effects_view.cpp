/*
 * Makes the templates of the booster effects: each function returns a lambda that dresses the root
 * node it is given. The one-shot effects take the settings that Kit::Burst hands back and adjust
 * them, the gathering sparks set up a looping emitter of their own, and the star line and the
 * markers are plain sprites. Colours are captured by value, so a template can be used after the
 * call that made it has returned.
 */
#include "play/booster_effects_view.h"

#include <string>

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "kit/burst.h"

namespace popcomb {
namespace {

// Over the bubbles, under the display.
constexpr int kEffectSortingOrder = 40;
// Lower than kEffectSortingOrder, so a blast or a spark draws over the markers.
constexpr int kMarkerSortingOrder = 30;
constexpr float kMarkerSize = 0.62F;
constexpr Color kFade{1, 1, 1, 0};
constexpr float kStarLineWidth = 0.16F;

// The lambda keeps the two bare pointers, not copies of the text, so name and art must outlive the
// template. The callers below pass string literals, which do.
Template Marker(const char* name, const char* art, float size) {
  return [name, art, size](Ref<Node> root) {
    root->SetName(name);
    const Ref<SpriteRenderer> sprite = root->Add<SpriteRenderer>();
    sprite->sprite = Sprite(art);
    sprite->size = {size, size};
    sprite->sortingOrder = kMarkerSortingOrder;
  };
}

}  // namespace

Template BombBlastTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Bomb Blast");
    ParticleSettings& settings = Kit::Burst(root, "boosters/blast", 14, kEffectSortingOrder);
    settings.lifetime = {0.45F, 0.8F};
    settings.speed = {0.8F, 2.6F};
    settings.drag = 0.2F;
    settings.startSize = {0.6F, 1.3F};
    // The curve rises, so the pieces swell during their life; the flame and spark bursts below
    // shrink to a fifth instead.
    settings.sizeOverLife = Curve::Line(0.6F, 1.6F);
  };
}

Template FireballBurstTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Fireball Burst");
    ParticleSettings& settings = Kit::Burst(root, "boosters/flame", 16, kEffectSortingOrder);
    settings.lifetime = {0.35F, 0.7F};
    settings.speed = {1, 3};
    // Upward, against the usual direction of gravity, so the flames rise.
    settings.gravity = {0, 2, 0};
    settings.startSize = {0.3F, 0.6F};
    settings.sizeOverLife = Curve::Line(1, 0.2F);
  };
}

Template BoosterSparksTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Booster Sparks");
    ParticleSettings& settings = Kit::Burst(root, "boosters/spark", 18, kEffectSortingOrder);
    settings.lifetime = {0.4F, 0.8F};
    settings.speed = {1.5F, 3.5F};
    settings.drag = 0.3F;
    settings.startSize = {0.18F, 0.36F};
    settings.sizeOverLife = Curve::Line(1, 0.2F);
    settings.startColor = Color::Hex(0xfff3a0);
  };
}

Template ColourSparksTemplate(Color colour) {
  return [colour](Ref<Node> root) {
    root->SetName("Colour Sparks");
    ParticleSettings& settings = Kit::Burst(root, "boosters/spark", 8, kEffectSortingOrder);
    // The other bursts keep the duration that Kit::Burst sets; this one has its own.
    settings.duration = 0.05F;
    settings.lifetime = {0.3F, 0.55F};
    settings.speed = {0.6F, 1.8F};
    settings.startSize = {0.14F, 0.28F};
    settings.sizeOverLife = Curve::Line(1, 0.2F);
    settings.startColor = colour;
  };
}

Template StarLineTemplate(Color colour) {
  return [colour](Ref<Node> root) {
    root->SetName("Star Line");
    const Ref<SpriteRenderer> line = root->Add<SpriteRenderer>();
    line->sprite = Sprite("boosters/star_line");
    line->size = {1, kStarLineWidth};
    // The pivot is the middle of the left end, so scaling along x moves only the far end: for a
    // bubble 2.5 units away an x scale of 2.5 reaches it. With a centred pivot the line would grow
    // both ways.
    line->pivot = {0, 0.5F};
    // A quarter of the way to white, so the line stands out a little from bubbles of the same
    // colour.
    line->color = Mix(colour, kWhite, 0.25F);
    line->sortingOrder = kEffectSortingOrder;
  };
}

Template StarGatherTemplate(Color colour) {
  return [colour](Ref<Node> root) {
    root->SetName("Star Gather");
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    emitter->sortingOrder = kEffectSortingOrder;
    ParticleSettings& settings = emitter->system.settings;
    // A looping emitter has no end of its own, so whoever places it must also stop or remove it.
    settings.isLooping = true;
    settings.duration = 1;
    // With lives of 0.35 to 0.6 seconds, about 0.475 on average, some 19 sparks are alive at once.
    // Raising the rate or the lifetime raises that number in proportion.
    settings.ratePerSecond = 40;
    settings.radius = 0.55F;
    settings.speed = {0.2F, 0.7F};
    settings.lifetime = {0.35F, 0.6F};
    settings.spreadAngle = 180;
    settings.drag = 0.5F;
    settings.spin = {-180, 180};
    settings.startSize = {0.12F, 0.24F};
    settings.sizeOverLife = Curve::Line(0.4F, 1);
    settings.startColor = colour;
    // Sparks start transparent and are fully visible after 30 per cent of their life, so they do
    // not pop in. The later stops are white so that the start colour shows unchanged.
    settings.colorOverLife = Gradient{{0, kFade}, {0.3F, kWhite}, {1, kWhite}};
    settings.sprite = Sprite("boosters/spark");
    // The sparks are simulated relative to the node, so they move along with it rather than
    // trailing behind.
    settings.isWorldSpace = false;
  };
}

Template TargetMarkerTemplate() { return Marker("Target Marker", "boosters/marker", kMarkerSize); }

Template EmptyCellMarkerTemplate() { return Marker("Empty Cell Marker", "boosters/marker_empty", kMarkerSize); }

Template BlastCentreMarkerTemplate() { return Marker("Blast Centre Marker", "boosters/marker_aim", kMarkerSize); }

Template InvalidShotMarkerTemplate() { return Marker("Invalid Shot Marker", "boosters/marker_invalid", kMarkerSize); }

}  // namespace popcomb
