// The small views of a profile: the player's own avatar wherever it shows (it registers with the avatar screen and
// is redrawn when the profile changes), a simulated player's avatar derived from its name, the home avatar button
// and the avatar screen's tab strip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/util/singleton.h"
#include "home/avatar_customization_assets.h"
#include "levels/level_manager.h"
#include "services/save/game_data.h"

namespace popcomb {

class PlayerAvatarController final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr float kStartWait = 0.1F;

  bool isAutomaticActivate = true;
  popcomb::PlayerData PlayerData;

  // Set by the view.
  Ref<Image> Avatar;
  Ref<Image> Frame;
  Ref<Label> AttachedPlayerNameText;
  Ref<Node> XPLabel;
  Ref<Label> XPLevelText;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnEnable() override;

  void Init();
  void UpdateAvatar();

 private:
  Routine StartCo();

  Ref<GameData> _GameData;
  RoutineHandle _start;
};

// A leaderboard row's avatar: the player's own profile, or for a simulated player a look derived from its name.
class SeededAvatarController final : public Component {
 public:
  static constexpr int MAXIMUM_LEVEL = 50;

  // Set by the view.
  Ref<Image> Avatar;
  Ref<Image> Frame;
  Ref<Node> XPLabel;
  Ref<Label> XPLevelText;

  void UpdateAvatar(bool isPlayer, const std::string& SeedString, const GameData& gameData);
  void HideXPPanel();
};

// The home avatar button: it reacts from the avatar unlock level on and shows the player's avatar.
class AvatarCustomizationIndicatorController final
    : public Ombrelix::SingletonMB<AvatarCustomizationIndicatorController>,
      public Ombrelix::Injectable {
 public:
  Ref<PlayerAvatarController> playerAvatarController;

  void InjectFields(Ombrelix::Injector& in) override;
  void Init();
  // The button and its notification dot beside the top bar, while the avatar system is on.
  void ShowBesideTopBar(bool isShow);
  void OnClickMyAvatar();

 private:
  Ref<LevelManager> _LevelManager;
};

// A strip of tab buttons over pages; the chosen page comes to the front.
class TabsController final : public Component {
 public:
  std::vector<Ref<Node>> Tabs;
  std::vector<Ref<Image>> TabButtons;
  Sprite ActiveTabButtonSprite;
  Sprite InactiveTabButtonSprite;
  std::function<void(int)> OnActivateTab;

  void ActivateTab(int TabIndex);
};

}  // namespace popcomb
