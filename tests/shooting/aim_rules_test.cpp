// The cannon's plain rules: where the barrel points, where the aim path goes and what the difficulty cut draws,
// where a ball lands, which camera a level gets and how many moves each stage gives.
#include "shooting/aim_rules.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using enum BubbleType;

constexpr float kCastRadius = 0.135F;
constexpr float kBubbleRadius = 0.25F;
constexpr float kWallX = 2.52F;
constexpr float kNear = 1e-4F;

// A field of side walls, an optional ceiling and round bubbles, cast against as the physics would: a circle of
// the aim's radius swept along the direction, every hit nearest first.
struct Field {
  struct Ball {
    Vec2 center;
    AimHitKind kind;
  };
  std::vector<Ball> balls;
  std::optional<float> topWallY;

  AimCast Cast() const {
    return [this](Vec2 origin, Vec2 d, std::vector<AimHit>& ordered) {
      std::vector<std::pair<float, AimHit>> hits;
      const auto wall = [&](uint64_t id, float x, Vec2 normal) {
        if (d.x == 0) return;
        const float t = (x - normal.x * -kCastRadius - origin.x) / d.x;
        const float reach = x + normal.x * kCastRadius;
        const float along = (reach - origin.x) / d.x;
        if (along <= 0 || t < 0) return;
        hits.push_back({along, {id, AimHitKind::Wall, {x, origin.y + d.y * along}, normal}});
      };
      wall(1, kWallX, {-1, 0});
      wall(2, -kWallX, {1, 0});
      if (topWallY && d.y > 0) {
        const float along = (*topWallY - kCastRadius - origin.y) / d.y;
        if (along > 0) hits.push_back({along, {3, AimHitKind::TopWall, {origin.x + d.x * along, *topWallY}, {0, -1}}});
      }
      for (int i = 0; i < Count(balls); ++i) {
        const Vec2 toCenter = balls[i].center - origin;
        const float along = glm::dot(toCenter, d);
        const float miss = glm::length(toCenter - along * d);
        const float reach = kBubbleRadius + kCastRadius;
        if (miss > reach) continue;
        const float t = along - std::sqrt(reach * reach - miss * miss);
        if (t <= 0) continue;
        const Vec2 castCenter = origin + d * t;
        const Vec2 contact = balls[i].center + glm::normalize(castCenter - balls[i].center) * kBubbleRadius;
        hits.push_back(
            {t, {static_cast<uint64_t>(10 + i), balls[i].kind, contact, glm::normalize(castCenter - balls[i].center)}});
      }
      std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      ordered.clear();
      for (const auto& [along, hit] : hits) ordered.push_back(hit);
    };
  }
};

constexpr Vec3 kEmitter{0, -4, 0.5F};
constexpr Vec2 kStart{0, -3};

Vec2 Direction(float degreesFromUp) { return {-std::sin(Radians(degreesFromUp)), std::cos(Radians(degreesFromUp))}; }

TEST(AimRulesTest, TheBarrelTurnsTowardTheTouchWithinItsLimit) {
  const Vec2 barrel{0, -4};
  EXPECT_FLOAT_EQ(BarrelAngleTo(barrel, {0, 2}, 60), 0);
  EXPECT_FLOAT_EQ(BarrelAngleTo(barrel, {50, -4}, 60), -60);  // Level with the barrel, far right.
  EXPECT_FLOAT_EQ(BarrelAngleTo(barrel, {-50, -4}, 60), 60);
  EXPECT_NEAR(BarrelAngleTo(barrel, {-1, -3}, 60), 45, kNear);
  EXPECT_FLOAT_EQ(BarrelAngleTo(barrel, {50, -4}, 75), -75);
}

