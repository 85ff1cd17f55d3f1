// The arithmetic of lives over plain values: how many refills the clock owes, when the next one is due, what the
// countdown reads and what a coin refill costs. LivesManager and its popup apply these to the save record.
#pragma once

#include <string>

#include "engine/clock/date_time.h"
#include "engine/clock/time_span.h"

namespace popcomb::LivesRules {

// Lives and the next due date after the clock has been read.
struct CatchUp {
  int lives = 0;
  DateTime due;
};

// What the clock owes once `now` has reached `due`, keeping the old rhythm: n = floor((e + T) / T) refills for e
// minutes past the due date, the next one e minutes later than a fresh period. Nothing while `due` lies ahead or
// the lives are full; a due date that the refills fill up to the cap is left as it was.
CatchUp CatchUpLives(int lives, int maxLives, DateTime due, DateTime now, int refillMinutes);

// The countdown to the next life: minutes and seconds only, two digits each; the hours are dropped.
std::string CountdownText(TimeSpan span);
// Infinite lives: whole days + 1 and " Days" beyond one day, else the hours rounded up and "H", else as
// CountdownText.
std::string InfiniteCountdownText(TimeSpan span);

// A coin refill of the missing lives: their share of the full price, rounded up.
int RefillCost(int refillHeartsCost, int maxLives, int missingLives);

}  // namespace popcomb::LivesRules
