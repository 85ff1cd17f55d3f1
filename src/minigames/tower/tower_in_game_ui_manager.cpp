/*
 * Drives the tower's head-up display: the moves label, the star flights, short messages, and the
 * popups that open on a win, a loss or the last wrong shot. The flow object calls in with new
 * values and events, and this class passes them to the UI frame or to the shared effects overlay.
 * The moves label and its panel, the hand, the skip button and the text effect are optional, so
 * each is checked before use. Positions reach the overlay in its own local coordinates, converted
 * from the world or from the canvas.
 */
#include "minigames/tower/tower_in_game_ui_manager.h"

#include <string>

#include "economy/effects_panel.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "framework/injection/di_container.h"
#include "levels/level_manager.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_popups.h"
#include "play/level_fail_popup.h"
#include "play/level_pass.h"
#include "play/more_moves_popup.h"
#include "ports/cheat_popups.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/rewarded_video.h"
#include "services/settings/settings_screens.h"

namespace popcomb {

void TowerInGameUIManager::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  // Optional, so its use on the first frame checks for null and leaves the cheats off without it.
  in.Optional(_levelmanager);
}

void TowerInGameUIManager::OnWake() { ClaimInstance(Instance, this); }

void TowerInGameUIManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TowerInGameUIManager::OnFirstFrame() {
  // A display that did not become the instance must not open the overlays again.
  if (Instance != this) return;
  _uiFrame->Initialize();
  _uiFrame->Open<EffectsPanel>();
  Ports::OpenFrameRateOverlay(_uiFrame, _levelmanager && _levelmanager->isCheatsOn);
  if (starText) starText->text = std::to_string(0);
}

// The flow sets its count of moves before calling this, so the label starts with the level's own
// number.
void TowerInGameUIManager::InitTowerInGameUIManager(bool /*isAdditive*/) {
  if (skipLevelRVBtn) skipLevelRVBtn->SetActive(false);
  if (const Ref<TowerGameManager> game = TowerGameManager::Instance) {
    UpdateMovesText(game->GetCurrentWrongMovesLeft(), false);
  }
}

void TowerInGameUIManager::UpdateMovesText(int val, bool isShake) {
  // A negative count leaves the last number on the label.
  if (val < 0 || !movesText) return;
  movesText->text = std::to_string(val);
  if (!isShake || !myMovesPanel) return;
  // Finishes a shake still running, so the panel is back at rest before the next begins. Otherwise
  // quick wrong shots could make it drift from its place.
  CompleteTweens(myMovesPanel->node);
  Tween(myMovesPanel->node).ShakePosition(Vec3(kShakeStrength, kShakeStrength, 0), kShakeSeconds, kShakeVibrato);
}

void TowerInGameUIManager::ShowWinPanel() {
  _uiFrame->Open<LevelPass>();
  const TowerMinigameConfig& tower = ABManager::TowerMinigameConfig();
  const bool isAnyReward =
      tower.coinReward > 0 || tower.booster1Reward > 0 || tower.booster2Reward > 0 || tower.booster3Reward > 0;
  // The popup only announces the reward; paying it is the flow's work and does not depend on this
  // check.
  if (!isAnyReward) return;
  AfterReal(kRewardPopupDelay, [this] { _uiFrame->Open<TowerMinigameRewardPopup>(); });
}

void TowerInGameUIManager::ShowLosePanel() {
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    _uiFrame->Open<LevelFailPopUpEnergy>();
  } else {
    _uiFrame->Open<LevelFailPopUp>();
  }
}

void TowerInGameUIManager::ShowMoreMovesPopup() {
  // The flow hands this count out through `GetMoreMovesOpenedCount`.
  ++currentMoreMovesOpenedCount;
  _uiFrame->Open<MoreMovesPopup>();
}

void TowerInGameUIManager::DoStarAnimation(Vec3 pos, bool convertFromWorld, bool isMakeHaptic) {
  // The haptic comes before the overlay check, so it is felt even when no star can be drawn. With
  // the optimization setting on, this one is left out.
  if (isMakeHaptic && !ABManager::GeneralSettingsConfig().useHapticOptimmizationV1 && HapticManager::sharedInstance) {
    HapticManager::sharedInstance->PlayLightHaptic();
  }
  const Ref<EffectsPanel> overlay = EffectsPanel::Instance;
  if (!overlay) return;
  const Ref<RectTransform> area = RectOf(overlay->node);
  // Without a camera the position is taken as already on the canvas. The bonus stage relies on
  // this when it sends its stars from the moves label.
  const Vec3 start = WorldToScreenSpace(pos, convertFromWorld ? Camera::Main() : Ref<Camera>(), area);
  overlay->DoStarAnimation(1, start.x, start.y, starTransform, starText, 1, isMakeHaptic);
}

