/*
 * Runs the popup that offers the tower minigame, and fills the reward panels through a function
 * that takes its own panels and factor. Opening reads the remote configuration, chooses the
 * visible buttons and registers the popup as the port through which the minigame can be started;
 * closing withdraws it. Free and paid play share one path into the game scene, and both ways of
 * skipping end in the same handler, which records the skip before closing.
 */
#include "minigames/tower/tower_popups.h"

#include <string>

#include "economy/boosters_manager.h"
#include "economy/effects_panel.h"
#include "engine/ui/alpha_group.h"
#include "home/home_nav_bar_screen.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {
namespace {

// Tolerates a null node, so a layout without one of the optional parts still works.
void SetActive(const Ref<Node>& node, bool isActive) {
  if (node) node->SetActive(isActive);
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// The factor scales the amounts shown, not which panels appear: a reward of 3 with factor 2 reads
// "x6", while a reward of 0 hides its panel. Without a boosters manager the icons stay as they
// are, but texts and panels are still set.
void ShowTowerRewards(const TowerRewardPanels& panels, const Ref<BoostersManager>& boosters, int factor) {
  const TowerMinigameConfig& tower = ABManager::TowerMinigameConfig();
  if (boosters) {
    const Ref<Image> images[] = {panels.booster1image, panels.booster2image, panels.booster3image};
    const InGameBooster slots[] = {InGameBooster::booster1, InGameBooster::booster2, InGameBooster::booster3};
    for (int i = 0; i < 3; ++i) {
      const std::string icon = boosters->GetBoosterIcon(slots[i]);
      // An empty icon name leaves the image's present sprite in place.
      if (images[i] && !icon.empty()) images[i]->sprite = Sprite(icon);
    }
  }
  SetText(panels.coinsText, std::to_string(factor * tower.coinReward));
  SetText(panels.booster1text, "x" + std::to_string(factor * tower.booster1Reward));
  SetText(panels.booster2text, "x" + std::to_string(factor * tower.booster2Reward));
  SetText(panels.booster3text, "x" + std::to_string(factor * tower.booster3Reward));
  SetActive(panels.coinPanel, tower.coinReward > 0);
  SetActive(panels.booster1Panel, tower.booster1Reward > 0);
  SetActive(panels.booster2Panel, tower.booster2Reward > 0);
  SetActive(panels.booster3Panel, tower.booster3Reward > 0);
}

void TowerStartGamePopup::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_uiFrame);
  // Optional, so this may stay null; ShowTowerRewards checks for that before asking for icons.
  in.Optional(_boostersManager);
}

void TowerStartGamePopup::OnCreated() {}

void TowerStartGamePopup::OnOpening() {
  const TowerMinigameConfig& tower = ABManager::TowerMinigameConfig();
  // From here until closing, code that holds only the port can start the minigame through this
  // popup.
  Ports::TowerMinigamePlay() = Ref<ITowerMinigamePlay>(this);
  SetText(levelTitle, tower.miniGameBtnName);
  // Exactly one of the two skip buttons shows, chosen by the same flag.
  SetActive(normalSkipBtn, !tower.isSkipLevelByRV);
  SetActive(RVSkipBtn, tower.isSkipLevelByRV);
  SetActive(rewardsPanel, tower.coinReward > 0);
  ShowTowerRewards(rewards, _boostersManager, 1);
  // With energy on the spend button charges the price before it plays; the free button would play for nothing.
  SetActive(playBtn, !ABManager::EnergyConfig().EnergySystemEnabled);
}

void TowerStartGamePopup::OnClosing() {
  // Cleared only while it still points here, so a popup that registered later keeps its place.
  if (Ports::TowerMinigamePlay() == Ref<ITowerMinigamePlay>(this)) Ports::TowerMinigamePlay() = nullptr;
}

void TowerStartGamePopup::OnClickPlayTowerMinigame() {
  // Without a home screen nothing is loaded, but the popup still closes.
  if (const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance) home->OnClickLoadGameScene(true);
  UI_Close();
}

// Takes no payment itself: the price must already have been charged by the caller.
void TowerStartGamePopup::PlayPaidTowerMinigame() { OnClickPlayTowerMinigame(); }

void TowerStartGamePopup::OnClickSkipLevelPressed() {
  // The skip is stored first, so it is already set when the home screen changes its play button.
  _gameData->SetIsSkippedTowerMinigame(true);
  if (const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance) home->TogglePlayBtnText(false);
  UI_Close();
}

void TowerStartGamePopup::OnClickSkipByRV() {
  WatchRewardedVideo(this, kSkipPlacement, [this] { OnSkipLevelByRVEnd(true); });
}

// A false result does nothing, leaving the popup open for another choice.
void TowerStartGamePopup::OnSkipLevelByRVEnd(bool isWatched) {
  if (isWatched) OnClickSkipLevelPressed();
}

void TowerStartGamePopup::OnClickClose() { UI_Close(); }

}  // namespace popcomb
