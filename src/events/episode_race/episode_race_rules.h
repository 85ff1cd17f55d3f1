// The episode race's rules over plain numbers: when the offer comes, the player's place at the finish, the bots'
// progress and the order of the five bars. The race runs on saga levels won against four bots that do not play:
// each has a finish time, and its progress is the time gone over that finish time.
#pragma once

#include <array>
#include <vector>

#include "services/remote/meta_configs.h"

namespace popcomb::EpisodeRace {

inline constexpr int kBotsCount = 4;
inline constexpr int kBarsCount = kBotsCount + 1;
inline constexpr int kPlayerFinishTime = 2147483647;
// Added to the level at a finish with one race a day: no race until a new day moves the start level.
inline constexpr int kNoRaceToday = 10000;
inline constexpr int kPrizedPlaces = 3;
inline constexpr int kNoUnclaimedPlace = 0;

int GetRewardByRank(const EpisodeRaceConfig& config, int placeIndex);
// Rounded half to even.
int MinutesToSeconds(float minutes);

// What an arrival in the main menu without a running race does.
enum class OfferStep { NewDay, NotYet, Offer };

struct OfferDecision {
  OfferStep step = OfferStep::NotYet;
  // The stored start level after the decision (changed only on a new day).
  int raceStartingLevel = 0;
  int lastEpisodeRaceDay = 0;
  // The offered race's target level.
  int targetLevel = 0;
};

// `level` is the number of saga levels completed; `today` the day of the month.
OfferDecision DecideOffer(const EpisodeRaceConfig& config, int level, int raceStartingLevel, int lastEpisodeRaceDay,
                          int today);

// The start level stored when the offer is declined.
int DeclinedStartLevel(const EpisodeRaceConfig& config, int level);

// 1 + the bots that finished strictly before `elapsedSeconds`.
int PlaceAtFinish(const std::array<int, kBotsCount>& finishTimes, long long elapsedSeconds);

// The start level stored once a race is over, won or lost at the finish.
int StartLevelAfterFinish(const EpisodeRaceConfig& config, int level);
// The start level stored at an early loss: to the next day when the race was started today.
int StartLevelAfterEarlyLoss(const EpisodeRaceConfig& config, int level, bool isSameDay);

// True once every bot's time is up: the race is lost before the player can finish.
bool AllBotsFinished(const std::array<int, kBotsCount>& finishTimes, long long elapsedSeconds);

// A bot's bar: time gone over its finish time, 0 to 1.
float BotProgress(int finishTime, long long elapsedSeconds);
// The player's bar, below 0 before the first race level is won.
float PlayerProgress(int level, int raceStartingLevel, int raceLength);

struct Bar {
  float value = 0;
  int finishTime = 0;
};

// The bar indices by place: highest value first, ties by the smaller finish time.
std::vector<int> OrderBars(const std::vector<Bar>& bars);

}  // namespace popcomb::EpisodeRace
