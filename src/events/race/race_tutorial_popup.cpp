#include "events/race/race_tutorial_popup.h"

#include <string>

#include "events/race/br_race_manager.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_shared.h"

namespace popcomb {
namespace {

constexpr float kCloseSeconds = 0.5F;

}  // namespace

void BRRaceTutorialPopup::OnOpening() {
  _isClosing = false;
  _fade.Kill();
  if (myCanvasGroup) myCanvasGroup->alpha = 1;
  const RaceView view = RaceView::Now();
  if (coinsText) coinsText->text = std::to_string(view.grandPrizeCoins);
  if (mainPlayer) {
    if (const Ref<BRRaceManager> race = BRRaceManager::Instance) {
      mainPlayer->SetName(race->GetPlayerName());
      mainPlayer->SetBgColor(race->playerBgColor);
    }
  }
  if (eventTitleText) eventTitleText->text = UpperCase(view.eventTitle);
}

void BRRaceTutorialPopup::OnClosing() {
  // Closed another way (the back key) during its fade: the fade's own close would come to the next opening.
  _fade.Kill();
}

void BRRaceTutorialPopup::OnClickClose() {
  if (_isClosing) return;
  _isClosing = true;
  if (!myCanvasGroup) {
    UI_Close();
    return;
  }
  _fade = Tween(myCanvasGroup->node).Fade(0, kCloseSeconds).Ease(Ease::OutBack).OnComplete([this] { UI_Close(); });
}

}  // namespace popcomb
