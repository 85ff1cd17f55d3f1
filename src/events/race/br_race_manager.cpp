/*
 * Runs a scheduled race event from one saved record and a list of configured races.
 * InitBRRaceManager waits for the UI frame, picks the race record, resets the event where needed,
 * then starts a loop that works out the state each second and places the home button. The button
 * reads its countdown and progress from here and sends its presses back. Schedule questions go to
 * RaceRules with the records, the stored index and the clock, so the stored index must be right
 * before anything derived from it.
 */
#include "events/race/br_race_manager.h"

#include "engine/clock/clock.h"
#include "engine/scene/scenes.h"
#include "events/race/br_race_indicator.h"
#include "events/race/race_start_popup.h"
#include "framework/injection/project_context.h"
#include "home/home_nav_bar_screen.h"
#include "home/popup_list_system.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr double kTickSeconds = 1;
// The race button stands third in the home screen's right column.
constexpr int kIndicatorSiblingIndex = 2;

}  // namespace

// _gameData and _LevelManager are required and used without a test; the optional ones may be null,
// so they are tested or looked up again before use.
void BRRaceManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in.Optional(_uiFrame);
  in(_LevelManager);
  in.Optional(_BlackoutFader);
  in.Optional(_BoosterManager);
  in.Optional(_inventoryManager);
}

void BRRaceManager::OnWake() {
  // The first manager of the run stays; a main menu visited again brings a copy that goes at once.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  Ports::RaceLevel() = Ref<IRaceLevel>(this);
  node->MakePersistent();
}

void BRRaceManager::OnDestroy() {
  // A rejected duplicate must not clear the port that the first manager registered.
  if (Instance.Get() != this) return;
  Ports::RaceLevel() = nullptr;
}

const std::vector<BRRaceConfig>& BRRaceManager::Records() { return ABManager::BRRaceConfig(); }

const BRRaceConfig& BRRaceManager::ActiveConfig() const {
  // Static, so the returned reference stays valid when there are no records.
  static const BRRaceConfig kSwitchedOff;
  const std::vector<BRRaceConfig>& records = Records();
  if (records.empty()) return kSwitchedOff;
  return records[GetStoredBRRaceActiveIndex()];
}

Ref<Ombrelix::UIFrame> BRRaceManager::Frame() {
  // Each scene brings its own frame; the one injected goes with the main menu.
  if (!_uiFrame || _uiFrame->IsDoomed()) _uiFrame = FindComponent<Ombrelix::UIFrame>();
  return _uiFrame;
}

// Returns null when no wallet is bound, so callers have to test the result. A failed lookup is
// tried again on the next call.
Ref<InventoryManager> BRRaceManager::Wallet() {
  // The wallet is bound per scene: the race scene's replaces the main menu's.
  if (_inventoryManager) return _inventoryManager;
  try {
    _inventoryManager = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<InventoryManager>();
  } catch (const Ombrelix::MissingBindingError&) {
    _inventoryManager = nullptr;
  }
  return _inventoryManager;
}

// Returns a copy: changes to it count only after Save. Save writes the whole record, so a copy
// held across another setter's call would undo that setter's change.
BRRaceData BRRaceManager::Data() const { return _gameData->_BRRaceData; }

void BRRaceManager::Save(const BRRaceData& data) { _gameData->SaveBRRaceData(data); }

// --- Schedule and state ---

void BRRaceManager::InitBRRaceManager() {
  StopAllRoutines();
  StartRoutine(InitBRRaceManagerCR());
}

Routine BRRaceManager::InitBRRaceManagerCR() {
  while (!Frame() || !Frame()->IsInitialized()) co_await NextFrame();
  // Set even when no event is enabled or the player's level is too low; it tells that setup ran,
  // not that a race is offered.
  _BRRaceSystemReady = true;
  if (IsEventEnabled() && (IsConfigIndexChanged() || !IsTodayHasAnyEvent())) {
    // The index goes first, because ResetEvent takes the player count and the next start date from
    // the record it selects.
    SetBRRaceActiveIndex(GetConfigBRRaceActiveIndex());
    ResetEvent(Clock::Now(), true);
  }
  if (!ActiveConfig().BRRaceEnabled) co_return;
  if (Data().isFirstTimeBRRaceData) ResetEvent(Clock::Now(), true);
  // Below the unlock level the record is already prepared, but neither the state loop nor the
  // button starts.
  if (_LevelManager->GetCurrentLevelNumber(false) < ActiveConfig().unlockLevel) co_return;
  // RefreshTimer stops all of the manager's routines, this one included, so no wait may follow it
  // here.
  RefreshTimer();
  PlaceIndicator();
}

