/*
 * Runs the avatar screen on a working copy of the player's profile, which SaveProfile writes back
 * to GameData. Item views register with the manager through Instance and pass their taps to
 * ItemClicked, which either puts on an owned item or opens the price panel. BuyItem then takes the
 * coins for the remembered selection and unlocks it. The selected ids follow the taps, while the
 * current ids in playerData are the items in use, and UpdateList draws both. Experience flows the
 * other way: it is read from GameData before it is shown or saved.
 */
#include "home/avatar_customization_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/store/store.h"
#include "events/leagues/leagues_manager.h"
#include "events/leagues/leagues_rules.h"
#include "framework/ui/nav_bar.h"
#include "home/popup_list_system.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {

namespace {

constexpr int kShopTab = 0;
// A marker already this close to its target gets no new tween, so refreshing a list again leaves
// finished markers alone. The hidden state has a scale of 0.5, hence the limit of 0.55.
constexpr float kShownAlpha = 0.95F;
constexpr float kHiddenAlpha = 0.05F;
constexpr float kShownScale = 0.95F;
constexpr float kHiddenScaleAbove = 0.55F;
constexpr float kHiddenScale = 0.5F;

bool IsLeagueSystemOn() { return ABManager::LeagueSystemConfig().leagueSystemEnabled; }

int ItemCount(AvatarItemKind kind) {
  const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();
  switch (kind) {
    case AvatarItemKind::Avatar: return static_cast<int>(assets.Avatars.size());
    case AvatarItemKind::Frame: return static_cast<int>(assets.Frames.size());
    case AvatarItemKind::Background: return static_cast<int>(assets.Backgrounds.size());
  }
  return 0;
}

int ItemCost(AvatarItemKind kind) {
  const AvatarSystemConfig& config = ABManager::AvatarSystemConfig();
  return kind == AvatarItemKind::Frame ? config.framePrice : config.avatarPrice;
}

}  // namespace

void UnlockableItem::InjectFields(Ombrelix::Injector& in) { in(_GameData); }

// Registering also draws the view's state at once, if there is a manager. An id outside the list
// leaves the icon as it was.
void UnlockableItem::OnEnable() {
  if (const Ref<AvatarCustomizationManager> manager = AvatarCustomizationManager::Instance) manager->Register(this);
  if (!ItemIcon) return;
  const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();
  const std::vector<Sprite>& sprites = kind == AvatarItemKind::Avatar  ? assets.Avatars
                                       : kind == AvatarItemKind::Frame ? assets.Frames
                                                                       : assets.Backgrounds;
  if (id >= 0 && id < static_cast<int>(sprites.size())) ItemIcon->sprite = sprites[static_cast<size_t>(id)];
}

void UnlockableItem::OnItemClicked() {
  if (const Ref<AvatarCustomizationManager> manager = AvatarCustomizationManager::Instance)
    manager->ItemClicked(kind, id);
}

// The three flags are independent: with item 1 in use and a locked item 3 just tapped, item 3
// shows the marker and the lock while item 1 shows the check mark.
void UnlockableItem::UpdateUnlockableItem(bool IsSelected, bool IsUnlocked, bool IsUsed) {
  if (SelectionMarker) {
    const Ref<Node> marker = SelectionMarker->node;
    const float alpha = SelectionMarker->color.a;
    const float scale = marker->LocalScale().x;
    if (IsSelected) {
      if (alpha < kShownAlpha) Tween(marker).Fade(1, kMarkSeconds);
      if (scale < kShownScale) Tween(marker).Scale(1, kMarkSeconds);
    } else {
      if (alpha > kHiddenAlpha) Tween(marker).Fade(0, kMarkSeconds);
      if (scale > kHiddenScaleAbove) Tween(marker).Scale(kHiddenScale, kMarkSeconds);
    }
  }
  if (LockIcon) LockIcon->SetActive(!IsUnlocked);
  if (CheckmarkIcon) CheckmarkIcon->SetActive(IsUsed);
}

void AvatarCustomizationManager::InjectFields(Ombrelix::Injector& in) {
  in(_LevelManager);
  in(_GameData);
  in(_InventoryManager);
  in(_uiFrame);
}

