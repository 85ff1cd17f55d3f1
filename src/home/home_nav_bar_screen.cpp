/*
 * Runs the home tab, from the set-up of its play button to the start of a level. OnWake claims the
 * single live instance and remembers resting positions and the default caption, OnScreenInit
 * queues the remove-ads offer, and InitializeHomeScreenAfterSagaMap then picks the play button to
 * show. CheckIfTowerMinigameNext decides whether the tower is on offer and has TogglePlayBtnText
 * write the caption. That also sets isShowingMinigameStatus, which a tap on the play button reads
 * to choose between the tower popup and OnClickLoadGameScene. Remote settings for energy, diorama
 * and gallery steer most of these choices.
 */
#include "home/home_nav_bar_screen.h"

#include <algorithm>
#include <string>

#include "economy/effects_panel.h"
#include "economy/lives_manager.h"
#include "economy/more_lives_popup.h"
#include "economy/piggy_bank_manager.h"
#include "economy/remove_ads_popup.h"
#include "events/episode_race/episode_race_manager.h"
#include "events/race/br_race_manager.h"
#include "events/race/race_start_popup.h"
#include "home/diorama_system_manager.h"
#include "home/gift_panal.h"
#include "home/popup_list_system.h"
#include "home/saga_map.h"
#include "kit/button.h"
#include "ports/cheat_popups.h"
#include "ports/tower_game.h"
#include "rewards/calendar_screens.h"
#include "rewards/daily_challenge_manager.h"
#include "rewards/special_level_manager.h"
#include "rewards/spinning_wheel_popup.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr int kShopTab = 0;
constexpr double kSpecialCurrencyDelaySeconds = 1;
// The play button breathes, so the eye finds it first.
constexpr float kBreathScale = 1.05F;
// One way only: the yoyo takes 0.8 s to grow and as long to shrink, so a full breath lasts 1.6 s.
constexpr float kBreathSeconds = 0.8F;
// With the gallery and no city, the horizontal map lies under the play button, which stands this much higher.
constexpr float kGalleryPlayButtonLift = 100;
// The remote frequency that switches the tower's turns off.
constexpr int kTowerFrequencyOff = -1;

}  // namespace

// Read from the remote settings on each call and not kept, so callers follow the settings in force
// at that moment.
bool HomeNavBarScreen::IsEnergyOn() { return ABManager::EnergyConfig().EnergySystemEnabled; }

bool HomeNavBarScreen::IsDioramaOn() { return ABManager::DioramaConfig().DioramaEnabled; }

void HomeNavBarScreen::InjectFields(Ombrelix::Injector& in) {
  in(_BlackoutFader);
  in(_LevelManager);
  in(_LivesManager);
  in(_uiFrame);
  in(_gameData);
}

// Relies on no injected field: the language callback tests _gameData and _LevelManager before it
// uses them.
void HomeNavBarScreen::OnWake() {
  if (!Instance || Instance->IsDoomed()) {
    Instance = this;
    Ports::HomeScreen() = Ref<IHomeScreen>(this);
    levelsDifficulty = LoadLevelsDifficulty();
    // The resting x of each column, read before any slide. HideMetaButtons and ShowMetaButtons
    // work out their targets from it.
    if (LeftHUD) leftHUDDefaultX = RectOf(LeftHUD)->AnchoredPosition().x;
    if (RightHUD) rightHUDDefaultX = RectOf(RightHUD)->AnchoredPosition().x;
    // The play button's caption is written, not translated: it is written again in the new language.
    if (const Ref<Localization> localization = Localization::instance) {
      localization->OnLanguageChange.Add(this, [this] {
        // The tower's caption comes from the remote settings and not from Localized, so a language
        // change leaves it alone.
        if (_gameData && _LevelManager && !isShowingMinigameStatus) CheckIfTowerMinigameNext();
      });
    }
  } else {
    Destroy(node);
  }
  // With the gallery and no city, the horizontal map takes the vertical one's place under the play button.
  if (ABManager::GallerySettingsConfig().GalleryEnabled && !IsDioramaOn()) {
    if (_sagamap && _sagamapHorizontal) {
      _sagamap->node->SetActive(false);
      // From here on _sagamap means the map in use, so ForceAddSpecialCurrency1 takes its current
      // stage from the right one.
      _sagamap = _sagamapHorizontal;
      _sagamap->node->SetActive(true);
    }
    if (playButton) {
      const Ref<RectTransform> rect = RectOf(playButton);
      // Added to the place the view gave it: a button at y 330 ends at 430.
      rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, kGalleryPlayButtonLift));
    }
  }
  // Not the final state: InitializeHomeScreenAfterSagaMap later leaves at most one of the two
  // buttons on.
  if (IsDioramaOn()) {
    if (playButton) playButton->SetActive(true);
    if (playButtonWithLevel) playButtonWithLevel->SetActive(true);
  }
  // Must be read before TogglePlayBtnText first overwrites the label, since this text is the key
  // that Localized gets each time the plain caption returns.
  if (playButtonText) playButtonDefaultText = playButtonText->text;
}

