// A view into the world: what it sees (layers), how (orthographic or perspective) and where it draws to.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class RenderTexture;

enum class Projection { Orthographic, Perspective };

// A point on the screen seen as a line into the world.
struct Ray {
  Vec3 origin;
  Vec3 direction;  // Unit length.
};

// Looks along its node's forward axis (z, away from the viewer).
class Camera : public Component {
 public:
  Projection projection = Projection::Orthographic;
  // Orthographic: half the height of the view in world units.
  float size = 5;
  // Perspective: the vertical angle in degrees.
  float fieldOfView = 60;
  // A view narrower than this width to height keeps the width it would have at this shape, and sees more height
  // instead, so that nothing at its sides is cut off; 0 lets the height decide alone.
  float minAspect = 0;
  float nearPlane = 0.3F;
  float farPlane = 1000;
  // Cameras draw from the lowest depth up; the lowest that draws to the screen is the main camera.
  int depth = 0;
  LayerMask layers = kAllLayers;
  // Nothing keeps what earlier cameras drew.
  std::optional<Color> clearColor = kBlack;
  // Where it draws instead of the screen.
  std::shared_ptr<RenderTexture> target;
  // The part of the window (or of the target) it fills, from 0,0 at the bottom left to 1,1.
  Rect viewport{{0, 0}, {1, 1}};
  // Four samples a pixel, for views of meshes; 2D edges are smoothed by the pictures themselves.
  bool isMultisampled = false;

  static Ref<Camera> Main();

  // The rectangle it draws into: screen units for the screen, pixels for a target.
  Rect ViewRect() const;
  float Aspect() const;
  // How much taller than `size` or `fieldOfView` say the view is, because it is narrower than `minAspect`.
  float HeightGrowth() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  // The world point under a screen point at a distance along the view.
  Vec3 ScreenToWorld(Vec2 screenPoint, float viewDepth) const;
  // The screen point of a world point; z is its distance along the view.
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  Ray ScreenRay(Vec2 screenPoint) const;
  // How far along the view a world point lies.
  float ViewDepth(Vec3 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void CopyFrom(const Component& original) override;

  uint64_t EnableOrder() const { return _enableOrder; }

 private:
  uint64_t _enableOrder = 0;
};

}  // namespace popcomb
