/*
 * Holds the duel's rules as plain functions that keep no state: choosing boards and formations,
 * running the turn clock, settling rounds, turning pointer and launch vectors into world units and
 * forces, and aiming for the opponent. Chance comes solely from the RandomStream passed in, so the
 * results depend on the order and number of draws, and adding or skipping one shifts those that
 * follow. Launch lengths share one cap, so the aim line, the player's shot and the opponent's shot
 * agree.
 */
#include "minigames/pool/pool_rules.h"

#include <algorithm>
#include <cmath>

namespace popcomb::Pool {
namespace {

// One round in four (a draw of 75 or more out of 100) after the first is played on a soccer board.
constexpr int kSoccerDrawRange = 100;
constexpr int kSoccerDrawFrom = 75;
constexpr int kFirstLevelOfWholeList = 12;
constexpr int kFirstIntroLevel = 10;
// Boards by index for the early levels.
constexpr int kIntroFirstBoard = 2;
constexpr int kOnboardingLateBoard = 3;
// The last two boards are the hard ones, kept out of the early levels' draws.
constexpr int kHardBoards = 2;
constexpr float kTimeOutAt = 0.1F;
constexpr float kNearlyZero = 1e-5F;
constexpr float kTinyLengthProduct = 1e-15F;
constexpr float kCameraAngleStep = 5;
constexpr float kBaseZoom = 65;

// An empty list gives 0, which is not a valid index into it, so callers must check for that
// themselves.
int Clamped(int index, int count) { return std::clamp(index, 0, std::max(count - 1, 0)); }

// A uniform draw of an index in [from, to); an empty range gives `from`, held within the list.
int DrawIndex(RandomStream& random, int from, int to, int count) {
  // If a tier starts past the end of a short list, the result falls back to the last entry: from 4
  // with 3 formations draws 4 and is held to 2.
  return Clamped(random.Range(from, std::max(from, to)), count);
}

Vec3 UnitOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length <= kNearlyZero ? Vec3(0) : v / length;
}

}  // namespace

BoardPick ChooseBoard(int gameLevel, int decidedRounds, const BoardCounts& counts, RandomStream& random) {
  BoardPick pick;
  const bool isFirst = decidedRounds == 0;
  // Ten boards leave eight easy ones. With one or two boards in total, the floor of 1 keeps board
  // 0 available.
  const int easyBoards = std::max(counts.boards - kHardBoards, 1);
  if (gameLevel < kMaxBoardingLevel) {
    if (!isFirst && decidedRounds >= 2 && counts.fourBallsPremadeBoards > 0) {
      pick.list = BoardList::FourBallsPremadeBoards;
      pick.index = DrawIndex(random, 0, counts.fourBallsPremadeBoards, counts.fourBallsPremadeBoards);
      pick.isPremade = true;
    } else {
      pick.index = DrawIndex(random, 0, easyBoards, counts.boards);
    }
  } else if (gameLevel < kFirstIntroLevel) {
    pick.index = !isFirst && decidedRounds >= 2 ? Clamped(kOnboardingLateBoard, counts.boards)
                                                : DrawIndex(random, 0, easyBoards, counts.boards);
  } else if (gameLevel < kFirstLevelOfWholeList) {
    // On levels 10 and 11 the first round has a fixed board, the second draws board 0 or 1, and
    // later rounds draw from 3 up to the end, hard boards included.
    if (isFirst) {
      pick.index = Clamped(kIntroFirstBoard, counts.boards);
    } else if (decidedRounds < 2) {
      pick.index = DrawIndex(random, 0, 2, counts.boards);
    } else {
      pick.index = DrawIndex(random, kOnboardingLateBoard, counts.boards, counts.boards);
    }
  } else {
    pick.index = DrawIndex(random, 0, counts.boards, counts.boards);
  }
  // A soccer draw replaces the whole pick, even a premade one. The order of the tests matters for
  // the stream: the first round makes no draw here, but later rounds make one even when there are
  // no soccer boards.
  if (!isFirst && random.Range(0, kSoccerDrawRange) >= kSoccerDrawFrom && counts.soccerBoards > 0) {
    pick = {.list = BoardList::SoccerBoards,
            .index = DrawIndex(random, 0, counts.soccerBoards, counts.soccerBoards),
            .boardType = 1,
            .isPremade = false};
  }
  return pick;
}

int ChooseFormation(int gameLevel, int decidedRounds, int formations, RandomStream& random) {
  const bool isFirst = decidedRounds == 0;
  if (gameLevel < kMaxBoardingLevel) {
    if (isFirst) return DrawIndex(random, 0, 2, formations);
    // Drawn even when the result is dropped for formation 0, so the stream advances equally in
    // both cases.
    const int drawn = DrawIndex(random, 0, 4, formations);
    return decidedRounds >= 2 ? 0 : drawn;
  }
  if (gameLevel < kFirstIntroLevel)
    return isFirst ? DrawIndex(random, 0, 2, formations) : DrawIndex(random, 2, 4, formations);
  if (gameLevel < kFirstLevelOfWholeList) {
    return isFirst ? DrawIndex(random, 2, 4, formations) : DrawIndex(random, 4, formations, formations);
  }
  return DrawIndex(random, 0, formations, formations);
}

