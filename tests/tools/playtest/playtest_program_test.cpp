// The playtest program itself, as a script drives it: a reply a line, and the end of input quits as closing the
// window does.
#include "engine/json/json.h"
#include "tests/journeys/program_run.h"

namespace popcomb {
namespace {

std::vector<Json::Value> Replies(const ProgramRun& run) {
  std::vector<Json::Value> replies;
  for (const std::string& line : run.outputLines) replies.push_back(Json::Parse(line, "a reply"));
  return replies;
}

// The four input lines get four replies in order: the bare word step is refused as bad input, yet
// the stats line after it is still answered. One stepped second moves the clock from 12:00:00 to
// 12:00:01 and counts as 60 frames.
TEST(PlaytestProgram, AnswersEachLineAndKeepsWhatTheRunStoredWhenInputEnds) {
  const TempFolder folder;
  const std::string store = folder.Write("store.json", R"({"marker": 7})");
  const std::string data = folder.Path() + "/data";
  const ProgramRun first =
      RunProgram("popcomb-playtest", {"--now", "2030-01-07T12:00:00", "--store", store, "--data-dir", data}, folder,
                 "{\"do\":\"step\",\"seconds\":1}\n{\"do\":\"clock\"}\nstep\n{\"do\":\"stats\"}\n");
  EXPECT_EQ(first.exitCode, 0);
  const std::vector<Json::Value> replies = Replies(first);
  ASSERT_EQ(replies.size(), 4U);
  EXPECT_EQ(replies[0]["ok"], true);
  EXPECT_EQ(replies[1]["now"], "2030-01-07T12:00:01");
  EXPECT_EQ(replies[2]["ok"], false);
  EXPECT_EQ(replies[3]["frames"], 60);
  EXPECT_GT(replies[3]["allocations"].get<int64_t>(), 0);

  // This run shares the data folder but gets no --store, so a marker of 7 can only come from what
  // the first run saved there before it ended.
  const ProgramRun second = RunProgram("popcomb-playtest", {"--data-dir", data}, folder, "{\"do\":\"store\"}\n");
  EXPECT_EQ(second.exitCode, 0);
  const std::vector<Json::Value> stored = Replies(second);
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0]["values"]["marker"], 7);
}

}  // namespace
}  // namespace popcomb
