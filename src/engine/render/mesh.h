// A shape of triangles for the 3D views, with a colour at each corner (the low-poly look needs no textures).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace popcomb {

class Mesh {
 public:
  std::vector<Vec3> positions;
  // One a position. Empty: each triangle is lit flat, by the normal of its face.
  std::vector<Vec3> normals;
  // One a position. Empty: white, which the renderer's colour tints.
  std::vector<Color> colors;
  std::vector<uint32_t> indices;

  Mesh() = default;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  // Call after changing the lists, so the next drawn frame uploads them.
  void MarkChanged() { _isChanged = true; }
  // Gives each triangle its own corners and the normal of its face: the faceted low-poly look.
  void MakeFlat();
  // The box around the positions.
  std::pair<Vec3, Vec3> Bounds() const;

  // For the renderer: binds the vertex array, uploading what changed. False without a GL context or triangles.
  bool Bind() const;
  // For the renderer: the box around the positions that Bind() last uploaded.
  const std::pair<Vec3, Vec3>& DrawnBounds() const { return _drawnBounds; }

 private:
  mutable uint32_t _vertexArray = 0;
  mutable uint32_t _vertexBuffer = 0;
  mutable uint32_t _indexBuffer = 0;
  mutable bool _isChanged = true;
  mutable std::pair<Vec3, Vec3> _drawnBounds;
};

}  // namespace popcomb
