// The tower's rules over plain data: ring geometry, the growing-in schedule, the column falls after a pop, the
// cannon's kind from the towers and the turn that speeds up.
#include "minigames/tower/tower_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using enum BubbleType;
// Short name for an empty slot, so the columns below read as small pictures of the tower.
constexpr BubbleType E = EMPTY;

// Builds a tower record from rows of kinds. The rows keep the order they are given in, so the
// first becomes record floor 0, the top one, and the height is the number of rows. The slot count
// is passed apart from the rows and is not compared with their lengths.
TowerData Tower(int slots, const std::vector<std::vector<BubbleType>>& floorsTopFirst) {
  TowerData tower;
  tower.towerFloorRadiusCount = slots;
  tower.towerHeight = static_cast<int>(floorsTopFirst.size());
  for (const std::vector<BubbleType>& kinds : floorsTopFirst) {
    TowerFloorData& floor = tower.towerFloorsData.emplace_back();
    for (const BubbleType kind : kinds) floor.tilesPerFloorData.push_back({kind});
  }
  return tower;
}

TEST(TowerRules, SlotsGoRoundTheRingFromPlusX) {
  const Vec3 first = TowerSlotPosition(0, 22, 1.65F);
  // Slot 1 of 4 is a quarter of a turn on from slot 0, which takes it from +x to +z at the full
  // radius of 2.
  const Vec3 quarter = TowerSlotPosition(1, 4, 2);
  EXPECT_NEAR(first.x, 1.65F, 1e-5F);
  EXPECT_NEAR(first.z, 0, 1e-5F);
  EXPECT_NEAR(quarter.x, 0, 1e-5F);
  EXPECT_NEAR(quarter.z, 2, 1e-5F);
  // The default factor keeps neighbours the same distance apart on any ring.
  for (const int slots : {8, 18, 22}) {
    // The gap is the chord 2 * radius * sin(pi / slots). With 0.075 per slot it is 0.459 for 8
    // slots, 0.469 for 18 and 0.470 for 22, all within 0.01 of 0.465.
    const float radius = 0.075F * static_cast<float>(slots);
    EXPECT_NEAR(glm::length(TowerSlotPosition(1, slots, radius) - TowerSlotPosition(0, slots, radius)), 0.465F, 0.01F);
  }
}

TEST(TowerRules, TheSpawnDelayRunsOnAcrossTowersAndTheVeryLastFloorAddsNothing) {
  TowerLevelInfo level;
  // Top first: the lowest floor (last entry) grows in first.
  level.Towers.push_back(Tower(4, {{RED, RED, E, E}, {E, E, E, E}, {RED, RED, RED, E}}));
  level.Towers.push_back(Tower(3, {{BLUE, BLUE, BLUE}, {BLUE, E, E}}));
  // Delays are listed lowest floor first, against the order of the record. At 0.1 a bubble the
  // lowest floor starts at 0 and its three bubbles take 0.3, the empty floor adds nothing, and the
  // top one's two bubbles bring the next tower to 0.5. Its single BLUE gives 0.6, and the last
  // floor's three are not counted.
  const TowerSpawnPlan plan = PlanTowerSpawn(level, 0.1F);
  ASSERT_EQ(plan.floorDelays.size(), 2U);
  const std::vector<float> first{0, 0.3F, 0.3F};
  const std::vector<float> second{0.5F, 0.6F};
  for (size_t h = 0; h < first.size(); ++h) EXPECT_NEAR(plan.floorDelays[0][h], first[h], 1e-5F);
  for (size_t h = 0; h < second.size(); ++h) EXPECT_NEAR(plan.floorDelays[1][h], second[h], 1e-5F);
  EXPECT_NEAR(plan.totalDelay, 0.6F, 1e-5F);

  // A full default tower: four floors of 22 before the last begins.
  TowerLevelInfo full;
  // Four floors of 22 bubbles at 0.1 each make 8.8; the fifth floor starts then and adds nothing
  // to the total.
  full.Towers.push_back(Tower(22, std::vector<std::vector<BubbleType>>(5, std::vector<BubbleType>(22, RED))));
  EXPECT_NEAR(PlanTowerSpawn(full, 0.1F).totalDelay, 8.8F, 1e-4F);
}

// Columns are [height, 0 the lowest][slot]; `popped` is {tower, floor, slot}.
struct FallCase {
  const char* name;
  std::vector<TowerColumns> towers;
  std::vector<TowerSlotRef> popped;
  // Each entry reads {tower, slot, falls as {from, to} heights, popped floors}; an empty list
  // means that no column moves.
  std::vector<TowerColumnFall> expected;
};

