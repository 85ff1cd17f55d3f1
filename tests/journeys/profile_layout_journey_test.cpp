// The profile popup opened from the home tab's avatar, at the window shapes the layout promises: its title plate
// and close button stay clear of the lives and coins bar that stands above every home popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

constexpr int kSecond = 60;
// With these features switched off, the test can tap the avatar straight after start-up, with no
// popup to close first.
constexpr const char* kQuietRemote =
    R"({"Platform": {"startDelay": 0}, "DioramaConfig": {"DioramaEnabled": false},
        "DailyGiftConfig": {"dailyGiftEnabled": false}, "PiggyBankConfig": {"PiggyBank": false},
        "QuestsConfig": {"WeeklyQuests": false}, "EpisodeRaceConfig": {"EpisodeRace": false}})";

// Rects are x, y, width, height. The comparisons are strict, so touching edges do not count: a box
// from x 0 with width 10 and one starting at x 10 stay apart.
bool Overlap(const Vec4& a, const Vec4& b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

TEST(ProfileLayoutJourney, TheProfileStaysClearOfTheLivesAndCoinsBarAtEveryShape) {
  for (const Vec2i& pixels : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(720, 960)}) {
    // Each shape gets its own folder and driver, so no save carries over from the previous one.
    // The folder is declared first and therefore outlives the driver that uses it.
    TempFolder data;
    PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path(), .windowPixels = pixels},
                                  .remoteFile = data.Write("remote.json", kQuietRemote)},
                         .now = DateTime(2030, 1, 11, 20, 0, 0),
                         .store = {{"GameData", R"({"playerData": {"NameIntroductionPanelShown": true},
                                                    "currentlevel": 5})"}},
                         .canDraw = false});
    game.HoldClock(true);
    game.Step(3 * kSecond);
    const Vec2 avatar = CentreOf(game.Ui().Node("AvatarButton"));
    game.Touch(TouchPhase::Down, avatar);
    // One frame runs between press and release, so the two do not fall into the same frame.
    game.Step();
    game.Touch(TouchPhase::Up, avatar);
    game.Step(2 * kSecond);

    const PlaytestUi ui = game.Ui();
    std::vector<Vec4> bar;
    std::vector<Vec4> popupTop;
    for (const UI::InspectedElement& node : ui.nodes) {
      // The two pills of the bar.
      if (node.name == "LivesButton" || node.name == "CoinsButton") bar.push_back(node.rect);
      // The title is found by its text, the button by its name, and only while it can be pressed.
      if (node.text == "My Profile" || (node.name == "Close" && node.pressable)) popupTop.push_back(node.rect);
    }
    // Without these size checks an empty list would skip the loops below and the test would pass
    // having compared nothing.
    ASSERT_EQ(bar.size(), 2U) << pixels.x << "x" << pixels.y;
    ASSERT_GE(popupTop.size(), 2U) << "the profile opens with its title and close button";
    for (const Vec4& top : popupTop) {
      for (const Vec4& piece : bar) {
        EXPECT_FALSE(Overlap(top, piece)) << pixels.x << "x" << pixels.y << ": the bar's " << piece.x << "," << piece.y
                                          << " covers the popup's " << top.x << "," << top.y;
      }
    }
  }
}

}  // namespace
}  // namespace popcomb
