/*
 * Runs the heads-up display of a level: counters, timed offers, fly-in effects and the popups that
 * end or interrupt play. InGameUIManager publishes itself through sharedInstance, opens the
 * effects overlay on its first enable, and sets up the panels in InitInGameUIManager once a
 * GameManager exists. Fly-ins convert a world or screen point into the overlay's space and pass it
 * the target and label of the counter. Popups open through the injected UI frame, and remote
 * settings decide which offers and panels appear. SettingButton opens the in-game settings by
 * itself, and ArtDifficultCustomizer keeps only the art that fits the level's difficulty.
 */
#include "play/in_game_ui_manager.h"

#include <string>

#include "economy/effects_panel.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "framework/injection/di_container.h"
#include "grid/grid_manager.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/level_fail_popup.h"
#include "play/level_pass.h"
#include "play/more_moves_popup.h"
#include "play/open_lock_for_free_popup.h"
#include "ports/cheat_popups.h"
#include "ports/daily_levels.h"
#include "ports/level_rewards.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/settings/settings_screens.h"

namespace popcomb {
namespace {

constexpr Color kWarningRed{1, 0, 0, 1};
constexpr double kDailyRewardPopupDelay = 0.6;

}  // namespace

void InGameUIManager::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  // Optional, so the level manager may be null; the methods that use it check for that.
  in.Optional(_levelmanager);
}

void InGameUIManager::OnWake() { ClaimInstance(sharedInstance, this); }

void InGameUIManager::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying a duplicate does not unregister
  // the live one.
  if (sharedInstance == this) sharedInstance = nullptr;
}

void InGameUIManager::OnEnable() {
  // The setup below runs once, however often the node is toggled, and only for the instance that
  // OnWake registered.
  if (!_isFirstEnable || sharedInstance != this) return;
  _isFirstEnable = false;
  _uiFrame->Initialize();
  // The fly-ins and messages below go through EffectsPanel::Instance and are skipped while it is
  // null, so the overlay is opened before play needs it.
  _uiFrame->Open<EffectsPanel>();
  Ports::OpenFrameRateOverlay(_uiFrame, _levelmanager && _levelmanager->isCheatsOn);
  if (starText) starText->text = "0";
}

// Needs GameManager::Instance and does nothing without it. An additive start only switches both
// offers off and, in a zoning level, hides the stars; the mode panels and counters keep what they
// show.
void InGameUIManager::InitInGameUIManager(bool isAdditive) {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return;
  if (game->isZoningLevel && starsPanel) starsPanel->SetActive(false);
  const RemoteSettingsConfig& remote = ABManager::RemoteSettingsConfig();
  const int level = _levelmanager ? _levelmanager->GetCurrentLevelNumber(false) : game->currentLevel;
  // Both offers start at level 2, are barred from additive starts and have their own remote
  // switch. The big cup also requires a zoning level, the long aim the DifficultyTune setting.
  const bool isBigCupOffered = game->isZoningLevel && level > 1 && !isAdditive && remote.BigCupRV;
  const bool isLongAimOffered = remote.DifficultyTune && level > 1 && !isAdditive && remote.LongProjectileRV;
  if (bigCupBtn) {
    bigCupBtn->SetActive(isBigCupOffered);
    if (isBigCupOffered) SlideOffer(bigCupBtn, kBigCupOfferDelay);
  }
  if (longProjectileBtn) {
    longProjectileBtn->SetActive(isLongAimOffered);
    if (isLongAimOffered) SlideOffer(longProjectileBtn, kLongAimOfferDelay);
  }
  // Leaving here keeps an additive start from resetting the coin count to 0 or showing the
  // objectives again.
  if (isAdditive) return;

  const GeneralSettingsConfig& general = ABManager::GeneralSettingsConfig();
  if (startObjectivesPanel) startObjectivesPanel->SetActive(general.isShowGameModeOnStart);
  if (clearTheBubblesPanel) clearTheBubblesPanel->SetActive(game->gameMode == GameMode::CLEAR_THE_BUBBLES);
  if (collectTheGemsPanel) collectTheGemsPanel->SetActive(game->gameMode == GameMode::FREE_THE_BIRDS);
  if (leadThePlanePanel) leadThePlanePanel->SetActive(game->gameMode == GameMode::LEAD_THE_GHOST);
  const SpawnCoinConfig& coins = ABManager::SpawnCoinConfig();
  if (coinsCollectedPanel) {
    // The start level itself is included: with a start level of 10, level 9 hides the panel and
    // level 10 shows it.
    coinsCollectedPanel->SetActive(coins.isUseSpawnCoin && game->currentLevel >= coins.startLevel);
  }
  if (coinsCollectedText) coinsCollectedText->text = "0";
  const bool isBirdsLevel = game->gameMode == GameMode::FREE_THE_BIRDS;
  if (gemsPanel) gemsPanel->SetActive(isBirdsLevel);
  // Each bird that flies in advances the count before the slash.
  if (isBirdsLevel && gemText && GridManager::Instance) {
    gemText->text = "0/" + std::to_string(GridManager::Instance->GetListOfBirdsCount());
  }
  if (startObjectivesDim && general.isShowGameModeOnStart) startObjectivesDim->SetActive(true);
}

