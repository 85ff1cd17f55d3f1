/*
 * Runs the notifications manager through simulated launches and checks which reminders end up
 * scheduled. Launch() restarts the engine on the same data folder, stops the clock at a fixed time
 * and builds new nodes, with one component answering for all four daily features. The tests then
 * step the engine, because the manager clears the old schedule and books the new one over the
 * first frames. The schedule and the stored answer outlive a restart, so a second launch in a test
 * meets what the first one left behind.
 */
#include "services/notifications/notifications_manager.h"

#include <memory>

#include "engine/clock/clock.h"
#include "engine/scene/node.h"
#include "engine/store/store.h"
#include "platform/local_notifications.h"
#include "platform/remote_settings_file.h"
#include "ports/daily_features.h"
#include "services/remote/ab_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// The four daily features as their managers answer: unlocked from their start levels, the wheel when told.
class DailyFeatures final : public Component,
                            public ISpinningWheelManager,
                            public IDailyChallengeManager,
                            public IDailyGiftManager,
                            public ISpecialLevelManager {
 public:
  int currentLevel = 1;
  bool isWheelStarted = false;

  // Unlike the other three, the wheel does not depend on the level.
  bool CheckIfSpinningWheelIsUnlocked() const override { return isWheelStarted; }
  bool GetIsDailyChallengeModeUnlocked() const override {
    // The start level is read from the settings at each call, so the remote values apply here as
    // in the game.
    return currentLevel >= ABManager::DailyChallengeConfig().dailyChallengeStartLevel;
  }
  bool GetIsDailyGiftModeUnlocked() const override {
    return currentLevel >= ABManager::DailyGiftConfig().dailyGiftStartLevel;
  }
  bool GetIsDailySpecialLevelModeUnlocked() const override {
    return currentLevel >= ABManager::SpecialLevelsEventConfig().specialLevelsEventStartLevel;
  }
};

class NotificationsManagerTest : public EngineTest {
 protected:
  // A launch at T with the player at `level`: the remote settings start at once unless the text holds them back.
  void Launch(int level, const std::string& remoteText = "{}") {
    // The same folder is used each time, which is what lets a second launch find the first one's
    // schedule.
    Restart({.dataFolder = folder.Path()});
    Clock::Set(launchTime);
    // With the clock held, the seconds stepped afterwards do not shift the fire times, and
    // Pending() can be compared with exact hours.
    Clock::Hold(true);
    remote = std::make_unique<RemoteSettingsFile>(remoteText, "remote.json");
    // The manager gets a plain pointer; the fixture's `remote` owns the settings and has to stay
    // alive while the engine steps.
    NewNode("AB")->Add<ABManager>()->remoteSource = remote.get();
    features = NewNode("Features")->Add<DailyFeatures>();
    features->currentLevel = level;
    Ports::SpinningWheelManager() = features.Get();
    Ports::DailyChallengeManager() = features.Get();
    Ports::DailyGiftManager() = features.Get();
    Ports::SpecialLevelManager() = features.Get();
    // Added last, so that the settings and the four ports are in place when it starts.
    manager = NewNode("Notifications")->Add<NotificationsManager>();
  }

  // Hours and minutes after the launch at which each pending reminder fires, with its title.
  static std::vector<std::pair<double, std::string>> Pending(DateTime from) {
    std::vector<std::pair<double, std::string>> pending;
    for (const LocalNotification& notification : LocalNotifications::Scheduled()) {
      // Both sides are cast before the division, or the fraction would be lost: 24 hours and 15
      // minutes must come out as 24.25.
      const double hours = static_cast<double>(notification.fireTime.Ticks() - from.Ticks()) /
                           static_cast<double>(TimeSpan::kTicksPerHour);
      pending.emplace_back(hours, notification.title);
    }
    return pending;
  }

  TempFolder folder;
  const DateTime launchTime = DateTime::ParseIso("2030-01-07T10:00:00");
  std::unique_ptr<RemoteSettingsFile> remote;
  Ref<DailyFeatures> features;
  Ref<NotificationsManager> manager;
};

using testing::ElementsAre;
using testing::Pair;

// Nine are six daily reminders from 24 to 144 hours, the one for days off at 168, and one each for
// the gift and the challenge.
TEST_F(NotificationsManagerTest, ALevelEighteenLaunchSchedulesNine) {
  Launch(18);
  StepSeconds(2);
  EXPECT_THAT(Pending(launchTime),
              ElementsAre(Pair(24.0, "Time to relax!"), Pair(24.25, "Daily gift is ready!"),
                          Pair(24.5, "New daily challenge unlocked!"), Pair(48.0, "Time to relax!"),
                          Pair(72.0, "Time to relax!"), Pair(96.0, "Time to relax!"), Pair(120.0, "Time to relax!"),
                          Pair(144.0, "Time to relax!"), Pair(168.0, "We miss you!")));
  for (const LocalNotification& notification : LocalNotifications::Scheduled()) {
    EXPECT_EQ(notification.channel, "MainChannel");
    EXPECT_EQ(notification.badgeNumber, 1);
  }
  ASSERT_EQ(LocalNotifications::Channels().size(), 1U);
  EXPECT_EQ(LocalNotifications::Channels()[0].name, "Default Channel");

  // The next launch finds the old schedule on disk, wipes it and counts again from itself.
  Launch(18);
  // Three states in turn: the old nine right after the launch, none after one frame, then nine
  // again. Eighteen at the end would mean that the wipe was missed.
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 9U);
  Step();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  StepSeconds(2);
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 9U);
}

