/*
 * Checks how the settings holder takes its records from the remote service: what readers see
 * beforehand, which value wins, and how long it waits. Launch() turns JSON text into a settings
 * source and hooks it to a new ABManager; the test then steps the engine until the service has
 * started or the wait is over. Records are read through static accessors, so a test with several
 * cases restarts the engine before each one. The ready line in the log, counted once, shows that
 * the records were not taken again.
 */
#include "services/remote/ab_manager.h"

#include <filesystem>
#include <memory>

#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/remote_settings_file.h"
#include "services/remote/zt_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Only the beginning of the line; what follows the colon names the player's group, which is "local
// file" for a settings file.
constexpr const char* kReadyLine = "OV ready, Player AB:";

class ABManagerTest : public EngineTest {
 protected:
  // The holder with the remote file as its source; it takes the records in its first frame or later.
  Ref<ABManager> Launch(std::string_view remoteText) {
    // The fixture owns the settings and the manager holds a plain pointer to them, so they must
    // live as long as the engine is stepped.
    remote = std::make_unique<RemoteSettingsFile>(remoteText, "remote.json");
    const Ref<ABManager> manager = NewNode("AB")->Add<ABManager>();
    // Set after Add() but before the first step, which is early enough because the source is first
    // needed in a frame.
    manager->remoteSource = remote.get();
    return manager;
  }
  // Frames as long as the engine allows, so that minutes of real time pass quickly.
  void StepRealSeconds(double seconds) {
    // Runs whole frames, so it may pass the asked time by up to one frame. Tests near a time limit
    // keep a margin for that.
    for (double done = 0; done < seconds; done += Time::kLongestFrame) engine->Step(Time::kLongestFrame);
  }

  std::unique_ptr<RemoteSettingsFile> remote;
};

TEST_F(ABManagerTest, ReadersBeforeTheStartSeeTheDefaultsAndNoRace) {
  const Ref<ABManager> manager = Launch(R"({"Platform": {"startDelay": -1}, "LivesConfig": {"maxLives": 3}})");
  Step(3);
  EXPECT_FALSE(manager->IsZintaraReady());
  // The text says 3, but the service never starts, so the default of 5 is what readers get.
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 5);
  // The list of races is empty only until the records are taken; afterwards it has at least one
  // entry, as later tests show.
  EXPECT_TRUE(ABManager::BRRaceConfig().empty());
}

