// Every text the game looks up in the translations, checked against every language the language popup offers:
// each language has each key, keeps its placeholders, and has no key that nothing looks up under that spelling;
// the fonts draw every character of every language.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economy/shop_rules.h"
#include "engine/core/paths.h"
#include "engine/text/font_set.h"
#include "engine/text/fonts.h"
#include "events/leagues/leagues_rules.h"
#include "framework/ui/nav_bar_view.h"
#include "home/diorama_cities.h"
#include "rewards/quests_utils.h"
#include "services/localization/localization.h"
#include "services/localization/localization_pool.h"

namespace popcomb {
namespace {

namespace fs = std::filesystem;

// The calls that hand a fixed text to the translations, and which of their arguments is the key. Besides the
// look-ups themselves, the views' own helpers that pass a text on to a Translator.
const std::map<std::string, std::vector<int>>& KeyArguments() {
  // Positions count from 0, so BuildPlainCard {2, 3} takes its third and fourth arguments as two
  // separate keys. A helper that starts to pass text on to the translations needs an entry here,
  // or the scan passes over the keys given to it.
  static const std::map<std::string, std::vector<int>> calls = {
      {"Translated", {1}},
      {"Localized", {0}},
      {"GetTranslation", {0}},
      {"Localize", {0}},
      {"PlainButton", {2}},
      {"BuildToggle", {1}},
      {"face", {2}},
      {"BuildPlainCard", {2, 3}},
      {"PopupFrame", {1}},
      {"TabPageChrome", {1}},
      {"ComingSoonCard", {3}},
      {"SetTranslated", {1}},
      {"TranslationKey", {0}},
      {"Panel", {2}},
      {"PanelLayer", {2}},
      {"AddHint", {1}},
      {"ColumnHeader", {2}},
      {"stamp", {2}},
      {"SpendEnergyButtonView", {2}},
      {"Sheet", {1}},
  };
  return calls;
}

// The kit's widgets that Translated() takes whole, and which argument is their text.
const std::map<std::string, int>& BuiltWithText() {
  // A view's own shorthand for a text keeps the kit's order: parent, then text.
  static const std::map<std::string, int> widgets = {
      {"Kit::Text", 1}, {"Kit::Button", 2}, {"Kit::Popup", 1}, {"Text", 1}};
  return widgets;
}

// The cast matters because std::isalnum is undefined for negative values, and the bytes of
// non-ASCII characters in a source file can be negative as plain char.
bool IsWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// The call's arguments, from just after its "(" to its ")": top-level commas split them; parentheses, braces and
// string literals nest.
std::vector<std::string> Arguments(const std::string& code, size_t open) {
  // Starting with one empty argument keeps back() valid from the first character on. A call
  // without arguments therefore yields one empty string, which Literal() turns into no key.
  std::vector<std::string> arguments(1);
  int depth = 0;
  for (size_t at = open; at < code.size(); ++at) {
    const char letter = code[at];
    // A literal is copied whole, quotes included, so that a comma or bracket inside a text neither
    // splits the argument nor changes the depth. Literal() needs the quotes later to recognise it.
    if (letter == '"') {
      const size_t start = at;
      for (++at; at < code.size() && code[at] != '"'; ++at) {
        // Skips the character behind a backslash, so that \" does not end the literal.
        if (code[at] == '\\') ++at;
      }
      arguments.back() += code.substr(start, at - start + 1);
      continue;
    }
    if (letter == '(' || letter == '{' || letter == '[') ++depth;
    if (letter == ')' || letter == '}' || letter == ']') {
      // At depth 0 this bracket closes the call itself; deeper down the same test steps one level
      // out. For "a, {1, 2})" the brace raises depth to 1, its inner comma is kept, "}" brings
      // depth back to 0 and ")" returns "a" and " {1, 2}".
      if (depth-- == 0) return arguments;
    }
    if (letter == ',' && depth == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += letter;
    }
  }
  // Reached when the code ends before the call closes; what was gathered so far is returned.
  return arguments;
}

// The text of an argument that is one string literal, with its escapes read; empty for anything else.
std::string Literal(const std::string& argument) {
  const size_t first = argument.find_first_not_of(" \t\n");
  const size_t last = argument.find_last_not_of(" \t\n");
  // A lone quote mark would be both the first and the last character, hence the check that they
  // differ.
  if (first == std::string::npos || argument[first] != '"' || argument[last] != '"' || last == first) return {};
  std::string text;
  for (size_t at = first + 1; at < last; ++at) {
    // An argument such as "a" + name + "b" begins and ends with a quote too. The bare quote inside
    // it gives it away, as escaped quotes are consumed below before they get here.
    if (argument[at] == '"') return {};  // Two literals, or an expression.
    if (argument[at] == '\\' && at + 1 < last) {
      ++at;
      // \n becomes a real line break, and any other escape gives the character behind the
      // backslash, so \" reads as a quote. The key must hold the same characters as the running
      // game's text, or it would not match the dictionary's key.
      text += argument[at] == 'n' ? '\n' : argument[at];
      continue;
    }
    text += argument[at];
  }
  return text;
}

// One text that needs a translation, with its origin, so that a failure can name the place to look
// at.
struct KeyUse {
  std::string key;
  std::string where;  // File and line.
};

// Gathers keys from two sides: literals in the calls found under `folder`, then texts that live in
// tables and content and reach the translations through variables, where the scan cannot see them.
// The second part is added whatever folder is given. A key used in several places appears once for
// each.
std::vector<KeyUse> KeysInSource(const fs::path& folder) {
  std::vector<KeyUse> uses;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream read;
    read << file.rdbuf();
    // The whole file is held as one string because a call may spread its arguments over several
    // lines.
    const std::string code = read.str();
    for (const auto& [name, positions] : KeyArguments()) {
      // The search resumes one character further on, not behind the call, so calls nested in
      // another call's arguments are found as well.
      for (size_t at = code.find(name + "("); at != std::string::npos; at = code.find(name + "(", at + 1)) {
        // Rejects matches inside a longer name, as "Translated(" inside "SetTranslated(", and
        // calls on an object with a dot. Names behind "::" or "->" still pass.
        if (at > 0 && (IsWordLetter(code[at - 1]) || code[at - 1] == '.')) continue;
        std::vector<std::string> arguments = Arguments(code, at + name.size() + 1);
        std::vector<int> keyAt = positions;
        // Translated(Kit::Button(row, tone, "Next")): keyed by the text the widget is built with.
        if (name == "Translated" && arguments.size() == 1) {
          // The widget call has to open the argument, after white space. The comparison includes
          // the "(", so a longer name that merely begins like a widget is not taken for it.
          const size_t start = arguments[0].find_first_not_of(" \t\n");
          for (const auto& [widget, position] : BuiltWithText()) {
            if (start == std::string::npos || arguments[0].compare(start, widget.size() + 1, widget + "(") != 0) {
              continue;
            }
            // Splits the widget's own arguments and reads the key from those instead.
            // "Kit::Button(" is 12 characters long, so with start 0 the split begins at index 12
            // and position 2 is "Next".
            arguments = Arguments(arguments[0], start + widget.size() + 1);
            keyAt = {position};
            break;
          }
        }
        for (const int position : keyAt) {
          // A call may have fewer arguments than the position needs, for instance Translated()
          // around a single argument that is no known widget.
          if (position >= static_cast<int>(arguments.size())) continue;
          const std::string key = Literal(arguments[position]);
          // Keys that are variables or expressions come back empty, and so does the literal "",
          // which stands for no text to translate.
          if (key.empty()) continue;
          // Counts the line breaks before the call's name, so the line reported is where the call
          // begins, even if the key stands further down.
          const auto line = std::count(code.begin(), code.begin() + static_cast<long>(at), '\n') + 1;
          uses.push_back({key, fs::relative(entry.path(), folder.parent_path()).string() + ":" + std::to_string(line)});
        }
      }
    }
  }
  for (const Ombrelix::NavButtonData& button : Ombrelix::DefaultNavButtons()) {
    uses.push_back({button.name, "the nav bar's tabs"});
  }
  for (const ShopProduct& product : ShopProducts()) uses.push_back({std::string(product.title), "the shop's products"});
  for (const char* league : Leagues::LeaguesNames) uses.push_back({league, "the leagues' names"});
  const QuestLists& quests = ShippedQuestLists();
  // The list holds pointers, so neither quest list is copied.
  for (const std::vector<Quest>* list : {&quests.WeeklyQuests, &quests.WeeklyQuestsZoning}) {
    for (const Quest& quest : *list) uses.push_back({quest.QuestString, "the weekly quests"});
  }
  std::ifstream citiesFile(fs::path(Paths::Content()) / "cities.json");
  std::stringstream cities;
  cities << citiesFile.rdbuf();
  const DioramaCitiesRecord record = ParseDioramaCities(cities.str(), "cities.json");
  for (const DioramaCityRecord& city : record.cities) uses.push_back({city.cityName, "the cities"});
  // The coming-soon entry is kept apart from the list of cities and has to be added by itself.
  uses.push_back({record.comingSoon.cityName, "the cities"});
  return uses;
}

// Decodes UTF-8 into code points, which the font check needs because it asks character by
// character. The text is expected to be valid UTF-8; bytes are not verified.
std::vector<char32_t> Characters(const std::string& text) {
  std::vector<char32_t> codes;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask removes the length bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The second condition keeps a sequence cut off at the end of the text from reading past it.
    for (int i = 1; i < length && at + i < text.size(); ++i) code = (code << 6) | (text[at + i] & 0x3F);
    codes.push_back(code);
    at += length;
  }
  return codes;
}

