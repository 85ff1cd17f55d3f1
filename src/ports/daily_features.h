// What the local reminders ask of the four daily features (wheel of luck, daily challenge, daily gift, special
// level): whether each one's manager exists and has been unlocked by the player. Each feature implements its
// interface on its manager and puts the manager here while it lives; a handle reads as empty once it is gone.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class ISpinningWheelManager {
 public:
  // The save record's wheel start date is today or earlier.
  virtual bool CheckIfSpinningWheelIsUnlocked() const = 0;

 protected:
  ~ISpinningWheelManager() = default;
};

class IDailyChallengeManager {
 public:
  // The player's current level has reached the challenge's start level.
  virtual bool GetIsDailyChallengeModeUnlocked() const = 0;

 protected:
  ~IDailyChallengeManager() = default;
};

class IDailyGiftManager {
 public:
  virtual bool GetIsDailyGiftModeUnlocked() const = 0;

 protected:
  ~IDailyGiftManager() = default;
};

class ISpecialLevelManager {
 public:
  virtual bool GetIsDailySpecialLevelModeUnlocked() const = 0;

 protected:
  ~ISpecialLevelManager() = default;
};

namespace Ports {

// Each feature's manager while one exists.
inline Ref<ISpinningWheelManager>& SpinningWheelManager() {
  static Ref<ISpinningWheelManager> instance;
  return instance;
}
inline Ref<IDailyChallengeManager>& DailyChallengeManager() {
  static Ref<IDailyChallengeManager> instance;
  return instance;
}
inline Ref<IDailyGiftManager>& DailyGiftManager() {
  static Ref<IDailyGiftManager> instance;
  return instance;
}
inline Ref<ISpecialLevelManager>& SpecialLevelManager() {
  static Ref<ISpecialLevelManager> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
