// Drawing for real: SDL's offscreen driver with Mesa's software renderer, no display needed.
#include <filesystem>

#include "engine/assets/atlas.h"
#include "engine/assets/pixel_file.h"
#include "engine/assets/png.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/dotted_line.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particles.h"
#include "engine/render/render.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "engine/ui/texture_image.h"
#include "engine/window/window.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

struct Rgba {
  int r, g, b, a;
};

class DrawingTest : public EngineTest {
 protected:
  static void SetUpTestSuite() { window = std::make_unique<Window>(WindowOptions{.isHidden = true}); }
  static void TearDownTestSuite() { window.reset(); }

  DrawingTest() {
    // Page 0: a white square on the left, a half-clear white one on the right, red circle-ish corner below.
    std::vector<uint8_t> pixels(16 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y) {
      for (int x = 8; x < 16; ++x) pixels[(y * 16 + x) * 4 + 3] = 128;
    }
    WritePixelFile(folder.Path() + "/page_0.px", {16, 8}, pixels);
    folder.Write("atlas.txt", "white 0 0 0 8 8 100 100 0 0 0 0\nhalf 0 8 0 8 8 100 100 0 0 0 0\n");
    Atlas::Load(folder.Path());
    target = RenderTexture::Create({64, 64});
    camera = NewNode("Camera", {})->Add<Camera>();
    camera->node->SetPosition({0, 0, -10});
    camera->size = 4;  // 64 pixels over 8 world units: 8 pixels a unit.
    camera->target = target;
    camera->clearColor = kBlack;
  }

  Ref<SpriteRenderer> AddSprite(const char* name, Vec2 at, Color tint = kWhite) {
    const Ref<Node> node = NewNode(name);
    node->SetPosition({at, 0});
    const Ref<SpriteRenderer> sprite = node->Add<SpriteRenderer>();
    sprite->sprite = Sprite(name);
    sprite->color = tint;
    return sprite;
  }