TEST_F(ABManagerTest, TakesTheRemoteItemsOverTheDefaultsOnce) {
  const Ref<ABManager> manager = Launch(R"({
    "LivesConfig": {"maxLives": 3},
    "EnergyConfig": {"EnergySystemEnabled": true, "energyToAddByCoinsDailyRefillCosts": [10]},
    "DailyGiftConfig": {"dailyCoinsValues": [1, 2, 3]},
    "GeneralSettingsConfig": {"levelsControlFolderName": "LV6", "gridDownShift": 0.5},
    "BRRaceConfig": [{"BRRaceEnabled": true, "raceDistance": 10}, {"eventTitle": "Second"}]
  })");
  // Without a start delay one frame is enough.
  Step();
  ASSERT_TRUE(manager->IsZintaraReady());
  EXPECT_EQ(log.CountLines(kReadyLine), 1);
  EXPECT_EQ(log.CountLines("OV ready, Player AB:local file"), 1);

  // Present fields are taken, absent ones keep their defaults.
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 3);
  EXPECT_EQ(ABManager::_LivesConfig().singleLifeRefillTime, 30);
  EXPECT_TRUE(ABManager::_LivesConfig().isAllowLifeRefillByRV);
  EXPECT_TRUE(ABManager::EnergyConfig().EnergySystemEnabled);
  EXPECT_EQ(ABManager::EnergyConfig().maxEnergy, 40);
  EXPECT_EQ(ABManager::_GeneralSettingsConfig().levelsControlFolderName, "LV6");
  EXPECT_FLOAT_EQ(ABManager::_GeneralSettingsConfig().gridDownShift, 0.5F);
  EXPECT_EQ(ABManager::GeneralSettingsConfig().freeRevivesCount, 2);
  // A list of another length replaces the default list whole.
  EXPECT_EQ(ABManager::EnergyConfig().energyToAddByCoinsDailyRefillCosts, std::vector<int>{10});
  // Compared with the next check, this guards against the gift and the challenge sharing one list:
  // three values here must not shorten the other's fourteen.
  EXPECT_EQ(ABManager::_DailyGiftConfig().dailyCoinsValues, (std::vector<int>{1, 2, 3}));
  // Each record has its own lists: the challenge keeps the cycle the gift started with.
  EXPECT_EQ(ABManager::_DailyChallengeConfig().dailyCoinsValues.size(), 14U);
  // Records without an item are the defaults.
  EXPECT_EQ(ABManager::ShopOffersConfig().MEGA_PACK_coins, 22000);

  // Every race starts from the defaults and takes what its entry gives.
  const std::vector<BRRaceConfig>& races = ABManager::BRRaceConfig();
  ASSERT_EQ(races.size(), 2U);
  EXPECT_TRUE(races[0].BRRaceEnabled);
  EXPECT_EQ(races[0].raceDistance, 10);
  EXPECT_EQ(races[0].eventTitle, "Vevid Adodorido");
  EXPECT_FALSE(races[1].BRRaceEnabled);
  EXPECT_EQ(races[1].eventTitle, "Second");
  // 25 is the default. If an entry were built on the one before it, the second race would have a
  // distance of 10.
  EXPECT_EQ(races[1].raceDistance, 25);

  // Steps past the end of the wait, to show that its time-out does not take the records a second
  // time.
  StepRealSeconds(ABManager::kWaitForRemoteSeconds + 5);
  EXPECT_EQ(log.CountLines(kReadyLine), 1);
}

TEST_F(ABManagerTest, NoRaceFromTheServiceBecomesOneSwitchedOffRace) {
  // A missing item and an empty list must end the same way: one race that is switched off, so that
  // index 0 exists for readers.
  for (const char* text : {R"({})", R"({"BRRaceConfig": []})"}) {
    Restart();
    const Ref<ABManager> manager = Launch(text);
    Step();
    ASSERT_TRUE(manager->IsZintaraReady()) << text;
    ASSERT_EQ(ABManager::BRRaceConfig().size(), 1U) << text;
    EXPECT_FALSE(ABManager::BRRaceConfig()[0].BRRaceEnabled) << text;
    EXPECT_EQ(ABManager::BRRaceConfig()[0].weekDaysAvailability, (std::vector<int>{0, 1, 1, 1, 1, 1, 0})) << text;
  }
}

TEST_F(ABManagerTest, AHolderWithItsSwitchOnWinsForItsRecordOnly) {
  const Ref<ABManager> manager = Launch(R"({"LivesConfig": {"maxLives": 3}, "EnergyConfig": {"maxEnergy": 7},
                                           "QuestsConfig": {"coinsGoldReward": 1}})");
  ScriptableLivesConfig lives;
  // The switch belongs to the record inside the holder. With it on, the held 9 beats the remote 3;
  // the energy holder below has 99 with the switch off, and the remote 7 stands.
  lives._LivesConfig.isUseDebugConfig = true;
  lives._LivesConfig.maxLives = 9;
  manager->_DebugLivesConfig = lives;
  // A holder whose switch is off counts for nothing.
  ScriptableEnergyConfig energy;
  energy.EnergyConfig.maxEnergy = 99;
  manager->_DebugEnergyConfig = energy;
  Step();
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 9);
  EXPECT_EQ(ABManager::EnergyConfig().maxEnergy, 7);
  // A record without a holder still comes from the remote text while another record is overridden.
  EXPECT_EQ(ABManager::QuestsConfig().coinsGoldReward, 1);
}

