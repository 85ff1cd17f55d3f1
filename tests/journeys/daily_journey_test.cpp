// The daily levels played through the real level scene: a won challenge, special or secret level pays its day
// once and moves only its own track to the next midnight, across a restart and with the clock set back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "economy/more_lives_popup.h"
#include "engine/scene/scenes.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "play/game_manager.h"
#include "rewards/calendar_screens.h"
#include "rewards/daily_challenge_manager.h"
#include "rewards/daily_gift_manager.h"
#include "rewards/special_level_manager.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

// Ten in the morning, so the next midnight is 14 hours off. A feature that waited a full 24 hours
// instead would miss the dates expected below.
const DateTime kMonday(2025, 3, 3, 10, 0, 0);
// Frames allowed for a change of scene, used both into a level and back to the home tab.
constexpr int kLevelLoadFrames = 180;

// Starts on a held clock and keeps the live save record at hand. A test sets the day counters in
// that record, marks the level it wants as loading, plays it, and then moves the clock by hand to
// see which days open.
class DailyJourney : public Journey {
 protected:
  DailyJourney() {
    game.HoldClock(true);
    game.SetClock(kMonday);
    save = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
    // A starting level for the tests to build on; two of them lower it, to 16 and to 18, before
    // they begin.
    save->currentlevel = 22;
  }

  // Plays the level the manager has queued to a win with the bot; false when the bot did not win.
  bool PlayToWin() {
    // The scene decides what to load from the flags in the daily managers, so a test must set its
    // loading flag before calling this.
    FindComponents<BlackoutFader>().front()->GoToScene("Game");
    game.Step(kLevelLoadFrames);
    // Discards the events of the way into the level, leaving the list empty when the bot begins.
    game.TakeEvents();
    return game.Autoplay().result == "won";
  }

  Ref<Ombrelix::UIFrame> Frame() const {
    // Looked up anew on each call. After a change of scene a test should call this again rather
    // than go on with a reference it took before.
    return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<Ombrelix::UIFrame>();
  }
  bool IsOpen(std::string_view screen) const {
    // The list is copied once so that begin and end belong to the same vector; two separate
    // snapshots would give iterators that cannot be compared.
    const std::vector<std::string> screens = game.Ui().screens;
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  }
  bool ShowsText(std::string_view text) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      // The whole text has to match, so "150" is not found inside a longer label.
      if (node.text == text) return true;
    }
    return false;
  }
  bool Shows(std::string_view name) const {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.name == name) return true;
    }
    return false;
  }

  Ref<GameData> save;
};

TEST_F(DailyJourney, AWonChallengePaysDaySevenOnceAndOpensTheNextDayAtMidnight) {
  const Ref<DailyChallengeManager> challenge = DailyChallengeManager::Instance;
  ASSERT_TRUE(challenge);
  save->currentlevel = 16;
  save->currentDailyChallengeDay = 7;
  ASSERT_TRUE(challenge->GetIsThereAnyChallengeAvailable());
  // The starting amounts are noted first, so the checks measure what was paid and do not depend on
  // what a new player owns.
  const int coins = save->coins;
  const int boosters[3] = {save->booster1Count, save->booster2Count, save->booster3Count};
  // This flag is what makes the Game scene load the challenge in place of the player's own level
  // 16.
  challenge->SetIsLoadingDailyChallengeLevel(true);
  ASSERT_TRUE(PlayToWin());
  EXPECT_EQ(save->coins - coins, 75);
  EXPECT_EQ(save->booster1Count - boosters[0], 3);
  EXPECT_EQ(save->booster2Count - boosters[1], 1);
  EXPECT_EQ(save->booster3Count - boosters[2], 1);
  EXPECT_EQ(save->currentDailyChallengeDay, 8);
  // The next day opens at midnight, not a day after the win: a win at ten on the 3rd gives 00:00
  // on the 4th.
  EXPECT_EQ(save->dateOfNextDailyChallenge, DateTime(2025, 3, 4));
  // A challenge is not the saga: the player's level stays.
  EXPECT_EQ(save->currentlevel, 16);
  // Over the level-complete screen: the same again for a video, experience aside, and then it closes itself.
  for (int frame = 0; frame < 600 && !IsOpen("DailyChallengeRewardPopup"); ++frame) game.Step();
  ASSERT_TRUE(IsOpen("DailyChallengeRewardPopup"));
  game.Step(60);
  EXPECT_TRUE(ShowsText("Day 7 challenge completed"));
  Tap("Double");
  game.Step(30);
  // The video adds the same reward once more, 75 + 75 = 150, and likewise 6, 2 and 2 boosters. All
  // are counted from before the level, so a video that paid double on top would show as 225.
  EXPECT_EQ(save->coins - coins, 150);
  EXPECT_EQ(save->booster1Count - boosters[0], 6);
  EXPECT_EQ(save->booster2Count - boosters[1], 2);
  EXPECT_EQ(save->booster3Count - boosters[2], 2);
  EXPECT_TRUE(ShowsText("150"));
  game.Step(200);
  EXPECT_FALSE(IsOpen("DailyChallengeRewardPopup"));
  // The popup closing by itself must not pay again.
  EXPECT_EQ(save->coins - coins, 150);
  // The clock is still on Monday, so day 8 is waiting but not yet open.
  EXPECT_FALSE(challenge->GetIsThereAnyChallengeAvailable());
  // One second past midnight is already the next day.
  game.SetClock(DateTime(2025, 3, 4, 0, 0, 1));
  EXPECT_TRUE(challenge->GetIsThereAnyChallengeAvailable());
  // Wednesday without a win: the run is broken until a revive, which keeps the day.
  game.SetClock(DateTime(2025, 3, 5, 0, 0, 1));
  EXPECT_TRUE(challenge->GetIsSkippedDayChallenge());
  challenge->ReviveDailyChallenge();
  EXPECT_FALSE(challenge->GetIsSkippedDayChallenge());
  EXPECT_TRUE(challenge->GetIsThereAnyChallengeAvailable());
  // Reviving mends the run without using up a day, so day 8 is still the one to be played.
  EXPECT_EQ(save->currentDailyChallengeDay, 8);
}

