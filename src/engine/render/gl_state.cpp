/*
 * Owns the GL objects for 2D drawing and turns a DrawList into draw calls. GlState builds the
 * sprite program, a vertex array with its two buffers and a white texture; DrawBatches refills the
 * buffers on each call and issues one indexed draw for each batch that has indices and is not
 * clipped away. The render target and the viewport must be set beforehand, as nothing here sets
 * them.
 */
#include "engine/render/gl_state.h"

#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace popcomb::detail {
namespace {

// Locations 0, 1 and 2 are the ones GlState's constructor points at the fields of Vertex2D, and
// the uniforms are looked up there by name; a name that does not match gives -1, and GL ignores
// values set there without an error.
constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Textures are premultiplied on the GPU; the tint is straight. Flash is added after tinting and greyscale comes
// last, so a flashing grey bubble is a brighter grey.
constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform float uFlash;
uniform float uGreyscale;
uniform bool uWritesMask;
// Full precision for the place in the atlas: at half precision a 2048-pixel page is a texel off near its far edge.
in highp vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  float alpha = texel.a * vColor.a;
  if (uWritesMask && alpha < 0.5) discard;
  vec3 rgb = texel.rgb * vColor.rgb * vColor.a + uFlash * alpha;
  float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
  outColor = vec4(mix(rgb, vec3(grey), uGreyscale), alpha);
}
)";

// A failure is only logged: the shader's name comes back either way, and the link in
// CompileProgram then fails too.
uint32_t Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    std::string message(1024, '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
    Log::Error("A shader does not compile: {}", message.c_str());
  }
  return shader;
}

}  // namespace

uint32_t CompileProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  const uint32_t vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const uint32_t fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them when the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    std::string message(1024, '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(message.size()), nullptr, message.data());
    Log::Error("A shader does not link: {}", message.c_str());
  }
  return program;
}

GlState::GlState() {
  spriteProgram = CompileProgram(kSpriteVertex, kSpriteFragment);
  viewProjectionAt = glGetUniformLocation(spriteProgram, "uViewProjection");
  textureAt = glGetUniformLocation(spriteProgram, "uTexture");
  flashAt = glGetUniformLocation(spriteProgram, "uFlash");
  greyscaleAt = glGetUniformLocation(spriteProgram, "uGreyscale");
  writesMaskAt = glGetUniformLocation(spriteProgram, "uWritesMask");

  glGenVertexArrays(1, &vertexArray);
  // The vertex array records the attribute layout and the index buffer, so both are set while it
  // is bound; each attribute pointer also takes the buffer bound to GL_ARRAY_BUFFER at that
  // moment.
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex2D));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);

  const uint8_t whitePixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
  // The default minifying filter reads mipmaps, which this texture lacks, and it would then sample
  // as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlState::~GlState() {
  if (!HasGlContext()) return;
  glDeleteProgram(spriteProgram);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteTextures(1, &white);
}

GlState& Gl() { return PerRun<GlState>(); }

namespace {

// The clip's rectangle as framebuffer pixels: the box around its projected corners, inside the viewport.
Rect ClipPixels(const Rect& clip, const Mat4& viewProjection, const Rect& pixels) {
  Vec2 low(1e30F);
  Vec2 high(-1e30F);
  for (const Vec2& corner : {clip.min, clip.max, Vec2(clip.min.x, clip.max.y), Vec2(clip.max.x, clip.min.y)}) {
    const Vec4 point = viewProjection * Vec4(corner, 0, 1);
    const Vec2 ndc = Vec2(point) / (std::abs(point.w) > 1e-12F ? point.w : 1e-12F);
    // From -1..1 to the viewport: an x of 0.5 in a viewport from 0 to 800 gives (0.25 + 0.5) *
    // 800, pixel 600.
    const Vec2 pixel = pixels.min + (ndc * 0.5F + 0.5F) * pixels.Size();
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  Rect cut = Rect{low, high}.Intersection(pixels);
  // Keeps the size from going below zero when the clip lies outside the viewport.
  cut.max = glm::max(cut.max, cut.min);
  return cut;
}

// A mask sets the stencil to 1 wherever a fragment survives the shader's discard, with colour
// writes off; masked batches then compare with that 1 and leave it as it is. Nothing here clears
// the stencil, so the marks last into later batches and calls.
void SetMasking(DrawEffects::Masking masking) {
  using Masking = DrawEffects::Masking;
  if (masking == Masking::None) {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  const bool writes = masking == Masking::WriteMask;
  glColorMask(!writes, !writes, !writes, !writes);
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
  glStencilFunc(writes ? GL_ALWAYS : masking == Masking::VisibleInside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
}

}  // namespace

void DrawBatches(const DrawList& list, const Mat4& viewProjection, const Rect& pixels) {
  if (list.IsEmpty()) return;
  GlState& gl = Gl();
  glUseProgram(gl.spriteProgram);
  glUniformMatrix4fv(gl.viewProjectionAt, 1, GL_FALSE, &viewProjection[0][0]);
  glUniform1i(gl.textureAt, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(gl.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex2D)),
               list.Vertices().data(), GL_STREAM_DRAW);
  // The vertex array must be bound by now, since the index buffer binding belongs to it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
               list.Indices().data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  // The shader's output is premultiplied, so the source is not scaled by alpha again: half-clear
  // white, 0.5 in all four channels, over black gives 0.5 and not 0.25.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.indexCount == 0) continue;
    if (batch.isClipped) {
      const Rect cut = ClipPixels(batch.clip, viewProjection, pixels);
      if (cut.IsEmpty()) continue;
      glEnable(GL_SCISSOR_TEST);
      // Rounds outwards so that a partly covered pixel is kept: 10.4 to 20.2 starts at 10 and is
      // 21 - 10 = 11 wide.
      glScissor(FloorToInt(cut.min.x), FloorToInt(cut.min.y), CeilToInt(cut.max.x) - FloorToInt(cut.min.x),
                CeilToInt(cut.max.y) - FloorToInt(cut.min.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const uint32_t name = batch.texture ? batch.texture->Bind() : 0;
    // The white pixel stands in when there is no texture or Bind returns 0, so the tint shows
    // alone.
    glBindTexture(GL_TEXTURE_2D, name ? name : gl.white);
    glUniform1f(gl.flashAt, batch.effects.flash);
    glUniform1f(gl.greyscaleAt, batch.effects.greyscale);
    glUniform1i(gl.writesMaskAt, batch.effects.masking == DrawEffects::Masking::WriteMask);
    SetMasking(batch.effects.masking);
    // The offset is in bytes: a batch at index 12 starts at byte 48.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
    ++gl.drawCalls;
  }
  // Masking and scissor would otherwise carry over into later draws and clears. Blending stays on
  // and depth writes stay off after the call.
  SetMasking(DrawEffects::Masking::None);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace popcomb::detail
