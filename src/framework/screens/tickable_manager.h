// Turns the frame and the end of the frame into the hub's TickSignal and LateTickSignal, while it ticks.
#pragma once

#include "engine/scene/component.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"

namespace popcomb::Ombrelix {

class TickableManager : public Component, public Injectable, public IInitializable {
 public:
  void Init() override { isTicking = true; }
  void StartTicking() { isTicking = true; }
  void StopTicking() { isTicking = false; }
  bool IsTicking() const { return isTicking; }

  void OnFrame() override;
  void OnLateFrame() override;

  void InjectFields(Injector& in) override { in(_signalHub); }

  bool isTicking = false;

 private:
  Ref<SignalHub> _signalHub;
};

}  // namespace popcomb::Ombrelix
