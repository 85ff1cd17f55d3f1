/*
 * Turns the state of the game into one revive offer, shows the panels and buttons that fit it, and
 * hands the player's choice back to the game. Each opening gathers a ReviveSituation from the
 * running level, or from the tower when there is no level, and keeps the resulting _offer for the
 * click handlers. Free, coin and single-video choices revive straight from that offer. Staged
 * videos add to running totals instead and pay out when the player presses play.
 */
#include "play/more_moves_popup.h"

#include "economy/boosters_manager.h"
#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/shop_nav_bar_screen.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "kit/button.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "ports/tower_game.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {
namespace {

constexpr float kWatchedAlpha = 0.5F;

// Lets a view leave out a node: the win-streak panel, for one, may be empty, and its line in
// OnOpening then does nothing.
void SetActive(const Ref<Node>& node, bool isActive) {
  if (node) node->SetActive(isActive);
}

}  // namespace

void MoreMovesPopup::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  // The optional services may stay empty. Without an inventory manager coins are read from and
  // charged to _gameData; without a level manager the level number is 0.
  in.Optional(_inventoryManager);
  in(_gameData);
  in.Optional(_LevelManager);
  in.Optional(_boosterManager);
}

bool MoreMovesPopup::HasGame() const { return GameManager::Instance || Ports::TowerGame(); }

// A running level wins: with both a GameManager and a tower game present this is false, the same
// order Revive and LoseLevel follow.
bool MoreMovesPopup::IsTower() const { return !GameManager::Instance && Ports::TowerGame(); }

// With neither game it returns early with a count of zero. This is only part of what
// MakeReviveOffer needs; OnOpening fills in the rest.
ReviveSituation MoreMovesPopup::GameSituation() const {
  ReviveSituation situation;
  situation.openedCount = 0;
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) {
    const Ref<ITowerGame> tower = Ports::TowerGame();
    if (!tower) return situation;
    situation.isTower = true;
    situation.currentLevel = tower->GetTowerLevelNumber();
    situation.openedCount = tower->GetMoreMovesOpenedCount();
    return situation;
  }
  situation.currentLevel = game->currentLevel;
  if (InGameUIManager::sharedInstance)
    situation.openedCount = InGameUIManager::sharedInstance->currentMoreMovesOpenedCount;
  return situation;
}

// A tower game gets moves only: boosterCount and boosterToGiveType go no further than a level's
// GameManager. With no game it does nothing.
void MoreMovesPopup::Revive(int moves, int boosterCount) {
  if (const Ref<GameManager> game = GameManager::Instance) {
    game->ReviveAndAddMoves(moves, boosterToGiveType, boosterCount);
  } else if (const Ref<ITowerGame> tower = Ports::TowerGame()) {
    tower->ReviveAndAddMoves(moves);
  }
}

void MoreMovesPopup::LoseLevel() {
  if (const Ref<GameManager> game = GameManager::Instance) {
    game->Lose();
  } else if (const Ref<ITowerGame> tower = Ports::TowerGame()) {
    tower->Lose();
  }
}

bool MoreMovesPopup::IsRaceLevel() const { return raceLevel && raceLevel->IsCurrentLevelInRace(); }

std::string MoreMovesPopup::LevelText() const {
  return std::to_string(_LevelManager ? _LevelManager->GetCurrentLevelNumber(false) : 0);
}

std::string MoreMovesPopup::EventName(const std::string& name) const {
  // The tower's events carry its own level: "Revive Open Tower:Level 3".
  if (IsTower()) {
    const Ref<ITowerGame> tower = Ports::TowerGame();
    return name + " Tower:Level " + std::to_string(tower->GetTowerLevelNumber());
  }
  return name + ":Level " + LevelText();
}

std::string MoreMovesPopup::Placement(const std::string& name) const { return IsTower() ? name + " Tower" : name; }

