/*
 * Computes new values for the save record from what it is passed, without reading a clock or
 * saving anything itself. Level and attempt rules change the caller's variables through
 * references, while timers, lives and the win streak come back as results to store. Since the
 * current time is a parameter, equal inputs give equal results.
 */
#include "services/save/save_rules.h"

#include <algorithm>
#include <cmath>

namespace popcomb::SaveRules {

void AdvanceLevel(int& level, int& indexInFolder, std::vector<int>& shuffled, int maxLevels) {
  if (shuffled.empty()) {
    // The index can come to rest on maxLevels itself: with 10 levels it goes from 9 to 10 and then
    // stays.
    if (indexInFolder < maxLevels) ++indexInFolder;
  } else {
    shuffled.erase(shuffled.begin());
  }
  ++level;
}

void AdvanceLevelCustom(int& level, int& indexInFolder, int amount, int maxLevels) {
  level += amount;
  indexInFolder = std::min(indexInFolder + amount, maxLevels);
}

DateTime SkipTime(DateTime date, int secondsToSkip, DateTime now) {
  if (secondsToSkip == -1) return now.AddSeconds(kSkipToEndSeconds);
  return date.AddSeconds(-static_cast<double>(secondsToSkip));
}

DateTime ExtendWindow(DateTime end, DateTime now, TimeSpan length) {
  return IsWindowOpen(end, now) ? end + length : now + length;
}

bool KeepThreeAttempts(std::vector<int>& attempts) {
  const int count = static_cast<int>(attempts.size());
  if (count == kRememberedAttempts) return false;
  if (count > kRememberedAttempts) {
    // Old entries sit at the front: {5, 1, 4, 2} becomes {1, 4, 2}.
    attempts.erase(attempts.begin(), attempts.end() - kRememberedAttempts);
  } else {
    attempts.insert(attempts.begin(), static_cast<size_t>(kRememberedAttempts - count), kAssumedAttempts);
  }
  return true;
}

void AddAttempt(std::vector<int>& attempts, int attemptsDone) {
  // Starting from exactly three, one in and one out leaves three again.
  KeepThreeAttempts(attempts);
  attempts.push_back(attemptsDone);
  attempts.erase(attempts.begin());
}

int PastAttempt(const std::vector<int>& attempts, int deltaPastLevels) {
  const int count = static_cast<int>(attempts.size());
  if (deltaPastLevels < 0 || deltaPastLevels >= count) return attempts.back();
  return attempts[static_cast<size_t>(count - 1 - deltaPastLevels)];
}

int ClampedLives(int lives, int val, int maxLives) {
  // Summed in a wider type, so a huge grant cannot overflow before the clamp.
  const long long sum = static_cast<long long>(lives) + val;
  return static_cast<int>(std::max(0LL, std::min(sum, static_cast<long long>(maxLives))));
}

int CappedWinStreak(int streak, int val, int winStreakToIncrementSkillLevel, int maxSkillLevel) {
  // A remote value below one win per skill level would divide by nothing: it counts as one.
  const int winsPerLevel = std::max(1, winStreakToIncrementSkillLevel);
  streak = std::max(0, streak + val);
  const double skillLevel = std::floor(static_cast<double>(streak) / static_cast<double>(winsPerLevel));
  // Cuts to the exact wins the top level needs, so a loss of even one win drops below it.
  if (skillLevel >= maxSkillLevel) streak = maxSkillLevel * winsPerLevel;
  return streak;
}

}  // namespace popcomb::SaveRules
