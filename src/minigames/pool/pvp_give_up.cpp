// The match scene's give-up popup.
#include <string>

#include "engine/core/time.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_screens.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

void PvPGiveUpPopUp::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_fader);
}

void PvPGiveUpPopUp::OnOpening() {
  if (trophiesText) trophiesText->text = "-" + std::to_string(ABManager::PvPMetaConfig().trophiesPerLoss);
}

void PvPGiveUpPopUp::OnClickYes() {
  // The loss is the match's one result: a second press, or the match ending behind the fade, books nothing more.
  if (_isGivenUp) return;
  _isGivenUp = true;
  if (_onGiveUp) _onGiveUp();
  Time::SetScale(1);
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  if (manager) manager->MatchLose();
  if (_fader) _fader->GoToScene(manager ? manager->mainMenuSceneName : std::string("MainMenu"));
  UI_Close();
}

void PvPGiveUpPopUp::OnClickNo() {
  if (_isGivenUp) return;
  if (onCloseCallbackFunction) onCloseCallbackFunction();
  UI_Close();
}

}  // namespace popcomb
