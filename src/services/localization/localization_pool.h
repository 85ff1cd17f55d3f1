// The translations of the game: one dictionary per language, read from the text files under
// content/translations. A key is the English text itself, so a text nobody has translated still reads well.
//
//   const std::shared_ptr<LocalizationPool> pool = LocalizationPool::LoadFolder(Paths::Content() + "/translations");
//
// A file starts with its header lines ("language DE", "completed yes", "included yes") and then holds one
// translation a line: the English text, " = ", the translated text. In the English file a line may hold the key
// alone. "#" starts a comment line, and "\n" in a text is a line break.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace popcomb {

struct SerializableDictionnary {
  std::string key;
  std::string value;
};

struct LocalizationDictionaries {
  std::string language;
  bool isCompleted = false;
  // Whether the language may be chosen.
  bool isIncluded = true;
  std::vector<SerializableDictionnary> dictionaries;
};

struct LocalizationPool {
  bool allNone = false;
  std::vector<LocalizationDictionaries> localizationDictionaries;

  // Every "*.txt" of the folder, in the order of their names. A file that cannot be read is logged and left out.
  static std::shared_ptr<LocalizationPool> LoadFolder(const std::string& folder);
  // The game's own translations.
  static std::shared_ptr<LocalizationPool> Default();
};

// Throws std::runtime_error naming the line of the first fault.
LocalizationDictionaries ParseDictionary(std::string_view text);

// The two Chinese languages go by two codes each: the device gives "ZH-CN" and "ZH-TW", the language popup
// "ZHSI" and "ZHTR". Both name the same dictionary; other codes compare without regard to case.
bool IsSameLanguage(std::string_view code, std::string_view other);

}  // namespace popcomb
