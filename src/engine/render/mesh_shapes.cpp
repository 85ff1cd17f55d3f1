#include "engine/render/mesh_shapes.h"

#include <array>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace popcomb {
namespace {

constexpr int kSphereRings = 6;

// Collects the faces of one solid in its unit space (x and z from -0.5 to 0.5, y from 0 to 1), and adds them
// to the mesh placed and sized. Each face gets corners of its own, so the mesh is lit flat.
class FaceWriter {
 public:
  FaceWriter(Mesh& mesh, const ShapePart& part, const Mat4& placement) : _mesh(mesh), _part(part) {
    _toMesh = placement * glm::translate(Mat4(1), part.position) * glm::mat4_cast(part.rotation) *
              glm::scale(Mat4(1), part.size);
  }

  // Corners go clockwise seen from outside, as z points away from the viewer.
  void Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 worldA = Place(a);
    const Vec3 worldB = Place(b);
    const Vec3 worldC = Place(c);
    const Vec3 normal = Normalized(glm::cross(worldB - worldA, worldC - worldA));
    if (normal == Vec3(0)) return;
    const auto first = static_cast<uint32_t>(_mesh.positions.size());
    for (const Vec3& corner : {worldA, worldB, worldC}) {
      _mesh.positions.push_back(corner);
      _mesh.normals.push_back(normal);
    }
    for (const Vec3& corner : {a, b, c}) _mesh.colors.push_back(ColorAt(corner.y));
    _mesh.indices.insert(_mesh.indices.end(), {first, first + 1, first + 2});
  }

  // A flat face of four corners, clockwise from outside.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  Vec3 Place(Vec3 unit) const { return _toMesh * Vec4(unit, 1); }
  Color ColorAt(float unitHeight) const {
    return _part.topColor ? Mix(_part.color, *_part.topColor, unitHeight) : _part.color;
  }

  Mesh& _mesh;
  const ShapePart& _part;
  Mat4 _toMesh{1};
};

int SidesOf(const ShapePart& part) {
  if (part.shape == Shape::Pyramid || part.shape == Shape::Box) return 4;
  if (part.sides == 0) return kDefaultSides;
  return std::clamp(part.sides, kMinSides, kMaxSides);
}

float TopOf(const ShapePart& part) {
  switch (part.shape) {
    case Shape::Cone:
    case Shape::Pyramid: return 0;
    case Shape::Box:
    case Shape::Cylinder: return std::max(part.top, 0.0F);
    default: return 1;
  }
}

// A corner of a ring of `sides` about the y axis at height y, of radius 0.5 x `scale`. Ring corners run
// clockwise seen from above, starting at the back; a box's ring is turned so that its sides face the axes.
Vec3 RingCorner(int index, int sides, float y, float scale, bool isSquare) {
  const float start = isSquare ? kPi / 4 : 0;
  const float angle = start + 2 * kPi * static_cast<float>(index) / static_cast<float>(sides);
  // A square ring reaches the box's corners, so its radius is the half-diagonal.
  const float radius = (isSquare ? std::sqrt(0.5F) : 0.5F) * scale;
  return {std::sin(angle) * radius, y, -std::cos(angle) * radius};
}

// Boxes, cylinders, cones and pyramids: a ring at the base, one at the top (or a point), and their caps.
void WriteRings(FaceWriter& faces, const ShapePart& part) {
  const int sides = SidesOf(part);
  const bool isSquare = part.shape == Shape::Box || part.shape == Shape::Pyramid;
  const float top = TopOf(part);
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    const Vec3 baseA = RingCorner(i, sides, 0, 1, isSquare);
    const Vec3 baseB = RingCorner(next, sides, 0, 1, isSquare);
    if (top > 0) {
      const Vec3 topA = RingCorner(i, sides, 1, top, isSquare);
      const Vec3 topB = RingCorner(next, sides, 1, top, isSquare);
      faces.Quad(baseA, topA, topB, baseB);
      faces.Triangle(Vec3(0, 1, 0), topB, topA);
    } else {
      faces.Triangle(baseA, Vec3(0, 1, 0), baseB);
    }
    faces.Triangle(Vec3(0, 0, 0), baseA, baseB);
  }
}

