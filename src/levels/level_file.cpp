/*
 * Turns the text of a level file into a checked LevelInfo. LoadLevelFile reads the bytes and does
 * the logging, ReadLevel parses them, and CheckRecord walks the record and its phases. A refusal
 * leaves the result without a record, while warnings travel along with one that is accepted.
 */
#include "levels/level_file.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/data/record_json.h"

namespace popcomb {
namespace {

// Stops at the first fault and returns its text; an empty string means accepted. `at` is the path
// to a nested record, so a message can read "levelPhases[2].Grid_Width is 14, not 1 to 13".
std::string CheckRecord(LevelInfo& record, const std::string& at, std::vector<std::string>& warnings) {
  if (record.Grid_Width < 1 || record.Grid_Width > kMaxGridWidth) {
    return fmt::format("{}Grid_Width is {}, not 1 to {}", at, record.Grid_Width, kMaxGridWidth);
  }
  if (record.Grid_Height < 1 || record.Grid_Height > kMaxGridHeight) {
    return fmt::format("{}Grid_Height is {}, not 1 to {}", at, record.Grid_Height, kMaxGridHeight);
  }
  for (size_t i = 0; i < record.Tiles.size(); ++i) {
    const TileData& tile = record.Tiles[i];
    if (!IsKnownBubbleType(tile.BubbleType)) {
      return fmt::format("{}Tiles[{}] has kind {}, which names no bubble", at, i, static_cast<int>(tile.BubbleType));
    }
    const int direction = static_cast<int>(tile.fireArrowStartDirection);
    if (direction < 0 || direction > kLastGridDirection) {
      return fmt::format("{}Tiles[{}] has direction {}, not 0 to {}", at, i, direction, kLastGridDirection);
    }
  }
  // An UNBREAKABLE here refuses the level: it is not dropped as a starting ball, yet it is no ball
  // kind.
  for (size_t i = 0; i < record.startingBubbles.size(); ++i) {
    const BubbleType kind = record.startingBubbles[i];
    // The grid drops EMPTY, DUMMY and ROTATOR_CENTER from the list itself.
    if (IsStartingBallCandidate(kind) && !IsBallKind(kind)) {
      return fmt::format("{}startingBubbles[{}] is kind {}, which the cannon cannot load", at, i,
                         static_cast<int>(kind));
    }
  }
  if (record.isPuzzleLevel && record.levelPhases.empty()) return at + "a puzzle level without levelPhases";
  const int booster = static_cast<int>(record.infiniteBoosterType);
  // Both fields are reset together, so a slot of 7 leaves booster1 with the forcing off and the
  // enum always names a real slot afterwards.
  if (booster < 0 || booster >= kInGameBoosterCount) {
    warnings.push_back(fmt::format("{}infiniteBoosterType {} names no booster and is ignored", at, booster));
    record.isForceInfiniteBooster = false;
    record.infiniteBoosterType = InGameBooster::booster1;
  }
  for (size_t i = 0; i < record.levelPhases.size(); ++i) {
    // Each phase passes through the same checks, its own phases included, and one bad phase
    // refuses the whole level.
    std::string refusal = CheckRecord(record.levelPhases[i], fmt::format("{}levelPhases[{}].", at, i), warnings);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

}  // namespace

std::string CheckLevel(LevelInfo& record, std::vector<std::string>& warnings) {
  return CheckRecord(record, {}, warnings);
}

LevelReadResult ReadLevel(std::string_view text) {
  LevelReadResult result;
  auto record = std::make_shared<LevelInfo>();
  Ombrelix::JsonReadResult read = Ombrelix::ReadJson(text, *record);
  if (!read.isWellFormed) {
    // For malformed text the last problem reported serves as the reason.
    result.refusal = read.problems.empty() ? "not JSON" : read.problems.back();
    return result;
  }
  // Moved in before the check, because CheckLevel appends its own notes to the same list.
  result.warnings = std::move(read.problems);
  result.refusal = CheckLevel(*record, result.warnings);
  // The record is handed over only when nothing was refused, so callers can test `record` alone.
  if (result.refusal.empty()) result.record = std::move(record);
  return result;
}

std::shared_ptr<LevelInfo> LoadLevelFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Warning("The level {} is left out: it cannot be read", path);
    return nullptr;
  }
  std::ostringstream text;
  text << file.rdbuf();
  LevelReadResult result = ReadLevel(text.str());
  for (const std::string& warning : result.warnings) Log::Warning("The level {}: {}", path, warning);
  if (!result.record) Log::Warning("The level {} is left out: {}", path, result.refusal);
  // A member of a local is not moved by a plain return, so the move is spelled out; a refused
  // level returns null here.
  return std::move(result.record);
}

}  // namespace popcomb
