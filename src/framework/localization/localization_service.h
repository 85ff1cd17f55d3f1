// What the framework asks of the game's localisation: texts by id, and word when the player picks another
// language. Listeners name an owner, so a label that goes stops listening with it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace popcomb::Ombrelix {

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
  virtual void Init() = 0;
  virtual std::string Localize(std::string_view id) = 0;
  // Raises OnLanguageChange.
  virtual void ChangeLanguage() = 0;

  Event<> OnLanguageChange;
};

}  // namespace popcomb::Ombrelix
