/*
 * Keeps the duel's progress and decides how its entry points look. One manager outlives scene
 * changes, and its state is split: lasting progress is read from and written to GameData, while
 * the current opponent, the last result and the return-to-lobby flag stay in memory.
 * InitPvPMetaManager is the hub: it waits for the scene's UI frame, then hides, locks or opens the
 * entries and starts the reset countdown if attempts are used up. A match calls MatchToStart
 * first, then MatchWon or MatchLose, each of which saves its outcome.
 */
#include "minigames/pool/pvp_meta_manager.h"

#include <cmath>

#include "engine/clock/clock.h"
#include "engine/scene/scenes.h"
#include "framework/ui/nav_bar.h"
#include "home/events_nav_bar_screen.h"
#include "minigames/pool/pvp_meta_indicator.h"
#include "minigames/pool/pvp_meta_rules.h"
#include "minigames/pool/pvp_screens.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/startup/scene_type.h"

namespace popcomb {
namespace {

constexpr double kCountdownTickSeconds = 1;
// The debug skip leaves this long before the reset falls due.
constexpr int kSkipLeavesSeconds = 2;

const PvPMetaConfig& Config() { return ABManager::PvPMetaConfig(); }

}  // namespace

void PvPMetaManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_levelManager);
  in(_uiFrame);
}

void PvPMetaManager::OnWake() {
  // The first manager of the run stays; a main menu visited again brings a copy that goes at once.
  if (!ClaimInstance(Instance, this)) return;
  // Persistence and the port are set up only after the claim, so a duplicate never replaces the
  // live manager in either place.
  node->MakePersistent();
  Ports::PoolDuel() = Ref<IPoolDuel>(this);
}

void PvPMetaManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // The port is cleared under the same condition as the slot: a copy that goes away must not cut
  // off the manager that is still registered.
  if (Ports::PoolDuel() == Ref<IPoolDuel>(this)) Ports::PoolDuel() = nullptr;
}

Ref<Ombrelix::UIFrame> PvPMetaManager::Frame() {
  // Each scene has its own frame: the one injected goes with its scene.
  if (!_uiFrame || _uiFrame->IsDoomed()) _uiFrame = FindComponent<Ombrelix::UIFrame>();
  return _uiFrame;
}

// Returns a copy, so changes to it are lost unless Save writes them back. The methods below read,
// change and save in one go; a copy held across another method's save would overwrite that save
// with old values.
PvPMetaData PvPMetaManager::Data() const { return _gameData->_PvPMetaData; }

void PvPMetaManager::Save(const PvPMetaData& data) { _gameData->SavePvPData(data); }

void PvPMetaManager::InitPvPMetaManager() {
  // Ends an earlier setup and countdown, so that repeated calls do not leave several of them
  // running at once.
  StopAllRoutines();
  _initRoutine = StartRoutine(InitPvPMetaManagerCR());
}

// Works through three cases in order: duel disabled, unlocked, and still locked. The frame is
// asked for again on each pass of the wait, because a scene change can replace it.
Routine PvPMetaManager::InitPvPMetaManagerCR() {
  while (!Frame() || !Frame()->IsInitialized()) co_await NextFrame();
  const Ref<PvPMetaIndicator> indicator = PvPMetaIndicator::Instance;
  if (!Config().PvPMetaEnabled) {
    ShowEventsEntry(false, false);
    if (indicator) indicator->UpdatePvPMetaIndicator(false, false);
    co_return;
  }
  if (GetIsPvPModeUnlocked()) {
    // The countdown is needed only when the day's attempts are spent: with a maximum of 3, it
    // starts at 3 done and not at 2.
    if (Data().attemptsDoneToday >= Config().maxAttemptsPerDay) _countdownRoutine = StartRoutine(StartCountingDown());
    const bool isAvailable = GetIsThereAnyAttetmpsAvailable();
    if (indicator) indicator->UpdatePvPMetaIndicator(true, isAvailable);
    ShowEventsEntry(true, isAvailable);
    // After a match the lobby opens by itself through the indicator's click. The flag, set in
    // MatchToStart, is then cleared so that a later setup leaves the lobby closed.
    if (isLastMatchInPvPMode) {
      if (indicator) indicator->OnClickPvPMetaIndicator();
      isLastMatchInPvPMode = false;
    }
    co_return;
  }
  ShowEventsEntry(false, false);
  if (indicator) {
    // Locked starts from hidden. The config may then bring the button back, with the saga map
    // taking precedence over the locked look.
    indicator->UpdatePvPMetaIndicator(false, false);
    if (Config().isShowOnSagaMap) {
      indicator->ShowOnSagaMap();
    } else if (Config().isShowAsLockedState) {
      indicator->ShowAsLockedState();
    }
  }
}