void AvatarCustomizationManager::OnEnable() {
  const AvatarSystemConfig& config = ABManager::AvatarSystemConfig();
  // Returns before Instance is set, so with the system off the item views cannot reach this
  // manager to register.
  if (!config.avatarSystemEnabled) {
    node->SetActive(false);
    return;
  }
  if (Instance.Get() == this) return;  // enabled again after the screen was hidden: the lists stay as they are
  Instance = this;
  UnlockableAvatars.clear();
  UnlockableFrames.clear();
  UnlockableBackgrounds.clear();
  PlayerAvatars.clear();
  PlayerDataInitialized = Store::GetInt(kInitializedKey) == 1;
  // This is a copy, not the saved record: changes made to it are kept only through SaveProfile.
  playerData = _GameData->playerData;
  const int level = _LevelManager->GetCurrentLevelNumber(false);
  if (!PlayerDataInitialized) {
    Store::SetInt(kInitializedKey, 1);
    PlayerDataInitialized = true;
    FirstSetUpProfile(playerData);
    SaveProfile();
  }
  if (OwnAllAvatars(playerData, ItemCount(AvatarItemKind::Avatar))) SaveProfile();
  for (const Ref<TextInput> field : NameInputFields) {
    if (field) field->SetText(playerData.PlayerName, false);
  }
  SelectedAvatar = playerData.CurrentAvatarId;
  SelectedFrame = playerData.CurrentFrameId;
  SelectedBackground = playerData.CurrentBackgroundId;
  if (CoinsText) CoinsText->text = std::to_string(_GameData->coins);
  // Offered until the introduction has been closed once, since ToggleIntroductionPanel(false) sets
  // and saves the flag. The queue may run the action later, so WhileAlive ties it to this
  // component.
  if (level >= config.avatarSystemUnlockLevel && !playerData.NameIntroductionPanelShown) {
    if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) {
      queue->AddPopupAction(PopupType::AvatarTutorial, WhileAlive(this, [this] {
                              if (IntroductionPanel) IntroductionPanel->SetActive(true);
                            }));
    }
  }
  // True means the panel has already been opened, and the dot is then hidden. A missing key is
  // stored as 0 and leaves the flag false.
  if (Store::HasKey(kBudKey)) {
    NotificationBudFirstTime = Store::GetInt(kBudKey) == 1;
  } else {
    Store::SetInt(kBudKey, 0);
  }
  OnStart();
}

// Needs playerData and the selected ids in place, so OnEnable calls it last.
void AvatarCustomizationManager::OnStart() {
  UpdateUnlockableAvatars();
  UpdateUnlockableFrames();
  UpdateUnlockableBackgrounds();
  const bool isLeague = IsLeagueSystemOn();
  if (!isLeague) {
    if (leagueHeader) leagueHeader->SetActive(false);
    if (ProgressSlider) ProgressSlider->node->SetActive(false);
  }
  // Slot 0 is the header without leagues, slot 1 the one with them; UpdatePlayerName picks its
  // input field by the same index.
  if (Headers[0]) Headers[0]->SetActive(!isLeague);
  if (Headers[1]) Headers[1]->SetActive(isLeague);
  if (isLeague) UpdateLeaguesHeader();
}

// The experience is copied before the manager check, so playerData is up to date even when there
// is no LeaguesManager.
void AvatarCustomizationManager::UpdateLeaguesHeader() {
  playerData.ExperienceLevel = _GameData->playerData.ExperienceLevel;
  playerData.ExperiencePoints = _GameData->playerData.ExperiencePoints;
  const Ref<LeaguesManager> leagues = LeaguesManager::Instance;
  if (!leagues) return;
  const int level = playerData.ExperienceLevel;
  const int points = playerData.ExperiencePoints;
  if (level < Leagues::MAXIMUM_LEVEL) {
    const int need = Leagues::GetExperienceByLevel(level);
    // With 30 points of 120 needed the bar is filled to 0.25. The casts prevent an integer
    // division, which would give 0 for points below the need.
    if (ProgressSlider) ProgressSlider->SetFill(static_cast<float>(points) / static_cast<float>(need));
    if (ProgressText) {
      ProgressText->text =
          WithValue(WithValue(Localized("XP {0} / {1}"), std::to_string(points)), std::to_string(need), 1);
    }
  } else {
    // At the top level there is no next goal: the bar is full and the text shows the level's total
    // plus the current points.
    if (ProgressSlider) ProgressSlider->SetFill(1);
    if (ProgressText) {
      ProgressText->text =
          WithValue(Localized("XP {0}"), std::to_string(Leagues::GetTotalExperienceByLevel(level) + points));
    }
  }
  if (XPLevelText) XPLevelText->text = std::to_string(level);
  const int league = leagues->GetCurrentLeague();
  if (LeagueIcon) LeagueIcon->sprite = leagues->GetLeagueIcon(league);
  if (LeagueText) {
    LeagueText->text = WithValue(Localized("{0} League"), Localized(Leagues::BareLeagueName(league)));
    LeagueText->style.color = leagues->GetLeagueColor(league);
  }
}

