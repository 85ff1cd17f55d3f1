/*
 * Makes one button for each entry of a fixed table and turns a pressed button's name back into the
 * language code. OnCreated builds the buttons once, while the close button is subscribed on
 * opening and released on closing.
 */
#include "services/localization/language_popup.h"

namespace popcomb {

const std::vector<std::pair<std::string, std::string>>& LanguagePopup::ButtonTextToLanguageCode() {
  static const std::vector<std::pair<std::string, std::string>> kTable = {
      {"English", "EN"},    {"Deutsch", "DE"},   {"Italiano", "IT"},   {"Español", "ES"},
      {"Français", "FR"},   {"Português", "PT"}, {"Nederlands", "NL"}, {"简体中文", "ZHSI"},
      {"繁體中文", "ZHTR"}, {"日本語", "JA"},    {"Русский", "RU"},
  };
  return kTable;
}

void LanguagePopup::OnCreated() {
  if (!_buttonTemplate || !_buttonsContainer) return;
  for (const auto& [displayName, code] : ButtonTextToLanguageCode()) {
    const Kit::ButtonParts button = _buttonTemplate(_buttonsContainer, displayName);
    button.node->SetName(displayName);
    // The name is captured by copy, so the handler owns its text after the loop has moved on.
    button->onClick.Add(this, [this, name = displayName] { ChooseLanguage(name); });
  }
}

void LanguagePopup::OnOpening() {
  // The zero check keeps a repeated opening from adding a second listener.
  if (_closeButton && _closeSubscription == 0) {
    _closeSubscription = _closeButton->onClick.Add(this, [this] { UI_Close(); });
  }
}

void LanguagePopup::OnClosing() {
  if (_closeButton && _closeSubscription != 0) _closeButton->onClick.Remove(_closeSubscription);
  _closeSubscription = 0;
}

void LanguagePopup::ChooseLanguage(std::string_view displayName) {
  for (const auto& [name, code] : ButtonTextToLanguageCode()) {
    if (name != displayName) continue;
    if (_localization) _localization->SetLanguage(code, true);
    if (Localization::instance) Localization::instance->SetLanguage(code, true);
    // A name outside the table ends the loop without changing the language.
    return;
  }
}

}  // namespace popcomb
