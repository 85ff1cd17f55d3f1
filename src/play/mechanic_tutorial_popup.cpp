/*
 * On opening, it waits out a fixed delay, then plays the clip if the view set one.
 */
#include "play/mechanic_tutorial_popup.h"

namespace popcomb {

void MechanicTutorialPopup::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

void MechanicTutorialPopup::OnOpening() {
  After(kVideoDelay, [this] {
    if (myVideo) myVideo->Play();
  });
}

void MechanicTutorialPopup::OnClickPlay() { UI_Close(); }

}  // namespace popcomb
