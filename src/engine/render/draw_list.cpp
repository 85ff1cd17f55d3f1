/*
 * Collects triangles and groups them into batches without changing how the whole looks. Each Add
 * call appends vertices, projects them to a box, lets BatchFor choose a batch by that box, then
 * appends indices and records them as one piece. Indices stay in the order added; when a piece has
 * joined an earlier batch, Settle copies them batch by batch on the next read. What was read
 * before another Add may be out of date after it.
 */
#include "engine/render/draw_list.h"

#include "engine/core/log.h"

namespace popcomb {
namespace {

// How far back a picture looks for a batch of its kind: past this many batches it starts a new one.
constexpr int kMostBatchesPassed = 32;
// A batch of more pieces than this is tested by the box around them all, which is quicker and may only say
// "overlaps" more often.
constexpr int kMostPiecesTested = 48;

constexpr float kEverywhere = 1e30F;

// Strictly: pictures that only touch along an edge share no pixel.
bool Intersect(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

// With no vertices from `first` on, the box would come out inside out; both callers append at
// least one before asking.
Rect DrawList::BoundsFrom(size_t first) const {
  Vec2 low(kEverywhere);
  Vec2 high(-kEverywhere);
  for (size_t i = first; i < _vertices.size(); ++i) {
    const Vec4 point = _viewProjection * Vec4(_vertices[i].position, 1);
    // Behind the eye a point has no place on the screen: the picture may cover anything.
    if (point.w <= 1e-6F) return {Vec2(-kEverywhere), Vec2(kEverywhere)};
    const Vec2 place = Vec2(point) / point.w;
    low = glm::min(low, place);
    high = glm::max(high, place);
  }
  return {low, high};
}

bool DrawList::Overlaps(const Members& members, const Rect& bounds) const {
  if (!Intersect(members.bounds, bounds)) return false;
  if (members.pieceCount > kMostPiecesTested) return true;
  for (int piece = members.firstPiece; piece >= 0; piece = _pieces[piece].next) {
    if (Intersect(_pieces[piece].bounds, bounds)) return true;
  }
  return false;
}

int DrawList::BatchFor(const Texture* texture, DrawEffects effects, const Rect& bounds) {
  const bool isClipped = !_clips.empty();
  const Rect clip = isClipped ? _clips.back() : Rect{};
  const int last = Count(_batches) - 1;
  for (int i = last; i >= 0 && i >= last - kMostBatchesPassed; --i) {
    const Batch& batch = _batches[i];
    // Matching comes before the overlap test because a piece that joins this batch is drawn after
    // everything in it, overlap or not.
    if (batch.texture == texture && batch.effects == effects && batch.isClipped == isClipped &&
        (!isClipped || batch.clip == clip)) {
      if (i != last) _isReordered = true;
      return i;
    }
    // Joining anything earlier would draw the new piece beneath this batch, which it overlaps, so
    // the search ends and a new batch starts.
    if (Overlaps(_members[i], bounds)) break;
  }
  Batch& batch = _batches.emplace_back();
  batch.texture = texture;
  batch.effects = effects;
  batch.clip = clip;
  batch.isClipped = isClipped;
  // Holds as it is while pieces only join the last batch; Settle rewrites it otherwise. So callers
  // must pick the batch before they append their indices.
  batch.firstIndex = Count(_indices);
  _members.emplace_back();
  return last + 1;
}

void DrawList::AddPiece(int batch, int firstIndex, const Rect& bounds) {
  const int indexCount = Count(_indices) - firstIndex;
  _batches[batch].indexCount += indexCount;
  const int piece = Count(_pieces);
  _pieces.push_back({firstIndex, indexCount, bounds, -1});
  Members& members = _members[batch];
  members.bounds = members.pieceCount == 0 ? bounds : Union(members.bounds, bounds);
  // Links are positions in _pieces, not pointers, as the vector may move its elements when it
  // grows.
  if (members.lastPiece >= 0) _pieces[members.lastPiece].next = piece;
  if (members.firstPiece < 0) members.firstPiece = piece;
  members.lastPiece = piece;
  ++members.pieceCount;
  _isSettled = false;
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vec3, 4>& corners, Rect uv, Color tint,
                       DrawEffects effects) {
  // With zero alpha the quad would leave the colours below it unchanged, so it takes no room in
  // the list; a mask writer is let through.
  if (tint.a <= 0 && effects.masking != DrawEffects::Masking::WriteMask) return;
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.push_back({corners[0], uv.min, tint});
  _vertices.push_back({corners[1], {uv.max.x, uv.min.y}, tint});
  _vertices.push_back({corners[2], uv.max, tint});
  _vertices.push_back({corners[3], {uv.min.x, uv.max.y}, tint});
  const Rect bounds = BoundsFrom(first);
  const int batch = BatchFor(texture, effects, bounds);
  const int firstIndex = Count(_indices);
  for (const uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) _indices.push_back(first + corner);
  AddPiece(batch, firstIndex, bounds);
}

void DrawList::AddRect(const Texture* texture, Rect rect, Rect uv, Color tint, DrawEffects effects) {
  AddQuad(texture,
          {Vec3(rect.min, 0), Vec3(rect.max.x, rect.min.y, 0), Vec3(rect.max, 0), Vec3(rect.min.x, rect.max.y, 0)}, uv,
          tint, effects);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                            std::span<const uint16_t> indices, DrawEffects effects) {
  if (indices.empty()) return;
  // Checked before anything is appended, so a bad index drops the whole call and leaves the list
  // as it was.
  for (const uint16_t index : indices) {
    if (index >= vertices.size()) {
      Log::Error("A triangle names vertex {} of {}", index, vertices.size());
      return;
    }
  }
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  const Rect bounds = BoundsFrom(first);
  const int batch = BatchFor(texture, effects, bounds);
  const int firstIndex = Count(_indices);
  // The caller counts from its own first vertex: 0, 1, 2 after 8 earlier vertices become 8, 9, 10.
  for (const uint16_t index : indices) _indices.push_back(first + index);
  AddPiece(batch, firstIndex, bounds);
}

// Say three quads are added and the third joins the first one's batch. Their indices lie at 0 to
// 5, 6 to 11 and 12 to 17; once settled, the first batch has 12 from position 0 and the second has
// 6 from position 12.
void DrawList::Settle() const {
  if (_isSettled) return;
  _isSettled = true;
  if (!_isReordered) return;
  _settled.clear();
  for (size_t i = 0; i < _batches.size(); ++i) {
    _batches[i].firstIndex = Count(_settled);
    for (int piece = _members[i].firstPiece; piece >= 0; piece = _pieces[piece].next) {
      const Piece& from = _pieces[piece];
      _settled.insert(_settled.end(), _indices.begin() + from.firstIndex,
                      _indices.begin() + from.firstIndex + from.indexCount);
    }
  }
}

const std::vector<uint32_t>& DrawList::Indices() const {
  Settle();
  return _isReordered ? _settled : _indices;
}

const std::vector<DrawList::Batch>& DrawList::Batches() const {
  Settle();
  return _batches;
}

// A batch keeps a copy of its clip, so later pushes and pops do not touch what is already added.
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
  _viewProjection = Mat4(1);
  _vertices.clear();
  _indices.clear();
  _pieces.clear();
  _members.clear();
  _batches.clear();
  _clips.clear();
  _settled.clear();
  _isReordered = false;
  _isSettled = true;
}

}  // namespace popcomb