void WriteRoof(FaceWriter& faces) {
  const Vec3 frontLeft{-0.5F, 0, -0.5F};
  const Vec3 frontRight{0.5F, 0, -0.5F};
  const Vec3 backLeft{-0.5F, 0, 0.5F};
  const Vec3 backRight{0.5F, 0, 0.5F};
  const Vec3 ridgeLeft{-0.5F, 1, 0};
  const Vec3 ridgeRight{0.5F, 1, 0};
  faces.Quad(frontLeft, ridgeLeft, ridgeRight, frontRight);
  faces.Quad(backRight, ridgeRight, ridgeLeft, backLeft);
  faces.Triangle(backLeft, ridgeLeft, frontLeft);
  faces.Triangle(frontRight, ridgeRight, backRight);
  faces.Quad(frontLeft, frontRight, backRight, backLeft);
}

void WriteWedge(FaceWriter& faces) {
  const Vec3 frontLeft{-0.5F, 0, 0.5F};
  const Vec3 frontRight{0.5F, 0, 0.5F};
  const Vec3 backLeft{-0.5F, 0, -0.5F};
  const Vec3 backRight{0.5F, 0, -0.5F};
  const Vec3 topLeft{-0.5F, 1, -0.5F};
  const Vec3 topRight{0.5F, 1, -0.5F};
  faces.Quad(backLeft, topLeft, topRight, backRight);
  faces.Quad(topLeft, frontLeft, frontRight, topRight);
  faces.Triangle(backLeft, frontLeft, topLeft);
  faces.Triangle(backRight, topRight, frontRight);
  faces.Quad(backLeft, backRight, frontRight, frontLeft);
}

// Rings of latitude from the bottom pole to the top one; the poles are single points.
void WriteSphere(FaceWriter& faces, const ShapePart& part) {
  const int sides = SidesOf(part);
  auto corner = [sides](int ring, int index) {
    const float latitude = kPi * static_cast<float>(ring) / kSphereRings;
    const float y = 0.5F - 0.5F * std::cos(latitude);
    return RingCorner(index % sides, sides, y, std::sin(latitude), false);
  };
  for (int ring = 0; ring < kSphereRings; ++ring) {
    for (int i = 0; i < sides; ++i) {
      const Vec3 lowA = corner(ring, i);
      const Vec3 lowB = corner(ring, i + 1);
      const Vec3 highA = corner(ring + 1, i);
      const Vec3 highB = corner(ring + 1, i + 1);
      if (ring == 0) {
        faces.Triangle(lowA, highA, highB);
      } else if (ring == kSphereRings - 1) {
        faces.Triangle(lowA, highA, lowB);
      } else {
        faces.Quad(lowA, highA, highB, lowB);
      }
    }
  }
}

}  // namespace

std::optional<Shape> ShapeNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Shape>, 7> kNames{{{"box", Shape::Box},
                                                                             {"cylinder", Shape::Cylinder},
                                                                             {"cone", Shape::Cone},
                                                                             {"pyramid", Shape::Pyramid},
                                                                             {"roof", Shape::Roof},
                                                                             {"sphere", Shape::Sphere},
                                                                             {"wedge", Shape::Wedge}}};
  for (const auto& [shapeName, shape] : kNames) {
    if (shapeName == name) return shape;
  }
  return std::nullopt;
}

void AddShape(Mesh& mesh, const ShapePart& part, const Mat4& placement) {
  if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) return;
  FaceWriter faces(mesh, part, placement);
  switch (part.shape) {
    case Shape::Box:
    case Shape::Cylinder:
    case Shape::Cone:
    case Shape::Pyramid: WriteRings(faces, part); break;
    case Shape::Roof: WriteRoof(faces); break;
    case Shape::Wedge: WriteWedge(faces); break;
    case Shape::Sphere: WriteSphere(faces, part); break;
  }
  mesh.MarkChanged();
}

std::shared_ptr<Mesh> MeshOf(std::span<const ShapePart> parts) {
  auto mesh = std::make_shared<Mesh>();
  for (const ShapePart& part : parts) AddShape(*mesh, part);
  return mesh;
}

int TriangleCount(const ShapePart& part) {
  if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) return 0;
  const int sides = SidesOf(part);
  switch (part.shape) {
    case Shape::Box:
    case Shape::Cylinder: return TopOf(part) > 0 ? sides * 4 : sides * 2;
    case Shape::Cone:
    case Shape::Pyramid: return sides * 2;
    case Shape::Roof: return 8;
    case Shape::Wedge: return 8;
    case Shape::Sphere: return sides * 2 + sides * (kSphereRings - 2) * 2;
  }
  return 0;
}

}  // namespace popcomb
