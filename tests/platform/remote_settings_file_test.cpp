/*
 * Checks how remote settings are opened, read and handed out as config items. A path goes through
 * Open, which throws LaunchError when the file can't be used, while JSON text can go straight to
 * the constructor. Items are then laid over their defaults, and a member of the wrong shape is
 * logged and left at its default instead of stopping anything. The Platform member also sets when
 * the service starts: until then items read as defaults, and subscribers wait for the report.
 */
#include "platform/remote_settings_file.h"

#include "services/remote/economy_configs.h"
#include "services/remote/meta_configs.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class RemoteSettingsFileTest : public EngineTest {
 protected:
  // Holds the files that the tests of Open write; tests that build from text leave it alone.
  TempFolder folder;
};

TEST_F(RemoteSettingsFileTest, TextThatIsNotJsonStopsTheLaunchNamingTheFileAndThePlace) {
  const std::string path = folder.Write("remote.json", "{\n  \"LivesConfig\": {\"maxLives\": 3,}\n}\n");
  try {
    RemoteSettingsFile::Open(path);
    FAIL() << "a broken file was taken";
  } catch (const LaunchError& error) {
    const std::string message = error.what();
    EXPECT_THAT(message, testing::HasSubstr(path));
    EXPECT_THAT(message, testing::HasSubstr("line 2, column"));
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST_F(RemoteSettingsFileTest, AFileThatCannotBeUsedStopsTheLaunch) {
  // Three refusals: no such file, good JSON whose top is a list, and a file with no text. An empty
  // path is a different case and means there is no file at all.
  EXPECT_THROW(RemoteSettingsFile::Open(folder.Path() + "/missing.json"), LaunchError);
  EXPECT_THROW(RemoteSettingsFile::Open(folder.Write("list.json", "[1, 2]")), LaunchError);
  EXPECT_THROW(RemoteSettingsFile::Open(folder.Write("empty.json", "")), LaunchError);
}

TEST_F(RemoteSettingsFileTest, WithoutAFileThereAreNoItemsAndTheStartIsReportedAtOnce) {
  const std::unique_ptr<RemoteSettingsFile> remote = RemoteSettingsFile::Open("");
  int reports = 0;
  // No step runs between subscribing and the check, so the report has to come from inside the
  // subscribe call.
  remote->SubscribeOnInitFinishedEvent(remote.get(), [&reports] { ++reports; });
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(GetItemOrDefault<LivesConfig>(*remote).maxLives, 5);
  // A single item falls back to a default object, but a list of items falls back to an empty list.
  EXPECT_TRUE(GetItemsOrDefaults<BRRaceConfig>(*remote).empty());
}

TEST_F(RemoteSettingsFileTest, ItemsAreLaidOverTheDefaultsFromTheFile) {
  const std::string path = folder.Write("remote.json", R"({"LivesConfig": {"maxLives": 3},
    "ShopOffersConfig": {"MEGA_PACK_boosters": [1], "CHAMPIONS_infiniteLives": 2}})");
  const std::unique_ptr<RemoteSettingsFile> remote = RemoteSettingsFile::Open(path);
  const LivesConfig lives = GetItemOrDefault<LivesConfig>(*remote);
  EXPECT_EQ(lives.maxLives, 3);
  // The file's LivesConfig names maxLives alone, so this one keeps its default.
  EXPECT_EQ(lives.refillHeartsCost, 50);
  const ShopOffersConfig shop = GetItemOrDefault<ShopOffersConfig>(*remote);
  EXPECT_EQ(shop.MEGA_PACK_boosters, std::vector<int>{1});
  EXPECT_EQ(shop.CHAMPIONS_infiniteLives, 2);
  EXPECT_EQ(shop.MEGA_PACK_coins, 22000);
}

TEST_F(RemoteSettingsFileTest, MembersOfTheWrongShapeAreLoggedAndLeftOut) {
  const RemoteSettingsFile remote(R"({"LivesConfig": {"maxLifes": 3, "isAllowLifeRefillByRV": 1},
    "EnergyConfig": [1], "BRRaceConfig": [{"unlockLevel": 5}, 7, {"weekDaysAvailability": [1, true]}]})",
                                  "remote.json");
  RemoteSettingsFile& source = const_cast<RemoteSettingsFile&>(remote);
  const LivesConfig lives = GetItemOrDefault<LivesConfig>(source);
  // A 1 taken as a bool would also read true, so it is the log line below that shows the member
  // was refused.
  EXPECT_TRUE(lives.isAllowLifeRefillByRV);
  EXPECT_EQ(log.CountLines("LivesConfig.maxLifes"), 1);
  EXPECT_EQ(log.CountLines("LivesConfig.isAllowLifeRefillByRV"), 1);
  EXPECT_EQ(GetItemOrDefault<EnergyConfig>(source).maxEnergy, 40);
  EXPECT_EQ(log.CountLines("Remote EnergyConfig should be an object"), 1);

  // The 7 in the middle is dropped, so three elements give two races and races[1] comes from the
  // file's element 2. The log keeps the file's own index.
  const std::vector<BRRaceConfig> races = GetItemsOrDefaults<BRRaceConfig>(source);
  ASSERT_EQ(races.size(), 2U);
  EXPECT_EQ(races[0].unlockLevel, 5);
  // One element of the wrong type refuses the whole list: the 1 in front of true isn't kept, and
  // the default week stays.
  EXPECT_EQ(races[1].weekDaysAvailability, (std::vector<int>{0, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(log.CountLines("BRRaceConfig[1] should be an object"), 1);
  EXPECT_EQ(log.CountLines("BRRaceConfig[2].weekDaysAvailability"), 1);
}

TEST_F(RemoteSettingsFileTest, ThePlatformMemberIsKeptAsPlainData) {
  const RemoteSettingsFile remote(R"({"Platform": {"rewardedVideo": "abandon", "purchase": "free",
    "showAds": true, "userId": "u1", "country": "FR", "device": {"systemMemoryMB": 3584, "model": "Tablet"}}})",
                                  "remote.json");
  const PlatformSettings& platform = remote.Platform();
  EXPECT_EQ(platform.rewardedVideo, "abandon");
  // "free" is no known outcome, so the default stays and the members after it are still read.
  // ApplyPlatformMembers throws on the same kind of fault.
  EXPECT_EQ(platform.purchase, "ask");
  EXPECT_EQ(log.CountLines("Platform.purchase"), 1);
  EXPECT_TRUE(platform.showAds);
  EXPECT_EQ(platform.userId, "u1");
  EXPECT_EQ(platform.country, "FR");
  EXPECT_EQ(platform.language, "");
  EXPECT_EQ(platform.device.systemMemoryMB, 3584);
  EXPECT_EQ(platform.device.model, "Tablet");
  // With no startDelay the service has started by the end of its constructor.
  EXPECT_TRUE(remote.HasStarted());
}

