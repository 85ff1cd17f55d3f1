/*
 * Schedules notifications, restarts the game over the same data folder and checks what comes back.
 * Each restart stands for a new launch, so whatever is still there afterwards must have been read
 * from the schedule file. The folder belongs to the fixture and outlives the restarts within a
 * test. The last test stays within one launch and follows the running record of actions instead.
 */
#include "platform/local_notifications.h"

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class LocalNotificationsTest : public EngineTest {
 protected:
  // The folder is a member, so it exists by the time the constructor body runs, though not yet
  // while the base is built. The restart moves the game onto it before the test begins.
  LocalNotificationsTest() { Restart({.dataFolder = folder.Path()}); }

  TempFolder folder;
  const DateTime morning = DateTime::ParseIso("2030-01-07T10:00:00");
};

TEST_F(LocalNotificationsTest, TheScheduleComesBackAtTheNextLaunch) {
  // Texts from remote settings are data: nothing in them is read as a format or a command.
  const std::string title = "Gift {0} %s $(touch x) \"quoted\"\nline";
  const int first = LocalNotifications::Schedule(
      {.channel = "MainChannel", .title = title, .text = "Zoë's gift", .badgeNumber = 1, .fireTime = morning});
  // Scheduled second but due a minute sooner, at 09:59, so the order of firing differs from the
  // order of the calls.
  LocalNotifications::Schedule({.channel = "MainChannel",
                                .title = "Earlier",
                                .text = "b",
                                .badgeNumber = 1,
                                .fireTime = morning.AddSeconds(-60)});

  Restart({.dataFolder = folder.Path()});
  const std::vector<LocalNotification> scheduled = LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 2U);
  EXPECT_EQ(scheduled[0].title, "Earlier") << "earliest first";
  EXPECT_EQ(scheduled[1].id, first);
  EXPECT_EQ(scheduled[1].channel, "MainChannel");
  EXPECT_EQ(scheduled[1].title, title);
  EXPECT_EQ(scheduled[1].text, "Zoë's gift");
  EXPECT_EQ(scheduled[1].badgeNumber, 1);
  EXPECT_EQ(scheduled[1].fireTime, morning);
  // The id counter has to survive the restart as well, or a new notification could take the id of
  // a stored one.
  EXPECT_GT(LocalNotifications::Schedule({.title = "next", .fireTime = morning}), first) << "ids are not reused";

  LocalNotifications::CancelAll();
  // A second launch shows that the cancelling reached the file and not just the list in memory.
  Restart({.dataFolder = folder.Path()});
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, AScheduleThatCannotBeReadStartsEmpty) {
  // The JSON breaks off in the middle of a value. It is written before the restart because the
  // schedule is read at launch.
  folder.Write(LocalNotifications::kScheduleFile, R"({"scheduled": [{"id": 1, "title": )");
  Restart({.dataFolder = folder.Path()});
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_GE(log.CountLines("could not be read"), 1);
  // A damaged file must not block later saves: the new entry replaces it and comes back alone.
  LocalNotifications::Schedule({.title = "fresh", .fireTime = morning});
  Restart({.dataFolder = folder.Path()});
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1U);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].title, "fresh");
}

TEST_F(LocalNotificationsTest, ChangesAreRecordedAndPermissionIsGranted) {
  LocalNotifications::RegisterChannel({.id = "MainChannel", .name = "Default Channel"});
  LocalNotifications::Schedule({.title = "a", .fireTime = morning});
  LocalNotifications::CancelAll();
  EXPECT_TRUE(LocalNotifications::RequestAuthorization());
  EXPECT_FALSE(LocalNotifications::LastOpened());
  std::vector<std::string> actions;
  std::vector<uint64_t> sequences;
  for (const NotificationRecord& record : LocalNotifications::Recorded()) {
    actions.push_back(record.action);
    sequences.push_back(record.sequence);
  }
  // Four of the calls leave one record each, in the order they were made; asking for LastOpened
  // leaves none.
  EXPECT_THAT(actions, testing::ElementsAre("channel", "scheduled", "cancelled", "authorization"));
  // Numbers start at 1 and have no gaps.
  EXPECT_THAT(sequences, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(LocalNotifications::Recorded()[1].notification.title, "a");
}

}  // namespace
}  // namespace popcomb
