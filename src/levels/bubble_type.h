// The kinds of bubble and special ball, and the named sets of kinds that the grid, the cannon and the boosters
// ask about. Level files store kinds by number, so the numbers below are the file format: never renumber them.
//
//   if (IsLockBubble(tile.BubbleType)) ...
//   const BubbleColors colors = ColorsOf(BubbleType::BLUE_CYAN);  // BLUE, CYAN
#pragma once

#include <cstdint>
#include <string_view>

namespace popcomb {

enum class BubbleType : int32_t {
  EMPTY = 0,
  RED = 1,
  BLUE = 2,
  GREEN = 3,
  YELLOW = 4,
  BLACK = 5,
  CYAN = 6,
  DUMMY = 7,
  BOMB = 8,
  FIREBALL = 9,
  STEELBALL = 10,
  RED_LOCK = 11,
  BLUE_LOCK = 12,
  GREEN_LOCK = 13,
  YELLOW_LOCK = 14,
  BLACK_LOCK = 15,
  CYAN_LOCK = 16,
  RED_BLACK = 17,
  RED_BLACK_LOCK = 18,
  BLUE_CYAN = 19,
  BLUE_CYAN_LOCK = 20,
  YELLOW_GREEN = 21,
  YELLOW_GREEN_LOCK = 22,
  BLUE_GREEN = 23,
  BLUE_GREEN_LOCK = 24,
  BLUE_YELLOW = 25,
  BLUE_YELLOW_LOCK = 26,
  RED_YELLOW = 27,
  RED_YELLOW_LOCK = 28,
  RED_GREEN = 29,
  RED_GREEN_LOCK = 30,
  YELLOW_CYAN = 31,
  YELLOW_CYAN_LOCK = 32,
  RED_CYAN = 33,
  RED_CYAN_LOCK = 34,
  BLUE_RED = 35,
  BLUE_RED_LOCK = 36,
  UNBREAKABLE = 37,
  ROTATOR_CENTER = 38,
  BLACK_BLUE = 39,
  BLACK_GREEN = 40,
  BLACK_YELLOW = 41,
  BLACK_CYAN = 42,
  GREEN_CYAN = 43,
  MINI_BOMB = 44,
  CLONE = 45,
  LINE_BURST = 46,
  FIRE_ARROW = 47,
  STEREO_BOLT = 48,
  SPARKLING_BLAST = 49,
  MAGIC_BEAM = 50,
  SHOOTING_STAR = 51,
  NERO_ORB = 52,
  RANDOM_COLOR = 53,
};

// Every kind from EMPTY to this one exists; a number outside that range names none.
inline constexpr int32_t kLastBubbleType = static_cast<int32_t>(BubbleType::RANDOM_COLOR);

// The kind's upper-case name, or "" for a number that names no kind.
std::string_view BubbleTypeName(BubbleType kind);
bool IsKnownBubbleType(BubbleType kind);

// The two match colours a kind states: a plain or locked colour twice, a two-colour kind its two colours in the
// order of its name. Kinds that match nothing give EMPTY twice.
struct BubbleColors {
  BubbleType first = BubbleType::EMPTY;
  BubbleType second = BubbleType::EMPTY;
};
BubbleColors ColorsOf(BubbleType kind);
// A bubble of these colours joins a shot of this colour.
bool MatchesColor(BubbleColors colors, BubbleType shotColor);

// RED to CYAN.
bool IsPlainColor(BubbleType kind);
// Every kind whose name holds "LOCK".
bool IsLockBubble(BubbleType kind);
// MINI_BOMB, LINE_BURST and FIRE_ARROW: they never join a colour cluster.
bool IsExplosiveGridBubble(BubbleType kind);
// UNBREAKABLE and CLONE: colour randomisation and fairies pass them by.
bool IsNonChainableBubble(BubbleType kind);
// Shot from the cannon and never placed by a level record.
bool IsBoosterBall(BubbleType kind);
// Kinds that the next cannon colour may be drawn from.
bool IsNextColorSource(BubbleType kind);
// EMPTY, DUMMY and ROTATOR_CENTER are dropped from a level's starting balls; every other kind stays.
bool IsStartingBallCandidate(BubbleType kind);
// What the cannon can load as a ball: a plain colour, a booster ball or the party ball.
bool IsBallKind(BubbleType kind);

// The cell that odd rows lack: the last column of an odd row.
bool CheckIfDummyTile(int columns, int c, int r);

}  // namespace popcomb
