// The base of components that draw in 2D: sprites, lines, trails, particles and the interface's images and labels.
#pragma once

#include "engine/scene/tinted.h"

namespace popcomb {

class DrawList;

class Drawable : public Tinted {
 public:
  // World drawables are drawn by each camera that sees their layer, back to front: by sorting order, then by
  // depth along the camera's view, then in the order they were enabled. Interface drawables are drawn by their
  // canvas in hierarchy order instead, and ignore these.
  int sortingOrder = 0;

  // Adds this frame's triangles. Called only for live components, at most once a camera a drawn frame.
  virtual void Draw(DrawList& list) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace popcomb
