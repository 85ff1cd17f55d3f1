/*
 * Simulates short-lived particles and draws each as one quad. Advance ages and moves those that
 * are out, drops the expired, then launches new ones through Emit, from bursts and from a steady
 * rate; Draw only reads the result. Positions are held in world space or in the emitter's space
 * according to the settings, and Emit and Draw must agree on which. ParticleEmitter drives a
 * system from its node, once a frame.
 */
#include "engine/render/particles.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

// A fixed value takes nothing from the random stream.
float Pick(RandomStream& random, Spread spread) {
  return spread.min == spread.max ? spread.min : random.Range(spread.min, spread.max);
}

}  // namespace

// Starts the cycle afresh but leaves particles that are already out. Nothing is launched until the
// next Advance or Emit.
void ParticleSystem::Play() {
  _isPlaying = true;
  _cycleTime = 0;
  _owedToRate = 0;
}

void ParticleSystem::Stop() { _isPlaying = false; }

void ParticleSystem::Emit(int count, const Mat4& emitter) {
  // Decoration draws from the looks' stream, so sparks never change a seeded game.
  RandomStream& random = Random::Looks();
  // In local space particles start about zero, and Draw applies the emitter's pose.
  const Vec3 origin = settings.isWorldSpace ? Vec3(emitter[3]) : Vec3(0);
  const Vec3 up = settings.isWorldSpace ? Normalized(Vec3(emitter * Vec4(kUp, 0))) : kUp;
  // The axis that the launch direction turns about. An up axis almost along z would hardly move
  // when turned about z, so x is used there.
  const Vec3 spin = std::abs(up.z) < 0.99F ? kForward : kRight;
  for (int i = 0; i < count && Count(_particles) < settings.maxParticles; ++i) {
    Particle particle;
    const float angle = random.Range(-settings.spreadAngle, settings.spreadAngle);
    const Vec3 direction = glm::angleAxis(Radians(angle), spin) * up;
    particle.position = origin + Vec3(random.InsideUnitCircle() * settings.radius, 0);
    particle.velocity = direction * Pick(random, settings.speed);
    // Kept above zero because Draw divides by it.
    particle.lifetime = std::max(Pick(random, settings.lifetime), 1e-3F);
    particle.size = Pick(random, settings.startSize);
    particle.rotation = Pick(random, settings.startRotation);
    particle.spin = Pick(random, settings.spin);
    _particles.push_back(particle);
  }
}

void ParticleSystem::Advance(float seconds, const Mat4& emitter) {
  if (seconds <= 0) return;
  // Drag is a share kept for each second, so it is raised to the step's length: at 0.25, half a
  // second keeps 0.5, and two such steps keep 0.25, the same as one whole second.
  const float keep = settings.drag >= 1 ? 1 : std::pow(std::max(settings.drag, 0.0F), seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * keep;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Done before emitting, so new particles are first drawn at age 0 and the expired have freed
  // their room under maxParticles.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!_isPlaying) return;
  const float before = _cycleTime;
  _cycleTime += seconds;
  for (const ParticleBurst& burst : settings.bursts) {
    // The start of the step counts and its end does not, so a burst on the border of two steps
    // fires in the later one only.
    if (burst.time >= before && burst.time < _cycleTime) Emit(burst.count, emitter);
  }
  // Fractions carry over: at 30 a second and steps of 1/60, 0.5 is owed and none launched, then 1
  // is owed and launched. Those that maxParticles turns away are not owed again.
  _owedToRate += settings.ratePerSecond * seconds;
  const int due = FloorToInt(_owedToRate);
  _owedToRate -= static_cast<float>(due);
  Emit(due, emitter);
  if (_cycleTime >= settings.duration) {
    if (settings.isLooping && settings.duration > 0) {
      _cycleTime = std::fmod(_cycleTime, settings.duration);
    } else {
      _isPlaying = false;
    }
  }
}

void ParticleSystem::Draw(DrawList& list, const Mat4& emitter, Color tint) const {
  const Sprite& sprite = settings.sprite;
  const Texture* texture = sprite ? sprite.Page() : nullptr;
  const Rect uv = sprite ? sprite.Info().uv : Rect{{0, 1}, {1, 0}};
  const Mat4 place = settings.isWorldSpace ? Mat4(1) : emitter;
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    // Half the width, as the corners are measured from the centre.
    const float half = particle.size * settings.sizeOverLife.At(life) / 2;
    if (half <= 0) continue;
    const Color color = tint * settings.startColor * settings.colorOverLife.At(life);
    const Vec3 centre = place * Vec4(particle.position, 1);
    const float turn = Radians(particle.rotation);
    const Vec3 right =
        (settings.liesFlat ? Vec3(std::cos(turn), 0, std::sin(turn)) : Vec3(std::cos(turn), std::sin(turn), 0)) * half;
    const Vec3 up =
        (settings.liesFlat ? Vec3(-std::sin(turn), 0, std::cos(turn)) : Vec3(-std::sin(turn), std::cos(turn), 0)) *
        half;
    list.AddQuad(texture, {centre - right - up, centre + right - up, centre + right + up, centre - right + up}, uv,
                 color);
  }
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (playsOnEnable) system.Play();
}

void ParticleEmitter::Emit(int count) { system.Emit(count, node->WorldMatrix()); }

void ParticleEmitter::OnFrame() {
  system.Advance(Time::Delta(), node->WorldMatrix());
  if (destroysWhenDone && !system.IsAlive()) Destroy(node);
}

void ParticleEmitter::Draw(DrawList& list) const { system.Draw(list, node->DrawMatrix(), color); }

void ParticleEmitter::CopyFrom(const Component& original) {
  Drawable::CopyFrom(original);
  const auto& emitter = static_cast<const ParticleEmitter&>(original);
  // Only the settings are copied; the copy starts with no particles and its own clock.
  system.settings = emitter.system.settings;
  playsOnEnable = emitter.playsOnEnable;
  destroysWhenDone = emitter.destroysWhenDone;
}

}  // namespace popcomb
