// Keeps the node's rectangle inside the screen's safe area, clear of notches and system bars. Put it on a child
// that stretches over the canvas, and the screen's content inside it.
#pragma once

#include "engine/scene/component.h"

namespace popcomb {

class SafeArea final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit() const;
};

}  // namespace popcomb
