// The level-failed popups. In the lives mode the player may retry for a life (or for free while infinite lives
// run) or go home; with no life left the retry opens the lives refill popup first. In the energy mode the retry
// is an energy play button that spends the level's energy before it reloads. Both end the level: every way out
// changes the scene, to the race's scene after a race level, else to the main menu.
#pragma once

#include <string>

#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "ports/level_fail_popup.h"
#include "ports/race_level.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

class LivesManager;

class LevelFailPopUp final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  void InjectFields(Ombrelix::Injector& in) override;

  // Set by the view: the note that a retry costs a life, and the infinite-lives sign.
  Ref<Node> negativeText;
  Ref<Node> infiniteSign;
  Ref<IRaceLevel> raceLevel;

  void OnClickTryAgain();
  void OnClickClose();
  // The refill popup's close action: the note or the sign, by whether infinite lives now run.
  void UpdateLivesAndButtons();

 protected:
  void OnOpening() override;

 private:
  void ShowLifeCost();

  Ref<BlackoutFader> _BlackoutFader;
  Ref<LivesManager> _LivesManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
};

class LevelFailPopUpEnergy final : public Ombrelix::NavBarScreen,
                                   public Ombrelix::Injectable,
                                   public ILevelFailPopUpEnergy {
 public:
  // The first popup made; later copies leave it.
  static inline Ref<LevelFailPopUpEnergy> instance;

  void InjectFields(Ombrelix::Injector& in) override;

  Ref<IRaceLevel> raceLevel;

  // Reloads the level behind the fade, once the energy button has spent the energy.
  void ResetLevel() override;
  void OnClickClose();

  void OnWake() override;

 protected:
  void OnOpening() override;

 private:
  Ref<BlackoutFader> _BlackoutFader;
  Ref<Ombrelix::UIFrame> _uiFrame;
};

// The scene a fail popup or the level-complete screen leads to: the race's after a race level, else the menu.
std::string SceneAfterLevel(const Ref<IRaceLevel>& raceLevel);

}  // namespace popcomb
