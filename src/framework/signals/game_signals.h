// The signals that the game's services and screens raise through the hub.
#pragma once

#include "framework/signals/signal.h"

namespace popcomb::Ombrelix {

// The main menu has started; the loading scene may go.
class MainSceneLoadingCompleteSignal : public ASignal<> {};
// The publisher's services and the backend have reported their start, each and then both.
class OrvaneReady : public ASignal<> {};
class BackendReady : public ASignal<> {};
class AllServicesReady : public ASignal<> {};
class LoadingSceneProgressSignal : public ASignal<float> {};
class RoundStart : public ASignal<> {};
class RoundEnd : public ASignal<bool> {};
class GameOver : public ASignal<bool> {};
// Previous coins, new coins.
class InventoryChangedSignal : public ASignal<int, int> {};
// Previous level, new level.
class UpgradedSignal : public ASignal<int, int> {};
// Every frame and after every frame, while the tick manager ticks.
class TickSignal : public ASignal<> {};
class LateTickSignal : public ASignal<> {};

}  // namespace popcomb::Ombrelix
