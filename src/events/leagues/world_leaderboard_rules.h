// The simulated world leaderboard: the rows around the player, invented afresh on every build from the player's
// experience, the simulated player counts and the bot names. No row knows of another player: nobody else exists.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace popcomb::WorldLeaderboard {

inline constexpr int BANNER_SPAN = 169;
inline constexpr int AnimationScrollStartPadding = 9;
inline constexpr int CONTENT_ABSOLUTE_TOP = 796;
inline constexpr int LEAGUES_LEADERBOARD_SCOPE = 10;
inline constexpr int kDefaultPastRank = 1000;
inline constexpr int kPlainRowCount = 10;
inline constexpr int kPlainPlayerRow = 6;
inline constexpr int kLeagueRowCount = 20;
inline constexpr int kLeaguePlayerRow = 4;
inline constexpr int kShortScope = 16;
inline constexpr int kLongScope = 48;
inline constexpr float kShortSeconds = 2;
inline constexpr float kLongSeconds = 4;
// Above this many points since the last visit, and with many players left in the league, the climb is long.
inline constexpr int kLongClimbThreshold = 50;
inline constexpr int kFewPlayersLeft = 10;

struct WorldInputs {
  bool isLeagueSystemOn = true;
  // "LeaderboardAnimationThreshold": points earned since the tab last climbed.
  int animationThreshold = 0;
  // "PastRankLeaderboard".
  int pastRank = 0;
  int leaderboardScore = 0;
  int experienceLevel = 1;
  int experiencePoints = 0;
};

struct WorldRow {
  int rank = 0;
  int score = 0;
  int xpLevel = 0;
  int xpPoints = 0;
  // Into the bot names; the player's row has none.
  int nameIndex = -1;
  bool isPlayer = false;
};

struct WorldPlan {
  bool AnimateLeaderboard = false;
  int AnimationScope = 0;
  float AnimationDuration = 0;
  int AnimationPadding = 0;
  // The list content's anchored y before any climb.
  float contentY = CONTENT_ABSOLUTE_TOP;
  int playerRank = 0;
  // The rank the floating banner starts from; it counts down by AnimationPadding to playerRank.
  int AnimatedRank = 0;
  int playerTotalXP = 0;
  // Rows whose rank came out at 0 or below are already gone; the player's row is among these.
  std::vector<WorldRow> rows;
};

WorldPlan PlanWorld(const WorldInputs& in, RandomStream& random);

// Keeps the first LEAGUES_LEADERBOARD_SCOPE rows, as the list does once no climb waits.
void CleanExcess(std::vector<WorldRow>& rows);

}  // namespace popcomb::WorldLeaderboard
