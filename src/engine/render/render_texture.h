// A texture that a camera draws into, which is then drawn like any other.
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/png.h"
#include "engine/core/math.h"

namespace popcomb {

class Texture;

class RenderTexture {
 public:
  static std::shared_ptr<RenderTexture> Create(Vec2i size);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture();

  Vec2i Size() const;
  // Its colours are premultiplied, as they come from blending.
  const Texture* Picture() const { return _texture.get(); }
  // What was drawn into it, straight alpha, rows from the top; nothing without a GL context.
  std::optional<RgbaImage> ReadPixels() const;

  // For the renderer: binds its framebuffer, made on first use. False without a GL context.
  bool BindForDrawing();

 private:
  explicit RenderTexture(Vec2i size);

  std::shared_ptr<Texture> _texture;
  uint32_t _framebuffer = 0;
  uint32_t _depthStencil = 0;
};

}  // namespace popcomb
