/*
 * Counts wrong shots down and carries a tower level to its end. A wrong shot that uses up the last
 * move blocks the cannon and, after a short delay, opens the more-moves popup; a revive then puts
 * moves back and unblocks the cannon, while a loss closes the level. `gameState` is the gate
 * throughout: the win and the loss check it first and change it before paying or showing anything,
 * so a repeated call does nothing. The display, the cannon and the ports are looked up at each
 * use, and a step whose partner is absent is skipped.
 */
#include <fmt/format.h>

#include <string>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/remove_banner_manager.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "levels/level_manager.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_in_game_ui_manager.h"
#include "ports/leagues.h"
#include "ports/weekly_quests.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

void BlockShooting(bool isBlocked) {
  if (const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance) cannon->ToggleIsCanShoot(!isBlocked);
}

}  // namespace

// Leaves `gameState` at InGame even when the moves run out, because a revive goes on with the same
// level and `Lose` accepts that state. With 1 move left, a wrong shot shows 0, blocks the cannon
// at once and opens the popup 0.5 seconds later.
void TowerGameManager::WrongShotDone() {
  if (gameState != GameState::InGame) return;
  if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayMeduimHaptic();
  --wrongeMovesLeft;
  const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance;
  if (display) display->UpdateMovesText(wrongeMovesLeft, true);
  if (wrongeMovesLeft > 0) return;
  BlockShooting(true);
  // The display is fetched again when the delay ends, so the callback holds no reference to one
  // that may be gone by then.
  After(kMoreMovesDelay, [] {
    if (const Ref<TowerInGameUIManager> ui = TowerInGameUIManager::Instance) ui->ShowMoreMovesPopup();
  });
}

// Adds to the count instead of setting it: 0 left and 5 extra gives 5. No state has to be
// restored, since running out of moves never left InGame.
void TowerGameManager::ReviveAndAddMoves(int valOfExtraMoves) {
  isWatchedExtraMovesRV = true;
  wrongeMovesLeft += valOfExtraMoves;
  if (const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance) {
    display->UpdateMovesText(wrongeMovesLeft, false);
  }
  BlockShooting(false);
}

// Sets the count to 1 so that the call below takes it to 0 and follows the ordinary out-of-moves
// path. The level is not lost here yet; the player still gets the more-moves popup.
void TowerGameManager::ForceLose() {
  wrongeMovesLeft = 1;
  WrongShotDone();
}

// The stars count even without a display. One call plays one star animation, whatever `val` is.
void TowerGameManager::AddStars(int val, Vec3 position, bool convertFromWorld, bool isMakeHaptic) {
  myStars += val;
  if (const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance) {
    display->DoStarAnimation(position, convertFromWorld, isMakeHaptic);
  }
}

