// The player's options and the settings screens: first-run values, what a toggle stores and switches, the level
// screen's race warning, and which addresses go to the browser.
#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "framework/injection/project_context.h"
#include "platform/haptics.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "services/settings/settings_screens.h"
#include "services/settings/settings_ui.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using Option = SettingsManager::Option;

class RaceLevel final : public Entity, public IRaceLevel {
 public:
  bool IsCurrentLevelInRace() const override { return true; }
  std::string QuestSceneName() const override { return "BRRace"; }
  bool IsCanShowRV() const override { return true; }
  void BreakStreak() override {}
  void LevelWon() override {}
  bool IsActivateNewDDAvgMovesToWin() const override { return false; }
  int DDMaxDeltaUnderAvgMovesToWin() const override { return 0; }
};

class SettingsTest : public EngineTest {
 protected:
  void Start() {
    const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
    options = container->CreateFromNew<SettingsManager>();
    options->Init();
    container->RegisterInstance(Instantiate(BackendTemplate)->GetInChildren<BackendManager>());
    fader = Instantiate(BlackoutFaderTemplate)->Get<BlackoutFader>();
    container->RegisterInstance(fader);
    NewNode("Haptics")->Add<HapticManager>();

    Ombrelix::UISettings settings;
    Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
    popups.Screens.Add({.Template = SettingsNavBarScreenTemplate()});
    popups.Screens.Add({.Template = SettingsNavBarScreenInGameTemplate()});
    frame = settings.BuildUIFrame();
    container->RegisterInstance(frame);
    frame->Initialize();
    Step();
  }
  void Open() {
    frame->Open<SettingsNavBarScreenInGame>();
    Step(60);
  }
  void Close() {
    frame->Close<SettingsNavBarScreenInGame>();
    Step(60);
  }
  Ref<SettingsNavBarScreenInGame> InGame() const { return frame->GetScreen<SettingsNavBarScreenInGame>(); }
  static bool LastHapticPlayed() { return !Haptics::Recorded().empty() && Haptics::Recorded().back().isPlayed; }

  Ref<SettingsManager> options;
  Ref<BlackoutFader> fader;
  Ref<Ombrelix::UIFrame> frame;
};

TEST_F(SettingsTest, AFirstRunHasSoundAndMusicOnAndVibrationOffHapticsIncluded) {
  Start();
  EXPECT_TRUE(options->Get(Option::SFX));
  EXPECT_TRUE(options->Get(Option::Music));
  EXPECT_FALSE(options->Get(Option::Vibration));
  EXPECT_FALSE(Haptics::IsHapticsActive());
  // Loading them writes nothing.
  EXPECT_FALSE(Store::HasKey("opt.SFX"));
  EXPECT_EQ(SettingsManager::GetPrefsKey(Option::Vibration), "opt.Vibration");
}

TEST_F(SettingsTest, StoredOptionsAreReadBackAndTheLegacyKeysStayApart) {
  Store::SetInt("opt.Music", 0);
  Store::SetInt("opt.Vibration", 1);
  Store::SetInt("musicMuted", 1);
  Start();
  EXPECT_FALSE(options->Get(Option::Music));
  EXPECT_TRUE(options->Get(Option::Vibration));
  EXPECT_TRUE(Haptics::IsHapticsActive());
  options->Set(Option::Music, true, true);
  EXPECT_EQ(Store::GetInt("opt.Music"), 1);
  EXPECT_EQ(Store::GetInt("musicMuted"), 1);
  options->Set(Option::SFX, false, false);
  EXPECT_FALSE(Store::HasKey("opt.SFX"));
}

TEST_F(SettingsTest, TurningVibrationOnIsFeltAtOnceAndTurningItOffIsNot) {
  Start();
  Open();
  const Ref<SettingsToggle> vibration = InGame()->vibrationToggle;
  ASSERT_FALSE(vibration->IsOn());
  vibration->Toggle();
  EXPECT_TRUE(LastHapticPlayed());
  EXPECT_EQ(Store::GetInt("opt.Vibration"), 1);
  const size_t before = Haptics::Recorded().size();
  vibration->Toggle();
  EXPECT_GT(Haptics::Recorded().size(), before);
  EXPECT_FALSE(LastHapticPlayed());
  EXPECT_EQ(Store::GetInt("opt.Vibration", 1), 0);
}

// The click is the sound-effect player's, so the Sound option silences it like every other effect.
TEST_F(SettingsTest, TheTogglesClickOnlyWhileSoundIsOn) {
  ABManager::_GeneralSettingsConfig().isMakeBtnSfx = true;
  Start();
  const Ref<AudioCustomManager> sounds = NewNode("Sounds")->Add<AudioCustomManager>();
  sounds->btnClickSfx = AudioCustomManager::Sound{AudioClip::Load("button"), 0};
  std::vector<std::string> started;
  Audio::SoundStarted().Add(sounds, [&started](const std::string& name) { started.push_back(name); });
  Open();
  InGame()->musicToggle->Toggle();
  EXPECT_THAT(started, testing::ElementsAre("button"));
  InGame()->soundToggle->Toggle();
  ASSERT_FALSE(options->Get(Option::SFX));
  // The kit's own clicks go straight to the mixer, whose effects follow the option.
  EXPECT_EQ(Audio::Volume(AudioGroup::Effects), 0);
  started.clear();
  InGame()->musicToggle->Toggle();
  InGame()->vibrationToggle->Toggle();
  EXPECT_THAT(started, testing::IsEmpty());
}

