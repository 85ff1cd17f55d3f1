/*
 * Gives each colour of a throw its own panel and particle emitter under the holder. The count,
 * speed, spread, gravity and size come from the caller's throw, while duration, drag and spin are
 * the same for all throws.
 */
#include "kit/confetti.h"

#include <array>

#include "engine/ui/build.h"
#include "engine/ui/ui_particles.h"

namespace popcomb::Kit {
namespace {

constexpr float kSeconds = 2;
constexpr float kDrag = 0.4F;
constexpr float kSpin = 360;

}  // namespace

std::span<const Color> ConfettiColours() {
  // Static, because the returned span only points at the array and must outlive the call.
  static const std::array<Color, 5> colours = {Color::Hex(0xff5a5a), Color::Hex(0xffc21e), Color::Hex(0x4ccf3a),
                                               Color::Hex(0x2a9bf2), Color::Hex(0x9a4cf2)};
  return colours;
}

void AddConfetti(Ref<Node> holder, const ConfettiThrow& how) {
  // One emitter per entry: 18 per colour over the five default colours makes 90 pieces, and an
  // empty span adds none.
  for (const Color colour : how.colours) {
    const Ref<UIParticles> burst = NewPanel(holder, Anchors::Center())->Add<UIParticles>();
    ParticleSettings& settings = burst->system.settings;
    settings.bursts = {{0, how.perColour}};
    settings.duration = kSeconds;
    settings.lifetime = how.lifetime;
    settings.speed = how.speed;
    settings.spreadAngle = how.spreadAngle;
    settings.gravity = {0, how.gravity, 0};
    settings.drag = kDrag;
    settings.startSize = how.size;
    settings.startRotation = {0, kSpin};
    settings.spin = {-kSpin, kSpin};
    settings.startColor = colour;
    settings.colorOverLife = Gradient(colour, colour.WithAlpha(0));
    settings.sprite = Sprite("screens/confetti");
  }
}

}  // namespace popcomb::Kit
