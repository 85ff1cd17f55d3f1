/*
 * Answers questions about a bubble kind, from one compile-time table for its name and colours and
 * from short comparisons for the named sets. The table is indexed by the kind's number, so both
 * lookups ask IsKnownBubbleType first and give an empty answer for a number outside it. The lock
 * test is built on the name lookup and the ball test on two of the other sets. Nothing here holds
 * state, so the functions can be called in any order.
 */
#include "levels/bubble_type.h"

#include <array>

namespace popcomb {
namespace {

using enum BubbleType;

// Rows must stand in the order of the enum's numbers: two swapped rows still compile but give both
// kinds the wrong name and colours. A row with {} for colours gets EMPTY twice from the defaults
// of BubbleColors.
struct KindRow {
  std::string_view name;
  BubbleColors colors;
};

// Indexed by the kind's number.
constexpr std::array<KindRow, kLastBubbleType + 1> kKinds = {{
    {"EMPTY", {}},
    {"RED", {RED, RED}},
    {"BLUE", {BLUE, BLUE}},
    {"GREEN", {GREEN, GREEN}},
    {"YELLOW", {YELLOW, YELLOW}},
    {"BLACK", {BLACK, BLACK}},
    {"CYAN", {CYAN, CYAN}},
    {"DUMMY", {}},
    {"BOMB", {}},
    {"FIREBALL", {}},
    {"STEELBALL", {}},
    {"RED_LOCK", {RED, RED}},
    {"BLUE_LOCK", {BLUE, BLUE}},
    {"GREEN_LOCK", {GREEN, GREEN}},
    {"YELLOW_LOCK", {YELLOW, YELLOW}},
    {"BLACK_LOCK", {BLACK, BLACK}},
    {"CYAN_LOCK", {CYAN, CYAN}},
    {"RED_BLACK", {RED, BLACK}},
    {"RED_BLACK_LOCK", {RED, BLACK}},
    {"BLUE_CYAN", {BLUE, CYAN}},
    {"BLUE_CYAN_LOCK", {BLUE, CYAN}},
    {"YELLOW_GREEN", {YELLOW, GREEN}},
    {"YELLOW_GREEN_LOCK", {YELLOW, GREEN}},
    {"BLUE_GREEN", {BLUE, GREEN}},
    {"BLUE_GREEN_LOCK", {BLUE, GREEN}},
    {"BLUE_YELLOW", {BLUE, YELLOW}},
    {"BLUE_YELLOW_LOCK", {BLUE, YELLOW}},
    {"RED_YELLOW", {RED, YELLOW}},
    {"RED_YELLOW_LOCK", {RED, YELLOW}},
    {"RED_GREEN", {RED, GREEN}},
    {"RED_GREEN_LOCK", {RED, GREEN}},
    {"YELLOW_CYAN", {YELLOW, CYAN}},
    {"YELLOW_CYAN_LOCK", {YELLOW, CYAN}},
    {"RED_CYAN", {RED, CYAN}},
    {"RED_CYAN_LOCK", {RED, CYAN}},
    {"BLUE_RED", {BLUE, RED}},
    {"BLUE_RED_LOCK", {BLUE, RED}},
    {"UNBREAKABLE", {}},
    {"ROTATOR_CENTER", {}},
    {"BLACK_BLUE", {BLACK, BLUE}},
    {"BLACK_GREEN", {BLACK, GREEN}},
    {"BLACK_YELLOW", {BLACK, YELLOW}},
    {"BLACK_CYAN", {BLACK, CYAN}},
    {"GREEN_CYAN", {GREEN, CYAN}},
    {"MINI_BOMB", {}},
    {"CLONE", {}},
    {"LINE_BURST", {}},
    {"FIRE_ARROW", {}},
    {"STEREO_BOLT", {}},
    {"SPARKLING_BLAST", {}},
    {"MAGIC_BEAM", {}},
    {"SHOOTING_STAR", {}},
    {"NERO_ORB", {}},
    {"RANDOM_COLOR", {}},
}};

}  // namespace

// The enum can carry any int32_t, such as one read from a file, so both ends are checked: -1 and
// 54 are refused, 0 and 53 pass.
bool IsKnownBubbleType(BubbleType kind) {
  const int32_t number = static_cast<int32_t>(kind);
  return number >= 0 && number <= kLastBubbleType;
}

std::string_view BubbleTypeName(BubbleType kind) {
  return IsKnownBubbleType(kind) ? kKinds[static_cast<size_t>(kind)].name : std::string_view();
}

BubbleColors ColorsOf(BubbleType kind) {
  return IsKnownBubbleType(kind) ? kKinds[static_cast<size_t>(kind)].colors : BubbleColors{};
}

bool MatchesColor(BubbleColors colors, BubbleType shotColor) {
  // Kinds without colours hold EMPTY twice, so without this line an EMPTY shot would match a BOMB
  // or an UNBREAKABLE.
  if (shotColor == EMPTY) return false;
  return colors.first == shotColor || colors.second == shotColor;
}

// Relies on the six plain colours being numbered without a gap, 1 to 6.
bool IsPlainColor(BubbleType kind) { return kind >= RED && kind <= CYAN; }

// Goes by the text in the table, so renaming a row can change this set. An unknown number has an
// empty name and is no lock.
bool IsLockBubble(BubbleType kind) { return BubbleTypeName(kind).find("LOCK") != std::string_view::npos; }

bool IsExplosiveGridBubble(BubbleType kind) { return kind == MINI_BOMB || kind == LINE_BURST || kind == FIRE_ARROW; }

bool IsNonChainableBubble(BubbleType kind) { return kind == UNBREAKABLE || kind == CLONE; }

bool IsBoosterBall(BubbleType kind) {
  switch (kind) {
    case BOMB:
    case FIREBALL:
    case STEELBALL:
    case STEREO_BOLT:
    case SPARKLING_BLAST:
    case MAGIC_BEAM:
    case SHOOTING_STAR: return true;
    default: return false;
  }
}

// The default accepts every other known kind, so a kind added to the enum becomes a source unless
// it is listed here.
bool IsNextColorSource(BubbleType kind) {
  switch (kind) {
    case EMPTY:
    case DUMMY:
    case UNBREAKABLE:
    case ROTATOR_CENTER:
    case MINI_BOMB:
    case CLONE:
    case LINE_BURST:
    case FIRE_ARROW: return false;
    default: return IsKnownBubbleType(kind);
  }
}

// There is no range check: an unknown number such as 99 passes, and CheckRecord then refuses it
// because IsBallKind is false.
bool IsStartingBallCandidate(BubbleType kind) { return kind != EMPTY && kind != DUMMY && kind != ROTATOR_CENTER; }

bool IsBallKind(BubbleType kind) { return IsPlainColor(kind) || IsBoosterBall(kind) || kind == NERO_ORB; }

// With 9 columns, column 8 is missing in row 1 but present in row 2.
bool CheckIfDummyTile(int columns, int c, int r) { return c == columns - 1 && r % 2 != 0; }

}  // namespace popcomb
