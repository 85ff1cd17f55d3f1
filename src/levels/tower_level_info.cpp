/*
 * Turns tower level files into checked records and records back into text. LoadTowerLevelFolder
 * loads file by file; each text goes through ReadTowerLevel, which parses it and then has
 * CheckTowerLevel look for a reason to refuse it. A refusal travels as a string and becomes a log
 * line and a null record in LoadTowerLevelFile, so one bad file does not stop the others.
 * WriteTowerLevel runs no check of its own and writes whatever record it is given.
 */
#include "levels/tower_level_info.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/data/record_json.h"
#include "levels/level_lists.h"

namespace popcomb {
namespace {

// The separator goes before each value but the first, so {0, 1.5} gives "0, 1.5" and an empty
// vector gives "", which the writer's brackets turn into an empty list.
std::string Numbers(const std::vector<float>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += fmt::format("{}{}", i == 0 ? "" : ", ", values[i]);
  return text;
}

std::string Kinds(const std::vector<BubbleType>& kinds) {
  std::string text;
  for (size_t i = 0; i < kinds.size(); ++i) text += fmt::format("{}{}", i == 0 ? "" : ", ", static_cast<int>(kinds[i]));
  return text;
}

}  // namespace

// Stops at the first fault and names its place, as in "Towers[0].towerHeight is 0, not 1 to 40".
// The order matters: the counts are checked before the vectors are measured against them, and the
// vectors before they are indexed.
std::string CheckTowerLevel(const TowerLevelInfo& record) {
  if (record.Towers.empty()) return "no Towers";
  for (size_t t = 0; t < record.Towers.size(); ++t) {
    const TowerData& tower = record.Towers[t];
    const std::string at = fmt::format("Towers[{}].", t);
    if (tower.towerFloorRadiusCount < 1 || tower.towerFloorRadiusCount > kMaxTowerSlots) {
      return fmt::format("{}towerFloorRadiusCount is {}, not 1 to {}", at, tower.towerFloorRadiusCount, kMaxTowerSlots);
    }
    if (tower.towerHeight < 1 || tower.towerHeight > kMaxTowerFloors) {
      return fmt::format("{}towerHeight is {}, not 1 to {}", at, tower.towerHeight, kMaxTowerFloors);
    }
    // More floors than the height are accepted; the loop below looks only at the first towerHeight
    // of them.
    if (static_cast<int>(tower.towerFloorsData.size()) < tower.towerHeight) {
      return fmt::format("{}towerFloorsData has {} floors for a height of {}", at, tower.towerFloorsData.size(),
                         tower.towerHeight);
    }
    for (int floor = 0; floor < tower.towerHeight; ++floor) {
      const std::vector<TowerTileData>& tiles = tower.towerFloorsData[static_cast<size_t>(floor)].tilesPerFloorData;
      if (static_cast<int>(tiles.size()) < tower.towerFloorRadiusCount) {
        return fmt::format("{}towerFloorsData[{}] has {} tiles for {} slots", at, floor, tiles.size(),
                           tower.towerFloorRadiusCount);
      }
      for (int slot = 0; slot < tower.towerFloorRadiusCount; ++slot) {
        const BubbleType kind = tiles[static_cast<size_t>(slot)].BubbleType;
        // EMPTY is a valid gap in a ring, but not a valid ball in startingBubbles further down,
        // where only plain colours pass. An empty startingBubbles passes as well.
        if (kind != BubbleType::EMPTY && !IsPlainColor(kind)) {
          return fmt::format("{}towerFloorsData[{}] slot {} has kind {}, which no tower bubble has", at, floor, slot,
                             static_cast<int>(kind));
        }
      }
    }
  }
  for (size_t i = 0; i < record.startingBubbles.size(); ++i) {
    if (!IsPlainColor(record.startingBubbles[i])) {
      return fmt::format("startingBubbles[{}] is kind {}, which the tower's cannon cannot load", i,
                         static_cast<int>(record.startingBubbles[i]));
    }
  }
  return {};
}

TowerLevelReadResult ReadTowerLevel(std::string_view text) {
  TowerLevelReadResult result;
  auto record = std::make_shared<TowerLevelInfo>();
  Ombrelix::JsonReadResult read = Ombrelix::ReadJson(text, *record);
  if (!read.isWellFormed) {
    // For text that is not well formed the last problem becomes the refusal, and the earlier ones
    // are dropped with it.
    result.refusal = read.problems.empty() ? "not JSON" : read.problems.back();
    return result;
  }
  result.warnings = std::move(read.problems);
  result.refusal = CheckTowerLevel(*record);
  // The record is handed over only when nothing was refused, so callers can test record alone.
  // Warnings may accompany either outcome.
  if (result.refusal.empty()) result.record = std::move(record);
  return result;
}

// Doubled braces in the format strings come out as single ones. Numbers and kinds are written
// bare, the short form the tile reader accepts.
std::string WriteTowerLevel(const TowerLevelInfo& record) {
  std::string text = fmt::format(
      "{{ \"levelDifficulty\": {}, \"uniqueTowersCount\": {}, \"maxWrongeMoves\": {},\n"
      "  \"startingBubbles\": [{}],\n"
      "  \"towerParentLocalPosition\": [{}], \"towerParentLocalEuler\": [{}],\n"
      "  \"Towers\": [",
      static_cast<int>(record.levelDifficulty), record.uniqueTowersCount, record.maxWrongeMoves,
      Kinds(record.startingBubbles), Numbers(record.towerParentLocalPosition), Numbers(record.towerParentLocalEuler));
  for (size_t t = 0; t < record.Towers.size(); ++t) {
    const TowerData& tower = record.Towers[t];
    text += fmt::format(
        "{}\n    {{ \"towerFloorRadiusCount\": {}, \"towerHeight\": {}, \"wholeTowerRotationSpeed\": {},\n"
        "      \"radiusFactor\": {}, \"incrementalSpeedVal\": {}, \"zPos\": {}, \"initialTowerRotation\": {},\n"
        "      \"towerFloorsData\": [",
        t == 0 ? "" : ",", tower.towerFloorRadiusCount, tower.towerHeight, tower.wholeTowerRotationSpeed,
        tower.radiusFactor, tower.incrementalSpeedVal, tower.zPos, tower.initialTowerRotation);
    // Goes by the stored floors and tiles, not by towerHeight or the slot count, so surplus
    // entries are kept in the written file.
    for (size_t f = 0; f < tower.towerFloorsData.size(); ++f) {
      std::vector<BubbleType> kinds;
      for (const TowerTileData& tile : tower.towerFloorsData[f].tilesPerFloorData) kinds.push_back(tile.BubbleType);
      text += fmt::format("{}\n        {{ \"tilesPerFloorData\": [{}] }}", f == 0 ? "" : ",", Kinds(kinds));
    }
    text += " ] }";
  }
  text += " ] }\n";
  return text;
}

std::shared_ptr<TowerLevelInfo> LoadTowerLevelFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Warning("The tower level {} is left out: it cannot be read", path);
    return nullptr;
  }
  std::ostringstream text;
  text << file.rdbuf();
  TowerLevelReadResult result = ReadTowerLevel(text.str());
  for (const std::string& warning : result.warnings) Log::Warning("The tower level {}: {}", path, warning);
  if (!result.record) Log::Warning("The tower level {} is left out: {}", path, result.refusal);
  // The record is a member of a local, which a plain return would copy; the move hands over the
  // pointer itself.
  return std::move(result.record);
}

TowerLevelList LoadTowerLevelFolder(const std::string& folder) {
  TowerLevelList levels;
  for (const std::string& path : NumberedLevelFiles(folder, kMaxTowerLevelsInList)) {
    // A refused file still adds its null entry, so the records after it keep their index: with the
    // second file refused, the third stays at index 2. Users of the list must expect null entries.
    levels.push_back(LoadTowerLevelFile(path));
  }
  return levels;
}

}  // namespace popcomb
