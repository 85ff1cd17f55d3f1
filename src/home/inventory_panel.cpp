/*
 * Drives the top bar with its coins, lives and settings button, and slides it in and out of view.
 * OnCreated writes the first coin count and subscribes to the inventory signal; after that each
 * change counts the label up or down and refreshes the lives. OnOpening refreshes the lives too
 * and starts a routine that waits for the remote settings before the initial coins are checked. A
 * separate small routine at the end keeps a coin label in step by polling the saved data.
 */
#include "home/inventory_panel.h"

#include <string>

#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/more_lives_popup.h"
#include "framework/signals/game_signals.h"
#include "framework/ui/nav_bar.h"
#include "services/remote/ab_manager.h"
#include "services/settings/settings_screens.h"

namespace popcomb {
namespace {

constexpr int kShopTab = 0;

bool IsRemoteReady() { return ABManager::Instance && ABManager::Instance->IsZintaraReady(); }

}  // namespace

void InventoryPanel::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_signalHub);
  in(_inventoryManager);
  in(_LivesManager);
}

void InventoryPanel::OnWake() {
  Instance = this;
  Ports::TopBar() = Ref<ITopBar>(this);
  // The shown position, read before any slide; ShowHideInventory measures both of its targets from
  // it.
  if (bar) defaultInventoryPanelYPos = RectOf(bar)->AnchoredPosition().y;
}

void InventoryPanel::OnCreated() {
  _signalHub->Get<Ombrelix::InventoryChangedSignal>().AddListener(this, {this, &InventoryPanel::OnInventoryChanged});
  // The signal reports changes only, so the starting amount has to be written here.
  if (coinsCountText) coinsCountText->text = std::to_string(_inventoryManager->GetCoins());
  if (coinsButton) coinsButton->onClick.Add(this, [this] { OnCoinsPanelClicked(); });
  if (livesButton) livesButton->onClick.Add(this, [this] { OnClickAddMoreLives(); });
  if (settingsButton) settingsButton->onClick.Add(this, [this] { OnClickOpenSettings(); });
}

void InventoryPanel::OnOpening() {
  UpdateLivesUI();
  StartRoutine(CheckInitialCoinsWhenReady());
}

void InventoryPanel::OnDestroyed() {
  if (_signalHub) _signalHub->RemoveAllListeners(this);
}

Routine InventoryPanel::CheckInitialCoinsWhenReady() {
  while (!IsRemoteReady()) co_await NextFrame();
  _inventoryManager->CheckInitialCoins();
}

void InventoryPanel::UpdateLivesUI() {
  // With energy on, lives play no part: the panel is hidden and its labels are left untouched.
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    if (livesPanel) livesPanel->SetActive(false);
    return;
  }
  _LivesManager->UpdateLivesUI(livesTimerText, livesCountText);
  const bool isInfinite = _LivesManager->IsInfiniteLivesActive();
  // The count and the infinite sign take the same place in turn, so exactly one of them is on.
  if (livesCountText) livesCountText->node->SetActive(!isInfinite);
  if (livesinfiniteSign) livesinfiniteSign->SetActive(isInfinite);
}

void InventoryPanel::OnInventoryChanged(int before, int after) {
  // A count still running would go on writing its own numbers into the same label.
  _coinLabelTweener.Kill();
  if (coinsCountText) {
    _coinLabelTweener =
        Tween(coinsCountText)
            .Value(static_cast<float>(before), static_cast<float>(after), kCountUpSeconds, [this](float value) {
              if (coinsCountText) {
                // The cast drops the fraction, so the label shows whole coins on the way and ends
                // on the new amount.
                coinsCountText->text = std::to_string(static_cast<int>(value));
              }
            });
  }
  UpdateLivesUI();
}

void InventoryPanel::OnClickAddMoreLives() {
  if (_LivesManager->IsLivesFull()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowHeartsFullErrorMessage();
    return;
  }
  _uiFrame->Open<MoreLivesNavBarScreen>();
}

void InventoryPanel::OnClickOpenSettings() { _uiFrame->Open<SettingsNavBarScreen>(); }

void InventoryPanel::OnCoinsPanelClicked() {
  if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) navBar->NavigateToScreen(kShopTab);
}

void InventoryPanel::ShowHideInventory(bool isShow) {
  if (!bar) return;
  _isInventoryShown = isShow;
  _moveTweener.Kill();
  // Measured from the resting y, so hiding twice doesn't lift the bar twice.
  const float to = isShow ? defaultInventoryPanelYPos : defaultInventoryPanelYPos + kHideRise;
  _moveTweener = Tween(bar).AnchoredMoveY(to, kShowHideSeconds);
}

// Has no end of its own. The wait on each turn hands control back; without it the loop would never
// let the frame finish.
Routine KeepReadingCoinsData::KeepReading() {
  while (true) {
    if (myCoinsText) myCoinsText->text = std::to_string(_gameData->coins);
    co_await Seconds(kReadSeconds);
  }
}

}  // namespace popcomb
