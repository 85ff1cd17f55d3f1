// The two cheat popups that the settings screens' hidden entry opens: the main menu's, which skips levels, grants
// coins and switches the frame-rate overlay and the debug mode, and the level's, which also wins, loses and
// restarts the level. The opener answers the settings screens and picks the popup of the scene it is in.
#pragma once

#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "kit/button.h"
#include "ports/cheat_popups.h"
#include "services/settings/settings_toggle.h"

namespace popcomb {

class InventoryManager;
class LevelManager;
class BlackoutFader;

// "DebugMode" in the settings store: 1 shows both cheat canvases.
inline constexpr const char* kDebugModeKey = "DebugMode";
bool IsDebugMode();
// Writes 1 when it was not 1, else 0; returns the new state.
bool ToggleDebugMode();

class CheatsPopUpBase : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // Set by the view.
  Ref<Label> levelNumber;
  Ref<SettingsToggle> debugToggle;
  Ref<popcomb::Button> get3000CoinsButton;
  Ref<popcomb::Button> showHideFpsButton;
  Ref<popcomb::Button> closeButton;

  void InjectFields(Ombrelix::Injector& in) override;

  void OnClickGet3000Coins();
  void OnClickShowHideFPS();
  void OnClickDebugToggle();
  void OnClickClose();

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void UpdateLevelLabel();
  void ShowDebugToggle();
  // Shows or hides the canvases of the scene by "DebugMode".
  virtual void ApplyCanvases() = 0;

  Ref<InventoryManager> _inventoryManager;
  Ref<LevelManager> _levelManager;
  Ref<Ombrelix::UIFrame> _uIFrame;
};

class SagaCheatsPopUp final : public CheatsPopUpBase {
 public:
  Ref<popcomb::Button> skipLevelButton;
  Ref<popcomb::Button> skipTenLevelsButton;

  void OnClickSkipLevel();
  void OnClickSkipTenLevels();

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void ApplyCanvases() override;

 private:
  void SkipLevels(int count);
};

class InGameCheatsPopUp final : public CheatsPopUpBase {
 public:
  Ref<popcomb::Button> winButton;
  Ref<popcomb::Button> loseButton;
  Ref<popcomb::Button> restartButton;

  void InjectFields(Ombrelix::Injector& in) override;

  void OnClickWin();
  void OnClickLose();
  void OnClickRestart();

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void ApplyCanvases() override;

 private:
  Ref<BlackoutFader> _BlackoutFader;
};

// Bound in the main menu and in level scenes; the settings screens find it through ICheatPopups.
class CheatPopupsOpener final : public Entity, public Ombrelix::Injectable, public ICheatPopups {
 public:
  using Interfaces = Ombrelix::InterfaceList<ICheatPopups>;

  void InjectFields(Ombrelix::Injector& in) override { in(_uIFrame); }
  void OpenCheats(bool isInLevel) override;

 private:
  Ref<Ombrelix::UIFrame> _uIFrame;
};

Ombrelix::ScreenTemplate SagaCheatsPopUpTemplate();
Ombrelix::ScreenTemplate InGameCheatsPopUpTemplate();

}  // namespace popcomb