void TowerInGameUIManager::OnClickSettings() {
  // Once the tower is won its progress has moved on: the settings' restart would play the next tower.
  if (TowerGameManager::Instance && TowerGameManager::Instance->gameState == GameState::Win) return;
  // Prevents a second settings screen from opening over the first.
  if (_uiFrame->IsVisible<SettingsNavBarScreenInGame>()) return;
  _uiFrame->Open<SettingsNavBarScreenInGame>();
}

void TowerInGameUIManager::ShowHideHand(bool val) {
  if (handUI) handUI->SetActive(val);
}

void TowerInGameUIManager::ShowWinningWord() {
  // An empty list has no word to draw, so it ends here before the random index.
  if (!EffectsPanel::Instance || winningWordsLevel1.empty()) return;
  const int index = Random::Looks().Range(0, static_cast<int>(winningWordsLevel1.size()));
  EffectsPanel::Instance->DoTextMessageAnimation(Localized(winningWordsLevel1[static_cast<size_t>(index)]),
                                                 MessageStyle::Style1);
}

void TowerInGameUIManager::ShowMovesAddedWord(int value) {
  if (EffectsPanel::Instance) {
    // The key is looked up with its placeholder still in it and the number is filled in
    // afterwards, so one translation serves every value.
    EffectsPanel::Instance->DoTextMessageAnimation(WithValue(Localized("+{0} MOVES"), std::to_string(value)),
                                                   MessageStyle::Style2);
  }
}

void TowerInGameUIManager::ShowHideMoves(bool val) {
  if (!myMovesPanel) return;
  // Stops a fade still running; otherwise a quick hide and show would leave two fades pulling at
  // the same panel.
  KillTweens(myMovesPanel);
  Tween(myMovesPanel).Fade(val ? 1 : 0, kMovesFadeSeconds);
}

// Works on a copy, so the original stays as a template and several effects can show at once. The
// text goes into the labels on the copy's direct children.
void TowerInGameUIManager::MakeInGameTextEffect(const std::string& value, Vec3 pos) {
  if (!textEffectIngame) return;
  const Ref<Node> copy = Duplicate(textEffectIngame, textEffectIngame->Parent());
  // Keeps the template's depth and takes only x and y from the caller.
  copy->SetPosition({pos.x, pos.y, textEffectIngame->Position().z});
  for (const Ref<Node>& child : copy->Children()) {
    if (const Ref<Label> label = child->Get<Label>()) label->text = value;
  }
  copy->SetActive(true);
  // The copy removes itself after its display time, so callers have nothing to clean up.
  Destroy(copy, kTextEffectSeconds);
}

void TowerInGameUIManager::OnClickSkipLevelRV() {
  WatchRewardedVideo(this, kSkipLevelPlacement, [this] {
    if (skipLevelRVBtn) skipLevelRVBtn->SetActive(false);
  });
}

// Gives the centre of the moves label in canvas coordinates, or the origin when there is no label.
Vec3 TowerInGameUIManager::MovesScreenPosition() const {
  const Ref<RectTransform> rect = movesText ? RectOf(movesText->node) : Ref<RectTransform>();
  if (!rect) return {0, 0, 0};
  const Vec4 onCanvas = rect->CanvasMatrix() * Vec4(rect->LocalRect().Center(), 0, 1);
  return {onCanvas.x, onCanvas.y, 0};
}

// Works in two steps: the camera, if given, turns a world point into a screen point, and then
// `area` turns that into its own local coordinates. Without an area the screen point is returned,
// and z is 0 either way.
Vec3 TowerInGameUIManager::WorldToScreenSpace(Vec3 worldPos, Ref<Camera> cam, Ref<RectTransform> area) {
  const Vec3 screen = cam ? cam->WorldToScreen(worldPos) : worldPos;
  if (!area) return {screen.x, screen.y, 0};
  const Vec2 local = area->CanvasToLocal({screen.x, screen.y});
  return {local.x, local.y, 0};
}

}  // namespace popcomb
