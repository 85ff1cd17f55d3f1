// The root of a tree of interface elements, which it lays out and draws in hierarchy order. On the screen its
// units are screen units, over every camera; in the world it is one drawable of its node's layer, in world units,
// and its rectangle is its own size about its node (for labels over things in the world).
//
//   auto canvas = NewCanvas("Game UI", 10);
//   auto panel = NewPanel(canvas->node, Anchors::Stretch());
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class Canvas final : public DrawnTree {
 public:
  // On the screen: the whole window rather than the game's centred part, for backdrops that fill a wide window.
  bool coversWindow = false;
  // Off: touches pass through it to what lies below.
  bool receivesTouches = true;
  // In the world: one window pixel in world units where it is shown, so that its text is rasterised sharp.
  float worldUnitsPerPixel = 0.01F;

  // Its rectangle in its own units.
  Rect RootRect() const;
  // From world units to the canvas's.
  Mat4 ToCanvas() const;
  // Canvases that draw their elements themselves, on the screen and within another canvas, are counted here in
  // the order they were enabled; later ones take touches first among those of one sorting order.
  int EnableCount() const { return _enableCount; }

  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }
  void DrawTree(DrawList& list) const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _enableCount = 0;
};

}  // namespace popcomb
