// What the level asks of the meta layer's level-start rewards: the win-streak reward counts saga wins and losses
// and opens its meter when a level starts; the away bonus waits in the save record until a saga level opens its
// popup. Each feature puts itself here while it lives; its screens are opened by their type.
//
//   if (const Ref<IWinStreakReward> streak = Ports::WinStreakReward()) streak->IncrementWinStreakReward();
#pragma once

#include <optional>
#include <typeindex>

#include "engine/core/ref.h"

namespace popcomb {

class IWinStreakReward {
 public:
  // A level scene is set up: ends a run-out streak and opens the meter for a saga level.
  virtual void InitStreakManager() = 0;
  // A saga level was won.
  virtual void IncrementWinStreakReward() = 0;
  // A saga level was lost.
  virtual void ResetWinStreakReward() = 0;

 protected:
  ~IWinStreakReward() = default;
};

namespace Ports {

inline Ref<IWinStreakReward>& WinStreakReward() {
  static Ref<IWinStreakReward> instance;
  return instance;
}

// The level scene's win-streak meter and away-bonus popup, once their screens are made.
inline std::optional<std::type_index>& WinStreakRewardPanelScreen() {
  static std::optional<std::type_index> type;
  return type;
}
inline std::optional<std::type_index>& RestingBonusScreen() {
  static std::optional<std::type_index> type;
  return type;
}

}  // namespace Ports
}  // namespace popcomb
