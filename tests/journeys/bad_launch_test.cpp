// The game's program started with what a player might get wrong: each time it says what is wrong in one line on
// standard error and exits with a failure, without opening a window.
#include "engine/core/version.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/program_run.h"

namespace popcomb {
namespace {

struct BadLaunch {
  const char* what;
  std::vector<std::string> arguments;
  // What the last line of standard error must say.
  std::string says;
};

TEST(BadLaunch, EachEndsWithOneLineThatNamesTheThing) {
  const ErrorTrap log;
  const TempFolder folder;
  const std::string file = folder.Write("file", "not a folder");
  const std::string lockedFolder = folder.Path() + "/held";
  // The driver holds this data folder as a first game would.
  const PlaytestDriver first({.game = {.engine = {.dataFolder = lockedFolder}}, .canDraw = false});
  const std::vector<BadLaunch> cases = {
      {"an unknown option", {"--colour", "red"}, "--colour"},
      {"a bad size", {"--size", "540"}, "--size: '540' is not WIDTHxHEIGHT"},
      {"a missing remote file", {"--remote", folder.Path() + "/remote.json"}, folder.Path() + "/remote.json"},
      {"a remote file that is a folder", {"--remote", folder.Path()}, folder.Path()},
      {"a data folder that cannot be made", {"--data-dir", file + "/data"}, "data folder " + file + "/data"},
      {"a data folder another game holds", {"--data-dir", lockedFolder}, "Another game is already running"},
      {"no display", {"--data-dir", folder.Path() + "/data"}, "No display"},
  };
  for (const BadLaunch& bad : cases) {
    SCOPED_TRACE(bad.what);
    const ProgramRun finished = RunProgram("popcomb", bad.arguments, folder);
    EXPECT_NE(finished.exitCode, 0);
    ASSERT_FALSE(finished.errorLines.empty());
    EXPECT_THAT(finished.errorLines.back(), testing::StartsWith("popcomb: "));
    EXPECT_THAT(finished.errorLines.back(), testing::HasSubstr(bad.says));
    // The libraries may say things of their own before it, but the game says it once.
    EXPECT_EQ(std::count_if(finished.errorLines.begin(), finished.errorLines.end(),
                            [](const std::string& line) { return line.starts_with("popcomb: "); }),
              1);
  }
}

TEST(BadLaunch, HelpAndVersionPrintAndSucceed) {
  const TempFolder folder;
  const ProgramRun help = RunProgram("popcomb", {"--help"}, folder);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.outputLines, testing::Contains(testing::HasSubstr("--data-dir")));
  const ProgramRun version = RunProgram("popcomb", {"--version"}, folder);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_THAT(version.outputLines, testing::ElementsAre("popcomb " + std::string(AppVersion())));
}

}  // namespace
}  // namespace popcomb