TEST_F(DailyJourney, APuzzleChallengePlaysItsFirstPhaseNeverItsContainer) {
  const Ref<DailyChallengeManager> challenge = DailyChallengeManager::Instance;
  ASSERT_TRUE(challenge);
  const std::shared_ptr<LevelInfo> day = challenge->GetCurrentDailyChallengeLevelInfo();
  ASSERT_TRUE(day);
  auto puzzle = std::make_shared<LevelInfo>();
  puzzle->isPuzzleLevel = true;
  // Both phases are copies of the day's real level, so the puzzle can be loaded although it was
  // made up here.
  puzzle->levelPhases = {*day, *day};
  // Replaces today's entry in the manager's own list, so the level is found by the same route as
  // any other day's.
  challenge->allDaysChallenges.at(static_cast<size_t>(challenge->GetCurrentChallengeIndex())).levelToLoad = puzzle;
  challenge->SetIsLoadingDailyChallengeLevel(true);
  FindComponents<BlackoutFader>().front()->GoToScene("Game");
  game.Step(kLevelLoadFrames);
  const Ref<GameManager> flow = GameManager::Instance;
  ASSERT_TRUE(flow);
  ASSERT_TRUE(flow->isUsingDailyChallengeLevel);
  EXPECT_TRUE(flow->isPuzzleLevel);
  EXPECT_EQ(flow->_OriginalLevelInfo, puzzle);
  // The two phases are equal in content, so the address is compared: it alone shows that the first
  // one is being played, and that it is the one inside the container and not a copy.
  EXPECT_EQ(flow->_LevelInfo.get(), &puzzle->levelPhases[0]);
}

TEST_F(DailyJourney, ASecretWinMovesOnlyTheSecretTrackAndASpecialWinOnlyTheSpecialOne) {
  const Ref<SpecialLevelManager> special = SpecialLevelManager::Instance;
  ASSERT_TRUE(special);
  ASSERT_EQ(special->allDaysSpecialLevels.size(), 14U);
  ASSERT_EQ(special->allDaysSpecialSecretLevels.size(), 7U);
  // Day 8 of seven boards: the days count from one, so (8 - 1) % 7 = 0 is the first board.
  save->currentDailySpecialSecretLevelDay = 8;  // wraps to the first secret board
  // Midnight of the current day has already passed at ten o'clock, which makes the secret level
  // available now.
  save->dateOfNextSpecialSecretLevel = kMonday.Date();
  const int coins = save->coins;
  // Both flags are set, as a secret level is loaded as a kind of special level; the second one
  // selects the secret list.
  special->SetIsLoadingDailySpecialLevel(true);
  special->SetIsLoadingSecretLevel(true);
  EXPECT_EQ(special->GetCurrentSpecialLevelLevelInfo(), special->allDaysSpecialSecretLevels[0].secretLevelToLoad);
  ASSERT_TRUE(PlayToWin());
  EXPECT_EQ(save->coins - coins, 50);
  // The stored day goes on to 9 and is not wrapped back; wrapping happens when the board is looked
  // up.
  EXPECT_EQ(save->currentDailySpecialSecretLevelDay, 9);
  EXPECT_EQ(save->currentDailySpecialLevelDay, 1);
  EXPECT_FALSE(special->GetIsThereAnySpecialSecretLevelAvailable());
  // The special level of the same day is untouched by the secret win and can still be played.
  EXPECT_TRUE(special->GetIsThereAnySpecialLevelAvailable());
}