void HomeNavBarScreen::OnDestroy() {
  // The waiting callbacks belong to this main menu's features, which go with it.
  const Ref<PopupListSystem> queue = PopupListSystem::Instance;
  // A duplicate that OnWake destroyed also comes through here. The test on Instance keeps it from
  // emptying the live screen's queue.
  if (queue && Instance.Get() == this) queue->ClearList();
  NavBarScreen::OnDestroy();
}

void HomeNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) {
  Ports::OpenFrameRateOverlay(frame, _LevelManager->isCheatsOn);
  _button = button;
  if (Orvane::IsNoAdsActive()) HideRemoveAdsButton();
  Orvane::HideBanner();
  const Ref<PopupListSystem> queue = PopupListSystem::Instance;
  if (queue && IsRemoveAdsOfferDue(_LevelManager->Level(), firstLevelToShowAutomaticPopUp, Orvane::IsNoAdsActive())) {
    // The action runs later, when its turn in the queue comes, so it tests the screen again. The
    // counter is reset there and not here: an offer cleared from the queue before its turn leaves
    // the counter as it was.
    queue->AddPopupAction(PopupType::NoAdsOffer, [self = Ref<HomeNavBarScreen>(this)] {
      if (self) self->OnClickNoAds();
      ResetRemoveAdsCounter();
    });
  }
}

void HomeNavBarScreen::OnClickNoAds() {
  if (_uiFrame) _uiFrame->Open<RemoveAdsPopup>();
}

