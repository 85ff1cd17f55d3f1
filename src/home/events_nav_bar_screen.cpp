/*
 * Switches the events tab's tiles between counting down and ready. A show-hide call stops the
 * tile's running countdown, sets its panel, mark and timer or ready text, starts a new countdown
 * where one is needed, then refreshes the coming-soon label and the nav bar's mark and schedules a
 * reorder. The nodes' active flags serve as the record of what is shown and ready, and the label,
 * mark and order are worked out from them. A calendar or pool countdown that runs out goes through
 * the show-hide path again with ready set, while the quests countdown rolls on from week to week.
 */
#include "home/events_nav_bar_screen.h"

#include <algorithm>

#include "engine/clock/clock.h"
#include "engine/store/store.h"
#include "ports/pool_duel.h"
#include "rewards/calendar_screens.h"
#include "rewards/quests_manager.h"
#include "rewards/spinning_wheel_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

constexpr const char* kQuestsStartTimeKey = "QuestsStartTime";
constexpr const char* kQuestsWeekIndexKey = "CurrentWeekIndex";

// Null counts as inactive, so a part the view left unset reads as neither shown nor ready.
bool IsActive(const Ref<Node>& node) { return node && node->IsActiveSelf(); }

void Show(const Ref<Node>& node, bool isShow) {
  if (node) node->SetActive(isShow);
}

// Lets a panel's image go to Show and IsActive, which take nodes; a null part gives a null node,
// which both accept.
template <class T>
Ref<Node> NodeOf(const Ref<T>& part) {
  return part ? part->node : Ref<Node>();
}

// The quests' first week starts on the first visit that counts down; that moment is kept for every later one.
DateTime QuestsStartTime() {
  // Text that does not read back as a date is treated like a missing one: the current moment
  // replaces it and the weeks count from there.
  if (const auto stored = DateTime::FromPackedText(Store::GetString(kQuestsStartTimeKey))) return *stored;
  const DateTime now = Clock::Now();
  Store::SetString(kQuestsStartTimeKey, now.PackedText());
  return now;
}

}  // namespace

void EventsNavBarScreen::InjectFields(Ombrelix::Injector& in) {
  in(_UIFrame);
  in(_gameData);
}

void EventsNavBarScreen::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

// The order in each list must follow TileParts: panel, timer, timerText, readyText, notification,
// arrow. Three of these are plain nodes, so swapping them would still compile.
EventsNavBarScreen::TileParts EventsNavBarScreen::Parts(EventTile tile) const {
  switch (tile) {
    case EventTile::Quests:
      return {questsPanel, questsTimer, questsTimerText, questsRewardTextObj, questsNotificationObj, questsArrowImg};
    case EventTile::DailyChallenge:
      return {dailyChallengePanel,           dailyChallengeTimer,
              dailyChallengeTimerText,       dailyChallengeNewChallengeAvailableTextObj,
              dailyChallengeNotificationObj, dailyChallengeArrowImg};
    case EventTile::SpecialLevels:
      return {specialLevelsPanel,           specialLevelsTimer,
              specialLevelsTimerText,       specialLevelsNewLevelsAvailableTextObj,
              specialLevelsNotificationObj, specialLevelsArrowImg};
    case EventTile::PvPMeta:
      return {PvPMetaPanel,           PvPMetaTimer,   PvPMetaTimerText, PvPMetaAttemptsAvailableTextObj,
              PvPMetaNotificationObj, PvPMetaArrowImg};
    case EventTile::SpinningWheel:
      return {spinningWheelPanel,           spinningWheelTimer,
              spinningWheelTimerText,       spinningWheelFreeSpinAvailableTextObj,
              spinningWheelNotificationObj, spinningWheelArrowImg};
  }
  // Reached only by a value outside the enum; the null checks in Show, NodeOf and SetTileLook pass
  // over the empty parts.
  return {};
}

RoutineHandle& EventsNavBarScreen::RoutineOf(EventTile tile) {
  switch (tile) {
    case EventTile::Quests: return _questsRoutine;
    case EventTile::DailyChallenge: return _dailyChallengeRoutine;
    case EventTile::SpecialLevels: return _specialLevelsRoutine;
    case EventTile::PvPMeta: return _PvPMetaRoutine;
    case EventTile::SpinningWheel: break;
  }
  // The wheel breaks out of the switch to here, so every path returns a real handle by reference.
  return _spinningWheelRoutine;
}

bool EventsNavBarScreen::IsEventsTabShown() const {
  const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance;
  // With no nav bar at all the tab counts as shown, so the show-hide calls still work.
  return !navBar || navBar->isShowEventsTab;
}