  // The pixel of the target at a world point.
  Rgba At(const RgbaImage& image, Vec2 world) const {
    const Vec2 pixel = (world + Vec2(4)) * 8.0F;
    const int x = FloorToInt(pixel.x);
    const int y = image.size.y - 1 - FloorToInt(pixel.y);
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.size.x + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  RgbaImage Drawn() {
    engine->Draw();
    std::optional<RgbaImage> image = target->ReadPixels();
    EXPECT_TRUE(image);
    return image ? *image : RgbaImage{};
  }

  static inline std::unique_ptr<Window> window;
  TempFolder folder;
  std::shared_ptr<RenderTexture> target;
  Ref<Camera> camera;
};

// A tree of one rectangle, in screen units on the screen or in world units in the world.
class Panel : public DrawnTree {
 public:
  Rect rect;
  Color tint;
  void DrawTree(DrawList& list) const override { list.AddRect(nullptr, rect, {{0, 1}, {1, 0}}, tint); }
};

#define EXPECT_RGBA(pixel, R, G, B, A)    \
  do {                                    \
    const Rgba seen = (pixel);            \
    EXPECT_NEAR(seen.r, R, 3) << "red";   \
    EXPECT_NEAR(seen.g, G, 3) << "green"; \
    EXPECT_NEAR(seen.b, B, 3) << "blue";  \
    EXPECT_NEAR(seen.a, A, 3) << "alpha"; \
  } while (false)

TEST_F(DrawingTest, TintFlashAndGreyscaleColourSprites) {
  AddSprite("white", {-3, 3}, Color{1, 0, 0, 1});
  const Ref<SpriteRenderer> flashed = AddSprite("white", {-1, 3}, Color{0.5F, 0, 0, 1});
  flashed->flash = 0.25F;
  const Ref<SpriteRenderer> grey = AddSprite("white", {1, 3}, Color{0, 1, 0, 1});
  grey->greyscale = 1;
  AddSprite("white", {3, 3}, Color{2, 0.25F, 0.25F, 1});  // Above 1 brightens.
  AddSprite("white", {-3, 1}, Color{0, 0, 1, 0.5F});      // Half seen over black.
  AddSprite("half", {-1, 1}, kWhite);                     // Half-clear picture.
  AddSprite("half", {1, 1}, Color{1, 1, 0, 1})->greyscale = 0.5F;
  camera->clearColor = Color{0, 0, 0, 0};
  const RgbaImage image = Drawn();
  EXPECT_RGBA(At(image, {-3, 3}), 255, 0, 0, 255);
  EXPECT_RGBA(At(image, {-1, 3}), 191, 64, 64, 255);
  EXPECT_RGBA(At(image, {1, 3}), 150, 150, 150, 255);
  EXPECT_RGBA(At(image, {3, 3}), 255, 64, 64, 255);
  // Over a clear target, read back with straight alpha: the colours stay whole and the alpha halves.
  EXPECT_RGBA(At(image, {-3, 1}), 0, 0, 255, 128);
  EXPECT_RGBA(At(image, {-1, 1}), 255, 255, 255, 128);
  // Half grey: yellow's grey is 0.886, half-way from 1 and 0.
  EXPECT_RGBA(At(image, {1, 1}), 240, 240, 113, 128);
  EXPECT_RGBA(At(image, {2, -2}), 0, 0, 0, 0);
}

TEST_F(DrawingTest, BackToFrontBySortingOrderThenDepth) {
  const Ref<SpriteRenderer> near = AddSprite("white", {0, 0}, Color{1, 0, 0, 1});
  near->node->SetZ(-1);
  AddSprite("white", {0, 0}, Color{0, 1, 0, 1})->node->SetZ(2);  // Farther: drawn first, hidden.
  EXPECT_RGBA(At(Drawn(), {0, 0}), 255, 0, 0, 255);
  AddSprite("white", {0, 0}, Color{0, 0, 1, 1})->sortingOrder = 1;  // Over everything, however far.
  EXPECT_RGBA(At(Drawn(), {0, 0}), 0, 0, 255, 255);
}

TEST_F(DrawingTest, ASuspendedGameDrawsNothingUntilItIsBack) {
  const Ref<SpriteRenderer> sprite = AddSprite("white", {0, 0}, Color{1, 0, 0, 1});
  EXPECT_RGBA(At(Drawn(), {0, 0}), 255, 0, 0, 255);
  engine->SetSuspended(true);
  sprite->color = Color{0, 1, 0, 1};
  EXPECT_RGBA(At(Drawn(), {0, 0}), 255, 0, 0, 255);
  engine->SetSuspended(false);
  EXPECT_RGBA(At(Drawn(), {0, 0}), 0, 255, 0, 255);
}

TEST_F(DrawingTest, SpritesOfOnePageShareADrawCallAndWorldTreesDrawAmongThem) {
  // Seven to a row, from the bottom left.
  for (int i = 0; i < 50; ++i) {
    const int row = i / 7;
    const int column = i % 7;
    AddSprite(i % 2 ? "white" : "half", {static_cast<float>(column) - 3.0F, static_cast<float>(row) - 3.0F});
  }
  Drawn();
  EXPECT_EQ(Render::DrawCalls(), 1);

  // A tree in the world (a label over a building) draws in world units with its sorting order.
  const Ref<Panel> label = NewNode("Label")->Add<Panel>();
  label->isOnScreen = false;
  label->rect = {{-4, -4}, {4, -3}};
  label->tint = Color{0, 0, 1, 1};
  label->sortingOrder = 1;
  const RgbaImage image = Drawn();
  EXPECT_RGBA(At(image, {0, -3.5F}), 0, 0, 255, 255);
  EXPECT_EQ(Render::DrawCalls(), 2);
}

TEST_F(DrawingTest, DotsTrailsAndParticlesDraw) {
  const Ref<DottedLine> line = NewNode("Aim")->Add<DottedLine>();
  line->points = {{-3.5F, -3.5F, 0}, {-3.5F, 3.5F, 0}};
  line->spacing = 1;
  line->dotSize = 0.5F;
  line->gradient = Gradient(Color{1, 1, 0, 1}, Color{1, 0, 0, 1});
  const Ref<Node> ball = NewNode("Ball");
  ball->SetPosition({0, -3, 0});
  const Ref<Trail> trail = ball->Add<Trail>();
  trail->width = 0.5F;
  trail->lifetime = 1;
  for (int i = 0; i <= 30; ++i) {
    ball->SetPosition({0, -3 + i * 0.2F, 0});
    Step();
  }
  const Ref<ParticleEmitter> sparks = NewNode("Sparks")->Add<ParticleEmitter>();
  sparks->node->SetPosition({2.5F, 0, 0});
  sparks->system.settings.bursts = {{0, 40}};
  sparks->system.settings.speed = {0.5F, 1};
  sparks->system.settings.startSize = 0.3F;
  sparks->system.settings.startColor = Color{0, 1, 1, 1};
  Step(20);

  const RgbaImage image = Drawn();
  if (const char* keep = std::getenv("POPCOMB_KEEP_SCREENSHOTS")) {
    WritePng(std::string(keep) + "/lines.png", image.size, image.rgba);
  }
  EXPECT_RGBA(At(image, {-3.5F, -3.5F}), 255, 255, 0, 255);  // The first dot, yellow.
  EXPECT_RGBA(At(image, {-3.5F, -3}), 0, 0, 0, 255);         // Between dots.
  EXPECT_GT(At(image, {-3.5F, 2.5F}).g, 20);                 // Reddening towards the far end.
  EXPECT_LT(At(image, {-3.5F, 2.5F}).g, 100);
  EXPECT_GT(At(image, {0, 2.8F}).r, 200);  // The trail's head, at full width.
  EXPECT_RGBA(At(image, {0.35F, 2.8F}), 0, 0, 0, 255);
  EXPECT_EQ(At(image, {0, -2.9F}).r, 0);  // Its tail, long gone.
  int sparkPixels = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) sparkPixels += image.rgba[i] < 50 && image.rgba[i + 2] > 100;
  EXPECT_GT(sparkPixels, 20);
}

