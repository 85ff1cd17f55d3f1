// The level file reader over damaged copies of shipped files (a plain level, a ghost level, a level of obstacles
// and special bubbles, a puzzle with its phases): cut short at many points, and every value swapped for one of the
// wrong kind, too large, below zero, or an emptied list. Each copy is refused with its reason, or read as a record
// that the grid can build.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "levels/level_file.h"
#include "tests/support/engine_test.h"
#include "tools/kills/damage.h"

namespace popcomb {
namespace {

std::string ShippedText(const std::string& file) {
  std::ifstream stream(Paths::Content() + "/levels/" + file);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(DamagedLevelFiles, EachCopyIsRefusedWithItsReasonOrCanBeBuilt) {
  for (const char* file : {"LV5/1.json", "LV5/126.json", "LongerLevels1/1.json", "PuzzleLevels/1.json"}) {
    SCOPED_TRACE(file);
    const std::string good = ShippedText(file);
    ASSERT_TRUE(ReadLevel(good).record);
    std::vector<Damaged> copies = Truncations(good, 150);
    for (Damaged& swapped : ValueSwaps(good)) copies.push_back(std::move(swapped));
    int refused = 0;
    for (const Damaged& copy : copies) {
      SCOPED_TRACE(copy.how);
      LevelReadResult read = ReadLevel(copy.text);
      if (!read.record) {
        EXPECT_FALSE(read.refusal.empty());
        ++refused;
        continue;
      }
      std::vector<std::string> warnings;
      EXPECT_EQ(CheckLevel(*read.record, warnings), "");
      for (LevelInfo& phase : read.record->levelPhases) EXPECT_EQ(CheckLevel(phase, warnings), "");
    }
    EXPECT_GT(refused, 0);
  }
}

}  // namespace
}  // namespace popcomb
