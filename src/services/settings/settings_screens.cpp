/*
 * Runs the settings popup of the main menu and that of a level over one shared base. The base
 * takes in its managers, wires the buttons the view has set and ties each toggle to an option, so
 * a flip goes from the toggle through SettingsManager into the store. The level's screen adds
 * restart and quit, and in a race level quit passes through a warning first. Its overrides for
 * injection, creation and opening also call the base's, which do the shared part.
 */
#include "services/settings/settings_screens.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/version.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "platform/haptics.h"
#include "ports/remove_banner.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/language_popup.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/startup/scene_type.h"

namespace popcomb {
namespace {

using Option = SettingsManager::Option;

void PlaySelectionHaptic() {
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance)
    haptics->PlaySpecificHaptic(HapticTypes::Selection);
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  const bool isHttp = url.starts_with("http://");
  const bool isHttps = url.starts_with("https://");
  if (!isHttp && !isHttps) return false;
  const size_t hostStart = isHttps ? 8 : 7;
  if (url.size() <= hostStart || url[hostStart] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, a byte from 0x80 up would be negative and count as below the space;
    // the cast keeps such bytes allowed.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`';
  });
}

void SettingsScreenBase::InjectFields(Ombrelix::Injector& in) {
  in(_backendManager);
  in(_uiFrame);
  in(_settingsManager);
  in.Optional(cheatPopups);
}

void SettingsScreenBase::OnCreated() {
  if (gdprButton) gdprButton->onClick.Add(this, [this] { OnClickGDPR(); });
  if (languageButton) languageButton->onClick.Add(this, [this] { OnClickLanguage(); });
  if (closeButton) closeButton->onClick.Add(this, [this] { UI_Close(); });
  // The support button has nothing behind it.
  InitToggle(soundToggle, Option::SFX);
  InitToggle(musicToggle, Option::Music);
  InitToggle(vibrationToggle, Option::Vibration);
  // A second listener beside the toggle's own: it counts the press for the hidden entry and leaves
  // the option alone. Music has none, so its presses do not count.
  if (soundToggle && soundToggle->button) soundToggle->button->onClick.Add(this, [this] { OnCLickSoundToogle(); });
  if (vibrationToggle && vibrationToggle->button) {
    vibrationToggle->button->onClick.Add(this, [this] { OnCLickHapricToggle(); });
  }
}

// Without a settings manager nothing is tied, so injection has to come before OnCreated for the
// toggles to show and store the options.
void SettingsScreenBase::InitToggle(Ref<SettingsToggle> toggle, Option option) {
  if (!toggle || !_settingsManager) return;
  toggle->Init(_settingsManager->Get(option), [this, toggle, option] {
    // The vibration's own confirmation comes after the switch, so that turning it on is felt and off is not.
    if (option != Option::Vibration) PlaySelectionHaptic();
    // SettingsToggle flips its state before it runs this callback, so IsOn gives the new value.
    _settingsManager->Set(option, toggle->IsOn(), true);
    if (option == Option::Vibration) PlaySelectionHaptic();
  });
}

void SettingsScreenBase::PlayClickSound() {
  const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance;
  if (ABManager::GeneralSettingsConfig().isMakeBtnSfx && sounds) sounds->PlayBtnClick();
}

void SettingsScreenBase::OnOpening() {
  soundToggleCounter = 0;
  hapticToggleCounter = 0;
  if (_backendManager && _backendManager->IsUserAuthenticated() && userIdText) {
    userIdText->text = _backendManager->GetUserID();
    userIdText->node->SetActive(true);
    if (versionText) versionText->text = "v" + std::string(AppVersion());
  }
}

void SettingsScreenBase::OnCLickSoundToogle() {
  ++soundToggleCounter;
  CheckHiddenEntry();
}

void SettingsScreenBase::OnCLickHapricToggle() {
  ++hapticToggleCounter;
  CheckHiddenEntry();
}

