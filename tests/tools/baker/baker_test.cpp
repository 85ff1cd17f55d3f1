// The baker as the build runs it: a bake that could not be written must fail the build, or the build would take
// the half-written file for a finished one.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/pixel_file.h"
#include "engine/core/paths.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// With a largest file size, as a nearly full disk would allow.
int RunBaker(const std::vector<std::string>& arguments, rlim_t largestFile = RLIM_INFINITY) {
  const std::string baker = Paths::Assets() + "/../popcomb-baker";
  const pid_t child = fork();
  if (child == 0) {
    if (largestFile != RLIM_INFINITY) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit capped{largestFile, largestFile};
      setrlimit(RLIMIT_FSIZE, &capped);
    }
    std::vector<char*> argv{const_cast<char*>(baker.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(baker.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Baker, AFullDiskFailsTheBake) {
  // Small enough that all of it waits in the file's buffer until the file is closed.
  const TempFolder folder;
  const std::string recipe = folder.Write("tick.sound", "length 0.01\nvoice sine\n  notes 1\n");
  std::filesystem::create_symlink("/dev/full", folder.Path() + "/tick.wav");
  EXPECT_EQ(RunBaker({"sound", recipe, folder.Path() + "/tick.wav"}), 1);

  std::filesystem::create_directories(folder.Path() + "/art");
  folder.Write("art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  const std::string out = folder.Path() + "/baked";
  std::filesystem::create_directories(out);
  std::filesystem::create_symlink("/dev/full", out + "/atlas.txt");
  EXPECT_EQ(RunBaker({"art", folder.Path() + "/art", out}), 1);
  // Room for the atlas's list (176 bytes), not for its page (a clear page packs into some 540).
  std::filesystem::remove(out + "/atlas.txt");
  EXPECT_EQ(RunBaker({"art", folder.Path() + "/art", out}, 256), 1);

  EXPECT_EQ(RunBaker({"sound", recipe, folder.Path() + "/fine.wav"}), 0) << "the baker did not run at all";
}

TEST(Baker, APictureFromOutsideTheArtFolderTakesTheSizeItIsGiven) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.Path() + "/art");
  folder.Write("art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  const std::string flag =
      folder.Write("xx.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480"><rect width="640" )"
                             R"(height="480" fill="#c00"/></svg>)");
  const std::string out = folder.Path() + "/baked";
  ASSERT_EQ(RunBaker({"art", folder.Path() + "/art", out, "flags/xx=" + flag + "@120x90"}), 0);
  std::ifstream atlas(out + "/atlas.txt");
  std::stringstream text;
  text << atlas.rdbuf();
  EXPECT_NE(text.str().find("\nflags/xx 0 "), std::string::npos) << text.str();
  EXPECT_NE(text.str().find(" 120 90 120 90 0 0 0 0\n"), std::string::npos) << text.str();
  // A missing file or a malformed size fails the bake rather than leaving the picture out.
  EXPECT_EQ(RunBaker({"art", folder.Path() + "/art", out, "flags/yy=" + folder.Path() + "/yy.svg@120x90"}), 1);
  EXPECT_EQ(RunBaker({"art", folder.Path() + "/art", out, "flags/xx=" + flag}), 1);
}

TEST(Baker, FoldersDrawnTogetherShareShortPagesOfTheirOwn) {
  const TempFolder folder;
  const std::string dot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
  for (const char* name : {"art/home/sky.svg", "art/kit/pill.svg", "art/play/ball.svg", "art/wheel/rim.svg"}) {
    std::filesystem::create_directories(std::filesystem::path(folder.Path() + "/" + name).parent_path());
    folder.Write(name, dot);
  }
  // The home tab's folder, then two folders drawn together; the wheel is named nowhere.
  folder.Write("art/pages.txt", "# drawn together\nhome\n\nplay kit\n");
  const std::string out = folder.Path() + "/baked";
  ASSERT_EQ(RunBaker({"art", folder.Path() + "/art", out}), 0);
  std::ifstream atlas(out + "/atlas.txt");
  std::stringstream text;
  text << atlas.rdbuf();
  for (const char* line : {"\nhome/sky 0 ", "\nkit/pill 1 ", "\nplay/ball 1 ", "\nwheel/rim 2 "}) {
    EXPECT_NE(text.str().find(line), std::string::npos) << line << " in\n" << text.str();
  }
  // A page cut to the rows its pictures reach, and no page beyond the last.
  const std::optional<PixelFileInfo> page = ReadPixelFileInfo(out + "/page_1.px");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->size, Vec2i(2048, 16));
  EXPECT_FALSE(std::filesystem::exists(out + "/page_3.px"));

  folder.Write("art/pages.txt", "home kit\nkit\n");
  EXPECT_EQ(RunBaker({"art", folder.Path() + "/art", out}), 1) << "a folder in two groups";
}

}  // namespace
}  // namespace popcomb