// The project's root is taken as the parent of the content folder. canonical() resolves links and
// ".." first, so that parent_path() gives the real parent; it throws if the folder does not exist.
fs::path SourceRoot() { return fs::canonical(Paths::Content()).parent_path(); }

// The result points into the pool, so the caller must keep the pool alive while using it. It is
// null if the pool has no such language.
const LocalizationDictionaries* Find(const LocalizationPool& pool, std::string_view code) {
  for (const LocalizationDictionaries& dictionary : pool.localizationDictionaries) {
    if (IsSameLanguage(dictionary.language, code)) return &dictionary;
  }
  return nullptr;
}

// The codes of the language popup's entries.
const std::vector<std::string> kPopupLanguages = {"EN", "DE", "IT", "ES", "FR", "PT", "NL", "ZHSI", "ZHTR", "JA", "RU"};

// "{0}", "\n" and "<...>" markup, in their order, which a translation keeps as they stand.
std::multiset<std::string> Markup(const std::string& text) {
  // A multiset compares how often each mark occurs and not where. A translation may put {1} before
  // {0}, as its grammar needs, but dropping or doubling a mark shows up as a difference.
  std::multiset<std::string> marks;
  for (size_t at = 0; at < text.size(); ++at) {
    const char close = text[at] == '{' ? '}' : text[at] == '<' ? '>' : '\0';
    // Stored as a backslash and an "n", so that a failure message shows the mark instead of
    // breaking the line.
    if (text[at] == '\n') marks.insert("\\n");
    if (close == '\0') continue;
    const size_t end = text.find(close, at);
    // A brace or "<" that is never closed counts as ordinary text.
    if (end == std::string::npos) continue;
    marks.insert(text.substr(at, end - at + 1));
    // Goes on behind the closing character, so nothing inside a mark is counted a second time.
    // "Reward in {0}" gives the single mark "{0}".
    at = end;
  }
  return marks;
}

