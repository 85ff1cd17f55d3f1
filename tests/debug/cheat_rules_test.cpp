// The debug tools' small rules: what a typed input reads as, which quest the quest cheat completes, the
// overlay's captions and the capture keys' names, switch and grid picture.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "debug/fps_pop.h"
#include "debug/game_attributes_manager.h"
#include "debug/hi_res_screen_shots.h"
#include "debug/saga_cheats_manager.h"

namespace popcomb {
namespace {

TEST(CheatRules, TypedIntegersFallBackWhenEmptyOrNotANumber) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"", 15}, {"30", 30}, {"-1", -1}, {"abc", 15}, {"12x", 15}, {" 5", 15}, {"99999999999", 15}};
  for (const auto& entry : cases) EXPECT_EQ(ParseCheatInteger(entry.text, 15), entry.expected) << entry.text;
}

TEST(CheatRules, TheQuestCheatFinishesTheFirstOpenQuestElseTheLastPresent) {
  std::vector<Quest> targets(12);
  for (int i = 0; i < 12; ++i) targets[static_cast<size_t>(i)].MaxProgress = 10 + i;
  std::map<int, int> progress;
  const auto read = [&progress](int quest) { return progress[quest]; };
  const std::vector<int> set = {0, 1, 2, 3, 4, 5};
  EXPECT_EQ(NextQuestToFinish(set, targets, read), 0);
  progress[0] = 10;
  progress[1] = 11;
  EXPECT_EQ(NextQuestToFinish(set, targets, read), 2);
  for (const int quest : set) progress[quest] = 100;
  EXPECT_EQ(NextQuestToFinish(set, targets, read), 5) << "all complete: the sixth gets it again";
  // Fewer quests, or indices the list does not hold, are walked as they are.
  EXPECT_EQ(NextQuestToFinish({7, 40}, targets, read), 7);
  EXPECT_EQ(NextQuestToFinish({}, targets, read), -1);
  EXPECT_EQ(NextQuestToFinish({40}, targets, read), -1);
}

TEST(CheatRules, TheOverlayRoundsHalvesToEven) {
  EXPECT_EQ(FpsCaption(59.4F), "FPS :59");
  EXPECT_EQ(FpsCaption(59.5F), "FPS :60");
  EXPECT_EQ(FpsCaption(60.5F), "FPS :60");
  EXPECT_EQ(FpsCaption(61.5F), "FPS :62");
  EXPECT_EQ(TimeScaleCaption(1), "Time Scale :1");
  EXPECT_EQ(TimeScaleCaption(0.5F), "Time Scale :0.5");
}

TEST(CheatRules, SpacePausesAnyScaleAndResumesOnlyFromZero) {
  EXPECT_EQ(ToggledTimeScale(0), 1);
  EXPECT_EQ(ToggledTimeScale(1), 0);
  EXPECT_EQ(ToggledTimeScale(2), 0) << "the duel's double speed pauses too";
}

TEST(CheatRules, StoreAndGridPicturesShareOneName) {
  EXPECT_EQ(StorePictureName("Game", 2, 1080, 1920), "Game_2_1080X1920.png");
}

TEST(CheatRules, TheGridPictureKeepsTheScreenBelowItsOffset) {
  // Four rows of one pixel, each row's red its row number.
  RgbaImage screen{{1, 4}, {}};
  for (uint8_t row = 0; row < 4; ++row) screen.rgba.insert(screen.rgba.end(), {row, 0, 0, 255});
  const RgbaImage shifted = ShiftedUp(screen, 3);
  ASSERT_EQ(shifted.size, screen.size);
  EXPECT_EQ(shifted.rgba[0], 3);
  EXPECT_EQ(shifted.rgba[3], 255);
  EXPECT_EQ(shifted.rgba[7], 0) << "the freed rows stay clear";
  EXPECT_EQ(ShiftedUp(screen, 10).rgba, std::vector<uint8_t>(16, 0));
}

TEST(CheatRules, TheControlDropDownReadsTheFirstSwitchOn) {
  EXPECT_EQ(ControlIndex(true, true, true), 0);
  EXPECT_EQ(ControlIndex(false, true, true), 1);
  EXPECT_EQ(ControlIndex(false, false, true), 2);
  EXPECT_EQ(ControlIndex(false, false, false), -1) << "none on: the drop-down keeps its value";
}

}  // namespace
}  // namespace popcomb
