/*
 * Checks how opening the fonts fails and recovers: a missing or broken file ends in a LaunchError
 * that names it, a failed start leaves the open fonts in use, and measuring text opens the
 * defaults on demand. The fonts are shared by the whole process, so the fixture starts the
 * defaults again after each test.
 */
#include "engine/text/fonts.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class FontsTest : public testing::Test {
 protected:
  ~FontsTest() override { Fonts::Start(); }
};

TEST_F(FontsTest, AMissingFontNamesItsFile) {
  for (const bool isMain : {true, false}) {
    FontFiles files = FontFiles::Default();
    (isMain ? files.main : files.fallback) = "/nowhere/Lost-Font.otf";
    try {
      Fonts::Start(files);
      ADD_FAILURE() << "started without the font";
    } catch (const LaunchError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("/nowhere/Lost-Font.otf"));
    }
  }
}

TEST_F(FontsTest, TheEngineDoesNotStartWithoutItsFonts) {
  // Fonts left open by an earlier test could hide the failure, so the engine has to open them
  // itself.
  Fonts::Stop();
  setenv("POPCOMB_FONT", "/nowhere/Lost-Font.otf", 1);
  try {
    Engine engine;
    ADD_FAILURE() << "started without the font";
  } catch (const LaunchError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("/nowhere/Lost-Font.otf"));
  }
  unsetenv("POPCOMB_FONT");
}

TEST_F(FontsTest, AFileThatIsNoFontNamesItsFile) {
  TempFolder folder;
  FontFiles files = FontFiles::Default();
  files.fallback = folder.Write("broken.ttf", "not a font at all");
  EXPECT_THROW(
      {
        try {
          Fonts::Start(files);
        } catch (const LaunchError& error) {
          EXPECT_THAT(error.what(), testing::HasSubstr("broken.ttf"));
          // Passed on so that EXPECT_THROW still sees it; the inner catch is there only to read
          // the message.
          throw;
        }
      },
      LaunchError);
}

TEST_F(FontsTest, AFailedStartKeepsTheFontsThatWereOpen) {
  Fonts::Start();
  const float width = PreferredWidth("Play", {});
  FontFiles files = FontFiles::Default();
  files.main = "/nowhere/Lost-Font.otf";
  EXPECT_THROW(Fonts::Start(files), LaunchError);
  EXPECT_TRUE(Fonts::IsStarted());
  EXPECT_EQ(PreferredWidth("Play", {}), width);
}

TEST_F(FontsTest, TextStartsTheDefaultFontsWhenNothingHas) {
  Fonts::Stop();
  EXPECT_FALSE(Fonts::IsStarted());
  EXPECT_GT(PreferredWidth("Play", {}), 0);
  EXPECT_TRUE(Fonts::IsStarted());
}

}  // namespace
}  // namespace popcomb