TEST_F(SettingsTest, ARaceLevelWarnsOncePerOpeningBeforeQuitLeavesForTheRace) {
  Start();
  const std::unique_ptr<RaceLevel> race = std::make_unique<RaceLevel>();
  InGame()->raceLevel = Ref<RaceLevel>(race.get());
  Open();
  Close();
  Open();
  ASSERT_EQ(InGame()->targetProgressCounter, 2);

  InGame()->OnClickQuit();
  EXPECT_FALSE(InGame()->optionsPanel->IsActiveSelf());
  EXPECT_TRUE(InGame()->brraceProgressPanel->IsActiveSelf());
  InGame()->OnClickQuit();
  EXPECT_FALSE(fader->isLoadingScene);
  InGame()->OnClickQuit();
  EXPECT_TRUE(fader->isLoadingScene);
}

TEST_F(SettingsTest, AfterAWarningTheNextOpeningShowsTheOptionsAgain) {
  Start();
  const std::unique_ptr<RaceLevel> race = std::make_unique<RaceLevel>();
  InGame()->raceLevel = Ref<RaceLevel>(race.get());
  Open();
  InGame()->OnClickQuit();
  ASSERT_FALSE(InGame()->optionsPanel->IsActiveSelf());
  Close();
  Open();
  EXPECT_TRUE(InGame()->optionsPanel->IsActiveSelf());
  EXPECT_FALSE(InGame()->brraceProgressPanel->IsActiveSelf());
}

TEST_F(SettingsTest, QuitFromALevelOutsideTheRaceGoesStraightBack) {
  Start();
  Open();
  InGame()->OnClickQuit();
  EXPECT_TRUE(fader->isLoadingScene);
}

TEST_F(SettingsTest, TheHiddenEntryNeedsBothTogglesPressedPastTheThreshold) {
  Start();
  Open();
  const Ref<SettingsNavBarScreenInGame> screen = InGame();
  for (int press = 0; press <= SettingsScreenBase::kHiddenEntryPresses; ++press) screen->OnCLickSoundToogle();
  for (int press = 0; press < SettingsScreenBase::kHiddenEntryPresses; ++press) screen->OnCLickHapricToggle();
  EXPECT_EQ(screen->hapticToggleCounter, SettingsScreenBase::kHiddenEntryPresses);
  screen->OnCLickHapricToggle();
  EXPECT_EQ(screen->soundToggleCounter, 0);
  EXPECT_EQ(screen->hapticToggleCounter, 0);
}

TEST_F(SettingsTest, TheLegacySwitchesKeepTheirOwnKeysAndTheMixer) {
  Store::SetInt("effectsMuted", 1);
  Start();
  const Ref<Node> pictures = NewNode("Pictures");
  const Ref<SettingsUI> legacy = pictures->Add<SettingsUI>();
  legacy->myFirstImageEff = NewNode("Audible", pictures);
  legacy->mySecondImageEff = NewNode("Silent", pictures);
  Step();
  EXPECT_TRUE(legacy->myFirstImageEff->IsActiveSelf());
  EXPECT_FALSE(legacy->mySecondImageEff->IsActiveSelf());

  legacy->effectChange();
  EXPECT_EQ(Store::GetInt("effectsMuted", 1), 0);
  EXPECT_LT(Audio::Volume(AudioGroup::Effects), 1e-4F);
  EXPECT_TRUE(legacy->mySecondImageEff->IsActiveSelf());
  legacy->musicChange();
  EXPECT_EQ(Store::GetInt("musicMuted"), 1);
  EXPECT_FLOAT_EQ(Audio::Volume(AudioGroup::Music), 1);
  legacy->VibChange();
  EXPECT_EQ(Store::GetInt("vibMuted"), 1);
  // The player's options are another matter.
  EXPECT_TRUE(options->Get(Option::SFX));
  EXPECT_FALSE(Store::HasKey("opt.SFX"));
}

TEST(IsWebAddress, OnlyPlainWebAddressesGoToTheBrowser) {
  struct Case {
    const char* url;
    bool isWeb;
  };
  const Case cases[] = {
      {"https://popcomb.example/community", true},
      {"http://popcomb.example", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://a.example/ x", false},
      {"https://a.example/;rm -rf ~", false},
      {"https://a.example/\"&calc", false},
      {"https://a.example/`id`", false},
      {"", false},
  };
  for (const Case& test : cases) EXPECT_EQ(IsWebAddress(test.url), test.isWeb) << test.url;
}

}  // namespace
}  // namespace popcomb
