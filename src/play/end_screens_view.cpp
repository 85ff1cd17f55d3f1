#include "play/end_screens_view.h"

namespace popcomb {

void AddEndScreens(Ombrelix::LayerInfo& popups) {
  // The offers and the fail popups end in a choice; the back key or a touch beside them would strand the level.
  popups.Screens.Add({.Template = MoreMovesPopupTemplate()});
  popups.Screens.Add({.Template = OpenLockForFreePopupTemplate()});
  popups.Screens.Add({.Template = LevelFailPopUpTemplate()});
  popups.Screens.Add({.Template = LevelFailPopUpEnergyTemplate()});
  popups.Screens.Add({.Template = MechanicTutorialPopupTemplate()});
  // Made when first shown, so that it reads the level the win has advanced to and credits only then.
  popups.Screens.Add({.Template = LevelPassTemplate(), .LoadOnDemand = true});
}

}  // namespace popcomb