TEST_F(ABManagerTest, TheRaceHolderWinsOnlyWhenItsFirstRaceHasTheSwitchOn) {
  struct Case {
    std::vector<BRRaceConfig> held;
    std::string expectedTitle;
  };
  BRRaceConfig on;
  on.isUseDebugConfig = true;
  on.eventTitle = "Held";
  BRRaceConfig off;
  off.eventTitle = "Held off";
  // No races, the switch on the second race only, and the switch on the first. The middle case
  // shows that later races' switches do not count.
  const std::vector<Case> cases = {{{}, "Remote"}, {{off, on}, "Remote"}, {{on, off}, "Held"}};
  for (const Case& c : cases) {
    // Each case needs a fresh engine, or the new manager would be a second holder and remove
    // itself.
    Restart();
    const Ref<ABManager> manager = Launch(R"({"BRRaceConfig": [{"eventTitle": "Remote"}]})");
    manager->_DebugBRRaceConfig = ScriptableBRRaceConfig{c.held};
    Step();
    ASSERT_FALSE(ABManager::BRRaceConfig().empty());
    EXPECT_EQ(ABManager::BRRaceConfig()[0].eventTitle, c.expectedTitle) << c.held.size();
  }
}

// The player waits at most four minutes for a service that is slow to start, and what it says later is not taken.
TEST_F(ABManagerTest, ASilentServiceIsWaitedForFourMinutesOnly) {
  // The service would start after 300 seconds, a minute later than the wait lasts.
  const Ref<ABManager> manager = Launch(R"({"Platform": {"startDelay": 300}, "LivesConfig": {"maxLives": 3}})");
  // 239 seconds is just short of the limit of 240, and two more go past it.
  StepRealSeconds(239);
  EXPECT_FALSE(manager->IsZintaraReady());
  EXPECT_TRUE(ABManager::BRRaceConfig().empty());
  StepRealSeconds(2);
  ASSERT_TRUE(manager->IsZintaraReady());
  EXPECT_EQ(log.CountLines(kReadyLine), 1);
  // The service had nothing yet, so the records are the defaults.
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 5);
  EXPECT_EQ(ABManager::BRRaceConfig().size(), 1U);

  // About 302 seconds have now passed, so the service has started and offers a maxLives of 3, yet
  // the default of 5 stays.
  StepRealSeconds(61);
  ASSERT_TRUE(remote->HasStarted());
  EXPECT_EQ(log.CountLines(kReadyLine), 1);
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 5);
}

TEST_F(ABManagerTest, AServiceThatStartsLateStopsTheWait) {
  const Ref<ABManager> manager = Launch(R"({"Platform": {"startDelay": 2}, "LivesConfig": {"maxLives": 3}})");
  StepRealSeconds(1);
  EXPECT_FALSE(manager->IsZintaraReady());
  StepRealSeconds(2);
  ASSERT_TRUE(manager->IsZintaraReady());
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 3);
  // The accessor gives a reference, so this changes the live record. The value 4 is neither the
  // default 5 nor the remote 3, so a second taking of either would show.
  ABManager::_LivesConfig().maxLives = 4;
  StepRealSeconds(ABManager::kWaitForRemoteSeconds);
  EXPECT_EQ(log.CountLines(kReadyLine), 1);
  // Nothing takes the records a second time over what the debug tools changed.
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 4);
}

TEST_F(ABManagerTest, AServiceThatNeverStartsIsNotWaitedFor) {
  const Ref<ABManager> manager = Launch(R"({"Platform": {"startDelay": -1}})");
  // No start ever comes, so it is the end of the wait that makes the records ready, again with one
  // log line.
  StepRealSeconds(ABManager::kWaitForRemoteSeconds + 1);
  EXPECT_TRUE(manager->IsZintaraReady());
  EXPECT_EQ(log.CountLines(kReadyLine), 1);
}

