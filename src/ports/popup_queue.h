// What features below the home screens ask of the home popup queue: to show something by themselves on arrival in
// the main menu, one at a time, and to say when they are done. The queue implements it and puts itself here while
// it lives; a handle reads as empty once it is gone.
#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace popcomb {

// What a queued action is: its place in the queue comes from the queue's priority list.
enum class PopupType {
  AvatarTutorial = 0,
  EpisodeRace = 1,
  DailyChallenge = 2,
  DailyGift = 3,
  SpecialLevels = 4,
  BRRace = 5,
  SagaGift = 6,
  NoAdsOffer = 7,
  DioramaBuilding = 8,
  PiggyBankStart = 9,
  PiggyBankProgress = 10,
  BRRaceProgressEffect = 11,
  PiggyBankBreak = 12,
  EpisodeRaceEnd = 13,
};

class IPopupQueue {
 public:
  virtual void AddPopupAction(PopupType type, std::function<void()> action) = 0;
  // The action that showed is done; the next may start.
  virtual void ActionFinished() = 0;

 protected:
  ~IPopupQueue() = default;
};

namespace Ports {

// The run's home popup queue while one exists.
inline Ref<IPopupQueue>& PopupQueue() {
  static Ref<IPopupQueue> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
