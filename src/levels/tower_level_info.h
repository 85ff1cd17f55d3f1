// A tower level as its file holds it: the towers standing in a row in depth, each a stack of rings (floors) of
// bubble slots. Floors run top first, tiles slot 0 first; absent fields keep the defaults given here, and a tile
// may be written as its kind's number alone:
//
//   { "maxWrongeMoves": 8, "startingBubbles": [3, 1],
//     "Towers": [ { "towerFloorRadiusCount": 8, "towerHeight": 2, "wholeTowerRotationSpeed": -40,
//                   "towerFloorsData": [ { "tilesPerFloorData": [0, 0, 0, 0, 0, 0, 4, 0] },
//                                        { "tilesPerFloorData": [0, 0, 0, 0, 0, 0, 1, 0] } ] } ] }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/record.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

struct TowerTileData {
  popcomb::BubbleType BubbleType = BubbleType::EMPTY;

  void Fields(Ombrelix::FieldList& f) { f.Bare("BubbleType", BubbleType); }
};

struct TowerFloorData {
  // One a slot, slot 0 first; tiles past the tower's slot count are ignored.
  std::vector<TowerTileData> tilesPerFloorData;

  void Fields(Ombrelix::FieldList& f) { f("tilesPerFloorData", tilesPerFloorData); }
};

struct TowerData {
  int towerFloorRadiusCount = 22;
  int towerHeight = 5;
  // Degrees a second about the vertical axis; the sign is the direction.
  float wholeTowerRotationSpeed = -50;
  // The ring's radius is this times the slot count, so the slots stand equally far apart on every tower.
  float radiusFactor = 0.075F;
  // Added to the turn's magnitude after every shot.
  float incrementalSpeedVal = 0;
  // How far the tower stands behind its template's place, along the shot.
  float zPos = 0;
  float initialTowerRotation = 0;
  // Top floor first.
  std::vector<TowerFloorData> towerFloorsData;

  void Fields(Ombrelix::FieldList& f) {
    f("towerFloorRadiusCount", towerFloorRadiusCount);
    f("towerHeight", towerHeight);
    f("wholeTowerRotationSpeed", wholeTowerRotationSpeed);
    f("radiusFactor", radiusFactor);
    f("incrementalSpeedVal", incrementalSpeedVal);
    f("zPos", zPos);
    f("initialTowerRotation", initialTowerRotation);
    f("towerFloorsData", towerFloorsData);
  }
};

struct TowerLevelInfo {
  // Authored only: the win's bonus reads the saga's difficulty instead.
  LevelDifficultyTypes levelDifficulty = LevelDifficultyTypes::Normal;
  // Authored only: the towers list decides.
  int uniqueTowersCount = 1;
  // Wrong shots the level allows.
  int maxWrongeMoves = 10;
  // The cannon's first balls, in firing order.
  std::vector<BubbleType> startingBubbles;
  // Given to the towers' parent once the level has grown in.
  std::vector<float> towerParentLocalPosition{0, 0, 0};
  std::vector<float> towerParentLocalEuler{0, 0, 0};
  // In row order: the last is the one nearest the cannon.
  std::vector<TowerData> Towers;

  void Fields(Ombrelix::FieldList& f) {
    f("levelDifficulty", levelDifficulty);
    f("uniqueTowersCount", uniqueTowersCount);
    f("maxWrongeMoves", maxWrongeMoves);
    f("startingBubbles", startingBubbles);
    f("towerParentLocalPosition", towerParentLocalPosition);
    f("towerParentLocalEuler", towerParentLocalEuler);
    f("Towers", Towers);
  }
};

using TowerLevelList = std::vector<std::shared_ptr<TowerLevelInfo>>;

// Slots and floors past these would not fit the scene's view.
inline constexpr int kMaxTowerSlots = 64;
inline constexpr int kMaxTowerFloors = 40;
inline constexpr int kMaxTowerLevelsInList = 1000;

struct TowerLevelReadResult {
  // Null when the record is refused.
  std::shared_ptr<TowerLevelInfo> record;
  std::string refusal;
  std::vector<std::string> warnings;
};

// The reason to refuse the record, or "" when the towers can be built: every tower has floors and slots in range,
// as many floor records as floors and as many tiles as slots, and every tile is empty or one of the six colours.
std::string CheckTowerLevel(const TowerLevelInfo& record);
TowerLevelReadResult ReadTowerLevel(std::string_view text);
// The record as a file: one floor a line, so the file shows the tower's shape.
std::string WriteTowerLevel(const TowerLevelInfo& record);
// Logs the refusal or the warnings, naming the file; null for a refused or unreadable file.
std::shared_ptr<TowerLevelInfo> LoadTowerLevelFile(const std::string& path);
// <folder>/1.json to <folder>/N.json, as the saga lists are read; a missing folder gives an empty list.
TowerLevelList LoadTowerLevelFolder(const std::string& folder);

// The one tower list the game ships, content/levels/Tower. The remote list name is compared with the saved one
// only; it never names a folder.
inline constexpr std::string_view kTowerLevelsFolder = "Tower";

}  // namespace popcomb
