/*
 * Dispatches one signal from each of the two frame callbacks, provided the hub has been injected
 * and ticking is on.
 */
#include "framework/screens/tickable_manager.h"

#include "framework/signals/game_signals.h"

namespace popcomb::Ombrelix {

void TickableManager::OnFrame() {
  if (isTicking && _signalHub) _signalHub->Get<TickSignal>().Dispatch();
}

void TickableManager::OnLateFrame() {
  if (isTicking && _signalHub) _signalHub->Get<LateTickSignal>().Dispatch();
}

}  // namespace popcomb::Ombrelix
