// A booster's first-use tutorial with ads shown: the banner along the bottom must not cover the booster the
// tutorial waits for, or the level could neither go on nor be left. Played by touch, from the level's start to the
// booster loaded.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_file.h"
#include "services/sdk/orvane.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

// Frames, not wall time: waits here are counted in calls to the driver's Step, 60 to the second.
constexpr int kSecond = 60;
// The level that unlocks the first booster and teaches it.
constexpr int kLevel = 5;

constexpr std::string_view kRows = R"({ "shotsCount": 20, "avgMovesUsed": 18, "Grid_Width": 9, "Grid_Height": 2,
    "startingBubbles": [1, 2], "Tiles": [1, 2, 3, 4, 1, 2, 3, 4, 1,  2, 3, 4, 1, 2, 3, 4, 1, 2] })";

class BoosterTutorialUnderBanner : public testing::Test {
 protected:
  BoosterTutorialUnderBanner()
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile =
                           data.Write("remote.json", R"({ "Platform": { "startDelay": 0, "showAds": true } })"),
                       .lv5Levels = Levels()},
              .now = DateTime(2030, 1, 7, 12, 0, 0),
              .store = Stored(),
              .canDraw = false}) {
    game.Step(2 * kSecond);
  }

  static LevelList Levels() {
    LevelList levels;
    // The save's level counts from 1, so level 5 needs five entries in the list; all of them hold
    // the same rows.
    for (int i = 0; i < kLevel; ++i) levels.push_back(ReadLevel(kRows).record);
    return levels;
  }
  static std::vector<Store::Entry> Stored() {
    // The level in this text must match kLevel. No Booster1Tutorial entry is stored, so the
    // tutorial is still to come, and the remove-ads counter keeps that offer from opening over the
    // home tab.
    std::vector<Store::Entry> entries{
        {"GameData", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 5})"},
        {"SessionRemoveAdsCounter", 0}};
    for (Store::Entry& entry : PiggyBankSettled()) entries.push_back(std::move(entry));
    return entries;
  }

  // Matches a node's name or its shown text, as "Use it!" is a label, and takes the first
  // pressable match.
  std::optional<Vec2> Pressable(std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.pressable && (node.name == name || node.text == name)) return CentreOf(node);
    }
    return std::nullopt;
  }
  // Unlike Pressable, this also finds nodes that take no touch, such as plain text.
  bool Shows(std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.name == name || node.text == name) return true;
    }
    return false;
  }
  // Does not wait: a node that is not pressable now gives false and no touch is sent. True means
  // only that the touch was sent, so callers check its effect themselves.
  bool Tap(std::string_view name) {
    const std::optional<Vec2> at = Pressable(name);
    if (!at) return false;
    game.Touch(TouchPhase::Down, *at);
    game.Step(3);
    game.Touch(TouchPhase::Up, *at);
    game.Step(kSecond);
    return true;
  }
  template <class Check>
  bool WaitFor(Check isDone, int seconds = 15) {
    // The check runs before each step, so a condition that already holds costs no frames; the
    // default gives up after 15 * 60 = 900 frames.
    for (int frame = 0; frame < seconds * kSecond && !isDone(); ++frame) game.Step();
    return isDone();
  }

  ErrorTrap log;
  // Declared before the game, whose initializer takes its data path and remote file from this
  // folder.
  TempFolder data;
  PlaytestDriver game;
};

TEST_F(BoosterTutorialUnderBanner, TheTaughtBoosterTakesATouchAndTheTutorialGoesOn) {
  ASSERT_TRUE(Tap("PlayLevel"));
  ASSERT_TRUE(WaitFor([this] { return Shows("Try"); })) << "the level opens with its booster tutorial";
  // Without a banner on screen the taps below would prove nothing about it.
  ASSERT_TRUE(Orvane::IsBannerShowing());

  // The bar slides in under the tutorial's text.
  game.Step(3 * kSecond);
  ASSERT_TRUE(Tap("Unlocked")) << "the taught booster is under the banner";
  ASSERT_TRUE(WaitFor([this] { return Pressable("Use it!").has_value(); })) << "the booster's hint follows";
  // The tutorial's prompt being gone shows that the booster took the touch.
  EXPECT_FALSE(Shows("Try"));
  ASSERT_TRUE(Tap("Use it!"));
  EXPECT_TRUE(WaitFor([this] { return Pressable("CancelBooster").has_value(); }))
      << "the booster is loaded, and its cancel button is above the banner too";
}

}  // namespace
}  // namespace popcomb
