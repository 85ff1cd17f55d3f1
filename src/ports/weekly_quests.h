// What the level asks of the weekly quests: to count progress (bubbles popped, levels won, boosters fired, stars)
// and to read or clear one quest's progress. The quests' notices manager puts itself here while it lives, so no
// progress is counted in a scene without one.
//
//   if (const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests()) quests->AddQuestValue(kQuestRedBubbles, 1);
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

// The quest indices whose meaning the game fixes; the quest lists give their texts and targets.
enum QuestIndex : int {
  kQuestLevelsWon = 0,
  kQuestRedBubbles = 1,
  kQuestPiggyBankFull = 2,
  kQuestHardWonInRow = 3,
  kQuestFewMovesWin = 4,
  kQuestBooster1Shots = 5,
  kQuestWinStreak = 6,
  kQuestBlueBubbles = 7,
  kQuestStars = 8,
  kQuestEpisodeRaceFirst = 9,
  kQuestSuperHardWonInRow = 10,
  kQuestBooster2Shots = 11,
};

class IWeeklyQuests {
 public:
  // Adds to the quest when it is one of this week's, and shows its notice when that completes it.
  virtual void AddQuestValue(int questIndex, int value) = 0;
  virtual int GetQuestValue(int questIndex) const = 0;
  virtual void ResetQuest(int questIndex) = 0;

 protected:
  ~IWeeklyQuests() = default;
};

namespace Ports {

// The scene's quests while it counts them.
inline Ref<IWeeklyQuests>& WeeklyQuests() {
  static Ref<IWeeklyQuests> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
