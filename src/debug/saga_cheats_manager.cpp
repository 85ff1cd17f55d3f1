/*
 * Carries out the cheats of the home screen's canvas. Most handlers look up one manager through
 * its Instance and do nothing when it is absent; others use the injected managers, which must be
 * set by then. The longer ones work on saved state: they skip levels and rebuild the map, finish
 * quests, or move a stored start time back so that time seems to have passed. On the first frame
 * the canvas is shown or hidden by "DebugMode", and a routine then moves it under the home screen.
 */
#include "debug/saga_cheats_manager.h"

#include <algorithm>
#include <charconv>

#include "debug/fps_pop.h"
#include "economy/energy_manager.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/piggy_bank_manager.h"
#include "engine/clock/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/store/store.h"
#include "events/episode_race/episode_race_manager.h"
#include "events/leagues/leagues_manager.h"
#include "events/race/br_race_indicator.h"
#include "events/race/br_race_manager.h"
#include "home/diorama_system_manager.h"
#include "home/gallery_scroll_manager.h"
#include "home/home_nav_bar_screen.h"
#include "home/inventory_panel.h"
#include "home/saga_map.h"
#include "levels/level_manager.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "rewards/away_bonus.h"
#include "rewards/daily_challenge_manager.h"
#include "rewards/daily_gift_manager.h"
#include "rewards/special_level_manager.h"
#include "rewards/spinning_wheel_manager.h"
#include "services/notifications/notifications_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

constexpr const char* kNotificationCountKey = "notifTestCount";
constexpr int kEpisodeRaceBots = 4;
// Every bot finishes within this of the skip.
constexpr int kRaceSkipSeconds = 10;
constexpr int kCheatTickets = 1000;

// Empty when the home screen or its map is missing, or when the map is about to be destroyed.
// Callers test the result before use.
Ref<NewSagaMap> SagaMap() {
  const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance;
  if (!home || !home->_sagamap || home->_sagamap->IsDoomed()) return {};
  return home->_sagamap;
}

}  // namespace

// The whole text has to be a number that fits an int. "12" gives 12 and "-3" gives -3, while an
// empty text, "12s", " 5" and "99999999999" all give the fallback.
int ParseCheatInteger(const std::string& text, int fallback) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || rest != end) return fallback;
  return value;
}

// Picks the first quest of the set that is short of its target. When all are finished it gives the
// last valid one, and -1 when the set holds no valid quest. For the set {4, 7, 9} with only 4
// finished the result is 7; with all three finished it is 9.
int NextQuestToFinish(const std::vector<int>& set, const std::vector<Quest>& targets,
                      const std::function<int(int)>& progress) {
  int last = -1;
  for (const int quest : set) {
    // An index outside the target list is passed over, since it would read past the list below.
    if (quest < 0 || static_cast<size_t>(quest) >= targets.size()) continue;
    last = quest;
    if (progress(quest) < targets[static_cast<size_t>(quest)].MaxProgress) return quest;
  }
  return last;
}

void SagaCheatsManager::InjectFields(Ombrelix::Injector& in) {
  // The handlers use these five without a null test.
  in(_inventoryManager);
  in(_levelManager);
  in(_GameData);
  in(_UIFrame);
  in(_LivesManager);
}

void SagaCheatsManager::OnWake() {
  // Only one live copy stays: a later one removes its own node, unless the earlier one is already
  // being destroyed.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void SagaCheatsManager::OnDestroy() {
  // Guarded so that a removed duplicate does not clear the reference to the copy in use.
  if (Instance == this) Instance = {};
}

void SagaCheatsManager::OnFirstFrame() {
  ShowCanvas(Store::GetInt("DebugMode", 0) == 1);
  _attach = StartRoutine(AttachToHomeScreen());
  // The stored index counts from 0 and the label from 1, so a missing key shows "Week 1".
  WeekIndex = AddSaturated(Store::GetInt(QuestsUtils::kCurrentWeekIndexKey, 0), 1);
  UpdateWeekText();
}

void SagaCheatsManager::ShowCanvas(bool isShown) {
  if (cheatsCanvas) cheatsCanvas->SetActive(isShown);
}