void BRRaceManager::PlaceIndicator() {
  const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance;
  if (!home || !home->RightHUD || !raceIndicatorTemplate) return;
  // One button per home screen, however often the nav bar starts the features.
  if (const Ref<BRRaceIndicator> old = BRRaceIndicator::Instance) Destroy(old->node);
  // Cleared at once because a waking button destroys itself while Instance still names another.
  BRRaceIndicator::Instance = nullptr;
  const Ref<Node> button = Instantiate(raceIndicatorTemplate, home->RightHUD);
  button->SetSiblingIndex(kIndicatorSiblingIndex);
  if (const Ref<BRRaceIndicator> indicator = button->GetInChildren<BRRaceIndicator>()) indicator->InitBRRaceIndicator();
}

// The order of the tests decides the state. An overdue reset comes first and also ends a race
// still running; a running race then wins over the weekday check. A won event makes
// IsTodayHasEvent false, so the state is EventOff until the reset date passes.
void BRRaceManager::UpdateCurrentState() {
  const DateTime now = Clock::Now();
  if (now >= Data().dateToResetEvent) ResetEvent(now, true);
  if (IsRaceCurrentlyRunning()) {
    currentBRRaceState = BRRaceState::EventOnRaceRunning;
  } else if (!IsTodayHasEvent()) {
    currentBRRaceState = BRRaceState::EventOff;
  } else if (Data().dateOfNextRaceStart > now) {
    currentBRRaceState = BRRaceState::EventOnRaceEndedCoolDown;
  } else {
    currentBRRaceState = BRRaceState::EventOnNoRace;
  }
}

void BRRaceManager::RefreshTimer() {
  // Stopping first keeps a single state loop, however often this is called.
  StopAllRoutines();
  StartRoutine(StateTimerCR());
}

Routine BRRaceManager::StateTimerCR() {
  while (true) {
    UpdateCurrentState();
    co_await Seconds(kTickSeconds);
  }
}

// Afterwards currentBRRaceState keeps its last value until RefreshTimer or InitBRRaceManager runs
// again.
void BRRaceManager::StopTimer() { StopAllRoutines(); }

void BRRaceManager::StopUpdatingStates() { StopAllRoutines(); }

void BRRaceManager::StartRace() {
  // Taken before the index changes, so the tracked title belongs to the record stored until now.
  // The ActiveConfig calls after SetBRRaceActiveIndex read the new one.
  const BRRaceConfig& stored = ActiveConfig();
  Orvane::TrackDesignEvent(
      stored.eventTitle + "Event Start:Level " + std::to_string(_LevelManager->GetCurrentLevelNumber(false)), 1);
  SetBRRaceActiveIndex(GetConfigBRRaceActiveIndex());
  _gameData->ForceSetWinStreak(ActiveConfig().startingDDSkillLevel);
  const DateTime now = Clock::Now();
  // A race may not outlast its event. If the event ends at midnight, a 4-hour race begun at 18:00
  // ends at 22:00, while one begun at 21:00 ends at 23:59:59.
  SetRaceEndTime(IsRaceTimePassEventEnding() ? GetEventEndTime().AddSeconds(-1)
                                             : now.AddHours(ActiveConfig().raceTimeHours));
  // Passing false keeps the end time just saved; true would set it to now and finish the race
  // before it began.
  ResetEvent(now, false);
  SetIsStartedEvent(true);
}

// Puts the race back to level 1 with a full field and no queued result, in one save. The config
// index and the finished tutorial survive. With true it also closes the current race; the given
// date decides whether a new one can start now or after a cooldown.
void BRRaceManager::ResetEvent(DateTime nextRaceStartDate, bool isResetStartedEventState) {
  BRRaceData data = Data();
  if (isResetStartedEventState) {
    data.dateOfCurrentRaceEnd = Clock::Now();
    data.isStartedEvent = false;
  }
  data.isFirstTimeBRRaceData = false;
  data.currentRemainingPlayers = ActiveConfig().totalPlayers;
  data.lastRemovedPlayers = 0;
  data.dateToResetEvent = GetNextEventStartDate();
  data.isWonEvent = false;
  data.currentLevelInRace = 1;
  data.queuedWin = false;
  data.queuedLose = false;
  data.dateOfNextRaceStart = nextRaceStartDate;
  Save(data);
  isMakeJumpingAnimation = false;
  isMakeIndicatorProgressionAnimation = false;
  isStreakBroken = false;
}

