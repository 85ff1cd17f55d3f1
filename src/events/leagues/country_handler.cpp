/*
 * Registers one handler as the source of country flags and answers with the player's own flag or a
 * random one. The template fills the flag list in the order of the country table, so an index
 * found in that table also picks the sprite.
 */
#include "events/leagues/country_handler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "services/sdk/device_utils.h"

namespace popcomb {

int FlagIndexOfCountry(std::string_view countryCode) {
  const auto found = std::find(kFlagCountries.begin(), kFlagCountries.end(), countryCode);
  return found == kFlagCountries.end() ? -1 : static_cast<int>(found - kFlagCountries.begin());
}

void CountryHandler::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void CountryHandler::OnWake() {
  if (Instance && Instance.Get() != this) {
    // A later copy leaves before it registers, and OnDestroy's check keeps its removal from
    // clearing the first handler's entries.
    Destroy(node);
    return;
  }
  Instance = Ref<CountryHandler>(this);
  Ports::CountryFlags() = Ref<ICountryFlags>(this);
}

void CountryHandler::OnDestroy() {
  if (Instance.Get() != this) return;
  Instance = {};
  Ports::CountryFlags() = {};
}

Sprite CountryHandler::GetPlayerCountrySprite(const std::string& code) {
  std::string country = code;
  if (country.empty()) {
    country = DeviceUtils::GetLocale();
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Only the device's country is written to the record; a code passed in is not.
    if (_gameData) _gameData->SetPlayerCountry(country);
  }
  const int index = FlagIndexOfCountry(country);
  myFlag = index >= 0 && index < static_cast<int>(flags.size()) ? flags[static_cast<size_t>(index)] : defualtFlag;
  return myFlag;
}

Sprite CountryHandler::GetRandomFlag() {
  if (flags.empty()) return defualtFlag;
  return flags[static_cast<size_t>(Random::Looks().Range(0, static_cast<int>(flags.size())))];
}

void CountryHandlerTemplate(Ref<Node> root) {
  root->SetName("CountryHandler");
  const Ref<CountryHandler> handler = root->Add<CountryHandler>();
  // The order must stay that of kFlagCountries: "CA" has index 1, so "flags/ca" must be the second
  // sprite.
  for (const std::string_view country : kFlagCountries) {
    std::string name = "flags/";
    for (const char c : country) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    handler->flags.emplace_back(name);
  }
  handler->defualtFlag = Sprite("flags/generic");
}

}  // namespace popcomb
