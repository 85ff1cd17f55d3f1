/*
 * Draws the meshes on a camera's layers, lit by the first live light, after first drawing the
 * shadow casters into a depth map seen from that light. Components only list themselves in the
 * registry while enabled; DrawMeshes() reads the lists and does the work in each camera's pass.
 * Both passes bind a mesh, then choose a cut or whole shader by the box that binding refreshed,
 * then set uniforms and draw, so that order matters. Shaders, shadow map and framebuffer live in
 * one MeshGl shared by all cameras of a run.
 */
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/draw_registry.h"
#include "engine/render/gl_state.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace {

// Side of the square map. It spans twice the light's shadowRadius, so a radius of 25 gives 50 /
// 2048, about 0.024 world units a texel.
constexpr int kShadowMapPixels = 2048;
// A finite height in place of the infinity that `clipAbove` starts with, so the shaders get an
// ordinary number.
constexpr float kNoCut = 1e30F;
// Scaled by 1 + |top| in IsCut(), since float rounding grows with the height.
constexpr float kCutRounding = 1e-3F;

// The attribute locations must match those Mesh::Bind() sets. The world position goes on to the
// fragment shader, which needs it for the cut and for deriving a face normal. GLSL wants #version
// first, so it follows the opening bracket directly.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLightSpace;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uModel) * aNormal;
  vColor = aColor;
  vLightSpace = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Soft light: the sky and the ground light every side, the sun wraps a little past the edge, and the shadow
// map is sampled nine times with filtering, so shadows have soft rims. Compiled twice: with CUTS for meshes cut
// at a height, and without for the rest, since a shader that may discard costs the software renderer its early
// depth test, and so a whole shading of every hidden fragment.
constexpr const char* kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform vec4 uTint;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uViewForward;
uniform float uClipAbove;
uniform vec4 uAboveClipColor;
uniform vec4 uClipLineColor;
uniform float uClipLineThickness;
uniform float uShadowStrength;
uniform bool uHasShadows;
uniform sampler2DShadow uShadowMap;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLightSpace;
out vec4 outColor;
float Lit() {
  if (!uHasShadows) return 1.0;
  vec3 place = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
  if (place.x <= 0.0 || place.x >= 1.0 || place.y <= 0.0 || place.y >= 1.0 || place.z >= 1.0) return 1.0;
  float texel = 1.0 / float(textureSize(uShadowMap, 0).x);
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      sum += texture(uShadowMap, vec3(place.xy + vec2(x, y) * texel * 1.5, place.z - 0.0015));
    }
  }
  return sum / 9.0;
}
void main() {
  bool isAbove = vWorld.y > uClipAbove;
#ifdef CUTS
  if (isAbove && uAboveClipColor.a <= 0.0) discard;
#endif
  vec3 normal = normalize(vNormal);
  if (dot(normal, normal) < 0.5) normal = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
  if (dot(normal, uViewForward) > 0.0) normal = -normal;
  float sun = max(dot(normal, uToLight) * 0.85 + 0.15, 0.0);
  vec3 ambient = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
  float lit = mix(1.0, Lit(), uShadowStrength);
  vec4 color = vColor * uTint;
  if (isAbove) {
    // What is still to come: a silhouette, lit but without shadows, so that it reads as not yet there.
    color.rgb = mix(color.rgb, uAboveClipColor.rgb, uAboveClipColor.a);
    lit = 1.0;
  }
  vec3 shaded = color.rgb * (ambient + uLightColor * sun * lit);
  if (!isAbove && uClipLineThickness > 0.0 && vWorld.y > uClipAbove - uClipLineThickness) {
    shaded = mix(shaded, uClipLineColor.rgb, uClipLineColor.a);
  }
  outColor = vec4(shaded * color.a, color.a);
}
)";

// Reads the position alone; the world height is passed on for the cut.
constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out float vHeight;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vHeight = world.y;
  gl_Position = uViewProjection * world;
}
)";

// The cut here ignores `aboveClipColor`, which is why a silhouette casts no shadow. The colour
// written goes nowhere, as the shadow framebuffer has no colour buffer.
constexpr const char* kDepthFragment = R"(
precision highp float;
uniform float uClipAbove;
in float vHeight;
out vec4 outColor;
void main() {
#ifdef CUTS
  if (vHeight > uClipAbove) discard;
#endif
  outColor = vec4(1.0);
}
)";