void HomeNavBarScreen::InitializeHomeScreenAfterSagaMap() {
  // The piggy bank puts its indicator in the left column and queues its panels; once, when the set-up runs again
  // (the level skip of the debug canvas).
  if (!_uiFrame->IsVisible<PiggyBankManager>()) _uiFrame->Open<PiggyBankManager>();
  if (specialCurrency1Counter) specialCurrency1Counter->SetActive(false);
  CheckIfTowerMinigameNext();
  // With energy off exactly one of the two shows, the one with the level when the diorama is on.
  // With energy on neither does.
  if (playButton) playButton->SetActive(!IsEnergyOn() && !IsDioramaOn());
  if (playButtonWithLevel) playButtonWithLevel->SetActive(!IsEnergyOn() && IsDioramaOn());
  for (const Ref<Node> button : {playButton, playButtonWithLevel, spendEnergyPlayButton}) {
    if (!button) continue;
    // The set-up can run more than once. Without the kill and the reset to 1, a second endless
    // tween would join the first and start from a half-grown scale.
    KillTweens(button);
    button->SetLocalScale(1);
    Tween(button).Scale(kBreathScale, kBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  }
  if (const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance) diorama->InitDioramaSystemManager(true);
}

// Works out whether the next level is a tower turn and rewrites the caption either way. With a
// frequency of 5, level 10 is due (10 % 5 is 0) and level 11 is not. The frequency is tested
// before the remainder is taken because level % 0 is undefined and level % -1 is 0 for every
// level. A tower already finished or skipped is not offered, however the level falls.
void HomeNavBarScreen::CheckIfTowerMinigameNext() {
  const TowerMinigameConfig& tower = ABManager::TowerMinigameConfig();
  const int level = _LevelManager->GetCurrentLevelNumber(false);
  // A frequency of 0, or of -1 (switched off), never matches.
  const bool isDue = (level == 1 && tower.isShowTowerMinigameAtStart) ||
                     (tower.frequency != 0 && tower.frequency != kTowerFrequencyOff && level % tower.frequency == 0);
  TogglePlayBtnText(tower.isUseTowerMinigame && !_gameData->isFinishedTowerMinigame &&
                    !_gameData->isSkippedTowerMinigame && isDue);
}

// Writes the caption on the label of the button in use, the diorama's or the plain one, and
// records which offer it shows. In the diorama's normal caption it also tells the level manager
// the difficulty of the current level.
void HomeNavBarScreen::TogglePlayBtnText(bool isMinigame) {
  if (isMinigame) {
    const Ref<Label> caption = IsDioramaOn() ? playButtonDioramaText : playButtonText;
    Kit::SetButtonText(caption, ABManager::TowerMinigameConfig().miniGameBtnName);
    isShowingMinigameStatus = true;
    return;
  }
  if (!IsDioramaOn()) {
    Kit::SetButtonText(playButtonText, Localized(playButtonDefaultText));
  } else {
    const int level = _LevelManager->GetCurrentLevelNumber(false);
    const bool isSuperHard = levelsDifficulty.GetIsLevelSuperHard(level);
    const bool isHard = levelsDifficulty.GetIsLevelHard(level);
    std::string caption = WithValue(Localized("Level {0}"), std::to_string(level));
    // Normal is set first, so that a level in neither list doesn't keep the type of the level
    // before it.
    _LevelManager->SetCurrentLevelDifficultyType(LevelDifficultyTypes::Normal);
    // Super hard is tested before hard, so a level that is in both lists gets the super hard type
    // and caption.
    if (isSuperHard) {
      _LevelManager->SetCurrentLevelDifficultyType(LevelDifficultyTypes::SuperHard);
      caption += "\n" + Localized("Super Hard");
    } else if (isHard) {
      _LevelManager->SetCurrentLevelDifficultyType(LevelDifficultyTypes::Hard);
      caption += "\n" + Localized("Hard");
    }
    // Through the button, which lays its line out again for a caption of another length.
    Kit::SetButtonText(playButtonDioramaText, caption);
    if (playButtonWithLevelHardLabel) playButtonWithLevelHardLabel->SetActive(isHard);
    if (playButtonWithLevelSuperHardLabel) playButtonWithLevelSuperHardLabel->SetActive(isSuperHard);
  }
  isShowingMinigameStatus = false;
}

void HomeNavBarScreen::OnClickMainPlayButton() {
  // While the button offers the tower, it opens the tower's start popup, which plays or skips it.
  const std::optional<std::type_index> towerPopup = Ports::TowerStartGamePopupScreen();
  // Without a registered tower popup the tap falls through and starts the saga level, even while
  // the caption offers the tower.
  if (isShowingMinigameStatus && towerPopup) {
    _uiFrame->Open(*towerPopup, {});
    return;
  }
  OnClickLoadGameScene(false);
}

// A main saga level played while a race runs counts for it, and counts as lost until it is won on the first try.
void HomeNavBarScreen::MarkLevelForRace(bool isSideLevel) {
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (!race || !race->ActiveConfig().BRRaceEnabled) return;
  // The timer stops for any level started while the race feature is on, counted or not.
  race->StopTimer();
  if (!race->IsInRace() || isSideLevel) {
    // Cleared explicitly, so a mark left by an earlier race level can't carry over to this one.
    race->SetIsCurrentLevelInBRRace(false);
    return;
  }
  race->SetIsCurrentLevelInBRRace(true);
  race->SetQueuedWinLose(false, false);
}

// The order matters: the lives check returns before any cooldown, life or race mark is touched, so
// a refused start costs nothing. Leaving the scene comes last, once all of that is recorded.
void HomeNavBarScreen::OnClickLoadGameScene(bool isTowerMinigame) {
  // A second tap while the first one fades out would take another life and count the cooldowns again.
  if (_BlackoutFader->isLoadingScene) return;
  if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) queue->ClearList();
  // Lives matter only with energy off. At 0 lives the start still goes through while infinite
  // lives are active.
  if (_LivesManager->GetCurrentLives() <= 0 && !_LivesManager->IsInfiniteLivesActive() && !IsEnergyOn()) {
    _uiFrame->Open<MoreLivesNavBarScreen>();
    return;
  }
  const int level = _LevelManager->GetCurrentLevelNumber(false);
  // Each daily popup counts the levels started since it was last seen, except its own level on its way.
  const Ref<DailyChallengeManager> dailyChallenge = DailyChallengeManager::Instance;
  const Ref<SpecialLevelManager> specialLevels = SpecialLevelManager::Instance;
  const bool isChallengeLoading = dailyChallenge && dailyChallenge->GetIsLoadingDailyChallengeLevel();
  const bool isSpecialLoading =
      specialLevels && (specialLevels->GetIsLoadingSpecialLevel() || specialLevels->GetIsLoadingSpecialSecretLevel());
  const DailyChallengeConfig& challenge = ABManager::DailyChallengeConfig();
  // The start level itself counts: with a start level of 10, level 9 adds nothing and level 10
  // adds one.
  if (challenge.dailyChallengeEnabled && !isChallengeLoading && level >= challenge.dailyChallengeStartLevel) {
    _gameData->IncrementCurrentDailyChallengePopupCooldown();
  }
  const SpecialLevelsEventConfig& special = ABManager::SpecialLevelsEventConfig();
  if (special.specialLevelsEventEnabled && !isSpecialLoading && level >= special.specialLevelsEventStartLevel) {
    _gameData->IncrementCurrentSpecialLevelPopupCooldown();
  }
  if (!IsEnergyOn()) _LivesManager->AddLives(-1);
  _LivesManager->ForceStopUpdatingTimerText();
  _LevelManager->LoadAllLevels(false);
  // The tower, a daily challenge and a special level are all side levels to the race.
  MarkLevelForRace(isTowerMinigame || isChallengeLoading || isSpecialLoading);
  _BlackoutFader->GoToScene(isTowerMinigame ? "Tower Minigame" : "Game");
}