// Slides an offer in from the left, lets it stay, slides it out again and deactivates it.
void InGameUIManager::SlideOffer(Ref<Node> button, float delay) {
  const Ref<RectTransform> rect = button->Get<RectTransform>();
  if (!rect) return;
  // The resting place is read from the button, so the button must stand there when this is called.
  // For instance, with a rest at x = 100 and a slide distance of 400, it starts from and returns
  // to -300.
  const Vec2 place = rect->AnchoredPosition();
  const float outside = place.x - kOfferSlideDistance;
  rect->SetAnchoredX(outside);
  Tween(rect)
      .AnchoredMoveX(place.x, kOfferSlideSeconds)
      .Ease(Ease::OutBack)
      .Delay(delay)
      .OnComplete([this, rect, outside] {
        // Started from the first tween's completion, so the stay is counted from the arrival and
        // not from the start of the level.
        Tween(rect)
            .AnchoredMoveX(outside, kOfferSlideSeconds)
            .Ease(Ease::OutBack)
            .Delay(kOfferStaySeconds)
            .OnComplete([rect] { rect->node->SetActive(false); });
      });
}

void InGameUIManager::UpdateMovesText(int val) {
  // The booster bar keeps a copy of the count beside its buttons.
  if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance; bar && bar->movesText) {
    // Written before the check on the main label, so the bar's copy stays current even when that
    // label is not set.
    bar->movesText->text = std::to_string(val);
  }
  if (!movesText) return;
  movesText->text = std::to_string(val);
  const int threshold = ABManager::GeneralSettingsConfig().shotCountToShowWarning;
  // With a threshold of 5, counts from 5 down to 1 warn, while 6 and 0 take the path below that
  // ends the warning.
  if (val != 0 && val <= threshold) {
    // The running warning is told by its scale tween on the label's node.
    if (IsTweening(movesText->node)) return;
    // The tint runs on the label and the scale on its node. They are separate tween targets, which
    // is why ending the warning has to kill both.
    Tween(movesText).Tint(kWarningRed, kWarningSeconds).Loops(kEndless, Loop::Yoyo);
    Tween(movesText->node).Scale(Vec3(kWarningScaleUp), kWarningSeconds).Relative().Loops(kEndless, Loop::Yoyo);
    return;
  }
  if (!IsTweening(movesText->node)) return;
  // The loops are endless and have no final state to complete to, so they are killed wherever they
  // are and short tweens lead back to white and scale 1.
  KillTweens(movesText);
  KillTweens(movesText->node);
  Tween(movesText).Tint(kWhite, kWarningResetSeconds);
  Tween(movesText->node).Scale(1, kWarningResetSeconds);
}

void InGameUIManager::ShowHideMoves(bool val) {
  if (!myMovesPanel) return;
  // An unfinished fade jumps to its end first: hiding halfway through a show sets alpha to 1 and
  // then fades to 0.
  CompleteTweens(myMovesPanel);
  Tween(myMovesPanel).Fade(val ? 1 : 0, kMovesFadeSeconds);
}

namespace {

// Shared by both top panels. The running fade is killed, not completed, so a reversal continues
// from the current alpha without a jump. The hidden level comes from remote settings and need not
// be 0. The owner is passed in because Tween is a member of Component and this is a free function.
void FadeTopPanel(const Component& owner, Ref<AlphaGroup> group, bool isShow) {
  if (!group) return;
  KillTweens(group);
  owner.Tween(group).Fade(isShow ? 1 : ABManager::GeneralSettingsConfig().topPanelTargetFade,
                          InGameUIManager::kTopPanelFadeSeconds);
}

}  // namespace

