// Private to the renderer: the GL objects of this run, made with the first drawn frame.
#pragma once

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace popcomb {

class DrawList;

namespace detail {

struct GlState {
  GlState();
  GlState(const GlState&) = delete;
  GlState& operator=(const GlState&) = delete;
  ~GlState();

  uint32_t spriteProgram = 0;
  int viewProjectionAt = -1;
  int textureAt = -1;
  int flashAt = -1;
  int greyscaleAt = -1;
  int writesMaskAt = -1;
  uint32_t vertexArray = 0;
  uint32_t vertexBuffer = 0;
  uint32_t indexBuffer = 0;
  uint32_t white = 0;
  int drawCalls = 0;
  int lastDrawCalls = 0;
};

// Made on first use; only call with a context.
GlState& Gl();
uint32_t CompileProgram(const char* vertexSource, const char* fragmentSource);

// Draws the list's batches through the sprite shader into the bound framebuffer. `pixels` is the viewport in
// framebuffer pixels, which clips are cut to.
void DrawBatches(const DrawList& list, const Mat4& viewProjection, const Rect& pixels);

}  // namespace detail
}  // namespace popcomb
