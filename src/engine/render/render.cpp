#include "engine/render/render.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/draw_registry.h"
#include "engine/render/drawable.h"
#include "engine/render/gl_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

namespace popcomb {

namespace detail {

// Rows come from the bottom in GL; pictures keep them from the top. Colours come premultiplied.
std::optional<RgbaImage> ReadFramebuffer(Vec2i size, bool isOpaque) {
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  RgbaImage image{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
  std::vector<uint8_t> rows(image.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const size_t stride = static_cast<size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* from = rows.data() + (size.y - 1 - y) * stride;
    uint8_t* to = image.rgba.data() + y * stride;
    for (size_t i = 0; i < stride; i += 4) {
      const unsigned alpha = from[i + 3];
      for (size_t c = 0; c < 3; ++c) {
        to[i + c] = isOpaque || alpha == 0
                        ? from[i + c]
                        : static_cast<uint8_t>(std::min(255U, (from[i + c] * 255 + alpha / 2) / alpha));
      }
      to[i + 3] = isOpaque ? 255 : from[i + 3];
    }
  }
  return image;
}

}  // namespace detail

namespace {

struct FrameLists {
  DrawList list;
  std::vector<DrawOrderKey> keys;
};

// The whole of the framebuffer a camera draws into, in its pixels.
Vec2i TargetPixels(const Camera& camera) { return camera.target ? camera.target->Size() : Screen::WindowPixels(); }

Rect ViewportPixels(const Camera& camera) {
  const Vec2 whole = TargetPixels(camera);
  return {camera.viewport.min * whole, camera.viewport.max * whole};
}

void SetViewport(const Rect& pixels) {
  glViewport(RoundToInt(pixels.min.x), RoundToInt(pixels.min.y), RoundToInt(pixels.Width()),
             RoundToInt(pixels.Height()));
}

bool Sees(const Camera& camera, const Component& component) {
  return (camera.layers & (LayerMask{1} << component.node->Layer())) != 0;
}

// A multisampled camera draws into buffers of its own, resolved into its target afterwards. GL ES resolves samples
// only into a buffer of the very same format and rectangle, which the window's buffer need not be (the offscreen
// driver's has no alpha), and copies nothing into sampled buffers; so the samples go through a plain picture of
// their own, in which also what earlier cameras drew is carried in.
struct Multisampled {
  Multisampled() = default;
  Multisampled(const Multisampled&) = delete;
  Multisampled& operator=(const Multisampled&) = delete;
  ~Multisampled() {
    if (!framebuffer || !detail::HasGlContext()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers);
  }

  void Bind(Vec2i pixels) {
    if (pixels != size) {
      if (framebuffer) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(2, buffers);
      }
      size = pixels;
      constexpr int kSamples = 4;
      plain = RenderTexture::Create(size);
      glGenRenderbuffers(2, buffers);
      glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, size.x, size.y);
      glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH24_STENCIL8, size.x, size.y);
      glGenFramebuffers(1, &framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }

  // Binds the plain picture's framebuffer and returns its name.
  GLuint BindPlain() const {
    plain->BindForDrawing();
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return static_cast<GLuint>(name);
  }

  // Starts the samples from what `source` holds in `from`; the sampled buffers are left bound.
  void CarryIn(GLuint source, const Rect& from, DrawList& list) const {
    const GLuint picture = BindPlain();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture);
    glBlitFramebuffer(RoundToInt(from.min.x), RoundToInt(from.min.y), RoundToInt(from.max.x), RoundToInt(from.max.y), 0,
                      0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const Rect whole{{0, 0}, Vec2(size)};
    SetViewport(whole);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    list.Clear();
    list.AddRect(plain->Picture(), whole, {{0, 0}, {1, 1}}, kWhite);
    detail::DrawBatches(list, glm::ortho(0.0F, whole.max.x, 0.0F, whole.max.y, -1.0F, 1.0F), whole);
  }

  // Resolves the samples and copies them into `destination` of `target`, which is left bound. A picture of the
  // samples' own format and size (`isSameFormat`), filled whole, takes them in one step.
  void Resolve(GLuint target, const Rect& destination, bool isSameFormat) const {
    if (isSameFormat && RoundToInt(destination.min.x) == 0 && RoundToInt(destination.min.y) == 0 &&
        RoundToInt(destination.max.x) == size.x && RoundToInt(destination.max.y) == size.y) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
      glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, target);
      return;
    }
    const GLuint picture = BindPlain();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, RoundToInt(destination.min.x), RoundToInt(destination.min.y),
                      RoundToInt(destination.max.x), RoundToInt(destination.max.y), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
  }

  Vec2i size{0};
  uint32_t framebuffer = 0;
  uint32_t buffers[2] = {};
  std::shared_ptr<RenderTexture> plain;
};

