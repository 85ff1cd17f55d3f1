// The authoring rules of the levels that ship under content/levels. Broken fixtures elsewhere are the loader's
// business; these files must be good to play:
//
// - every file loads without a single warning, and each list runs 1.json, 2.json, ... without a gap;
// - the grid is 7 to 11 wide and 1 to 30 tall, one grid row to a line of the file;
// - tiles are EMPTY, a plain colour or a grid special that lays out on an ordinary grid (locked and two-colour
//   bubbles, clones, explosives, unbreakables) or a random colour drawn from the record's own list of plain
//   colours, an odd row ends in DUMMY and DUMMY stands nowhere else, and there
//   are exactly Grid_Width x Grid_Height of them;
// - a bird level carries at least one bird;
// - the starting balls are plain colours;
// - every bubble hangs from the top row through its neighbours, so nothing drops before the first shot; on a
//   turning grid, from its pivot and anchors;
// - winnable in principle: at least two shots for every colour on the grid (each colour needs a shot of its own
//   to pop, and one more to finish what a first cluster leaves hanging), the starting balls fit into the shots,
//   and the moves a player is expected to use fit into them too.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "levels/level_file.h"
#include "levels/level_lists.h"
#include "levels/tower_level_info.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

constexpr int kMinAuthoredWidth = 7;
constexpr int kMaxAuthoredWidth = 11;
constexpr int kMaxAuthoredHeight = 30;
// The level scene's zone pictures: one slot for each zone above the first.
constexpr size_t kZonePictureSlots = 5;

// What an ordinary grid lays out: plain, locked and two-colour bubbles and the specials that hang like them.
bool IsAuthoredGridKind(BubbleType kind) {
  if (IsPlainColor(kind) || IsLockBubble(kind) || IsExplosiveGridBubble(kind)) return true;
  if (kind == BubbleType::CLONE || kind == BubbleType::UNBREAKABLE) return true;
  const BubbleColors colours = ColorsOf(kind);
  return colours.first != BubbleType::EMPTY && colours.second != BubbleType::EMPTY && colours.first != colours.second;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines the Tiles list is spread over.
int TilesLines(const std::string& text) {
  const size_t key = text.find("\"Tiles\"");
  if (key == std::string::npos) return 0;
  const size_t open = text.find('[', key);
  const size_t close = text.find(']', open);
  if (open == std::string::npos || close == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(open),
                                         text.begin() + static_cast<std::ptrdiff_t>(close), '\n'));
}