// The two shaders of a pass, each compiled when first drawn with: one for meshes cut at a height, one for whole
// meshes. A city with nothing under construction never compiles its cut ones.
class Variants {
 public:
  // Keeps the pointers, not copies, so both sources must outlive this object; the ones given here
  // are constants.
  Variants(const char* vertex, const char* fragment) : _vertex(vertex), _fragment(fragment) {}
  Variants(const Variants&) = delete;
  Variants& operator=(const Variants&) = delete;
  ~Variants() {
    if (!detail::HasGlContext()) return;
    for (const uint32_t program : _programs) glDeleteProgram(program);
  }

  // Binds the shader for a mesh that is cut or not and returns it; `isNew` tells whether it was bound by another
  // call since StartPass(), so the pass's own settings must be given to it now.
  uint32_t Use(bool isCut, bool& isNew) {
    uint32_t& program = _programs[isCut ? 1 : 0];
    if (!program) {
      // The define has to come after #version and before the body, so the fragment sources carry
      // no #version line of their own.
      const std::string source = std::string("#version 300 es\n") + (isCut ? "#define CUTS\n" : "") + _fragment;
      program = detail::CompileProgram(_vertex, source.c_str());
    }
    // Uniform values stay with their program, so going back to a shader needs a rebind but no new
    // settings. Whole, cut, whole gives `isNew` true, true, false, yet binds three times.
    isNew = !_isSet[isCut ? 1 : 0];
    _isSet[isCut ? 1 : 0] = true;
    if (program != _used) glUseProgram(_used = program);
    return program;
  }
  // Call before the first Use() of each pass: the camera or light may have changed, and other code
  // may have bound another program, so neither the settings nor the binding can be relied on.
  void StartPass() {
    _isSet[0] = _isSet[1] = false;
    _used = 0;
  }

 private:
  const char* _vertex;
  const char* _fragment;
  uint32_t _programs[2] = {};
  bool _isSet[2] = {};
  uint32_t _used = 0;
};

struct MeshGl {
  MeshGl() = default;
  MeshGl(const MeshGl&) = delete;
  MeshGl& operator=(const MeshGl&) = delete;
  ~MeshGl() {
    // The map and its framebuffer are made together, so the map's name answers for both.
    if (!shadowMap || !detail::HasGlContext()) return;
    glDeleteTextures(1, &shadowMap);
    glDeleteFramebuffers(1, &shadowFramebuffer);
  }

  // Made with the first shadows cast: a light that casts none needs no map.
  void MakeShadowMap() {
    if (shadowMap) return;
    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapPixels, kShadowMapPixels, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads this through a sampler2DShadow, which needs compare mode: a lookup returns
    // how much of the filtered spot passes the depth test, not a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // The camera may be drawing into a framebuffer of its own, so the current one is put back at
    // the end.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    // With only a depth attachment there is no colour to draw to or read from.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  }

  Variants program{kMeshVertex, kMeshFragment};
  Variants depthProgram{kDepthVertex, kDepthFragment};
  uint32_t shadowMap = 0;
  uint32_t shadowFramebuffer = 0;
};

// A name the linked shader does not use gives -1, which the glUniform calls ignore.
int At(uint32_t program, const char* name) { return glGetUniformLocation(program, name); }

// An orthographic box around `shadowCenter`, seen from two radii back along the light. A radius of
// 25 puts the eye 50 away and covers 50 by 50 across and 100 deep, with the centre halfway. The
// lower limit on the radius keeps the box from having no size.
Mat4 LightViewProjection(const Light& light) {
  const Vec3 forward = light.node->Forward();
  const float radius = std::max(light.shadowRadius, 0.01F);
  // lookAt() breaks down when the view runs along its up vector, so a light within about 8 degrees
  // of vertical uses another one.
  const Vec3 up = std::abs(forward.y) > 0.99F ? kForward : kUp;
  const Mat4 view = glm::lookAt(light.shadowCenter - forward * radius * 2.0F, light.shadowCenter, up);
  return glm::ortho(-radius, radius, -radius, radius, 0.0F, radius * 4.0F) * view;
}

// The cut as the shaders take it: a height beyond any world is no cut.
float ClipHeight(const MeshRenderer& renderer) { return std::min(renderer.clipAbove, kNoCut); }

// Whether the cut may reach into the bound mesh drawn with `model`: its box's highest corner, with room for the
// GPU's rounding, against the cut. A finished building keeps a cut far above its roof.
bool IsCut(const MeshRenderer& renderer, const Mat4& model) {
  const float cut = ClipHeight(renderer);
  // Written as a negation so that NaN counts as no cut too.
  if (!(cut < kNoCut)) return false;
  const auto& [low, high] = renderer.mesh->DrawnBounds();
  float top = -std::numeric_limits<float>::infinity();
  // Each bit of `corner` picks low or high on one axis: 5 is high x, low y, high z. All eight are
  // tried because a rotated node can have any of them on top.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
    top = std::max(top, (model * Vec4(at, 1)).y);
  }
  // For a top at 9 the margin is 0.001 x 10 = 0.01, so a cut at 9.005 still uses the cutting
  // shader and one at 9.02 does not.
  return cut <= top + kCutRounding * (1 + std::abs(top));
}

