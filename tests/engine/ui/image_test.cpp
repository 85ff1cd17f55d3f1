/*
 * Builds the meshes of images from a tiny atlas and checks their geometry: sliced borders, partial
 * fills, preserved aspect and grey looks. Some tests call BuildMesh with a rectangle of their own,
 * which needs no canvas placement. Others draw the whole canvas into a DrawList to see positions,
 * textures and batches as they reach the renderer. Fills are compared mainly by covered area,
 * since that holds however the shape is cut into triangles.
 */
#include "engine/ui/image.h"

#include <set>

#include "engine/assets/atlas.h"
#include "engine/assets/pixel_file.h"
#include "engine/render/draw_list.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

// Gives each test a freshly loaded atlas with one square sprite that has borders. The sprite fills
// its page, so its texture coordinates run from 0 to 1.
class ImageTest : public UITest {
 protected:
  ImageTest() {
    // One page of 10 x 10 pixels; "frame" covers it and keeps 20-unit edges of its 100 x 100.
    const std::vector<uint8_t> pixels(10 * 10 * 4, 255);
    // The page and the description must both be on disk before Atlas::Load reads the folder.
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    EXPECT_TRUE(WritePixelFile(folder.Path() + "/page_0.px", {10, 10}, pixels));
    folder.Write("atlas.txt", "frame 0 0 0 10 10 100 100 20 20 20 20\n");
    Atlas::Load(folder.Path());
    frame = Sprite("frame");
  }

  // The area that the triangles of the mesh cover.
  static float Area(const ImageMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vec2 a = mesh.vertices[mesh.indices[i]].position;
      const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
      const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
      // Half the cross product of two edges. Taking the absolute value makes the winding
      // irrelevant, and triangles that overlap are counted twice, so an overlap shows as too much
      // area.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }

  TempFolder folder;
  Sprite frame;
};

TEST_F(ImageTest, NineSliceKeepsTheBordersAndStretchesTheMiddle) {
  const Ref<Image> image = NewImage(root, frame, Anchors::BottomLeft(), {200, 100}, {10, 10});
  // The sprite has borders, so NewImage chose slicing by itself.
  ASSERT_EQ(image->type, ImageType::Sliced);
  DrawList list;
  canvas->DrawTree(list);
  const std::vector<Vertex2D>& vertices = list.Vertices();
  // Nine patches with four corners each: neighbours do not share vertices. The sets below drop the
  // duplicates, which requires shared edges to be exactly equal.
  ASSERT_EQ(vertices.size(), 9U * 4);
  ASSERT_EQ(list.Batches().size(), 1U);
  EXPECT_EQ(list.Batches()[0].texture, frame.Page());
  std::set<float> xs;
  std::set<float> us;
  for (const Vertex2D& vertex : vertices) {
    xs.insert(vertex.position.x);
    us.insert(vertex.uv.x);
  }
  // The image spans 10 to 210 and its edges keep their 20 units. In the texture the same edges
  // take 20 / 100 of the sprite.
  EXPECT_THAT(xs, testing::ElementsAre(10, 30, 190, 210));
  EXPECT_THAT(us, testing::ElementsAre(0, 0.2F, 0.8F, 1));

  // Too small for both edges: they shrink together and the middle goes.
  ImageMesh mesh;
  image->BuildMesh({{0, 0}, {30, 30}}, mesh);
  std::set<float> smallXs;
  for (const Vertex2D& vertex : mesh.vertices) smallXs.insert(vertex.position.x);
  // The edges want 20 + 20 units but have 30, so both are scaled by 0.75 to 15 and meet in the
  // middle.
  EXPECT_THAT(smallXs, testing::ElementsAre(0, 15, 30));
  EXPECT_FLOAT_EQ(Area(mesh), 900);

  image->fillCenter = false;
  image->BuildMesh({{0, 0}, {200, 100}}, mesh);
  // The hole is (200 - 40) x (100 - 40). The mesh still held the previous shape, so this also
  // shows that BuildMesh starts afresh.
  EXPECT_FLOAT_EQ(Area(mesh), 200 * 100 - 160 * 60);
}

struct FillCase {
  FillMethod method;
  FillOrigin origin;
  float amount;
  bool isClockwise;
  Rect covered;  // For the straight fills; radial ones check the area only.
  float area;
};

TEST_F(ImageTest, FillsCoverTheirShareFromTheirOrigin) {
  const Ref<Image> image = NewImage(root, frame, Anchors::Center(), {200, 100});
  image->type = ImageType::Filled;
  const Rect rect{{0, 0}, {200, 100}};
  // The rectangle has an area of 20000, and the expected area is the amount times that, or times
  // half of it for Radial180. An eighth from the right gives 2500, half of a 100 x 50 quarter: the
  // sweep reaches the corner there, so it follows the proportions of the rectangle and not true
  // degrees.
  const FillCase cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.25F, true, {{0, 0}, {50, 100}}, 5000},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25F, true, {{150, 0}, {200, 100}}, 5000},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.5F, true, {{0, 0}, {200, 50}}, 10000},
      {FillMethod::Vertical, FillOrigin::Top, 0.1F, true, {{0, 90}, {200, 100}}, 2000},
      {FillMethod::Radial, FillOrigin::Top, 0.25F, true, {}, 5000},
      {FillMethod::Radial, FillOrigin::Bottom, 0.5F, false, {}, 10000},
      {FillMethod::Radial, FillOrigin::Left, 0.75F, true, {}, 15000},
      {FillMethod::Radial, FillOrigin::Right, 0.125F, false, {}, 2500},
      {FillMethod::Radial, FillOrigin::Top, 0, true, {}, 0},
      {FillMethod::Radial, FillOrigin::Top, 1, true, {}, 20000},
      // Half a turn at most: from the left over the top.
      {FillMethod::Radial180, FillOrigin::Left, 0.5F, true, {}, 5000},
      {FillMethod::Radial180, FillOrigin::Left, 1, true, {}, 10000},
  };
  for (const FillCase& fill : cases) {
    image->fillMethod = fill.method;
    image->fillOrigin = fill.origin;
    image->fillAmount = fill.amount;
    image->isClockwise = fill.isClockwise;
    ImageMesh mesh;
    image->BuildMesh(rect, mesh);
    const std::string what = fmt::format("method {} origin {} amount {}", static_cast<int>(fill.method),
                                         static_cast<int>(fill.origin), fill.amount);
    EXPECT_NEAR(Area(mesh), fill.area, 0.5F) << what;
    if (fill.method == FillMethod::Radial || fill.method == FillMethod::Radial180) continue;
    ASSERT_EQ(mesh.vertices.size(), 4U) << what;
    // Vertex 0 is the lower left corner and vertex 2 the upper right.
    EXPECT_EQ(Vec2(mesh.vertices[0].position), fill.covered.min) << what;
    EXPECT_EQ(Vec2(mesh.vertices[2].position), fill.covered.max) << what;
    // The picture is cut, not squeezed: uv follows the covered share.
    EXPECT_NEAR(mesh.vertices[0].uv.x, fill.covered.min.x / 200, 1e-5) << what;
  }
}

