// A list of player-like names that simulated opponents are given, read from a text file under content/names
// (one name a line).
//
//   const PseudoPool pool = PseudoPool::Load("bot_names");
//   const std::string name = pool.GetRandomString(4, -1);  // 5 characters or more
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace popcomb {

class PseudoPool {
 public:
  static constexpr int kNoMaximum = -1;
  static constexpr std::string_view kFolder = "names";

  // Names the pool in log lines.
  std::string name;
  std::vector<std::string> _strings;

  // Content/names/<name>.txt. A file that cannot be read is logged as an error and gives an empty pool.
  static PseudoPool Load(std::string_view poolName);
  // Blank lines and lines that start with # are left out; spaces around a name are dropped.
  static PseudoPool FromText(std::string_view poolName, std::string_view text);

  // A random name longer than `_minCharacterCount` and shorter than `_maxCharacterCount` characters: both bounds
  // are exclusive, and kNoMaximum sets no upper one. Empty, with a warning, when no name fits.
  std::string GetRandomString(int _minCharacterCount, int _maxCharacterCount) const;
};

// Characters, not bytes, so a name with accents measures as it reads.
int CharacterCount(std::string_view text);

}  // namespace popcomb