// A silhouette above the cut is drawn, not cut away.
bool IsCutOnScreen(const MeshRenderer& renderer, const Mat4& model) {
  // The whole-mesh shader can draw the silhouette, since its blending lies outside the CUTS block.
  // The shadow pass calls IsCut() directly instead.
  return renderer.aboveClipColor.a <= 0 && IsCut(renderer, model);
}

void DrawShadows(MeshGl& gl, const std::vector<Ref<MeshRenderer>>& meshes, const Mat4& lightViewProjection) {
  GLint framebuffer = 0;
  GLint viewport[4] = {};
  // Saved before anything is changed, so that the camera's pass goes on in its own framebuffer and
  // viewport.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  gl.MakeShadowMap();
  glBindFramebuffer(GL_FRAMEBUFFER, gl.shadowFramebuffer);
  glViewport(0, 0, kShadowMapPixels, kShadowMapPixels);
  // glClear() leaves depth alone while the depth mask is off, so this must come first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Back faces cast, which keeps lit fronts free of shadow acne.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the light, more on steep slopes, so a surface does not shade
  // itself. The lit shader allows a further 0.0015 of the depth range, which is 0.15 units at a
  // radius of 25.
  glPolygonOffset(2, 4);
  gl.depthProgram.StartPass();
  for (const Ref<MeshRenderer>& renderer : meshes) {
    // Bind() is tested last, so only real casters are uploaded, and it must precede IsCut(), which
    // reads the bounds it stores.
    if (!renderer || !renderer->castsShadows || !renderer->mesh || !renderer->mesh->Bind()) continue;
    const Mat4 model = renderer->node->DrawMatrix();
    bool isNew = false;
    const uint32_t program = gl.depthProgram.Use(IsCut(*renderer, model), isNew);
    if (isNew) glUniformMatrix4fv(At(program, "uViewProjection"), 1, GL_FALSE, &lightViewProjection[0][0]);
    glUniformMatrix4fv(At(program, "uModel"), 1, GL_FALSE, &model[0][0]);
    glUniform1f(At(program, "uClipAbove"), ClipHeight(*renderer));
    glDrawElements(GL_TRIANGLES, Count(renderer->mesh->indices), GL_UNSIGNED_INT, nullptr);
  }
  // Left on, the offset would also shift the depths of the visible pass.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

Vec3 Rgb(Color color, float scale = 1) { return Vec3(color.r, color.g, color.b) * scale; }

}  // namespace

void MeshRenderer::OnEnable() { detail::Registry().meshes.emplace_back(this); }
void MeshRenderer::OnDisable() { detail::Unlist(detail::Registry().meshes, static_cast<const MeshRenderer*>(this)); }

void MeshRenderer::CopyFrom(const Component& original) {
  // The mesh below is shared, not duplicated, so both renderers draw from the same GL buffers. A
  // new setting of this class has to be added here to survive copying.
  Tinted::CopyFrom(original);
  const auto& renderer = static_cast<const MeshRenderer&>(original);
  mesh = renderer.mesh;
  castsShadows = renderer.castsShadows;
  receivesShadows = renderer.receivesShadows;
  clipAbove = renderer.clipAbove;
  aboveClipColor = renderer.aboveClipColor;
  clipLineColor = renderer.clipLineColor;
  clipLineThickness = renderer.clipLineThickness;
}

// DrawMeshes() uses the first live entry, so further lights in the list have no effect.
void Light::OnEnable() { detail::Registry().lights.emplace_back(this); }
void Light::OnDisable() { detail::Unlist(detail::Registry().lights, static_cast<const Light*>(this)); }

