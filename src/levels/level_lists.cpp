/*
 * Builds the level lists from folders of numbered files and applies remote move counts to them.
 * NumberedLevelFiles settles the order and length of a list, and LoadLevelFolder loads each path
 * into its place, null where loading fails. Since position stands for the level number, gaps are
 * kept rather than closed up. LoadContent fills the lists that ChooseSagaList later hands out as
 * shared objects.
 */
#include "levels/level_lists.h"

#include <charconv>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "levels/level_file.h"

namespace popcomb {
namespace {

// The number a level file is named by, or 0 when the name is no "<positive number>.json".
int FileNumber(const std::filesystem::path& file) {
  // The whole stem must be a number: "12a.json" and "0.json" give 0, while "007.json" gives 7.
  if (file.extension() != ".json") return 0;
  const std::string stem = file.stem().string();
  int number = 0;
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
  if (error != std::errc() || end != stem.data() + stem.size() || number < 1) return 0;
  return number;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> NumberedLevelFiles(const std::string& folder, int maxCount) {
  std::error_code error;
  std::map<int, std::filesystem::path> files;
  // With the error code passed, a missing folder yields an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const int number = FileNumber(entry.path());
    if (number == 0) continue;
    if (number > maxCount) {
      Log::Warning("The level {} is left out: its list holds at most {} levels", entry.path().string(), maxCount);
      continue;
    }
    // The first file met for a number wins, so of "7.json" and "007.json" one is ignored, and
    // directory order decides which.
    files.emplace(number, entry.path());
  }
  std::vector<std::string> paths;
  if (files.empty()) return paths;
  // The map is sorted, so its last key is the highest number. Files 1 and 3 give three paths, the
  // second one for a file that does not exist.
  for (int number = 1; number <= files.rbegin()->first; ++number) {
    const auto found = files.find(number);
    paths.push_back(found != files.end() ? found->second.string() : fmt::format("{}/{}.json", folder, number));
  }
  return paths;
}

LevelList LoadLevelFolder(const std::string& folder) {
  LevelList levels;
  for (const std::string& path : NumberedLevelFiles(folder, kMaxLevelsInList)) levels.push_back(LoadLevelFile(path));
  return levels;
}

std::shared_ptr<LevelInfo> LoadLevelResource(int number) {
  return LoadLevelFile(fmt::format("{}/levels/{}.json", Paths::Content(), number));
}

void LevelsLibraryManager::LoadContent() {
  // The assignments below write through the shared pointers, so whoever already holds one of these
  // lists sees the new content.
  const std::string levels = Paths::Content() + "/levels/";
  *LV5Levels = LoadLevelFolder(levels + std::string(kLV5ListName));
  *PuzzleLevels = LoadLevelFolder(levels + std::string(kPuzzleListName));
  *LongerLevels1 = LoadLevelFolder(levels + std::string(kLongerListName));
  *towerLevels = LoadTowerLevelFolder(levels + std::string(kTowerLevelsFolder));
}

std::shared_ptr<LevelList> ChooseSagaList(const LevelsLibraryManager& library, std::string_view remoteName) {
  if (remoteName == kPuzzleListName) return library.PuzzleLevels;
  if (remoteName == kLongerListName) return library.LongerLevels1;
  return library.LV5Levels;
}

void ApplyConfigShotsValues(LevelList& levels, std::string_view configShotsValues) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = configShotsValues.find(',', start);
    // After the last comma the length is far too large, and substr cuts it at the end of the text.
    // "20,,25" gives three parts and an empty text gives one.
    parts.push_back(configShotsValues.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  Log::Info("shotsStr length:{}", parts.size());
  Log::Info("allLevels Count:{}", levels.size());
  // A count that does not match would give move counts to the wrong levels, so the whole text is
  // dropped.
  if (parts.size() != levels.size() || levels.empty()) return;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string_view part = Trimmed(parts[i]);
    int shots = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), shots);
    // The number must fill the trimmed part: " 25 " is taken, while "25x" and an empty part are
    // skipped without shifting later entries.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) continue;
    // A missing level is null but still uses up its entry.
    if (levels[i]) levels[i]->configShotsCount = shots;
  }
}

}  // namespace popcomb
