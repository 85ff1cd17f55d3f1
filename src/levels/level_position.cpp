/*
 * MatchFolder takes a copy of the saved place and returns it adjusted, so the caller must store
 * the result; RecordIndexToPlay turns a place into a list index, with a shuffled queue winning
 * over indexInFolder.
 */
#include "levels/level_position.h"

namespace popcomb {

LevelPosition MatchFolder(LevelPosition saved, const std::string& folderToLoadActual, int recordCount) {
  if (saved.folder != folderToLoadActual) {
    saved.shuffled.clear();
    saved.indexInFolder = 0;
    saved.folder = folderToLoadActual;
    saved.maxLevels = recordCount;
    return saved;
  }
  if (saved.shuffled.empty()) {
    if (saved.indexInFolder == -1) saved.indexInFolder = saved.level < recordCount ? saved.level - 1 : 0;
    saved.maxLevels = recordCount;
    return saved;
  }
  if (saved.maxLevels >= recordCount) return saved;
  // New records arrived while the player was in the shuffled replay: they come first.
  saved.shuffled.clear();
  // The old size is the index of the first new record: 40 grown to 50 resumes at 40.
  saved.indexInFolder = saved.maxLevels;
  saved.maxLevels = recordCount;
  return saved;
}

int RecordIndexToPlay(const LevelPosition& position, int listSize) {
  if (!position.shuffled.empty()) return ClampRecordIndex(position.shuffled.front(), listSize);
  // Tested before the clamp, which would turn an overrun into 0.
  if (position.indexInFolder >= listSize) return -1;
  return ClampRecordIndex(position.indexInFolder, listSize);
}

int ClampRecordIndex(int index, int listSize) { return index < 0 || index >= listSize ? 0 : index; }

}  // namespace popcomb