Routine SagaCheatsManager::AttachToHomeScreen() {
  co_await NextFrame();
  // The home screen may appear later than this canvas, so the routine waits for as long as it
  // takes.
  co_await Until([] { return static_cast<bool>(HomeNavBarScreen::Instance); });
  co_await NextFrame();
  // Looked up again after the extra frame, because the screen found above may be gone by now.
  const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance;
  if (home && cheatsCanvas) cheatsCanvas->SetParentKeepingLocal(home->node);
}

void SagaCheatsManager::UpdateWeekText() {
  if (WeekText) WeekText->text = "Week " + std::to_string(WeekIndex);
}

// The old map is cleared before the level changes and built again after it, so the new map starts
// from the new level. `isAfterMapSetUp` adds the reset of the tower flags and the set-up of the
// rest of the home screen; the single skip asks for it and the skip of ten does not.
void SagaCheatsManager::SkipSagaLevels(int count, bool isAfterMapSetUp) {
  if (const Ref<NewSagaMap> map = SagaMap()) map->ClearSagaMap();
  if (count == 1) {
    _levelManager->NextLevel(false);
  } else {
    _levelManager->NextLevelsCustom(count, false);
  }
  if (isAfterMapSetUp) {
    // Both flags are reset before the map is built, so anything that reads them during the set-up
    // finds the tower game neither finished nor skipped.
    _GameData->SetIsFinishedTowerMinigame(false);
    _GameData->SetIsSkippedTowerMinigame(false);
  }
  // The map is fetched afresh instead of being kept from above, as the level change in between
  // could have removed it.
  if (const Ref<NewSagaMap> map = SagaMap()) map->InitSagaMap();
  if (isAfterMapSetUp && HomeNavBarScreen::Instance) HomeNavBarScreen::Instance->InitializeHomeScreenAfterSagaMap();
}

void SagaCheatsManager::OnClickSkipLevel() { SkipSagaLevels(1, true); }

void SagaCheatsManager::OnClickSkipTenLevels() { SkipSagaLevels(10, false); }

void SagaCheatsManager::OnClickGet3000Coins() { _inventoryManager->AddCoins(kCheatCoins, true); }

void SagaCheatsManager::OnClickShowHideFPS() {
  // The flag on the level manager doubles as the record of whether the FPS popup is open, so it
  // has to change together with each open and close.
  if (_levelManager->isCheatsOn) {
    _UIFrame->Close<FPSPop>();
    _levelManager->isCheatsOn = false;
  } else {
    _UIFrame->Open<FPSPop>();
    _levelManager->isCheatsOn = true;
  }
}

void SagaCheatsManager::OnClickAddPiggycoins() {
  if (const Ref<PiggyBankManager> piggy = PiggyBankManager::Instance) piggy->OnAddPiggyBankCheatCoins();
}

void SagaCheatsManager::FinishNextQuest() {
  // Below the quests' level no week has been dealt yet: there are no quests to finish.
  if (!Store::HasKey(QuestsUtils::kCurrentQuestsKey)) return;
  // Quest numbers are positions in one of two lists, and zoning decides which. Both the choice and
  // the target below must use the same list.
  const std::vector<Quest>& targets = ABManager::RemoteSettingsConfig().Zoning ? WeeklyQuestsZoning : WeeklyQuests;
  const std::vector<int> set = QuestsUtils::GetCurrentWeeklyQuests();
  const int quest = NextQuestToFinish(set, targets, [](int index) { return QuestsUtils::GetQuestValue(index); });
  // No quest of the set lies within the list, so there is nothing to add to.
  if (quest < 0) return;
  // Adds the full target and not just the remainder: a quest at 3 of 10 is handed 10 more, enough
  // to finish it.
  QuestsUtils::AddQuestValue(quest, targets[static_cast<size_t>(quest)].MaxProgress);
}

// Makes the current week look seven days older: a start on the 10th is saved as the 3rd, and
// further presses add up. WeekIndex is raised only for the label; the stored week index is not
// written here.
void SagaCheatsManager::SkipWeek() {
  ++WeekIndex;
  UpdateWeekText();
  const std::optional<DateTime> stored = DateTime::FromPackedText(Store::GetString(QuestsUtils::kQuestsStartTimeKey));
  // A start that is missing or unreadable counts from now.
  QuestsStartTime = stored.value_or(Clock::Now()).AddDays(-7);
  // Saved in the same packed text that is read above, so the next press can go on from it.
  Store::SetString(QuestsUtils::kQuestsStartTimeKey, QuestsStartTime.PackedText());
}

