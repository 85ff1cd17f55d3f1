/*
 * Turns a tween's progress into a value and writes it through a get/set pair. Begin or MakeFrom
 * reads the start once, Prepare works out from it what At needs, and Write samples At and hands
 * the result on. Prepare can run more than once for one motion, so each version rebuilds its
 * results from the start instead of adding to earlier ones. Punches and shakes are offsets that
 * die away to zero, while paths are measured first so that progress means distance.
 */
#include "engine/motion/tween_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace popcomb::detail {
namespace {

constexpr int kSamplesPerCurvedLeg = 64;

int SwingsOf(float seconds, int vibrato) { return std::max(1, RoundToInt(static_cast<double>(vibrato) * seconds)); }

}  // namespace

void TweenMotion::Begin() {
  if (!_hasStart) {
    _start = _property.get();
    _hasStart = true;
  }
  Prepare();
}

void TweenMotion::MakeFrom() {
  if (!HasEnd() || _isFrom) return;
  Begin();
  // Set before the write, which then turns progress 0 into At(1) and shows the end at once.
  _isFrom = true;
  Write(0, 0);
}

void TweenMotion::MakeRelative() {
  _isRelative = true;
  // Before the start is taken the flag is enough, as Begin prepares later. After MakeFrom the end
  // is already worked out and shown, so both are redone.
  if (!_isFrom) return;
  Prepare();
  Write(0, 0);
}

void TweenMotion::Write(float progress, int increments) {
  const float along = _isFrom ? 1 - progress : progress;
  Vec4 value = At(along);
  // A run from 2 to 5 changes by 3, so two increments add 6. Rounding comes after, so fractions of
  // a run's change are not lost loop by loop.
  if (increments != 0) value += static_cast<float>(increments) * (At(1) - At(0));
  if (_isSnapped) value = glm::round(value);
  _property.set(value);
}

void TurnMotion::Prepare() {
  if (_isRelative) {
    _end = _start + _to;
    return;
  }
  // The end may lie outside the usual range of angles: a start of 350 with a difference of 20 ends
  // at 370, so the plain mix in LerpMotion turns the short way.
  _end = _start;
  for (int axis = 0; axis < 3; ++axis) _end[axis] += DeltaAngle(_start[axis], _to[axis]);
}

PunchMotion::PunchMotion(TweenProperty property, Vec3 punch, float seconds, int vibrato, float elasticity)
    : TweenMotion(std::move(property), Vec4(punch, 0)),
      _swings(SwingsOf(seconds, vibrato)),
      _elasticity(Clamp01(elasticity)) {}

Vec4 PunchMotion::At(float progress) const {
  const float t = Clamp01(progress);
  // Each swing goes out and comes back; those to the far side are shortened by the elasticity.
  float swing = std::sin(kPi * static_cast<float>(_swings) * t);
  // With 2 swings and elasticity 0.5, a quarter of the way gives 1 * 0.75 of the punch, and three
  // quarters gives -0.5 * 0.25.
  if (swing < 0) swing *= _elasticity;
  return _start + _to * (swing * (1 - t));
}

ShakeMotion::ShakeMotion(TweenProperty property, Vec3 strength, float seconds, int vibrato)
    : TweenMotion(std::move(property), Vec4(strength, 0)), _swings(SwingsOf(seconds, vibrato)) {}

void ShakeMotion::Prepare() {
  // Decoration: drawn from the looks' stream, so a shake never changes a seeded game.
  RandomStream& random = Random::Looks();
  // The first and last offsets stay zero, so the shake leaves from the start value and returns to
  // it.
  _offsets.assign(static_cast<size_t>(_swings) + 1, Vec4(0));
  Vec3 previous(0);
  for (int i = 1; i < _swings; ++i) {
    Vec3 direction = random.InsideUnitSphere();
    for (int axis = 0; axis < 3; ++axis) {
      // Cleared before normalizing, so that an unused axis takes no length from the others.
      if (_to[axis] == 0) direction[axis] = 0;
    }
    direction = Normalized(direction);
    // Each swing heads back across the start, which is what makes it tremble rather than drift.
    if (glm::dot(direction, previous) > 0) direction = -direction;
    previous = direction;
    const float fading = 1 - static_cast<float>(i) / static_cast<float>(_swings);
    _offsets[static_cast<size_t>(i)] = Vec4(direction * Vec3(_to) * fading, 0);
  }
}

Vec4 ShakeMotion::At(float progress) const {
  const float along = Clamp01(progress) * static_cast<float>(_swings);
  // At progress 1 this stays on the last stretch and mixes fully to its closing zero offset,
  // rather than reading past the list.
  const int swing = std::min(static_cast<int>(along), _swings - 1);
  const auto index = static_cast<size_t>(swing);
  if (_offsets.size() <= index + 1) return _start;
  return _start + Mix(_offsets[index], _offsets[index + 1], along - static_cast<float>(swing));
}

