#include "framework/ui/timed_objects.h"

namespace popcomb::Ombrelix {

void ActiveAfterDelay::OnWake() {
  // The call belongs to this component, which stays awake while its node is hidden.
  After(delay, [this] { ActiveNow(); });
  node->SetActive(false);
}

void ActiveAfterDelay::ActiveNow() { node->SetActive(true); }

void CopyObjectInside::OnFirstFrame() {
  After(kDelaySeconds, [this] {
    if (target) Instantiate(target, node)->SetLocalPosition({});
  });
}

void DestroySelfAfterDelay::OnFirstFrame() { Destroy(node, DelayTillDestroy); }

void dontDistroy::OnFirstFrame() { node->MakePersistent(); }

void DuplicateEventSystemChecker::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  node->MakePersistent();
}

}  // namespace popcomb::Ombrelix
