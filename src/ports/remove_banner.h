// What the level's settings screen asks of the remove-ads button under the banner: to go when the level is quit.
// The button implements it and puts itself here while it lives; a handle reads as empty once it is gone.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class IRemoveBanner {
 public:
  // False removes the button for the rest of the scene.
  virtual void ShowHideBannerBuyButton(bool val) = 0;

 protected:
  ~IRemoveBanner() = default;
};

namespace Ports {

// The level's remove-ads button while one exists.
inline Ref<IRemoveBanner>& RemoveBanner() {
  static Ref<IRemoveBanner> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
