/*
 * Keeps a triangle mesh as plain lists and copies them into GL buffers when it is first bound and
 * after each marked change. Bind() makes the GL objects, uploads, and stores the box of the
 * uploaded positions, so that box matches what the GPU draws even while the lists are being
 * edited. After the first upload, edits need MarkChanged() to be seen; MakeFlat() calls it itself.
 */
#include "engine/render/mesh.h"

#include <cstddef>

#include "engine/render/gl.h"

namespace popcomb {
namespace {

// One corner as the vertex buffer holds it; Bind() describes these fields as attributes 0, 1 and
// 2, which the shaders read by number.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Color color;
};

}  // namespace

Mesh::~Mesh() {
  if (!_vertexArray || !detail::HasGlContext()) return;
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void Mesh::MakeFlat() {
  std::vector<Vec3> flatPositions;
  std::vector<Vec3> flatNormals;
  std::vector<Color> flatColors;
  std::vector<uint32_t> flatIndices;
  // A leftover of one or two indices is dropped. An index past the positions makes at() throw
  // before any list is replaced.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions.at(indices[i]);
    const Vec3 b = positions.at(indices[i + 1]);
    const Vec3 c = positions.at(indices[i + 2]);
    // Corners go clockwise seen from the front, as z points away from the viewer.
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t index = indices[i + corner];
      flatIndices.push_back(static_cast<uint32_t>(flatPositions.size()));
      flatPositions.push_back(positions[index]);
      flatNormals.push_back(normal);
      flatColors.push_back(index < colors.size() ? colors[index] : kWhite);
    }
  }
  positions = std::move(flatPositions);
  normals = std::move(flatNormals);
  colors = std::move(flatColors);
  indices = std::move(flatIndices);
  MarkChanged();
}

std::pair<Vec3, Vec3> Mesh::Bounds() const {
  if (positions.empty()) return {};
  Vec3 low = positions.front();
  Vec3 high = low;
  for (const Vec3& position : positions) {
    low = glm::min(low, position);
    high = glm::max(high, position);
  }
  return {low, high};
}

bool Mesh::Bind() const {
  if (indices.empty() || !detail::HasGlContext()) return false;
  if (!_vertexArray) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array records this binding, so binding the array alone brings the indices back.
    // GL_ARRAY_BUFFER is not recorded, hence its rebinding before each upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  } else {
    glBindVertexArray(_vertexArray);
  }
  // Reached only with a context, so a change marked without one stays pending.
  if (_isChanged) {
    _isChanged = false;
    _drawnBounds = Bounds();
    std::vector<MeshVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      vertices[i] = {positions[i], i < normals.size() ? normals[i] : Vec3(0), i < colors.size() ? colors[i] : kWhite};
    }
    // An index past the end becomes 0, so the GPU does not read beyond the buffer. The count stays
    // the same, as the renderer draws by the size of `indices`.
    std::vector<uint32_t> safe = indices;
    for (uint32_t& index : safe) {
      if (index >= positions.size()) index = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(safe.size() * sizeof(uint32_t)), safe.data(),
                 GL_STATIC_DRAW);
  }
  return !positions.empty();
}

}  // namespace popcomb
