// A picture that can be drawn. Without a GL context it keeps its pixels and size, so layout and tests still work.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace popcomb {

enum class TextureFilter { Smooth, Sharp };

class Texture {
 public:
  // RGBA8, straight alpha, rows from the top. The pixels start clear.
  static std::shared_ptr<Texture> Create(Vec2i size, TextureFilter filter = TextureFilter::Smooth);
  // Reads a PNG; an unreadable file is logged and gives null.
  static std::shared_ptr<Texture> Load(const std::string& path, TextureFilter filter = TextureFilter::Smooth);
  // A picture baked into a pixel file (engine/assets/pixel_file.h), such as an atlas page, which never changes:
  // Write() is an error on it. With a GL context it goes to the GPU at once, with its baked mipmaps, a few rows at
  // a time, and keeps no pixels here; without one it keeps level 0, premultiplied, as its Pixels(). Null, with the
  // reason logged, when the file cannot be read.
  static std::shared_ptr<Texture> FromPixelFile(const std::string& path);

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

  // For the renderer: the GL name, uploading what changed (premultiplied, which is how the GPU keeps every
  // texture). 0 without a context.
  uint32_t Bind() const;

 private:
  friend class RenderTexture;
  Texture(Vec2i size, TextureFilter filter);
  // Wrapping and filtering of the bound texture.
  void SetParameters() const;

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
  bool _isPremultiplied = false;
};

}  // namespace popcomb
