// The two energy buttons that stand where the lives interface would while energy is on. A counter shows the count,
// the refill countdown and a fill bar and leads to the energy popup; a spend button stands in for a play button,
// shows its price and starts what it is for only when the price can be paid. Both wait for the energy manager and
// remove themselves when energy is off, so one scene serves both modes.
#pragma once

#include "economy/energy_rules.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "levels/level_manager.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

class EnergyInventoryButton final : public Component {
 public:
  // Set by the view.
  EnergyButtonPlacementType myPlacement = EnergyButtonPlacementType::Inventory;
  Ref<AlphaGroup> myCanvasGroup;
  Ref<Image> myEnergySprite;
  Ref<Label> myEnergyText;
  Ref<Label> myEnergyTimerText;
  Ref<Node> myEnergyTimerPanel;
  Ref<Node> infiniteIcon;
  Ref<Node> addIcon;
  Ref<Image> filler;
  // The press feedback, and what takes the taps.
  Ref<popcomb::Button> myClickingScript;
  Ref<Image> myMainRaycastImage;

  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void InitButton();
  // A counter that only shows: no plus, no press, no taps.
  void DeactivateButtonClicking();
  void OnClickAddEnergy();

 private:
  Routine WaitForEnergyManager();
  Routine RefreshCR();
  void Refresh();
  bool _isListed = false;
};

class SpendEnergyButton final : public Component, public Ombrelix::Injectable {
 public:
  // Set by the view.
  SpendEnergyType myType = SpendEnergyType::NormalLevel;
  Ref<AlphaGroup> myCanvasGroup;
  Ref<Image> myEnergySprite;
  Ref<Label> myCostText;

  // Fixed when the button is set up: a retry keeps the price of the level that was being played.
  int myCost = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;

  void InitButton();
  void OnClickSpendEnergy();
  // The calendar popups switch between their states with it.
  void ShowHideButton(bool val);

 private:
  Routine WaitForEnergyManager();
  // What the button is for, once it has been paid.
  void StartPaidPlay();
  // The challenge's or the special levels' popup closes when their energy is short.
  void CloseDailyPopup();

  Ref<LevelManager> _LevelManager;
  Ref<BlackoutFader> _BlackoutFader;
};

}  // namespace popcomb