// Each state counts to its own moment: the next reset when off, the event's end while a race can
// be started, the race's end while running, and the next start during cooldown.
std::string BRRaceManager::GetCurrentTimer() const {
  DateTime target;
  switch (currentBRRaceState) {
    case BRRaceState::EventOff: target = Data().dateToResetEvent; break;
    case BRRaceState::EventOnNoRace: target = GetEventEndTime(); break;
    case BRRaceState::EventOnRaceRunning: target = Data().dateOfCurrentRaceEnd; break;
    case BRRaceState::EventOnRaceEndedCoolDown: target = Data().dateOfNextRaceStart; break;
  }
  return RaceRules::CountdownText(target - Clock::Now());
}

void BRRaceManager::OnClickBattleRoyaleRaceIndicator(bool isGeneratePlayers) {
  isGeneratePlayersAnimation = isGeneratePlayers;
  // Read apart from the running check, because a win can still be waiting after the race time has
  // run out.
  const bool isResultQueued = Data().queuedWin;
  if (!IsRaceCurrentlyRunning() && !isResultQueued) {
    // A loss left over from a race whose time ran out has nothing left to end.
    if (Data().queuedLose) SetQueuedWinLose(true, true);
    OpenStartPopup();
    return;
  }
  // A race still running, or a win that came in before its time ran out: the race scene applies it.
  if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) queue->ClearList();
  if (_BlackoutFader) _BlackoutFader->GoToScene(questSceneName);
}

void BRRaceManager::OpenStartPopup() {
  if (const Ref<Ombrelix::UIFrame> frame = Frame()) frame->Open<BRRaceStartPopup>();
}

bool BRRaceManager::CheckIfShouldForceClickOnIndicator() const {
  const BRRaceData data = Data();
  // A waiting result forces the press in any state; otherwise it takes a startable race the player
  // has not been told about.
  if (data.queuedLose || data.queuedWin) return true;
  return currentBRRaceState == BRRaceState::EventOnNoRace && !isNotifiedEventAvailable;
}

bool BRRaceManager::GetIsThereNotificationAvailable() const { return currentBRRaceState == BRRaceState::EventOnNoRace; }

// Uses the state of the last tick, which can lag by about a second; IsRaceCurrentlyRunning asks
// the clock and the saved record directly.
bool BRRaceManager::IsInRace() const { return currentBRRaceState == BRRaceState::EventOnRaceRunning; }

bool BRRaceManager::IsRaceCurrentlyRunning() const {
  const BRRaceData data = Data();
  // A won race counts as over even with time left.
  return data.dateOfCurrentRaceEnd > Clock::Now() && !data.isWonEvent;
}

bool BRRaceManager::IsEventEnabled() const {
  for (const BRRaceConfig& record : Records()) {
    // One enabled record is enough, whether or not it is the active one.
    if (record.BRRaceEnabled) return true;
  }
  return false;
}

bool BRRaceManager::IsTodayHasEvent() const {
  return IsWeekDayHasEvent(GetCurrentDayIndex(), -1) && !Data().isWonEvent;
}

// Looks at the schedule across the records and, unlike IsTodayHasEvent, ignores whether the event
// was won.
bool BRRaceManager::IsTodayHasAnyEvent() const {
  return RaceRules::IsDayInAnyRecord(Records(), GetStoredBRRaceActiveIndex(), GetCurrentDayIndex());
}

bool BRRaceManager::IsWeekDayHasEvent(int dayIndex, int specificConfigIndex) const {
  return RaceRules::IsWeekDayHasEvent(Records(), GetStoredBRRaceActiveIndex(), dayIndex, specificConfigIndex);
}

int BRRaceManager::GetCurrentDayIndex() const { return RaceRules::DayIndexOf(Clock::Now()); }

DateTime BRRaceManager::GetEventEndTime() const {
  return RaceRules::EventEndTime(Records(), GetStoredBRRaceActiveIndex(), Clock::Now());
}