TEST_F(DrawingTest, LayerMasksAndClearColours) {
  const Ref<SpriteRenderer> hidden = AddSprite("white", {0, 0}, Color{1, 0, 0, 1});
  hidden->node->SetLayer(5);
  camera->layers = kAllLayers & ~MaskOf(5);
  camera->clearColor = Color{0, 0, 1, 1};
  EXPECT_RGBA(At(Drawn(), {0, 0}), 0, 0, 255, 255);
  camera->layers = MaskOf(5);
  EXPECT_RGBA(At(Drawn(), {0, 0}), 255, 0, 0, 255);
}

TEST_F(DrawingTest, AMaskShowsSpritesOnlyInsideItsShape) {
  const Ref<Node> maskNode = NewNode("Mask");
  maskNode->SetPosition({-1.5F, 0, 0});
  const Ref<SpriteMask> mask = maskNode->Add<SpriteMask>();
  mask->sprite = Sprite("white");
  const Ref<SpriteRenderer> inside = AddSprite("white", {-1, 0}, Color{1, 0, 0, 1});
  inside->maskInteraction = MaskInteraction::VisibleInside;
  AddSprite("white", {3, 0}, Color{0, 1, 0, 1});
  const RgbaImage image = Drawn();
  EXPECT_RGBA(At(image, {-1.25F, 0}), 255, 0, 0, 255);  // Inside both.
  EXPECT_RGBA(At(image, {-0.25F, 0}), 0, 0, 0, 255);    // The sprite outside the mask.
  EXPECT_RGBA(At(image, {-1.75F, 0}), 0, 0, 0, 255);    // The mask itself draws nothing.
  EXPECT_RGBA(At(image, {3, 0}), 0, 255, 0, 255);
}

