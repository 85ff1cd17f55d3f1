// A level as its file holds it: the grid of tiles and the level's own settings. Absent fields keep the defaults
// given here, and a tile with no flags may be written as its kind's number alone:
//
//   { "shotsCount": 20, "Grid_Width": 5, "Grid_Height": 2, "startingBubbles": [1],
//     "Tiles": [ 1, 1, 2, 2, 3,
//                 1, {"BubbleType": 2, "isIced": true}, 3, 3, 7 ] }
//
// `Tiles` runs row by row from the top, `Grid_Width` tiles a row; an odd row has one cell fewer and ends in DUMMY.
#pragma once

#include <string>
#include <vector>

#include "framework/data/record.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

struct TileData {
  popcomb::BubbleType BubbleType = BubbleType::EMPTY;
  bool isIced = false;
  bool isAirCeil = false;
  bool isFairies = false;
  bool isBirds = false;
  bool isSpiderWeb = false;
  bool isBat = false;
  bool isCloud = false;
  GridDirection fireArrowStartDirection = GridDirection::RIGHT;
  // Written by the colour randomiser while a grid is built.
  bool CanMatch = false;
  bool ConnectedToSpecial = false;

  void Fields(Ombrelix::FieldList& f) {
    f.Bare("BubbleType", BubbleType);
    f("isIced", isIced);
    f("isAirCeil", isAirCeil);
    f("isFairies", isFairies);
    f("isBirds", isBirds);
    f("isSpiderWeb", isSpiderWeb);
    f("isBat", isBat);
    f("isCloud", isCloud);
    f("fireArrowStartDirection", fireArrowStartDirection);
    f("CanMatch", CanMatch);
    f("ConnectedToSpecial", ConnectedToSpecial);
  }
};

struct LevelInfo {
  // The zones of a zoned level or the phases of a puzzle level, each a whole record.
  std::vector<LevelInfo> levelPhases;
  bool isBWLevel = false;
  GameMode gameMode = GameMode::CLEAR_THE_BUBBLES;
  std::vector<BubbleType> startingBubbles;
  int shotsCount = 50;
  // Set from the remote list of move counts when that list is on.
  int configShotsCount = 0;
  std::vector<BubbleType> randomColorList;
  int neroOrbFillCount = 40;
  int neroOrbUpperBound = 5;
  int neroOrbLowerBound = 5;
  bool isForceInfiniteBooster = false;
  InGameBooster infiniteBoosterType = InGameBooster::booster1;
  int avgMovesUsed = 0;
  int avgRemainingMovesOnWin = 50;
  float zoningLockPercentage = 30;
  int zoningLockExtraModification = 0;
  float gridStartX = -2.25F;
  float gridStartY = 8.2F;
  float sideWallPosition = 2.53F;
  // -1: the level's camera keeps the scene's.
  float cameraStartY = -1;
  float cameraStartFOV = -1;
  bool isZoningLevel = false;
  float extraPhasesShiftInParent = 0;
  std::vector<float> levelPhasesScales;
  std::vector<float> levelPhasesYPosition;
  // The art name of the picture shown for this record as a zone.
  std::string myLevelImage;
  int Grid_Width = 9;
  int Grid_Height = 9;
  bool isMutationLevel = false;
  bool isLevelPhysicsBased = false;
  bool isLevelPhysicsFloating = false;
  std::vector<TileData> Tiles;
  bool stopWinStreakRewardUI = false;
  bool isPuzzleLevel = false;

  void Fields(Ombrelix::FieldList& f) {
    f("levelPhases", levelPhases);
    f("isBWLevel", isBWLevel);
    f("gameMode", gameMode);
    f("startingBubbles", startingBubbles);
    f("shotsCount", shotsCount);
    f("configShotsCount", configShotsCount);
    f("randomColorList", randomColorList);
    f("neroOrbFillCount", neroOrbFillCount);
    f("neroOrbUpperBound", neroOrbUpperBound);
    f("neroOrbLowerBound", neroOrbLowerBound);
    f("isForceInfiniteBooster", isForceInfiniteBooster);
    f("infiniteBoosterType", infiniteBoosterType);
    f("avgMovesUsed", avgMovesUsed);
    f("avgRemainingMovesOnWin", avgRemainingMovesOnWin);
    f("zoningLockPercentage", zoningLockPercentage);
    f("zoningLockExtraModification", zoningLockExtraModification);
    f("gridStartX", gridStartX);
    f("gridStartY", gridStartY);
    f("sideWallPosition", sideWallPosition);
    f("cameraStartY", cameraStartY);
    f("cameraStartFOV", cameraStartFOV);
    f("isZoningLevel", isZoningLevel);
    f("extraPhasesShiftInParent", extraPhasesShiftInParent);
    f("levelPhasesScales", levelPhasesScales);
    f("levelPhasesYPosition", levelPhasesYPosition);
    f("myLevelImage", myLevelImage);
    f("Grid_Width", Grid_Width);
    f("Grid_Height", Grid_Height);
    f("isMutationLevel", isMutationLevel);
    f("isLevelPhysicsBased", isLevelPhysicsBased);
    f("isLevelPhysicsFloating", isLevelPhysicsFloating);
    f("Tiles", Tiles);
    f("stopWinStreakRewardUI", stopWinStreakRewardUI);
    f("isPuzzleLevel", isPuzzleLevel);
  }
};

}  // namespace popcomb
