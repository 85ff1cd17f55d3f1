// The game's program started with what a player might get wrong: each time it says what is wrong in one line on
// standard error and exits with a failure, without opening a window.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/version.h"
#include "tests/journeys/journey.h"

extern char** environ;

namespace popcomb {
namespace {

struct Finished {
  int exitCode = -1;
  std::vector<std::string> outputLines;
  std::vector<std::string> errorLines;
};

std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream stream(path);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Runs the game's program beside this one with no display, and collects what it wrote.
Finished RunGame(const std::vector<std::string>& arguments, const TempFolder& folder) {
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "popcomb").string();
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    const bool isDisplay =
        entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("SDL_VIDEODRIVER=");
    if (!isDisplay) environment.emplace_back(entry);
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::string outputFile = folder.Path() + "/stdout.txt";
  const std::string errorFile = folder.Path() + "/stderr.txt";
  const pid_t child = fork();
  if (child == 0) {
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    dup2(nothing, STDIN_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  Finished finished;
  // A game that opened a window after all would never end by itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "The game did not stop";
      return finished;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  finished.outputLines = LinesOf(outputFile);
  finished.errorLines = LinesOf(errorFile);
  return finished;
}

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
    const Finished finished = RunGame(bad.arguments, folder);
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
  const Finished help = RunGame({"--help"}, folder);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.outputLines, testing::Contains(testing::HasSubstr("--data-dir")));
  const Finished version = RunGame({"--version"}, folder);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_THAT(version.outputLines, testing::ElementsAre("popcomb " + std::string(AppVersion())));
}

}  // namespace
}  // namespace popcomb
