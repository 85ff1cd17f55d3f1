/*
 * Reads translation files into dictionaries in two stages. Loading gathers the files, fixes their
 * order and hands each whole text to the parser, which goes from header lines to entries and
 * throws at the first line it cannot accept. The loader catches that for each file, so a faulty
 * one costs its own dictionary and the others still reach the pool.
 */
#include "services/localization/localization_pool.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace popcomb {
namespace {

// The spaces belong to the separator, so a text may hold a bare "=" as in "a=b". The first match
// splits the line: "A = B = C" gives the key "A" and the translation "B = C".
constexpr std::string_view kSeparator = " = ";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Callers trim first, so a "\n" written at the edge of a text survives as a line break. A
// backslash before any other letter stays.
std::string Unescape(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += '\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

bool ReadFlag(std::string_view word, int lineNumber) {
  if (word == "yes") return true;
  if (word == "no") return false;
  throw std::runtime_error("line " + std::to_string(lineNumber) + ": expected yes or no, not \"" + std::string(word) +
                           "\"");
}

std::string Canonical(std::string_view code) {
  std::string upper(code);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
  if (upper == "ZHSI") return "ZH-CN";
  if (upper == "ZHTR") return "ZH-TW";
  return upper;
}

}  // namespace

LocalizationDictionaries ParseDictionary(std::string_view text) {
  LocalizationDictionaries dictionary;
  std::istringstream lines{std::string(text)};
  std::string line;
  int lineNumber = 0;
  bool isInHeader = true;
  while (std::getline(lines, line)) {
    ++lineNumber;
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    const size_t separator = trimmed.find(kSeparator);
    // A line with the separator is an entry even at the top, so "language = Sprache" is a
    // translation. The first line that is no header line ends the header, and a later "included"
    // is then read as a text.
    if (isInHeader && separator == std::string_view::npos) {
      const size_t space = trimmed.find(' ');
      const std::string_view word = trimmed.substr(0, space);
      const std::string_view argument = space == std::string_view::npos ? "" : Trim(trimmed.substr(space));
      if (word == "language") {
        dictionary.language = argument;
        continue;
      }
      if (word == "completed") {
        dictionary.isCompleted = ReadFlag(argument, lineNumber);
        continue;
      }
      if (word == "included") {
        dictionary.isIncluded = ReadFlag(argument, lineNumber);
        continue;
      }
    }
    isInHeader = false;
    if (dictionary.language.empty()) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": the file must start with \"language\"");
    }
    // Trimming has already cut the last space of "Text = ", so an entry with nothing after the
    // sign lands here too.
    if (separator == std::string_view::npos) {
      // Only English may give a text as its own translation.
      if (dictionary.language != "EN") {
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": expected \"text = translation\"");
      }
      const std::string key = Unescape(trimmed);
      dictionary.dictionaries.push_back({key, key});
      continue;
    }
    dictionary.dictionaries.push_back(
        {Unescape(Trim(trimmed.substr(0, separator))), Unescape(Trim(trimmed.substr(separator + kSeparator.size())))});
  }
  if (dictionary.language.empty()) throw std::runtime_error("no \"language\" line");
  return dictionary;
}

std::shared_ptr<LocalizationPool> LocalizationPool::LoadFolder(const std::string& folder) {
  auto pool = std::make_shared<LocalizationPool>();
  std::vector<std::filesystem::path> files;
  std::error_code failure;
  // With the error code, a missing folder gives a loop without entries instead of an exception,
  // and the caller gets an empty pool.
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  if (failure) Log::Error("Cannot read the translations in {}: {}", folder, failure.message());
  // Directory order is unspecified; sorting keeps each dictionary's index the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    // An empty file passes this test, since only the target stream fails on it, and is then
    // refused by the parser for its missing language.
    if (!stream) {
      Log::Error("Cannot read the translations {}", file.string());
      continue;
    }
    try {
      pool->localizationDictionaries.push_back(ParseDictionary(text.str()));
    } catch (const std::runtime_error& error) {
      Log::Error("{}: {}", file.string(), error.what());
    }
  }
  return pool;
}

std::shared_ptr<LocalizationPool> LocalizationPool::Default() { return LoadFolder(Paths::Content() + "/translations"); }

bool IsSameLanguage(std::string_view code, std::string_view other) { return Canonical(code) == Canonical(other); }

}  // namespace popcomb