void HomeNavBarScreen::HideRemoveAdsButton() {
  // Hides the parent and not just the button, because the view gives the button a parent of its
  // own to be removed with it.
  if (noAdsBtn && noAdsBtn->Parent()) noAdsBtn->Parent()->SetActive(false);
}

// Returns false when there is no map, which tells the caller that the icon was not placed.
bool HomeNavBarScreen::ShowMetaOnSagaMap(Ref<Node> metaIcon, int levelIndex) {
  const Ref<NewSagaMap> map = NewSagaMap::Instance();
  if (!map) return false;
  map->ShowMetaOnSagaMap(metaIcon, levelIndex);
  return true;
}

// Also counts the episode race's screens and the race start popup. Without a frame the answer is
// false, and a manager that doesn't exist counts as showing nothing.
bool HomeNavBarScreen::CheckIfAnyPopupVisible() const {
  if (!_uiFrame) return false;
  const Ref<PiggyBankManager> piggy = PiggyBankManager::Instance;
  const Ref<EpisodeRaceManager> episodeRace = EpisodeRaceManager::Instance;
  return _uiFrame->IsVisible<GiftPanal>() || (piggy && piggy->GetIsAnyPiggyPopupVisible()) ||
         (episodeRace && episodeRace->GetIsAnyRaceVisible()) || _uiFrame->IsVisible<RemoveAdsPopup>() ||
         _uiFrame->IsVisible<DailyChallengePopup>() || _uiFrame->IsVisible<SpinningWheelPopupManager>() ||
         _uiFrame->IsVisible<SpecialLevelPopup>() || _uiFrame->IsVisible<BRRaceStartPopup>();
}

void HomeNavBarScreen::ShowHidePlayButton(bool val) {
  // With energy on a play button would start a level that costs neither energy nor a life: the spend button
  // stands in for both, and they stay hidden.
  if (IsEnergyOn()) {
    if (spendEnergyPlayButton) spendEnergyPlayButton->SetActive(val);
    if (playButton) playButton->SetActive(false);
    if (playButtonWithLevel) playButtonWithLevel->SetActive(false);
    return;
  }
  const Ref<Node> button = IsDioramaOn() ? playButtonWithLevel : playButton;
  if (button) button->SetActive(val);
}

