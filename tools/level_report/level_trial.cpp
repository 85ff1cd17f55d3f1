#include "tools/level_report/level_trial.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/paths.h"
#include "play/difficulty.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {
namespace {

// The home screen settles, then the level's intro camera runs before the first shot is ready.
constexpr int kSettleFrames = 90;
constexpr int kIntroFrames = 480;
constexpr int kMostFramesToReady = 900;
// Every trial meets the same day, so that a seed replays the same game.
constexpr std::string_view kTrialDay = "2030-01-07T12:00:00";

// A data folder that goes when the trial ends.
class TrialFolder {
 public:
  TrialFolder() : _path((std::filesystem::temp_directory_path() / "popcomb-trial-XXXXXX").string()) {
    if (!mkdtemp(_path.data())) _path.clear();
  }
  TrialFolder(const TrialFolder&) = delete;
  TrialFolder& operator=(const TrialFolder&) = delete;
  ~TrialFolder() {
    if (_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

bool IsReady(const PlaytestDriver& game) {
  const std::optional<PlaytestLevel> level = game.Level();
  return level && level->ready;
}

}  // namespace

TrialOutcome PlayTrial(const std::shared_ptr<LevelInfo>& record, uint64_t seed) {
  const TrialFolder folder;
  PlaytestOptions options;
  options.game.engine.dataFolder = folder.Path();
  options.game.engine.seed = seed;
  options.game.lv5Levels = LevelList{record};
  options.now = DateTime::ParseIso(kTrialDay);
  options.canDraw = false;
  PlaytestDriver game(options);
  game.Step(kSettleFrames);
  const PlaytestUi ui = game.Ui();
  const auto play = std::ranges::find_if(
      ui.nodes, [](const UI::InspectedElement& node) { return node.name == "PlayLevel" || node.name == "Play"; });
  if (play == ui.nodes.end()) return {.result = "noLevel"};
  game.Touch(TouchPhase::Down, CentreOf(*play));
  game.Step();
  game.Touch(TouchPhase::Up, CentreOf(*play));
  // The intro camera runs its course before the first shot, as a player watches it.
  game.Step(kIntroFrames);
  for (int frame = 0; frame < kMostFramesToReady && !IsReady(game); ++frame) game.Step();
  if (!IsReady(game)) return {.result = "noLevel"};
  const AutoplayOutcome played = game.Autoplay();
  TrialOutcome outcome{.result = played.result, .shots = played.shots};
  if (outcome.result == "won") outcome.movesLeft = std::max(0, record->shotsCount - played.shots);
  return outcome;
}

int StreakMoves(const LevelInfo& record) {
  const DynamicDifficultyConfig config;
  const MoveCutInput input{.shotsCount = record.shotsCount,
                           .avgMovesUsed = record.avgMovesUsed,
                           .skillLevel = config.maxSkillLevel,
                           .ownedBoosters = 0,
                           .maxDeltaUnderAvg = config.maxDeltaUnderAvgMovesToWin};
  return record.shotsCount + MovesToDeduct(input, config);
}

std::shared_ptr<LevelInfo> WithMoves(const LevelInfo& record, int moves) {
  auto copy = std::make_shared<LevelInfo>(record);
  copy->shotsCount = moves;
  // A record never expects more moves than it grants; dynamic difficulty would make up the difference.
  copy->avgMovesUsed = std::min(copy->avgMovesUsed, moves);
  return copy;
}

std::vector<ShippedList> ShippedLists() {
  std::vector<ShippedList> lists;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Content() + "/levels")) {
    if (!entry.is_directory()) continue;
    lists.push_back({entry.path().filename().string(), LoadLevelFolder(entry.path().string())});
  }
  std::ranges::sort(lists, {}, &ShippedList::name);
  return lists;
}

}  // namespace popcomb