TEST_F(RemoteSettingsFileTest, AHeldBackStartReportsOnceToThoseStillListening) {
  RemoteSettingsFile remote(R"({"Platform": {"startDelay": 2}, "LivesConfig": {"maxLives": 3}})", "remote.json");
  int early = 0;
  int dropped = 0;
  remote.SubscribeOnInitFinishedEvent(&remote, [&early] { ++early; });
  const int subscription = remote.SubscribeOnInitFinishedEvent(&remote, [&dropped] { ++dropped; });
  remote.UnSubscribeOnInitFinishedEvent(subscription);
  // Before its start the service has no items.
  EXPECT_EQ(GetItemOrDefault<LivesConfig>(remote).maxLives, 5);
  // 1.9 s falls short of the delay of 2 and the next 0.2 s makes 2.1, which leaves 0.1 s on either
  // side for the length of a frame.
  StepSeconds(1.9);
  EXPECT_FALSE(remote.HasStarted());
  StepSeconds(0.2);
  ASSERT_TRUE(remote.HasStarted());
  EXPECT_EQ(early, 1);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(GetItemOrDefault<LivesConfig>(remote).maxLives, 3);
  StepSeconds(3);
  EXPECT_EQ(early, 1);
}

TEST_F(RemoteSettingsFileTest, AStartDelayBelowZeroOtherThanNeverIsRefused) {
  // -1 is the accepted way to say never, so it isn't logged. -4 is refused and logged, and the
  // service starts as if no delay had been given.
  const RemoteSettingsFile never(R"({"Platform": {"startDelay": -1}})", "remote.json");
  const RemoteSettingsFile odd(R"({"Platform": {"startDelay": -4}})", "remote.json");
  StepSeconds(1);
  EXPECT_FALSE(never.HasStarted());
  EXPECT_TRUE(odd.HasStarted());
  EXPECT_EQ(log.CountLines("Platform.startDelay"), 1);
}

}  // namespace
}  // namespace popcomb
