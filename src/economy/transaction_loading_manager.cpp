/*
 * Creates the purchase overlay from a template and removes it, with Instance telling whether one
 * is up.
 */
#include "economy/transaction_loading_manager.h"

#include "engine/scene/scenes.h"

namespace popcomb {

Ref<TransactionLoadingManager> TransactionLoadingManager::Show(const Template& overlay) {
  if (Instance || !overlay) return {};
  const Ref<Node> copy = Instantiate(overlay);
  // A template may already carry the component; a second one is not added.
  if (!copy->Get<TransactionLoadingManager>()) copy->Add<TransactionLoadingManager>();
  return Instance;
}

void TransactionLoadingManager::HideAny() {
  if (const Ref<TransactionLoadingManager> shown = Instance) shown->Hide();
}

void TransactionLoadingManager::Hide() {
  // Cleared at once so that a following Show is not refused, and only if this overlay holds it.
  if (Instance.Get() == this) Instance = {};
  Destroy(node);
}

void TransactionLoadingManager::OnWake() { ClaimInstance(Instance, this); }

void TransactionLoadingManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

}  // namespace popcomb
