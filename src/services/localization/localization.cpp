/*
 * Looks up texts by key in the chosen language's dictionary and keeps labels in step with that
 * choice. Init takes the forced language or else the device's, FindLanguage turns it into
 * languageIndex, and GetTranslation reads through that index. SetLanguage makes a new choice and,
 * when asked to refresh, reruns the enabled translators before it tells the listeners. Translator
 * carries a key for one label, and the free functions attach it, change its key or fill in
 * placeholders.
 */
#include "services/localization/localization.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/window.h"

namespace popcomb {
namespace {

constexpr std::string_view kEnglish = "EN";
constexpr std::string_view kRightToLeft = "HE";

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  return lower;
}

// "zh-Hant-TW" -> {"zh", "hant", "tw"}.
std::vector<std::string> LocaleParts(std::string_view locale) {
  std::vector<std::string> parts;
  std::string part;
  for (const char letter : locale) {
    if (letter == '-' || letter == '_' || letter == '.') {
      parts.push_back(Lower(part));
      part.clear();
      // What follows the dot is an encoding, not part of the language: "de_DE.UTF-8" gives {"de",
      // "de"}.
      if (letter == '.') return parts;
      continue;
    }
    part += letter;
  }
  // The last part has no separator behind it. Adding it here also means the list is never empty,
  // so DeviceLanguageCode can take front() even of an empty locale.
  parts.push_back(Lower(part));
  return parts;
}

}  // namespace