void MoreMovesPopup::OnOpening() {
  const EGPConfig& config = ABManager::EGPConfig();
  // The counter and the list grow together, and OnClickClose lowers only the counter, so the
  // counter never passes the list's size. Warnings not yet shown carry over to the next opening.
  if (IsRaceLevel() && brraceProgressPanel) {
    targetProgressPanels.push_back(brraceProgressPanel);
    targetProgressCounter += 1;
  }
  // Staged progress belongs to one opening; totals left from an earlier one would otherwise be
  // paid out again.
  currentRVStagedIndex = 0;
  stagedMovesToAdd = 0;
  stagedBoostersToAdd = 0;

  ReviveSituation situation = GameSituation();
  // The index chosen last time goes in and the new one is stored below, so the next opening can go
  // on from it.
  situation.previousIndex = currentReviveCountIndex;
  situation.isRaceLevel = IsRaceLevel();
  situation.raceAllowsVideos = !raceLevel || raceLevel->IsCanShowRV();
  situation.usedFreeRevives = _gameData ? _gameData->usedFreeRevivesCount : 0;
  situation.freeRevivesCount = ABManager::_GeneralSettingsConfig().freeRevivesCount;
  situation.loseStreak = _gameData ? _gameData->currentLoseStreak : 0;
  situation.levelNumber = _LevelManager ? _LevelManager->GetCurrentLevelNumber(false) : 0;
  situation.booster1UnlockLevel = BoosterUnlockLevel(ABManager::BoostersSettingsConfig(), 0);
  situation.isOfferBoosterInRevive = ABManager::_GeneralSettingsConfig().isOfferBoosterInRevive;
  situation.winStreakEnabled = ABManager::WinStreakConfig().WinStreakEnabled;
  if (const Ref<GameManager> game = GameManager::Instance) {
    situation.isSagaLevel = !game->isUsingDailyChallengeLevel && !game->isUsingSpecialEventLevel;
  }
  _offer = MakeReviveOffer(config, situation);
  currentReviveCountIndex = _offer.index;
  _openedCount = situation.openedCount;

  SetActive(freeRevivePanel, _offer.showFreePanel);
  SetActive(normalRevivePanel, _offer.showPaidPanel);
  SetActive(reviveRVBtn, _offer.showVideoButton);
  SetActive(normalExitBtn, _offer.showNormalExit);
  SetActive(normalBg, _offer.showNormalExit);
  SetActive(streakExitBtn, _offer.showStreakExit);
  SetActive(streakBg, _offer.showStreakExit);
  SetActive(_WinStreakRewardPanelManager, _offer.showStreakPanel);

  Kit::SetButtonText(moreMovesCostText, std::to_string(_offer.price));
  Kit::SetButtonText(stagedGoldBtnText, std::to_string(_offer.price));
  for (const Ref<Label>& label : numberOfMovesToAddText) {
    if (label) label->text = "+" + std::to_string(_offer.moves);
  }
  UpdateCoinsText();

  SetActive(movesOnlyPanel, _offer.showMovesOnly);
  SetActive(movesAndBoosterPanel, _offer.showMovesAndBooster);
  // Picks the gift among the boosters whose unlock level has been reached. With unlock levels of,
  // say, 5, 10 and 15 at level 12, the candidates are booster1 and booster2.
  if (_offer.offersBooster) {
    isCanShowBoostersInRevive = true;
    std::vector<InGameBooster> candidates;
    for (const InGameBooster booster : {InGameBooster::booster1, InGameBooster::booster2, InGameBooster::booster3}) {
      const int unlockLevel = BoosterUnlockLevel(ABManager::BoostersSettingsConfig(), static_cast<int>(booster));
      if (situation.currentLevel >= unlockLevel) candidates.push_back(booster);
    }
    // With no candidate the earlier choice stays, booster1 to begin with, and its icon is still
    // shown.
    if (!candidates.empty()) boosterToGiveType = Random::Pick(candidates);
    for (const Ref<Image>& image : boostersImages) {
      if (image) image->sprite = ShownBoosterIcon(boosterToGiveType, _boosterManager.Get());
    }
    const std::string count = BoosterCountText(_offer.boosterCount);
    if (freeBoostersText) freeBoostersText->text = count;
    if (stagedGoldRewardBoosterCountText) stagedGoldRewardBoosterCountText->text = count;
  }

  Orvane::TrackDesignEvent(EventName("Revive Open") + ":index:" + std::to_string(_offer.index), 0);

  // The staged panels are taller: the popup stands a little higher.
  const Ref<RectTransform> rect = RectOf(node);
  if (_offer.isStaged && rect) {
    Tween(rect).AnchoredMoveY(kStagedLift, kStagedLiftSeconds).Relative();
  }
  // Comes last, because it may hide the reward panels switched on above.
  ApplyStagedLayout();
}

