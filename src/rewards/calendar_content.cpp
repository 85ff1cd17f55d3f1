/*
 * Produces the day lists of the calendar features from level folders and two fixed tier tables.
 * Challenge days join a board to a tier, special and secret days come from their boards alone, and
 * gift days come from the tier table alone. Each call reads its folder again and returns a new
 * list, whose order is the order of the days.
 */
#include "rewards/calendar_content.h"

#include <array>

#include "engine/core/paths.h"
#include "levels/level_lists.h"

namespace popcomb {

namespace {

LevelList Boards(const char* folder) { return LoadLevelFolder(Paths::Content() + "/levels/" + folder); }

// Two weeks a cycle: a rare or better day mid-week, an epic one to end each week.
constexpr std::array<DayChallengeLevel, 14> kChallengeTiers = {
    DayChallengeLevel::NORMAL, DayChallengeLevel::NORMAL, DayChallengeLevel::GOLD, DayChallengeLevel::NORMAL,
    DayChallengeLevel::RARE,   DayChallengeLevel::NORMAL, DayChallengeLevel::EPIC, DayChallengeLevel::NORMAL,
    DayChallengeLevel::GOLD,   DayChallengeLevel::NORMAL, DayChallengeLevel::RARE, DayChallengeLevel::NORMAL,
    DayChallengeLevel::GOLD,   DayChallengeLevel::EPIC};
// Gifts rise towards the end of each week: gold, rare and epic on days 4, 6 and 7, then again on
// days 10, 12 and 14, with one more gold on day 13.
constexpr std::array<DayGiftLevel, 14> kGiftTiers = {
    DayGiftLevel::NORMAL, DayGiftLevel::NORMAL, DayGiftLevel::NORMAL, DayGiftLevel::GOLD,   DayGiftLevel::NORMAL,
    DayGiftLevel::RARE,   DayGiftLevel::EPIC,   DayGiftLevel::NORMAL, DayGiftLevel::NORMAL, DayGiftLevel::GOLD,
    DayGiftLevel::NORMAL, DayGiftLevel::RARE,   DayGiftLevel::GOLD,   DayGiftLevel::EPIC};

}  // namespace

std::vector<DayChallengeSOS> ShippedChallengeDays() {
  const LevelList boards = Boards("DailyChallenge");
  std::vector<DayChallengeSOS> days;
  for (size_t i = 0; i < boards.size(); ++i) {
    // The tiers repeat when there are more boards than tiers: the 15th board has i = 14, and 14 %
    // 14 = 0 makes it NORMAL again.
    days.push_back({.challengeLevel = kChallengeTiers[i % kChallengeTiers.size()], .levelToLoad = boards[i]});
  }
  return days;
}

std::vector<DayGiftSOS> ShippedGiftDays() {
  std::vector<DayGiftSOS> days;
  for (const DayGiftLevel tier : kGiftTiers) days.push_back({.dayLevel = tier});
  return days;
}

std::vector<SpecialLevelSOS> ShippedSpecialDays() {
  std::vector<SpecialLevelSOS> days;
  for (const std::shared_ptr<LevelInfo>& board : Boards("SpecialLevels")) {
    // Each board says its own kind: a turning grid, a floating one, or mutating bubbles.
    SpecialLevelSOS::SpecialLevelType type = SpecialLevelSOS::SpecialLevelType::MUTATION;
    // The later test wins, so a board with both flags counts as FLOATING. A null board keeps
    // MUTATION and still takes its place, which leaves the days after it at their own index.
    if (board && board->isLevelPhysicsBased) type = SpecialLevelSOS::SpecialLevelType::ROTATION;
    if (board && board->isLevelPhysicsFloating) type = SpecialLevelSOS::SpecialLevelType::FLOATING;
    days.push_back({.levelType = type, .levelToLoad = board});
  }
  return days;
}

std::vector<SpecialSecretLevelSOS> ShippedSecretDays() {
  std::vector<SpecialSecretLevelSOS> days;
  for (const std::shared_ptr<LevelInfo>& board : Boards("SecretLevels")) days.push_back({.secretLevelToLoad = board});
  return days;
}

}  // namespace popcomb
