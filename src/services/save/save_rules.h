// The save record's rules that need nothing but the numbers and dates they change: level position, timed
// windows, the last three attempts, clamps. GameData applies them to its fields and saves.
#pragma once

#include <vector>

#include "engine/clock/date_time.h"

namespace popcomb::SaveRules {

// An attempt count taken for a won level that the record has no attempts for.
inline constexpr int kAssumedAttempts = 2;
inline constexpr int kRememberedAttempts = 3;
// Skipping a timer by -1 seconds leaves it this close to running out.
inline constexpr double kSkipToEndSeconds = 5;

// The level number always goes up by one; the place in the list follows the shuffled list while there is one,
// otherwise the next index while it is below the list size.
void AdvanceLevel(int& level, int& indexInFolder, std::vector<int>& shuffled, int maxLevels);
// Jumps ahead by `amount`; the index stops at the list size. The shuffled list is left as it is.
void AdvanceLevelCustom(int& level, int& indexInFolder, int amount, int maxLevels);

// -1 brings the date to `now` plus a few seconds; otherwise the date moves back by the seconds and stops at the
// earliest date.
DateTime SkipTime(DateTime date, int secondsToSkip, DateTime now);
// An open window (ending after now) grows by `length`; a closed one opens now for `length`.
DateTime ExtendWindow(DateTime end, DateTime now, TimeSpan length);
inline bool IsWindowOpen(DateTime end, DateTime now) { return end > now; }

// Makes the list exactly three attempts long: an empty list gets three assumed attempts, a short one is padded
// with them at the front, a long one keeps its last three. Returns whether it changed.
bool KeepThreeAttempts(std::vector<int>& attempts);
// The newest attempt goes in at the back and the oldest leaves.
void AddAttempt(std::vector<int>& attempts, int attemptsDone);
// The attempt `deltaPastLevels` levels back from the newest; the newest when the delta names no entry. The list
// must not be empty.
int PastAttempt(const std::vector<int>& attempts, int deltaPastLevels);

// Lives after adding `val`, between 0 and `maxLives`.
int ClampedLives(int lives, int val, int maxLives);
// The dynamic difficulty's win streak after adding `val`: never below 0, and no longer than it takes to reach the
// top skill level. Fewer than one win per skill level counts as one.
int CappedWinStreak(int streak, int val, int winStreakToIncrementSkillLevel, int maxSkillLevel);

}  // namespace popcomb::SaveRules