TEST(TranslationCoverage, TheScanReadsKeysFromTheCallsThatTranslate) {
  const fs::path folder = fs::temp_directory_path() / "popcomb_translation_scan" / "src";
  fs::create_directories(folder);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the scan opens it. The raw string keeps each backslash, as real source code would.
  std::ofstream(folder / "scan_view.cpp") << R"(
    Translated(Kit::Text(body, "", Kit::Body()),
               "Two \"quoted\" words, then a comma");
    label->text = Localized("Reward in {0}") + Localized(keyOf(3));
    popup.Translate("Not a key");
    BuildPlainCard(layer, "Node Name", "Title", "Body\ntext");
    const Kit::ButtonParts next = Translated(Kit::Button(row, Kit::Green, "Next", {}, Vec2(1, 2)));
    Translated(Kit::Popup(root, "Level Complete"));
    Translated(Text(flow.StartScreenElements, "Drag a ball back", 60, {980, 90}));
    const Kit::PopupParts popup = PanelLayer(root, "LevelUpPanel", "Level Up!");
  )";
  std::set<std::string> keys;
  for (const KeyUse& use : KeysInSource(folder)) keys.insert(use.key);
  fs::remove_all(folder.parent_path());
  // "Shop" does not occur in the sample: it proves that the fixed lists are added to the scanned
  // keys.
  for (const char* key : {"Two \"quoted\" words, then a comma", "Reward in {0}", "Title", "Body\ntext", "Shop", "Next",
                          "Level Complete", "Drag a ball back", "Level Up!"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }
  // Translate is not among the listed calls. The two names below stand in argument 1 of calls
  // whose keys begin at argument 2.
  EXPECT_FALSE(keys.contains("Not a key"));
  EXPECT_FALSE(keys.contains("Node Name"));
  EXPECT_FALSE(keys.contains("LevelUpPanel"));
}

