// A picture that can be drawn. Without a GL context it keeps its pixels and size, so layout and tests still work.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/png.h"
#include "engine/core/math.h"

namespace popcomb {

enum class TextureFilter { Smooth, Sharp };

class Texture {
 public:
  // RGBA8, straight alpha, rows from the top. The pixels start clear.
  static std::shared_ptr<Texture> Create(Vec2i size, TextureFilter filter = TextureFilter::Smooth);
  // Reads a PNG; an unreadable file is logged and gives null.
  static std::shared_ptr<Texture> Load(const std::string& path, TextureFilter filter = TextureFilter::Smooth);
  // A picture that never changes, such as an atlas page: Write() is an error on it. Once it is on the GPU its
  // pixels here are let go, so Pixels() is empty from then on.
  static std::shared_ptr<Texture> FromImage(RgbaImage image, TextureFilter filter = TextureFilter::Smooth);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Vec2i Size() const { return _size; }
  TextureFilter Filter() const { return _filter; }
  // Replaces a block of pixels; it reaches the GPU before the next draw. A block reaching outside is cut.
  // Smooth pictures carry mipmaps, made here from the whole picture when it first goes up and by GL on each
  // later change.
  void Write(Vec2i at, Vec2i size, std::span<const uint8_t> rgba);
  std::span<const uint8_t> Pixels() const { return _pixels; }

  // Sends the pixels to the GPU now rather than on the first draw, so that a picture read from a file need not
  // wait in memory beside others; the texture bound before stays bound. Nothing without a GL context.
  void Upload() const;

  // For the renderer: the GL name, uploading what changed (premultiplied, which is how the GPU keeps every
  // texture). 0 without a context.
  uint32_t Bind() const;

 private:
  friend class RenderTexture;
  Texture(Vec2i size, TextureFilter filter);

  Vec2i _size;
  TextureFilter _filter;
  mutable std::vector<uint8_t> _pixels;
  mutable uint32_t _name = 0;
  mutable bool _isDirty = true;
  // The block written since the last upload; a glyph atlas grows by a few glyphs at a time.
  mutable Vec2i _dirtyMin{0};
  mutable Vec2i _dirtyMax{0};
  // A render texture's pixels live on the GPU alone.
  bool _isRendered = false;
  // A picture that never changes keeps its pixels only until they are uploaded.
  bool _isFixed = false;
};

}  // namespace popcomb
