// The first scene, the kit sheet, played by touch: its buttons dip under the finger, click with a sound when the
// finger lifts on them, and stay still when they cannot be used.
#include "engine/assets/png.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using KitSheetJourney = Journey;

TEST_F(KitSheetJourney, AButtonDipsUnderTheFingerAndClicksWhenItLifts) {
  const PlaytestUi ui = game.Ui();
  EXPECT_EQ(ui.scene, "Kit");
  const UI::InspectedElement play = ui.Node("Play");
  EXPECT_EQ(play.text, "Play");
  EXPECT_TRUE(play.pressable);
  game.TakeSounds();

  const UI::InspectedElement held = Hold("Play");
  EXPECT_LT(held.rect.z, play.rect.z);
  EXPECT_LT(held.rect.w, play.rect.w);
  // The click comes when the finger lifts, not when it lands.
  EXPECT_THAT(game.TakeSounds(), IsEmpty());
  Lift("Play");
  EXPECT_EQ(game.Ui().Node("Play").rect, play.rect);
  EXPECT_THAT(game.TakeSounds(), ElementsAre("button"));
}

TEST_F(KitSheetJourney, AButtonThatCannotBeUsedStaysStill) {
  const UI::InspectedElement buy = game.Ui().Node("Buy");
  EXPECT_FALSE(buy.pressable);
  game.TakeSounds();
  EXPECT_EQ(Hold("Buy").rect, buy.rect);
  Lift("Buy");
  EXPECT_THAT(game.TakeSounds(), IsEmpty());
}

TEST_F(KitSheetJourney, ThePopupsCloseButtonAndTheBackKey) {
  const UI::InspectedElement close = game.Ui().Node("Close");
  EXPECT_TRUE(close.pressable);
  game.TakeSounds();
  EXPECT_LT(Hold("Close").rect.z, close.rect.z);
  Lift("Close");
  EXPECT_THAT(game.TakeSounds(), ElementsAre("button"));

  game.Press(Key::Back);
  game.Step(kSettleFrames);
  EXPECT_EQ(game.Ui().scene, "Kit");
}

TEST_F(KitSheetJourney, DrawsTheWindowAndWritesItsPicture) {
  ASSERT_TRUE(game.CanDraw()) << game.WhyNoDrawing();
  game.Step(2, PlaytestDriver::kFrameSeconds, true);
  EXPECT_GT(game.TakeStats().drawCalls, 0);
  const std::string path = data.Path() + "/kit.png";
  game.Screenshot(path);
  const std::optional<RgbaImage> picture = ReadPng(path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, Vec2i(540, 960));
}

}  // namespace
}  // namespace popcomb