void EventsNavBarScreen::SetTileLook(const TileParts& parts, bool isReady) {
  if (parts.panel) parts.panel->sprite = isReady ? readyButtonImg : normalButtonImg;
  if (parts.arrow) parts.arrow->sprite = isReady ? readyArrowImg : normalArrowImg;
}

void EventsNavBarScreen::OnClickQuests() {
  if (_UIFrame) _UIFrame->Open<QuestsPopup>();
}

void EventsNavBarScreen::OnClickDailyChallenge() {
  if (_UIFrame) _UIFrame->Open<DailyChallengePopup>();
}

void EventsNavBarScreen::OnClickSpecialLevels() {
  if (_UIFrame) _UIFrame->Open<SpecialLevelPopup>();
}

void EventsNavBarScreen::OnClickPvPMeta() {
  if (const Ref<IPoolDuel> duel = Ports::PoolDuel()) duel->OpenLobby();
}

void EventsNavBarScreen::OnClickSpinningWheel() {
  if (const Ref<SpinningWheelIndicatorManager> indicator = SpinningWheelIndicatorManager::Instance) {
    indicator->ShowSpinningWheelPopup();
  }
}

// Quests carry two separate flags, so a notification can show while the timer still runs. The
// reward flag picks timer or ready text; the notification flag drives the mark and the tile's
// look.
void EventsNavBarScreen::ShowHideQuests(bool isShow, bool isShowNotification, bool isRewardReady) {
  if (!IsEventsTabShown()) return;
  _questsRoutine.Stop();
  const TileParts parts = Parts(EventTile::Quests);
  Show(NodeOf(parts.panel), isShow);
  Show(parts.notification, isShowNotification);
  Show(parts.timer, !isRewardReady);
  Show(parts.readyText, isRewardReady);
  SetTileLook(parts, isShowNotification);
  // Started even with the reward ready: QuestsCountdown then waits until the ready text is hidden.
  // It reads that text's active flag, so the Show calls come first.
  if (isShow) StartCountdown(EventTile::Quests);
  UpdateComingSoonLabelAndEventsButtonNotificiation();
}

void EventsNavBarScreen::ShowHideDailyChallenge(bool isShow, bool isChallengeReady) {
  ShowHideTimedTile(EventTile::DailyChallenge, isShow, isChallengeReady);
}

void EventsNavBarScreen::ShowHideSpecialLevels(bool isShow, bool isSpecialLevelsReady) {
  ShowHideTimedTile(EventTile::SpecialLevels, isShow, isSpecialLevelsReady);
}

void EventsNavBarScreen::ShowHidePvPMeta(bool isShow, bool isAttemptsAvailable) {
  ShowHideTimedTile(EventTile::PvPMeta, isShow, isAttemptsAvailable);
}

void EventsNavBarScreen::ShowHideSpinningWheel(bool isShow, bool isSpinReadyReady) {
  ShowHideTimedTile(EventTile::SpinningWheel, isShow, isSpinReadyReady);
}

void EventsNavBarScreen::ShowHideTimedTile(EventTile tile, bool isShow, bool isReady) {
  if (!IsEventsTabShown()) return;
  // Stopped even when the tile is being hidden; a countdown left running would later turn the tile
  // on again as ready.
  RoutineOf(tile).Stop();
  const TileParts parts = Parts(tile);
  Show(NodeOf(parts.panel), isShow);
  Show(parts.notification, isReady);
  Show(parts.readyText, isReady);
  Show(parts.timer, !isReady);
  SetTileLook(parts, isReady);
  // A ready tile gets no countdown, which also ends the round trip from CalendarCountdown: its
  // call with ready set starts no other.
  if (!isReady && isShow) StartCountdown(tile);
  UpdateComingSoonLabelAndEventsButtonNotificiation();
}

void EventsNavBarScreen::UpdateComingSoonLabelAndEventsButtonNotificiation() {
  bool isAnyShown = false;
  bool isAnyReady = false;
  for (const EventTile tile : kEventTiles) {
    const TileParts parts = Parts(tile);
    isAnyShown = isAnyShown || IsActive(NodeOf(parts.panel));
    isAnyReady = isAnyReady || IsActive(parts.notification);
  }
  Show(comingSoonText, !isAnyShown);
  if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) navBar->ShowHideEventsNotification(isAnyReady);
  // The order is worked out when the delay ends, from the marks as they stand then. A repeat with
  // unchanged marks gives the same list, so calls close together do no harm.
  After(kReorderDelaySeconds, [this] { ReorderTiles(); });
}

