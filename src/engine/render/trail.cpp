/*
 * Lays timed points behind a node and draws them as a strip of textured quads. Points join one
 * deque at the back and expire from its front, so they stay ordered from oldest to newest. Drawing
 * reads that deque without changing it and works out width, tint and texture position afresh from
 * a point's age and index. Enabling empties the deque, so no streak joins the old place to the new
 * one.
 */
#include "engine/render/trail.h"

#include <array>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace popcomb {

void Trail::OnEnable() {
  Drawable::OnEnable();
  _points.clear();
}

void Trail::OnLateFrame() {
  const double now = Time::Now();
  const Vec3 here = node->Position();
  if (_points.empty() || glm::distance(_points.back().position, here) >= minDistance) {
    _points.push_back({here, now});
  } else {
    // While the node rests, its newest point is kept young and the older ones expire, until a
    // single point is left and Draw shows nothing.
    _points.back().time = now;
  }
  while (!_points.empty() && now - _points.front().time > lifetime) _points.pop_front();
}

void Trail::Draw(DrawList& list) const {
  // Both checks guard divisions below: by count - 1 and by lifetime.
  if (_points.size() < 2 || lifetime <= 0) return;
  const double now = Time::Now();
  const Texture* texture = sprite ? sprite.Page() : nullptr;
  const Rect uv = sprite ? sprite.Info().uv : Rect{{0, 1}, {1, 0}};
  const int count = Count(_points);
  std::vector<Vertex2D> vertices;
  std::vector<uint16_t> indices;
  vertices.reserve(count * 2);
  // The newest point is the head of the ribbon; older ones thin and fade towards the tail.
  for (int i = 0; i < count; ++i) {
    const Point& point = _points[i];
    // The end points have one neighbour, so they stand in for the missing one themselves.
    const Vec3 before = _points[std::max(i - 1, 0)].position;
    const Vec3 after = _points[std::min(i + 1, count - 1)].position;
    const Vec2 along = Normalized(Vec2(after - before));
    const Vec3 side(-along.y, along.x, 0);
    const float age = Clamp01(static_cast<float>((now - point.time) / lifetime));
    const float half = width * widthOverAge.At(age) / 2;
    const Color tint = color * gradient.At(age);
    const float u = Mix(uv.min.x, uv.max.x, static_cast<float>(i) / static_cast<float>(count - 1));
    vertices.push_back({point.position - side * half, {u, uv.min.y}, tint});
    vertices.push_back({point.position + side * half, {u, uv.max.y}, tint});
    // Indices have 16 bits, so quads stop before they could overflow. At i = 1 there are 4
    // vertices and first is 0: the triangles are 0 1 3 and 0 3 2, with 0 and 1 at the older point.
    if (i > 0 && vertices.size() < 65535) {
      const auto first = static_cast<uint16_t>(vertices.size() - 4);
      for (const int corner : {0, 1, 3, 0, 3, 2}) indices.push_back(static_cast<uint16_t>(first + corner));
    }
  }
  list.AddTriangles(texture, vertices, indices);
}

void Trail::CopyFrom(const Component& original) {
  Drawable::CopyFrom(original);
  // The cast needs an original of the same class, which Duplicate ensures by comparing typeid. The
  // points are not taken over: the copy lays its own ribbon.
  const auto& trail = static_cast<const Trail&>(original);
  lifetime = trail.lifetime;
  width = trail.width;
  widthOverAge = trail.widthOverAge;
  gradient = trail.gradient;
  minDistance = trail.minDistance;
  sprite = trail.sprite;
}

}  // namespace popcomb
