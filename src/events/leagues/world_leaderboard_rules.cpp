/*
 * Plans one simulated leaderboard as plain data, with no drawing. PlanWorld first settles how far
 * and how long the list climbs, then picks the player's rank, then walks the rows from top to
 * bottom while lowering a running experience total. The random stream is read in a fixed order
 * (first total, rank, then one drop per row), so moving a draw changes the rest for the same
 * stream. With the league system off nothing is drawn.
 */
#include "events/leagues/world_leaderboard_rules.h"

#include <algorithm>

#include "events/leagues/leagues_rules.h"

namespace popcomb::WorldLeaderboard {

WorldPlan PlanWorld(const WorldInputs& in, RandomStream& random) {
  WorldPlan plan;
  if (in.isLeagueSystemOn) {
    plan.AnimateLeaderboard = in.animationThreshold > 0;
    const bool isShortClimb = Leagues::GetTotalPlayersPerLevel(in.experienceLevel) <= kFewPlayersLeft ||
                              in.animationThreshold <= kLongClimbThreshold;
    plan.AnimationScope = isShortClimb ? kShortScope : kLongScope;
    plan.AnimationDuration = isShortClimb ? kShortSeconds : kLongSeconds;
    // Padding is 7 for the short scope (16 - 9) and 39 for the long one (48 - 9); without a climb
    // it stays 0. contentY then becomes 796 + 169 * 7 = 1979, or 796 when nothing moves.
    if (plan.AnimateLeaderboard) plan.AnimationPadding = plan.AnimationScope - AnimationScrollStartPadding;
    plan.contentY = static_cast<float>(CONTENT_ABSOLUTE_TOP + BANNER_SPAN * plan.AnimationPadding);
  }

  int rank = in.pastRank > 0 ? in.pastRank : kDefaultPastRank;
  const int score = in.leaderboardScore;
  int playerXP = 0;
  int botXP = 0;
  int step = 0;
  int ceiling = 0;
  int rowCount = kPlainRowCount;
  int playerRow = kPlainPlayerRow;
  if (in.isLeagueSystemOn) {
    playerXP = Leagues::GetTotalExperienceByLevel(in.experienceLevel - 1) + in.experiencePoints;
    const int need = Leagues::GetExperienceByLevel(in.experienceLevel);
    step = need / 5;
    // The top row starts in the upper fifth of the level's need: with need 103, between playerXP +
    // 83 and playerXP + 103.
    botXP = random.Range(playerXP + need - need / 5, playerXP + need);
    const int here = Leagues::GetTotalPlayersPerLevel(in.experienceLevel);
    const int next = Leagues::GetTotalPlayersPerLevel(std::min(in.experienceLevel + 1, Leagues::MAXIMUM_LEVEL));
    // At the highest level next equals here, so the rank is drawn between 1 and here.
    const int other = next < here ? next : 1;
    rank = std::max(random.Range(std::min(here, other), std::max(here, other)), 1);
    rowCount = plan.AnimateLeaderboard ? plan.AnimationScope : kLeagueRowCount;
    playerRow = kLeaguePlayerRow;
    ceiling = Leagues::LeagueCeilingExperience(in.experienceLevel);
  }
  plan.playerRank = rank;
  plan.playerTotalXP = playerXP;
  plan.AnimatedRank = plan.AnimationPadding + rank;

  for (int i = 0; i < rowCount; ++i) {
    WorldRow row;
    row.rank = rank - playerRow + i;
    if (i == playerRow) {
      row.isPlayer = true;
      row.score = score;
      row.xpLevel = in.experienceLevel;
      row.xpPoints = playerXP;
    } else {
      row.score = i < playerRow ? score + 15 - i : std::max(0, score - i - 1);
      if (in.isLeagueSystemOn) {
        row.xpLevel = Leagues::GetLevelByTotalExperience(botXP);
        row.xpPoints = std::clamp(botXP, 0, ceiling);
      }
      row.nameIndex = i;
    }
    // Rank 2 with the player in row 4 gives ranks -2, -1 and 0 first; those rows are dropped, yet
    // their experience drops still count.
    if (row.isPlayer || row.rank > 0) plan.rows.push_back(row);
    if (!in.isLeagueSystemOn) continue;
    const int drop = random.Range(0, step);
    if (i < playerRow) {
      // The floor at playerXP keeps the rows above from falling behind the player.
      botXP = std::max(playerXP, botXP - drop);
    } else if (i == playerRow) {
      botXP = std::max(0, playerXP - drop);
    } else {
      botXP = std::max(0, botXP - drop);
    }
  }
  if (in.isLeagueSystemOn && !plan.AnimateLeaderboard) CleanExcess(plan.rows);
  return plan;
}

void CleanExcess(std::vector<WorldRow>& rows) {
  // Without the size test, resize would pad a short list with blank rows.
  if (rows.size() > static_cast<size_t>(LEAGUES_LEADERBOARD_SCOPE)) rows.resize(LEAGUES_LEADERBOARD_SCOPE);
}

}  // namespace popcomb::WorldLeaderboard