std::string DeviceLanguageCode(std::string_view locale) {
  const std::vector<std::string> parts = LocaleParts(locale);
  const std::string& spoken = parts.front();
  if (spoken == "zh") {
    // The script or region may stand at different places: "zh-TW" and "zh-Hant-TW" both give
    // ZH-TW, while "zh" or "zh-Hans-CN" gives ZH-CN.
    for (size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return "ZH-TW";
    }
    return "ZH-CN";
  }
  struct Known {
    std::string_view spoken;
    std::string_view code;
  };
  // Hebrew and Indonesian also go by their old codes "iw" and "in" on some devices.
  static constexpr Known kKnown[] = {{"ar", "AR"}, {"fr", "FR"}, {"de", "DE"}, {"he", "HE"}, {"iw", "HE"},
                                     {"id", "ID"}, {"in", "ID"}, {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"},
                                     {"pt", "PT"}, {"ru", "RU"}, {"es", "ES"}, {"th", "TH"}};
  for (const Known& known : kKnown) {
    if (spoken == known.spoken) return std::string(known.code);
  }
  // A language outside the table, such as "sv-SE", falls back to English.
  return std::string(kEnglish);
}

void Localization::OnWake() {
  // A duplicate leaves before Init, so it neither replaces the instance nor chooses a language.
  if (instance && instance != Ref<Localization>(this)) {
    Destroy(node);
    return;
  }
  instance = this;
  debugKeysActive = kIsDebugBuild;
  // Only the debug keys need frames.
  SetEnabled(debugKeysActive);
  Init();
  node->MakePersistent();
}

void Localization::Init() {
  // A forced language wins over the device. Otherwise only the first preferred locale is
  // considered, and an empty list means English.
  if (forcedLanguage.empty()) {
    const std::vector<std::string> locales = Device::PreferredLocales();
    language = locales.empty() ? std::string(kEnglish) : DeviceLanguageCode(locales.front());
  } else {
    language = forcedLanguage;
  }
  FindLanguage();
}

int Localization::IndexOf(std::string_view code, bool isIncludedOnly) const {
  if (!actualPool) return -1;
  const std::vector<LocalizationDictionaries>& dictionaries = actualPool->localizationDictionaries;
  for (size_t i = 0; i < dictionaries.size(); ++i) {
    // Choosing a language skips dictionaries that are not included, while a lookup by explicit
    // code may still read them.
    if (isIncludedOnly && !dictionaries[i].isIncluded) continue;
    if (IsSameLanguage(dictionaries[i].language, code)) return static_cast<int>(i);
  }
  return -1;
}

void Localization::FindLanguage() {
  // The cached keys belong to the previous language; DictionnaryKeys fills them again when asked.
  dictionnaryKeys.clear();
  if (!actualPool) {
    Log::Error("NO LOCALIZATION POOL FOUND");
    languageIndex = -1;
    return;
  }
  languageIndex = IndexOf(language, true);
  if (languageIndex == -1 && language != kEnglish) {
    // The code is changed along with the index, so Language() reports English when English is what
    // is shown.
    language = kEnglish;
    languageIndex = IndexOf(language, true);
  }
  if (languageIndex == -1) Log::Error("ENGLISH NOT FOUND IN THE LOCALIZATION POOL");
}

std::string Localization::GetTranslation(std::string_view key, bool logError) {
  // Tries the choice again, so a pool assigned after the first attempt is still picked up.
  if (languageIndex == -1) Init();
  // Without a pool or without English there is nothing to read from; the choice above has said why.
  if (languageIndex == -1) {
    Log::Error("No language to translate \"{}\" into", key);
    return {};
  }
  const std::string dictionaryLanguage = actualPool->localizationDictionaries[languageIndex].language;
  return GetTranslation(key, dictionaryLanguage, logError);
}

std::string Localization::GetTranslation(std::string_view key, std::string_view languageCode, bool logError) {
  int found = IndexOf(languageCode, false);
  if (found == -1) {
    Log::Warning("Language {} not founded switch to English", languageCode);
    found = IndexOf(kEnglish, false);
    // Without a pool both searches give -1, so this return also keeps the loop below from reading
    // an empty actualPool.
    if (found == -1) {
      Log::Error("English not found");
      return {};
    }
  }
  for (const SerializableDictionnary& entry : actualPool->localizationDictionaries[found].dictionaries) {
    // The first entry with the key wins if the dictionary holds it twice.
    if (entry.key == key) return entry.value;
  }
  if (logError) Log::Warning("Key <color=cyan>{}</color> not founded for language {}", key, languageCode);
  // A missing key is returned as the text, so the label shows the key rather than nothing.
  return std::string(key);
}

void Localization::SetLanguage(std::string code, bool refresh) {
  language = std::move(code);
  // A code with no included dictionary ends up as English here, and the refresh below still runs.
  FindLanguage();
  if (!refresh) return;
  // Labels go first, so a listener that reads them finds the new language.
  TranslateAllLabels();
  if (OnLanguageChange.HasListeners()) OnLanguageChange();
}

void Localization::SetForcedLanguage(std::string code) {
  forcedLanguage = std::move(code);
  // Labels and listeners are not refreshed by this call. An empty code returns the choice to the
  // device's language.
  Init();
}

const std::vector<std::string>& Localization::DictionnaryKeys() {
  if (dictionnaryKeys.empty() && languageIndex != -1) {
    for (const SerializableDictionnary& entry : actualPool->localizationDictionaries[languageIndex].dictionaries) {
      dictionnaryKeys.push_back(entry.key);
    }
  }
  return dictionnaryKeys;
}

void Localization::TranslateAllLabels() {
  // A translator is switched off where the label shows something of its own, such as the player's name.
  for (const Ref<Translator> translator : FindComponents<Translator>()) {
    if (translator->IsEnabled()) translator->Translate();
  }
}

void Localization::OnFrame() {
  if (!debugKeysActive) return;
  if (Input::KeyPressed(debugKeyForNextLanguage) && actualPool && !actualPool->localizationDictionaries.empty()) {
    const int count = static_cast<int>(actualPool->localizationDictionaries.size());
    // Wraps from the last dictionary to the first, and an index of -1 starts at 0.
    debugCurLanguageIndex = (languageIndex + 1) % count;
    SetLanguage(actualPool->localizationDictionaries[debugCurLanguageIndex].language, true);
    Log::Info("Language: {}", language);
  }
  if (Input::KeyPressed(debugKeyForLongestStringMode)) debugLongestStringModeEnabled = !debugLongestStringModeEnabled;
}

void Translator::OnEnable() {
  // TranslateAllLabels passes over disabled translators, so one with AtEnable set catches up here
  // on a language change it missed.
  if (AtEnable) Translate();
}

void Translator::OnFirstFrame() {
  if (AtStart) Translate();
}

void Translator::Translate() {
  const Ref<Localization> localization = Localization::instance;
  const Ref<Label> label = node->Get<Label>();
  if (!localization || !label) return;
  const std::string text = localization->GetTranslation(key, true);
  if (label->text != text) {
    label->text = text;
    // What lays the label out beside others, such as a button's line, makes room for the new length.
    const Ref<Node> parent = node->Parent();
    if (const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : Ref<RectTransform>()) rect->MarkDirty();
  }
  // The alignment is recorded only while it is not mirrored. A second pass in Hebrew would
  // otherwise take the mirrored Right as authored and turn it back to Left. Leaving Hebrew
  // restores the recorded value.
  if (!_isRightToLeft) _authoredAlign = label->style.align;
  _isRightToLeft = localization->Language() == kRightToLeft;
  TextAlign align = _authoredAlign;
  if (_isRightToLeft && align == TextAlign::Left) {
    align = TextAlign::Right;
  } else if (_isRightToLeft && align == TextAlign::Right) {
    align = TextAlign::Left;
  }
  label->style.align = align;
}

Ref<Label> Translated(Ref<Label> label, std::string key) {
  // Translate does nothing without a Localization, so an empty label then shows its key.
  if (label->text.empty()) label->text = key;
  const Ref<Translator> translator = label->node->Add<Translator>(std::move(key));
  // Written at once, for a label built after the language was chosen and read before its first frame.
  translator->Translate();
  return label;
}

Ref<Label> Translated(Ref<Label> label) {
  // The key is copied out first because the label handle is moved in the call.
  std::string key = label->text;
  return Translated(std::move(label), std::move(key));
}

Kit::ButtonParts Translated(Kit::ButtonParts button) {
  if (button.label) Translated(button.label);
  return button;
}

Kit::PopupParts Translated(Kit::PopupParts popup) {
  if (popup.title) Translated(popup.title);
  return popup;
}

void SetTranslated(Ref<Label> label, std::string key) {
  if (!label) return;
  const Ref<Translator> translator = label->node->Get<Translator>();
  // A label without a translator shows the given text as it is, untranslated.
  if (!translator) {
    label->text = std::move(key);
    return;
  }
  // Copied before the key is moved below; it also stays on the label when there is no Localization
  // to translate it.
  label->text = key;
  translator->key = std::move(key);
  translator->Translate();
}

std::string Localized(std::string_view key) {
  return Localization::instance ? Localization::instance->GetTranslation(key, true) : std::string(key);
}

std::string WithValue(std::string text, std::string_view value, int index) {
  const std::string placeholder = "{" + std::to_string(index) + "}";
  // The search resumes behind the inserted value, so a value that itself contains the placeholder
  // cannot loop forever. "{0}/{0}" with "5" becomes "5/5".
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

std::string WithValues(std::string text, std::initializer_list<std::string> values) {
  int index = 0;
  // The position in the list is the placeholder's number: "{0} of {1}" with "3" and "10" becomes
  // "3 of 10".
  for (const std::string& value : values) text = WithValue(std::move(text), value, index++);
  return text;
}

}  // namespace popcomb