TEST(TowerRules, ColumnsFallOnlyOntoTheSlotsAPopEmptiedInTheirOwnTowerAndSlot) {
  const FallCase cases[] = {
      {"a bubble straight above a popped one falls one floor",
       {{{RED, BLUE}, {GREEN, GREEN}}},
       {{0, 0, 0}},
       {{0, 0, {{1, 0}}, {0}}}},
      {"with two popped floors under it, it falls two",
       {{{RED}, {RED}, {GREEN}}},
       {{0, 0, 0}, {0, 1, 0}},
       {{0, 0, {{2, 0}}, {0, 1}}}},
      {"a column of three falls as a stack, lowest first",
       {{{RED}, {GREEN}, {BLUE}, {YELLOW}}},
       {{0, 0, 0}},
       {{0, 0, {{1, 0}, {2, 1}, {3, 2}}, {0}}}},
      {"a neighbour on the next floor up, one slot over, stays",
       {{{RED, BLUE, BLUE}, {BLUE, GREEN, E}}},
       {{0, 0, 0}},
       {{0, 0, {{1, 0}}, {0}}}},
      {"a pop with nothing above starts no fall", {{{RED, BLUE}, {E, BLUE}}}, {{0, 0, 0}}, {}},
      {"a pop in the middle closes the column above it",
       {{{BLUE}, {RED}, {GREEN}, {RED}}},
       {{0, 1, 0}, {0, 3, 0}},
       {{0, 0, {{2, 1}}, {1, 3}}}},
      {"two towers keep their own columns in the same slot",
       {{{RED}, {GREEN}}, {{BLUE}, {YELLOW}}},
       {{1, 0, 0}},
       {{1, 0, {{1, 0}}, {0}}}},
  };
  for (const FallCase& c : cases) {
    // The towers are given as they stood before the pop, with the popped bubbles still in their
    // slots; only `popped` tells the planner which are gone.
    const std::vector<TowerColumnFall> falls = PlanColumnFalls(c.towers, c.popped);
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(falls.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < falls.size(); ++i) {
      EXPECT_EQ(falls[i].tower, c.expected[i].tower) << c.name;
      EXPECT_EQ(falls[i].slot, c.expected[i].slot) << c.name;
      EXPECT_EQ(falls[i].falls, c.expected[i].falls) << c.name;
      EXPECT_EQ(falls[i].poppedFloors, c.expected[i].poppedFloors) << c.name;
    }
  }
}

TEST(TowerRules, AfterAnyPopNoBubbleStandsOverAFreeSlot) {
  // Every pop of a full three-floor ring, in turn: the planned falls always close the column.
  const TowerColumns full{{RED, BLUE, GREEN}, {BLUE, GREEN, RED}, {GREEN, RED, BLUE}};
  // Each of the nine bits stands for one cell: the floor is cell / 3 and the slot cell % 3.
  // Starting at 1 leaves out the empty pop. Mask 9, for instance, pops cells 0 and 3, floors 0 and
  // 1 of slot 0, so the GREEN on floor 2 has to fall to floor 0.
  for (int mask = 1; mask < (1 << 9); ++mask) {
    std::vector<TowerSlotRef> popped;
    TowerColumns after = full;
    for (int cell = 0; cell < 9; ++cell) {
      if ((mask & (1 << cell)) == 0) continue;
      popped.push_back({0, cell / 3, cell % 3});
      after[static_cast<size_t>(cell / 3)][static_cast<size_t>(cell % 3)] = E;
    }
    for (const TowerColumnFall& column : PlanColumnFalls({full}, popped)) {
      for (const TowerFall& fall : column.falls) {
        // The falls are played in the planned order, which has to be lowest first. With floor 0
        // popped, 1 to 0 must come before 2 to 1, or the upper bubble would overwrite the one
        // still waiting on floor 1.
        auto& slotFrom = after[static_cast<size_t>(fall.from)][static_cast<size_t>(column.slot)];
        after[static_cast<size_t>(fall.to)][static_cast<size_t>(column.slot)] = slotFrom;
        slotFrom = E;
      }
    }
    for (int h = 1; h < 3; ++h) {
      for (int s = 0; s < 3; ++s) {
        if (after[static_cast<size_t>(h)][static_cast<size_t>(s)] != E) {
          EXPECT_NE(after[static_cast<size_t>(h - 1)][static_cast<size_t>(s)], E) << "mask " << mask;
        }
      }
    }
  }
}

TEST(TowerRules, TheCannonTakesAKindFromTheLowestFloorOfTheLastTowerWithBubbles) {
  const std::vector<TowerColumns> towers{{{RED, RED}, {RED, RED}}, {{E, GREEN, E}, {BLUE, E, E}}};
  // Only the GREEN on the last tower's lowest floor counts, not the BLUE above it or the full
  // tower before it.
  EXPECT_EQ(LowestFloorBubbleCount(towers), 1);
  EXPECT_EQ(KindFromLowestFloor(towers, 0), GREEN);
  // An index past the count still has to give a kind from that floor.
  EXPECT_EQ(KindFromLowestFloor(towers, 7), GREEN);
  // The last tower is empty: the one before it answers.
  EXPECT_EQ(KindFromLowestFloor({{{YELLOW, CYAN}}, {{E}}}, 1), CYAN);
  // Bubbles only above the lowest floor: BLUE.
  EXPECT_EQ(KindFromLowestFloor({{{E, E}, {RED, E}}}, 0), BLUE);
}

TEST(TowerRules, ATurnSpeedsUpInItsOwnDirection) {
  EXPECT_FLOAT_EQ(SpedUpTurn(-50, 0.5F), -50.5F);
  // The second step starts from the first one's result: -50 to -50.5 to -51.
  EXPECT_FLOAT_EQ(SpedUpTurn(SpedUpTurn(-50, 0.5F), 0.5F), -51);
  EXPECT_FLOAT_EQ(SpedUpTurn(40, 0.5F), 40.5F);
  // A still tower has no direction of its own, so zero speeds up the positive way.
  EXPECT_FLOAT_EQ(SpedUpTurn(0, 2), 2);
}

}  // namespace
}  // namespace popcomb
