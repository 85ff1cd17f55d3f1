// A script plays a level of its own through the playtest program: it starts the game on a levels file, taps play,
// lets the bot win the level and sees the level-complete screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "tests/journeys/program_run.h"

namespace popcomb {
namespace {

constexpr std::string_view kLevels = R"([{"shotsCount": 20, "avgMovesUsed": 15, "Grid_Width": 9,
  "Grid_Height": 2, "startingBubbles": [1, 2],
  "Tiles": [1, 1, 1, 0, 0, 0, 2, 2, 2,
            0, 1, 0, 0, 0, 0, 2, 0, 7]}])";

std::vector<Json::Value> Replies(const ProgramRun& run) {
  std::vector<Json::Value> replies;
  for (const std::string& line : run.outputLines) replies.push_back(Json::Parse(line, "a reply"));
  return replies;
}

TEST(AutoplayJourney, AScriptedLevelIsWonByTheBot) {
  const TempFolder folder;
  const std::string levels = folder.Write("levels.json", kLevels);
  const std::vector<std::string> arguments = {"--levels", levels, "--now", "2030-01-07T12:00:00"};

  // Where the play button is: every run lays the home screen out alike.
  const ProgramRun look =
      RunProgram("popcomb-playtest", arguments, folder, "{\"do\":\"step\",\"frames\":90}\n{\"do\":\"ui\"}\n");
  ASSERT_EQ(look.exitCode, 0);
  const std::vector<Json::Value> seen = Replies(look);
  ASSERT_EQ(seen.size(), 2U);
  const Json::Value* play = nullptr;
  for (const Json::Value& node : seen[1]["nodes"]) {
    // The button carries the level while the diorama is on.
    if (node["name"] == "Play" || node["name"] == "PlayLevel") play = &node;
  }
  ASSERT_TRUE(play) << "No play button on the home screen";
  const Json::Value& rect = (*play)["rect"];
  const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
  const double y = rect[1].get<double>() + rect[3].get<double>() / 2;

  const std::string touch = R"({"do":"touch","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y);
  const std::string script = "{\"do\":\"step\",\"frames\":90}\n" + touch + ",\"phase\":\"down\"}\n" +
                             "{\"do\":\"step\",\"frames\":1}\n" + touch + ",\"phase\":\"up\"}\n" +
                             "{\"do\":\"step\",\"seconds\":8}\n{\"do\":\"autoplay\"}\n" +
                             "{\"do\":\"step\",\"seconds\":10}\n{\"do\":\"ui\"}\n";
  const ProgramRun run = RunProgram("popcomb-playtest", arguments, folder, script);
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<Json::Value> replies = Replies(run);
  ASSERT_EQ(replies.size(), 8U);
  EXPECT_EQ(replies[5]["result"], "won") << Json::Dump(replies[5]);
  EXPECT_GE(replies[5]["shots"].get<int>(), 2);
  EXPECT_THAT(replies[7]["screens"].get<std::vector<std::string>>(), testing::Contains("LevelPass"));
}

}  // namespace
}  // namespace popcomb