DateTime BRRaceManager::GetNextEventStartDate() const {
  return RaceRules::NextEventStartDate(Records(), GetStoredBRRaceActiveIndex(), Clock::Now());
}

int BRRaceManager::GetFirstDayInNextEventCycleIndex(int currentDayIndex) const {
  return RaceRules::FirstDayInNextEventCycleIndex(Records(), GetStoredBRRaceActiveIndex(), currentDayIndex);
}

bool BRRaceManager::IsRaceTimePassEventEnding() const {
  // Strictly later: a race that would end exactly with the event keeps its full length.
  return Clock::Now().AddHours(ActiveConfig().raceTimeHours) > GetEventEndTime();
}

int BRRaceManager::GetConfigBRRaceActiveIndex() const {
  return RaceRules::ConfigActiveIndex(Records(), GetStoredBRRaceActiveIndex(), GetCurrentDayIndex());
}

int BRRaceManager::GetStoredBRRaceActiveIndex() const {
  // The record list may have changed since the index was saved, so its present size goes along
  // with the index.
  return RaceRules::StoredIndex(Data().currentRaceConfigIndex, Records().size());
}

void BRRaceManager::SetBRRaceActiveIndex(int index) {
  BRRaceData data = Data();
  data.currentRaceConfigIndex = index;
  Save(data);
}

bool BRRaceManager::IsConfigIndexChanged() const {
  return GetStoredBRRaceActiveIndex() != GetConfigBRRaceActiveIndex();
}

// The indicator measures its bar against this distance.
int BRRaceManager::GetTotalRaceLevels() const { return ActiveConfig().raceDistance; }

// --- The saved record ---

int BRRaceManager::GetCurrentLevelInRace() const { return Data().currentLevelInRace; }

void BRRaceManager::SetLevelInRace(int value) {
  BRRaceData data = Data();
  data.currentLevelInRace = value;
  Save(data);
}

int BRRaceManager::GetRemainingPlayersInRace() const { return Data().currentRemainingPlayers; }

// Both numbers go in one save, so the last removal always matches the remaining count.
void BRRaceManager::SetRemainingPlayersInRace(int value, int removedPlayers) {
  BRRaceData data = Data();
  data.currentRemainingPlayers = value;
  data.lastRemovedPlayers = removedPlayers;
  Save(data);
}

int BRRaceManager::GetLastRemovedPlayers() const { return Data().lastRemovedPlayers; }

void BRRaceManager::SetRaceEndTime(DateTime date) {
  BRRaceData data = Data();
  data.dateOfCurrentRaceEnd = date;
  Save(data);
}

// A future date puts the event into cooldown at the next tick, provided no race is running and
// today has an event.
void BRRaceManager::SetNextRaceTime(DateTime date) {
  BRRaceData data = Data();
  data.dateOfNextRaceStart = date;
  Save(data);
}

// A date that is not in the future makes the next tick reset the whole event.
void BRRaceManager::SetDateToResetEvent(DateTime date) {
  BRRaceData data = Data();
  data.dateToResetEvent = date;
  Save(data);
}

DateTime BRRaceManager::GetDateToResetEvent() const { return Data().dateToResetEvent; }

void BRRaceManager::SetIsStartedEvent(bool value) {
  BRRaceData data = Data();
  data.isStartedEvent = value;
  Save(data);
}

bool BRRaceManager::GetIsStartedEvent() const { return Data().isStartedEvent; }

// True ends the running race and switches today's event off; ResetEvent takes it back.
void BRRaceManager::SetIsWinEvent(bool value) {
  BRRaceData data = Data();
  data.isWonEvent = value;
  Save(data);
}

bool BRRaceManager::GetIsWinEvent() const { return Data().isWonEvent; }

bool BRRaceManager::GetQueuedLose() const { return Data().queuedLose; }

bool BRRaceManager::GetQueuedWin() const { return Data().queuedWin; }

bool BRRaceManager::IsFinishedTutorial() const { return Data().isFinishedTutorial; }

// ResetEvent leaves this flag alone, so finishing once holds for later events too.
void BRRaceManager::FinishTutorial() {
  BRRaceData data = Data();
  data.isFinishedTutorial = true;
  Save(data);
}

}  // namespace popcomb
