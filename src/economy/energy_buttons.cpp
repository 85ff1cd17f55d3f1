/*
 * Runs two energy widgets: a counter that shows the current amount and a button that pays for a
 * play. Both hide on waking, check each frame until EnergyManager is ready, and then either set
 * themselves up or, with the energy system off, destroy their node. The counter puts itself on the
 * manager's list, rewrites its display once a second and leaves the list when destroyed. The spend
 * button fixes its cost at setup; a click checks the balance, pays, records the cost for a later
 * retry and starts the play through the ports.
 */
#include "economy/energy_buttons.h"

#include <algorithm>
#include <string>

#include "economy/energy_manager.h"
#include "economy/energy_popup.h"
#include "ports/daily_levels.h"
#include "ports/home_screen.h"
#include "ports/level_fail_popup.h"
#include "ports/tower_game.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr double kRefreshSeconds = 1;

// Both halves are needed: the manager may not exist yet, or may exist before it has finished
// setting up.
bool IsManagerReady() { return EnergyManager::Instance && EnergyManager::Instance->IsEnergySystemReady(); }

// Hidden until set up, and passed through by touches meanwhile: with energy off it stands over the lives.
void Conceal(const Ref<AlphaGroup>& group, bool isConcealed) {
  if (!group) return;
  group->alpha = isConcealed ? 0 : 1;
  group->blocksRaycasts = !isConcealed;
}

}  // namespace

void EnergyInventoryButton::OnWake() { Conceal(myCanvasGroup, true); }

// Waiting runs as a routine so the frame is not blocked; until it ends the button stays concealed.
void EnergyInventoryButton::OnFirstFrame() { StartRoutine(WaitForEnergyManager()); }

Routine EnergyInventoryButton::WaitForEnergyManager() {
  while (!IsManagerReady()) co_await NextFrame();
  // Read only after the manager reports ready, which is also what lets InitButton use the manager
  // without a null check.
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    InitButton();
  } else {
    Destroy(node);
  }
}

void EnergyInventoryButton::InitButton() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  Conceal(myCanvasGroup, false);
  if (myEnergySprite) myEnergySprite->sprite = energy->energyImage;
  if (myPlacement == EnergyButtonPlacementType::InnerShop) {
    // The inner shop's counter is display only, so its add icon, click script and touch target are
    // all switched off.
    DeactivateButtonClicking();
    // The shop's inner counter serves only over a level: the main menu's top bar shows the count there.
    if (Ports::HomeScreen()) {
      Destroy(node);
      // Returns before joining the list, so _isListed stays false and OnDestroy has nothing to
      // remove.
      return;
    }
  }
  energy->listOfActiveEnergyInventoryButtons.emplace_back(this);
  _isListed = true;
  StartRoutine(RefreshCR());
}

void EnergyInventoryButton::DeactivateButtonClicking() {
  if (addIcon) addIcon->SetActive(false);
  if (myClickingScript) myClickingScript->SetEnabled(false);
  if (myMainRaycastImage) myMainRaycastImage->raycastTarget = false;
}

Routine EnergyInventoryButton::RefreshCR() {
  while (true) {
    // Refreshes before the first wait, so the counter does not show its placeholder text for a
    // second.
    Refresh();
    co_await Seconds(kRefreshSeconds);
  }
}

void EnergyInventoryButton::Refresh() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  if (!energy) return;
  const std::string& timer = energy->GetCurrentEnergyTimerText();
  if (myEnergyText) myEnergyText->text = energy->GetCurrentEnergyText();
  if (myEnergyTimerText) myEnergyTimerText->text = timer;
  if (filler) {
    // The divisor is at least 1, so a maximum of 0 cannot divide by zero. 12 of 30 fills 0.4 of
    // the bar; 45 of 30 gives 1.5, which is clamped to 1.
    const float fraction =
        static_cast<float>(energy->GetCurrentEnergy()) / static_cast<float>(std::max(1, energy->GetMaxEnergy()));
    filler->fillAmount = std::clamp(fraction, 0.0F, 1.0F);
  }
  // The timer's panel shows only while there is timer text to put in it.
  if (myEnergyTimerPanel) myEnergyTimerPanel->SetActive(!timer.empty());
  if (infiniteIcon) infiniteIcon->SetActive(false);
}

void EnergyInventoryButton::OnClickAddEnergy() {
  // In this placement the button sits in the energy popup, so it goes on to the shop instead of
  // asking for that popup again.
  if (myPlacement == EnergyButtonPlacementType::BuyMoreEnergyPopup) {
    if (const Ref<MoreEnergyNavBarScreen> popup = MoreEnergyNavBarScreen::Instance) popup->OnClickOpenShop();
    return;
  }
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) energy->OpenMoreEnergyPopup();
}

void EnergyInventoryButton::OnDestroy() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  // A button can be destroyed before it was listed, for example when energy is off, and the
  // manager may go first when a scene closes; in both cases there is nothing to remove.
  if (!_isListed || !energy) return;
  std::vector<Ref<EnergyInventoryButton>>& list = energy->listOfActiveEnergyInventoryButtons;
  const auto found = std::find(list.begin(), list.end(), Ref<EnergyInventoryButton>(this));
  if (found != list.end()) list.erase(found);
}