// Targets come from the resting x and not from the current one, so repeated calls don't push the
// columns further out. A left column resting at 85 goes to -315. The running tweens are killed
// first, or a hide and a show would pull the same column both ways.
void HomeNavBarScreen::HideMetaButtons() {
  _leftTween.Kill();
  _rightTween.Kill();
  if (LeftHUD) _leftTween = Tween(LeftHUD).AnchoredMoveX(leftHUDDefaultX - kMetaButtonsSlide, kMetaButtonsSeconds);
  if (RightHUD) _rightTween = Tween(RightHUD).AnchoredMoveX(rightHUDDefaultX + kMetaButtonsSlide, kMetaButtonsSeconds);
}

void HomeNavBarScreen::ShowMetaButtons() {
  _leftTween.Kill();
  _rightTween.Kill();
  if (LeftHUD) _leftTween = Tween(LeftHUD).AnchoredMoveX(leftHUDDefaultX, kMetaButtonsSeconds);
  if (RightHUD) _rightTween = Tween(RightHUD).AnchoredMoveX(rightHUDDefaultX, kMetaButtonsSeconds);
}

// Shows the count as it was before the last level, then lets the newly won bubbles fly in. With a
// total of 130 and 30 just won, the label reads 100 until the flight starts a second later. With
// nothing new it shows the total at once.
void HomeNavBarScreen::MakeSpecialCurrencyAnimation() {
  const int total = _gameData->totalCollectedBubbles;
  const int last = _gameData->lastCollectedBubbles;
  if (last == 0) {
    if (specialCurrency1Text) specialCurrency1Text->text = std::to_string(total);
    return;
  }
  // Held at 0 for when more is noted as won than the total holds: 10 and 30 would give -20.
  const int from = std::max(0, total - last);
  if (specialCurrency1Text) specialCurrency1Text->text = std::to_string(from);
  // Cleared before the wait, so a second call doesn't play the same win again.
  _gameData->SetLastCollectedBubbles(0);
  AfterReal(kSpecialCurrencyDelaySeconds, [this, from, last] { MakeSpecialCurrencyAnimation(from, last); });
}

void HomeNavBarScreen::MakeSpecialCurrencyAnimation(int from, int amountToAdd) {
  if (specialCurrency1Text) specialCurrency1Text->text = std::to_string(from);
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  // The win starts at the view's earn position, and each flying unit is worth 1 bubble here,
  // unlike the 5 in ForceAddSpecialCurrency1.
  const Vec2 start = effects->PositionOf(levelCurrencyEarnPosition);
  effects->DoMovingElementsAnimation(amountToAdd, start.x, start.y, specialCurrency1Icon, specialCurrency1Text, 1,
                                     effects->specialCurrencyElement, kSpecialCurrencyIconsLimit, false, true);
}

void HomeNavBarScreen::ForceAddSpecialCurrency1() {
  constexpr int kForcedBubbles = 100;
  constexpr int kForcedIcons = 20;
  constexpr float kBubblesPerIcon = 5;
  // Granted before the effects panel is looked up, so the bubbles count even when there is no
  // panel to animate them. The 20 icons at 5 bubbles each make up the same 100.
  _gameData->AddCollectedBubbles(kForcedBubbles);
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  const Ref<Node> from = _sagamap && _sagamap->currentStage ? _sagamap->currentStage->node : Ref<Node>();
  // Without a map or a current stage the flight starts from the zero position.
  const Vec2 start = from ? effects->PositionOf(from) : Vec2{};
  effects->DoMovingElementsAnimation(kForcedIcons, start.x, start.y, specialCurrency1Icon, specialCurrency1Text,
                                     kBubblesPerIcon, effects->specialCurrencyElement, kSpecialCurrencyIconsLimit,
                                     false, true);
}

void HomeNavBarScreen::OnClickSpecialCurrency1() {
  if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) navBar->NavigateToScreen(kShopTab);
}

}  // namespace popcomb
