/*
 * Turns a text file into a list of names and draws one at random that fits a length range. Loading
 * only reads the file; the split into names works on any text, so a pool can also be built without
 * a file. A draw works on a copy and leaves the pool as it was, so the same name can come up again
 * in the next draw.
 */
#include "services/names/pseudo_pool.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"

namespace popcomb {
namespace {

std::string_view Trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

}  // namespace

// Counts the bytes that start a code point: "Zoé" with a one-piece "é" is four bytes and gives 3.
// An accent stored as its own code point counts separately.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes are 10xxxxxx.
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
  }
  return count;
}

PseudoPool PseudoPool::FromText(std::string_view poolName, std::string_view text) {
  PseudoPool pool;
  pool.name = std::string(poolName);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a line break leaves nothing to read, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    pool._strings.emplace_back(line);
  }
  return pool;
}

PseudoPool PseudoPool::Load(std::string_view poolName) {
  const std::string path = Paths::Content() + "/" + std::string(kFolder) + "/" + std::string(poolName) + ".txt";
  std::ifstream file(path);
  if (!file) {
    Log::Error("The name pool {} cannot be read from {}", poolName, path);
    PseudoPool empty;
    empty.name = std::string(poolName);
    return empty;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return FromText(poolName, text.str());
}

std::string PseudoPool::GetRandomString(int _minCharacterCount, int _maxCharacterCount) const {
  // Catches only reversed bounds. Bounds of 4 and 5 pass, though no length lies between them, and
  // end in the second warning after the whole list is tried.
  if (_maxCharacterCount != kNoMaximum && _maxCharacterCount < _minCharacterCount) {
    Log::Warning("Error string size asked with min:{} max:{} return empty", _minCharacterCount, _maxCharacterCount);
    return {};
  }
  std::vector<std::string> left = _strings;
  while (!left.empty()) {
    const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
    std::string candidate = std::move(left[index]);
    // A rejected name leaves the copy, so each entry is tried at most once and the loop must end.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    const int length = CharacterCount(candidate);
    if (length > _minCharacterCount && (_maxCharacterCount == kNoMaximum || length < _maxCharacterCount)) {
      return candidate;
    }
  }
  Log::Warning("No string selection found with min:{} max:{} return empty", _minCharacterCount, _maxCharacterCount);
  return {};
}

}  // namespace popcomb