TEST_F(ImageTest, AClockwiseQuarterFromTheTopCoversTheTopRight) {
  const Ref<Image> image = NewImage(root, frame, Anchors::Center(), {100, 100});
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial;
  image->fillOrigin = FillOrigin::Top;
  image->fillAmount = 0.25F;
  ImageMesh mesh;
  image->BuildMesh({{0, 0}, {100, 100}}, mesh);
  // Area alone cannot tell one quarter from another, so the direction is checked by position. The
  // centre, (50, 50), belongs to the shape, hence the small tolerance.
  for (const Vertex2D& vertex : mesh.vertices) {
    EXPECT_GE(vertex.position.x, 50 - 1e-3);
    EXPECT_GE(vertex.position.y, 50 - 1e-3);
  }
}

TEST_F(ImageTest, PreservedAspectCentresTheSpriteAndAPlainBoxDrawsWhite) {
  const Ref<Image> image = NewImage(root, frame, Anchors::Center(), {300, 100});
  image->type = ImageType::Simple;
  image->preserveAspect = true;
  ImageMesh mesh;
  image->BuildMesh({{0, 0}, {300, 100}}, mesh);
  // The sprite is square, so the height of 100 limits it, and the 200 units left over are split
  // evenly between the two sides.
  EXPECT_EQ(Vec2(mesh.vertices[0].position), Vec2(100, 0));
  EXPECT_EQ(Vec2(mesh.vertices[2].position), Vec2(200, 100));

  NewBox(root, kBlack.WithAlpha(0.5F), Anchors::Center(), {10, 10});
  // Hiding the image leaves the box as the only thing drawn, so the first batch and vertex are its
  // own.
  image->node->SetActive(false);
  DrawList list;
  canvas->DrawTree(list);
  ASSERT_EQ(list.Batches().size(), 1U);
  EXPECT_EQ(list.Batches()[0].texture, nullptr);
  EXPECT_EQ(list.Vertices()[0].color, kBlack.WithAlpha(0.5F));
  // The lower left corner of a 10 x 10 box around (540, 960).
  EXPECT_EQ(list.Vertices()[0].position, Vec3(535, 955, 0));
}

TEST_F(ImageTest, AGreyLookGreysTheImageAloneAndKeepsItsTouches) {
  const Ref<Image> badge = NewImage(root, frame, Anchors::Center(), {100, 100});
  badge->look = ElementLook::BrightGrey;
  NewImage(badge->node, frame, Anchors::Center(), {50, 50});
  DrawList list;
  canvas->DrawTree(list);
  // The badge and the picture on it are drawn apart: grey with white added, then in colour.
  ASSERT_EQ(list.Batches().size(), 2U);
  EXPECT_EQ(list.Batches()[0].effects.greyscale, 1);
  EXPECT_EQ(list.Batches()[0].effects.flash, kBrightGreyFlash);
  EXPECT_EQ(list.Batches()[1].effects, DrawEffects{});
  EXPECT_TRUE(badge->IsHitAt({0, 0}, {{-50, -50}, {50, 50}}));
}

}  // namespace
}  // namespace popcomb
