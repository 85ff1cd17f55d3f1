// The days that ship: the challenge, special and secret boards under content/levels, and the tiers of the
// challenge and gift cycles.
#pragma once

#include <vector>

#include "rewards/daily_challenge_manager.h"
#include "rewards/daily_gift_manager.h"
#include "rewards/special_level_manager.h"

namespace popcomb {

std::vector<DayChallengeSOS> ShippedChallengeDays();
std::vector<DayGiftSOS> ShippedGiftDays();
std::vector<SpecialLevelSOS> ShippedSpecialDays();
std::vector<SpecialSecretLevelSOS> ShippedSecretDays();

}  // namespace popcomb