// Dividing by the time scale takes speed-up out of the clock: a frame of 0.04 at scale 2 costs
// 0.02. A scale of zero stops the clock and avoids the division. The turn ends at 0.1 left, not at
// zero, and the timer is refilled before returning true.
bool StepTurnTimer(float& remaining, float frameTime, float timeScale) {
  if (timeScale <= 0) return false;
  remaining -= frameTime / timeScale;
  if (remaining > kTimeOutAt) return false;
  remaining = kTurnSeconds;
  return true;
}

RoundOutcome SettleRound(int playerScore, int opponentScore, int targetScore) {
  // The player is tested first, so if both have reached the target the player wins.
  if (playerScore >= targetScore) return RoundOutcome::PlayerWins;
  if (opponentScore >= targetScore) return RoundOutcome::OpponentWins;
  return RoundOutcome::Open;
}

// Both axes are divided by half the width, so distances keep their proportions. On a 1000 by 2000
// screen the pointer (750, 1500) gives 0.5 and 1 times kHalfScreenUnits.
Vec3 WorldMousePosition(Vec3 pointer, Vec2 screenSize) {
  const float half = screenSize.x / 2;
  if (half <= 0) return Vec3(0);
  return {(pointer.x - half) / half * kHalfScreenUnits, (pointer.y - screenSize.y / 2) / half * kHalfScreenUnits,
          pointer.z / half * kHalfScreenUnits};
}

Vec3 PlayerShotForce(Vec2 launch) {
  const float length = glm::length(launch);
  if (length <= 0) return Vec3(0);
  const Vec2 force = launch / length * std::min(length, kMaxLaunchLength) * kShootingPower;
  // The launch is drawn in two dimensions, and its second axis becomes depth on the table.
  return {force.x, 0, force.y};
}

Vec2 AimLineEnd(Vec2 launch) {
  const float length = glm::length(launch);
  if (length > kMaxLaunchLength) launch = launch / length * kMaxLaunchLength;
  return launch * 2.0F;
}

// The angle at the target between hole and shooter: 180 is a straight pot, smaller values are
// thinner cuts. Rounding can push the cosine just past 1, where acos gives no number, hence the
// clamp.
float PotAngle(Vec3 hole, Vec3 target, Vec3 shooter) {
  const Vec3 a = hole - target;
  const Vec3 b = shooter - target;
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < kTinyLengthProduct) return 0;
  const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F);
  return glm::degrees(std::acos(cosine));
}

OpponentShot ChooseOpponentShot(const std::vector<Vec3>& holes, const std::vector<TableBall>& ownBalls,
                                const std::vector<TableBall>& targets, const ClearShot& isClear, float skill,
                                RandomStream& random) {
  const float errorScale = kOpponentErrorSpan / (skill > 0 ? skill : 1.0F);
  OpponentShot shot;
  // The first pass accepts balls on the table with a clear path; the second drops both conditions
  // and runs only if the first found nothing. Without a clearance function the first pass rejects
  // everything. The shot stays without a ball if the second pass finds none either.
  for (const bool isFirstPass : {true, false}) {
    float best = 0;
    for (const Vec3& hole : holes) {
      for (int o = 0; o < static_cast<int>(ownBalls.size()); ++o) {
        const TableBall& own = ownBalls[o];
        if (!own.exists || (isFirstPass && own.position.y < kOnTableHeight)) continue;
        for (const TableBall& target : targets) {
          if (!target.exists) continue;
          const float angle = PotAngle(hole, target.position, own.position);
          if (angle <= best) continue;
          if (isFirstPass && !(isClear && isClear(own.position, target.position - own.position))) continue;
          best = angle;
          // Aims one unit behind the target as seen from the hole: hole at x 0 and target at x 4
          // give x 5, before the error is added.
          const Vec3 beyond = UnitOrZero(target.position - hole);
          // Separate statements fix the order of the two draws, which C++ leaves open between
          // arguments of one call.
          const float e1 = random.Value() * errorScale;
          const float e2 = random.Value() * errorScale;
          const Vec3 aim = target.position + beyond + Vec3(e1, 0, e2);
          shot.ball = o;
          shot.launch = UnitOrZero(aim - own.position);
          shot.angle = angle;
        }
      }
    }
    if (shot.ball) break;
  }
  return shot;
}

Vec3 OpponentShotForce(Vec3 launch) {
  return {launch.x * kMaxLaunchLength * kShootingPower, 0, launch.z * kMaxLaunchLength * kShootingPower};
}

// The upper bound is excluded, so the angle is -10, -5, 0, 5 or 10, and the zoom below is 60, 65
// or 70.
float DrawCameraAngle(RandomStream& random) { return static_cast<float>(random.Range(-2, 3)) * kCameraAngleStep; }
float DrawCameraZoom(RandomStream& random) {
  return kBaseZoom + static_cast<float>(random.Range(-1, 2)) * kCameraAngleStep;
}

std::string FillName(std::string_view pattern, std::string_view name) {
  std::string out;
  constexpr std::string_view kSlot = "{0}";
  size_t from = 0;
  while (true) {
    const size_t at = pattern.find(kSlot, from);
    if (at == std::string_view::npos) break;
    out.append(pattern.substr(from, at - from));
    out.append(name);
    // The search goes on in the pattern, past the slot, so a name that itself contains "{0}" is
    // not filled again and cannot loop.
    from = at + kSlot.size();
  }
  out.append(pattern.substr(from));
  return out;
}

}  // namespace popcomb::Pool
