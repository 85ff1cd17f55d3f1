// Reading level files: the text becomes a LevelInfo, then the loader checks what the grid would trip over. A file
// that fails is named in the log with the reason and counts as a missing record; the game never stops for it.
//
//   const std::shared_ptr<LevelInfo> level = LoadLevelFile(Paths::Content() + "/levels/LV5/3.json");
//   if (!level) ...  // the list plays its first record in its place
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_info.h"

namespace popcomb {

// Wider grids would not fit between the walls of a portrait field; taller ones are far past any zoned level.
inline constexpr int kMaxGridWidth = 13;
inline constexpr int kMaxGridHeight = 300;

struct LevelReadResult {
  // Null when the record is refused.
  std::shared_ptr<LevelInfo> record;
  // Why it was refused.
  std::string refusal;
  // What was read past or dropped, for a record that loads all the same.
  std::vector<std::string> warnings;
};

LevelReadResult ReadLevel(std::string_view text);
// The reason to refuse the record, or "" when the grid can build it. A granted booster outside the five slots is
// dropped from the record and noted in `warnings`.
std::string CheckLevel(LevelInfo& record, std::vector<std::string>& warnings);
// Logs the refusal or the warnings, naming the file.
std::shared_ptr<LevelInfo> LoadLevelFile(const std::string& path);

}  // namespace popcomb
