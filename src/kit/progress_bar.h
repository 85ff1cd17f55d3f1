// A progress bar: a dark groove with a white rim, a green fill with round ends, and a count over it ("3 / 5").
//
//   auto bar = Kit::ProgressBar(panel);
//   bar->Set(3, 5);
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_driver.h"

namespace popcomb::Kit {

inline constexpr Vec2 kProgressBarSize{500, 60};

// What a progress bar shows, on its node. It places its fill whenever the bar is laid out, so a bar that stretches
// with its screen stays right.
class Progress final : public Component, public LayoutDriver {
 public:
  Ref<Image> fill;
  Ref<popcomb::Label> label;

  // Shows `done` of `total` in the fill and as "done / total".
  void Set(int done, int total);
  // Only the fill, 0 to 1, for a bar whose label says something else ("2:15", "Full").
  void SetFill(float fraction);
  float Fill() const { return _fraction; }

  void Arrange(const Rect& ownRect) override;

 private:
  float _fraction = 0;
};

Ref<Progress> ProgressBar(Ref<Node> parent, Vec2 size = kProgressBarSize);

}  // namespace popcomb::Kit
