/*
 * Works out refills, countdown texts and refill prices from the values passed in, without reading
 * the clock or the save record.
 */
#include "economy/lives_rules.h"
#include "services/localization/localization.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace popcomb::LivesRules {

// The refill period divides below, so it must be above zero.
CatchUp CatchUpLives(int lives, int maxLives, DateTime due, DateTime now, int refillMinutes) {
  CatchUp result{lives, due};
  if (lives >= maxLives || now < due) return result;
  // Single precision, as the stored rhythm has always been worked out.
  const float elapsed = static_cast<float>((now - due).TotalMinutes());
  const float period = static_cast<float>(refillMinutes);
  const int refills = static_cast<int>(std::floor((elapsed + period) / period));
  if (refills <= 0) return result;
  result.lives = std::clamp(lives + refills, 0, maxLives);
  if (result.lives < maxLives) {
    // With 30-minute periods, 2 of 5 lives and 40 minutes past due, floor(70 / 30) gives 2
    // refills: 4 lives, and the next one due in 2 * 30 - 40 = 20 minutes.
    result.due = now + TimeSpan::FromMinutes(static_cast<double>(static_cast<float>(refills) * period - elapsed));
  }
  return result;
}

std::string CountdownText(TimeSpan span) {
  // A clock that has just passed the due date reads zero until the refill lands.
  const TimeSpan shown = span < TimeSpan() ? TimeSpan() : span;
  return fmt::format("{:02}:{:02}", shown.Minutes(), shown.Seconds());
}

std::string InfiniteCountdownText(TimeSpan span) {
  // A span of 50 hours has 2 whole days and reads 3 days, while 30 hours and 10 minutes has only
  // one and reads 31H.
  if (span.Days() > 1) return WithValue(Localized("{0} Days"), std::to_string(span.Days() + 1));
  if (span.TotalHours() >= 1) {
    return WithValue(Localized("{0}H"), std::to_string(static_cast<int>(std::ceil(span.TotalHours()))));
  }
  return CountdownText(span);
}

int RefillCost(int refillHeartsCost, int maxLives, int missingLives) {
  const float share = static_cast<float>(refillHeartsCost) / static_cast<float>(maxLives);
  // At a full price of 100 for 3 lives, one missing life costs 33.3, rounded up to 34.
  return static_cast<int>(std::ceil(share * static_cast<float>(missingLives)));
}

}  // namespace popcomb::LivesRules
