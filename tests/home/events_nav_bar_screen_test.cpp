// The events tab in the running main menu: its tiles as the timed features will drive them, their countdowns on
// the device clock, their order, the coming-soon card and the nav bar's events mark.
#include "home/events_nav_bar_screen.h"

#include <string>

#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/injection/project_context.h"
#include "framework/ui/nav_bar.h"
#include "home/home_nav_bar_screen.h"
#include "services/save/game_data.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {
namespace {

constexpr int kStartFrames = 120;
constexpr int kEventsPage = 1;
const DateTime kNoon(2030, 1, 7, 12, 0, 0);

struct EventsGame {
  explicit EventsGame(Store::Entry entry = {"Unused", 0})
      : game({.game = {.engine = {.dataFolder = data.Path()}}, .now = kNoon, .store = {entry}, .canDraw = false}) {
    game.HoldClock(true);
    game.Step(kStartFrames);
    record = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
    const Ref<Ombrelix::NavButton> button = Ombrelix::NavBar::Instance->Buttons().at(kEventsPage);
    events = button->ScreenController().As<EventsNavBarScreen>();
  }

  bool IsEventsMarkOn() const {
    return Ombrelix::NavBar::Instance->Buttons().at(kEventsPage)->_notifications->IsActiveSelf();
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
  Ref<GameData> record;
  Ref<EventsNavBarScreen> events;
};

bool IsShown(const Ref<Node>& node) { return node->IsActiveSelf(); }

TEST(EventsTab, ACountdownThatRunsOutTurnsItsTileReadyLiftsItAndLightsTheEventsMark) {
  EventsGame home;
  const Ref<EventsNavBarScreen> events = home.events;
  ASSERT_TRUE(events);
  EXPECT_NE(events->node->Name().find("Event"), std::string::npos);
  // Every tile starts hidden, so the card stands in their place and the bar shows no mark.
  EXPECT_TRUE(IsShown(events->comingSoonText));
  EXPECT_FALSE(IsShown(events->dailyChallengePanel->node));
  EXPECT_FALSE(home.IsEventsMarkOn());

  home.record->dateOfNextDailyChallenge = kNoon + TimeSpan(1, 3, 4, 5);
  home.record->dateOfNextSpecialLevel = kNoon + TimeSpan(0, 0, 0, 2);
  events->ShowHideDailyChallenge(true, false);
  events->ShowHideSpecialLevels(true, false);
  EXPECT_FALSE(IsShown(events->comingSoonText));
  // Whole days count into the hours.
  EXPECT_EQ(events->dailyChallengeTimerText->text, "27:04:05");
  EXPECT_EQ(events->specialLevelsTimerText->text, "00:00:02");
  EXPECT_TRUE(IsShown(events->specialLevelsTimer));
  EXPECT_FALSE(IsShown(events->specialLevelsNewLevelsAvailableTextObj));
  EXPECT_EQ(events->specialLevelsPanel->sprite, events->normalButtonImg);
  EXPECT_LT(events->dailyChallengePanel->node->SiblingIndex(), events->specialLevelsPanel->node->SiblingIndex());

  // A second of the device clock: one tick.
  home.game.SetClock(kNoon + TimeSpan(0, 0, 0, 1));
  home.game.Step(61);
  EXPECT_EQ(events->specialLevelsTimerText->text, "00:00:01");
  EXPECT_FALSE(home.IsEventsMarkOn());

  home.game.SetClock(kNoon + TimeSpan(0, 0, 0, 2));
  home.game.Step(61);
  EXPECT_TRUE(IsShown(events->specialLevelsNotificationObj));
  EXPECT_TRUE(IsShown(events->specialLevelsNewLevelsAvailableTextObj));
  EXPECT_FALSE(IsShown(events->specialLevelsTimer));
  EXPECT_EQ(events->specialLevelsPanel->sprite, events->readyButtonImg);
  EXPECT_EQ(events->specialLevelsArrowImg->sprite, events->readyArrowImg);
  EXPECT_TRUE(home.IsEventsMarkOn());
  // Half a second after the change the ready tile leads the list.
  EXPECT_LT(events->dailyChallengePanel->node->SiblingIndex(), events->specialLevelsPanel->node->SiblingIndex());
  home.game.Step(31);
  EXPECT_LT(events->specialLevelsPanel->node->SiblingIndex(), events->dailyChallengePanel->node->SiblingIndex());
  // The other tile counted on meanwhile.
  EXPECT_EQ(events->dailyChallengeTimerText->text, "27:04:03");

  // The features switch their tiles off: the card comes back and the mark goes.
  events->ShowHideSpecialLevels(false, false);
  EXPECT_FALSE(home.IsEventsMarkOn());
  EXPECT_FALSE(IsShown(events->comingSoonText));
  events->ShowHideDailyChallenge(false, false);
  EXPECT_TRUE(IsShown(events->comingSoonText));
  // A hidden tile counts no more.
  home.game.SetClock(kNoon + TimeSpan(0, 0, 0, 5));
  home.game.Step(61);
  EXPECT_EQ(events->dailyChallengeTimerText->text, "27:04:03");
}

TEST(EventsTab, TheWheelCountsToMidnightAndThePoolDuelTurnsReadyOnceAnAttemptIsBack) {
  EventsGame home;
  const Ref<EventsNavBarScreen> events = home.events;
  home.record->lastSpinDate = kNoon - TimeSpan(0, 2, 0, 0);
  events->ShowHideSpinningWheel(true, false);
  EXPECT_EQ(events->spinningWheelTimerText->text, "12:00:00");

  home.record->_PvPMetaData.attemptsDoneToday = 2;
  events->ShowHidePvPMeta(true, false);
  home.game.Step(121);
  EXPECT_FALSE(IsShown(events->PvPMetaNotificationObj));
  home.record->_PvPMetaData.attemptsDoneToday = 1;
  home.game.Step(61);
  EXPECT_TRUE(IsShown(events->PvPMetaNotificationObj));
  EXPECT_TRUE(IsShown(events->PvPMetaAttemptsAvailableTextObj));
  EXPECT_TRUE(home.IsEventsMarkOn());

  // Without the events tab in the bar, the features' calls change nothing.
  Ombrelix::NavBar::Instance->isShowEventsTab = false;
  events->ShowHideDailyChallenge(true, true);
  EXPECT_FALSE(IsShown(events->dailyChallengePanel->node));
}

TEST(EventsTab, TheQuestsCountToTheEndOfTheirWeekFromTheStoredStart) {
  {
    const DateTime start = kNoon - TimeSpan(4, 19, 0, 0);
    EventsGame home({"QuestsStartTime", start.PackedText()});
    home.events->ShowHideQuests(true, false, false);
    EXPECT_EQ(home.events->questsTimerText->text, "2d 05h");
    EXPECT_TRUE(IsShown(home.events->questsTimer));
    EXPECT_EQ(home.events->questsPanel->sprite, home.events->normalButtonImg);
    // With its mark on, the tile wears the ready look even while the reward is not ready.
    home.events->ShowHideQuests(true, true, false);
    EXPECT_EQ(home.events->questsPanel->sprite, home.events->readyButtonImg);
    EXPECT_TRUE(home.IsEventsMarkOn());
  }
  // The first count without a stored start takes the moment it begins.
  EventsGame home;
  home.events->ShowHideQuests(true, false, false);
  EXPECT_EQ(home.events->questsTimerText->text, "7d 00h");
  EXPECT_EQ(Store::GetString("QuestsStartTime"), kNoon.PackedText());
  // A ready reward leaves the label alone while it shows.
  home.events->ShowHideQuests(true, true, true);
  home.events->questsTimerText->text = "";
  home.game.Step(121);
  EXPECT_EQ(home.events->questsTimerText->text, "");
  EXPECT_TRUE(IsShown(home.events->questsRewardTextObj));
  EXPECT_FALSE(IsShown(home.events->questsTimer));
}

TEST(EventsTab, NoPictureOfTheHomePageBesideItCoversTheTabsRightEdge) {
  EventsGame home;
  const Ref<Ombrelix::NavButton> homeButton = Ombrelix::NavBar::Instance->Buttons().at(kEventsPage + 1);
  const Ref<HomeNavBarScreen> homePage = homeButton->ScreenController().As<HomeNavBarScreen>();
  ASSERT_TRUE(homePage);
  const float pageLeft = RectOf(homePage->node)->ScreenRect().min.x;
  // The home page is drawn after the events page, so anything it lays left of its own edge hides the events tab.
  for (const Ref<Image> image : homePage->node->GetAllInChildren<Image>()) {
    if (!image->IsEnabled()) continue;
    EXPECT_GE(RectOf(image->node)->ScreenRect().min.x, pageLeft - 0.5F) << image->node->Name();
  }
}

}  // namespace
}  // namespace popcomb
