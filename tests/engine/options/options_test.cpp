/*
 * Drives the command-line parser through a small set of options bound to a struct's fields, then
 * checks those fields and the outcome. Each parse starts from a fresh list of arguments with the
 * program name in front. An outcome carries a run flag, an exit code and a message: bad input and
 * a help or version request both clear the flag, and the exit code tells them apart, nonzero for
 * the first and 0 for the second.
 */
#include "engine/options/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// The game's options with the playtest driver's on top.
struct CommandLine {
  EngineOptions engine;
  std::string remoteFile;
  uint64_t seed = 1;
  std::optional<DateTime> now;
  std::string storeFile;

  // The options write into this struct's own fields, so the parsed values outlast the local
  // parser. A field whose option is absent keeps its initial value.
  Options::Outcome Parse(std::vector<const char*> arguments) {
    Options options("popcomb-playtest");
    options.AddGame(engine, remoteFile);
    options.Add("--seed", seed, "The random seed");
    options.Add("--now", now, "The device's local time at launch");
    options.AddFile("--store", storeFile, "Settings-store keys to write before launch");
    // Stands in for argv[0], so an empty list still gives a count of 1. The vector is taken by
    // value, which leaves the caller's list unchanged.
    arguments.insert(arguments.begin(), "popcomb-playtest");
    return options.Parse(static_cast<int>(arguments.size()), arguments.data());
  }
};

TEST(Options, ReadsEveryOption) {
  const TempFolder folder;
  // The file has to exist, since a remote path that cannot be found is refused.
  const std::string remote = folder.Write("remote.json", "{}");
  CommandLine line;
  const Options::Outcome outcome = line.Parse({"--data-dir", "/tmp/p", "--remote", remote.c_str(), "--size", "720x1280",
                                               "--seed", "42", "--now", "2030-01-07T12:00:00"});
  EXPECT_TRUE(outcome.shouldRun);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(line.engine.dataFolder, "/tmp/p");
  EXPECT_EQ(line.remoteFile, remote);
  EXPECT_EQ(line.engine.windowPixels, Vec2i(720, 1280));
  EXPECT_EQ(line.seed, 42U);
  EXPECT_EQ(line.now, DateTime(2030, 1, 7, 12));
}

TEST(Options, DefaultsStayWhenNothingIsGiven) {
  CommandLine line;
  EXPECT_TRUE(line.Parse({}).shouldRun);
  EXPECT_EQ(line.engine.dataFolder, DefaultDataFolder());
  EXPECT_EQ(line.engine.windowPixels, EngineOptions().windowPixels);
  EXPECT_EQ(line.seed, 1U);
  EXPECT_FALSE(line.now);
}

TEST(Options, TheDataFolderFollowsTheUsersDataHome) {
  const char* oldData = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer getenv gave.
  const std::string saved = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", "/home/ann/.data", 1);
  EXPECT_EQ(DefaultDataFolder(), "/home/ann/.data/popcomb");
  unsetenv("XDG_DATA_HOME");
  // Makes sure HOME is set, as building a std::string from a null getenv result below would be
  // undefined.
  setenv("HOME", getenv("HOME") ? getenv("HOME") : "/root", 1);
  EXPECT_EQ(DefaultDataFolder(), std::string(getenv("HOME")) + "/.local/share/popcomb");
  if (oldData) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(Options, BadInputEndsWithOneLineNamingIt) {
  // Each case pairs the arguments with text the message must contain, usually the rejected value
  // or option.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--colour", "red"}, "--colour"},
      {{"--size", "big"}, "'big' is not WIDTHxHEIGHT"},
      {{"--size", "0x960"}, "'0x960'"},
      {{"--size", "540x"}, "'540x'"},
      {{"--seed", "many"}, "many"},
      {{"--seed", "-3"}, "--seed: '-3' is not a whole number of 0 or more"},
      {{"--seed", "12abc"}, "'12abc'"},
      {{"--now", "2030-13-01"}, "'2030-13-01' is not a date"},
      {{"--now", "2030-01-07T-1:00"}, "'2030-01-07T-1:00' is not a date"},
      {{"--remote", "/nonexistent/remote.json"}, "/nonexistent/remote.json"},
      {{"--data-dir"}, "--data-dir"},
      {{"stray"}, "stray"},
  };
  for (const auto& [arguments, named] : cases) {
    CommandLine line;
    const Options::Outcome outcome = line.Parse(arguments);
    EXPECT_FALSE(outcome.shouldRun) << named;
    EXPECT_NE(outcome.exitCode, 0) << named;
    EXPECT_THAT(outcome.message, testing::HasSubstr(named));
    EXPECT_THAT(outcome.message, testing::StartsWith("popcomb-playtest: "));
    EXPECT_EQ(outcome.message.find('\n'), std::string::npos) << outcome.message;
  }
}

TEST(Options, HelpAndVersionPrintAndStopWell) {
  CommandLine line;
  const Options::Outcome help = line.Parse({"--help"});
  EXPECT_FALSE(help.shouldRun);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--data-dir", "--remote", "--size", "--seed", "--now", "--store", "--version"}) {
    EXPECT_THAT(help.message, testing::HasSubstr(option));
  }
  const Options::Outcome version = CommandLine().Parse({"--version"});
  EXPECT_FALSE(version.shouldRun);
  EXPECT_EQ(version.exitCode, 0);
  // Pins the major version only, so a minor release does not break the test.
  EXPECT_THAT(version.message, testing::HasSubstr("popcomb-playtest 1."));
}

}  // namespace
}  // namespace popcomb
