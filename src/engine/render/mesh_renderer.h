// Lit meshes, the sun that lights them and casts their shadows, and the cut that hides what lies above a height.
#pragma once

#include <limits>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/tinted.h"

namespace popcomb {

class Camera;

// Draws its mesh with its node's pose, tinted by `color` (one colour an instance, over the mesh's own).
class MeshRenderer : public Tinted {
 public:
  std::shared_ptr<const Mesh> mesh;
  bool castsShadows = true;
  bool receivesShadows = true;
  // Everything of it above this world height is cut away, as a city rising out of the ground.
  float clipAbove = std::numeric_limits<float>::infinity();
  // With some alpha, what lies above the cut is not cut away but drawn as a lit silhouette of this colour, laid
  // over its own colours by that alpha: the shape of what is still to be built. It casts no shadow.
  Color aboveClipColor = kClear;
  // A glowing band of this colour, this high, just under the cut.
  Color clipLineColor = kClear;
  float clipLineThickness = 0;

  void OnEnable() override;
  void OnDisable() override;
  void CopyFrom(const Component& original) override;
};

// A directional light: it shines along its node's forward axis. The first live one lights the meshes.
class Light : public Component {
 public:
  Color color{1, 0.97F, 0.9F, 1};
  float intensity = 1;
  // The light from everywhere: from the sky above and the ground below, blended by a surface's slope.
  Color skyColor{0.62F, 0.68F, 0.8F, 1};
  Color groundColor{0.42F, 0.38F, 0.34F, 1};
  bool castsShadows = true;
  // The shadow map covers a cube of this half-size about this point; 0 to 1 dark.
  Vec3 shadowCenter{0, 0, 0};
  float shadowRadius = 25;
  float shadowStrength = 0.6F;

  void OnEnable() override;
  void OnDisable() override;
};

namespace detail {
// For the renderer, inside a camera's pass: the meshes on its layers, with depth.
void DrawMeshes(const Camera& camera, const Mat4& viewProjection);
}  // namespace detail

}  // namespace popcomb
