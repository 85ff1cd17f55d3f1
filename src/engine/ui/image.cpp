/*
 * Turns an image's settings into triangles and hands them to the draw list. BuildMesh picks a
 * builder by type, and the builders append white vertices in the node's own units, with texture
 * coordinates taken from the sprite's part of its page. DrawElement then moves those vertices into
 * the list's units and tints them. The mesh is scratch space, rebuilt at each draw, so a changed
 * field shows at the next one without being marked.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace popcomb {
namespace {

// The sprite's uv at a fraction of its picture, from its bottom left.
struct UvMap {
  Rect uv;
  Vec2 At(Vec2 fraction) const { return uv.min + (uv.max - uv.min) * fraction; }
};

// Corners go round from the bottom left through the bottom right, and the two triangles share the
// diagonal. Indices start from the vertices already there, so several quads can share a mesh;
// being 16-bit, they limit one mesh to 65536 vertices.
void AddQuad(ImageMesh& mesh, const Rect& rect, const Rect& uv) {
  const auto first = static_cast<uint16_t>(mesh.vertices.size());
  mesh.vertices.push_back({{rect.min, 0}, uv.min, kWhite});
  mesh.vertices.push_back({{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, kWhite});
  mesh.vertices.push_back({{rect.max, 0}, uv.max, kWhite});
  mesh.vertices.push_back({{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, kWhite});
  for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<uint16_t>(first + corner));
}

// The smaller of the two scales lets the whole picture fit: a 200 by 100 sprite in a 300 by 300
// rectangle is scaled by 1.5 to 300 by 150, centred. A sprite or rectangle without area leaves the
// rectangle as it is, which also avoids dividing by zero.
Rect FitAspect(const Rect& rect, Vec2 spriteSize) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.IsEmpty()) return rect;
  const float scale = std::min(rect.Width() / spriteSize.x, rect.Height() / spriteSize.y);
  return Rect::Around(rect.Center(), spriteSize * scale);
}

// Cuts the rectangle into three rows and columns. The corners keep the border's size while the
// edges and the centre stretch. The border's x, y, z and w are left, bottom, right and top.
void AddSliced(ImageMesh& mesh, const Rect& rect, const Sprite& sprite, bool fillCenter) {
  const UvMap map{sprite ? sprite.Info().uv : Rect{{0, 0}, {1, 1}}};
  const Vec2 size = sprite.Size();
  Vec4 border = sprite ? sprite.Info().border : Vec4(0);
  // Borders wider than the rectangle shrink together, so the corners meet instead of overlapping.
  const Vec2 edges{border.x + border.z, border.y + border.w};
  // One factor for both axes keeps the corners' proportions. Borders of 40 and 40 in a width of 60
  // give 0.75, so each is drawn 30 wide and the middle column has no width left.
  const float shrink =
      std::min({1.0F, edges.x > 0 ? rect.Width() / edges.x : 1, edges.y > 0 ? rect.Height() / edges.y : 1});
  const Vec4 drawn = border * shrink;
  const float xs[4] = {rect.min.x, rect.min.x + drawn.x, rect.max.x - drawn.z, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + drawn.y, rect.max.y - drawn.w, rect.max.y};
  const Vec2 safeSize = glm::max(size, Vec2(1e-6F));
  // These use the full border, not the shrunk one, so a squeezed corner still shows its whole
  // picture. A border of 40 in a sprite 100 wide cuts at 0.4.
  const float us[4] = {0, border.x / safeSize.x, 1 - border.z / safeSize.x, 1};
  const float vs[4] = {0, border.y / safeSize.y, 1 - border.w / safeSize.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      // Without borders the outer parts have no area and only the centre remains, so such an image
      // draws nothing when fillCenter is off.
      if (part.IsEmpty()) continue;
      AddQuad(mesh, part, {map.At({us[column], vs[row]}), map.At({us[column + 1], vs[row + 1]})});
    }
  }
}

// A point of the unit square's edge, from its centre, at this angle.
Vec2 SquareEdge(float degrees) {
  const Vec2 direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
  // Stretches the direction until its longer side reaches the edge: 0 degrees gives (1, 0.5) and
  // 45 degrees gives the corner (1, 1). The divisor is never below about 0.7, as sine and cosine
  // are not both small.
  const float reach = 0.5F / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2(0.5F) + direction * reach;
}

// Builds a fan of triangles around the centre. Angles are in degrees, 0 to the right and growing
// counterclockwise, and `turn` is how far the fan opens. They are measured in the unit square and
// then stretched to the rectangle, so the corners lie at 45 degrees however wide it is.
void AddRadial(ImageMesh& mesh, const Rect& rect, const UvMap& map, FillOrigin origin, float turn, bool isClockwise) {
  float start = -90;
  switch (origin) {
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Top: start = 90; break;
    case FillOrigin::Left: start = 180; break;
    case FillOrigin::Bottom: start = -90; break;
  }
  const float sweep = turn * (isClockwise ? -1 : 1);
  const float end = start + sweep;
  // The fan's rim: the start, every corner passed on the way, the end.
  std::vector<float> angles{start};
  const float step = isClockwise ? -90 : 90;
  // Corners lie at 45 degrees and every quarter turn from there.
  float corner =
      isClockwise ? 45 + 90 * (std::ceil((start - 45) / 90) - 1) : 45 + 90 * (std::floor((start - 45) / 90) + 1);
  // Corners need points of their own, or the rim would cut straight across them. From the bottom,
  // a counterclockwise quarter turn runs from -90 to 0 and passes the corner at -45. The strict
  // comparison keeps a corner that is also the end from being added twice.
  for (; isClockwise ? corner > end : corner < end; corner += step) angles.push_back(corner);
  angles.push_back(end);
  const auto toRect = [&rect](Vec2 fraction) { return rect.min + rect.Size() * fraction; };
  const auto first = static_cast<uint16_t>(mesh.vertices.size());
  mesh.vertices.push_back({{toRect(Vec2(0.5F)), 0}, map.At(Vec2(0.5F)), kWhite});
  for (const float angle : angles) {
    const Vec2 fraction = SquareEdge(angle);
    mesh.vertices.push_back({{toRect(fraction), 0}, map.At(fraction), kWhite});
  }
  // Each triangle joins the centre to two neighbouring rim points, so three angles make two
  // triangles. Their winding follows the direction of the sweep.
  for (int i = 1; i < Count(angles); ++i) {
    mesh.indices.push_back(first);
    mesh.indices.push_back(static_cast<uint16_t>(first + i));
    mesh.indices.push_back(static_cast<uint16_t>(first + i + 1));
  }
}

void AddFilled(ImageMesh& mesh, Rect rect, const Image& image) {
  const float amount = Clamp01(image.fillAmount);
  if (amount <= 0) return;
  const UvMap map{image.sprite ? image.sprite.Info().uv : Rect{{0, 0}, {1, 1}}};
  if (image.fillMethod == FillMethod::Radial) {
    // The full picture needs only one quad, where a whole turn of the fan would take seven
    // vertices.
    if (amount >= 1) {
      AddQuad(mesh, rect, map.uv);
      return;
    }
    AddRadial(mesh, rect, map, image.fillOrigin, 360 * amount, image.isClockwise);
    return;
  }
  if (image.fillMethod == FillMethod::Radial180) {
    // A full amount opens half a turn, so it covers half of the rectangle: the right half when
    // counterclockwise from the bottom.
    AddRadial(mesh, rect, map, image.fillOrigin, 180 * amount, image.isClockwise);
    return;
  }
  // The rectangle and the texture fraction are cut by the same share, so the picture is uncovered
  // rather than squeezed. At 0.25 from the right, a width of 200 keeps its last 50 units and the
  // picture from 0.75 on.
  Rect part = rect;
  Rect fraction{{0, 0}, {1, 1}};
  if (image.fillMethod == FillMethod::Horizontal) {
    if (image.fillOrigin == FillOrigin::Right) {
      part.min.x = rect.max.x - rect.Width() * amount;
      fraction.min.x = 1 - amount;
    } else {
      // Origins that do not belong to the axis end up here too: a horizontal fill from Top or
      // Bottom starts at the left.
      part.max.x = rect.min.x + rect.Width() * amount;
      fraction.max.x = amount;
    }
  } else {
    if (image.fillOrigin == FillOrigin::Top) {
      part.min.y = rect.max.y - rect.Height() * amount;
      fraction.min.y = 1 - amount;
    } else {
      part.max.y = rect.min.y + rect.Height() * amount;
      fraction.max.y = amount;
    }
  }
  AddQuad(mesh, part, {map.At(fraction.min), map.At(fraction.max)});
}

}  // namespace

// Empties the mesh before anything else, so a rectangle without area leaves nothing to draw
// instead of the previous shape.
void Image::BuildMesh(const Rect& rect, ImageMesh& mesh) const {
  mesh.vertices.clear();
  mesh.indices.clear();
  if (rect.IsEmpty()) return;
  const Rect uv = sprite ? sprite.Info().uv : Rect{{0, 0}, {1, 1}};
  const Rect shown = preserveAspect && sprite ? FitAspect(rect, sprite.Size()) : rect;
  switch (type) {
    case ImageType::Simple: AddQuad(mesh, shown, uv); break;
    // Takes the whole rectangle rather than the fitted one, since slicing exists to fill any
    // shape.
    case ImageType::Sliced: AddSliced(mesh, rect, sprite, fillCenter); break;
    case ImageType::Filled: AddFilled(mesh, shown, *this); break;
  }
}

void Image::DrawElement(const ElementDraw& draw) const {
  // A clear image is a touch target that costs no drawing: a popup's blocker, a list's backdrop.
  const Color tint = draw.Tint(color);
  if (tint.a <= 0) return;
  BuildMesh(draw.rect, _mesh);
  if (_mesh.indices.empty()) return;
  for (Vertex2D& vertex : _mesh.vertices) {
    // Changes the mesh in place, which works only because BuildMesh has just refilled it; a mesh
    // kept between draws would be transformed twice.
    vertex.position = draw.matrix * Vec4(vertex.position, 1);
    vertex.color = tint;
  }
  draw.list.AddTriangles(sprite ? sprite.Page() : nullptr, _mesh.vertices, _mesh.indices, draw.effects);
}

void Image::CopyFrom(const Component& original) {
  const auto& image = static_cast<const Image&>(original);
  Element::CopyFrom(original);
  // Element::CopyFrom does not copy this one. A field added to Image must be added here too, or
  // copies will lose it.
  raycastTarget = image.raycastTarget;
  sprite = image.sprite;
  type = image.type;
  preserveAspect = image.preserveAspect;
  fillCenter = image.fillCenter;
  fillMethod = image.fillMethod;
  fillOrigin = image.fillOrigin;
  fillAmount = image.fillAmount;
  isClockwise = image.isClockwise;
}

}  // namespace popcomb