void EventsNavBarScreen::ReorderTiles() {
  // Only the starting content: the sort puts it in on-screen order, so tiles that are neither
  // ready nor quests keep their places relative to each other.
  std::array<EventTile, kEventTileCount> order = kEventTiles;
  // The list as it stands, from the top.
  std::sort(order.begin(), order.end(), [this](EventTile a, EventTile b) {
    const Ref<Image> panelA = Parts(a).panel;
    const Ref<Image> panelB = Parts(b).panel;
    return (panelA ? panelA->node->SiblingIndex() : 0) < (panelB ? panelB->node->SiblingIndex() : 0);
  });
  std::array<bool, kEventTileCount> ready{};
  for (const EventTile tile : kEventTiles) ready[static_cast<size_t>(tile)] = IsActive(Parts(tile).notification);
  const std::array<EventTile, kEventTileCount> reordered = ReorderEventTiles(order, ready);
  // From the bottom up, each to the top: the list ends in the new order whatever else shares the parent.
  for (auto tile = reordered.rbegin(); tile != reordered.rend(); ++tile) {
    // To end with A, B, C from the top, C moves first, then B, then A.
    if (const Ref<Image> panel = Parts(*tile).panel) panel->node->MakeFirstSibling();
  }
}

// Callers stop the old routine first; here its handle is only overwritten. Without game data the
// daily, special levels and wheel tiles start nothing, and their labels keep the text they had.
void EventsNavBarScreen::StartCountdown(EventTile tile) {
  RoutineHandle& routine = RoutineOf(tile);
  switch (tile) {
    case EventTile::Quests: routine = StartRoutine(QuestsCountdown()); return;
    case EventTile::DailyChallenge:
      if (_gameData) routine = StartRoutine(CalendarCountdown(tile, _gameData->dateOfNextDailyChallenge));
      return;
    case EventTile::SpecialLevels:
      if (_gameData) routine = StartRoutine(CalendarCountdown(tile, _gameData->dateOfNextSpecialLevel));
      return;
    case EventTile::PvPMeta: routine = StartRoutine(PvPMetaCountdown()); return;
    case EventTile::SpinningWheel:
      if (_gameData) routine = StartRoutine(CalendarCountdown(tile, NextFreeSpin(_gameData->lastSpinDate)));
      return;
  }
}

// The target is fixed when the routine starts, so a new date in the game data counts only from the
// next show-hide call.
Routine EventsNavBarScreen::CalendarCountdown(EventTile tile, DateTime target) {
  const Ref<Label> text = Parts(tile).timerText;
  while (true) {
    // Taken afresh from the clock on each pass rather than counted down, so a late tick does not
    // add up to an error. A target already past makes the tile ready on the first pass.
    const TimeSpan remaining = target - Clock::Now();
    if (remaining <= TimeSpan()) {
      // The tile's own show-hide stops this routine; nothing runs after it here.
      ShowHideTimedTile(tile, true, true);
      co_return;
    }
    if (text) text->text = CalendarCountdownText(remaining);
    co_await RealSeconds(kTickSeconds);
  }
}

Routine EventsNavBarScreen::PvPMetaCountdown() {
  while (true) {
    // No target date here: the wait ends once the attempts done fall below the day's limit, so
    // with a limit of 5, a count going from 5 to 0 makes the tile ready.
    if (_gameData && _gameData->_PvPMetaData.attemptsDoneToday < ABManager::PvPMetaConfig().maxAttemptsPerDay) {
      ShowHidePvPMeta(true, true);
      co_return;
    }
    if (const Ref<IPoolDuel> duel = Ports::PoolDuel(); duel && PvPMetaTimerText) {
      PvPMetaTimerText->text = duel->GetTimeOfAttemptsResetStr();
    }
    co_await Seconds(kTickSeconds);
  }
}

Routine EventsNavBarScreen::QuestsCountdown() {
  // The start is read once, as it stays put; the held week is read again on each tick, so a change
  // to it shows within a second.
  const DateTime start = QuestsStartTime();
  while (IsActive(questsRewardTextObj)) co_await Seconds(kTickSeconds);
  while (true) {
    if (questsTimerText) {
      // Without a stored week, -1 lies below any counted week and has no effect on the result.
      questsTimerText->text = QuestsCountdownText(start, Clock::Now(), Store::GetInt(kQuestsWeekIndexKey, -1));
    }
    co_await Seconds(kTickSeconds);
  }
}

}  // namespace popcomb
