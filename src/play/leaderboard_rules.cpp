/*
 * Turns a stored rank and a score into what the board shows. StepRank clamps the stored rank, lets
 * it slip back and then climb, and DoubledRank can raise the result further. BotScore needs both
 * ranks of that step to tell overtaken bots from the others. No state is kept between calls except
 * the position of the caller's random stream.
 */
#include "play/leaderboard_rules.h"
#include "services/localization/localization.h"

#include <algorithm>

namespace popcomb {
namespace {

// Below this rank the climb is short, up to the next band it is fixed, above it is long.
constexpr int kTopBand = 100;
constexpr int kMiddleBand = 200;
constexpr int kMiddleClimb = 50;
constexpr int kMiddleDrift = 30;
constexpr int kVideoClimb = 52;
constexpr int kVideoFloor = 50;
// A bot passes or trails the player by a twentieth of the player's score per row.
constexpr double kScorePerRow = 0.05;
constexpr int kLeadOverPlayer = 4;

// Returns a reference, so the empty name has to be a static, and the early return also avoids a
// modulo by zero. With 3 names, index 5 gives the third.
const std::string& NameAt(const std::vector<std::string>& names, size_t index) {
  static const std::string kNone;
  if (names.empty()) return kNone;
  return names[index % names.size()];
}

}  // namespace

int ClampStoredRank(int rank) { return std::clamp(rank, kLeaderboardBestRank, kLeaderboardStartRank); }

RankStep StepRank(int storedRank, bool isWeekOver, RandomStream& random) {
  const int stored = ClampStoredRank(storedRank);
  // Drawn for every rank, even where the values go unused, so the stream advances equally in all
  // bands.
  const int longClimb = random.Range(95, 101);
  const int longDrift = random.Range(55, 65);
  int climb = 0;
  int drift = 0;
  if (stored < kTopBand) {
    climb = random.Range(8, 11);
    drift = random.Range(4, 7);
  } else if (stored < kMiddleBand) {
    climb = kMiddleClimb;
    drift = kMiddleDrift;
  } else {
    climb = longClimb;
    drift = isWeekOver ? 0 : longDrift;
  }
  RankStep step;
  // The drift stops at the last rank: 980 with a drift of 60 gives 1000, and a climb of 97 then
  // ends at 903. In the middle band 150 goes to 180, then 130.
  step.pastRank = std::min(stored + drift, kLeaderboardStartRank);
  step.newRank = step.pastRank - climb;
  if (step.newRank <= kLeaderboardBestRank) step.newRank = random.Range(0, 5) == 0 ? 1 : 2;
  return step;
}

int DoubledRank(int newRank, RandomStream& random) {
  // From 150 the result is 98. From 90 it would be 38, under the floor, so a rank is drawn
  // instead.
  const int raised = newRank - kVideoClimb;
  if (raised >= kVideoFloor) return raised;
  // The redraw never takes the player below the rank the first credit gave.
  return std::min(random.Range(30, 55), newRank);
}

BotResult BotScore(int botRank, int pastRank, int newRank, float playerScore) {
  const double score = playerScore;
  const int whole = static_cast<int>(playerScore);
  BotResult result;
  // With a score of 200 and a climb from 80 to 50, the bot at 49 gets 204 and the one at 48 gets
  // 214. The bot at 50 is passed and gets 190.
  if (botRank >= pastRank || botRank < newRank) {
    result.score = whole + kLeadOverPlayer + static_cast<int>(score * (newRank - botRank - 1) * kScorePerRow);
  } else {
    result.isPassed = true;
    result.score = whole - static_cast<int>(score * (botRank - newRank + 1) * kScorePerRow);
  }
  result.score = std::max(result.score, 0);
  return result;
}

WeekCountdown CountdownText(DateTime weekEnd, DateTime now) {
  const TimeSpan span = weekEnd - now;
  WeekCountdown countdown;
  if (span.TotalMinutes() < 0) {
    countdown.text = Localized("Race Finished!");
    countdown.isOver = true;
    return countdown;
  }
  if (span.Days() >= 1) {
    countdown.text =
        WithValues(Localized("{0}d {1}h"), {std::to_string(span.Days()), std::to_string(span.Hours())}) + " ";
  } else if (span.Hours() >= 1) {
    countdown.text =
        WithValues(Localized("{0}h {1}m"), {std::to_string(span.Hours()), std::to_string(span.Minutes())}) + " ";
  } else if (span.Minutes() >= 1) {
    countdown.text =
        WithValues(Localized("{0}m {1}s"), {std::to_string(span.Minutes()), std::to_string(span.Seconds())});
  }
  return countdown;
}

std::optional<DateTime> ParseWeekEnd(const std::string& stored) { return DateTime::FromPackedText(stored); }

// Rows run outwards from the player on each side, so a caller that builds them in order gets the
// nearest first.
std::vector<BoardRow> BuildBoard(int playerRank, int above, const std::vector<std::string>& names, float slotOffset) {
  std::vector<BoardRow> rows;
  rows.push_back({.name = {}, .rank = playerRank, .y = 0, .isPlayer = true});
  for (int index = 0; index < kBotsBelow; ++index) {
    const int rank = playerRank + index + 1;
    if (rank <= 0) continue;
    rows.push_back({.name = NameAt(names, static_cast<size_t>(index)),
                    .rank = rank,
                    .y = -slotOffset * static_cast<float>(index + 1),
                    .isPlayer = false});
  }
  for (int i = 1; i <= above; ++i) {
    const int rank = playerRank - i;
    if (rank <= 0) break;
    // Names continue where the rows below stopped, at index 5.
    rows.push_back({.name = NameAt(names, static_cast<size_t>(kBotsBelow + i - 1)),
                    .rank = rank,
                    .y = slotOffset * static_cast<float>(i),
                    .isPlayer = false});
  }
  return rows;
}

ScrollCount CountStep(ScrollCount shown, int newScore, int newRank) {
  // Each value stops at its own target: from 10 and 100 towards 12 and 97, the score is done after
  // two steps and the rank after three.
  return {.score = std::min(shown.score + 1, newScore), .rank = std::max(shown.rank - 1, newRank)};
}

}  // namespace popcomb