// What is wrong with a level as authored; empty when nothing is.
std::vector<std::string> AuthoringProblems(const LevelInfo& level, const std::string& text) {
  std::vector<std::string> problems;
  const int width = level.Grid_Width;
  const int height = level.Grid_Height;
  if (width < kMinAuthoredWidth || width > kMaxAuthoredWidth || height < 1 || height > kMaxAuthoredHeight) {
    problems.push_back("the grid is out of the authored range");
    return problems;
  }
  if (static_cast<int>(level.Tiles.size()) != width * height) problems.push_back("the tiles do not fill the grid");
  if (TilesLines(text) != height) problems.push_back("the tiles are not one grid row to a line");
  if (!problems.empty()) return problems;

  // cells[r][c], the odd rows one shorter.
  std::vector<std::vector<BubbleType>> cells(static_cast<size_t>(height));
  std::set<BubbleType> colours;
  bool hasRandom = false;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const size_t index = static_cast<size_t>(r) * static_cast<size_t>(width) + static_cast<size_t>(c);
      const BubbleType kind = level.Tiles[index].BubbleType;
      const bool isDummyCell = r % 2 == 1 && c == width - 1;
      if (isDummyCell != (kind == BubbleType::DUMMY)) {
        problems.push_back(fmt::format("row {} column {}: DUMMY belongs at the end of odd rows only", r, c));
      }
      if (isDummyCell) continue;
      const bool isPivot =
          (level.isLevelPhysicsBased || level.isLevelPhysicsFloating) && kind == BubbleType::ROTATOR_CENTER;
      const bool isRandom = kind == BubbleType::RANDOM_COLOR;
      if (kind != BubbleType::EMPTY && !isPivot && !isRandom && !IsAuthoredGridKind(kind)) {
        problems.push_back(
            fmt::format("row {} column {}: {} is not laid out on this grid", r, c, BubbleTypeName(kind)));
      }
      if (IsPlainColor(kind)) colours.insert(kind);
      if (isRandom) hasRandom = true;
      cells[static_cast<size_t>(r)].push_back(kind);
    }
  }
  for (const BubbleType kind : level.startingBubbles) {
    if (!IsPlainColor(kind)) problems.push_back("a starting ball is not a plain colour");
  }
  // Random tiles draw from the record's list; without one they would take the scene's fallback colours.
  if (hasRandom) {
    if (level.randomColorList.empty()) problems.push_back("random tiles without a list of colours to draw");
    for (const BubbleType kind : level.randomColorList) {
      if (IsPlainColor(kind)) {
        colours.insert(kind);
      } else {
        problems.push_back("a random colour to draw is not a plain colour");
      }
    }
  }

  // Hanging from the top: a flood from the top row's bubbles, neighbours as the grid sees them.
  const int dr[6] = {-1, -1, 1, 1, 0, 0};
  const int dcEven[6] = {-1, 0, -1, 0, -1, 1};
  const int dcOdd[6] = {1, 0, 1, 0, -1, 1};
  std::vector<std::vector<bool>> held(static_cast<size_t>(height));
  std::vector<std::pair<int, int>> open;
  for (int r = 0; r < height; ++r) held[static_cast<size_t>(r)].assign(cells[static_cast<size_t>(r)].size(), false);
  if (level.isLevelPhysicsBased) {
    // A turning grid hangs from its pivot and the anchors around it instead.
    for (int r = 0; r < height; ++r) {
      for (size_t c = 0; c < cells[static_cast<size_t>(r)].size(); ++c) {
        const TileData& tile = level.Tiles[static_cast<size_t>(r) * static_cast<size_t>(width) + c];
        if (tile.BubbleType != BubbleType::ROTATOR_CENTER && !tile.isAirCeil) continue;
        held[static_cast<size_t>(r)][c] = true;
        open.emplace_back(r, static_cast<int>(c));
      }
    }
  } else {
    for (size_t c = 0; c < cells[0].size(); ++c) {
      if (cells[0][c] == BubbleType::EMPTY) continue;
      held[0][c] = true;
      open.emplace_back(0, static_cast<int>(c));
    }
  }
  while (!open.empty()) {
    const auto [r, c] = open.back();
    open.pop_back();
    for (int i = 0; i < 6; ++i) {
      const int nr = r + dr[i];
      const int nc = c + (r % 2 == 0 ? dcEven[i] : dcOdd[i]);
      if (nr < 0 || nr >= height || nc < 0 || nc >= static_cast<int>(cells[static_cast<size_t>(nr)].size())) continue;
      const auto row = static_cast<size_t>(nr);
      const auto column = static_cast<size_t>(nc);
      if (held[row][column] || cells[row][column] == BubbleType::EMPTY) continue;
      held[row][column] = true;
      open.emplace_back(nr, nc);
    }
  }
  for (int r = 0; r < height; ++r) {
    for (size_t c = 0; c < cells[static_cast<size_t>(r)].size(); ++c) {
      if (cells[static_cast<size_t>(r)][c] != BubbleType::EMPTY && !held[static_cast<size_t>(r)][c]) {
        problems.push_back(fmt::format("row {} column {} hangs from nothing", r, c));
      }
    }
  }

  if (colours.empty()) problems.push_back("the grid holds no bubble");
  const bool hasBird = std::ranges::any_of(level.Tiles, [](const TileData& tile) { return tile.isBirds; });
  if (level.gameMode == GameMode::FREE_THE_BIRDS && !hasBird) problems.push_back("a bird level without a bird");
  if (level.shotsCount < 2 * static_cast<int>(colours.size())) problems.push_back("too few shots for the colours");
  if (static_cast<int>(level.startingBubbles.size()) > level.shotsCount) {
    problems.push_back("more starting balls than shots");
  }
  if (level.avgMovesUsed > level.shotsCount) problems.push_back("more expected moves than shots");

  // A zoned level's camera intro shows each zone above the first in its picture, placed by the base record.
  if (level.isZoningLevel) {
    const size_t above = level.levelPhases.size();
    if (above > kZonePictureSlots) problems.push_back("more zones above the first than picture slots");
    if (level.levelPhasesYPosition.size() != above || level.levelPhasesScales.size() != above) {
      problems.push_back("the zone pictures need one height and one scale for each zone above the first");
    }
    for (const LevelInfo& zone : level.levelPhases) {
      if (zone.myLevelImage.empty() ||
          !std::filesystem::exists(Paths::Content() + "/art/" + zone.myLevelImage + ".svg")) {
        problems.push_back("a zone above the first has no picture");
      }
    }
    // The intro flies down from the record's start height, so the pictures are seen only below it.
    if (!level.levelPhasesYPosition.empty()) {
      const float highest = std::ranges::max(level.levelPhasesYPosition) + level.extraPhasesShiftInParent;
      if (level.cameraStartY < highest) problems.push_back("the camera intro starts below the highest zone picture");
    }
  }
  return problems;
}