void InGameUIManager::FadeStarsPanel(bool isShow) { FadeTopPanel(*this, starsPanelCanvasGroup, isShow); }

void InGameUIManager::FadeTopRightPanel(bool isShow) { FadeTopPanel(*this, topRightPanelCanvasGroup, isShow); }

void InGameUIManager::StartBonusStage() {
  // Brings back the panel that InitInGameUIManager hides in zoning levels.
  if (starsPanel) starsPanel->SetActive(true);
}

namespace {

// Where a fly-in starts in the effects overlay: a world point seen by the main camera, or a screen point.
Vec2 OverlayPoint(Ref<EffectsPanel> overlay, Vec3 pos, bool convertFromWorld) {
  // Without a camera the position is taken as a screen point already. Both cases end in the
  // overlay's own coordinates, which its animations start from.
  const Vec3 point = convertFromWorld ? InGameUIManager::WorldToScreenSpace(pos, Camera::Main(), RectOf(overlay->node))
                                      : InGameUIManager::WorldToScreenSpace(pos, {}, RectOf(overlay->node));
  return {point.x, point.y};
}

void LightHaptic(bool isMakeHaptic) {
  if (isMakeHaptic && HapticManager::sharedInstance) HapticManager::sharedInstance->PlayLightHaptic();
}

}  // namespace

void InGameUIManager::DoStarAnimation(Vec3 pos, bool convertFromWorld, bool isMakeHaptic) {
  // Stars alone drop this light haptic when the optimisation setting is on; the request itself
  // still goes to the overlay unchanged. The haptic comes before the overlay check, so it does not
  // depend on the overlay being open.
  LightHaptic(isMakeHaptic && !ABManager::GeneralSettingsConfig().useHapticOptimmizationV1);
  const Ref<EffectsPanel> overlay = EffectsPanel::Instance;
  if (!overlay) return;
  const Vec2 start = OverlayPoint(overlay, pos, convertFromWorld);
  overlay->DoStarAnimation(1, start.x, start.y, starTransform, starText, 1, isMakeHaptic);
}

void InGameUIManager::DoGemAnimation(Vec3 pos, bool convertFromWorld, bool isMakeHaptic) {
  LightHaptic(isMakeHaptic);
  const Ref<EffectsPanel> overlay = EffectsPanel::Instance;
  if (!overlay) return;
  const Vec2 start = OverlayPoint(overlay, pos, convertFromWorld);
  overlay->DoGemAnimation(1, start.x, start.y, gemTransform, gemText, 1, isMakeHaptic);
}

void InGameUIManager::DoCoinAnimation(int count, Vec3 pos, bool convertFromWorld, bool isMakeHaptic) {
  LightHaptic(isMakeHaptic);
  const Ref<EffectsPanel> overlay = EffectsPanel::Instance;
  if (!overlay) return;
  const Vec2 start = OverlayPoint(overlay, pos, convertFromWorld);
  // Passes on the caller's count, where the star and gem versions send a single item per call.
  overlay->DoCoinCollectedAnimation(count, start.x, start.y, coinsCollectedTransform, coinsCollectedText, 1,
                                    isMakeHaptic);
}

void InGameUIManager::ShowHideGemsPanel(bool val) {
  if (gemsPanel) gemsPanel->SetActive(val);
}

void InGameUIManager::ShowHideStartObjectiveDim(bool val) {
  if (startObjectivesDim) startObjectivesDim->SetActive(val);
}

void InGameUIManager::UpdateGemsText(const std::string& val) {
  // Replaces the whole text, so the caller has to supply the slash and the total too, as in "3/8".
  if (gemText) gemText->text = val;
}

void InGameUIManager::UpdateZoningSliderText(int currentCount, int totalCount) {
  if (zoningFillerText) {
    zoningFillerText->text = std::to_string(currentCount) + "/" + std::to_string(totalCount);
    // Finishes the previous punch so that the node is back at its resting scale; otherwise quick
    // updates would each start from a swollen scale and the text could drift in size.
    CompleteTweens(zoningFillerText->node);
    Tween(zoningFillerText->node).PunchScale(Vec3(0.2F), 0.2F, 1, 1);
  }
  // A lock of nothing to collect is full, not 0/0.
  if (zoningSlider) {
    // The cast matters: 3 of 12 gives 0.25, where integer division would give 0. The check on the
    // total also prevents a division by zero.
    zoningSlider->SetValue(totalCount <= 0 ? 1.0F : static_cast<float>(currentCount) / static_cast<float>(totalCount));
  }
}

