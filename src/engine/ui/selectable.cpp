/*
 * Stores a control's interactable flag, then calls its hook on real changes only.
 */
#include "engine/ui/selectable.h"

namespace popcomb {

void Selectable::SetInteractable(bool isInteractable) {
  if (_isInteractable == isInteractable) return;
  _isInteractable = isInteractable;
  OnInteractableChanged();
}

}  // namespace popcomb
