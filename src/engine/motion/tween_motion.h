// How a tween's value follows from its progress: a straight run, a turn, a punch, a shake, a jump or a path.
// Private to the tweens.
#pragma once

#include <vector>

#include "engine/motion/tween_property.h"

namespace popcomb::detail {

class TweenMotion {
 public:
  TweenMotion(TweenProperty property, Vec4 to) : _to(to), _property(std::move(property)) {}
  TweenMotion(const TweenMotion&) = delete;
  TweenMotion& operator=(const TweenMotion&) = delete;
  virtual ~TweenMotion() = default;

  // Takes the start value when the delay ends, unless From took it already.
  void Begin();
  // Takes the start value now and jumps to the end; from then on it runs backwards.
  void MakeFrom();
  void MakeRelative();
  void MakeSnapped() { _isSnapped = true; }
  // `progress` is eased and may overshoot. An incremental loop adds one run's change per loop before it.
  void Write(float progress, int increments);

 protected:
  // Called once the start value is known.
  virtual void Prepare() {}
  virtual Vec4 At(float progress) const = 0;
  // Punches and shakes come back to where they began.
  virtual bool HasEnd() const { return true; }

  Vec4 _start{0};
  Vec4 _to;
  bool _isRelative = false;

 private:
  TweenProperty _property;
  bool _hasStart = false;
  bool _isFrom = false;
  bool _isSnapped = false;
};

// From the start to the end in a straight line.
class LerpMotion : public TweenMotion {
 public:
  using TweenMotion::TweenMotion;

 protected:
  void Prepare() override { _end = _isRelative ? _start + _to : _to; }
  Vec4 At(float progress) const override { return Mix(_start, _end, progress); }
  Vec4 _end{0};
};

// Euler angles, each the short way round.
class TurnMotion : public LerpMotion {
 public:
  using LerpMotion::LerpMotion;

 protected:
  void Prepare() override;
};

class PunchMotion : public TweenMotion {
 public:
  PunchMotion(TweenProperty property, Vec3 punch, float seconds, int vibrato, float elasticity);

 protected:
  Vec4 At(float progress) const override;
  bool HasEnd() const override { return false; }

 private:
  int _swings;
  float _elasticity;
};

class ShakeMotion : public TweenMotion {
 public:
  ShakeMotion(TweenProperty property, Vec3 strength, float seconds, int vibrato);

 protected:
  void Prepare() override;
  Vec4 At(float progress) const override;
  bool HasEnd() const override { return false; }

 private:
  int _swings;
  std::vector<Vec4> _offsets;
};

// Along the way to the end, hopping up the y axis of the space it moves in.
class JumpMotion : public LerpMotion {
 public:
  JumpMotion(TweenProperty property, Vec3 to, float height, int jumps);

 protected:
  Vec4 At(float progress) const override;

 private:
  float _height;
  int _jumps;
};

class PathMotion : public TweenMotion {
 public:
  PathMotion(TweenProperty property, std::vector<Vec3> points, PathShape shape);

 protected:
  void Prepare() override;
  Vec4 At(float progress) const override;

 private:
  struct Sample {
    float distance = 0;
    int leg = 0;
    float along = 0;
  };
  Vec3 OnLeg(int leg, float along) const;

  std::vector<Vec3> _given;
  PathShape _shape;
  std::vector<Vec3> _points;  // The start, then the points as given, made absolute.
  std::vector<Sample> _samples;
  int _legs = 0;
};

}  // namespace popcomb::detail