// Both counters must pass kHiddenEntryPresses, which is 6: after seven sound and six vibration
// presses nothing happens, and the seventh vibration press opens the tools. The counters return to
// zero before the tools are looked for, so without them the count starts again.
void SettingsScreenBase::CheckHiddenEntry() {
  if (soundToggleCounter <= kHiddenEntryPresses || hapticToggleCounter <= kHiddenEntryPresses) return;
  soundToggleCounter = 0;
  hapticToggleCounter = 0;
  if (!cheatPopups) return;
  cheatPopups->OpenCheats(IsInLevel());
  UI_Close();
}

void SettingsScreenBase::OnClickLanguage() { _uiFrame->Open<LanguagePopup>(); }

bool SettingsNavBarScreen::OnClickSocial() {
  if (!IsWebAddress(socialPageUrl)) {
    Log::Warning("Not a web address, not opened: {}", socialPageUrl);
    return false;
  }
  return Device::OpenUrl(socialPageUrl);
}

void SettingsNavBarScreen::OnClickGDPR() {
  Log::Info("GDPR COMMENTED MANUALLY!!");
  PlayClickSound();
  Orvane::ShowGDPRSettings();
}

void SettingsNavBarScreenInGame::InjectFields(Ombrelix::Injector& in) {
  // Without this call the base would have no settings manager, and the toggles would stay untied.
  SettingsScreenBase::InjectFields(in);
  in(_BlackoutFader);
}

void SettingsNavBarScreenInGame::OnCreated() {
  SettingsScreenBase::OnCreated();
  if (restartButton) restartButton->onClick.Add(this, [this] { OnClickRestart(); });
  if (quitButton) quitButton->onClick.Add(this, [this] { OnClickQuit(); });
  if (warningQuitButton) warningQuitButton->onClick.Add(this, [this] { OnClickQuit(); });
}

void SettingsNavBarScreenInGame::OnOpening() {
  // A warning shown at the last opening has gone with its close: the screen opens on its options.
  for (const Ref<Node> panel : targetProgressPanels) {
    if (panel) panel->SetActive(false);
  }
  if (optionsPanel) optionsPanel->SetActive(true);
  if (IsRaceLevel() && brraceProgressPanel) {
    targetProgressPanels.push_back(brraceProgressPanel);
    ++targetProgressCounter;
  }
  SettingsScreenBase::OnOpening();
}

bool SettingsNavBarScreenInGame::IsRaceLevel() const { return raceLevel && raceLevel->IsCurrentLevelInRace(); }

// Each press uses up one pending warning before the scene may change. With the counter at 1, the
// first press hides the options, shows panel 0 and lowers the counter to 0; the next press leaves.
// The counter picks the panel, so it must not exceed the list's size.
void SettingsNavBarScreenInGame::OnClickQuit() {
  if (targetProgressCounter > 0) {
    if (optionsPanel) optionsPanel->SetActive(false);
    const Ref<Node> warning = targetProgressPanels[static_cast<size_t>(targetProgressCounter - 1)];
    if (warning) warning->SetActive(true);
    --targetProgressCounter;
    return;
  }
  Orvane::HideBanner();
  if (const Ref<IRemoveBanner> banner = Ports::RemoveBanner()) banner->ShowHideBannerBuyButton(false);
  // IsRaceLevel has shown that raceLevel is set, so its quest scene can be asked for; other levels
  // go back to the main menu.
  const std::string target = IsRaceLevel() ? raceLevel->QuestSceneName() : std::string(SceneName(SceneType::MainMenu));
  if (_BlackoutFader) _BlackoutFader->GoToScene(target);
}

void SettingsNavBarScreenInGame::OnClickRestart() {
  const Ref<Scene> active = Scenes::Active();
  // Goes to the running scene again by its own name, without the warning that quitting a race
  // level gives.
  if (_BlackoutFader && active) _BlackoutFader->GoToScene(active->Name());
}

void SettingsNavBarScreenInGame::OnClickGDPR() {
  Log::Info("GDPR COMMENTED MANUALLY!!");
  PlayClickSound();
}

}  // namespace popcomb