TEST(AimRulesTest, LinesMeetWhereTheyCrossAndParallelsNowhere) {
  const LineIntersection cross = GetIntersectionPointCoordinates({0, 0}, {1, 1}, {-100, 2}, {100, 2});
  ASSERT_TRUE(cross.found);
  EXPECT_NEAR(cross.point.x, 2, kNear);
  EXPECT_NEAR(cross.point.y, 2, kNear);
  EXPECT_FALSE(GetIntersectionPointCoordinates({0, 0}, {1, 0}, {-100, 2}, {100, 2}).found);
  const Vec2 mirrored = ReflectDirection(glm::normalize(Vec2{1, 1}), {-1, 0});
  EXPECT_NEAR(mirrored.x, -std::sqrt(0.5F), kNear);
  EXPECT_NEAR(mirrored.y, std::sqrt(0.5F), kNear);
}

TEST(AimRulesTest, AStraightShotEndsOnTheIdleBubbleItTouches) {
  const Field field{{{{0, 2}, AimHitKind::AimableBubble}}, 3.0F};
  AimPath path;
  TraceAimPath(kEmitter, kStart, {0, 1}, {}, field.Cast(), path);

  ASSERT_EQ(path.Reflections(), 0);
  ASSERT_EQ(path.segments[0].size(), 3U);  // Emitter, start point, contact.
  EXPECT_EQ(path.segments[0][0], kEmitter);
  EXPECT_EQ(path.segments[0][1], Vec3(kStart, 0));
  EXPECT_NEAR(path.segments[0][2].y, 2 - kBubbleRadius, kNear);
  EXPECT_EQ(path.aimedCollider, 10U);
  EXPECT_EQ(path.lastLinePoint, path.segments[0][2]);
}

TEST(AimRulesTest, AWallReflectsThePathIntoANewSegment) {
  // 30 degrees to the right meets the right wall, then comes back to a bubble on the left half.
  const Field field{{{{-1.2F, 7.5F}, AimHitKind::AimableBubble}}, 12.0F};
  AimPath path;
  TraceAimPath(kEmitter, kStart, Direction(-30), {}, field.Cast(), path);

  ASSERT_EQ(path.Reflections(), 1);
  const Vec3 wallContact = path.segments[0].back();
  EXPECT_NEAR(wallContact.x, kWallX, kNear);
  EXPECT_EQ(path.segments[1].front(), wallContact);  // The reflection restarts at the contact, not the centre.
  EXPECT_EQ(path.aimedCollider, 10U);
  EXPECT_LT(path.lastLinePoint.x, 0);
}

TEST(AimRulesTest, APathTracedAgainIsTheSameAsAFreshOneWhateverCameBefore) {
  // A path of two reflections, one of none, then the first again: a reused path holds nothing of the others.
  const Field bank{{{{-1.2F, 7.5F}, AimHitKind::AimableBubble}}, 12.0F};
  const Field straight{{{{0, 2}, AimHitKind::AimableBubble}}, 3.0F};
  AimPath fresh;
  TraceAimPath(kEmitter, kStart, Direction(-30), {}, bank.Cast(), fresh);
  AimPath reused;
  TraceAimPath(kEmitter, kStart, Direction(-30), {}, bank.Cast(), reused);
  TraceAimPath(kEmitter, kStart, {0, 1}, {}, straight.Cast(), reused);
  ASSERT_EQ(reused.Reflections(), 0);
  EXPECT_EQ(reused.segments[0].size(), 3U);
  TraceAimPath(kEmitter, kStart, Direction(-30), {}, bank.Cast(), reused);
  EXPECT_EQ(reused.segments, fresh.segments);
  EXPECT_EQ(reused.lastLinePoint, fresh.lastLinePoint);
  EXPECT_EQ(reused.aimedCollider, fresh.aimedCollider);
}

