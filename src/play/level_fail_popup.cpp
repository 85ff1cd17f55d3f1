/*
 * Handles what follows a lost level, in two popups that share the reload and exit helpers.
 * LevelFailPopUp charges a life for a retry and opens the refill screen when there is none, while
 * LevelFailPopUpEnergy reloads without touching lives. Both leave through the fader to the scene
 * SceneAfterLevel picks.
 */
#include "play/level_fail_popup.h"

#include "economy/lives_manager.h"
#include "economy/more_lives_popup.h"
#include "engine/scene/scenes.h"
#include "services/sdk/orvane.h"
#include "services/startup/scene_type.h"

namespace popcomb {
namespace {

void ReloadActiveScene(const Ref<BlackoutFader>& fader) {
  const Ref<Scene> active = Scenes::Active();
  if (fader && active) fader->GoToScene(active->Name());
}

bool IsRace(const Ref<IRaceLevel>& raceLevel) { return raceLevel && raceLevel->IsCurrentLevelInRace(); }

}  // namespace

// A null race level counts as no race and leads to the main menu.
std::string SceneAfterLevel(const Ref<IRaceLevel>& raceLevel) {
  return IsRace(raceLevel) ? raceLevel->QuestSceneName() : std::string(SceneName(SceneType::MainMenu));
}

void LevelFailPopUp::InjectFields(Ombrelix::Injector& in) {
  in(_BlackoutFader);
  in(_LivesManager);
  in(_uiFrame);
}

void LevelFailPopUp::OnOpening() {
  // The streak breaks as the popup opens, so a retry does not keep it.
  if (IsRace(raceLevel)) raceLevel->BreakStreak();
  Orvane::HideBanner();
  // Infinite lives may run already: the popup must not announce a life it will not take.
  ShowLifeCost();
}

void LevelFailPopUp::ShowLifeCost() {
  const bool isInfinite = _LivesManager && _LivesManager->IsInfiniteLivesActive();
  if (negativeText) negativeText->SetActive(!isInfinite);
  if (infiniteSign) infiniteSign->SetActive(isInfinite);
}

// Runs when the refill screen closes, as infinite lives may have started there and changed the
// sign to show.
void LevelFailPopUp::UpdateLivesAndButtons() {
  if (_LivesManager) _LivesManager->ForceStopUpdatingTimerText();
  ShowLifeCost();
}

void LevelFailPopUp::OnClickTryAgain() {
  if (!_LivesManager) return;
  if (_LivesManager->GetCurrentLives() >= 1 || _LivesManager->IsInfiniteLivesActive()) {
    // The life is taken before the reload starts, and only on this path; with no life left the
    // popup stays open beneath the refill screen.
    UI_Close();
    _LivesManager->AddLives(-1);
    ReloadActiveScene(_BlackoutFader);
    return;
  }
  if (!_uiFrame) return;
  _uiFrame->Open<MoreLivesNavBarScreen>();
  if (const Ref<MoreLivesNavBarScreen> refill = _uiFrame->GetScreen<MoreLivesNavBarScreen>()) {
    refill->SetOnCloseAction([self = Ref<LevelFailPopUp>(this)] {
      // The popup is checked again because this runs later, when the refill screen closes.
      if (self) self->UpdateLivesAndButtons();
    });
  }
}

void LevelFailPopUp::OnClickClose() {
  UI_Close();
  if (_BlackoutFader) _BlackoutFader->GoToScene(SceneAfterLevel(raceLevel));
}

void LevelFailPopUpEnergy::InjectFields(Ombrelix::Injector& in) {
  in(_BlackoutFader);
  in(_uiFrame);
}

void LevelFailPopUpEnergy::OnWake() {
  // The first popup to wake keeps `instance`, while the port is set again by each one that wakes.
  if (!instance) instance = this;
  Ports::LevelFailPopUpEnergy() = Ref<ILevelFailPopUpEnergy>(this);
}

void LevelFailPopUpEnergy::OnOpening() { Orvane::HideBanner(); }

void LevelFailPopUpEnergy::ResetLevel() { ReloadActiveScene(_BlackoutFader); }

void LevelFailPopUpEnergy::OnClickClose() {
  UI_Close();
  if (_BlackoutFader) _BlackoutFader->GoToScene(SceneAfterLevel(raceLevel));
}

}  // namespace popcomb
