/*
 * Leads a level from a cleared grid to its result. A plain level goes straight to StartBonus;
 * zoning and puzzle levels pass through LoadNextZoningLevel, which prepares the next record and
 * turns to StartBonus when none is left. gameState guards the steps: StartBonus needs InGame, Win
 * takes InGame or Bonus, Lose takes InGame or Transition, so repeating one of these calls does
 * nothing. Beside this runs the zone lock: ReadZoningLockData sets its target, BubbleCollected
 * counts toward it, and LoadNextZoningLevel judges the count before it moves on.
 */
#include <fmt/format.h>

#include <string>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/remove_banner_manager.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "grid/grid_manager.h"
#include "grid/zoning_lock_manager.h"
#include "grid/zoning_progress_ui_manager.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/spawn_collectable_coin_manager.h"
#include "ports/daily_levels.h"
#include "ports/leagues.h"
#include "ports/level_rewards.h"
#include "ports/race_level.h"
#include "ports/weekly_quests.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/sdk/orvane.h"
#include "services/settings/settings_screens.h"
#include "shooting/cannon_manager.h"
#include "shooting/multiplier_manager.h"

namespace popcomb {

void GameManager::AddStars(int val, Vec3 position, bool isMakeHaptic) {
  myStars += val;
  // One star flies whatever the value: every caller passes 1.
  if (InGameUIManager::sharedInstance) InGameUIManager::sharedInstance->DoStarAnimation(position, true, isMakeHaptic);
}

// A repeated report of the same cleared grid is dropped here once the zone routine has set
// Transition or StartBonus has set Bonus.
void GameManager::BubbleGridFinished() {
  if (gameState != GameState::InGame) return;
  if (isZoningLevel || isPuzzleLevel) {
    StartRoutine(LoadNextZoningLevel(false));
    return;
  }
  StartBonus();
}

// Reached from a cleared plain level and from LoadNextZoningLevel after the last zone. The state
// changes before the grid, the cannon and the display are told, so a call that comes back during
// those steps finds Bonus and leaves.
void GameManager::StartBonus() {
  if (gameState != GameState::InGame) return;
  gameState = GameState::Bonus;
  if (ABManager::RemoteSettingsConfig().Multipliers && MultiplierSpawnerManager::Instance) {
    MultiplierSpawnerManager::Instance->HideAllMultipliers();
  }
  if (GridManager::Instance) GridManager::Instance->StartBonusStage();
  if (const Ref<CannonManager> cannon = CannonManager::Instance) {
    // A lose check may have closed shooting while the clearing ball flew; the bonus balls must fire.
    cannon->isCanShoot = true;
    cannon->StartBonusStage();
  }
  if (InGameUIManager::sharedInstance) InGameUIManager::sharedInstance->StartBonusStage();
}

// False without a level manager, so callers may use _LevelManager freely once this has returned
// true.
bool GameManager::IsLevelInList() const {
  return _LevelManager && _LevelManager->GetCurrentLevelNumber(false) <= _LevelManager->MaxLevelSOSInFolder;
}

// Reads the level number afresh on each call, so the answer can change as soon as the level
// manager moves on; Win therefore asks before NextLevel.
bool GameManager::IsStreakCountedLevel() const {
  const DynamicDifficultyConfig& difficulty = ABManager::DynamicDifficultyConfig();
  // After the last zone the current record is gone; the base record holds the same flag.
  const std::shared_ptr<LevelInfo>& record = _LevelInfo ? _LevelInfo : _OriginalLevelInfo;
  return difficulty.dynamicDifficultyEnabled && !isPuzzleLevel && !isUseSpecificLevel && _LevelManager && record &&
         !record->isBWLevel &&
         _LevelManager->GetCurrentLevelNumber(false) >= difficulty.minLevelToActivateDynamicDifficulty;
}

// The order of the steps matters: number, attempts and streak are read and reported while the
// level manager still stands on the won level, and only then are the attempts reset and the level
// advanced. Challenge and special levels are finished by FinishDailyLevel.
void GameManager::Win(int collectedBubbles) {
  if (gameState != GameState::InGame && gameState != GameState::Bonus) return;
  const double now = Time::Now();
  Orvane::HideBanner();
  if (const Ref<RemoveBannerManager> banner = RemoveBannerManager::Instance) banner->ShowHideBannerBuyButton(false);
  // Between the win and the level-complete screen a restart would play the next level, and quitting would lose
  // the stars: the level's settings close here and cannot open again.
  if (InGameUIManager::sharedInstance) {
    const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
    const Ref<SettingsNavBarScreenInGame> settings = frame ? frame->GetScreen<SettingsNavBarScreenInGame>() : nullptr;
    if (settings && settings->GetState() == Ombrelix::ScreenState::Opened) frame->Close<SettingsNavBarScreenInGame>();
  }
  // This number and the list check are taken before NextLevel, so the events below name the level
  // that was won.
  const int level = _LevelManager ? _LevelManager->GetCurrentLevelNumber(false) : currentLevel;
  const bool isLevelInList = IsLevelInList();
  if (collectedBubbles != 0) {
    _gameData->AddCollectedBubbles(collectedBubbles);
    _gameData->SetLastCollectedBubbles(collectedBubbles);
    if (isLevelInList) {
      Orvane::TrackDesignEvent(fmt::format("Collected Bubbles:Level {}", level), static_cast<float>(collectedBubbles));
    }
  }
  gameState = GameState::Win;
  _gameData->ModifyLoseStreak(0, true);
  const bool isSaga = !isUseSpecificLevel && _LevelManager;
  if (isSaga) {
    const int attempts = _LevelManager->GetCurrentLevelAttempts(false);
    // Past this limit only the reports stop; attempts, streak and the step to the next level still
    // follow below.
    if (level <= kLastReportedSagaLevel) {
      Orvane::OnGameFinished(true, static_cast<float>(myStars), std::to_string(level));
      if (isLevelInList) {
        Orvane::TrackDesignEvent(fmt::format("Attempts:Level {}", level), static_cast<float>(attempts));
        Orvane::TrackDesignEvent(fmt::format("Moves Used:Level {}", level), static_cast<float>(MovesUsed));
        Orvane::TrackDesignEvent(fmt::format("Level Time :Level {}", level), static_cast<float>(now - levelStartTime));
        if (level >= 5) {
          Orvane::TrackDesignEvent(fmt::format("Level Boosters :Level {}:1", level),
                                   static_cast<float>(_gameData->booster1Count));
          Orvane::TrackDesignEvent(fmt::format("Level Boosters :Level {}:2", level),
                                   static_cast<float>(_gameData->booster2Count));
          Orvane::TrackDesignEvent(fmt::format("Level Boosters :Level {}:3", level),
                                   static_cast<float>(_gameData->booster3Count));
        }
      }
    }
    _gameData->AddLevelAttempt(attempts);
    // Must stay above NextLevel. If streaks count from level 10, a win on level 9 would be judged
    // as level 10 after the step and would raise the streak.
    if (IsStreakCountedLevel()) _gameData->ModifyWinStreak(1);
    // Counted against the level just won, before the level moves on.
    if (const Ref<IWinStreakReward> streak = Ports::WinStreakReward()) streak->IncrementWinStreakReward();
    _LevelManager->ResetLevelAttempts(false);
    _LevelManager->NextLevel(false);
  }
  FinishDailyLevel();
  if (!ABManager::EnergyConfig().EnergySystemEnabled) _LivesManager->AddLives(1);
  if (!isUsingDailyChallengeLevel && !isUsingSpecialEventLevel) AddWinExperience();
  // Only the confetti, the sound and the panel wait for the balls; quests, coins and the race are
  // settled below without waiting for the panel.
  StartRoutine(WaitForBallsToFallAndWin());
  if (isSaga && ABManager::QuestsConfig().WeeklyQuests) {
    if (const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests()) {
      const int fewMoves = ABManager::RemoteSettingsConfig().Zoning ? kMovesForQuickWinZoning : kMovesForQuickWin;
      const LevelDifficultyTypes difficulty = _LevelManager->currentlevelDifficultyType;
      quests->AddQuestValue(kQuestLevelsWon, 1);
      // The limit itself still counts: without zoning, 20 moves earn the quest and 21 do not.
      if (MovesUsed <= fewMoves) quests->AddQuestValue(kQuestFewMovesWin, 1);
      quests->AddQuestValue(kQuestWinStreak, 1);
      // IsLastGameWon still holds the earlier result here, because it is set to true only after
      // these tests. Setting it sooner would let a single win pass as two in a row.
      if (difficulty == LevelDifficultyTypes::Hard && IsLastGameWon) quests->AddQuestValue(kQuestHardWonInRow, 1);
      if (difficulty == LevelDifficultyTypes::SuperHard && IsLastGameWon) {
        quests->AddQuestValue(kQuestSuperHardWonInRow, 1);
      }
    }
    IsLastGameWon = true;
    Store::SetInt(kIsLastGameWonKey, 1);
  }
  const Ref<SpawnCollectableCoinManager> coins = SpawnCollectableCoinManager::Instance;
  // Credited without a wallet announcement: the level scene shows no wallet.
  if (ABManager::SpawnCoinConfig().isUseSpawnCoin && coins && _InventoryManager) {
    // Does not depend on isSaga, so coins collected in challenge and special levels are credited
    // too.
    _InventoryManager->AddCoins(coins->GetCollectedCoins(), CurrencyUsed::Non, "", PlacementType::GameCollectedCoin, "",
                                false, "", 0, 0, false);
  }
  if (const Ref<IRaceLevel> race = Ports::RaceOfCurrentLevel()) race->LevelWon();
}

// A difficulty other than Hard or SuperHard earns the normal amount.
void GameManager::AddWinExperience() {
  const LeagueSystemConfig& leagues = ABManager::LeagueSystemConfig();
  if (!leagues.leagueSystemEnabled || !_LevelManager) return;
  const Ref<ILeagues> league = Ports::Leagues();
  if (!league) return;
  switch (_LevelManager->currentlevelDifficultyType) {
    case LevelDifficultyTypes::SuperHard: league->AddExperiencePoints(leagues.xpAmountGain_SuperHardLevel); break;
    case LevelDifficultyTypes::Hard: league->AddExperiencePoints(leagues.xpAmountGain_HardLevel); break;
    default: league->AddExperiencePoints(leagues.xpAmountGain_NormalLevel); break;
  }
}

// Does nothing on a saga level, and the challenge flag takes precedence if both are set. The
// reports go out before the challenge or special level is told it is finished, while currentLevel
// still names the played day.
void GameManager::FinishDailyLevel() {
  if (isUsingDailyChallengeLevel) {
    Orvane::OnGameFinished(true, static_cast<float>(myStars), LevelLabel());
    Orvane::TrackDesignEvent(fmt::format("Daily Challenge Moves Used::Day {}", currentLevel),
                             static_cast<float>(MovesUsed));
    if (const Ref<IDailyChallengeLevels> challenge = Ports::DailyChallengeLevels()) challenge->ChallengeFinished();
  } else if (isUsingSpecialEventLevel) {
    Orvane::OnGameFinished(true, static_cast<float>(myStars), LevelLabel());
    const char* name = isUsingSpecialEventSecretLevel ? "Daily Special Secret Level" : "Daily Special Level";
    Orvane::TrackDesignEvent(fmt::format("{} Moves Used::Day {}", name, currentLevel), static_cast<float>(MovesUsed));
    if (const Ref<ISpecialLevels> special = Ports::SpecialLevels()) special->SpecialLevelFinished();
  }
}

// Holds the panel back until the cannon may shoot again or is gone. With ExtraMovesCollector on,
// the fixed one-second delay falls away and only that condition remains. The cannon is fetched
// anew after the wait, since it may have gone meanwhile.
Routine GameManager::WaitForBallsToFallAndWin() {
  if (!ABManager::RemoteSettingsConfig().ExtraMovesCollector) co_await Seconds(kWinPanelDelay);
  co_await Until([] { return !CannonManager::Instance || CannonManager::Instance->isCanShoot; });
  if (const Ref<CannonManager> cannon = CannonManager::Instance) {
    for (const Ref<Node>& confetti : cannon->winConfetti) {
      if (confetti) confetti->SetActive(true);
    }
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
  if (InGameUIManager::sharedInstance) InGameUIManager::sharedInstance->ShowWinPanel();
}

// Transition is accepted because a lock that failed to open leaves the level in that state while
// the offer is shown. Bonus is refused: the grid is already cleared then, and only a win can
// follow.
void GameManager::Lose() {
  if (gameState != GameState::InGame && gameState != GameState::Transition) return;
  gameState = GameState::Lose;
  if (CannonManager::Instance) CannonManager::Instance->isCanShoot = false;
  _gameData->ModifyLoseStreak(1, false);
  Orvane::OnGameFinished(false, static_cast<float>(myStars), LevelLabel());
  const DynamicDifficultyConfig& difficulty = ABManager::DynamicDifficultyConfig();
  // With isDeductWinStreakOnReviveOnly set, the loss itself costs no streak, and the deduction is
  // left to ReviveAndAddMoves.
  if (IsStreakCountedLevel() && !difficulty.isDeductWinStreakOnReviveOnly) {
    _gameData->ModifyWinStreak(-difficulty.winStreakToDeductOnLose);
  }
  if (InGameUIManager::sharedInstance) InGameUIManager::sharedInstance->ShowLosePanel();
  const bool isSaga = !isUseSpecificLevel && _LevelManager;
  if (const Ref<IWinStreakReward> streak = Ports::WinStreakReward(); isSaga && streak) streak->ResetWinStreakReward();
  if (isSaga && ABManager::QuestsConfig().WeeklyQuests) {
    const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests();
    if (quests && quests->GetQuestValue(kQuestWinStreak) < kWinsInARowKeptFrom) {
      quests->ResetQuest(kQuestWinStreak);
    }
    IsLastGameWon = false;
    Store::SetInt(kIsLastGameWonKey, 0);
  }
  // Either kind of no-ads, lasting or temporary, is enough to suppress the ad.
  if (!Orvane::IsNoAdsActive() && !_gameData->GetTemporaryNoAdsActive() &&
      currentLevel >= ABManager::AdsSettingsConfig().firstLevelToShowFS) {
    Orvane::ShowInterstitial();
  }
  // IsLevelInList also vouches for _LevelManager, which the event below uses without a test of its
  // own.
  if (!ABManager::EnergyConfig().EnergySystemEnabled && _LivesManager->GetCurrentLives() <= 0 &&
      !_LivesManager->IsInfiniteLivesActive() && IsLevelInList()) {
    Orvane::TrackDesignEvent(fmt::format("Zero Lives:Level {}", _LevelManager->GetCurrentLevelNumber(false)), 0);
  }
}

void GameManager::ReviveAndAddMoves(int valOfExtraMoves, InGameBooster boosterToGive, int boosterToGiveCount) {
  const DynamicDifficultyConfig& difficulty = ABManager::DynamicDifficultyConfig();
  const std::shared_ptr<LevelInfo>& record = _LevelInfo ? _LevelInfo : _OriginalLevelInfo;
  // Challenge and special levels lower the streak too.
  // A race level keeps the streak that the race set at its start.
  const bool isCounted = difficulty.dynamicDifficultyEnabled && !isPuzzleLevel && record && !record->isBWLevel &&
                         currentLevel >= difficulty.minLevelToActivateDynamicDifficulty && !Ports::RaceOfCurrentLevel();
  // isWatchedExtraMovesRV tells whether an earlier revive has already been charged, so it is set
  // only after this test. With a loss deduction of 2 and a factor of 3, the first revive takes 6;
  // the second takes 6 more unless isSingleSkillDeductPerTrial is on.
  if (isCounted && (!isWatchedExtraMovesRV || !difficulty.isSingleSkillDeductPerTrial)) {
    _gameData->ModifyWinStreak(-difficulty.winStreakToDeductOnLose * difficulty.winStreakToDeductFactor);
  }
  isWatchedExtraMovesRV = true;
  if (CannonManager::Instance) CannonManager::Instance->AddMoreMovesRevive(valOfExtraMoves);
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  // The extra moves are granted whatever the outcome here. A booster the current level has not
  // unlocked yet is not handed out.
  if (boosterToGiveCount > 0 && bar && _boosterManager && ABManager::GeneralSettingsConfig().isOfferBoosterInRevive &&
      currentLevel >= _boosterManager->GetBoosterUnlockLevel(boosterToGive)) {
    bar->DoBoosterAnimation(boosterToGive, boosterToGiveCount);
    // Added to what the slot has, so an unused earlier shot or the tutorial's unlimited ones stay.
    bar->AddFreeBooster(boosterToGive, boosterToGiveCount);
  }
}

// Raising the count to the total makes the restarted routine pass its count check instead of
// showing the offer again.
void GameManager::ForceOpenLockByRV() {
  currentCollectedBubblesCount = totalZoningLockCount;
  StartRoutine(LoadNextZoningLevel(true));
}

// Counts only while a lock stands and counting is switched on, so bubbles collected after the
// opening change nothing. With a total of 30, the 29th bubble leaves 1 and the 30th leaves 0,
// which opens the lock.
void GameManager::BubbleCollected() {
  if (!currentZoningLock || !isCanCountInLock) return;
  ++currentCollectedBubblesCount;
  if (isZoningLevel && InGameUIManager::sharedInstance) {
    InGameUIManager::sharedInstance->UpdateZoningSliderText(currentCollectedBubblesCount, totalZoningLockCount);
  }
  const int left = totalZoningLockCount - currentCollectedBubblesCount;
  currentZoningLock->UpdateZoningLockText(left);
  if (left <= 0) {
    // The lock opens at once and play goes on in the same zone.
    currentZoningLock->DestroyLock(false);
    // With no lock left, LoadNextZoningLevel later skips its waits and the destroy call, while the
    // count, already at the total, passes its check.
    currentZoningLock = nullptr;
  }
}

// Derives the lock's target from the grid's bubble total for this phase, so the grid must know its
// bubbles before this runs. Without a grid the calculation starts from 0 bubbles.
void GameManager::ReadZoningLockData() {
  if (!_LevelInfo) return;
  const int bubbles = GridManager::Instance ? GridManager::Instance->GetTotalBubblesInPhase() : 0;
  totalZoningLockCount =
      ZoningLockCount(_LevelInfo->zoningLockPercentage, bubbles, _LevelInfo->zoningLockExtraModification);
  // Without this reset a new zone would start with the bubbles of the zone before already counted.
  currentCollectedBubblesCount = 0;
  if (!zoningLock) return;
  const Ref<Node> lock = Instantiate(zoningLock);
  currentZoningLock = lock->Get<ZoningLockManager>();
  if (currentZoningLock) currentZoningLock->InitZoningLockManager(totalZoningLockCount, false);
}

// Reports how many cells were still filled when the lock opened. An opening with isByRv set, or a
// level outside the list, sends nothing.
void GameManager::LockGotUnlocked(bool isByRv) {
  if (isByRv || !IsLevelInList()) return;
  int left = 0;
  if (const Ref<GridManager> grid = GridManager::Instance) {
    const CellArray<Ref<Node>>& cells = grid->GetGrid();
    for (int c = 0; c < cells.Columns(); ++c) {
      for (int r = 0; r < cells.Rows(); ++r) left += cells.At(c, r) ? 1 : 0;
    }
  }
  // The index is -1 in the first zone, so adding 2 labels that zone 1, and index 0 becomes 2.
  Orvane::TrackDesignEvent(
      fmt::format("Lock over filled:Level {}-{}", _LevelManager->GetCurrentLevelNumber(false), currentPhaseIndex + 2),
      static_cast<float>(left));
}

// Ends in one of two ways. If the count falls short, the lock fails, the offer appears and the
// routine stops with the state still at Transition; ForceOpenLockByRV can then start it again.
// Otherwise the lock goes, the next zone is prepared and play resumes, or the bonus stage begins.
Routine GameManager::LoadNextZoningLevel(bool isByRv) {
  gameState = GameState::Transition;
  const Ref<GridManager> grid = GridManager::Instance;
  if (currentZoningLock && !isPuzzleLevel) {
    // The last shot's booster ball ends first; then the grid goes back up to its ceiling line and settles.
    co_await Until([] { return !CannonManager::Instance || !CannonManager::Instance->GetIsSpecialBubbleInUse(); });
    co_await Seconds(kZoneLockWait);
    // The lock is tested again because a bubble collected during the waits may have opened it. The
    // running camera movement is stopped before its handle is replaced, or two movements would
    // steer at once.
    if (currentZoningLock && grid && grid->topFrame) {
      grid->cameraMovementCR.Stop();
      grid->cameraMovementCR = grid->StartRoutine(grid->MoveToMinY(0, grid->topFrame->Position().y, true));
    }
    // The count is judged only when no bubble is falling any more; a lock that opens meanwhile
    // ends the wait early.
    co_await Until([this, grid] { return !currentZoningLock || !grid || grid->currentFallingBubbles <= 0; });
  }
  // Puzzle phases move on without a count. With 24 of 30 bubbles collected, the event below
  // reports 6 left.
  if (currentCollectedBubblesCount < totalZoningLockCount && !isPuzzleLevel) {
    if (currentZoningLock) currentZoningLock->LockFailedToOpen();
    if (IsLevelInList()) {
      Orvane::TrackDesignEvent(fmt::format("Lock Count Left:Level {}-{}", _LevelManager->GetCurrentLevelNumber(false),
                                           currentPhaseIndex + 2),
                               static_cast<float>(totalZoningLockCount - currentCollectedBubblesCount));
    }
    co_await Seconds(kLockOfferDelay);
    // The state stays Transition until the offer opens the lock or loses the level.
    if (InGameUIManager::sharedInstance) InGameUIManager::sharedInstance->ShowOpenLockPopup();
    co_return;
  }
  // Already null when BubbleCollected opened the lock during play, so it is not destroyed twice.
  if (currentZoningLock) currentZoningLock->DestroyLock(isByRv);
  currentZoningLock = nullptr;
  if (CannonManager::Instance) CannonManager::Instance->CreateConfetti();
  // Goes from -1 to 0 after the first zone, and the progress display receives the new index.
  ++currentPhaseIndex;
  if (ZoningProgressUIManager::Instance) ZoningProgressUIManager::Instance->ProgressToPhase(currentPhaseIndex);
  InitiateGameManager(true);
  // Set before the record is tested, because StartBonus leaves at once unless the state is InGame.
  gameState = GameState::InGame;
  // No record means the last zone is done, so neither the ad nor the camera movement below takes
  // place.
  if (!_LevelInfo) {
    StartBonus();
    co_return;
  }
  // The ad is only scheduled here, so the new zone is open for play during the two seconds before
  // it.
  if (!Orvane::IsNoAdsActive() && !_gameData->GetTemporaryNoAdsActive()) {
    After(kZoneInterstitialDelay, [] { Orvane::ShowInterstitial(); });
  }
  if (grid) {
    // A grid that reports no nearest bubble leaves the camera movement as it is.
    if (const Ref<Node> nearest = grid->GetMostNearBubbleAccuratly()) {
      grid->cameraMovementCR.Stop();
      grid->cameraMovementCR = grid->StartRoutine(grid->MoveToMinY(0, nearest->Position().y, false));
    }
  }
}

}  // namespace popcomb
