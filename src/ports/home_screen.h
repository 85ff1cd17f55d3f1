// What the main menu's start asks of the home tab: to set itself up once the top bar, the nav bar and the effects
// overlay are open; and what the energy spend button of a normal level asks once it has been paid: to play. The
// home tab implements it and puts itself here while it lives.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class IHomeScreen {
 public:
  virtual void InitializeHomeScreenAfterSagaMap() = 0;
  virtual void OnClickMainPlayButton() = 0;
  // Hides the remove-ads button once ads are gone.
  virtual void HideRemoveAdsButton() = 0;

 protected:
  ~IHomeScreen() = default;
};

namespace Ports {

// The main menu's home tab while one exists.
inline Ref<IHomeScreen>& HomeScreen() {
  static Ref<IHomeScreen> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