TEST_F(ABManagerTest, ValuesThatCannotWorkAreLoggedByNameAndKeepTheirDefaults) {
  // Each record mixes in a value of the wrong type, out of range or of a wrong size. The last
  // three records before the races hold zeros that are allowed.
  const Ref<ABManager> manager = Launch(R"({
    "LivesConfig": {"maxLives": "three", "singleLifeRefillTime": 0, "refillHeartsCost": -5},
    "EnergyConfig": {"maxEnergy": 0, "timeToRefillEnergy": 2.5, "energyToAddByCoinsDailyRefillCosts": [150, -1, 600]},
    "EGPConfig": {"REVIVE_COIN_PRICES": [100, "free"]},
    "PvPMetaConfig": {"prices": [-20]},
    "BoostersSettingsConfig": {"boostersCosts": []},
    "AvatarSystemConfig": {"framePrice": -1, "avatarPrice": 0},
    "DynamicDifficultyConfig": {"winStreakToIncrementSkillLevel": 0},
    "ThemesConfig": {"levelsPerTheme": 0},
    "TowerMinigameConfig": {"frequency": 0},
    "BRRaceConfig": [{"raceDistance": 0, "totalPlayers": 50}, {"raceDistance": 100000}, {"raceDistance": -3}]
  })");
  Step();
  ASSERT_TRUE(manager->IsZintaraReady());
  EXPECT_EQ(ABManager::_LivesConfig().maxLives, 5);
  // The complaint names the record and the field, so a wrong entry can be found in the settings.
  // One line per refused value is expected.
  EXPECT_EQ(log.CountLines("LivesConfig.maxLives"), 1);
  EXPECT_EQ(ABManager::_LivesConfig().singleLifeRefillTime, 30);
  EXPECT_EQ(log.CountLines("LivesConfig.singleLifeRefillTime"), 1);
  EXPECT_EQ(ABManager::_LivesConfig().refillHeartsCost, 50);
  EXPECT_EQ(log.CountLines("LivesConfig.refillHeartsCost"), 1);
  EXPECT_EQ(ABManager::EnergyConfig().maxEnergy, 40);
  EXPECT_EQ(log.CountLines("EnergyConfig.maxEnergy"), 1);
  EXPECT_EQ(ABManager::EnergyConfig().timeToRefillEnergy, 2);
  EXPECT_EQ(log.CountLines("EnergyConfig.timeToRefillEnergy"), 1);
  EXPECT_EQ(ABManager::EnergyConfig().energyToAddByCoinsDailyRefillCosts, (std::vector<int>{150, 300, 600}));
  // One bad entry turns down the whole list. Two prices were given and four come out, so the good
  // 100 is not merged with defaults but replaced along with the rest.
  EXPECT_EQ(ABManager::EGPConfig().REVIVE_COIN_PRICES, (std::vector<int>{100, 100, 150, 200}));
  EXPECT_EQ(log.CountLines("EGPConfig.REVIVE_COIN_PRICES"), 1);
  // The same for a number out of range: one price given, and the five defaults stand.
  EXPECT_EQ(ABManager::PvPMetaConfig().prices, (std::vector<int>{20, 20, 20, 80, 3000}));
  // An empty list of prices would make every booster free.
  EXPECT_EQ(ABManager::BoostersSettingsConfig().boostersCosts, (std::vector<int>{50, 80, 50, 50}));
  EXPECT_EQ(log.CountLines("BoostersSettingsConfig.boostersCosts"), 1);
  EXPECT_EQ(ABManager::_AvatarSystemConfig().framePrice, 250);
  // A price of 0 is accepted without complaint, while the negative frame price above falls back to
  // 250.
  EXPECT_EQ(log.CountLines("AvatarSystemConfig.avatarPrice"), 0);
  EXPECT_EQ(ABManager::BRRaceConfig()[0].raceDistance, 25);
  // Only the refused field falls back; the other value of the same race is kept.
  EXPECT_EQ(ABManager::BRRaceConfig()[0].totalPlayers, 50);
  EXPECT_EQ(log.CountLines("BRRaceConfig[0].raceDistance"), 1);
  // The race scene lays out an island for each race level.
  EXPECT_EQ(ABManager::BRRaceConfig()[1].raceDistance, 25);
  EXPECT_EQ(log.CountLines("BRRaceConfig[1].raceDistance"), 1);
  EXPECT_EQ(ABManager::BRRaceConfig()[2].raceDistance, 25);

  // Values to which the game gives a meaning are taken as they come.
  EXPECT_EQ(ABManager::_DynamicDifficulty().winStreakToIncrementSkillLevel, 0);
  EXPECT_EQ(ABManager::_ThemesConfig().levelsPerTheme, 0);
  EXPECT_EQ(ABManager::TowerMinigameConfig().frequency, 0);
  EXPECT_EQ(log.CountLines("winStreakToIncrementSkillLevel"), 0);
  EXPECT_EQ(log.CountLines("levelsPerTheme"), 0);
  EXPECT_EQ(log.CountLines("frequency"), 0);
}

