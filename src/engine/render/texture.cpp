#include "engine/render/texture.h"

#include <algorithm>

#include "engine/assets/png.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace popcomb {

Texture::Texture(Vec2i size, TextureFilter filter)
    : _size(glm::max(size, Vec2i(0))), _filter(filter), _pixels(static_cast<size_t>(_size.x) * _size.y * 4, 0) {}

std::shared_ptr<Texture> Texture::Create(Vec2i size, TextureFilter filter) {
  return std::shared_ptr<Texture>(new Texture(size, filter));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, TextureFilter filter) {
  std::optional<RgbaImage> image = ReadPng(path);
  if (!image) return nullptr;
  std::shared_ptr<Texture> texture = Create(image->size, filter);
  texture->_pixels = std::move(image->rgba);
  return texture;
}

Texture::~Texture() {
  if (_name && detail::HasGlContext()) glDeleteTextures(1, &_name);
}

void Texture::Write(Vec2i at, Vec2i size, std::span<const uint8_t> rgba) {
  if (rgba.size() < static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0) * 4) {
    Log::Error("A block of {}x{} pixels was written with {} bytes", size.x, size.y, rgba.size());
    return;
  }
  const Vec2i from = glm::max(at, Vec2i(0));
  const Vec2i to = glm::min(at + size, _size);
  for (int y = from.y; y < to.y; ++y) {
    const size_t source = (static_cast<size_t>(y - at.y) * size.x + (from.x - at.x)) * 4;
    std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(source), (to.x - from.x) * 4,
                _pixels.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(y) * _size.x + from.x) * 4));
  }
  if (from.x >= to.x || from.y >= to.y) return;
  _dirtyMin = _isDirty ? glm::min(_dirtyMin, from) : from;
  _dirtyMax = _isDirty ? glm::max(_dirtyMax, to) : to;
  _isDirty = true;
}

uint32_t Texture::Bind() const {
  if (!detail::HasGlContext() || _size.x == 0 || _size.y == 0) return 0;
  const bool isNew = _name == 0;
  if (isNew) glGenTextures(1, &_name);
  glBindTexture(GL_TEXTURE_2D, _name);
  if (_isRendered || (!_isDirty && !isNew)) return _name;
  _isDirty = false;
  // Filtering and mipmaps blend neighbours, which is only right for premultiplied colours: straight alpha
  // would bleed the colour of clear pixels into the edges.
  const Vec2i from = isNew ? Vec2i(0) : _dirtyMin;
  const Vec2i to = isNew ? _size : _dirtyMax;
  const Vec2i block = to - from;
  std::vector<uint8_t> premultiplied(static_cast<size_t>(block.x) * block.y * 4);
  size_t out = 0;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x, out += 4) {
      const uint8_t* pixel = &_pixels[(static_cast<size_t>(y) * _size.x + x) * 4];
      const unsigned alpha = pixel[3];
      for (size_t c = 0; c < 3; ++c) premultiplied[out + c] = static_cast<uint8_t>((pixel[c] * alpha + 127) / 255);
      premultiplied[out + 3] = static_cast<uint8_t>(alpha);
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (isNew) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, block.x, block.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
  }
  const bool isSharp = _filter == TextureFilter::Sharp;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, isSharp ? GL_NEAREST : GL_LINEAR);
  // Mipmaps keep pictures crisp and free of shimmer when a small window shrinks them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isSharp ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  if (!isSharp) glGenerateMipmap(GL_TEXTURE_2D);
  return _name;
}

}  // namespace popcomb