void PvPMetaManager::ShowEventsEntry(bool isShow, bool isAttemptsAvailable) {
  const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance;
  // A nav bar without an events tab ends the update, while a missing nav bar does not: the events
  // screen is then still looked up through the frame.
  if (navBar && !navBar->isShowEventsTab) return;
  const Ref<Ombrelix::UIFrame> frame = Frame();
  if (!frame) return;
  if (const Ref<EventsNavBarScreen> events = frame->GetScreen<EventsNavBarScreen>()) {
    events->ShowHidePvPMeta(isShow, isAttemptsAvailable);
  }
}

Routine PvPMetaManager::StartCountingDown() {
  if (!IsInMainMenuScene()) co_return;
  // The reset date is read once, so changing it later has no effect on a running countdown until
  // InitPvPMetaManager starts a new one.
  const DateTime target = Data().dateOfDailyAttemptsReset;
  while (true) {
    const TimeSpan remaining = target - Clock::Now();
    // The reset is saved before the setup runs again, so the setup sees the renewed attempts.
    if (remaining.TotalSeconds() <= 0) {
      ResetDailyAttempts();
      InitPvPMetaManager();
      co_return;
    }
    timeOfAttemptsResetStr = PvPMetaRules::CountdownText(remaining);
    // Waits in real time, so a stopped game clock does not hold the countdown. The scene is
    // checked after each wait, and leaving the menu ends the loop until the next setup.
    co_await RealSeconds(kCountdownTickSeconds);
    if (!IsInMainMenuScene()) co_return;
  }
}

void PvPMetaManager::MatchToStart(bool isByRV) {
  isLastMatchInPvPMode = true;
  PvPMetaData data = Data();
  PvPMetaRules::StartMatch(data, Config(), isByRV);
  // The name is built after StartMatch has worked on the copy, and that copy is saved below.
  // MatchWon and MatchLose build theirs from the saved count, so the start and the finish are
  // reported under the same name.
  const std::string level = PvPMetaRules::MatchLevelName(data.totalMatchesPlayedVozozAzur);
  Orvane::OnGameStarted(level);
  Orvane::TrackDesignEvent(isByRV ? "VozozAzur Start:RV" : "VozozAzur Start:Free", 1);
  Save(data);
}

void PvPMetaManager::MatchWon() {
  PvPMetaData data = Data();
  // The finish is reported before the rules change the copy.
  Orvane::OnGameFinished(true, 0, PvPMetaRules::MatchLevelName(data.totalMatchesPlayedVozozAzur));
  isCurrentMatchWin = true;
  PvPMetaRules::WinMatch(data, Config());
  Save(data);
}

void PvPMetaManager::MatchLose() {
  PvPMetaData data = Data();
  Orvane::OnGameFinished(false, 0, PvPMetaRules::MatchLevelName(data.totalMatchesPlayedVozozAzur));
  isCurrentMatchWin = false;
  PvPMetaRules::LoseMatch(data, Config());
  Save(data);
}

void PvPMetaManager::DoubleTicketsWon() {
  PvPMetaData data = Data();
  // Adds a single win's worth on top of the present balance, and does not double the balance
  // itself.
  data.ModifyTickets(Config().ticketsPerWin);
  Save(data);
}