// Redraws the staged panels from currentRVStagedIndex. It runs at each opening and again after
// each staged reward, so it must bear repeating within one opening.
void MoreMovesPopup::ApplyStagedLayout() {
  const EGPConfig& config = ABManager::EGPConfig();
  const int stages = StageCount(config, static_cast<int>(stagedReviveMovesAndBoostersPanel.size()));
  const StagedLayout layout = MakeStagedLayout(config, _offer, currentRVStagedIndex, stages, isCanShowBoostersInRevive);
  SetActive(stagedBgPanel, layout.showPanels);
  SetActive(stagedRVRevivesPanel, layout.showPanels);
  SetActive(stagedRevivesButtonsPanel, layout.showPanels);
  if (!_offer.isStaged) return;
  if (stagedBgPanel && stagedBgPanel->IsActiveSelf()) {
    SetActive(movesOnlyPanel, false);
    SetActive(movesAndBoosterPanel, false);
  }
  SetActive(stagedReviveExitButton, layout.showExitButton);
  SetActive(watchAdTitle, layout.showWatchAdTitle);
  SetActive(stagedGoldBtn, layout.showGoldButton);
  SetActive(rewardCollectedTitle, layout.showRewardCollectedTitle);
  SetActive(allRewardsCollectedTitle, layout.showAllCollectedTitle);
  SetActive(stagedGoldRewardBoosterObj, layout.showGoldRewardBooster);
  SetActive(stagedWatchAdbtn, layout.showWatchAd);
  SetActive(stagedWatchAnotherAdbtn, layout.showWatchAnother);
  SetActive(stagedPlayBtn, layout.showPlay);
  // Done once: _isPlayMoved keeps later redraws from moving the button again. The pivot and
  // anchors are set before the position, which is measured from them.
  if (layout.playTakesWatchPlace && stagedPlayBtn && stagedWatchAdbtn && !_isPlayMoved) {
    // The play button takes the watch button's place.
    stagedPlayBtn->SetParent(stagedWatchAdbtn->Parent());
    const Ref<RectTransform> play = RectOf(stagedPlayBtn);
    const Ref<RectTransform> watch = RectOf(stagedWatchAdbtn);
    if (play && watch) {
      play->SetPivot(watch->Pivot());
      play->SetAnchors(watch->GetAnchors());
      play->SetAnchoredPosition(watch->AnchoredPosition());
    }
    stagedPlayBtn->SetSiblingIndex(stagedWatchAdbtn->SiblingIndex());
    _isPlayMoved = true;
  }
  // The list starts at one stage, so two stages read entry 1. A count outside the list leaves the
  // spacing as it was.
  if (stagedRevivesLayoutGroup && stages > 0 && stages <= static_cast<int>(stagedRevivesLayoutSpacingArray.size())) {
    stagedRevivesLayoutGroup->spacing = stagedRevivesLayoutSpacingArray[static_cast<size_t>(stages - 1)];
  }
  // Gives an empty reference past the end, which the uses below test for. The arrow list is one
  // shorter than the cards: with three cards, j = 2 finds no arrow.
  const auto at = [](const auto& list, size_t j) { return j < list.size() ? list[j] : decltype(list[0]){}; };
  for (size_t j = 0; j < stagedReviveMovesAndBoostersPanel.size(); ++j) {
    const bool isShown = j < layout.cards.size();
    SetActive(at(stagedReviveMovesAndBoostersPanel, j), isShown);
    if (const Ref<AlphaGroup> arrow = at(stagedReviveArrows, j)) {
      arrow->node->SetActive(isShown && j + 1 < layout.cards.size());
    }
    if (!isShown) continue;
    const StageCard& card = layout.cards[j];
    if (card.watched) {
      if (const Ref<AlphaGroup> group = at(stagedReviveMovesAndBoostersCanvasGroups, j)) group->alpha = kWatchedAlpha;
      SetActive(at(stagedReviveAdIcons, j), false);
      if (const Ref<AlphaGroup> arrow = at(stagedReviveArrows, j)) arrow->alpha = kWatchedAlpha;
    }
    if (const Ref<Label> moves = at(stagedReviveMovesTexts, j)) moves->text = card.movesText;
    if (const Ref<Label> boosters = at(stagedReviveBoostersTexts, j)) boosters->text = card.boostersText;
    SetActive(at(stagedReviveMovesParents, j), card.showMoves);
    SetActive(at(stagedReviveBoostersParents, j), card.showBoosters);
  }
}

void MoreMovesPopup::UpdateCoinsText() {
  if (!playercoinsText) return;
  if (_inventoryManager) {
    playercoinsText->text = std::to_string(_inventoryManager->GetCoins());
  } else if (_gameData) {
    playercoinsText->text = std::to_string(_gameData->coins);
  }
}

void MoreMovesPopup::OnShopScreenClosed() { UpdateCoinsText(); }

void MoreMovesPopup::OnCreated() { Ports::MoreMovesOffer() = Ref<ILevelCoinOffer>(this); }

bool MoreMovesPopup::IsOfferVisible() const { return GetState() != Ombrelix::ScreenState::Closed && node->IsActive(); }

// The count raised here is what the next OnOpening passes on as usedFreeRevives. A free revive
// passes 0 boosters whatever the offer holds.
void MoreMovesPopup::OnClickFreeRevive() {
  if (_gameData) _gameData->IncrementUsedFreeRevives();
  Revive(_offer.moves, 0);
  UI_Close();
}