void detail::DrawMeshes(const Camera& camera, const Mat4& viewProjection) {
  const DrawRegistry& registry = Registry();
  std::vector<Ref<MeshRenderer>> seen;
  for (const Ref<MeshRenderer>& renderer : registry.meshes) {
    // Layer 3 is bit 8, so a camera with layers 9 sees layers 0 and 3. Dead references are dropped
    // here, which lets the draw loop skip that check.
    if (renderer && (camera.layers & (LayerMask{1} << renderer->node->Layer())) != 0) seen.push_back(renderer);
  }
  if (seen.empty()) return;
  MeshGl& gl = PerRun<MeshGl>();
  const Light* light = nullptr;
  for (const Ref<Light>& candidate : registry.lights) {
    if (candidate) {
      light = candidate.Get();
      break;
    }
  }
  const bool hasShadows = light && light->castsShadows;
  const Mat4 lightViewProjection = light ? LightViewProjection(*light) : Mat4(1);
  // Gets the whole registry rather than `seen`, so a mesh on a layer this camera does not show
  // still casts. It runs before the state below is set, because it changes the depth state and the
  // bound program.
  if (hasShadows) DrawShadows(gl, registry.meshes, lightViewProjection);

  // Meshes overwrite what is behind them and the depth test sorts them, so their order does not
  // matter. These settings are not put back afterwards.
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE0);
  // The name is 0 until some light has cast shadows; `uHasShadows` is then false and the shader
  // does not sample it.
  glBindTexture(GL_TEXTURE_2D, gl.shadowMap);
  // The shader wants the direction towards the light, the reverse of the way it shines. Without a
  // light, fixed values keep the meshes visible.
  const Vec3 toLight = light ? -light->node->Forward() : Normalized(Vec3(-0.4F, 1, -0.6F));
  const Vec3 lightColor = light ? Rgb(light->color, light->intensity) : Vec3(0.8F);
  const Vec3 sky = light ? Rgb(light->skyColor) : Vec3(0.6F);
  const Vec3 ground = light ? Rgb(light->groundColor) : Vec3(0.4F);
  const Vec3 viewForward = camera.node->Forward();
  gl.program.StartPass();
  for (const Ref<MeshRenderer>& renderer : seen) {
    if (!renderer->mesh || !renderer->mesh->Bind()) continue;
    const Mat4 model = renderer->node->DrawMatrix();
    bool isNew = false;
    const uint32_t program = gl.program.Use(IsCutOnScreen(*renderer, model), isNew);
    if (isNew) {
      glUniform1i(At(program, "uShadowMap"), 0);
      glUniformMatrix4fv(At(program, "uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
      glUniformMatrix4fv(At(program, "uLightViewProjection"), 1, GL_FALSE, &lightViewProjection[0][0]);
      glUniform3fv(At(program, "uToLight"), 1, &toLight[0]);
      glUniform3fv(At(program, "uLightColor"), 1, &lightColor[0]);
      glUniform3fv(At(program, "uSkyColor"), 1, &sky[0]);
      glUniform3fv(At(program, "uGroundColor"), 1, &ground[0]);
      glUniform3fv(At(program, "uViewForward"), 1, &viewForward[0]);
      // At 0.6 a fully shadowed spot keeps 1 - 0.6 = 0.4 of its sunlight; the ambient part is
      // untouched.
      glUniform1f(At(program, "uShadowStrength"), light ? Clamp01(light->shadowStrength) : 0);
    }
    // From here on the values belong to one mesh and are set for each draw, since meshes share the
    // program and would otherwise inherit the last one's.
    glUniformMatrix4fv(At(program, "uModel"), 1, GL_FALSE, &model[0][0]);
    const Color tint = renderer->color;
    glUniform4f(At(program, "uTint"), tint.r, tint.g, tint.b, tint.a);
    glUniform1f(At(program, "uClipAbove"), ClipHeight(*renderer));
    const Color above = renderer->aboveClipColor;
    glUniform4f(At(program, "uAboveClipColor"), above.r, above.g, above.b, above.a);
    const Color line = renderer->clipLineColor;
    glUniform4f(At(program, "uClipLineColor"), line.r, line.g, line.b, line.a);
    // Zero switches the band off in the shader, and a negative thickness counts as zero.
    glUniform1f(At(program, "uClipLineThickness"), std::max(renderer->clipLineThickness, 0.0F));
    glUniform1i(At(program, "uHasShadows"), hasShadows && renderer->receivesShadows);
    glDrawElements(GL_TRIANGLES, Count(renderer->mesh->indices), GL_UNSIGNED_INT, nullptr);
    ++Gl().drawCalls;
  }
  // Otherwise a later index buffer binding would be recorded in the last mesh's vertex array.
  glBindVertexArray(0);
}

}  // namespace popcomb