TEST_F(DailyJourney, TheGiftPaysOnceOrDoubledAndTheClockSetBackOnlyWaitsLonger) {
  const Ref<DailyGiftManager> gift = DailyGiftManager::Instance;
  ASSERT_TRUE(gift);
  save->currentDailyGiftDay = 7;
  const int coins = save->coins;
  const int booster1 = save->booster1Count;
  ASSERT_TRUE(gift->GetIsThereAnyGiftAvailable());
  // The argument multiplies the reward: day 7 gives 75 coins and 3 of the first booster, so 2 pays
  // 150 and 6.
  gift->DayFinished(2);
  EXPECT_EQ(save->coins - coins, 150);
  EXPECT_EQ(save->booster1Count - booster1, 6);
  EXPECT_EQ(save->currentDailyGiftDay, 8);
  EXPECT_FALSE(gift->GetIsThereAnyGiftAvailable());
  // A clock set back a week: nothing opens and nothing breaks; midnight after the real date opens it.
  game.SetClock(kMonday.AddDays(-7));
  EXPECT_FALSE(gift->GetIsThereAnyGiftAvailable());
  // The due date now lies more than a week ahead. That must count as waiting and not as a missed
  // day, or the player's run would be broken by a clock change.
  EXPECT_FALSE(gift->GetIsSkippedDayGift());
  // Exactly midnight, the first moment at which the gift may open, so the comparison has to
  // include the due time itself.
  game.SetClock(DateTime(2025, 3, 4, 0, 0, 0));
  EXPECT_TRUE(gift->GetIsThereAnyGiftAvailable());
}

TEST_F(DailyJourney, ADoubledGiftPaysOnceAndTheNextDaysGiftOffersBothButtonsAgain) {
  save->currentlevel = 18;
  const Ref<Ombrelix::UIFrame> frame = Frame();
  frame->Open<DailyGiftRewardPopup>();
  game.Step(30);
  const int coins = save->coins;
  Tap("Double");
  // Long enough for the popup to close by itself after the doubled payment.
  game.Step(200);
  EXPECT_EQ(save->coins - coins, 100);  // day 1, twice
  EXPECT_EQ(save->currentDailyGiftDay, 2);
  EXPECT_FALSE(IsOpen("DailyGiftRewardPopup"));
  // Midnight passes in the same home scene: the second day's gift has its two buttons.
  game.SetClock(DateTime(2025, 3, 4, 0, 0, 1));
  frame->Open<DailyGiftRewardPopup>();
  game.Step(30);
  // The popup was last seen with its reward already taken. As no scene was loaded in between,
  // opening it has to bring the buttons back.
  EXPECT_TRUE(Shows("Double"));
  EXPECT_TRUE(Shows("Collect"));
  Tap("Collect");
  game.Step(30);
  // Measured from before the first gift: 100 for day 1 doubled and 50 for day 2 taken once.
  EXPECT_EQ(save->coins - coins, 150);
  EXPECT_EQ(save->currentDailyGiftDay, 3);
}

TEST_F(DailyJourney, StartingOneDailyLevelCountsTowardsTheOtherFeaturesPopupButNotItsOwn) {
  // Both counters start at 1 so that each change can be seen: opening a feature's popup takes its
  // own to 0, and starting its level takes the other's to 2.
  save->currentDailyChallengePopupCoolDown = 1;
  save->currentSpecialLevelPopupCoolDown = 1;
  const Ref<Ombrelix::UIFrame> frame = Frame();
  frame->Open<DailyChallengePopup>();
  game.Step(30);
  ASSERT_EQ(save->currentDailyChallengePopupCoolDown, 0);
  DailyChallengePopup::Instance->OnClickPlayDailyChallenge();
  EXPECT_EQ(save->currentDailyChallengePopupCoolDown, 0);
  EXPECT_EQ(save->currentSpecialLevelPopupCoolDown, 2);
  game.Step(kLevelLoadFrames);
  FindComponents<BlackoutFader>().front()->GoToScene("MainMenu");
  game.Step(kLevelLoadFrames);
  // Set back to 1 for the mirrored half, where the special level is started and the challenge's
  // counter must rise.
  save->currentDailyChallengePopupCoolDown = 1;
  // The home scene has been loaded again since the frame was first fetched, so it is asked for
  // anew.
  Frame()->Open<SpecialLevelPopup>();
  game.Step(30);
  ASSERT_EQ(save->currentSpecialLevelPopupCoolDown, 0);
  SpecialLevelPopup::Instance->OnClickPlaySpecialLevel();
  EXPECT_EQ(save->currentSpecialLevelPopupCoolDown, 0);
  EXPECT_EQ(save->currentDailyChallengePopupCoolDown, 2);
}

