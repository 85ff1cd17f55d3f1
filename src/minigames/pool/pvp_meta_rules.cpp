/*
 * Applies the remote settings' amounts to a player's record and works out a few values for
 * display. A match is booked in two steps: its start charges the attempt and the loss, then a win
 * or a loss settles the rest. Both results end in the skill clamp, whose floor depends on the
 * trophies, so the trophies must be changed before the skill.
 */
#include "minigames/pool/pvp_meta_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace popcomb::PvPMetaRules {
namespace {

int EntryOr(const std::vector<int>& list, int index, int fallback) {
  if (index < 0 || index >= static_cast<int>(list.size())) return fallback;
  return list[static_cast<size_t>(index)];
}

}  // namespace

// Milestones must ascend, since the walk stops at the first one not reached. With milestones 100
// and 300 and minimums 1, 4 and 8, 99 trophies give 1, 100 give 4 and 300 give 8.
int MinimumAILevel(int trophies, const PvPMetaConfig& config) {
  const std::vector<int>& milestones = config.AISLTrophyMilestones;
  const std::vector<int>& minimums = config.minimumAISLMilestones;
  if (minimums.empty()) return 1;
  size_t bracket = 0;
  while (bracket < milestones.size() && trophies >= milestones[bracket]) ++bracket;
  // Trophies past more milestones than there are minimums keep the last minimum.
  if (bracket >= minimums.size()) bracket = minimums.size() - 1;
  return minimums[bracket];
}

void ModifyAILevel(PvPMetaData& data, int val, bool isForceSet, const PvPMetaConfig& config) {
  int level = isForceSet ? val : data.vozozAzurAILevel + val;
  level = std::max(level, MinimumAILevel(data.PvPTrophies, config));
  // The cap comes last, so it wins when the bracket's minimum is above it.
  level = std::min(level, config.maxAISL);
  data.vozozAzurAILevel = level;
}

void StartMatch(PvPMetaData& data, const PvPMetaConfig& config, bool isByRV) {
  data.ModifyTrophies(-config.trophiesPerLoss);
  if (isByRV) {
    data.ModifyAttemptsDoneTodayByRV(1);
  } else {
    data.ModifyAttemptsDoneToday(1);
    if (data.attemptsDoneToday >= config.maxAttemptsPerDay) data.DailyAttemptsFinished();
  }
  data.VozozAzurMatchStarted();
}

void WinMatch(PvPMetaData& data, const PvPMetaConfig& config) {
  data.ModifyGameLevel(1);
  // The start's deduction comes back only when it did not empty the count.
  if (data.PvPTrophies >= 1) {
    data.ModifyTrophies(config.trophiesPerLoss + config.trophiesPerWin);
  } else {
    data.ModifyTrophies(config.trophiesPerWin);
  }
  data.ModifyTickets(config.ticketsPerWin);
  // Runs after the trophies are raised, so a milestone reached by this win already lifts the
  // minimum.
  ModifyAILevel(data, config.aiSLIncrementPerWin, false, config);
}

void LoseMatch(PvPMetaData& data, const PvPMetaConfig& config) {
  ModifyAILevel(data, -config.aiSLDecrementPerLose, false, config);
}

bool IsAnyAttemptAvailable(const PvPMetaData& data, const PvPMetaConfig& config) {
  return data.attemptsDoneToday < config.maxAttemptsPerDay || data.attemptsDoneTodayByRV < config.maxAttemptsPerDayByRV;
}

void ResetDailyAttempts(PvPMetaData& data, const PvPMetaConfig& config) {
  data.ResetDailyAttempts();
  if (data.attemptsDoneToday >= config.maxAttemptsPerDay) data.DailyAttemptsFinished();
}

std::string CountdownText(TimeSpan remaining) {
  return fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

std::string MatchLevelName(int totalMatches) { return "Vozoz Azur " + std::to_string(totalMatches); }

int OpponentTrophies(int playerTrophies, int offset, int fallback) {
  // 5 trophies with an offset of -10 make -5, so the fallback is used; exactly 0 is replaced as
  // well.
  const int trophies = playerTrophies + offset;
  return trophies <= 0 ? fallback : trophies;
}

TicketPack PackAt(const PvPMetaConfig& config, int index) {
  TicketPack pack;
  pack.coins = EntryOr(config.coinRewards, index, 0);
  pack.booster1 = EntryOr(config.booster1Rewards, index, 0);
  pack.booster2 = EntryOr(config.booster2Rewards, index, 0);
  pack.booster3 = EntryOr(config.booster3Rewards, index, 0);
  pack.isNoAds = EntryOr(config.noAdsRewards, index, 0) == 1;
  pack.price = EntryOr(config.prices, index, kMissingPackPrice);
  return pack;
}

}  // namespace popcomb::PvPMetaRules