TEST_F(ABManagerTest, ASecondHolderGoesAndTheFirstStays) {
  const Ref<ABManager> first = Launch("{}");
  const Ref<ABManager> second = NewNode("AB again")->Add<ABManager>();
  // The second holder removes its node within this frame, which empties the reference to it.
  Step();
  EXPECT_EQ(ABManager::Instance, first);
  EXPECT_FALSE(second);
  // The first holder's node has been moved to the persistent scene.
  EXPECT_EQ(first->node->GetScene(), Scenes::Persistent());
}

TEST_F(ABManagerTest, WithoutASourceTheRecordsAreTheDefaultsAfterTheWait) {
  const Ref<ABManager> manager = NewNode("AB")->Add<ABManager>();
  Step();
  // The absent source is reported once as an error, and the manager still waits its full time
  // before it falls back to the defaults.
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  StepRealSeconds(ABManager::kWaitForRemoteSeconds + 1);
  EXPECT_TRUE(manager->IsZintaraReady());
  EXPECT_EQ(ABManager::BRRaceConfig().size(), 1U);
}

TEST_F(ABManagerTest, TheTestItemIsShownOnceTheServiceHasStarted) {
  remote = std::make_unique<RemoteSettingsFile>(
      R"({"Platform": {"startDelay": 1}, "TestConfig": {"TestBoolean": true, "TestInt": 7, "TestString": "B"}})",
      "remote.json");
  const Ref<Node> node = NewNode("ZT");
  const Ref<ZTManager> zt = node->Add<ZTManager>();
  zt->ConfigText = node->Add<Label>();
  zt->remoteSource = remote.get();
  // One frame is shorter than the start delay of one second, so the label has to be empty still.
  Step();
  EXPECT_EQ(zt->ConfigText->text, "");
  StepRealSeconds(2);
  EXPECT_EQ(zt->ConfigText->text, "Zintara ABTest Values\nBool: True\nInt: 7\nString: B");
}

// The sample files under content/remote are there to play with; they must read without a single complaint.
TEST_F(ABManagerTest, TheSampleFilesReadCleanly) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Content() + "/remote")) {
    Restart();
    // Replaced only after Restart(), so that the former manager is not stepped with a pointer to
    // settings that are gone.
    remote = RemoteSettingsFile::Open(entry.path().string());
    const Ref<ABManager> manager = NewNode("AB")->Add<ABManager>();
    manager->remoteSource = remote.get();
    // Runs past the whole wait, so a sample is ready by then whatever start delay it sets.
    StepRealSeconds(ABManager::kWaitForRemoteSeconds + 1);
    ASSERT_TRUE(manager->IsZintaraReady()) << entry.path();
    EXPECT_EQ(log.CountLines("Remote "), 0) << entry.path();
    ++files;
  }
  // Without this the test would pass on an empty folder, having read nothing.
  EXPECT_GE(files, 2);
}

}  // namespace
}  // namespace popcomb