TEST(AimRulesTest, APathStepsOverBallsAndStopsAtTheCeilingOrRunsOutOnAWall) {
  AimPath path;
  // A falling body straight ahead: the next cast starts two units beyond its contact and finds the bubble.
  const Field falling{{{{0, -1}, AimHitKind::CannonBubble}, {{0, 4}, AimHitKind::AimableBubble}}, 9.0F};
  TraceAimPath(kEmitter, kStart, {0, 1}, {}, falling.Cast(), path);
  ASSERT_EQ(path.segments[0].size(), 5U);
  EXPECT_NEAR(path.segments[0][3].y, -1 - kBubbleRadius + 2, kNear);
  EXPECT_EQ(path.aimedCollider, 11U);

  // The top wall ends the path with no bubble aimed at.
  const Field ceiling{{}, 3.0F};
  TraceAimPath(kEmitter, kStart, {0, 1}, {}, ceiling.Cast(), path);
  EXPECT_EQ(path.aimedCollider, 0U);
  EXPECT_NEAR(path.lastLinePoint.y, 3, kNear);

  // All casts spent on walls: the target is the last wall contact, not an older aim's point.
  path.lastLinePoint = {9, 9, 9};
  const Field open{{}, std::nullopt};
  TraceAimPath(kEmitter, kStart, Direction(-75), {.maxReflectionCount = 2}, open.Cast(), path);
  ASSERT_EQ(path.Reflections(), 2);
  EXPECT_TRUE(path.segments[2].empty());
  EXPECT_NEAR(path.lastLinePoint.x, -kWallX, kNear);
  EXPECT_EQ(path.lastLinePoint, path.segments[1].back());
}

TEST(AimRulesTest, AWallOverlappingTheOneJustLeftDoesNotTurnThePathBack) {
  // A short wall stands in the right wall's place; the path leaving it must not bounce between the two.
  const Field field{{{{-1.2F, 7.5F}, AimHitKind::AimableBubble}}, 12.0F};
  const AimCast plain = field.Cast();
  const AimCast doubled = [&plain](Vec2 origin, Vec2 d, std::vector<AimHit>& withTwin) {
    std::vector<AimHit> hits;
    plain(origin, d, hits);
    withTwin.clear();
    // From the wall's face the twin is met at once, and it faces the way the path now goes.
    if (origin.x >= kWallX - kNear) withTwin.push_back({4, AimHitKind::Wall, origin, {-1, 0}});
    for (const AimHit& hit : hits) {
      withTwin.push_back(hit);
      if (hit.collider == 1) withTwin.push_back({4, AimHitKind::Wall, hit.point, hit.normal});
    }
  };
  AimPath path;
  TraceAimPath(kEmitter, kStart, Direction(-30), {}, doubled, path);
  EXPECT_EQ(path.Reflections(), 1);
  EXPECT_EQ(path.aimedCollider, 10U);
}

TEST(AimRulesTest, NoReflectionModeEndsAtTheFirstWall) {
  const Field field{{}, 12.0F};
  AimPath path;
  TraceAimPath(kEmitter, kStart, Direction(-30), {.noReflectionMode = true}, field.Cast(), path);
  ASSERT_EQ(path.Reflections(), 1);
  ASSERT_EQ(path.segments[1].size(), 1U);
  EXPECT_NEAR(path.segments[1][0].z, -0.35F, kNear);
  EXPECT_NEAR(path.lastLinePoint.x, kWallX, kNear);

  // The cut leaves a one-point leg alone instead of reading before it.
  ApplyDifficultyCut(path, kEmitter.y + 8);
  EXPECT_EQ(path.segments[1].size(), 1U);
}

TEST(AimRulesTest, TheDifficultyCutShortensOnlyWhatIsDrawn) {
  const float cannonY = kEmitter.y;
  const float cut = cannonY + 2;
  AimPath path;

  // The first leg meets the wall at cannon + 1.5, below the cut: the reflection shrinks to a 0.5 stub.
  const Field low{{{{-1.2F, -1.72F}, AimHitKind::AimableBubble}}, 12.0F};
  const Vec2 lowStart{0, cannonY + 1};
  TraceAimPath(kEmitter, lowStart, glm::normalize(Vec2{kWallX - kCastRadius, 0.5F}), {}, low.Cast(), path);
  ASSERT_EQ(path.Reflections(), 1);
  ASSERT_NEAR(path.segments[0].back().y, cannonY + 1.5F, 0.01F);
  const Vec3 target = path.lastLinePoint;
  ApplyDifficultyCut(path, cut);
  const std::vector<Vec3>& stub = path.segments[1];
  EXPECT_NEAR(glm::distance(stub[stub.size() - 2], stub.back()), 0.5F, kNear);
  EXPECT_EQ(path.lastLinePoint, target);

  // A first leg that would reach the wall at cannon + 3 is drawn up to the cut, with no reflection shown.
  TraceAimPath(kEmitter, lowStart, glm::normalize(Vec2{kWallX - kCastRadius, 2}), {}, low.Cast(), path);
  ASSERT_NEAR(path.segments[0].back().y, cannonY + 3, 0.01F);
  ApplyDifficultyCut(path, cut);
  EXPECT_TRUE(path.segments[1].empty());
  EXPECT_NEAR(path.segments[0][2].y, cut, kNear);

  // A straight line ends at the cut, whether its bubble lies above or below it.
  const Field high{{{{0, 4}, AimHitKind::AimableBubble}}, 12.0F};
  TraceAimPath(kEmitter, kStart, {0, 1}, {}, high.Cast(), path);
  ApplyDifficultyCut(path, cut);
  EXPECT_NEAR(path.segments[0].back().y, cut, kNear);
  EXPECT_NEAR(path.lastLinePoint.y, 4 - kBubbleRadius, kNear);
}

