/*
 * Fills the race overlay when it opens and then keeps it moving: counters, countdown, dots and
 * debug buttons. Opening takes one snapshot of the race and, while a step is due, writes the
 * counters as they stood before it; AnimatePlayersAndLevelsText later carries them on to the
 * current numbers, so it belongs after opening. The countdown runs as a routine beside this and
 * ends itself once the race is over. View parts are checked before use, so a view may leave some
 * of them unset. The click handlers leave through the fader or open the hint popup.
 */
#include "events/race/race_scene_overlay.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "events/race/br_race_manager.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "events/race/race_tutorial_popup.h"
#include "framework/injection/di_container.h"
#include "services/startup/blackout_fader.h"
#include "services/startup/scene_type.h"

namespace popcomb {
namespace {

// The debug buttons win race levels for nothing: only a build for developers shows them.
constexpr const char* kDebugModeKey = "DebugMode";

// Added to the resting scale, not multiplied: a label at 1 grows to 1.5. The levels text swaps at
// 0.15 s, after the 0.1 s growth and inside the hold that lasts until 0.35 s, so the new number
// appears while the label is at its largest.
constexpr float kBumpScale = 0.5F;
constexpr float kBumpSeconds = 0.1F;
constexpr float kBumpHold = 0.25F;
constexpr float kLevelsTextSwap = 0.15F;
constexpr float kPlayersDelay = 0.25F;
constexpr float kCountSeconds = 1;

void Show(Ref<Node> node, bool value) {
  if (node) node->SetActive(value);
}

}  // namespace

void BRRaceScreenUIManager::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_BlackoutFader);
}

// A second overlay removes itself while a live one holds Instance; one already doomed is simply
// replaced.
void BRRaceScreenUIManager::OnCreated() {
  if (Instance && Instance.Get() != this && !Instance->IsDoomed()) {
    Destroy(node);
    return;
  }
  Instance = this;
  Log::Info("CREATED***********************************");
}

void BRRaceScreenUIManager::OnDestroyed() {
  // A duplicate destroyed in OnCreated also comes through here, and must not clear the pointer to
  // the overlay that stays.
  if (Instance.Get() == this) Instance = nullptr;
}

void BRRaceScreenUIManager::OnOpening() {
  const RaceView view = RaceView::Now();
  if (title) title->text = UpperCase(view.eventTitle);
  // With a due step at level 4 of 7 this gives 2/7; the animation then writes 3/7.
  const RaceCounters counters = OverlayCounters(view.levelInRace, view.raceDistance, view.remaining, view.lastRemoved,
                                                view.totalPlayers, view.isStepDue);
  if (levelsText) levelsText->text = counters.levels;
  if (playersText) playersText->text = counters.players;
  // Opening again must not leave an earlier countdown running beside the new one.
  StopAllRoutines();
  StartRoutine(TickTimer());
  BuildDots();
  const bool isDebugging = Store::GetInt(kDebugModeKey, 0) == 1;
  Show(skipLevelButton, isDebugging);
  Show(winEventButton, isDebugging);
}

// Writes the time left at once, then every second. It ends when the race manager is gone or the
// race is in one of the two states without a countdown.
Routine BRRaceScreenUIManager::TickTimer() {
  while (true) {
    // Looked up anew on each pass, because the manager may have gone during the wait.
    const Ref<BRRaceManager> race = BRRaceManager::Instance;
    if (!race) co_return;
    if (race->currentBRRaceState == BRRaceState::EventOnNoRace || race->currentBRRaceState == BRRaceState::EventOff) {
      HideTimer();
      StopAllRoutines();
      co_return;
    }
    if (eventTimer) eventTimer->text = race->GetCurrentTimer();
    co_await Seconds(1);
  }
}

void BRRaceScreenUIManager::BuildDots() {
  if (!dotsPanel) return;
  // Dots from an earlier opening go first, so the path is rebuilt rather than lengthened.
  DestroyChildren(dotsPanel);
  const RaceView view = RaceView::Now();
  for (const RaceDot& dot : RaceDots(view.raceDistance, view.escapeLevels, view.levelInRace)) {
    const Template* shape = &normalDotTemplate;
    if (dot.kind == RaceDotKind::Escape) shape = &escapeDotTemplate;
    if (dot.kind == RaceDotKind::Finish) shape = &finishDotTemplate;
    // A kind without a template drops its own dot only; the rest keep their order.
    if (!*shape) continue;
    const Ref<Node> made = Instantiate(*shape, dotsPanel);
    // A dot may be built from several images, so all of them take the colour.
    for (const Ref<Image>& image : made->GetAllInChildren<Image>()) {
      image->color = dot.isReached ? dotReachedColor : dotNotReachedColor;
    }
  }
}

