// The country flags of leaderboard rows and race contestants: fifteen countries and a fallback for any other code.
// One handler lives for the whole run; a later copy removes itself.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "framework/injection/di_container.h"
#include "ports/country_flags.h"
#include "services/save/game_data.h"

namespace popcomb {

// The countries in the order the flag list keeps them: race contestants store an index into it.
inline constexpr std::array<std::string_view, 15> kFlagCountries = {"US", "CA", "FR", "BR", "BE", "CN", "KR", "DE",
                                                                    "IT", "JP", "MY", "SE", "SA", "GB", "TR"};

// The flag index of an upper-case country code, or -1 for a code outside the list.
int FlagIndexOfCountry(std::string_view countryCode);

class CountryHandler final : public Component, public Ombrelix::Injectable, public ICountryFlags {
 public:
  static inline Ref<CountryHandler> Instance;

  // Set by the view.
  std::vector<Sprite> flags;
  Sprite defualtFlag;
  Sprite myFlag;
  std::string countryCode;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  Sprite GetPlayerCountrySprite(const std::string& countryCode) override;
  Sprite GetRandomFlag() override;

 private:
  Ref<GameData> _gameData;
};

// The run's handler with its flags; made once by the project's installer.
void CountryHandlerTemplate(Ref<Node> root);

}  // namespace popcomb
