// The tower level's head-up display: the wrong shots left with their shake, the star counter that star fly-ins
// aim at, the settings button, and the one door through which the tower opens its screens (level complete with
// the minigame's reward, the fail popups, the out-of-moves offer). It counts how often the offer opened in this
// tower level; a replay reloads the scene and starts it at 0.
//
//   TowerInGameUIManager::Instance->UpdateMovesText(movesLeft, true);
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

class LevelManager;
class RectTransform;
class Camera;

class TowerInGameUIManager final : public Component, public Ombrelix::Injectable {
 public:
  // Awake before the tower's flow, which prepares it.
  static constexpr int kOrder = 50;
  static constexpr float kShakeSeconds = 0.5F;
  static constexpr float kShakeStrength = 20;
  static constexpr int kShakeVibrato = 50;
  static constexpr float kShakeRandomness = 90;
  static constexpr float kMovesFadeSeconds = 0.2F;
  static constexpr double kRewardPopupDelay = 0.6;
  static constexpr double kTextEffectSeconds = 2;
  static constexpr const char* kSkipLevelPlacement = "SkipTowerLevelRVEnd";

  static inline Ref<TowerInGameUIManager> Instance;

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LevelManager> _levelmanager;

  // Set by the view.
  Ref<Label> movesText;
  Ref<Label> starText;
  Ref<AlphaGroup> myMovesPanel;
  Ref<Node> starTransform;
  Ref<Node> skipLevelRVBtn;
  // May be absent.
  Ref<Node> handUI;
  Ref<Node> settingsButton;
  Ref<Node> starsPanel;
  // Copied for each floating text in the world.
  Ref<Node> textEffectIngame;
  std::vector<std::string> winningWordsLevel1;
  Ref<AlphaGroup> mainButtonsCanvasGroup;
  Ref<Node> effectsPanel;
  Ref<Node> hudPanel;
  Ref<Node> screenCenter;
  int currentMoreMovesOpenedCount = 0;

  void InitTowerInGameUIManager(bool isAdditive);
  // Values below 0 are ignored.
  void UpdateMovesText(int val, bool isShake);
  void ShowWinPanel();
  void ShowLosePanel();
  void ShowMoreMovesPopup();
  void DoStarAnimation(Vec3 pos, bool convertFromWorld, bool isMakeHaptic);
  void OnClickSettings();
  void ShowHideHand(bool val);
  void ShowWinningWord();
  void ShowMovesAddedWord(int value);
  void ShowHideMoves(bool val);
  void MakeInGameTextEffect(const std::string& value, Vec3 pos);
  void OnClickSkipLevelRV();

  // Where the moves label stands on the screen, the start of the bonus stage's stars.
  Vec3 MovesScreenPosition() const;

  // The point of `worldPos` seen by `cam` in the local space of `area`; the screen point itself when that fails.
  static Vec3 WorldToScreenSpace(Vec3 worldPos, Ref<Camera> cam, Ref<RectTransform> area);

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
};

}  // namespace popcomb
