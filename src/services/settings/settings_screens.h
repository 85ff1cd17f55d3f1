// The settings screens: the main menu's (which the nav bar's settings button opens) and the level's, which also
// restarts and quits the level. Both show the three options as toggles, the privacy settings, the language
// choice, the player's backend id and the game's version, and hide a way into the debug tools: pressing both the
// sound and the vibration toggle more than kHiddenEntryPresses times since the screen opened.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "ports/cheat_popups.h"
#include "ports/race_level.h"
#include "services/backend/backend_manager.h"
#include "services/settings/settings_manager.h"
#include "services/settings/settings_toggle.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

class SettingsScreenBase : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr int kHiddenEntryPresses = 6;

  Ref<Ombrelix::NavButton> _button;

  // Set by the view.
  Ref<popcomb::Button> gdprButton;
  Ref<popcomb::Button> supportButton;
  Ref<popcomb::Button> languageButton;
  Ref<popcomb::Button> closeButton;
  Ref<Label> userIdText;
  Ref<Label> versionText;
  Ref<SettingsToggle> soundToggle;
  Ref<SettingsToggle> musicToggle;
  Ref<SettingsToggle> vibrationToggle;
  int soundToggleCounter = 0;
  int hapticToggleCounter = 0;
  // The debug tools, once they are in the game; the hidden entry does nothing without them.
  Ref<ICheatPopups> cheatPopups;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) override { _button = button; }

  // The hidden entry counts these presses.
  void OnCLickSoundToogle();
  void OnCLickHapricToggle();

 protected:
  void OnCreated() override;
  void OnOpening() override;

  virtual void OnClickGDPR() = 0;
  virtual bool IsInLevel() const = 0;
  // The toggles' click, when the remote switch asks for one.
  static void PlayClickSound();

  Ref<BackendManager> _backendManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<SettingsManager> _settingsManager;

 private:
  void InitToggle(Ref<SettingsToggle> toggle, SettingsManager::Option option);
  void CheckHiddenEntry();
  void OnClickLanguage();
};

class SettingsNavBarScreen final : public SettingsScreenBase {
 public:
  // The game's community page. Only web addresses are handed to the browser.
  std::string socialPageUrl = "https://popcomb.example/community";

  // Returns whether the browser took the address.
  bool OnClickSocial();

 protected:
  void OnClickGDPR() override;
  bool IsInLevel() const override { return false; }
};

class SettingsNavBarScreenInGame final : public SettingsScreenBase {
 public:
  // Set by the view.
  Ref<popcomb::Button> restartButton;
  Ref<popcomb::Button> quitButton;
  Ref<popcomb::Button> warningQuitButton;
  Ref<Node> optionsPanel;
  Ref<Node> brraceProgressPanel;
  int targetProgressCounter = 0;
  std::vector<Ref<Node>> targetProgressPanels;
  // The elimination race, when the level belongs to one; empty otherwise.
  Ref<IRaceLevel> raceLevel;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnClickQuit();
  void OnClickRestart();

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnClickGDPR() override;
  bool IsInLevel() const override { return true; }

 private:
  bool IsRaceLevel() const;

  Ref<BlackoutFader> _BlackoutFader;
};

// Whether the address may be handed to the browser: http or https, with a host, and nothing a shell or the
// browser would read as more than one address.
bool IsWebAddress(const std::string& url);

// The screens' templates, each with its AutoInjector.
Ombrelix::ScreenTemplate SettingsNavBarScreenTemplate();
Ombrelix::ScreenTemplate SettingsNavBarScreenInGameTemplate();

}  // namespace popcomb