void BRRaceScreenUIManager::ShowHideLoseText(bool value) {
  Show(loseTextGO, value);
  Show(beatLevelsTextGO, !value);
}

void BRRaceScreenUIManager::HideTimer() { Show(timerPanel, false); }

void BRRaceScreenUIManager::ShowHideExitButton(bool value) { Show(exitButton, value); }

void BRRaceScreenUIManager::ShowHideHintButton(bool value) { Show(hintButton, value); }

void BRRaceScreenUIManager::ShowHideHeader(bool value) {
  Show(topPanel, value);
  Show(notePanel, value);
}

// Each counter has its own flag, but the players' text is also written without its flag when
// nobody was removed.
void BRRaceScreenUIManager::AnimatePlayersAndLevelsText(bool isAnimateLevelsText, bool isAnimatePlayersText) {
  const RaceView view = RaceView::Now();
  if (isAnimateLevelsText && levelsText) {
    const Ref<Node> text = levelsText->node;
    // The bump returns to the scale read here, so the label should be at rest when this is called.
    const Vec3 rest = text->LocalScale();
    Tween(text)
        .Sequence()
        .Then(Tween(text).Scale(rest + Vec3(kBumpScale), kBumpSeconds).Ease(Ease::OutSine))
        .Wait(kBumpHold)
        .Then(Tween(text).Scale(rest, kBumpSeconds))
        .Call([this] { Show(levelsCountEffect, true); });
    // The text is made now and captured by value, so a later change in the race can't alter what
    // the swap shows.
    const std::string after = FractionText(view.levelInRace - 1, view.raceDistance);
    After(kLevelsTextSwap, [this, after] {
      if (levelsText) levelsText->text = after;
    });
  }
  if (!playersText) return;
  // There is nothing to count down, so the number is set without a bump.
  if (view.lastRemoved == 0) {
    playersText->text = FractionText(view.remaining, view.totalPlayers);
    return;
  }
  if (!isAnimatePlayersText) return;
  const Ref<Node> text = playersText->node;
  const Vec3 rest = text->LocalScale();
  // Starts from the number OverlayCounters shows for a due step: with 60 left and 15 removed the
  // label runs from 75 to 60.
  const int from = view.remaining + view.lastRemoved;
  const int to = view.remaining;
  const int total = view.totalPlayers;
  Tween(text)
      .Sequence()
      .Wait(kPlayersDelay)
      .Then(Tween(text).Scale(rest + Vec3(kBumpScale), kBumpSeconds))
      .Then(Tween(text).Value(static_cast<float>(from), static_cast<float>(to), kCountSeconds,
                              [this, total](float count) {
                                if (playersText) {
                                  // The tween passes fractions; cutting them off keeps whole
                                  // players, so 74.6 reads as 74.
                                  playersText->text = FractionText(static_cast<int>(std::trunc(count)), total);
                                }
                              }))
      .Then(Tween(text).Scale(rest, kBumpSeconds))
      .Call([this] { Show(playersCountEffect, true); });
}

void BRRaceScreenUIManager::OnClickExit() {
  if (_BlackoutFader) _BlackoutFader->GoToScene(std::string(SceneName(SceneType::MainMenu)));
}

void BRRaceScreenUIManager::OnClickHintButton() {
  if (_uiFrame) _uiFrame->Open<BRRaceTutorialPopup>();
}

void BRRaceScreenUIManager::OnClickSkipLevel() {
  // Checked again here, so the handler does nothing outside debug mode even if something other
  // than the button calls it.
  if (Store::GetInt(kDebugModeKey, 0) != 1) return;
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (!race || !_BlackoutFader) return;
  if (!race->GetIsStreakBrokern()) race->SetQueuedWinLose(true, false);
  if (race->GetCurrentLevelInRace() == 2) {
    _BlackoutFader->GoToScene(std::string(SceneName(SceneType::MainMenu)));
  } else {
    _BlackoutFader->GoToScene(race->questSceneName);
  }
}

// Plays the remaining levels one by one, queueing a win and applying it on each pass. The starting
// level is read once: from level 3 of 7 the passes are 3, 4, 5 and 6. The streak is asked about on
// every pass, since applying a result may change it.
void BRRaceScreenUIManager::OnClickWInEvent() {
  if (Store::GetInt(kDebugModeKey, 0) != 1) return;
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (!race) return;
  for (int level = race->GetCurrentLevelInRace(); level < race->GetTotalRaceLevels(); ++level) {
    if (!race->GetIsStreakBrokern()) race->SetQueuedWinLose(true, false);
    race->ActivateWinOrLose();
  }
  if (_BlackoutFader) _BlackoutFader->GoToScene(std::string(SceneName(SceneType::MainMenu)));
}

}  // namespace popcomb
