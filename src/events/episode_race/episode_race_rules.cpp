/*
 * Plain arithmetic that settles when a race is offered, which place the player takes and how the
 * bars stand. The functions work from their arguments alone and keep no state, so the caller has
 * to store the start level and day that DecideOffer hands back. The cooldown offsets carry a + 1
 * because DecideOffer lets the offer come one level before the stored start level.
 */
#include "events/episode_race/episode_race_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace popcomb::EpisodeRace {

int GetRewardByRank(const EpisodeRaceConfig& config, int placeIndex) {
  switch (placeIndex) {
    case 0: return config.EpisodeRacePrize_1;
    case 1: return config.EpisodeRacePrize_2;
    case 2: return config.EpisodeRacePrize_3;
    case 3: return config.EpisodeRacePrize_4;
    case 4: return config.EpisodeRacePrize_5;
    default: return 0;
  }
}

int MinutesToSeconds(float minutes) { return static_cast<int>(std::nearbyint(minutes * 60.0F)); }

OfferDecision DecideOffer(const EpisodeRaceConfig& config, int level, int raceStartingLevel, int lastEpisodeRaceDay,
                          int today) {
  OfferDecision decision{OfferStep::NotYet, raceStartingLevel, lastEpisodeRaceDay, 0};
  // A new day only moves the start level and returns without an offer, even with a cooldown of
  // zero. At level 20 with a cooldown of 2 the stored level becomes 23, and the check below lets
  // the offer through from level 22.
  if (config.EpisodeRaceTweakOptimization && today != lastEpisodeRaceDay && level >= config.RaceStartingLevel) {
    decision.step = OfferStep::NewDay;
    decision.raceStartingLevel = level + config.NextDayCooldownLevels + 1;
    decision.lastEpisodeRaceDay = today;
    return decision;
  }
  if (level < raceStartingLevel - 1 || level < config.RaceStartingLevel - 1) return decision;
  decision.step = OfferStep::Offer;
  decision.targetLevel = level + config.DistanceRun;
  return decision;
}

int DeclinedStartLevel(const EpisodeRaceConfig& config, int level) { return level + config.RaceSkipCooldownLevels + 1; }

int PlaceAtFinish(const std::array<int, kBotsCount>& finishTimes, long long elapsedSeconds) {
  // A tie goes to the player: with finish times 100, 200, 300 and 400 and 200 seconds gone, only
  // one bot is ahead and the place is 2.
  return 1 + static_cast<int>(std::count_if(finishTimes.begin(), finishTimes.end(),
                                            [elapsedSeconds](int finish) { return finish < elapsedSeconds; }));
}

int StartLevelAfterFinish(const EpisodeRaceConfig& config, int level) {
  return config.EpisodeRaceTweakOptimization ? level + kNoRaceToday : level + config.RaceCooldown + 1;
}

int StartLevelAfterEarlyLoss(const EpisodeRaceConfig& config, int level, bool isSameDay) {
  return isSameDay ? level + kNoRaceToday : level + config.NextDayCooldownLevels + 1;
}

bool AllBotsFinished(const std::array<int, kBotsCount>& finishTimes, long long elapsedSeconds) {
  return std::all_of(finishTimes.begin(), finishTimes.end(),
                     [elapsedSeconds](int finish) { return elapsedSeconds >= finish; });
}

float BotProgress(int finishTime, long long elapsedSeconds) {
  // Keeps the division away from zero; such a bot counts as finished.
  if (finishTime <= 0) return 1;
  return std::clamp(static_cast<float>(elapsedSeconds) / static_cast<float>(finishTime), 0.0F, 1.0F);
}

float PlayerProgress(int level, int raceStartingLevel, int raceLength) {
  if (raceLength <= 0) return 0;
  // Not clamped: start level 25, length 5 and level 24 give -0.2.
  return static_cast<float>(level - raceStartingLevel) / static_cast<float>(raceLength);
}

std::vector<int> OrderBars(const std::vector<Bar>& bars) {
  std::vector<int> order(bars.size());
  std::iota(order.begin(), order.end(), 0);
  // Bars equal in both value and finish time keep their index order.
  std::stable_sort(order.begin(), order.end(), [&bars](int a, int b) {
    if (bars[a].value != bars[b].value) return bars[a].value > bars[b].value;
    return bars[a].finishTime < bars[b].finishTime;
  });
  return order;
}

}  // namespace popcomb::EpisodeRace
