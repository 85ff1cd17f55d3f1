/*
 * Lets the player at an escape point leave the race with boosters or stay in it for the grand
 * prize. Opening fills in the boosters, the prize and a timer that ticks once a second; either
 * button then goes through Choose, which has the race manager save the outcome, the race scene
 * animate it and the popup close.
 */
#include "events/race/race_escape_popup.h"

#include <string>

#include "economy/boosters_manager.h"
#include "events/race/br_race_manager.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "framework/injection/di_container.h"

namespace popcomb {

// Optional, so the popup also opens without a boosters manager; the icons then keep the sprites
// they have.
void BRRaceEscapePopup::InjectFields(Ombrelix::Injector& in) { in.Optional(_boostersManager); }

void BRRaceEscapePopup::OnOpening() {
  const RaceView view = RaceView::Now();
  // These arrays run in parallel: entry n of each belongs to the same booster, so they must keep
  // one order.
  const Ref<Image> images[] = {booster1image, booster2image, booster3image};
  const Ref<Label> texts[] = {booster1text, booster2text, booster3text};
  const std::vector<int>* values[] = {&view.escapeBooster1Values, &view.escapeBooster2Values,
                                      &view.escapeBooster3Values};
  int* counts[] = {&currentBooster1Count, &currentBooster2Count, &currentBooster3Count};
  const InGameBooster boosters[] = {InGameBooster::booster1, InGameBooster::booster2, InGameBooster::booster3};
  const Ref<BRRaceSceneManager> scene = BRRaceSceneManager::Instance;
  // Without a race scene the first escape point's values are used.
  currentEscapeIndexValue = scene ? scene->GetCurrentEscapeIndex() : 0;
  for (int n = 0; n < 3; ++n) {
    const Ref<Image> image = images[n];
    if (image && _boostersManager) {
      const std::string icon = _boostersManager->GetBoosterIcon(boosters[n]);
      if (!icon.empty()) image->sprite = Sprite(icon);
    }
    const int count = EscapeBoosterCount(*values[n], currentEscapeIndexValue);
    if (image) image->node->SetActive(count != 0);
    if (count == 0) continue;
    *counts[n] = count;
    if (texts[n]) texts[n]->text = "x" + std::to_string(count);
  }
  // Stops the ticker of an earlier opening, so that two never run side by side.
  StopAllRoutines();
  if (grandPriceCurrencyText) grandPriceCurrencyText->text = std::to_string(view.grandPrizeCoins);
  StartRoutine(Tick());
}

Routine BRRaceEscapePopup::Tick() {
  while (true) {
    // Fetched again on each pass, so the loop holds no manager across the wait. Outside a running
    // race the last text stays.
    const Ref<BRRaceManager> race = BRRaceManager::Instance;
    if (race && race->currentBRRaceState == BRRaceState::EventOnRaceRunning && raceAvailableTimer) {
      raceAvailableTimer->text = race->GetCurrentTimer();
    }
    co_await Seconds(1);
  }
}

void BRRaceEscapePopup::Choose(bool isEscaping) {
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (race) {
    // Comes before the animation, so the field is already saved when the scene starts. The level
    // read afterwards is unchanged, because an escape takes no step.
    race->EscapeRace(currentBooster1Count, currentBooster2Count, currentBooster3Count, isEscaping);
    if (const Ref<BRRaceSceneManager> scene = BRRaceSceneManager::Instance) {
      scene->DoEscapeAnimation(isEscaping, race->GetCurrentLevelInRace());
    }
  }
  UI_Close();
}

void BRRaceEscapePopup::OnClickStay() { Choose(false); }

void BRRaceEscapePopup::OnClickEscape() { Choose(true); }

}  // namespace popcomb
