/*
 * Drives the reward popup from opening to its faded close. Opening clears the two flags and shows
 * the single reward; a finished video pays the minigame's reward again, shows doubled amounts and
 * closes the popup after a pause. _isClosing and _isDoubled guard the handlers, so neither the
 * second payment nor the fade can run twice in one opening.
 */
#include <string>

#include "economy/boosters_manager.h"
#include "engine/motion/tween.h"
#include "engine/ui/alpha_group.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_popups.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {
namespace {

void SetActive(const Ref<Node>& node, bool isActive) {
  if (node) node->SetActive(isActive);
}

}  // namespace

void TowerMinigameRewardPopup::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in.Optional(_boostersManager);
}

void TowerMinigameRewardPopup::OnOpening() {
  _isClosing = false;
  _isDoubled = false;
  SetActive(doubleRVBtn, true);
  SetActive(claimBtn, true);
  SetActive(x2Text, false);
  if (const Ref<AlphaGroup> group = node->Get<AlphaGroup>()) group->alpha = 1;
  InitTowerMinigameRewardPopup(1);
}

// The factor changes only what is shown, not what is paid: a configured 50 coins reads 100 with
// factor 2.
void TowerMinigameRewardPopup::InitTowerMinigameRewardPopup(int factor) {
  if (title) title->text = WithValue(Localized("{0} completed!"), ABManager::TowerMinigameConfig().miniGameBtnName);
  ShowTowerRewards(rewards, _boostersManager, factor);
}

void TowerMinigameRewardPopup::OnClickDoubleRewardRV() {
  if (_isClosing || _isDoubled) return;
  WatchRewardedVideo(this, kDoublePlacement, [this] { DoubleRewardRVEnd(); });
}

void TowerMinigameRewardPopup::DoubleRewardRVEnd() {
  // A video that ends after the claim has begun closing pays nothing more.
  if (_isClosing || _isDoubled) return;
  // Raised before paying, so a repeated video callback returns at the check above.
  _isDoubled = true;
  SetActive(doubleRVBtn, false);
  SetActive(claimBtn, false);
  if (const Ref<TowerGameManager> game = TowerGameManager::Instance) game->GiveRewardOfMinigame(true);
  InitTowerMinigameRewardPopup(2);
  SetActive(x2Text, true);
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
  // With both buttons hidden, the popup closes by itself. If closing has already begun by then,
  // OnClickClose returns at once.
  AfterReal(kCloseAfterDoubleSeconds, [this] { OnClickClose(); });
}

void TowerMinigameRewardPopup::OnClickClose() {
  if (_isClosing) return;
  _isClosing = true;
  // The popup fades as a whole, then leaves the frame.
  const bool isOwnGroup = !node->Get<AlphaGroup>();
  const Ref<AlphaGroup> group = node->GetOrAdd<AlphaGroup>();
  group->alpha = 1;
  Tween(group).Fade(0, kFadeSeconds).OnComplete([this, group, isOwnGroup] {
    // A group added just for the fade is removed again. One that was already on the node gets its
    // alpha back, or the popup would stay transparent.
    if (isOwnGroup) {
      RemoveComponent(group);
    } else {
      group->alpha = 1;
    }
    UI_Close();
  });
}

}  // namespace popcomb
