// Every shipped level is won by the bot once, through real touches from the home screen's play button, without
// boosters or revives and within its moves. The bot's game turns on every random draw the game makes before and
// during the level, so a level may take it a second or third seed: the win rates over seeds are the level
// report's to measure. Each list is dealt into a fixed number of shards, every eighth record
// to one, so that the suite's runs share them out and the shards stay the same as levels are added.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "levels/level_lists.h"
#include "tools/level_report/level_trial.h"

namespace popcomb {
namespace {

constexpr int kShardsPerList = 8;
constexpr unsigned kSeedsPerLevel = 3;

struct Shard {
  std::string list;
  int first = 0;
};

std::vector<Shard> Shards() {
  std::vector<Shard> shards;
  for (const auto& folder : std::filesystem::directory_iterator(Paths::Content() + "/levels")) {
    // The tower's records are of their own kind, and its own tests win them.
    if (!folder.is_directory() || folder.path().filename() == "Tower") continue;
    for (int first = 0; first < kShardsPerList; ++first) shards.push_back({folder.path().filename().string(), first});
  }
  return shards;
}

class ShippedLevelsWon : public testing::TestWithParam<Shard> {};

TEST_P(ShippedLevelsWon, ByTheBotWithinItsMoves) {
  const Shard& shard = GetParam();
  const LevelList records = LoadLevelFolder(Paths::Content() + "/levels/" + shard.list);
  for (size_t i = static_cast<size_t>(shard.first); i < records.size(); i += kShardsPerList) {
    ASSERT_TRUE(records[i]) << shard.list << " " << i + 1;
    std::string tried;
    bool won = false;
    for (unsigned seed = 1; seed <= kSeedsPerLevel && !won; ++seed) {
      const TrialOutcome outcome = PlayTrial(records[i], seed);
      won = outcome.result == "won" && outcome.shots <= records[i]->shotsCount;
      tried += " " + outcome.result + " after " + std::to_string(outcome.shots) + " shots;";
    }
    EXPECT_TRUE(won) << shard.list << " level " << i + 1 << " with " << records[i]->shotsCount << " moves:" << tried;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, ShippedLevelsWon, testing::ValuesIn(Shards()),
                         [](const testing::TestParamInfo<Shard>& info) {
                           return info.param.list + "_" + std::to_string(info.param.first + 1);
                         });

// A trial that cannot be won in its moves is reported as such, not as a win.
TEST(LevelTrial, TooFewMovesEndInTheOffer) {
  const LevelList records = LoadLevelFolder(Paths::Content() + "/levels/LV5");
  ASSERT_GE(records.size(), 20U);
  const TrialOutcome outcome = PlayTrial(WithMoves(*records[19], 2), 1);
  EXPECT_EQ(outcome.result, "outOfMoves");
  EXPECT_EQ(outcome.shots, 2);
}

// A long streak takes skill cuts down to one below the average moves, and never adds moves.
TEST(LevelTrial, StreakMovesStopJustUnderTheAverage) {
  LevelInfo record;
  record.shotsCount = 40;
  record.avgMovesUsed = 25;
  EXPECT_EQ(StreakMoves(record), 24);
  record.avgMovesUsed = 5;
  EXPECT_EQ(StreakMoves(record), 10);
}

}  // namespace
}  // namespace popcomb