void AvatarCustomizationManager::ToggleLeaguesInfoPanel(bool IsActive) {
  if (const Ref<LeaguesManager> leagues = LeaguesManager::Instance) leagues->ToggleLeaguesInfoPanel(IsActive);
}

void AvatarCustomizationManager::Init() {
  ShowBudByFlag();
  const LeagueSystemConfig& league = ABManager::LeagueSystemConfig();
  const std::pair<Ref<Label>, int> rows[] = {
      {normalLevelXP, league.xpAmountGain_NormalLevel},
      {hardLevelXP, league.xpAmountGain_HardLevel},
      {superHardLevelXP, league.xpAmountGain_SuperHardLevel},
      {dailyChallengeLevelXP, league.xpAmountGain_DailyChallenge},
      {questLevelXP, league.xpAmountGain_Quest},
      {specialLevelLevelXP, league.xpAmountGain_SpecialLevel},
      {episodeRaceLevelXP, league.xpAmountGain_EpisodeRace},
  };
  for (const auto& [label, gain] : rows) {
    if (!label) continue;
    label->text = WithValue(Localized("+{0}XP"), std::to_string(gain));
    // A source that gives no experience loses its whole row, so the label's parent is hidden and
    // not just the label.
    if (gain <= 0 && label->node->Parent()) label->node->Parent()->SetActive(false);
  }
}

// Below the unlock level the dot is left as it is, neither shown nor hidden. From that level on it
// shows until CheckPanelOpenedForFirstTime has set the flag.
void AvatarCustomizationManager::ShowBudByFlag() {
  if (!NotificationBud) return;
  if (_LevelManager->GetCurrentLevelNumber(false) < ABManager::AvatarSystemConfig().avatarSystemUnlockLevel) return;
  NotificationBud->SetActive(!NotificationBudFirstTime);
}

// Writes the whole copy, so callers change playerData first, and a save made for one field carries
// other pending changes with it.
void AvatarCustomizationManager::SaveProfile() {
  // The experience is the leagues' to change: the screen's copy takes what they have stored since it was made.
  playerData.ExperienceLevel = _GameData->playerData.ExperienceLevel;
  playerData.ExperiencePoints = _GameData->playerData.ExperiencePoints;
  _GameData->SavePlayerData(playerData);
}

// Opening starts again on the avatar tab with the price panel closed; closing keeps the typed
// name. The panel's active state is changed last because the closing branch reads it: closing a
// panel that is already hidden does not touch the name.
void AvatarCustomizationManager::TogglePanelParent(bool IsActive) {
  if (IsActive) {
    SelectedItemType = static_cast<int>(AvatarItemKind::Avatar);
    if (TabsController) TabsController->ActivateTab(0);
    ToggleUnlockHud(false);
    // Goes back to the saved profile a moment after opening, so an avatar or frame that was tapped
    // but not bought is no longer marked.
    After(kResetSelectionsDelay, [this] { ResetSelections(); });
    if (IsLeagueSystemOn()) UpdateLeaguesHeader();
    TrackAvatarCustomizationOpenedEvent();
  } else if (PanelParent && PanelParent->IsActiveSelf()) {
    // A name typed without the return key is the one the field shows: it is kept as the screen goes.
    UpdatePlayerName();
  }
  Log::Info("Open Avatar System");
  if (PanelParent) PanelParent->SetActive(IsActive);
}

void AvatarCustomizationManager::CheckPanelOpenedForFirstTime() {
  if (NotificationBudFirstTime) return;
  NotificationBudFirstTime = true;
  Store::SetInt(kBudKey, 1);
  if (NotificationBud) NotificationBud->SetActive(false);
}

