// The transaction overlay: a dim sheet with a spinner over the whole screen while a purchase is on its way. At most
// one exists; whoever starts a purchase shows it, and the purchase's outcome (or a refusal) removes it.
//
//   if (TransactionLoadingManager::Instance) return;  // a purchase is on its way
//   TransactionLoadingManager::Show(transactionOverlay);
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class TransactionLoadingManager final : public Component {
 public:
  static inline Ref<TransactionLoadingManager> Instance;

  // Builds the overlay from its template (a canvas of its own, over the screens and under the store's sheet);
  // nothing when one exists. Returns the overlay shown, or empty.
  static Ref<TransactionLoadingManager> Show(const Template& overlay);
  // Removes the overlay, when there is one.
  static void HideAny();

  void Hide();

  void OnWake() override;
  void OnDestroy() override;
};

// The overlay as every purchase shows it.
Template TransactionOverlayTemplate();

}  // namespace popcomb