// Accepts Bonus, the usual way in from the bonus stage, and InGame for a win without that stage.
void TowerGameManager::Win() {
  if (gameState != GameState::Bonus && gameState != GameState::InGame) return;
  const double elapsed = Time::Now() - levelStartTime;
  Orvane::HideBanner();
  if (const Ref<RemoveBannerManager> banner = RemoveBannerManager::Instance) banner->ShowHideBannerBuyButton(false);
  gameState = GameState::Win;

  // The reports must come before `NextLevel`, which moves the tower progress on; after it they
  // would carry the next level's number.
  const int level = _LevelManager->TowerLevel();
  if (level <= kLastReportedTowerLevel) {
    const int shots = TowerCannonManager::Instance ? TowerCannonManager::Instance->shotsDone : 0;
    Orvane::OnGameFinished(true, static_cast<float>(myStars), LevelReportName());
    Orvane::TrackDesignEvent(fmt::format("Attempts {}:Level {}", towerAnalyticsStr, level),
                             static_cast<float>(_LevelManager->GetCurrentLevelAttempts(true)));
    Orvane::TrackDesignEvent(fmt::format("Moves Used {}:Level {}", towerAnalyticsStr, level),
                             static_cast<float>(shots));
    Orvane::TrackDesignEvent(fmt::format("Level Time {}:Level {}", towerAnalyticsStr, level),
                             static_cast<float>(elapsed));
  }
  // The attempts have been reported above, so the count can be cleared now.
  _LevelManager->ResetLevelAttempts(true);
  _LevelManager->NextLevel(true);

  if (!ABManager::EnergyConfig().EnergySystemEnabled) _LivesManager->AddLives(1);

  const LeagueSystemConfig& leagues = ABManager::LeagueSystemConfig();
  if (leagues.leagueSystemEnabled) {
    // The saga's difficulty, as the home tab last set it for the saga level.
    int experience = leagues.xpAmountGain_NormalLevel;
    // Any difficulty other than Hard or SuperHard keeps the normal level's experience.
    if (_LevelManager->currentlevelDifficultyType == LevelDifficultyTypes::SuperHard) {
      experience = leagues.xpAmountGain_SuperHardLevel;
    } else if (_LevelManager->currentlevelDifficultyType == LevelDifficultyTypes::Hard) {
      experience = leagues.xpAmountGain_HardLevel;
    }
    if (const Ref<ILeagues> league = Ports::Leagues()) league->AddExperiencePoints(experience);
  }

  if (const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance) display->ShowWinPanel();
  GiveRewardOfMinigame(false);

  if (ABManager::QuestsConfig().WeeklyQuests) {
    if (const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests()) {
      const LevelDifficultyTypes difficulty = _LevelManager->currentlevelDifficultyType;
      quests->AddQuestValue(kQuestLevelsWon, 1);
      // `IsLastGameWon` still tells of the game before this one, so it must be set only after
      // these checks. After a loss, the first hard win adds just to the levels won; a second one
      // also adds 1 to the hard wins in a row.
      if (difficulty == LevelDifficultyTypes::Hard && IsLastGameWon) quests->AddQuestValue(kQuestHardWonInRow, 1);
      if (difficulty == LevelDifficultyTypes::SuperHard && IsLastGameWon) {
        quests->AddQuestValue(kQuestSuperHardWonInRow, 1);
      }
    }
    IsLastGameWon = true;
    Store::SetInt(kIsLastGameWonKey, 1);
  }
}

void TowerGameManager::GiveRewardOfMinigame(bool isRV) {
  // The whole reward is paid and reported, a part of none included, as the economy's reports expect.
  const TowerMinigameConfig& tower = ABManager::TowerMinigameConfig();
  _inventoryManager->AddCoins(tower.coinReward, CurrencyUsed::Non, "", PlacementType::TowerMinigame, "", isRV, "", 0, 0,
                              false);
  // The two arrays are paired by index, so their order must stay the same.
  const int rewards[] = {tower.booster1Reward, tower.booster2Reward, tower.booster3Reward};
  const InGameBooster boosters[] = {InGameBooster::booster1, InGameBooster::booster2, InGameBooster::booster3};
  for (int i = 0; i < 3; ++i) {
    _BoostersManager->EditBoosterCount(boosters[i], rewards[i], 0, CurrencyUsed::Non, "", PlacementType::TowerMinigame,
                                       "", isRV, "");
  }
}

// A bonus stage or a finished win cannot turn into a loss, as neither state passes this check.
void TowerGameManager::Lose() {
  if (gameState != GameState::InGame && gameState != GameState::Transition) return;
  gameState = GameState::Lose;
  BlockShooting(true);
  Orvane::OnGameFinished(false, static_cast<float>(myStars), LevelReportName());
  if (const Ref<TowerInGameUIManager> display = TowerInGameUIManager::Instance) display->ShowLosePanel();
  if (ABManager::QuestsConfig().WeeklyQuests) {
    const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests();
    // A streak of 9 is reset, one of 10 or more stays.
    if (quests && quests->GetQuestValue(kQuestWinStreak) < kWinsInARowKeptFrom) quests->ResetQuest(kQuestWinStreak);
    IsLastGameWon = false;
    Store::SetInt(kIsLastGameWonKey, 0);
  }
  // The ad threshold is compared with the level number outside the tower (`false`), not with the
  // tower level.
  if (!Orvane::IsNoAdsActive() && !_gameData->GetTemporaryNoAdsActive() &&
      _LevelManager->GetCurrentLevelNumber(false) >= ABManager::AdsSettingsConfig().firstLevelToShowFS) {
    Orvane::ShowInterstitial();
  }
}

}  // namespace popcomb