TEST_F(NotificationsManagerTest, EachFeatureRemindsOnlyOnceUnlocked) {
  // Seven reminders need no feature. One more comes at level 16, one at 18 and one at 22, while 17
  // shows that nothing is added in between. The checks after the loop see the last launch, at
  // level 22.
  const std::pair<int, size_t> cases[] = {{1, 7}, {16, 8}, {17, 8}, {18, 9}, {22, 10}};
  for (const auto& [level, count] : cases) {
    Launch(level);
    StepSeconds(2);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), count) << "level " << level;
  }
  EXPECT_FALSE(manager->isCreatedSpinningWheelNotification);
  EXPECT_TRUE(manager->isCreatedSpecialLevelNotification);

  // A second try in the same run adds nothing.
  manager->CreateSpecialLevelNotification();
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 10U);
}

TEST_F(NotificationsManagerTest, TheWheelRemindsWhenSwitchedOnAndStarted) {
  Launch(1, R"({"SpinningWheelConfig": {"spinningWheelEnabled": true},
               "NotificationConfig": {"enableSpinningWheelNotification": true}})");
  // Set before the first step, as the manager asks the feature later, when it schedules.
  features->isWheelStarted = true;
  StepSeconds(2);
  EXPECT_THAT(Pending(launchTime), testing::Contains(Pair(24.25, "Spin and win!")));
}

TEST_F(NotificationsManagerTest, AbsentFeaturesAndUnreadySettingsScheduleNothing) {
  // A start delay of -1 means that the settings never become ready, so even a level with every
  // start level passed schedules nothing.
  Launch(30, R"({"Platform": {"startDelay": -1}})");
  StepSeconds(5);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());

  Launch(30);
  // The features go after the ports were set but before the first frame; the seven reminders
  // without a feature remain.
  Destroy(features->node);
  StepSeconds(2);
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 7U) << "no manager, no reminder";
}

TEST_F(NotificationsManagerTest, SwitchedOffRemotelyTheOldScheduleStillGoes) {
  Launch(18);
  StepSeconds(2);
  // Switching off stops new bookings but not the wipe, or players would go on getting the earlier
  // launch's reminders.
  Launch(18, R"({"NotificationConfig": {"notificationsEnabled": false}})");
  StepSeconds(2);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_EQ(LocalNotifications::Channels().size(), 1U);
}

TEST_F(NotificationsManagerTest, RemoteCountsAndDelaysAreBounded) {
  // Extreme numbers for both settings, and a title full of format marks that has to come out
  // unchanged.
  Launch(1, R"json({"NotificationConfig": {"daysOffAmountNotification": 2147483647,
               "dailyNotifcationRepetition": 2000000000, "daysOffNotificationTitle": "{0} %s %n $(rm -rf x)"}})json");
  StepSeconds(2);
  const std::vector<LocalNotification> scheduled = LocalNotifications::Scheduled();
  // The repetitions are capped, and the one extra is the reminder for days off.
  ASSERT_EQ(scheduled.size(), 1U + NotificationsManager::kMaxDailyRepetitions);
  EXPECT_EQ(log.CountLines("daily reminders asked for"), 1);
  // Far off, but never wrapped round into the past.
  EXPECT_EQ(scheduled.back().fireTime, DateTime::Max());
  EXPECT_EQ(scheduled.back().title, "{0} %s %n $(rm -rf x)");

  Launch(1, R"({"NotificationConfig": {"dailyNotifcationRepetition": 0}})");
  StepSeconds(2);
  // Zero repetitions is a valid setting: it removes the daily reminders and leaves the one for
  // days off.
  EXPECT_THAT(Pending(launchTime), ElementsAre(Pair(168.0, "We miss you!")));
}

TEST_F(NotificationsManagerTest, AskingOnceClearsTheRemindersUntilTheNextLaunch) {
  Launch(5);
  StepSeconds(2);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 7U);
  // Remembers how many actions were recorded so far, so that only those caused by the question are
  // compared below.
  const size_t before = LocalNotifications::Recorded().size();
  manager->AskAuthorization(false);
  EXPECT_EQ(Store::GetInt("DidAskForNotif"), 1);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  StepSeconds(2);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  std::vector<std::string> actions;
  for (size_t i = before; i < LocalNotifications::Recorded().size(); ++i) {
    actions.push_back(LocalNotifications::Recorded()[i].action);
  }
  // The order counts: pending reminders are cancelled before authorization is asked for.
  EXPECT_THAT(actions, ElementsAre("cancelled", "authorization"));

  Launch(5);
  StepSeconds(2);
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 7U);
  EXPECT_EQ(Store::GetInt("DidAskForNotif"), 1);
  manager->AskAuthorization(false);
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 7U) << "asked before: nothing happens";
  // With true the question is put again despite the stored answer, and the reminders are cleared
  // as on the first time.
  manager->AskAuthorization(true);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

}  // namespace
}  // namespace popcomb
