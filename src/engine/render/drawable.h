// The bases of what the renderer draws: world drawables (sprites, lines, trails, particles) and drawn trees
// (the interface's canvases, which draw their elements themselves in hierarchy order).
#pragma once

#include <cstdint>

#include "engine/scene/tinted.h"

namespace popcomb {

class DrawList;

// Drawn by each camera that sees its layer, back to front: by sorting order, then by depth along the camera's
// view, then in the order they were enabled.
class Drawable : public Tinted {
 public:
  int sortingOrder = 0;

  // Adds this frame's triangles in world units. Called only for live components, once a camera a drawn frame.
  virtual void Draw(DrawList& list) const = 0;
  // A sprite mask draws before everything else its camera sees, into the mask alone.
  virtual bool IsMask() const { return false; }

  void OnEnable() override;
  void OnDisable() override;
  void CopyFrom(const Component& original) override;

  // For the renderer: the place in the order of enabling.
  uint64_t EnableOrder() const { return _enableOrder; }

 private:
  uint64_t _enableOrder = 0;
};

// A tree of interface elements that draws itself.
class DrawnTree : public Component {
 public:
  // Among trees: lower first.
  int sortingOrder = 0;
  // On the screen, over every camera, in screen units. Otherwise in the world, as one drawable of its node's
  // layer, with its sorting order.
  bool isOnScreen = true;

  virtual void DrawTree(DrawList& list) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  uint64_t EnableOrder() const { return _enableOrder; }

 private:
  uint64_t _enableOrder = 0;
};

}  // namespace popcomb
