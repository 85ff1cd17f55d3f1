// What the level flow asks of the daily challenge and the special levels: whether the level about to load is
// one of theirs, which record that is, which day was loaded, and that it was won. Each manager puts itself here
// while it lives.
#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace popcomb {

struct LevelInfo;

class IDailyChallengeLevels {
 public:
  virtual bool GetIsLoadingDailyChallengeLevel() const = 0;
  virtual std::shared_ptr<LevelInfo> GetCurrentDailyChallengeLevelInfo() const = 0;
  virtual int GetCurrentLoadedChallengeIndex() const = 0;
  virtual void ChallengeFinished() = 0;

 protected:
  ~IDailyChallengeLevels() = default;
};

// The secret flag counts only together with the special one.
class ISpecialLevels {
 public:
  virtual bool GetIsLoadingSpecialLevel() const = 0;
  virtual bool GetIsLoadingSpecialSecretLevel() const = 0;
  virtual std::shared_ptr<LevelInfo> GetCurrentSpecialLevelLevelInfo() const = 0;
  virtual int GetCurrentLoadedSpecialLevelIndex() const = 0;
  virtual int GetCurrentLoadedSpecialSecretLevelIndex() const = 0;
  virtual void SpecialLevelFinished() = 0;

 protected:
  ~ISpecialLevels() = default;
};

// The level scene's reward popup of a won challenge or special level.
class IDailyLevelRewards {
 public:
  virtual void OpenRewardPopup(bool isSpecialLevel) = 0;

 protected:
  ~IDailyLevelRewards() = default;
};

// The daily popups' play for the energy system's spend buttons, once the energy is paid, and their close when it
// is short.
class IDailyLevelPlay {
 public:
  virtual void PlayPaidLevel(bool isSecretLevel) = 0;
  virtual void CloseForEnergy() = 0;

 protected:
  ~IDailyLevelPlay() = default;
};

namespace Ports {

inline Ref<IDailyChallengeLevels>& DailyChallengeLevels() {
  static Ref<IDailyChallengeLevels> instance;
  return instance;
}
inline Ref<ISpecialLevels>& SpecialLevels() {
  static Ref<ISpecialLevels> instance;
  return instance;
}
inline Ref<IDailyLevelPlay>& DailyChallengePlay() {
  static Ref<IDailyLevelPlay> instance;
  return instance;
}
inline Ref<IDailyLevelPlay>& SpecialLevelPlay() {
  static Ref<IDailyLevelPlay> instance;
  return instance;
}
inline Ref<IDailyLevelRewards>& DailyLevelRewards() {
  static Ref<IDailyLevelRewards> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