void SpendEnergyButton::InjectFields(Ombrelix::Injector& in) {
  in(_LevelManager);
  in(_BlackoutFader);
}

void SpendEnergyButton::OnWake() { Conceal(myCanvasGroup, true); }

void SpendEnergyButton::OnFirstFrame() { StartRoutine(WaitForEnergyManager()); }

Routine SpendEnergyButton::WaitForEnergyManager() {
  while (!IsManagerReady()) co_await NextFrame();
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    InitButton();
  } else {
    Destroy(node);
  }
}

// The cost is worked out once, here, so a later change to the config or to the recorded playing
// cost does not reach a button already set up.
void SpendEnergyButton::InitButton() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  const EnergyConfig& config = ABManager::EnergyConfig();
  Conceal(myCanvasGroup, false);
  if (myEnergySprite) myEnergySprite->sprite = energy->energyImage;
  switch (myType) {
    case SpendEnergyType::NormalLevel:
    // The tower minigame costs the same as a normal level.
    case SpendEnergyType::TowerMinigame: myCost = config.normalLevelEnergyCost; break;
    case SpendEnergyType::DailyChallenge: myCost = config.dailyChallengeEnergyCost; break;
    case SpendEnergyType::SpecialLevel: myCost = config.specialLevelEnergyCost; break;
    case SpendEnergyType::SecretLevel: myCost = config.secretLevelEnergyCost; break;
    // A retry costs what OnClickSpendEnergy last recorded, whatever kind of play that was.
    case SpendEnergyType::RetryLevel: myCost = energy->GetCurrentEnergyPlayingCost(); break;
  }
  if (myCostText) myCostText->text = "x" + std::to_string(myCost);
}

void SpendEnergyButton::OnClickSpendEnergy() {
  const Ref<EnergyManager> energy = EnergyManager::Instance;
  if (!energy || !energy->IsEnergySystemReady()) return;
  // A second tap while the first one fades out would pay twice for one play.
  if (_BlackoutFader && _BlackoutFader->isLoadingScene) return;
  // Having exactly the cost is enough: 5 energy pays for a cost of 5 and leaves 0.
  if (energy->GetCurrentEnergy() < myCost) {
    Orvane::TrackDesignEvent("Spend Energy Fail:Level " + std::to_string(_LevelManager->Level()), 0);
    energy->OpenMoreEnergyPopup();
    CloseDailyPopup();
    return;
  }
  // While the home button offers the tower it only opens the tower's start popup, whose own spend button charges:
  // a skipped or closed offer costs nothing.
  const Ref<IHomeScreen> home = Ports::HomeScreen();
  // Has to come before the spending below, or the offer itself would be charged for.
  if (myType == SpendEnergyType::NormalLevel && home && home->IsOfferingMinigame()) {
    home->OnClickMainPlayButton();
    return;
  }
  energy->SpendEnergy(myCost);
  // Recorded for RetryLevel buttons, which take their cost from this value.
  energy->SetCurrentEnergyPlayingCost(myCost);
  StartPaidPlay();
}

// Charges nothing itself; OnClickSpendEnergy has already paid. Each type has its own port, looked
// up at this moment because the popup behind it may come and go.
void SpendEnergyButton::StartPaidPlay() {
  switch (myType) {
    case SpendEnergyType::NormalLevel:
      if (const Ref<IHomeScreen> home = Ports::HomeScreen()) home->OnClickMainPlayButton();
      break;
    case SpendEnergyType::RetryLevel:
      if (const Ref<ILevelFailPopUpEnergy> popup = Ports::LevelFailPopUpEnergy()) popup->ResetLevel();
      break;
    case SpendEnergyType::DailyChallenge:
      if (const Ref<IDailyLevelPlay> popup = Ports::DailyChallengePlay()) popup->PlayPaidLevel(false);
      break;
    case SpendEnergyType::SpecialLevel:
    case SpendEnergyType::SecretLevel:
      if (const Ref<IDailyLevelPlay> popup = Ports::SpecialLevelPlay()) {
        // Special and secret levels share one popup; the flag tells it which of the two was paid
        // for.
        popup->PlayPaidLevel(myType == SpendEnergyType::SecretLevel);
      }
      break;
    case SpendEnergyType::TowerMinigame:
      if (const Ref<ITowerMinigamePlay> popup = Ports::TowerMinigamePlay()) popup->PlayPaidTowerMinigame();
      break;
  }
}

void SpendEnergyButton::CloseDailyPopup() {
  Ref<IDailyLevelPlay> popup;
  if (myType == SpendEnergyType::DailyChallenge) popup = Ports::DailyChallengePlay();
  if (myType == SpendEnergyType::SpecialLevel || myType == SpendEnergyType::SecretLevel)
    popup = Ports::SpecialLevelPlay();
  // The other types leave popup null, so they have nothing to close when energy runs short.
  if (popup) popup->CloseForEnergy();
}

// Switches the whole node, unlike Conceal, which leaves it active but transparent and open to
// touches passing through.
void SpendEnergyButton::ShowHideButton(bool val) { node->SetActive(val); }

}  // namespace popcomb
