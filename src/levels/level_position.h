// The rules that keep a saved place in a level list in line with the list the game has: which record to play,
// and what changes when the list's name or size is not what the place was saved against.
#pragma once

#include <string>
#include <vector>

namespace popcomb {

// A saga or tower place as the save record holds it.
struct LevelPosition {
  int level = 1;
  // -1: never set.
  int indexInFolder = -1;
  // Still to play, once the list has been played through.
  std::vector<int> shuffled;
  std::string folder;
  // The list's size when the place was last brought in line.
  int maxLevels = 0;
};

// The place for the list `folderToLoadActual` of `recordCount` records. The level number never changes: a new
// list starts at its first record, a first start at the saved level, a list that grew at its first new record.
LevelPosition MatchFolder(LevelPosition saved, const std::string& folderToLoadActual, int recordCount);

// The record to play from a list of `listSize` records, or -1 when the place has run past the list and a fresh
// shuffle must come first.
int RecordIndexToPlay(const LevelPosition& position, int listSize);
// The index itself falls back to 0 when it names no record.
int ClampRecordIndex(int index, int listSize);

}  // namespace popcomb