TEST(TranslationCoverage, EveryLanguageOfThePopupHasEveryKeyTheGameLooksUp) {
  const std::shared_ptr<LocalizationPool> pool = LocalizationPool::Default();
  const std::vector<KeyUse> uses = KeysInSource(SourceRoot() / "src");
  // With a broken scan or a wrong folder there would be few keys to miss, and the comparison below
  // would pass without having checked much.
  ASSERT_GT(uses.size(), 20u) << "the scan found almost nothing in " << SourceRoot() / "src";
  const LocalizationDictionaries* english = Find(*pool, "EN");
  ASSERT_NE(english, nullptr);
  for (const std::string& code : kPopupLanguages) {
    const LocalizationDictionaries* dictionary = Find(*pool, code);
    // Stops the whole test, since the pointer is used right below.
    ASSERT_NE(dictionary, nullptr) << code << " has no translations";
    EXPECT_TRUE(dictionary->isIncluded) << code;
    std::map<std::string, std::string> values;
    for (const SerializableDictionnary& entry : dictionary->dictionaries) values[entry.key] = entry.value;
    // The set sorts the report and drops exact repeats; a key used in two places is still listed
    // with both.
    std::set<std::string> missing;
    for (const KeyUse& use : uses) {
      if (!values.contains(use.key)) missing.insert(use.key + "  (" + use.where + ")");
    }
    std::string list;
    for (const std::string& line : missing) list += "\n  " + line;
    EXPECT_TRUE(missing.empty()) << code << " misses " << missing.size() << " keys:" << list;
    // This also covers English keys that the scan does not find, such as those built at run time.
    for (const SerializableDictionnary& entry : english->dictionaries) {
      const auto found = values.find(entry.key);
      if (found == values.end()) {
        ADD_FAILURE() << code << " misses the English key \"" << entry.key << "\"";
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << code << ": \"" << entry.key << "\"";
      // The marks are compared with the key, which is the English text itself, and not with the
      // English value. English runs through this loop too, so its own values are held to the same
      // rule.
      EXPECT_EQ(Markup(found->second), Markup(entry.key)) << code << ": \"" << entry.key << "\"";
    }
    // A key that is not the English text under its exact spelling is never looked up.
    for (const SerializableDictionnary& entry : dictionary->dictionaries) {
      const bool known = std::any_of(english->dictionaries.begin(), english->dictionaries.end(),
                                     [&](const SerializableDictionnary& e) { return e.key == entry.key; });
      EXPECT_TRUE(known) << code << " translates \"" << entry.key << "\", which English does not have";
    }
  }
}

TEST(TranslationCoverage, TheFontsDrawEveryCharacterOfEveryLanguage) {
  Fonts::Start();
  const std::shared_ptr<LocalizationPool> pool = LocalizationPool::Default();
  for (const LocalizationDictionaries& dictionary : pool->localizationDictionaries) {
    // Gathers each lacking character once per language, however many texts contain it.
    std::set<char32_t> lacking;
    for (const SerializableDictionnary& entry : dictionary.dictionaries) {
      for (const char32_t code : Characters(entry.value)) {
        if (code == U'\n') continue;
        bool isDrawn = false;
        // One font that has the character is enough; the characters of a text need not all come
        // from the same font.
        for (int font = 0; font < detail::kFontCount; ++font) isDrawn = isDrawn || detail::HasCharacter(font, code);
        if (!isDrawn) lacking.insert(code);
      }
    }
    std::string list;
    for (const char32_t code : lacking) list += " U+" + fmt::format("{:04X}", static_cast<uint32_t>(code));
    EXPECT_TRUE(lacking.empty()) << dictionary.language << " has characters no font draws:" << list;
  }
}

}  // namespace
}  // namespace popcomb
