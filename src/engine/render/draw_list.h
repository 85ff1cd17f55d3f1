// What drawn things hand to the renderer: textured triangles in batches, drawn as if in the order they are added.
// It is the only drawing API above the renderer: sprites, lines, particles, images and text all end here.
//
// A picture joins the batch of its kind (texture, effects and clip) that came before it when nothing added in
// between overlaps it where the list is shown: what does not overlap can be drawn in any order and look the same,
// so a row of buttons whose pictures, icons and labels lie on three textures still takes three batches, not three
// a button.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace popcomb {

class Texture;

// How the fragments of a batch are coloured besides the texture and the tint.
struct DrawEffects {
  // Added to the colour after tinting: 0 none, 1 white.
  float flash = 0;
  // 0 full colour, 1 grey.
  float greyscale = 0;
  // Sprite masks: a mask's shape is written where its alpha shows; a masked picture shows only inside (or only
  // outside) the masks drawn before it by the same camera.
  enum class Masking : uint8_t { None, VisibleInside, VisibleOutside, WriteMask };
  Masking masking = Masking::None;
  bool operator==(const DrawEffects&) const = default;
};

struct Vertex2D {
  Vec3 position;  // World units, or screen units for the interface.
  Vec2 uv;        // 0,0 is the texture's top left, 1,1 its bottom right.
  Color color;
};

class DrawList {
 public:
  // Where the list's units land on the screen (to clip space), which tells what overlaps; the identity until set,
  // and again after Clear. Set it before adding.
  void SetViewProjection(const Mat4& viewProjection) { _viewProjection = viewProjection; }

  // A picture's rectangle with corners in the order bottom left, bottom right, top right, top left; `uv.min`
  // goes with the bottom left corner and `uv.max` with the top right (as in SpriteInfo).
  // A null texture draws plain white, which the tint colours. Pictures with the same texture, effects and clip
  // share one batch when nothing between them overlaps.
  void AddQuad(const Texture* texture, const std::array<Vec3, 4>& corners, Rect uv, Color tint,
               DrawEffects effects = {});
  // An upright rectangle on the plane z = 0.
  void AddRect(const Texture* texture, Rect rect, Rect uv, Color tint, DrawEffects effects = {});
  void AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const uint16_t> indices,
                    DrawEffects effects = {});

  // Only what lies inside the rectangle (in the list's units, upright) is drawn until the matching PopClip.
  // Clips nest by intersection.
  void PushClip(Rect rect);
  void PopClip();

  // For the renderer, in drawing order: each batch's indices lie together in Indices().
  struct Batch {
    const Texture* texture = nullptr;
    DrawEffects effects;
    Rect clip;
    bool isClipped = false;
    int firstIndex = 0;
    int indexCount = 0;
  };
  const std::vector<Vertex2D>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const;
  const std::vector<Batch>& Batches() const;
  void Clear();
  bool IsEmpty() const { return _batches.empty(); }

 private:
  // One call's triangles: its indices lie together in _indices, in the order added.
  struct Piece {
    int firstIndex = 0;
    int indexCount = 0;
    Rect bounds;
    int next = -1;  // The batch's next piece, -1 after its last.
  };
  // What a batch holds, in the order its pieces were added.
  struct Members {
    Rect bounds;
    int firstPiece = -1;
    int lastPiece = -1;
    int pieceCount = 0;
  };

  // The batch that `bounds` may join, or a new one at the end.
  int BatchFor(const Texture* texture, DrawEffects effects, const Rect& bounds);
  bool Overlaps(const Members& members, const Rect& bounds) const;
  void AddPiece(int batch, int firstIndex, const Rect& bounds);
  // Where vertices from `first` on land, in clip space.
  Rect BoundsFrom(size_t first) const;
  // Lays the indices out batch by batch once a picture has joined an earlier batch.
  void Settle() const;

  Mat4 _viewProjection{1};
  std::vector<Vertex2D> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Piece> _pieces;
  std::vector<Members> _members;
  std::vector<Rect> _clips;
  // In drawing order once settled; _indices itself while every picture went into the last batch.
  mutable std::vector<Batch> _batches;
  mutable std::vector<uint32_t> _settled;
  mutable bool _isReordered = false;
  mutable bool _isSettled = true;
};

}  // namespace popcomb
