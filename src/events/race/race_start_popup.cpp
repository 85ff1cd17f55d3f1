/*
 * Fills the race's start popup and keeps it in step with the race manager while it is open.
 * OnOpening sets what stays fixed for the visit, then starts a routine that calls ShowState once a
 * second. ShowState reads the manager's state and countdown anew each time, so a change of state
 * shows at the next tick. Both buttons' handlers end in OnClickClose.
 */
#include "events/race/race_start_popup.h"

#include <string>

#include "events/race/br_race_manager.h"
#include "events/race/br_race_rules.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "framework/injection/di_container.h"
#include "ports/popup_queue.h"

namespace popcomb {
namespace {

void Show(Ref<Node> node, bool value) {
  if (node) node->SetActive(value);
}

}  // namespace

void BRRaceStartPopup::InjectFields(Ombrelix::Injector& in) { in.Optional(_uiFrame); }

void BRRaceStartPopup::OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) {
  _uiFrame = frame;
  _button = button;
}

void BRRaceStartPopup::OnOpening() {
  const RaceView view = RaceView::Now();
  // A negative index means no picture fits the style, and the splash keeps the sprite it has.
  const int splash = RaceRules::ArtStyleIndex(view.styleIndex, eventMainSplash.size());
  if (eventSplash && splash >= 0) eventSplash->sprite = eventMainSplash[static_cast<size_t>(splash)];
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  // The flag is set only in the state where ShowState offers the race panel.
  if (race && race->currentBRRaceState == BRRaceState::EventOnNoRace) race->SetIsNotifiedEventAvailable(true);
  // An earlier opening's Tick would otherwise go on beside the new one.
  StopAllRoutines();
  if (grandPriceCurrencyText) grandPriceCurrencyText->text = std::to_string(view.grandPrizeCoins);
  if (eventTitleText) eventTitleText->text = view.eventTitle;
  StartRoutine(Tick());
}

Routine BRRaceStartPopup::Tick() {
  // The loop has no end of its own: it runs until the routine is stopped. Showing before waiting
  // fills the panels at once rather than a second late.
  while (true) {
    ShowState();
    co_await Seconds(1);
  }
}

void BRRaceStartPopup::ShowState() {
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (!race) return;
  const std::string countdown = race->GetCurrentTimer();
  switch (race->currentBRRaceState) {
    case BRRaceState::EventOnRaceEndedCoolDown:
      if (nextRaceAvailableTimer) nextRaceAvailableTimer->text = countdown;
      Show(nextRaceAvailablePanel, true);
      Show(raceAvailablePanel, false);
      Show(raceLostText, true);
      Show(adventurePendingText, false);
      break;
    case BRRaceState::EventOnNoRace: {
      if (raceAvailableTimer) raceAvailableTimer->text = countdown;
      Show(raceAvailablePanel, true);
      Show(nextRaceAvailablePanel, false);
      Show(adventurePendingText, false);
      // Exactly one of the two texts shows: true picks the missed one, false the available one.
      const bool isMissed = race->GetIsStartedEvent();
      Show(raceMissedText, isMissed);
      Show(raceAvailableText, !isMissed);
      break;
    }
    case BRRaceState::EventOff:
      if (nextRaceAvailableTimer) nextRaceAvailableTimer->text = countdown;
      Show(nextRaceAvailablePanel, true);
      Show(raceAvailablePanel, false);
      Show(adventurePendingText, true);
      Show(raceLostText, false);
      break;
    // A running race changes nothing, so the panels stay as the last state left them.
    case BRRaceState::EventOnRaceRunning: break;
  }
}

void BRRaceStartPopup::OnClickStartEvent() {
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (race) {
    race->StartRace();
    race->OnClickBattleRoyaleRaceIndicator(true);
  }
  // Reached without a manager too, so the popup closes even when no race could be started.
  OnClickClose();
}

void BRRaceStartPopup::OnClickClose() {
  if (const Ref<IPopupQueue> queue = Ports::PopupQueue()) queue->ActionFinished();
  UI_Close();
}

}  // namespace popcomb
