/*
 * Runs the popup in which a race's players gather. OnOpening takes one RaceView, fills the
 * colours, texts and the player's own card, hides the other cards and starts DealCards, which
 * waits, sets the card animations going in a single frame and then counts the field up. Labels,
 * images and cards that are null are skipped. OnClickClose fades the popup out, and only after
 * that runs the scene's check and closes the screen.
 */
#include "events/race/race_finding_players_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "events/race/br_race_manager.h"
#include "events/race/br_race_rules.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "services/audio/audio_custom_manager.h"

namespace popcomb {
namespace {

constexpr float kFirstCardDelay = 1;
constexpr float kCardFadeSeconds = 0.25F;
constexpr float kCardGrowSeconds = 0.35F;
constexpr int kSoundEvery = 3;
constexpr float kCountSeconds = 1;
constexpr float kCloseSeconds = 0.5F;

// Null means the list has no entry for the style, and the caller then leaves the colour as it was
// built. The pointer reaches into the list, so use it before the list changes.
template <class T>
const T* Entry(const std::vector<T>& list, int style) {
  const int entry = RaceRules::ArtStyleIndex(style, list.size());
  return entry < 0 ? nullptr : &list[static_cast<size_t>(entry)];
}

}  // namespace

void BRRaceFindingPlayersPopup::OnOpening() {
  _isClosing = false;
  if (myCanvasGroup) myCanvasGroup->alpha = 1;
  const RaceView view = RaceView::Now();
  if (const Color* colour = Entry(findingPlayersBgColors, view.styleIndex); colour && findingPlayerBg) {
    findingPlayerBg->color = *colour;
  }
  if (const Color* colour = Entry(findingPlayersBgOutlineColors, view.styleIndex); colour && findingPlayerBgOutline) {
    findingPlayerBgOutline->color = *colour;
  }
  if (coinsText) coinsText->text = std::to_string(view.grandPrizeCoins);
  if (mainPlayerCard) {
    if (const Ref<BRRaceManager> race = BRRaceManager::Instance) {
      mainPlayerCard->SetName(race->GetPlayerName());
      mainPlayerCard->SetBgColor(race->playerBgColor);
    }
  }
  if (eventTitleText) eventTitleText->text = UpperCase(view.eventTitle);
  if (playersCountText) playersCountText->text = FractionText(0, view.totalPlayers);
  if (countEndEffect) countEndEffect->SetActive(false);
  for (const Ref<Node>& card : playerCardsList) {
    if (card) card->SetActive(false);
  }
  // Ends a deal left from an earlier opening, so that two routines don't write the same count.
  StopAllRoutines();
  StartRoutine(DealCards());
}

Routine BRRaceFindingPlayersPopup::DealCards() {
  co_await Seconds(kFirstCardDelay);
  const int count = static_cast<int>(playerCardsList.size());
  for (int d = 0; d < count; ++d) {
    const Ref<Node> card = playerCardsList[static_cast<size_t>(d)];
    if (!card) continue;
    card->SetActive(true);
    // The starts are spread over one second whatever the number of cards: with 15, the last starts
    // at 0.93 and has grown by 1.28, a little after the count ends.
    const float at = static_cast<float>(d) * (1.0F / static_cast<float>(count));
    // Read before the scale is set to 0, or the card would grow back to nothing.
    const Vec3 scale = card->LocalScale();
    card->SetLocalScale(Vec3(0));
    if (const Ref<AlphaGroup> group = card->Get<AlphaGroup>()) group->alpha = 0;
    Tween(card).Fade(1, kCardFadeSeconds).Delay(at);
    Tween(card).Scale(scale, kCardGrowSeconds).Ease(Ease::OutBack).Delay(at);
    if (d % kSoundEvery == 0) {
      After(at, [] {
        if (const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance)
          sounds->PlayCardsGeneratingSfx(1);
      });
    }
  }
  const int total = RaceView::Now().totalPlayers;
  float elapsed = 0;
  while (elapsed < kCountSeconds) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // Capped at 1, so the last step shows the exact total: of 100 players, half way shows 50 and a
    // late frame still 100.
    const float share = std::min(1.0F, elapsed / kCountSeconds);
    if (playersCountText) {
      playersCountText->text = FractionText(static_cast<int>(std::floor(static_cast<float>(total) * share)), total);
    }
  }
  if (countEndEffect) countEndEffect->SetActive(true);
}

void BRRaceFindingPlayersPopup::OnClickClose() {
  // A second press while it fades would lay out a second set of cards.
  if (_isClosing) return;
  _isClosing = true;
  if (myCanvasGroup) myCanvasGroup->interactable = false;
  const auto finish = [this] {
    if (const Ref<BRRaceSceneManager> scene = BRRaceSceneManager::Instance) scene->CheckTutorial();
    UI_Close();
  };
  if (!myCanvasGroup) {
    finish();
    return;
  }
  Tween(myCanvasGroup->node).Fade(0, kCloseSeconds).Ease(Ease::OutBack).OnComplete(finish);
}

}  // namespace popcomb
