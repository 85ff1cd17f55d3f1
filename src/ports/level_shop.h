// What the shop asks of a level when it opens over one: the booster bar, whose panels close with the shop and
// whose counts change with a purchase, and the two coin offers (out of moves, zone lock), whose coin labels are
// read again when the shop closes. Each implements its interface and puts itself here while it lives.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class ILevelBoosterBar {
 public:
  virtual void UpdateBoostersUI() = 0;
  // Closes the buy and hint panels.
  virtual void OnClickExitBooster() = 0;
  // Lays the bar out again for a new screen size.
  virtual void InitInGameBoostersUIManager() = 0;

 protected:
  ~ILevelBoosterBar() = default;
};

class ILevelCoinOffer {
 public:
  virtual bool IsOfferVisible() const = 0;
  virtual void UpdateCoinsText() = 0;

 protected:
  ~ILevelCoinOffer() = default;
};

namespace Ports {

// The level's booster bar while one exists.
inline Ref<ILevelBoosterBar>& BoosterBar() {
  static Ref<ILevelBoosterBar> instance;
  return instance;
}
// The out-of-moves offer while one exists.
inline Ref<ILevelCoinOffer>& MoreMovesOffer() {
  static Ref<ILevelCoinOffer> instance;
  return instance;
}
// The zone-lock offer while one exists.
inline Ref<ILevelCoinOffer>& ZoneLockOffer() {
  static Ref<ILevelCoinOffer> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
