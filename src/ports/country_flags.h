// What a leaderboard row asks for its flag: the player's own country's, or any one for a simulated player. The
// country handler lives for the whole run and puts itself here.
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"

namespace popcomb {

class ICountryFlags {
 public:
  // An empty code takes the device's country and keeps it as the player's.
  virtual Sprite GetPlayerCountrySprite(const std::string& countryCode) = 0;
  virtual Sprite GetRandomFlag() = 0;

 protected:
  ~ICountryFlags() = default;
};

namespace Ports {

inline Ref<ICountryFlags>& CountryFlags() {
  static Ref<ICountryFlags> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
