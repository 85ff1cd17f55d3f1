// The weekly star leaderboard's simulation: there is no server, so the player's rank drifts back between wins
// and climbs at each one, the bots around the player take scores derived from the player's, and the week is a
// seven-day countdown. These are the rules alone, over plain numbers; the panel (LB_Main) shows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/clock/date_time.h"
#include "engine/core/random.h"

namespace popcomb {

inline constexpr int kLeaderboardStartRank = 1000;
inline constexpr int kLeaderboardBestRank = 1;
// Bot rows below the player, and the extra rows above the climb.
inline constexpr int kBotsBelow = 5;
inline constexpr int kExtraBotsAbove = 60;
inline constexpr int kExtraNames = 70;
inline constexpr double kWeekHours = 168;

// A stored rank from the settings store, kept within 1..1000.
int ClampStoredRank(int rank);

struct RankStep {
  // Before this win, after the drift back.
  int pastRank = kLeaderboardStartRank;
  int newRank = kLeaderboardStartRank;
  int Climb() const { return pastRank - newRank; }
};

// The rank step of one win from the stored rank. The draws come from `random` in the panel's order: the two
// draws for ranks of 200 and more, then `isWeekOver` is read, then the draws of a rank below 100, then the
// draw that decides between ranks 1 and 2.
RankStep StepRank(int storedRank, bool isWeekOver, RandomStream& random);

// The rank after a doubling video: 52 places higher, and at least as good as before it.
int DoubledRank(int newRank, RandomStream& random);

// A bot's score once the player has climbed from pastRank to newRank with the score `playerScore`. Bots that
// the player passed show rank + 1 and step down a row.
struct BotResult {
  int score = 0;
  bool isPassed = false;
};
BotResult BotScore(int botRank, int pastRank, int newRank, float playerScore);

// The countdown to the week's end, and whether the week is over.
struct WeekCountdown {
  std::string text;
  bool isOver = false;
};
WeekCountdown CountdownText(DateTime weekEnd, DateTime now);

// The stored week end, when it is a readable date; anything else starts a new week.
std::optional<DateTime> ParseWeekEnd(const std::string& stored);

// One row of the board: the player or a bot, its rank and its place in the scrolled list (player at 0).
struct BoardRow {
  std::string name;
  int rank = 0;
  float y = 0;
  bool isPlayer = false;
};

// The rows around the player at rank `playerRank`: 5 below and `above` above, each a slot apart, named from
// `names` in turn (again from the first when there are too few; empty names when there are none). Rows whose
// rank would be 0 or less are left out. The player's row comes first.
std::vector<BoardRow> BuildBoard(int playerRank, int above, const std::vector<std::string>& names, float slotOffset);

// How the board scrolls: the shown score and rank of one counted step.
struct ScrollCount {
  int score = 0;
  int rank = 0;
};
ScrollCount CountStep(ScrollCount shown, int newScore, int newRank);

}  // namespace popcomb