// Moves the start of the race so that the slowest bot is ten seconds from its finish. If the
// longest time is 300 seconds, the start becomes 290 seconds ago; a bot with 120 has then been
// done for 170.
void SagaCheatsManager::SkipRace() {
  int longest = 0;
  // The bots' keys are numbered from 1, not from 0.
  for (int bot = 1; bot <= kEpisodeRaceBots; ++bot) {
    longest = std::max(longest, Store::GetInt(EpisodeRaceManager::ContestantFinishTimeKey(bot), 0));
  }
  const DateTime start = Clock::Now().AddSeconds(kRaceSkipSeconds - longest);
  // The running manager and the store both receive the new start, so they agree. Without a manager
  // the stored value alone is changed.
  if (const Ref<EpisodeRaceManager> race = EpisodeRaceManager::Instance) race->RaceStartingTime = start;
  Store::SetString(EpisodeRaceManager::kRaceStartingTimeKey, start.PackedText());
}

void SagaCheatsManager::OnClickAddColorBubbles() {
  const Ref<GalleryScrollManager> gallery = GalleryScrollManager::Instance;
  // Paints only while the gallery is enabled in its settings, even if its manager exists.
  if (gallery && ABManager::GallerySettingsConfig().GalleryEnabled) gallery->ForcePaint();
}

// Calls the manager's own finish method, so the cheat does not have to repeat what finishing
// involves.
void SagaCheatsManager::OnClickCompleteDailyChallenge() {
  if (const Ref<DailyChallengeManager> challenge = DailyChallengeManager::Instance) challenge->ChallengeFinished();
}

void SagaCheatsManager::OnClickSkipDailyChallengeSeconds(int seconds) {
  if (const Ref<DailyChallengeManager> challenge = DailyChallengeManager::Instance) {
    challenge->SkipDailyChallengeSeconds(seconds);
  }
}

void SagaCheatsManager::OnClickSkipDailySpecialLevelSeconds(int seconds) {
  if (const Ref<SpecialLevelManager> special = SpecialLevelManager::Instance) {
    special->SkipDailySpecialLevelSeconds(seconds);
  }
}

void SagaCheatsManager::OnClickSkipDayinSpinWheel() {
  if (const Ref<SpinningWheelManager> wheel = SpinningWheelManager::Instance) wheel->SkipSpinningWheelDay();
}

void SagaCheatsManager::OnClickForceRequestNotificationAuthentication() {
  if (const Ref<NotificationsManager> notifications = NotificationsManager::Instance) {
    notifications->AskAuthorization(false);
  }
}

void SagaCheatsManager::OnClickCreateTestNotification() {
  // A missing field is treated as an empty one, and both lead to the default.
  const int badge = ParseCheatInteger(notificationBadge ? notificationBadge->Text() : "", kTestNotificationBadge);
  const int delay = ParseCheatInteger(notificationTime ? notificationTime->Text() : "", kTestNotificationSeconds);
  const int number = Store::GetInt(kNotificationCountKey, 1);
  // The counter moves on before the notification is made, so titles run "Test Notification 1",
  // "Test Notification 2" and so on, across restarts as well. It also moves when there is no
  // notifications manager.
  Store::SetInt(kNotificationCountKey, number + 1);
  Log::Info("create notification after {} seconds and badge:{}", delay, badge);
  if (const Ref<NotificationsManager> notifications = NotificationsManager::Instance) {
    notifications->CreateNotification("Test Notification " + std::to_string(number),
                                      "Howdy fellas? This is a test notification.", 0, 0, delay, badge);
  }
}

void SagaCheatsManager::OnClickCreateError() {
  Log::Info("CREATING ERROR START");
  // The reference is empty on purpose: using it raises the error that the frame loop logs, and END never comes.
  nullObject->SetName("Error");
  Log::Info("CREATING ERROR END");
}

void SagaCheatsManager::OnClickSkipDayRestingBonus() {
  if (const Ref<TimeManager> time = TimeManager::Instance) time->SkipDayInTime();
}

void SagaCheatsManager::OnClickCompleteDailyGift() {
  if (const Ref<DailyGiftManager> gift = DailyGiftManager::Instance) gift->DayFinished(1);
}

void SagaCheatsManager::OnClickSkipDailyGiftSeconds(int seconds) {
  if (const Ref<DailyGiftManager> gift = DailyGiftManager::Instance) gift->SkipDailyGiftSeconds(seconds);
}