// Replaces the working copy with the saved profile, so a change that was not saved is lost here.
void AvatarCustomizationManager::ResetSelections() {
  playerData = _GameData->playerData;
  SelectedAvatar = playerData.CurrentAvatarId;
  SelectedFrame = playerData.CurrentFrameId;
  UpdateUnlockableAvatars();
  UpdateUnlockableFrames();
}

// SelectedItemCost must be set before the panel is shown, as ItemClicked does. Hiding leaves the
// texts as they were.
void AvatarCustomizationManager::ToggleUnlockHud(bool IsActive) {
  if (IsActive) {
    if (CostCoinsText) CostCoinsText->text = std::to_string(SelectedItemCost);
    if (CoinsText) CoinsText->text = std::to_string(_GameData->coins);
  }
  if (UnlockHud) UnlockHud->SetActive(IsActive);
}

// The introduction counts as seen when it is closed, not when it opens, so one that was never
// closed is offered again.
void AvatarCustomizationManager::ToggleIntroductionPanel(bool IsActive) {
  if (!IsActive) {
    playerData.NameIntroductionPanelShown = true;
    SaveProfile();
  }
  if (IntroductionPanel) IntroductionPanel->SetActive(IsActive);
}

void AvatarCustomizationManager::ToggleXPInfoPanel(bool IsActive) {
  if (LeaguesInfoPanel) LeaguesInfoPanel->SetActive(IsActive);
}

// One routine serves the three lists: pointers choose the views, the id in use and the owned ids
// of the kind, with avatars as the default. The pointer current leads into playerData, so a
// correction made through it reaches the profile that SaveProfile writes.
void AvatarCustomizationManager::UpdateList(AvatarItemKind kind) {
  std::vector<Ref<UnlockableItem>>* views = &UnlockableAvatars;
  int* current = &playerData.CurrentAvatarId;
  int selected = SelectedAvatar;
  const std::vector<int>* owned = &playerData.UnlockedAvatars;
  if (kind == AvatarItemKind::Frame) {
    views = &UnlockableFrames;
    current = &playerData.CurrentFrameId;
    selected = SelectedFrame;
    owned = &playerData.UnlockedFrames;
  } else if (kind == AvatarItemKind::Background) {
    views = &UnlockableBackgrounds;
    current = &playerData.CurrentBackgroundId;
    selected = SelectedBackground;
    owned = &playerData.UnlockedBackgrounds;
  }
  // Empty references are dropped first, because the loop below uses the views without a check and
  // the list's size is compared with the number of pictures.
  std::erase_if(*views, [](const Ref<UnlockableItem>& view) { return !view; });
  if (views->empty()) return;
  // Only once every picture has its view: while the screen is still being built the list is short.
  if (static_cast<int>(views->size()) >= ItemCount(kind) && ClampToCount(*current, static_cast<int>(views->size()))) {
    SaveProfile();
  }
  for (const Ref<UnlockableItem> view : *views) {
    const bool isOwned = std::find(owned->begin(), owned->end(), view->id) != owned->end();
    view->UpdateUnlockableItem(view->id == selected, isOwned, view->id == *current);
  }
}

void AvatarCustomizationManager::UpdateUnlockableAvatars() { UpdateList(AvatarItemKind::Avatar); }
void AvatarCustomizationManager::UpdateUnlockableFrames() { UpdateList(AvatarItemKind::Frame); }
void AvatarCustomizationManager::UpdateUnlockableBackgrounds() { UpdateList(AvatarItemKind::Background); }

void AvatarCustomizationManager::UpdatePlayerAvatars() {
  std::erase_if(PlayerAvatars, [](const Ref<PlayerAvatarController>& view) { return !view; });
  for (const Ref<PlayerAvatarController> view : PlayerAvatars) view->UpdateAvatar();
}