// The gift's button on the home tab and its tile on the events tab open one popup: pressed again while it opens or
// shows, nothing more opens.
TEST_F(DailyJourney, TheGiftsIndicatorPressedWhileItsPopupShowsOpensItOnce) {
  const Ref<DailyGiftIndicator> gift = DailyGiftIndicator::Instance;
  ASSERT_TRUE(gift);
  gift->OnClickIndicator();
  game.Step(2);
  // Two frames after the first press the popup is still on its way in, which is the moment when a
  // second one could be opened.
  gift->OnClickIndicator();
  game.Step(60);
  EXPECT_TRUE(IsOpen("DailyGiftPopup"));
  gift->OnClickIndicator();
  game.Step(10);
  EXPECT_TRUE(IsOpen("DailyGiftPopup"));
}

TEST_F(DailyJourney, AGiftTierColoursItsCellsLabelsAndOutlineButLeavesTheCellItself) {
  Frame()->Open<DailyGiftPopup>();
  game.Step(30);
  // Finds a cell by its exact label and gives null when no day matches, so the results are checked
  // before use.
  const auto cellOf = [this](std::string_view day) -> Ref<CalendarDayItem> {
    for (const Ref<CalendarDayItem>& cell : FindComponents<CalendarDayItem>()) {
      if (cell->dayText && cell->dayText->text == day) return cell;
    }
    return nullptr;
  };
  const Ref<CalendarDayItem> plain = cellOf("Day 2");
  const Ref<CalendarDayItem> gold = cellOf("Day 4");  // the first gold gift, still to come
  ASSERT_TRUE(plain && gold);
  const Color goldColour = DailyGiftManager::Instance->goldOutlineColor;
  EXPECT_EQ(gold->dayText->color, goldColour);
  EXPECT_EQ(gold->titleText->color, goldColour);
  EXPECT_EQ(gold->myOutline->color, goldColour);
  // The background has to equal an ordinary day's, which shows that the tier's colour stops at the
  // labels and the outline.
  EXPECT_EQ(gold->myBg->color, plain->myBg->color);
  // Without this the checks on gold would also pass if every cell were painted gold.
  EXPECT_NE(plain->dayText->color, goldColour);

  // A day still to come shows its tier's gift behind the label; today shows its own mark instead.
  const Ref<CalendarDayItem> epic = cellOf("Day 7");
  const Ref<CalendarDayItem> today = cellOf("Day 1");
  // Each picture is confirmed here because the checks after it go through these pointers.
  ASSERT_TRUE(epic && today && plain->tierPicture && gold->tierPicture && epic->tierPicture && today->tierPicture);
  EXPECT_TRUE(plain->tierPicture->node->IsActiveSelf());
  EXPECT_EQ(plain->tierPicture->sprite, plain->tierArt.at(0));
  EXPECT_EQ(gold->tierPicture->sprite, gold->tierArt.at(1));
  EXPECT_EQ(epic->tierPicture->sprite, epic->tierArt.at(3));
  // The art must really differ; the same sprite in every slot would satisfy the three comparisons
  // above.
  EXPECT_NE(gold->tierPicture->sprite, plain->tierPicture->sprite);
  EXPECT_FALSE(today->tierPicture->node->IsActiveSelf());
}

TEST_F(DailyJourney, PlayWithNoLifeOpensTheLivesScreenAndLeavesNothingLoading) {
  save->currentlevel = 22;
  save->currentLives = 0;
  const Ref<Ombrelix::UIFrame> frame = Frame();
  frame->Open<DailyChallengePopup>();
  game.Step(30);
  DailyChallengePopup::Instance->OnClickPlayDailyChallenge();
  game.Step(30);
  EXPECT_TRUE(IsOpen("MoreLivesNavBarScreen"));
  // A flag left set after the refusal would make the next level the player starts load as the
  // challenge.
  EXPECT_FALSE(DailyChallengeManager::Instance->GetIsLoadingDailyChallengeLevel());
  // Closed before the second half, so that finding the screen open again proves the secret level's
  // button opened it.
  frame->Close<MoreLivesNavBarScreen>();
  game.Step(60);
  frame->Open<SpecialLevelPopup>();
  game.Step(30);
  ASSERT_TRUE(SpecialLevelPopup::Instance);
  // The secret level has its own button, and it has to stop at zero lives just as the challenge's
  // does.
  SpecialLevelPopup::Instance->OnClickPlaySpecialSecretLevel();
  game.Step(30);
  EXPECT_TRUE(IsOpen("MoreLivesNavBarScreen"));
  EXPECT_FALSE(SpecialLevelManager::Instance->GetIsLoadingSpecialLevel());
}

}  // namespace
}  // namespace popcomb