JumpMotion::JumpMotion(TweenProperty property, Vec3 to, float height, int jumps)
    : LerpMotion(std::move(property), Vec4(to, 0)), _height(height), _jumps(std::max(jumps, 1)) {}

Vec4 JumpMotion::At(float progress) const {
  const float hops = Clamp01(progress) * static_cast<float>(_jumps);
  const float hop = hops - std::floor(hops);
  Vec4 value = LerpMotion::At(progress);
  // The parabola 4h(1 - h) is 0 at take-off and landing and 1 at mid-hop. With 2 jumps, progress
  // 0.25 is the top of the first.
  value.y += _height * 4 * hop * (1 - hop);
  return value;
}

PathMotion::PathMotion(TweenProperty property, std::vector<Vec3> points, PathShape shape)
    : TweenMotion(std::move(property), Vec4(0)), _given(std::move(points)), _shape(shape) {
  if (_shape == PathShape::Bezier && _given.size() % 3 != 0) {
    Log::Error("A Bezier path takes three points a leg, not {}; the last leg is left out", _given.size());
    _given.resize(_given.size() / 3 * 3);
  }
}

void PathMotion::Prepare() {
  const Vec3 start(_start);
  _points.assign(1, start);
  // Relative points are each counted from the start, not from the point before.
  for (const Vec3& point : _given) _points.push_back(_isRelative ? start + point : point);
  const int pointsPerLeg = _shape == PathShape::Bezier ? 3 : 1;
  _legs = (Count(_points) - 1) / pointsPerLeg;

  // Distance along the path at close samples, so that the motion keeps an even speed on curved legs too.
  const int samples = _shape == PathShape::Straight ? 1 : kSamplesPerCurvedLeg;
  _samples.clear();
  _samples.push_back({0, 0, 0});
  Vec3 previous = start;
  float distance = 0;
  for (int leg = 0; leg < _legs; ++leg) {
    for (int i = 1; i <= samples; ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(samples);
      const Vec3 point = OnLeg(leg, along);
      distance += glm::length(point - previous);
      previous = point;
      _samples.push_back({distance, leg, along});
    }
  }
}

Vec3 PathMotion::OnLeg(int leg, float along) const {
  const auto at = [this](int index) { return _points[static_cast<size_t>(index)]; };
  switch (_shape) {
    case PathShape::Straight: return Mix(at(leg), at(leg + 1), along);
    case PathShape::CatmullRom: {
      const Vec3 p1 = at(leg);
      const Vec3 p2 = at(leg + 1);
      // The ends continue their legs straight on.
      const Vec3 p0 = leg > 0 ? at(leg - 1) : 2.0F * p1 - p2;
      const Vec3 p3 = leg + 2 < Count(_points) ? at(leg + 2) : 2.0F * p2 - p1;
      const float t = along;
      return 0.5F * (2.0F * p1 + (p2 - p0) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t * t +
                     (3.0F * p1 - p0 - 3.0F * p2 + p3) * t * t * t);
    }
    case PathShape::Bezier: {
      // Given as the leg's end, the handle at its start and the handle at its end.
      const Vec3 from = leg == 0 ? at(0) : at(leg * 3 - 2);
      const Vec3 end = at(leg * 3 + 1);
      const Vec3 startHandle = at(leg * 3 + 2);
      const Vec3 endHandle = at(leg * 3 + 3);
      const float t = along;
      const float u = 1 - t;
      return u * u * u * from + 3 * u * u * t * startHandle + 3 * u * t * t * endHandle + t * t * t * end;
    }
  }
  return at(leg);
}

Vec4 PathMotion::At(float progress) const {
  if (_samples.size() < 2 || _samples.back().distance <= 0) return _start;
  const float distance = Clamp01(progress) * _samples.back().distance;
  // Searching from the second sample keeps the one before it valid. With distances 0, 3 and 10,
  // progress 0.5 wants 5 and lands 2/7 into the second stretch.
  const auto after = std::lower_bound(_samples.begin() + 1, _samples.end(), distance,
                                      [](const Sample& sample, float wanted) { return sample.distance < wanted; });
  const Sample& b = after == _samples.end() ? _samples.back() : *after;
  const Sample& a = *(after == _samples.end() ? _samples.end() - 2 : after - 1);
  const float span = b.distance - a.distance;
  const float share = span > 0 ? (distance - a.distance) / span : 1;
  // A sample at the end of a leg is where the next leg starts.
  const float from = a.leg == b.leg ? a.along : 0;
  return Vec4(OnLeg(b.leg, Mix(from, b.along, share)), _start.w);
}

}  // namespace popcomb::detail
