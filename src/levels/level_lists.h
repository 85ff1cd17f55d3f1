// The level lists that ship with the game, each a folder of numbered level files under content/levels, and the
// choice of the active saga list by its remote name.
//
//   content/levels/LV5/1.json, 2.json, ...    the list LV5Levels
//   content/levels/1.json                     "Levels/1": played when the level scene is opened on its own
//
// A list is as long as its highest file number; a number without a good file is a missing record (null).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "levels/level_info.h"
#include "levels/tower_level_info.h"

namespace popcomb {

using LevelList = std::vector<std::shared_ptr<LevelInfo>>;

// A folder's files numbered beyond this are named in the log and left out.
inline constexpr int kMaxLevelsInList = 5000;

// The remote names of the saga lists. Any other name plays LV5Levels.
inline constexpr std::string_view kLV5ListName = "LV5";
inline constexpr std::string_view kPuzzleListName = "PuzzleLevels";
inline constexpr std::string_view kLongerListName = "LongerLevels1";

// The paths of <folder>/1.json to <folder>/N.json, N the highest number there, each at its number's place; a missing
// number keeps the path it would have, so that its loader names it. Files numbered beyond `maxCount` are named in the
// log and left out, and a missing folder gives no paths.
std::vector<std::string> NumberedLevelFiles(const std::string& folder, int maxCount);
// Reads <folder>/1.json to <folder>/N.json; a missing folder gives an empty list.
LevelList LoadLevelFolder(const std::string& folder);
// content/levels/<number>.json, the record of "Levels/<number>"; null when it is missing or refused.
std::shared_ptr<LevelInfo> LoadLevelResource(int number);

// Holds the saga lists for the run. The newest library is the one the level manager reads.
class LevelsLibraryManager final : public Entity {
 public:
  static inline Ref<LevelsLibraryManager> Instance;

  LevelsLibraryManager() { Instance = Ref(this); }
  // A copy would share the lists without being the library the manager reads.
  LevelsLibraryManager(const LevelsLibraryManager&) = delete;
  LevelsLibraryManager& operator=(const LevelsLibraryManager&) = delete;

  // Shared, not copied: the level manager's active list is one of these objects.
  std::shared_ptr<LevelList> LV5Levels = std::make_shared<LevelList>();
  std::shared_ptr<LevelList> PuzzleLevels = std::make_shared<LevelList>();
  std::shared_ptr<LevelList> LongerLevels1 = std::make_shared<LevelList>();
  // The tower minigame's records, from content/levels/Tower.
  std::shared_ptr<TowerLevelList> towerLevels = std::make_shared<TowerLevelList>();

  // Fills the saga lists and the tower list from content/levels.
  void LoadContent();
};

// The list a remote name selects. The name is only compared, never made into a path.
std::shared_ptr<LevelList> ChooseSagaList(const LevelsLibraryManager& library, std::string_view remoteName);

// The remote move counts, entry i for record i, taken only when there are exactly as many entries as records; an
// entry that is no whole number leaves its record alone. Logs both counts either way.
void ApplyConfigShotsValues(LevelList& levels, std::string_view configShotsValues);

}  // namespace popcomb
