/*
 * Pairs a GL framebuffer with a Texture, so what a camera draws can be shown as a picture. The
 * constructor marks the texture as rendered, which stops it taking writes or uploading pixels. GL
 * objects are made by the first BindForDrawing, and ReadPixels gives nothing until then.
 */
#include "engine/render/render_texture.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace popcomb {

// The texture is created at 0x0 and given its size afterwards, so no pixels are allocated on the
// CPU side.
RenderTexture::RenderTexture(Vec2i size) : _texture(Texture::Create({0, 0})) {
  _texture->_size = size;
  _texture->_isRendered = true;
}

// Each side is at least 1: asking for 0x20 gives 1x20.
std::shared_ptr<RenderTexture> RenderTexture::Create(Vec2i size) {
  return std::shared_ptr<RenderTexture>(new RenderTexture(glm::max(size, Vec2i(1))));
}

// The colour texture is not deleted here, since _texture deletes its own name.
RenderTexture::~RenderTexture() {
  if (!_framebuffer || !detail::HasGlContext()) return;
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_depthStencil);
}

Vec2i RenderTexture::Size() const { return _texture->Size(); }

bool RenderTexture::BindForDrawing() {
  if (!detail::HasGlContext()) return false;
  if (!_framebuffer) {
    const Vec2i size = Size();
    // The picture may have been shown already, before anything was drawn into it.
    if (!_texture->_name) glGenTextures(1, &_texture->_name);
    glBindTexture(GL_TEXTURE_2D, _texture->_name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, so the filter must not ask for mipmaps; GL's default one does and would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->_name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("A render texture of {}x{} cannot be drawn into", size.x, size.y);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  return true;
}

namespace detail {
std::optional<RgbaImage> ReadFramebuffer(Vec2i size, bool isOpaque);
}

std::optional<RgbaImage> RenderTexture::ReadPixels() const {
  if (!_framebuffer || !detail::HasGlContext()) return std::nullopt;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  // Colours are divided by alpha on the way out: a stored 64 under alpha 128 comes back as 128.
  std::optional<RgbaImage> image = detail::ReadFramebuffer(Size(), false);
  // Leaves the window's framebuffer bound, not the one bound before the call.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

}  // namespace popcomb
