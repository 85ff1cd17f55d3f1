// What the main menu's start asks of the home tab: to set itself up once the top bar, the nav bar and the effects
// overlay are open; what the energy spend button of a normal level asks once it has been paid: to play; and what
// the economy asks of it: the column its home buttons stand in, a place on the saga map for a feature not yet
// unlocked, and to drop the remove-ads button once ads are gone. The home tab implements it and puts itself here
// while it lives.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace popcomb {

class IHomeScreen {
 public:
  virtual void InitializeHomeScreenAfterSagaMap() = 0;
  virtual void OnClickMainPlayButton() = 0;
  // The left column of feature buttons.
  virtual Ref<Node> LeftColumn() const = 0;
  // Hides the remove-ads button once ads are gone.
  virtual void HideRemoveAdsButton() = 0;
  // Puts a feature's icon on the saga map's stage of level `levelIndex` + 1; false when no saga map shows.
  virtual bool ShowMetaOnSagaMap(Ref<Node> metaIcon, int levelIndex) = 0;
  // The play button offers the tower minigame: it opens the tower's start popup rather than a level.
  virtual bool IsOfferingMinigame() const = 0;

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
