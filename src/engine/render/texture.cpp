/*
 * Keeps a picture's pixels on the CPU with straight alpha and brings the GL texture up to date
 * when it is bound. Write changes the CPU copy and widens a dirty box; Bind uploads the whole
 * picture the first time and only that box later, premultiplying on the way. Pictures from pixel
 * files go to the GPU while they are read if there is a context. Members changed by Bind are
 * mutable, because binding is const to its callers.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/assets/pixel_file.h"
#include "engine/assets/png.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/mipmaps.h"

namespace popcomb {
namespace {

// Level 0 and, for a smooth picture, every smaller level down to one pixel, into storage made once for all of
// them: a texture that grows a level at a time is copied each time.
void UploadLevels(std::vector<uint8_t> pixels, Vec2i size, bool hasMipmaps) {
  // The count must be known first, as glTexStorage2D fixes the number of levels for good. A smooth
  // 4x4 picture gets three: 4x4, 2x2 and 1x1. The loop ends only at 1x1, so neither side may be
  // zero; Bind turns such sizes away.
  int levels = 1;
  for (Vec2i side = size; hasMipmaps && side != Vec2i(1); side = detail::HalfSize(side)) ++levels;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int level = 1; level < levels; ++level) {
    // Halving needs the size of the level it reads from, so size is updated only afterwards.
    pixels = detail::HalveRgba(pixels, size);
    size = detail::HalfSize(size);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

}  // namespace

Texture::Texture(Vec2i size, TextureFilter filter)
    : _size(glm::max(size, Vec2i(0))), _filter(filter), _pixels(static_cast<size_t>(_size.x) * _size.y * 4, 0) {}

std::shared_ptr<Texture> Texture::Create(Vec2i size, TextureFilter filter) {
  return std::shared_ptr<Texture>(new Texture(size, filter));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, TextureFilter filter) {
  std::optional<RgbaImage> image = ReadPng(path);
  if (!image) return nullptr;
  // Starting at 0x0 avoids filling a buffer that the decoded pixels would replace at once.
  std::shared_ptr<Texture> texture = Create({0, 0}, filter);
  texture->_size = image->size;
  texture->_pixels = std::move(image->rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixelFile(const std::string& path) {
  std::shared_ptr<Texture> texture = Create({0, 0});
  texture->_isFixed = true;
  // Without GL the pixels are kept and marked premultiplied, so that Bind would not multiply them
  // by alpha a second time.
  if (!detail::HasGlContext()) {
    std::optional<RgbaImage> image = ReadPixelFile(path);
    if (!image) return nullptr;
    texture->_size = image->size;
    texture->_pixels = std::move(image->rgba);
    texture->_isPremultiplied = true;
    return texture;
  }
  // The caller's texture binding is remembered here and put back at the end, as loading may happen
  // between other GL work.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGenTextures(1, &texture->_name);
  glBindTexture(GL_TEXTURE_2D, texture->_name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool isRead = StreamPixelFile(path, [&texture](const PixelBand& band) {
    // The first band of level 0 brings the size and level count. Storage is made from it, so it
    // has to arrive before any other band.
    if (band.level == 0 && band.firstRow == 0) {
      texture->_size = band.levelSize;
      glTexStorage2D(GL_TEXTURE_2D, band.levels, GL_RGBA8, band.levelSize.x, band.levelSize.y);
    }
    glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.firstRow, band.levelSize.x, band.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.rgba.data());
  });
  // _pixels is empty on this path; left dirty, the texture would have Bind upload from it.
  texture->_isDirty = false;
  texture->SetParameters();
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  // On a failed read the half-filled texture is dropped, and its destructor deletes the GL name.
  return isRead ? texture : nullptr;
}

Texture::~Texture() {
  if (_name && detail::HasGlContext()) glDeleteTextures(1, &_name);
}

void Texture::Write(Vec2i at, Vec2i size, std::span<const uint8_t> rgba) {
  if (_isFixed || _isRendered) {
    Log::Error("A picture that is {} was written to", _isFixed ? "never to change" : "drawn into");
    return;
  }
  // A negative side counts as zero here, so such a block passes the check and then copies nothing.
  if (rgba.size() < static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0) * 4) {
    Log::Error("A block of {}x{} pixels was written with {} bytes", size.x, size.y, rgba.size());
    return;
  }
  const Vec2i from = glm::max(at, Vec2i(0));
  const Vec2i to = glm::min(at + size, _size);
  for (int y = from.y; y < to.y; ++y) {
    // The source offset skips what was cut off. A 3x2 block written at -1,0 starts at its second
    // column, so its second row is read from byte (1 * 3 + 1) * 4 = 16.
    const size_t source = (static_cast<size_t>(y - at.y) * size.x + (from.x - at.x)) * 4;
    std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(source), (to.x - from.x) * 4,
                _pixels.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(y) * _size.x + from.x) * 4));
  }
  // A block wholly outside must not touch the dirty box, or the box could reach outside the
  // picture.
  if (from.x >= to.x || from.y >= to.y) return;
  // One box covers all writes since the last upload: 0,0 to 4,4 and 10,0 to 12,2 join into 0,0 to
  // 12,4. Before the first upload the box does not matter, since everything goes up then.
  _dirtyMin = _isDirty ? glm::min(_dirtyMin, from) : from;
  _dirtyMax = _isDirty ? glm::max(_dirtyMax, to) : to;
  _isDirty = true;
}

void Texture::SetParameters() const {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, _filter == TextureFilter::Sharp ? GL_NEAREST : GL_LINEAR);
  // Mipmaps keep pictures crisp and free of shimmer when a small window shrinks them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  _filter == TextureFilter::Sharp ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
}

uint32_t Texture::Bind() const {
  if (!detail::HasGlContext() || _size.x == 0 || _size.y == 0) return 0;
  const bool isNew = _name == 0;
  if (isNew) glGenTextures(1, &_name);
  glBindTexture(GL_TEXTURE_2D, _name);
  // A rendered texture gets its storage and filters from RenderTexture::BindForDrawing, so only
  // its name is made and bound here.
  if (_isRendered || (!_isDirty && !isNew)) return _name;
  _isDirty = false;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool isSharp = _filter == TextureFilter::Sharp;
  if (isNew) {
    // A picture that never changes is premultiplied where it lies and let go once it is up.
    std::vector<uint8_t> premultiplied;
    if (_isFixed) {
      // After this swap Pixels() is empty for a fixed picture.
      premultiplied.swap(_pixels);
      if (!_isPremultiplied) detail::Premultiply(premultiplied.data(), premultiplied.data(), premultiplied.size() / 4);
    } else {
      premultiplied.resize(_pixels.size());
      detail::Premultiply(_pixels.data(), premultiplied.data(), _pixels.size() / 4);
    }
    UploadLevels(std::move(premultiplied), _size, !isSharp);
  } else {
    const Vec2i block = _dirtyMax - _dirtyMin;
    std::vector<uint8_t> premultiplied(static_cast<size_t>(block.x) * block.y * 4);
    // The changed rows are packed back to back, because glTexSubImage2D reads them as a block of
    // its own width rather than the picture's.
    for (int y = _dirtyMin.y; y < _dirtyMax.y; ++y) {
      detail::Premultiply(&_pixels[(static_cast<size_t>(y) * _size.x + _dirtyMin.x) * 4],
                          &premultiplied[static_cast<size_t>(y - _dirtyMin.y) * block.x * 4], block.x);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, _dirtyMin.x, _dirtyMin.y, block.x, block.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
    // The smaller levels still hold the old pixels and are made again. A sharp picture has level 0
    // alone.
    if (!isSharp) glGenerateMipmap(GL_TEXTURE_2D);
  }
  SetParameters();
  return _name;
}

}  // namespace popcomb