// Checks the coins, then the game, then revives and charges. Too few coins leaves the popup open
// under the shop, so the player can buy and press again; exactly the price is enough.
void MoreMovesPopup::OnClickGetMovesByHardCurrency() {
  const int price = _offer.price;
  const int coins = _inventoryManager ? _inventoryManager->GetCoins() : (_gameData ? _gameData->coins : 0);
  if (coins < price) {
    Orvane::TrackDesignEvent(EventName("Revive Shop Opened"), 0);
    if (EffectsPanel::Instance) EffectsPanel::Instance->ShowNotEnoughCoinsMessage();
    OpenShop(_uiFrame, {});
    return;
  }
  // Without a game there is nothing to receive the moves, so it closes before taking coins.
  if (!HasGame()) {
    UI_Close();
    return;
  }
  Orvane::TrackDesignEvent(EventName("Revive Use") + ":Coin:index:" + std::to_string(_offer.index), 0);
  Revive(_offer.moves, _offer.boosterCount);
  // The step comes from the count of openings: a count of 2 reports egp_step_2.
  const std::string step = "egp_step_" + std::to_string(_openedCount);
  if (_inventoryManager) {
    _inventoryManager->AddCoins(-price, CurrencyUsed::Coin, "", PlacementType::ExtraMoves, "", false, step, 0, 0, true);
  } else {
    _gameData->AddCoinsWithTracking(-price, 0, CurrencyUsed::Coin, "", PlacementType::ExtraMoves, "", step, 0);
  }
  UI_Close();
}

void MoreMovesPopup::OnClickWatchRV() {
  WatchRewardedVideo(this, Placement("AddMoreMovesRV"), [this] {
    Orvane::TrackDesignEvent(EventName("Revive Use") + ":RV:index:" + std::to_string(_offer.index), 0);
    Revive(_offer.moves, _offer.boosterCount);
    UI_Close();
  });
}

// Adds one stage to the totals without reviving; OnClickPlayStaged pays them out. Stages worth 3
// moves, then 2 moves and 1 booster, leave totals of 5 and 1 after both.
void MoreMovesPopup::OnClickRVStaged() {
  WatchRewardedVideo(this, Placement("StagedRV"), [this] {
    const EGPConfig& config = ABManager::EGPConfig();
    const int stages = StageCount(config, static_cast<int>(stagedReviveMovesAndBoostersPanel.size()));
    const int s = currentRVStagedIndex;
    // Guards the config lists below against a reward that arrives after the last stage.
    if (s >= stages) return;
    Orvane::TrackDesignEvent(EventName("Revive Use") + ":RV:index:" + std::to_string(s), 0);
    stagedMovesToAdd += config.RV_STAGE_MOVES_COUNTS[static_cast<size_t>(s)];
    stagedBoostersToAdd += config.RV_STAGE_BOOSTERS_COUNTS[static_cast<size_t>(s)];
    const size_t stage = static_cast<size_t>(s);
    if (claimedMarkTemplate && stage < stagedReviveAdIcons.size() && stagedReviveAdIcons[stage]) {
      const Ref<Node> icon = stagedReviveAdIcons[stage];
      // The mark goes beside the icon, not under it, since the redraw below hides a watched card's
      // icon and would hide a child with it.
      const Ref<Node> mark = Instantiate(claimedMarkTemplate, icon->Parent());
      mark->SetActive(true);
      const Ref<RectTransform> markRect = RectOf(mark);
      const Ref<RectTransform> iconRect = RectOf(icon);
      if (markRect && iconRect) markRect->SetAnchoredPosition(iconRect->AnchoredPosition());
    }
    if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
    currentRVStagedIndex += 1;
    ApplyStagedLayout();
  });
}

void MoreMovesPopup::OnClickPlayStaged() {
  Revive(stagedMovesToAdd, stagedBoostersToAdd);
  UI_Close();
}

// Each click spends one race warning before a close counts. With the counter at 2, two clicks show
// the warning and the third closes the popup, reports the cancel and loses the level.
void MoreMovesPopup::OnClickClose() {
  if (targetProgressCounter > 0) {
    const Ref<Node> warning = targetProgressPanels[static_cast<size_t>(targetProgressCounter - 1)];
    SetActive(warning, true);
    targetProgressCounter -= 1;
    return;
  }
  UI_Close();
  Orvane::TrackDesignEvent(EventName("Revive Cancel") + ":index:" + std::to_string(_offer.index), 0);
  LoseLevel();
}

}  // namespace popcomb