// Uses textEffectIngame as a template: each call makes its own copy, so several texts can be on
// screen at once and the template keeps its wording.
void InGameUIManager::MakeInGameTextEffect(const std::string& value, Vec3 pos) {
  if (!textEffectIngame) return;
  const Ref<Node> copy = Duplicate(textEffectIngame, textEffectIngame->Parent());
  // Takes x and y from the event but z from the template, so the text stays at the depth laid out
  // for it.
  copy->SetPosition({pos.x, pos.y, textEffectIngame->Position().z});
  for (const Ref<Node>& child : copy->Children()) {
    if (const Ref<Label> label = child->Get<Label>()) label->text = value;
  }
  // Activated only after its labels are filled and its place is set, and then destroyed on a
  // timer, so the caller has nothing to clean up.
  copy->SetActive(true);
  Destroy(copy, kTextEffectSeconds);
}

void InGameUIManager::ShowMovesAddedWord(int value) {
  if (EffectsPanel::Instance) {
    // The pattern is translated before the number is put in, so one entry serves every count; in
    // English, 5 gives "+5 MOVES".
    EffectsPanel::Instance->DoTextMessageAnimation(WithValue(Localized("+{0} MOVES"), std::to_string(value)),
                                                   MessageStyle::Style2);
  }
}

void InGameUIManager::ShowWinningWord() {
  // An empty list has no index to draw, so it has to leave before the random pick.
  if (!EffectsPanel::Instance || winningWordsLevel1.empty()) return;
  const int index = Random::Looks().Range(0, static_cast<int>(winningWordsLevel1.size()));
  EffectsPanel::Instance->DoTextMessageAnimation(Localized(winningWordsLevel1[static_cast<size_t>(index)]),
                                                 MessageStyle::Style1);
}

void InGameUIManager::ShowHideHand(bool val) {
  if (handUI) handUI->SetActive(val);
}

void InGameUIManager::ShowWinPanel() {
  _uiFrame->Open<LevelPass>();
  // A won challenge or special level offers its reward again for a video, over the level-complete screen.
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || !(game->isUsingDailyChallengeLevel || game->isUsingSpecialEventLevel)) return;
  // If both flags are set, the daily challenge wins and isSpecial is false. The value is worked
  // out now, so the delayed call does not depend on the game manager still being there.
  const bool isSpecial = !game->isUsingDailyChallengeLevel;
  AfterReal(kDailyRewardPopupDelay, [isSpecial] {
    if (const Ref<IDailyLevelRewards> rewards = Ports::DailyLevelRewards()) rewards->OpenRewardPopup(isSpecial);
  });
}

void InGameUIManager::ShowLosePanel() {
  if (ABManager::EnergyConfig().EnergySystemEnabled) {
    _uiFrame->Open<LevelFailPopUpEnergy>();
  } else {
    _uiFrame->Open<LevelFailPopUp>();
  }
}

void InGameUIManager::ShowMoreMovesPopup() {
  // Counted before the popup opens, so code that runs during the opening already sees this one
  // included.
  ++currentMoreMovesOpenedCount;
  _uiFrame->Open<MoreMovesPopup>();
}

void InGameUIManager::ShowOpenLockPopup() {
  ++currentOpenLockReviveOpenedCount;
  _uiFrame->Open<OpenLockForFreePopup>();
}

void InGameUIManager::ShowWinStreakRewardPanel() {
  AfterReal(kWinStreakPanelDelay, [this] {
    // The screen type is asked for when the delay ends, and nothing opens if the port names none.
    if (const std::optional<std::type_index> screen = Ports::WinStreakRewardPanelScreen()) _uiFrame->Open(*screen, {});
  });
}

void InGameUIManager::ShowRestingBonusPanel() {
  After(kRestingBonusDelay, [this] {
    if (const std::optional<std::type_index> screen = Ports::RestingBonusScreen()) _uiFrame->Open(*screen, {});
  });
}

