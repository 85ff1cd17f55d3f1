/*
 * Shows the won race's result and counts the player's share up from zero. OnOpening fills the
 * texts, copies the co-winners' names and colours from the race scene's cards, then chains the
 * count, a short pulse of the coin panel and the end effect. The share comes from the race manager
 * and is only read here. Claiming fades to the main menu and closes the screen.
 */
#include "events/race/race_win_popup.h"

#include <cmath>
#include <string>

#include "events/race/br_race_manager.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "framework/injection/di_container.h"
#include "services/audio/audio_custom_manager.h"
#include "services/sdk/orvane.h"
#include "services/startup/blackout_fader.h"
#include "services/startup/scene_type.h"

namespace popcomb {
namespace {

constexpr float kCountDelay = 0.35F;
constexpr float kCountSeconds = 1;
// Added to each axis of the panel's scale, not multiplied: a panel at rest at 1 swells to 1.25.
constexpr float kPulse = 0.25F;
constexpr float kPulseSeconds = 0.05F;

}  // namespace

void BRRaceWinScreen::InjectFields(Ombrelix::Injector& in) { in(_BlackoutFader); }

void BRRaceWinScreen::OnOpening() {
  if (const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance) sounds->PlayWinBRRaceEventSfx();
  const RaceView view = RaceView::Now();
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  // The count starts after a delay, so the label needs its zero beforehand.
  if (coinsWonText) coinsWonText->text = std::to_string(0);
  if (grandPrizeText) grandPrizeText->text = std::to_string(view.grandPrizeCoins);
  if (mainPlayerCard && race) {
    mainPlayerCard->SetName(race->GetPlayerName());
    mainPlayerCard->SetBgColor(race->playerBgColor);
  }
  const int remaining = view.remaining;
  if (sharedText) sharedText->text = SharedPrizeText(remaining);
  const Ref<BRRaceSceneManager> scene = BRRaceSceneManager::Instance;
  // With the player among the remaining, remaining - 1 cards are filled. For 3 remaining, j = 0
  // and 1 take the scene's cards 1 and 2, and j = 2 gives laidOut 3 and is hidden. For 1 remaining
  // every card is hidden, as it is where the scene has no card to copy.
  for (size_t j = 0; j < SharedCardsList.size(); ++j) {
    const Ref<BRRacePlayerCard> shared = SharedCardsList[j];
    if (!shared) continue;
    const int laidOut = static_cast<int>(j) + 1;
    const Ref<BRRacePlayerCard> source = scene ? scene->CardAt(laidOut) : Ref<BRRacePlayerCard>();
    if (remaining == 1 || laidOut >= remaining || !source) {
      shared->node->SetActive(false);
      continue;
    }
    shared->node->SetActive(true);
    shared->SetBgColor(source->BgColor());
    shared->SetName(source->Name());
  }
  // The share was paid when the win was applied; this only shows it.
  const int coins = race ? race->GetShareOfCoins() : 0;
  Orvane::TrackDesignEvent(view.eventTitle + " Win Event", static_cast<float>(coins));
  // Hidden first, since a former opening may have left it on.
  if (countEndEffect) countEndEffect->SetActive(false);
  // The effect hangs on the count's completion, so without the label neither runs.
  if (!coinsWonText) return;
  Tween(coinsWonText->node)
      .Value(0, static_cast<float>(coins), kCountSeconds,
             [this](float value) {
               // Fractions are cut, so 33.9 shows as 33 and the label does not run ahead of the
               // count.
               if (coinsWonText) coinsWonText->text = std::to_string(static_cast<int>(std::trunc(value)));
             })
      .Delay(kCountDelay)
      .OnComplete([this] {
        const auto sparkle = [this] {
          if (countEndEffect) countEndEffect->SetActive(true);
        };
        if (!coinsWonPanel) {
          sparkle();
          return;
        }
        // The sparkles come once the pulse is over.
        const Vec3 rest = coinsWonPanel->LocalScale();
        // The resting scale is taken before the pulse starts, so the second step returns the panel
        // exactly to it.
        Tween(coinsWonPanel)
            .Sequence()
            .Then(Tween(coinsWonPanel).Scale(rest + Vec3(kPulse), kPulseSeconds).Ease(Ease::OutBack))
            .Then(Tween(coinsWonPanel).Scale(rest, kPulseSeconds))
            .Call(sparkle);
      });
}

void BRRaceWinScreen::OnClickClaim() {
  if (_BlackoutFader) _BlackoutFader->GoToScene(std::string(SceneName(SceneType::MainMenu)));
  UI_Close();
}

}  // namespace popcomb