bool PvPMetaManager::GetIsPvPModeUnlocked() const {
  // The start level itself is enough: with 10 configured, level 10 unlocks and level 9 does not.
  // No level manager means locked.
  return _levelManager && _levelManager->GetCurrentLevelNumber(false) >= Config().PvPMetaStartLevel;
}

bool PvPMetaManager::GetIsThereAnyAttetmpsAvailable() const {
  return PvPMetaRules::IsAnyAttemptAvailable(Data(), Config());
}

// Not a plain getter: a saved level below the minimum for the current trophies is raised and saved
// first. With 2 saved and a minimum of 4, it forces 4. Data is read again afterwards because the
// first copy is out of date.
float PvPMetaManager::GetAILevel() {
  const int minimum = GetCurrentMinimumAILevel();
  if (Data().vozozAzurAILevel < minimum) ModifyAILevel(minimum, true);
  return static_cast<float>(Data().vozozAzurAILevel);
}

int PvPMetaManager::GetCurrentMinimumAILevel() const {
  return PvPMetaRules::MinimumAILevel(Data().PvPTrophies, Config());
}

void PvPMetaManager::ModifyAILevel(int val, bool isForceSet) {
  PvPMetaData data = Data();
  PvPMetaRules::ModifyAILevel(data, val, isForceSet, Config());
  Save(data);
}

void PvPMetaManager::ModifyGameLevel(int val) {
  PvPMetaData data = Data();
  data.ModifyGameLevel(val);
  Save(data);
}

int PvPMetaManager::GetGameLevel() const { return Data().vozozAzurGameLevel; }

int PvPMetaManager::GetPlayerTickets() const { return Data().PvPTickets; }

void PvPMetaManager::ModifyPlayerTickets(int val) {
  PvPMetaData data = Data();
  data.ModifyTickets(val);
  Save(data);
}

int PvPMetaManager::GetPlayerTrophies() const { return Data().PvPTrophies; }

bool PvPMetaManager::GetIsTutorialDone() const { return Data().vozozAzurtutorialDone; }

void PvPMetaManager::SetTutorialDone() {
  PvPMetaData data = Data();
  data.SetTutorialDone();
  Save(data);
}

void PvPMetaManager::SetCurrentOpponentData(int avatarIndex, int frameIndex, std::string opponentName,
                                            int trophiesCount) {
  // The opponent is kept in memory and not in the save. The values last into another scene because
  // the manager's node is persistent.
  currentOpponentAvatarIndex = avatarIndex;
  currentOpponentFrameIndex = frameIndex;
  currentOpponentName = std::move(opponentName);
  currentOpponentTrophies = trophiesCount;
}

int PvPMetaManager::GetTotalVozozAzurMatchesStarted() const { return Data().totalMatchesPlayedVozozAzur; }

void PvPMetaManager::ResetDailyAttempts() {
  PvPMetaData data = Data();
  PvPMetaRules::ResetDailyAttempts(data, Config());
  Save(data);
}

bool PvPMetaManager::IsInMainMenuScene() const {
  const Ref<Scene> active = Scenes::Active();
  if (!active) return false;
  return active->Name() == mainMenuSceneName || active->Name() == SceneName(SceneType::Loading);
}

void PvPMetaManager::OnClickSkipPvPDayByCheat() {
  PvPMetaData data = Data();
  // Rounding down keeps the skip from eating into the margin: with 3600.7 seconds left, it skips
  // 3598 and leaves 2.7. The setup is then run again so that the countdown picks up the new date.
  const double wholeSeconds = std::floor((data.dateOfDailyAttemptsReset - Clock::Now()).TotalSeconds());
  data.SkipToNextDailyAttemptsDate(static_cast<int64_t>(wholeSeconds) - kSkipLeavesSeconds);
  Save(data);
  StopAllRoutines();
  InitPvPMetaManager();
}

void PvPMetaManager::OpenLobby() {
  // Goes through Frame so that the lobby opens in the present scene's frame, even if the stored
  // one went with its scene.
  const Ref<Ombrelix::UIFrame> frame = Frame();
  if (frame) frame->Open<PvPScreenManager>();
}

}  // namespace popcomb