void InGameUIManager::OnClickSettings() {
  // Between the win and the level-complete screen the settings would restart into the next level.
  if (GameManager::Instance && GameManager::Instance->gameState == GameState::Win) return;
  // A second tap while the settings open finds them on their way already.
  if (_uiFrame->IsVisible<SettingsNavBarScreenInGame>()) return;
  _uiFrame->Open<SettingsNavBarScreenInGame>();
}

void InGameUIManager::OnClickLowQuality() {
  // The flags stand for high, mid and low quality in that order, and each of the three handlers
  // sets exactly one.
  if (GridManager::Instance) GridManager::Instance->SwitchQualityMode(false, false, true);
}

void InGameUIManager::OnClickMidQuality() {
  if (GridManager::Instance) GridManager::Instance->SwitchQualityMode(false, true, false);
}

void InGameUIManager::OnClickHighQuality() {
  if (GridManager::Instance) GridManager::Instance->SwitchQualityMode(true, false, false);
}

void InGameUIManager::OnClickCupSizeRV() {
  // Without a ready video the player gets a notice and the offer stays as it was.
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (EffectsPanel::Instance) EffectsPanel::Instance->ShowNoAdReady();
    return;
  }
  Orvane::ShowRewardedVideo(
      [this](bool isSuccess) {
        // Only a completed video gives the reward and hides the button; after a failed one the
        // button is left as it is. The game manager is looked up when the result arrives, since
        // the level may have changed meanwhile.
        if (!isSuccess) return;
        if (bigCupBtn) bigCupBtn->SetActive(false);
        if (GameManager::Instance) GameManager::Instance->ActivateBigCup();
      },
      kCupSizePlacement);
}

void InGameUIManager::OnClickLongProjectileRV() {
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (EffectsPanel::Instance) EffectsPanel::Instance->ShowNoAdReady();
    return;
  }
  Orvane::ShowRewardedVideo(
      [this](bool isSuccess) {
        if (!isSuccess) return;
        if (longProjectileBtn) longProjectileBtn->SetActive(false);
        if (GameManager::Instance) GameManager::Instance->ActivateLongProjectile();
      },
      kLongProjectilePlacement);
}

// A null camera means the input is already in screen coordinates, and a null area means the result
// stays in them. The returned z is 0 in either case.
Vec3 InGameUIManager::WorldToScreenSpace(Vec3 worldPos, Ref<Camera> cam, Ref<RectTransform> area) {
  const Vec3 screen = cam ? cam->WorldToScreen(worldPos) : worldPos;
  if (!area) return {screen.x, screen.y, 0};
  const Vec2 local = area->CanvasToLocal({screen.x, screen.y});
  return {local.x, local.y, 0};
}

void SettingButton::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

// Repeats the conditions of InGameUIManager::OnClickSettings, so a change to when the settings may
// open belongs in both.
void SettingButton::OnClick() {
  if (GameManager::Instance && GameManager::Instance->gameState == GameState::Win) return;
  // A second tap while the settings open finds them on their way already.
  if (_uiFrame->IsVisible<SettingsNavBarScreenInGame>()) return;
  _uiFrame->Open<SettingsNavBarScreenInGame>();
}

void ArtDifficultCustomizer::InjectFields(Ombrelix::Injector& in) { in.Optional(_levelManager); }

// Runs the choice once, on the first enable, because Setup destroys nodes and cannot be undone.
// Without a level manager all sets of art stay as they are, and later enables do not try again.
void ArtDifficultCustomizer::OnEnable() {
  if (_isSetUp) return;
  _isSetUp = true;
  if (_levelManager) Setup(_levelManager->currentlevelDifficultyType);
}

// Activates the set for the given difficulty and destroys the other two. A later call with another
// type could not bring them back, so the difficulty must be final by then.
void ArtDifficultCustomizer::Setup(LevelDifficultyTypes type) {
  const auto keep = [](const std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects) {
      if (object) object->SetActive(true);
    }
  };
  const auto drop = [](const std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects) {
      // Destroyed and not just hidden, so the unused art does not remain in the scene for the
      // whole level.
      if (object) Destroy(object);
    }
  };
  switch (type) {
    case LevelDifficultyTypes::Normal:
      keep(normal);
      drop(hard);
      drop(supper_hard);
      return;
    case LevelDifficultyTypes::Hard:
      keep(hard);
      drop(normal);
      drop(supper_hard);
      return;
    case LevelDifficultyTypes::SuperHard:
      keep(supper_hard);
      drop(hard);
      drop(normal);
      return;
  }
}

}  // namespace popcomb
