#include "engine/render/draw_list.h"

#include "engine/core/log.h"

namespace popcomb {

DrawList::Batch& DrawList::BatchFor(const Texture* texture, DrawEffects effects) {
  const bool isClipped = !_clips.empty();
  const Rect clip = isClipped ? _clips.back() : Rect{};
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    if (last.texture == texture && last.effects == effects && last.isClipped == isClipped &&
        (!isClipped || last.clip == clip)) {
      return last;
    }
  }
  Batch& batch = _batches.emplace_back();
  batch.texture = texture;
  batch.effects = effects;
  batch.clip = clip;
  batch.isClipped = isClipped;
  batch.firstIndex = Count(_indices);
  return batch;
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vec3, 4>& corners, Rect uv, Color tint,
                       DrawEffects effects) {
  if (tint.a <= 0 && effects.masking != DrawEffects::Masking::WriteMask) return;
  Batch& batch = BatchFor(texture, effects);
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.push_back({corners[0], uv.min, tint});
  _vertices.push_back({corners[1], {uv.max.x, uv.min.y}, tint});
  _vertices.push_back({corners[2], uv.max, tint});
  _vertices.push_back({corners[3], {uv.min.x, uv.max.y}, tint});
  for (const uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) _indices.push_back(first + corner);
  batch.indexCount += 6;
}

void DrawList::AddRect(const Texture* texture, Rect rect, Rect uv, Color tint, DrawEffects effects) {
  AddQuad(texture,
          {Vec3(rect.min, 0), Vec3(rect.max.x, rect.min.y, 0), Vec3(rect.max, 0), Vec3(rect.min.x, rect.max.y, 0)}, uv,
          tint, effects);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                            std::span<const uint16_t> indices, DrawEffects effects) {
  if (indices.empty()) return;
  for (const uint16_t index : indices) {
    if (index >= vertices.size()) {
      Log::Error("A triangle names vertex {} of {}", index, vertices.size());
      return;
    }
  }
  Batch& batch = BatchFor(texture, effects);
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (const uint16_t index : indices) _indices.push_back(first + index);
  batch.indexCount += Count(indices);
}

void DrawList::PushClip(Rect rect) {
  if (!_clips.empty()) rect = rect.Intersection(_clips.back());
  // An empty intersection still clips everything away rather than turning inside out.
  rect.max = glm::max(rect.max, rect.min);
  _clips.push_back(rect);
}

void DrawList::PopClip() {
  if (_clips.empty()) {
    Log::Error("PopClip without a PushClip");
    return;
  }
  _clips.pop_back();
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _clips.clear();
}

}  // namespace popcomb
