/*
 * Checks that a launch stops with a LaunchError that names the path at fault, for absent content
 * as well as for a bad remote settings file.
 */
#include "app/game.h"

#include <filesystem>

#include "engine/core/log.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

TEST(CheckContent, NamesWhatTheBuildLeftOut) {
  // The folder is filled one step at a time because the check stops at the first gap: the atlas,
  // then the content folder. An empty atlas file is enough to get past the first.
  const TempFolder assets;
  EXPECT_THAT([&] { CheckContent(assets.Path()); },
              testing::ThrowsMessage<LaunchError>(testing::HasSubstr(assets.Path() + "/art/atlas.txt")));
  std::filesystem::create_directories(assets.Path() + "/art");
  assets.Write("art/atlas.txt", "");
  EXPECT_THAT([&] { CheckContent(assets.Path()); },
              testing::ThrowsMessage<LaunchError>(testing::HasSubstr(assets.Path() + "/content")));
  std::filesystem::create_directories(assets.Path() + "/content");
  EXPECT_NO_THROW(CheckContent(assets.Path()));
}

TEST(StartGame, StopsOnARemoteFileThatCannotBeRead) {
  const ErrorTrap log;
  const TempFolder folder;
  // Two unreadable cases: a path that does not exist, and a folder given as a file.
  for (const std::string& remote : {folder.Path() + "/missing.json", folder.Path()}) {
    const Engine engine;
    EXPECT_THAT([&] { StartGame({.remoteFile = remote}); },
                testing::ThrowsMessage<LaunchError>(testing::HasSubstr("settings file " + remote)));
  }
}

TEST(StartGame, StopsOnARemoteFileThatIsNotJsonAndSaysWhere) {
  const ErrorTrap log;
  const TempFolder folder;
  const std::string remote = folder.Write("remote.json", "{\n  \"LivesConfig\": {\"maxLives\": 3,}\n}");
  const Engine engine;
  EXPECT_THAT(
      [&] { StartGame({.remoteFile = remote}); },
      testing::ThrowsMessage<LaunchError>(testing::AllOf(testing::HasSubstr(remote), testing::HasSubstr("line 2"))));
}

}  // namespace
}  // namespace popcomb