void AvatarCustomizationManager::Register(Ref<UnlockableItem> item) {
  std::vector<Ref<UnlockableItem>>& views = item->kind == AvatarItemKind::Avatar  ? UnlockableAvatars
                                            : item->kind == AvatarItemKind::Frame ? UnlockableFrames
                                                                                  : UnlockableBackgrounds;
  // A view registers each time it is enabled, so one that is already listed must not be added
  // again.
  if (std::find(views.begin(), views.end(), item) == views.end()) views.push_back(item);
  // A view that appears after its list was last refreshed shows its state at once rather than a stale lock.
  int current = playerData.CurrentAvatarId;
  int selected = SelectedAvatar;
  const std::vector<int>* owned = &playerData.UnlockedAvatars;
  if (item->kind == AvatarItemKind::Frame) {
    current = playerData.CurrentFrameId;
    selected = SelectedFrame;
    owned = &playerData.UnlockedFrames;
  } else if (item->kind == AvatarItemKind::Background) {
    current = playerData.CurrentBackgroundId;
    selected = SelectedBackground;
    owned = &playerData.UnlockedBackgrounds;
  }
  const bool isOwned = std::find(owned->begin(), owned->end(), item->id) != owned->end();
  item->UpdateUnlockableItem(item->id == selected, isOwned, item->id == current);
}

void AvatarCustomizationManager::Register(Ref<PlayerAvatarController> view) {
  if (std::find(PlayerAvatars.begin(), PlayerAvatars.end(), view) == PlayerAvatars.end()) PlayerAvatars.push_back(view);
}

// An owned item is put on and saved at once. One that is not owned is only selected: the item in
// use stays the same and the price panel opens. Either way the list is redrawn at the end.
void AvatarCustomizationManager::ItemClicked(AvatarItemKind kind, int id) {
  SelectedItemType = static_cast<int>(kind);
  SelectedItemCost = ItemCost(kind);
  int* current = &playerData.CurrentAvatarId;
  const std::vector<int>* owned = &playerData.UnlockedAvatars;
  if (kind == AvatarItemKind::Avatar) {
    SelectedAvatar = id;
  } else if (kind == AvatarItemKind::Frame) {
    SelectedFrame = id;
    current = &playerData.CurrentFrameId;
    owned = &playerData.UnlockedFrames;
  } else {
    SelectedBackground = id;
    current = &playerData.CurrentBackgroundId;
    owned = &playerData.UnlockedBackgrounds;
  }
  if (std::find(owned->begin(), owned->end(), id) != owned->end()) {
    // Kept for the event, which is sent only on a real change; tapping the item already in use
    // sends none.
    const int old = *current;
    *current = id;
    SaveProfile();
    UpdatePlayerAvatars();
    ToggleUnlockHud(false);
    if (old != id) TrackComponentChangedEvent(AvatarItemName(kind), old, id);
  } else {
    ToggleUnlockHud(true);
  }
  UpdateList(kind);
}

void AvatarCustomizationManager::BuyItem() {
  const auto kind = static_cast<AvatarItemKind>(SelectedItemType);
  // Coins equal to the price are enough: with a price of 500, 500 coins buy the item and 499 bring
  // up the message.
  if (_GameData->coins < SelectedItemCost) {
    if (NotEnoughCoinsText && NotEnoughCoinsParent) Instantiate(NotEnoughCoinsText, NotEnoughCoinsParent);
  } else {
    // The id comes from the selection rather than the item in use, because a tap on an item not
    // yet owned changes only the selection.
    const int id = kind == AvatarItemKind::Avatar  ? SelectedAvatar
                   : kind == AvatarItemKind::Frame ? SelectedFrame
                                                   : SelectedBackground;
    _InventoryManager->AddCoins(-SelectedItemCost, CurrencyUsed::Non, {}, PlacementType::AvatarSystem, {}, false, {}, 0,
                                0, true);
    TrackComponentBoughtEvent(AvatarItemName(kind), id, SelectedItemCost);
    if (kind == AvatarItemKind::Background) UnlockBackground(id);
    if (kind == AvatarItemKind::Frame) UnlockFrame(id);
    if (kind == AvatarItemKind::Avatar) UnlockAvatar(id);
    ToggleUnlockHud(false);
  }
  UpdatePlayerAvatars();
  if (CoinsText) CoinsText->text = std::to_string(_GameData->coins);
  ShowBudByFlag();
}