// Binds the framebuffer the camera draws into; false when it cannot draw.
bool BindTarget(Camera& camera) {
  if (camera.target) return camera.target->BindForDrawing();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

void DrawCamera(Camera& camera, FrameLists& frame) {
  const detail::DrawRegistry& registry = detail::Registry();
  const Rect destination = ViewportPixels(camera);
  if (destination.IsEmpty() || !BindTarget(camera)) return;
  GLint finalFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &finalFramebuffer);
  Rect pixels = destination;
  const Vec2i sampledSize(RoundToInt(destination.Width()), RoundToInt(destination.Height()));
  if (camera.isMultisampled) {
    PerRun<Multisampled>().Bind(sampledSize);
    pixels = {{0, 0}, Vec2(sampledSize)};
    // What earlier cameras drew shows through a camera that does not clear.
    if (!camera.clearColor)
      PerRun<Multisampled>().CarryIn(static_cast<GLuint>(finalFramebuffer), destination, frame.list);
  }
  SetViewport(pixels);
  glEnable(GL_SCISSOR_TEST);
  glScissor(RoundToInt(pixels.min.x), RoundToInt(pixels.min.y), RoundToInt(pixels.Width()),
            RoundToInt(pixels.Height()));
  GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  if (camera.clearColor) {
    const Color color = *camera.clearColor;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClear(clear);
  glDisable(GL_SCISSOR_TEST);

  const Mat4 viewProjection = camera.ViewProjection();
  detail::DrawMeshes(camera, viewProjection);

  // Sprites test against the meshes' depth but write none, so they lie in the world with them and among
  // themselves go back to front.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  frame.list.Clear();
  frame.list.SetViewProjection(viewProjection);
  for (const Ref<Drawable>& drawable : registry.drawables) {
    if (drawable && drawable->IsMask() && Sees(camera, *drawable)) Guarded([&] { drawable->Draw(frame.list); });
  }
  frame.keys.clear();
  const auto& drawables = registry.drawables;
  for (int i = 0; i < Count(drawables); ++i) {
    const Drawable* drawable = drawables[i].Get();
    if (!drawable || drawable->IsMask() || !Sees(camera, *drawable)) continue;
    frame.keys.push_back(
        {drawable->sortingOrder, camera.ViewDepth(drawable->node->DrawMatrix()[3]), drawable->EnableOrder(), i});
  }
  const auto& trees = registry.trees;
  for (int i = 0; i < Count(trees); ++i) {
    const DrawnTree* tree = trees[i].Get();
    if (!tree || tree->isOnScreen || !Sees(camera, *tree)) continue;
    frame.keys.push_back(
        {tree->sortingOrder, camera.ViewDepth(tree->node->DrawMatrix()[3]), tree->EnableOrder(), -1 - i});
  }
  SortForDrawing(frame.keys);
  for (const DrawOrderKey& key : frame.keys) {
    if (key.item >= 0) {
      Guarded([&] { drawables[key.item]->Draw(frame.list); });
    } else {
      Guarded([&] { trees[-1 - key.item]->DrawTree(frame.list); });
    }
  }
  detail::DrawBatches(frame.list, viewProjection, pixels);
  glDisable(GL_DEPTH_TEST);
  // A render texture is RGBA8, as the samples are; the window's buffer need not be.
  if (camera.isMultisampled) {
    PerRun<Multisampled>().Resolve(static_cast<GLuint>(finalFramebuffer), destination,
                                   static_cast<bool>(camera.target));
  }
}

void DrawScreenTrees(FrameLists& frame) {
  const auto& trees = detail::Registry().trees;
  std::vector<const DrawnTree*> onScreen;
  for (const Ref<DrawnTree>& tree : trees) {
    if (tree && tree->isOnScreen) onScreen.push_back(tree.Get());
  }
  if (onScreen.empty()) return;
  std::stable_sort(onScreen.begin(), onScreen.end(),
                   [](const DrawnTree* a, const DrawnTree* b) { return a->sortingOrder < b->sortingOrder; });
  const Rect window = Screen::WindowRect();
  const Mat4 projection = glm::ortho(window.min.x, window.max.x, window.min.y, window.max.y, -1000.0F, 1000.0F);
  frame.list.Clear();
  frame.list.SetViewProjection(projection);
  for (const DrawnTree* tree : onScreen) Guarded([&] { tree->DrawTree(frame.list); });
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Rect pixels{{0, 0}, Vec2(Screen::WindowPixels())};
  SetViewport(pixels);
  detail::DrawBatches(frame.list, projection, pixels);
}

}  // namespace

void Render::DrawFrame() {
  if (!detail::HasGlContext()) return;
  detail::GlState& gl = detail::Gl();
  gl.drawCalls = 0;
  std::vector<Ref<Camera>> cameras;
  for (const Ref<Camera>& camera : detail::Registry().cameras) {
    if (camera) cameras.push_back(camera);
  }
  // Targets first, so a camera on the screen can show what others drew this frame.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    if (static_cast<bool>(a->target) != static_cast<bool>(b->target)) return static_cast<bool>(a->target);
    return a->depth < b->depth;
  });
  FrameLists& frame = PerRun<FrameLists>();
  for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, frame);
  if (cameras.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  DrawScreenTrees(frame);
  gl.lastDrawCalls = gl.drawCalls;
}

std::optional<RgbaImage> Render::ReadPixels() {
  if (!detail::HasGlContext()) return std::nullopt;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return detail::ReadFramebuffer(Screen::WindowPixels(), true);
}

bool Render::SaveScreenshot(const std::string& path) {
  const std::optional<RgbaImage> image = ReadPixels();
  if (!image) {
    Log::Error("No screenshot without a drawn frame: {}", path);
    return false;
  }
  return WritePng(path, image->size, image->rgba);
}

void Render::Finish() {
  if (detail::HasGlContext()) glFinish();
}

int Render::DrawCalls() { return detail::HasGlContext() ? detail::Gl().lastDrawCalls : 0; }

}  // namespace popcomb