TEST_F(DrawingTest, ARenderTextureDrawsOnTheScreenAndAScreenshotIsWritten) {
  AddSprite("white", {0, 0}, Color{1, 0.5F, 0, 1});
  // The screen camera shows the target's picture through a sprite-like tree.
  const Ref<Camera> screenCamera = NewNode("Screen camera")->Add<Camera>();
  screenCamera->depth = 1;
  screenCamera->layers = 0;
  screenCamera->clearColor = Color::Hex(0x203040);
  class Picture : public DrawnTree {
   public:
    const Texture* texture = nullptr;
    void DrawTree(DrawList& list) const override {
      list.AddRect(texture, {{0, 0}, {1080, 1080}}, {{0, 1}, {1, 0}}, kWhite);
    }
  };
  const Ref<Picture> picture = NewNode("Picture")->Add<Picture>();
  picture->texture = target->Picture();
  const Ref<Panel> panel = NewNode("Panel")->Add<Panel>();
  panel->rect = {{0, 1800}, {1080, 1920}};
  panel->tint = Color{0, 1, 0, 1};
  panel->sortingOrder = 1;

  engine->Draw();
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->size, Screen::WindowPixels());
  const auto pixel = [&screen](Vec2 unit) {
    const Vec2 p = Screen::ToWindow(unit);
    const uint8_t* c = &screen->rgba[(static_cast<size_t>(p.y) * screen->size.x + static_cast<size_t>(p.x)) * 4];
    return Rgba{c[0], c[1], c[2], c[3]};
  };
  EXPECT_RGBA(pixel({540, 540}), 255, 128, 0, 255);  // The sprite, through the render texture.
  EXPECT_RGBA(pixel({100, 100}), 0, 0, 0, 255);      // The target's clear black.
  EXPECT_RGBA(pixel({540, 1500}), 0x20, 0x30, 0x40, 255);
  EXPECT_RGBA(pixel({540, 1900}), 0, 255, 0, 255);
  EXPECT_GE(Render::DrawCalls(), 3);

  const std::string path = folder.Path() + "/shot.png";
  ASSERT_TRUE(Render::SaveScreenshot(path));
  const std::optional<RgbaImage> saved = ReadPng(path);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->rgba, screen->rgba);
  if (const char* keep = std::getenv("POPCOMB_KEEP_SCREENSHOTS")) {
    std::filesystem::copy_file(path, std::string(keep) + "/drawing_test.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// A camera's texture in an interface rectangle stands upright: what the camera sees at its top shows at the top.
TEST_F(DrawingTest, ATextureImageShowsItsCameraUpright) {
  AddSprite("white", {0, 3}, Color{1, 0, 0, 1});
  AddSprite("white", {0, -3}, Color{0, 0, 1, 1});
  const Ref<Canvas> canvas = NewCanvas("Canvas");
  const Ref<Node> view = NewPanel(canvas->node, Anchors::BottomLeft(), {1080, 1080}, {0, 420}, "View");
  view->Add<TextureImage>()->texture = target;
  engine->Draw();
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  ASSERT_TRUE(screen);
  const auto pixel = [&screen](Vec2 unit) {
    const Vec2 p = Screen::ToWindow(unit);
    const uint8_t* c = &screen->rgba[(static_cast<size_t>(p.y) * screen->size.x + static_cast<size_t>(p.x)) * 4];
    return Rgba{c[0], c[1], c[2], c[3]};
  };
  // The view spans screen heights 420 to 1500 for world heights -4 to 4.
  EXPECT_RGBA(pixel({540, 960 + 3 * 135}), 255, 0, 0, 255);
  EXPECT_RGBA(pixel({540, 960 - 3 * 135}), 0, 0, 255, 255);
}

TEST_F(DrawingTest, TheScreensInterfaceLeavesOutWhatLiesBeyondTheWindow) {
  const Ref<Canvas> canvas = NewCanvas("Canvas");
  // Half over the right edge of the 1080-unit window, and a second picture of its own texture far beyond it.
  // Near the top, where the tests after it look for nothing: the window keeps what was drawn.
  const Ref<Node> edge = NewPanel(canvas->node, Anchors::BottomLeft(), {200, 200}, {980, 1600}, "Edge");
  const Ref<Image> edgeImage = edge->Add<Image>();
  edgeImage->sprite = Sprite("white");
  edgeImage->color = Color{1, 0, 0, 1};
  const Ref<Node> beyond = NewPanel(canvas->node, Anchors::BottomLeft(), {200, 200}, {4000, 1600}, "Beyond");
  beyond->Add<Image>()->color = Color{0, 0, 1, 1};
  engine->Draw();
  const int calls = Render::DrawCalls();
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  ASSERT_TRUE(screen);
  const Vec2 p = Screen::ToWindow({1040, 1700});
  EXPECT_EQ(screen->rgba[(static_cast<size_t>(p.y) * screen->size.x + static_cast<size_t>(p.x)) * 4], 255);
  // Brought into the window, it draws, in a call of its own.
  beyond->Get<RectTransform>()->SetAnchoredPosition({700, 1700});
  engine->Step(1.0 / 60);
  engine->Draw();
  EXPECT_EQ(Render::DrawCalls(), calls + 1);
}

// A picture may be shown before its camera has drawn into it (a later camera, or none yet): it stays one texture.
TEST_F(DrawingTest, ARenderTextureShownBeforeItIsDrawnIntoKeepsItsTexture) {
  const std::shared_ptr<RenderTexture> early = RenderTexture::Create({8, 8});
  const uint32_t shown = early->Picture()->Bind();
  ASSERT_NE(shown, 0U);
  ASSERT_TRUE(early->BindForDrawing());
  EXPECT_EQ(early->Picture()->Bind(), shown);
}

// Shrunk eightfold, a baked picture shows the mean of its premultiplied pixels: clear pixels lend it no colour. It
// goes straight to the GPU and keeps no pixels of its own.
TEST_F(DrawingTest, ABakedPictureShrunkShowsItsMipmapsAndKeepsNoPixels) {
  // Red and clear green pixels in a checkerboard of 64 x 64.
  std::vector<uint8_t> checks(64 * 64 * 4);
  for (int i = 0; i < 64 * 64; ++i) {
    const bool isRed = (i % 64 + i / 64) % 2 == 0;
    checks[static_cast<size_t>(i) * 4 + (isRed ? 0 : 1)] = 255;
    checks[static_cast<size_t>(i) * 4 + 3] = isRed ? 255 : 0;
  }
  const std::string path = folder.Path() + "/checks.px";
  ASSERT_TRUE(WritePixelFile(path, {64, 64}, checks));
  class Picture : public DrawnTree {
   public:
    std::shared_ptr<Texture> texture;
    // Eight window pixels a side.
    Vec2 side = Vec2(8) / Vec2(Screen::WindowPixels()) * Screen::WindowRect().Size();
    void DrawTree(DrawList& list) const override {
      list.AddRect(texture.get(), {{100, 100}, Vec2(100, 100) + side}, {{0, 1}, {1, 0}}, kWhite);
    }
  };
  const Ref<Picture> picture = NewNode("Picture")->Add<Picture>();
  picture->texture = Texture::FromPixelFile(path);
  ASSERT_TRUE(picture->texture);
  EXPECT_TRUE(picture->texture->Pixels().empty());
  Render::DrawFrame();
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  ASSERT_TRUE(screen);
  const Vec2 centre = Screen::ToWindow(Vec2(100, 100) + picture->side / 2.0F);
  const uint8_t* c =
      &screen->rgba[(static_cast<size_t>(centre.y) * screen->size.x + static_cast<size_t>(centre.x)) * 4];
  EXPECT_RGBA((Rgba{c[0], c[1], c[2], c[3]}), 128, 0, 0, 255);
  const uint8_t red[4] = {255, 0, 0, 255};
  picture->texture->Write({0, 0}, {1, 1}, red);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(DrawingTest, WrittenPixelsReachTheGpuBeforeTheNextDraw) {
  class Picture : public DrawnTree {
   public:
    std::shared_ptr<Texture> texture = Texture::Create({2, 1}, TextureFilter::Sharp);
    void DrawTree(DrawList& list) const override {
      list.AddRect(texture.get(), Screen::WindowRect(), {{0, 1}, {1, 0}}, kWhite);
    }
  };
  const Ref<Picture> picture = NewNode("Picture")->Add<Picture>();
  const uint8_t red[4] = {255, 0, 0, 255};
  const uint8_t green[4] = {0, 255, 0, 255};
  picture->texture->Write({0, 0}, {1, 1}, red);
  picture->texture->Write({1, 0}, {1, 1}, red);
  const auto drawn = [] {
    Render::DrawFrame();
    const std::optional<RgbaImage> screen = Render::ReadPixels();
    const size_t row = static_cast<size_t>(screen->size.y / 2) * screen->size.x * 4;
    return std::pair{screen->rgba[row + 10 * 4 + 1], screen->rgba[row + (screen->size.x - 10) * 4 + 1]};
  };
  EXPECT_EQ(drawn(), std::pair(uint8_t{0}, uint8_t{0}));
  picture->texture->Write({1, 0}, {1, 1}, green);  // Only the right half changes.
  EXPECT_EQ(drawn(), std::pair(uint8_t{0}, uint8_t{255}));
}

TEST_F(DrawingTest, ClipsCutTheInterface) {
  class Clipped : public DrawnTree {
   public:
    void DrawTree(DrawList& list) const override {
      list.PushClip({{0, 0}, {540, 1920}});
      list.AddRect(nullptr, {{0, 0}, {1080, 1920}}, {{0, 1}, {1, 0}}, Color{1, 0, 0, 1});
      list.PopClip();
    }
  };
  NewNode("Clipped")->Add<Clipped>();
  engine->Draw();
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  ASSERT_TRUE(screen);
  const int row = screen->size.y / 2;
  const auto red = [&](int x) { return screen->rgba[(static_cast<size_t>(row) * screen->size.x + x) * 4]; };
  EXPECT_EQ(red(10), 255);
  EXPECT_EQ(red(screen->size.x / 2 - 2), 255);
  EXPECT_EQ(red(screen->size.x / 2 + 2), 0);
}

TEST_F(DrawingTest, AMultisampledCameraOnTheScreenShowsItsView) {
  // The window's buffer has another format than the samples, and the view is not at its corner.
  camera->target = nullptr;
  camera->isMultisampled = true;
  camera->clearColor = Color::Hex(0x203040);
  camera->viewport = {{0.5F, 0}, {1, 1}};
  AddSprite("white", {0, 0});
  engine->Draw();
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  ASSERT_TRUE(screen);
  const auto pixel = [&screen](float x, float y) {
    const size_t at =
        static_cast<size_t>(y * screen->size.y) * screen->size.x + static_cast<size_t>(x * screen->size.x);
    const uint8_t* c = &screen->rgba[at * 4];
    return Rgba{c[0], c[1], c[2], c[3]};
  };
  EXPECT_RGBA(pixel(0.55F, 0.1F), 0x20, 0x30, 0x40, 255);
  EXPECT_RGBA(pixel(0.75F, 0.5F), 255, 255, 255, 255);
}

TEST_F(DrawingTest, AMultisampledCameraThatDoesNotClearShowsWhatEarlierCamerasDrew) {
  camera->target = nullptr;
  camera->clearColor = Color::Hex(0x203040);
  camera->layers = MaskOf(kDefaultLayer);
  const Ref<Camera> over = NewNode("Over")->Add<Camera>();
  over->node->SetPosition({0, 0, -10});
  over->size = 4;
  over->depth = 1;
  over->isMultisampled = true;
  over->clearColor = std::nullopt;
  over->layers = MaskOf(kInterfaceLayer);
  AddSprite("white", {-1, 2});
  const Ref<SpriteRenderer> own = AddSprite("white", {1, -2}, Color{1, 0, 0, 1});
  own->node->SetLayer(kInterfaceLayer);
  engine->Draw();
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  ASSERT_TRUE(screen);
  // Window pixels from the top left of a world point: the view is 8 units high.
  const auto pixel = [&screen](Vec2 world) {
    const float unit = static_cast<float>(screen->size.y) / 8;
    const size_t x = static_cast<size_t>(screen->size.x / 2.0F + world.x * unit);
    const size_t y = static_cast<size_t>(screen->size.y / 2.0F - world.y * unit);
    const uint8_t* c = &screen->rgba[(y * screen->size.x + x) * 4];
    return Rgba{c[0], c[1], c[2], c[3]};
  };
  EXPECT_RGBA(pixel({0, 0}), 0x20, 0x30, 0x40, 255);
  EXPECT_RGBA(pixel({-1, 2}), 255, 255, 255, 255);
  EXPECT_RGBA(pixel({-1, -2}), 0x20, 0x30, 0x40, 255);
  EXPECT_RGBA(pixel({1, -2}), 255, 0, 0, 255);
}

TEST_F(DrawingTest, LitMeshesAreCutAboveTheirHeight) {
  // A unit cube, seen from the front by a multisampled perspective camera.
  const auto cube = std::make_shared<Mesh>();
  for (int i = 0; i < 8; ++i) cube->positions.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
  cube->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                   2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  cube->MakeFlat();
  camera->projection = Projection::Perspective;
  camera->fieldOfView = 60;
  camera->isMultisampled = true;
  const Ref<Node> sun = NewNode("Sun");
  sun->SetAngles({50, 30, 0});
  sun->Add<Light>();
  const Ref<MeshRenderer> renderer = NewNode("Cube")->Add<MeshRenderer>();
  renderer->mesh = cube;
  renderer->color = Color{1, 0.5F, 0.2F, 1};
  const RgbaImage whole = Drawn();
  const Rgba front = At(whole, {0, 0.5F});
  EXPECT_GT(front.r, 60);
  EXPECT_GT(front.r, front.b);
  EXPECT_RGBA(At(whole, {3.5F, 3.5F}), 0, 0, 0, 255);

  renderer->clipAbove = 0;
  const RgbaImage cut = Drawn();
  EXPECT_GT(At(cut, {0, -0.5F}).r, 60);
  // The cube is open above the cut: the inside of its back wall, or nothing, shows where the front was.
  EXPECT_NE(At(cut, {0, 0.5F}).r, front.r);
}

TEST_F(DrawingTest, AboveTheCutAMeshIsASilhouetteUnderAGlowingLine) {
  const std::shared_ptr<Mesh> box = MeshOf(std::vector<ShapePart>{
      {.shape = Shape::Box, .size = {2, 2, 2}, .position = {0, -1, 0}, .color = Color{1, 0.5F, 0.1F, 1}}});
  camera->projection = Projection::Perspective;
  camera->isMultisampled = true;
  NewNode("Sun")->Add<Light>()->node->SetAngles({50, 30, 0});
  const Ref<MeshRenderer> renderer = NewNode("Box")->Add<MeshRenderer>();
  renderer->mesh = box;
  renderer->clipAbove = 0;
  renderer->aboveClipColor = Color{0, 0.2F, 1, 1};
  renderer->clipLineColor = Color{0, 1, 0, 1};
  renderer->clipLineThickness = 0.6F;
  const RgbaImage image = Drawn();
  const Rgba below = At(image, {0, -0.8F});
  const Rgba line = At(image, {0, -0.2F});
  const Rgba above = At(image, {0, 0.5F});
  EXPECT_GT(below.r, below.b + 40);
  EXPECT_GT(line.g, line.r + 40);
  EXPECT_GT(above.b, above.r + 40);
  // A clear colour cuts it away instead: the black behind shows.
  renderer->aboveClipColor = kClear;
  EXPECT_RGBA(At(Drawn(), {0, 0.5F}), 0, 0, 0, 255);
}

TEST_F(DrawingTest, ACutIsMetWhereTheMeshStandsInTheWorld) {
  // A box whose own top is at 1, raised by its node to stand from 1 to 3.
  const std::shared_ptr<Mesh> box = MeshOf(std::vector<ShapePart>{
      {.shape = Shape::Box, .size = {2, 2, 2}, .position = {0, -1, 0}, .color = Color{1, 0.5F, 0.1F, 1}}});
  NewNode("Sun")->Add<Light>()->node->SetAngles({50, 30, 0});
  const Ref<Node> node = NewNode("Box");
  node->SetPosition({0, 2, 0});
  const Ref<MeshRenderer> renderer = node->Add<MeshRenderer>();
  renderer->mesh = box;
  // Above its own top, but through it where it stands: cut.
  renderer->clipAbove = 2;
  const RgbaImage cut = Drawn();
  EXPECT_GT(At(cut, {0, 1.5F}).r, 60);
  EXPECT_RGBA(At(cut, {0, 2.5F}), 0, 0, 0, 255);
  // Just above where it stands: whole.
  renderer->clipAbove = 3.1F;
  EXPECT_GT(At(Drawn(), {0, 2.5F}).r, 60);
}

TEST_F(DrawingTest, ShadowsFallOnTheGroundAndColoursComeFromEachInstance) {
  // A ground of 8 x 8 at y = 0, a block floating above its middle, the sun straight overhead.
  const auto ground = std::make_shared<Mesh>();
  ground->positions = {{-4, 0, -4}, {4, 0, -4}, {4, 0, 4}, {-4, 0, 4}};
  ground->normals.assign(4, kUp);
  ground->indices = {0, 3, 2, 0, 2, 1};
  const auto block = std::make_shared<Mesh>();
  block->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  block->normals.assign(4, kUp);
  block->indices = ground->indices;
  target = RenderTexture::Create({256, 256});
  camera->target = target;
  camera->projection = Projection::Perspective;
  camera->isMultisampled = true;
  camera->node->SetPosition({0, 10, 0});
  camera->node->SetAngles({90, 0, 0});  // Looking down.
  const Ref<Node> sun = NewNode("Sun");
  sun->SetAngles({90, 0, 0});
  const Ref<Light> light = sun->Add<Light>();
  light->shadowStrength = 1;
  const Ref<MeshRenderer> floor = NewNode("Ground")->Add<MeshRenderer>();
  floor->mesh = ground;
  floor->color = Color{0.2F, 0.8F, 0.2F, 1};
  const Ref<Node> roof = NewNode("Roof");
  roof->SetPosition({2, 3, 0});
  const Ref<MeshRenderer> lid = roof->Add<MeshRenderer>();
  lid->mesh = block;
  lid->color = Color{0.9F, 0.1F, 0.1F, 1};
  lid->receivesShadows = false;
  const Ref<MeshRenderer> other = NewNode("Other roof")->Add<MeshRenderer>();
  other->mesh = block;
  other->color = Color{0.1F, 0.1F, 0.9F, 1};
  other->castsShadows = false;
  other->node->SetPosition({-2, 1, 2});

  const RgbaImage image = Drawn();
  if (const char* keep = std::getenv("POPCOMB_KEEP_SCREENSHOTS")) {
    WritePng(std::string(keep) + "/shadows.png", image.size, image.rgba);
  }
  // Seen from above, world x is image x and world z is image up.
  const auto ground_at = [&](float x, float z) {
    const Vec3 screen = camera->WorldToScreen({x, 0, z});
    const int px = FloorToInt(screen.x);
    const int py = image.size.y - 1 - FloorToInt(screen.y);
    const uint8_t* p = &image.rgba[(static_cast<size_t>(py) * image.size.x + px) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  const Rgba lit = ground_at(-2.5F, -3);
  const Rgba shaded = ground_at(1.2F, 0);  // In the roof's shadow, and not behind the roof as the camera sees it.
  EXPECT_GT(lit.g, shaded.g + 40);
  EXPECT_GT(lit.g, lit.r);
  const Rgba red = ground_at(2.5F, 0.4F);  // The roof itself, which takes no shadow.
  EXPECT_GT(red.r, red.g + 60);
  const Rgba blue = ground_at(-2, 2);
  EXPECT_GT(blue.b, blue.r + 60);
}

}  // namespace
}  // namespace popcomb