std::vector<std::filesystem::path> LevelFiles() {
  std::vector<std::filesystem::path> files;
  // The tower's list is no saga grid: its own reader checks it.
  const std::filesystem::path towers = Paths::Content() + "/levels/" + std::string(kTowerLevelsFolder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Content() + "/levels")) {
    if (entry.path().parent_path() == towers) continue;
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

TEST(ContentLevelsTest, EveryShippedLevelKeepsTheAuthoringRules) {
  const std::vector<std::filesystem::path> files = LevelFiles();
  ASSERT_GE(files.size(), 21U);
  for (const std::filesystem::path& file : files) {
    const std::string text = ReadText(file);
    const LevelReadResult read = ReadLevel(text);
    ASSERT_TRUE(read.record) << file << ": " << read.refusal;
    EXPECT_TRUE(read.warnings.empty()) << file << ": " << read.warnings.front();
    for (const std::string& problem : AuthoringProblems(*read.record, text)) ADD_FAILURE() << file << ": " << problem;
  }
}

TEST(ContentLevelsTest, TheSagaListAndTheLoneLevelLoadWhole) {
  ErrorTrap log;
  const LevelList lv5 = LoadLevelFolder(Paths::Content() + "/levels/LV5");
  ASSERT_GE(lv5.size(), 20U);
  for (size_t i = 0; i < lv5.size(); ++i) EXPECT_TRUE(lv5[i]) << "LV5 level " << i + 1;
  EXPECT_TRUE(LoadLevelResource(1));
  EXPECT_EQ(log.CountLines("The level"), 0);
  // The first level teaches matching: two colours and its first ball matches what hangs above the cannon.
  std::set<BubbleType> colours;
  for (const TileData& tile : lv5[0]->Tiles) {
    if (IsPlainColor(tile.BubbleType)) colours.insert(tile.BubbleType);
  }
  EXPECT_EQ(colours.size(), 2U);
}

// The rules catch what they say they catch.
TEST(ContentLevelsTest, TheRulesRefuseAFloatingBubbleAMisplacedDummyAndTooFewShots) {
  const std::string good = R"({"shotsCount": 4, "Grid_Width": 7, "Grid_Height": 2,
    "Tiles": [ 1, 1, 1, 2, 2, 2, 2,
                1, 1, 0, 2, 2, 2, 7 ]})";
  const auto Problems = [](const std::string& text) {
    const LevelReadResult read = ReadLevel(text);
    return read.record ? AuthoringProblems(*read.record, text) : std::vector<std::string>{read.refusal};
  };
  EXPECT_TRUE(Problems(good).empty());
  std::string floating = good;
  floating.replace(floating.find("1, 1, 1, 2"), 10, "0, 0, 0, 2");
  EXPECT_EQ(Problems(floating),
            (std::vector<std::string>{"row 1 column 0 hangs from nothing", "row 1 column 1 hangs from nothing"}));
  std::string dummy = good;
  dummy.replace(dummy.find("2, 2, 2, 7"), 10, "2, 2, 7, 2");
  const std::vector<std::string> dummyProblems = Problems(dummy);
  ASSERT_FALSE(dummyProblems.empty());
  EXPECT_EQ(dummyProblems[0], "row 1 column 5: DUMMY belongs at the end of odd rows only");
  EXPECT_EQ(dummyProblems[1], "row 1 column 5: DUMMY is not laid out on this grid");
  EXPECT_EQ(dummyProblems[2], "row 1 column 6: DUMMY belongs at the end of odd rows only");
  std::string shots = good;
  shots.replace(shots.find("4"), 1, "3");
  EXPECT_EQ(Problems(shots), std::vector<std::string>{"too few shots for the colours"});
  // Specials that hang like bubbles are fine; a pivot needs a turning grid, and a bird level a bird.
  std::string specials = good;
  specials.replace(specials.find("1, 1, 1, 2"), 10, "44, 45, 1, {\"BubbleType\": 2, \"isCloud\": true}");
  EXPECT_TRUE(Problems(specials).empty());
  // Random tiles draw from plain colours the record names, and those colours want their shots too.
  std::string random = good;
  random.replace(random.find("1, 1, 1, 2"), 10, "53, 53, 1, 2");
  EXPECT_EQ(Problems(random), std::vector<std::string>{"random tiles without a list of colours to draw"});
  random.insert(random.find("\"Grid_Width\""), "\"randomColorList\": [1, 2], ");
  EXPECT_TRUE(Problems(random).empty());
  std::string randomWide = random;
  randomWide.replace(randomWide.find("[1, 2]"), 6, "[1, 2, 3]");
  EXPECT_EQ(Problems(randomWide), std::vector<std::string>{"too few shots for the colours"});
  std::string randomOdd = random;
  randomOdd.replace(randomOdd.find("[1, 2]"), 6, "[1, 44]");
  EXPECT_EQ(Problems(randomOdd), std::vector<std::string>{"a random colour to draw is not a plain colour"});
  std::string pivot = good;
  pivot.replace(pivot.find("1, 1, 1, 2"), 10, "38, 1, 1, 2");
  EXPECT_EQ(Problems(pivot), std::vector<std::string>{"row 0 column 0: ROTATOR_CENTER is not laid out on this grid"});
  // On a turning grid it is fine, and what hangs must reach the pivot or an anchor rather than the top row.
  const std::string turning = R"({"shotsCount": 4, "Grid_Width": 7, "Grid_Height": 2, "isLevelPhysicsBased": true,
    "Tiles": [ 1, 0, 0, 38, 2, 2, 0,
                0, 0, 2, 2, 0, {"BubbleType": 1, "isAirCeil": true}, 7 ]})";
  EXPECT_EQ(Problems(turning), std::vector<std::string>{"row 0 column 0 hangs from nothing"});
  std::string birds = good;
  birds.insert(birds.find("\"Grid_Width\""), "\"gameMode\": 1, ");
  EXPECT_EQ(Problems(birds), std::vector<std::string>{"a bird level without a bird"});
  // A zoned level names a picture, a height and a scale for each zone above the first.
  const std::string zoned = R"({"shotsCount": 4, "Grid_Width": 7, "Grid_Height": 1, "isZoningLevel": true,
    "levelPhasesYPosition": [20, 40], "levelPhasesScales": [0.7],
    "levelPhases": [ {"shotsCount": 4, "Grid_Width": 7, "Grid_Height": 1, "Tiles": [ 1, 1, 1, 2, 2, 2, 2 ]} ],
    "Tiles": [ 1, 1, 1, 2, 2, 2, 2 ]})";
  EXPECT_EQ(Problems(zoned),
            (std::vector<std::string>{"the zone pictures need one height and one scale for each zone above the first",
                                      "a zone above the first has no picture",
                                      "the camera intro starts below the highest zone picture"}));
  std::string zonedWell = zoned;
  zonedWell.replace(zonedWell.find("[20, 40]"), 8, "[20]");
  zonedWell.replace(zonedWell.find("\"Grid_Height\": 1, \"Tiles\""), 0, "\"myLevelImage\": \"modes/zone_2\", ");
  // The camera must start at the picture's height or above it; the parent's shift lifts the picture too.
  for (const auto& [start, shift, isSeen] : {std::tuple{"", "0", false}, std::tuple{"19", "0", false},
                                             std::tuple{"20", "0", true}, std::tuple{"20", "1.5", false}}) {
    std::string record = zonedWell;
    std::string fields = fmt::format("\"extraPhasesShiftInParent\": {}, ", shift);
    if (*start) fields += fmt::format("\"cameraStartY\": {}, ", start);
    record.replace(record.find("\"levelPhasesYPosition\""), 0, fields);
    EXPECT_EQ(Problems(record).empty(), isSeen) << start << " " << shift;
  }
  std::string oneLine = good;
  oneLine.erase(oneLine.find("\n                1, 1"), 17);
  EXPECT_EQ(Problems(oneLine), std::vector<std::string>{"the tiles are not one grid row to a line"});
}

}  // namespace
}  // namespace popcomb