void SagaCheatsManager::OnClickCompleteSpecialLevel() {
  if (const Ref<SpecialLevelManager> special = SpecialLevelManager::Instance) special->SpecialLevelFinished();
}

void SagaCheatsManager::OnClickAdd40XPPoints() {
  if (const Ref<LeaguesManager> leagues = LeaguesManager::Instance) leagues->AddExperiencePoints(40);
}

void SagaCheatsManager::OnClickAdd50XPPoints() {
  if (const Ref<LeaguesManager> leagues = LeaguesManager::Instance) leagues->AddExperiencePoints(50);
}

void SagaCheatsManager::OnClickXPLevelUP() {
  if (const Ref<LeaguesManager> leagues = LeaguesManager::Instance) leagues->ForceExperienceLevelUp();
}

void SagaCheatsManager::OnClickSkipPvPDay() {
  if (const Ref<PvPMetaManager> pool = PvPMetaManager::Instance) pool->OnClickSkipPvPDayByCheat();
}

void SagaCheatsManager::OnClickGetTickets() {
  if (const Ref<PvPMetaManager> pool = PvPMetaManager::Instance) pool->ModifyPlayerTickets(kCheatTickets);
}

void SagaCheatsManager::OnClickWinBRRace() {
  if (const Ref<BRRaceManager> race = BRRaceManager::Instance) race->WinEvent();
}

void SagaCheatsManager::OnClickLoseBRRace() {
  // The result is queued before the indicator's click handler runs, so the handler can find it.
  // The two are looked up separately, and either may be absent.
  if (const Ref<BRRaceManager> race = BRRaceManager::Instance) race->SetQueuedWinLose(false, false);
  if (const Ref<BRRaceIndicator> indicator = BRRaceIndicator::Instance) indicator->OnClickBRRaceIndicator();
}

void SagaCheatsManager::OnClickSkipBRRaceTime() {
  if (const Ref<BRRaceManager> race = BRRaceManager::Instance) race->CheatSkipTime();
}

void SagaCheatsManager::OnClickResetBRRaceEvent() {
  // The event is reset as of the present moment on the game's clock.
  if (const Ref<BRRaceManager> race = BRRaceManager::Instance) race->ResetEvent(Clock::Now(), true);
}

void SagaCheatsManager::OnClickEmptyLives() {
  _LivesManager->EmptyLivesManually();
  // The lives are emptied first, so the bar redraws the new count. It may not exist, in which case
  // only the lives change.
  if (const Ref<InventoryPanel> bar = InventoryPanel::Instance) bar->UpdateLivesUI();
}

void SagaCheatsManager::OnClickSkipInfiniteLivesTime(int seconds) { _LivesManager->SkipInfiniteLivesTime(seconds); }

// The wait for a normal life is kept in the game data, whereas the infinite lives' time belongs to
// the lives manager, hence the different targets of these two skips.
void SagaCheatsManager::OnClickSkipNormalLivesTime(int seconds) { _GameData->SkipDateWhenNeededAlife(seconds); }

void SagaCheatsManager::OnClickSkipNormalEnergyTime(int seconds) {
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) energy->SkipDateOfNextEnergyRefill(seconds);
}

void SagaCheatsManager::OnClickSkipEnergyTimeTo5Seconds() {
  // Uses the same call as the skip by seconds, but with a fixed -1 in place of a count from the
  // button.
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) energy->SkipDateOfNextEnergyRefill(-1);
}

void SagaCheatsManager::OnClickSpendEnergy(int amount) {
  // The amount is passed on unchecked, so any limit on it has to come from the energy manager.
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) energy->SpendEnergy(amount);
}

void SagaCheatsManager::OnClickAddEnergy(int amount) {
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) energy->AddEnergy(amount, true, true, cheatsCanvas);
}

void SagaCheatsManager::OnClickSkipEnergyAttempts() {
  if (const Ref<EnergyManager> energy = EnergyManager::Instance) energy->SkipEnergyDailyAttemptsDay();
}

void SagaCheatsManager::OnClickAddDioramaStars(int value) {
  if (const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance)
    diorama->CheatAddBuildingCurrency(value);
}

void SagaCheatsManager::OnClickSkipDioramaBuilding() {
  if (const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance) diorama->SkipBuilding();
}

}  // namespace popcomb
