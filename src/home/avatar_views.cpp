/*
 * Draws avatars, frames and levels into images assigned from outside, and runs the home button and
 * the tab strip. PlayerAvatarController works on a copy of the GameData profile,
 * SeededAvatarController on the profile itself or on SeedLook; both pick pictures through At and
 * show a level only while the league system is on. The indicator starts its avatar view by hand
 * and passes a click to the manager, and the tab strip reports a change through its callback.
 */
#include "home/avatar_views.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "home/avatar_customization_manager.h"
#include "home/avatar_rules.h"
#include "services/haptics/clicking.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

namespace {

bool IsLeagueSystemOn() { return ABManager::LeagueSystemConfig().leagueSystemEnabled; }

// Brings any id inside the list: with 10 sprites, 12 draws the last and -1 the first. An empty
// list gives a default Sprite.
Sprite At(const std::vector<Sprite>& sprites, int id) {
  if (sprites.empty()) return {};
  return sprites[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(sprites.size()) - 1))];
}

}  // namespace

void PlayerAvatarController::InjectFields(Ombrelix::Injector& in) { in(_GameData); }

void PlayerAvatarController::OnEnable() {
  if (isAutomaticActivate) _start = StartRoutine(StartCo());
}

Routine PlayerAvatarController::StartCo() {
  co_await Seconds(kStartWait);
  Init();
}

// Runs from the delayed start or directly from the indicator. Without a manager the avatar is
// still drawn, but not registered. The badge is hidden here because UpdateAvatar turns it on but
// not off.
void PlayerAvatarController::Init() {
  if (!_GameData) return;
  PlayerData = _GameData->playerData;
  if (const Ref<AvatarCustomizationManager> manager = AvatarCustomizationManager::Instance) manager->Register(this);
  if (XPLabel && !IsLeagueSystemOn()) XPLabel->SetActive(false);
  UpdateAvatar();
}

void PlayerAvatarController::UpdateAvatar() {
  if (!Avatar || !_GameData) return;
  PlayerData = _GameData->playerData;
  const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();
  // The profile was copied afresh just above, so saving it does not bring back older values. With
  // 10 avatars a stored id of 12 becomes 9 and is saved; a frame id that is too large is clamped
  // by At for drawing alone.
  if (ClampToCount(PlayerData.CurrentAvatarId, static_cast<int>(assets.Avatars.size()))) {
    _GameData->SavePlayerData(PlayerData);
  }
  Avatar->sprite = At(assets.Avatars, PlayerData.CurrentAvatarId);
  if (Frame) Frame->sprite = At(assets.Frames, PlayerData.CurrentFrameId);
  if (AttachedPlayerNameText) {
    // The name is the player's own text: drawn as typed, never read for tags or translated.
    AttachedPlayerNameText->style.isRich = false;
    AttachedPlayerNameText->text = PlayerData.PlayerName;
  }
  if (IsLeagueSystemOn() && XPLabel) {
    XPLabel->SetActive(true);
    if (XPLevelText) XPLevelText->text = std::to_string(PlayerData.ExperienceLevel);
  }
}

void SeededAvatarController::UpdateAvatar(bool isPlayer, const std::string& SeedString, const GameData& gameData) {
  const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();
  const PlayerData& profile = gameData.playerData;
  // Stands for the player's own row; a simulated player's level replaces it below.
  int seedLevel = profile.ExperienceLevel;
  if (isPlayer) {
    if (Avatar) Avatar->sprite = At(assets.Avatars, profile.CurrentAvatarId);
    if (Frame) Frame->sprite = At(assets.Frames, profile.CurrentFrameId);
  } else {
    const SeededLook look = SeedLook(SeedString, static_cast<int>(assets.Avatars.size()),
                                     static_cast<int>(assets.Frames.size()), profile.ExperienceLevel);
    if (Avatar) Avatar->sprite = At(assets.Avatars, look.avatar);
    if (Frame) Frame->sprite = At(assets.Frames, look.frame);
    seedLevel = look.level;
  }
  // Comes after the pictures are set, so they change with the league system off too.
  if (!IsLeagueSystemOn()) {
    HideXPPanel();
    return;
  }
  if (!XPLabel) return;
  XPLabel->SetActive(true);
  if (XPLevelText) XPLevelText->text = std::to_string(seedLevel);
}

void SeededAvatarController::HideXPPanel() {
  if (XPLabel) XPLabel->SetActive(false);
}

void AvatarCustomizationIndicatorController::InjectFields(Ombrelix::Injector& in) { in(_LevelManager); }

void AvatarCustomizationIndicatorController::ShowBesideTopBar(bool isShow) {
  // The profile's button and its dot show only with the avatar system.
  if (const Ref<Node> tile = node->Parent()) {
    tile->SetActive(isShow && ABManager::AvatarSystemConfig().avatarSystemEnabled);
  }
}

void AvatarCustomizationIndicatorController::Init() {
  ShowBesideTopBar(true);
  // Without a level manager the button counts as locked. With an unlock level of 20, level 20 is
  // enough; before that the button can be seen but is disabled.
  const bool isUnlocked = _LevelManager && _LevelManager->GetCurrentLevelNumber(false) >=
                                               ABManager::AvatarSystemConfig().avatarSystemUnlockLevel;
  if (const Ref<Button> button = node->Get<Button>()) button->SetEnabled(isUnlocked);
  if (const Ref<Clicking> clicking = node->Get<Clicking>()) clicking->SetEnabled(isUnlocked);
  if (playerAvatarController) playerAvatarController->Init();
}

void AvatarCustomizationIndicatorController::OnClickMyAvatar() {
  const Ref<AvatarCustomizationManager> manager = AvatarCustomizationManager::Instance;
  if (!manager) return;
  manager->TogglePanelParent(true);
  manager->CheckPanelOpenedForFirstTime();
}

// An index outside the strip turns all buttons inactive, moves no page and still reaches the
// callback.
void TabsController::ActivateTab(int TabIndex) {
  for (size_t i = 0; i < TabButtons.size(); ++i) {
    if (TabButtons[i])
      TabButtons[i]->sprite = static_cast<int>(i) == TabIndex ? ActiveTabButtonSprite : InactiveTabButtonSprite;
  }
  if (TabIndex >= 0 && TabIndex < static_cast<int>(Tabs.size()) && Tabs[static_cast<size_t>(TabIndex)]) {
    const Ref<Node> page = Tabs[static_cast<size_t>(TabIndex)];
    // The last sibling is drawn on top; the other pages stay active behind it. With three pages
    // the index is 2.
    page->SetSiblingIndex(static_cast<int>(page->Parent()->Children().size()) - 1);
  }
  if (OnActivateTab) OnActivateTab(TabIndex);
}

}  // namespace popcomb
