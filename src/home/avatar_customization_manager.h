// The avatar screen: pick an avatar (all free), buy and pick frames and backgrounds with coins, rename the profile,
// and a first-time name introduction offered through the home popup queue. Every view of the player's own avatar
// registers here and is redrawn when the profile changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/inventory_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "home/avatar_customization_assets.h"
#include "home/avatar_rules.h"
#include "home/avatar_views.h"
#include "kit/progress_bar.h"
#include "levels/level_manager.h"
#include "services/save/game_data.h"

namespace popcomb {

class AvatarCustomizationManager;

// One picture of a list on the avatar screen: avatar, frame or background.
class UnlockableItem final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr float kMarkSeconds = 0.25F;

  AvatarItemKind kind = AvatarItemKind::Avatar;
  int id = 0;

  // Set by the view.
  Ref<Image> ItemIcon;
  Ref<Image> SelectionMarker;
  Ref<Node> CheckmarkIcon;
  Ref<Node> LockIcon;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnEnable() override;

  void OnItemClicked();
  void UpdateUnlockableItem(bool IsSelected, bool IsUnlocked, bool IsUsed);

 private:
  Ref<GameData> _GameData;
};

class AvatarCustomizationManager final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr char kInitializedKey[] = "PlayerDataInitialized";
  static constexpr char kBudKey[] = "NotificationBudFirstTime";
  static constexpr float kResetSelectionsDelay = 0.01F;

  static inline Ref<AvatarCustomizationManager> Instance;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnEnable() override;

  int SelectedAvatar = 0;
  int SelectedFrame = 0;
  int SelectedBackground = 0;
  int SelectedItemType = 0;
  int SelectedItemCost = 0;
  Ref<Label> CostCoinsText;
  std::vector<Ref<UnlockableItem>> UnlockableAvatars;
  std::vector<Ref<UnlockableItem>> UnlockableFrames;
  std::vector<Ref<UnlockableItem>> UnlockableBackgrounds;
  std::vector<Ref<PlayerAvatarController>> PlayerAvatars;
  Ref<popcomb::TabsController> TabsController;
  bool PlayerDataInitialized = false;
  PlayerData playerData;

  // Set by the view.
  Ref<Node> PanelParent;
  std::array<Ref<TextInput>, 2> NameInputFields;
  Ref<Node> UnlockHud;
  Ref<Label> CoinsText;
  Template NotEnoughCoinsText;
  Ref<Node> NotEnoughCoinsParent;
  Ref<Node> IntroductionPanel;
  Ref<TextInput> IntroductionNameInputField;
  Ref<Node> NotificationBud;
  bool NotificationBudFirstTime = false;
  std::array<Ref<Node>, 2> Headers;
  Ref<Node> leagueHeader;
  Ref<Kit::Progress> ProgressSlider;
  Ref<Label> ProgressText;
  Ref<Label> XPLevelText;
  Ref<Image> LeagueIcon;
  Ref<Label> LeagueText;
  Ref<Node> LeaguesInfoPanel;
  Ref<Label> normalLevelXP;
  Ref<Label> hardLevelXP;
  Ref<Label> superHardLevelXP;
  Ref<Label> dailyChallengeLevelXP;
  Ref<Label> questLevelXP;
  Ref<Label> specialLevelLevelXP;
  Ref<Label> episodeRaceLevelXP;

  // The nav bar's call once its pages are placed: the dot and the experience rows.
  void Init();
  void OnStart();

  void TogglePanelParent(bool IsActive);
  void CheckPanelOpenedForFirstTime();
  void ResetSelections();
  void ToggleUnlockHud(bool IsActive);
  void ToggleIntroductionPanel(bool IsActive);
  void ToggleXPInfoPanel(bool IsActive);
  // Forwards to the leagues' ladder when the scene has leagues.
  void ToggleLeaguesInfoPanel(bool IsActive);

  void UpdateUnlockableAvatars();
  void UpdateUnlockableFrames();
  void UpdateUnlockableBackgrounds();
  void UpdatePlayerAvatars();
  // Takes the experience from the save record, where the leagues keep it, and shows it with the league.
  void UpdateLeaguesHeader();

  void UpdatePlayerName();
  void UpdateIntroductionPlayerName();

  void BuyItem();
  void UnlockAvatar(int id);
  void UnlockFrame(int id);
  void UnlockBackground(int id);

  void OnGetMoreButtonClicked();
  void OnClickGetMoreCoins();
  void ActionFinished();

  void TrackAvatarCustomizationOpenedEvent();
  void TrackComponentBoughtEvent(const std::string& ComponentName, int ComponentIndex, int Price);
  void TrackComponentChangedEvent(const std::string& ComponentName, int OldComponentIndex, int NewComponentIndex);

  // An item view of the screen was tapped.
  void ItemClicked(AvatarItemKind kind, int id);
  void Register(Ref<UnlockableItem> item);
  void Register(Ref<PlayerAvatarController> view);

 private:
  void UpdateList(AvatarItemKind kind);
  void ShowBudByFlag();
  void SaveProfile();

  Ref<LevelManager> _LevelManager;
  Ref<GameData> _GameData;
  Ref<InventoryManager> _InventoryManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
};

}  // namespace popcomb
