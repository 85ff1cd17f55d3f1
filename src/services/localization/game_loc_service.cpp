#include "services/localization/game_loc_service.h"

namespace popcomb {

void GameLocService::Init() {
  // The nav bar initialises its service when it opens, and it may open more than once.
  if (_subscription != 0 || !_localization) return;
  _subscription = _localization->OnLanguageChange.Add(this, [this] { ChangeLanguage(); });
}

std::string GameLocService::Localize(std::string_view id) {
  if (!_localization) return std::string(id);
  return _localization->GetTranslation(id, true);
}

void GameLocService::ChangeLanguage() {
  if (OnLanguageChange.HasListeners()) OnLanguageChange();
}

void GameLocService::Dispose() {
  if (_subscription != 0 && _localization) _localization->OnLanguageChange.Remove(_subscription);
  _subscription = 0;
}

}  // namespace popcomb
