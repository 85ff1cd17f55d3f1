// What drawn things hand to the renderer: textured triangles in batches, in the order they are added.
// It is the only drawing API above the renderer: sprites, lines, particles, images and text all end here.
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
  // A picture's rectangle with corners in the order bottom left, bottom right, top right, top left; `uv.min`
  // goes with the bottom left corner and `uv.max` with the top right (as in SpriteInfo).
  // A null texture draws plain white, which the tint colours. Consecutive pictures with the same texture,
  // effects and clip share one batch.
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

  // For the renderer.
  struct Batch {
    const Texture* texture = nullptr;
    DrawEffects effects;
    Rect clip;
    bool isClipped = false;
    int firstIndex = 0;
    int indexCount = 0;
  };
  const std::vector<Vertex2D>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }
  void Clear();
  bool IsEmpty() const { return _batches.empty(); }

 private:
  Batch& BatchFor(const Texture* texture, DrawEffects effects);

  std::vector<Vertex2D> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Rect> _clips;
};

}  // namespace popcomb