TEST(AimRulesTest, ABallLandsOneGridRadiusBackFromWhatItTouched) {
  const Vec3 up{0, 1, 0};
  const Vec3 above{1, 2.25F, 0};
  EXPECT_NEAR(BackedOffLandingPoint({1, 2, 0}, &above, up, 0.25F).y, 1.75F, kNear);
  const Vec3 right{1.25F, 2, 0};
  EXPECT_NEAR(BackedOffLandingPoint({1, 2, 0}, &right, up, 0.25F).x, 0.75F, kNear);
  EXPECT_NEAR(BackedOffLandingPoint({1, 2, 0}, nullptr, up, 0.25F).y, 1.75F, kNear);
}

TEST(AimRulesTest, AFlightEndsNearItsPointAtItsHeightOrOnTheTimer) {
  struct Case {
    FlightProgress flight;
    bool isOver;
  };
  const Case cases[] = {
      {{.ball = {0, 1.8F}, .target = {0, 2}}, true},                           // Within the grid radius.
      {{.ball = {-2, 2.1F}, .target = {0, 2}}, true},                          // At its height, far sideways.
      {{.ball = {-2, 1}, .target = {0, 2}}, false},                            // Still on its way.
      {{.ball = {-2, 1}, .target = {0, 2}, .timerLeft = 0}, true},             // Out of time.
      {{.ball = {-2, 2.1F}, .target = {0, 2}, .isPuzzleLevel = true}, false},  // Puzzles need the point.
      {{.ball = {0, -5}, .target = {0, -5}, .timerLeft = 0, .isPuzzleLevel = true, .barrelHeight = -4}, false},
      {{.ball = {0, -3}, .target = {0, -3}, .isPuzzleLevel = true, .barrelHeight = -4}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFlightOver(c.flight), c.isOver) << c.flight.ball.x << "," << c.flight.ball.y;
  }
}

TEST(AimRulesTest, TheLevelCameraFollowsTheSwitchesTheSavedChoiceAndTheLevel) {
  struct Case {
    bool hybrid;
    bool capture;
    int saved;
    int level;
    int camera;
  };
  const Case cases[] = {
      {false, false, 0, 1, 1}, {false, true, 0, 7, 0}, {true, true, 1, 5, 1},   {true, false, 0, 7, 0},
      {true, false, 1, 10, 0}, {true, false, 1, 1, 0}, {true, false, 1, 11, 1}, {true, false, 7, 11, 1},
      {false, true, 3, 2, 1},  // A stored index past the two cameras takes the flat one.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseCameraIndex(c.hybrid, c.capture, c.saved, c.level), c.camera)
        << c.hybrid << c.capture << " saved " << c.saved << " level " << c.level;
  }
  EXPECT_FLOAT_EQ(IntroCameraSpeed(8, true, false), 16);
  EXPECT_FLOAT_EQ(IntroCameraSpeed(8, true, true), 12);
  EXPECT_FLOAT_EQ(IntroCameraSpeed(8, false, false), 8);
}

