// What the economy asks of the main menu's top bar: the lives labels it keeps up to date and the two landing
// points of coin and heart fly-ins. The top bar implements it and puts itself here while it lives; a handle reads
// as empty once it is gone, which is how a level scene, which has no top bar, tells that it has none.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace popcomb {

class ITopBar {
 public:
  // Hands its lives labels to the lives manager again and shows the count or the infinite sign.
  virtual void UpdateLivesUI() = 0;
  // Where coin fly-ins land, and the label that a coin fly-in counts up.
  virtual Ref<Node> CoinsIcon() const = 0;
  virtual Ref<Label> CoinsCountText() const = 0;
  // Where heart fly-ins land.
  virtual Ref<Label> LivesCountText() const = 0;

 protected:
  ~ITopBar() = default;
};

namespace Ports {

// The main menu's top bar while one exists.
inline Ref<ITopBar>& TopBar() {
  static Ref<ITopBar> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