// A newly owned avatar is also put on. An id already in the list changes nothing, not even the
// avatar in use, and causes no save.
void AvatarCustomizationManager::UnlockAvatar(int id) {
  if (std::find(playerData.UnlockedAvatars.begin(), playerData.UnlockedAvatars.end(), id) !=
      playerData.UnlockedAvatars.end()) {
    return;
  }
  playerData.UnlockedAvatars.push_back(id);
  playerData.CurrentAvatarId = id;
  SaveProfile();
  UpdateUnlockableAvatars();
}

// Adds the frame and puts it on in one save; an owned id returns early, so the list gets no
// duplicates.
void AvatarCustomizationManager::UnlockFrame(int id) {
  if (std::find(playerData.UnlockedFrames.begin(), playerData.UnlockedFrames.end(), id) !=
      playerData.UnlockedFrames.end()) {
    return;
  }
  playerData.UnlockedFrames.push_back(id);
  playerData.CurrentFrameId = id;
  SaveProfile();
  UpdateUnlockableFrames();
}

// Both fields change before the save, so the owned list and the background in use are stored
// together.
void AvatarCustomizationManager::UnlockBackground(int id) {
  if (std::find(playerData.UnlockedBackgrounds.begin(), playerData.UnlockedBackgrounds.end(), id) !=
      playerData.UnlockedBackgrounds.end()) {
    return;
  }
  playerData.UnlockedBackgrounds.push_back(id);
  playerData.CurrentBackgroundId = id;
  SaveProfile();
  UpdateUnlockableBackgrounds();
}

// Reads the field that belongs to the visible header. An emptied field gets the last name back
// instead of saving an empty one.
void AvatarCustomizationManager::UpdatePlayerName() {
  const Ref<TextInput> field = NameInputFields[IsLeagueSystemOn() ? 1 : 0];
  if (!field) return;
  if (field->Text().empty()) {
    field->SetText(playerData.PlayerName, false);
  } else {
    playerData.PlayerName = field->Text();
    SaveProfile();
  }
  UpdatePlayerAvatars();
}

// An empty entry keeps the current name. The result is then written to the introduction field and
// the profile fields, so that they show the same name.
void AvatarCustomizationManager::UpdateIntroductionPlayerName() {
  if (!IntroductionNameInputField) return;
  if (!IntroductionNameInputField->Text().empty()) {
    playerData.PlayerName = IntroductionNameInputField->Text();
    SaveProfile();
  }
  IntroductionNameInputField->SetText(playerData.PlayerName, false);
  for (const Ref<TextInput> field : NameInputFields) {
    if (field) field->SetText(playerData.PlayerName, false);
  }
  UpdatePlayerAvatars();
}

void AvatarCustomizationManager::OnGetMoreButtonClicked() { TogglePanelParent(false); }

void AvatarCustomizationManager::OnClickGetMoreCoins() {
  // Closing comes first, so a name typed but not confirmed is saved before the shop tab opens.
  TogglePanelParent(false);
  if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) navBar->NavigateToScreen(kShopTab);
}

void AvatarCustomizationManager::ActionFinished() {
  if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) queue->ActionFinished();
}

void AvatarCustomizationManager::TrackAvatarCustomizationOpenedEvent() {
  Orvane::TrackCustomEvent("avatar_customization_opened",
                           {{"current_level", _LevelManager->GetCurrentLevelNumber(false)}});
}

void AvatarCustomizationManager::TrackComponentBoughtEvent(const std::string& ComponentName, int ComponentIndex,
                                                           int Price) {
  // The component name forms both the event name and one of its keys: "frame" gives frame_bought
  // with frame_index.
  Orvane::TrackCustomEvent(ComponentName + "_bought", {{"current_level", _LevelManager->GetCurrentLevelNumber(false)},
                                                       {ComponentName + "_index", ComponentIndex},
                                                       {"price", Price}});
}

void AvatarCustomizationManager::TrackComponentChangedEvent(const std::string& ComponentName, int OldComponentIndex,
                                                            int NewComponentIndex) {
  // With "avatar" and a change from 2 to 5 this sends avatar_changed with old_avatar_index 2 and
  // new_avatar_index 5.
  Orvane::TrackCustomEvent(ComponentName + "_changed", {{"current_level", _LevelManager->GetCurrentLevelNumber(false)},
                                                        {"old_" + ComponentName + "_index", OldComponentIndex},
                                                        {"new_" + ComponentName + "_index", NewComponentIndex}});
}

}  // namespace popcomb