TEST(AimRulesTest, MovesAtTheStartFollowTheRecordAndTheDifficulty) {
  EXPECT_EQ(MovesAtLevelStart({.shotsCount = 20}), 20);
  EXPECT_EQ(MovesAtLevelStart({.shotsCount = 20, .isDynamicDifficulty = true, .movesToDeduct = -3}), 17);
  EXPECT_EQ(MovesAtLevelStart({.shotsCount = 20, .isDynamicDifficulty = true, .isExempt = true, .movesToDeduct = -3}),
            20);
  EXPECT_EQ(MovesAtLevelStart({.shotsCount = 20,
                               .isDynamicDifficulty = true,
                               .isUseConfigShotsCountValues = true,
                               .configShotsCount = 25,
                               .movesToDeduct = -3}),
            25);
  EXPECT_EQ(
      MovesAtLevelStart(
          {.shotsCount = 20, .isDynamicDifficulty = true, .isUseConfigShotsCountValues = true, .movesToDeduct = -3}),
      17);
}

TEST(AimRulesTest, ANewPhaseTopsUpTheMovesAndBanksWhatItShould) {
  struct Case {
    int moves;
    int shots;
    bool isPuzzle;
    bool isZoned;
    PhaseMoves expected;
  };
  const Case cases[] = {
      {12, 30, false, true, {30, 12, 18}},  // Zoned, 12 left: 30 moves, "+18" shown, 12 banked.
      {35, 30, false, true, {35, 0, 0}},    // More than the phase gives: kept.
      {4, 10, true, false, {10, 4, 0}},     // Puzzles bank everything and show nothing.
      {14, 10, true, false, {10, 14, 0}},  {3, 10, false, false, {10, 0, 7}},
  };
  for (const Case& c : cases) {
    const PhaseMoves got = MovesAtNextPhase(c.moves, 0, c.shots, c.isPuzzle, c.isZoned);
    EXPECT_EQ(got.moves, c.expected.moves) << c.moves << "/" << c.shots;
    EXPECT_EQ(got.banked, c.expected.banked) << c.moves << "/" << c.shots;
    EXPECT_EQ(got.shownAdded, c.expected.shownAdded) << c.moves << "/" << c.shots;
  }
}

TEST(AimRulesTest, TheBonusStageGetsSkillBallsOnlyWhereTheDifficultyAllows) {
  const BonusMovesRule base{.isDynamicDifficulty = true, .level = 5, .moves = 12, .skill = 3};
  EXPECT_EQ(BonusExtraMoves(base), 6);
  EXPECT_EQ(BonusExtraMoves({.isDynamicDifficulty = false, .level = 5, .skill = 3}), 0);
  EXPECT_EQ(BonusExtraMoves({.isDynamicDifficulty = true, .level = 5, .minLevel = 6, .skill = 3}), 0);
  EXPECT_EQ(BonusExtraMoves({.isDynamicDifficulty = true,
                             .level = 5,
                             .isUseConfigShotsCountValues = true,
                             .fixedStarsCountOnWin = 20,
                             .skill = 3}),
            20);
  EXPECT_EQ(BonusExtraMoves({.isDynamicDifficulty = true, .level = 5, .hasRecord = false, .moves = 9, .skill = 3}), 6);
  EXPECT_EQ(
      BonusExtraMoves({.isDynamicDifficulty = true, .level = 5, .isBlackOrbLevel = true, .moves = 10, .skill = 3}), 0);
}

TEST(AimRulesTest, LiveColoursAreThoseStillOnTheGridInTheOrderFirstMet) {
  const std::vector<BubbleType> available{RED, BLUE, GREEN, YELLOW, BLACK, CYAN};
  const std::vector<BubbleColors> grid{ColorsOf(GREEN), ColorsOf(BLUE_CYAN), ColorsOf(UNBREAKABLE),
                                       ColorsOf(GREEN_LOCK)};
  EXPECT_EQ(LiveCannonColors(grid, available), (std::vector<BubbleType>{GREEN, BLUE, CYAN}));
  EXPECT_TRUE(LiveCannonColors({ColorsOf(UNBREAKABLE)}, available).empty());
}

}  // namespace
}  // namespace popcomb
