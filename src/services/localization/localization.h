// The language the game speaks: chosen at start from the device's language, English when the pool has no
// dictionary for it, and changed for the rest of the run from the language popup. Every label with a Translator
// that is switched on shows its key's translation.
//
//   node->Add<Localization>(LocalizationPool::Default());
//   label->text = Localization::instance->GetTranslation("Settings", true);
//   Localization::instance->SetLanguage("DE", true);
//
// The choice lives in memory only, so each start asks the device again.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "kit/button.h"
#include "kit/popup.h"
#include "services/localization/localization_pool.h"

namespace popcomb {

// The language code of a device locale such as "en-GB" or "zh-Hant-TW": the languages the game knows by their
// codes, both Chinese scripts, and "EN" for every other language.
std::string DeviceLanguageCode(std::string_view locale);

class Localization final : public Component {
 public:
  // The one of the run; a second one destroys itself.
  static inline Ref<Localization> instance;

  explicit Localization(std::shared_ptr<const LocalizationPool> pool = {}) : actualPool(std::move(pool)) {}

  // The code in use.
  std::string language;
  // The dictionary in use; -1 until a language is found.
  int languageIndex = -1;
  std::shared_ptr<const LocalizationPool> actualPool;

  bool debugKeysActive = false;
  Key debugKeyForNextLanguage = static_cast<Key>('l');
  Key debugKeyForLongestStringMode = static_cast<Key>('o');
  bool debugLongestStringModeEnabled = false;
  int debugCurLanguageIndex = 0;

  Event<> OnLanguageChange;

  void OnWake() override;
  // The debug keys; only debug builds keep the component switched on for them.
  void OnFrame() override;

  // The start-up choice: the forced language when one is set, else the device's.
  void Init();
  // In the language in use, choosing one first when none is found yet.
  std::string GetTranslation(std::string_view key, bool logError = true);
  // A key that the language lacks reads as the key itself; a language the pool lacks reads as English.
  std::string GetTranslation(std::string_view key, std::string_view languageCode, bool logError);
  // With `refresh`, every label is translated again and the listeners hear of it.
  void SetLanguage(std::string code, bool refresh);

  const std::string& ForcedLanguage() const { return forcedLanguage; }
  // Runs the start-up choice again.
  void SetForcedLanguage(std::string code);
  const std::string& Language() const { return language; }
  // Every key of the dictionary in use.
  const std::vector<std::string>& DictionnaryKeys();

 private:
  void FindLanguage();
  int IndexOf(std::string_view code, bool isIncludedOnly) const;
  void TranslateAllLabels();

  std::string forcedLanguage;
  std::vector<std::string> dictionnaryKeys;
};

// Shows its key's translation on the label of its node. Switched off, it leaves the label to whoever writes it.
class Translator final : public Component {
 public:
  // The key comes with the component: added to a shown label, it translates as it wakes.
  explicit Translator(std::string key = {}) : key(std::move(key)) {}

  std::string key;
  int index = 0;
  bool AtStart = true;
  bool AtEnable = true;

  void OnEnable() override;
  void OnFirstFrame() override;

  void Translate();

 private:
  // A right-to-left language mirrors the label's alignment; this is the alignment it was laid out with.
  bool _isRightToLeft = false;
  TextAlign _authoredAlign = TextAlign::Center;
};

// Gives the label a Translator for `key`, so it shows the key's translation now and after each language change.
// The key is the English text, which the label shows until the run's localisation is up.
//
//   Translated(Kit::Text(popup.body, "Close early and there is no reward.", Kit::Small()),
//              "Close early and there is no reward.");
Ref<Label> Translated(Ref<Label> label, std::string key);
// The same keyed by the text it was built with: a fixed label, a button's label, a popup's title.
//
//   const Kit::ButtonParts next = Translated(Kit::Button(row, Kit::Green, "Next"));
Ref<Label> Translated(Ref<Label> label);
Kit::ButtonParts Translated(Kit::ButtonParts button);
Kit::PopupParts Translated(Kit::PopupParts popup);

// Marks a text of a table as a key that a label takes later, so that the check of the translations finds it.
constexpr const char* TranslationKey(const char* text) { return text; }

// Moves a translated label to another key, such as a tab's title that a feature renames; a label without a
// Translator just shows the key.
void SetTranslated(Ref<Label> label, std::string key);

// The key's translation in the run's language, or the key itself when no localisation runs: for a text that is
// written again while it shows, such as a countdown.
std::string Localized(std::string_view key);

// `text` with each "{0}" replaced by `value`: Localized("Reward in {0}") with the seconds left. A text with more
// than one value names the others "{1}", "{2}"... and fills each by its index.
std::string WithValue(std::string text, std::string_view value, int index = 0);
// `text` with "{0}", "{1}"... replaced by the values in their order: WithValues(Localized("{0}d {1}h"), {"6", "23"}).
std::string WithValues(std::string text, std::initializer_list<std::string> values);

}  // namespace popcomb
