// Sparks, bursts and confetti. The simulation is a plain class, so the world's ParticleEmitter and the
// interface's particle element share it; both draw it into a DrawList.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "engine/render/drawable.h"

namespace popcomb {

class DrawList;

// A range to draw from: min == max is a fixed value.
struct Spread {
  float min = 0;
  float max = 0;
  Spread() = default;
  Spread(float value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor): reads as a number
  Spread(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
  float time = 0;  // Seconds into the cycle.
  int count = 10;
};

// What a system emits. Units are those of the list it draws into: world units, or screen units in the interface.
struct ParticleSettings {
  // One cycle of emission; with `isLooping` it starts again.
  float duration = 1;
  bool isLooping = false;
  float ratePerSecond = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 500;

  Spread lifetime{0.6F, 1};
  Spread speed{1, 2};
  // The direction of launch turns this many degrees either side of the emitter's up axis; 180 is all round.
  float spreadAngle = 180;
  // Particles start anywhere inside this radius of the emitter.
  float radius = 0;
  Vec3 gravity{0, 0, 0};
  // Speed kept after each second, 0 to 1.
  float drag = 1;
  Spread startSize{0.1F, 0.2F};
  Curve sizeOverLife = Curve::Line(1, 1);
  Spread startRotation{0, 0};
  Spread spin{0, 0};  // Degrees a second.
  Color startColor = kWhite;
  Gradient colorOverLife;
  Sprite sprite;
  // In world space, particles stay where they were launched when the emitter moves; locally, they move with it.
  bool isWorldSpace = true;
  // Each particle lies flat in the world's x-z plane rather than standing in x-y: sparks on a table seen from above.
  bool liesFlat = false;
};

class ParticleSystem {
 public:
  ParticleSettings settings;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
  };

  void Play();
  // Stops emitting; what is out lives on.
  void Stop();
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return _isPlaying; }
  // Playing, or with particles still alive.
  bool IsAlive() const { return _isPlaying || !_particles.empty(); }

  // Launches particles at once from where the emitter is.
  void Emit(int count, const Mat4& emitter);
  // Moves the system on; `emitter` is the emitter's pose now.
  void Advance(float seconds, const Mat4& emitter);
  // Draws the particles tinted by `tint`. `emitter` places local-space particles.
  void Draw(DrawList& list, const Mat4& emitter, Color tint = kWhite) const;

  const std::vector<Particle>& Particles() const { return _particles; }

 private:
  bool _isPlaying = false;
  float _cycleTime = 0;
  float _owedToRate = 0;
  std::vector<Particle> _particles;
};

// A particle system in the world, moved on each frame.
class ParticleEmitter : public Drawable {
 public:
  ParticleSystem system;
  bool playsOnEnable = true;
  // The node is destroyed once the system has stopped and its last particle has gone.
  bool destroysWhenDone = false;

  void Play() { system.Play(); }
  void Stop() { system.Stop(); }
  void Emit(int count);

  void OnEnable() override;
  void OnFrame() override;
  void Draw(DrawList& list) const override;
  void CopyFrom(const Component& original) override;
};

}  // namespace popcomb
