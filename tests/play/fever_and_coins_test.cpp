/*
 * Runs real levels to check the wall-bounce fever and the coins that appear in play. Each fixture
 * passes LevelScene a setup function that switches its feature on and swaps in small hand-made
 * levels before the scene starts, and its destructor undoes the shared configuration. The tests
 * then either call the managers directly or fire a shot and read the grid back through
 * ReadPlayedLevel.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "framework/injection/project_context.h"
#include "framework/signals/game_signals.h"
#include "framework/signals/signal_hub.h"
#include "grid/grid_manager.h"
#include "levels/level_lists.h"
#include "play/fever_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/spawn_collectable_coin_manager.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "tests/journeys/journey.h"
#include "tests/play/level_scene.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

constexpr int kColumns = 9;

// Row 0 all blue; row 1 green but for red at (3,1) and (4,1), its last cell the odd row's filler; a red ball.
std::shared_ptr<LevelInfo> TwoRows() {
  auto level = PlainLevel();
  level->Grid_Height = 2;
  level->Tiles.assign(2 * kColumns, TileData{});
  for (int c = 0; c < kColumns; ++c) level->Tiles[static_cast<size_t>(c)].BubbleType = BubbleType::BLUE;
  for (int c = 0; c < kColumns - 1; ++c)
    level->Tiles[static_cast<size_t>(kColumns) + static_cast<size_t>(c)].BubbleType = BubbleType::GREEN;
  level->Tiles[kColumns + 3].BubbleType = BubbleType::RED;
  level->Tiles[kColumns + 4].BubbleType = BubbleType::RED;
  // Cell 17, the last of row 1. An odd row holds 8 bubbles, so 8 less the 2 reds at cells 12 and
  // 13 leaves the 6 greens the tests count.
  level->Tiles[2 * kColumns - 1].BubbleType = BubbleType::DUMMY;
  return level;
}

// Counts the cells of one kind in the grid as it stands now. It needs a level in play, since the
// optional is read directly.
int CountKind(BubbleType kind) {
  const std::optional<PlaytestLevel> level = ReadPlayedLevel();
  int count = 0;
  for (const PlaytestCell& cell : level->cells) count += cell.kind == kind ? 1 : 0;
  return count;
}

class Fever : public LevelScene {
 protected:
  // Fever has to be enabled inside the setup function: the manager is looked up right after the
  // level has started.
  Fever()
      : LevelScene([] {
          ABManager::_FeverConfigSettings().FeverEnabled = true;
          *LevelsLibraryManager::Instance->LV5Levels = {TwoRows(), PlainLevel()};
        }) {
    fever = FeverManager::Instance;
  }
  ~Fever() override { ABManager::_FeverConfigSettings().FeverEnabled = false; }

  void FireUp() {
    for (int i = 0; i < 300 && !IsLevelReady(); ++i) game.Step();
    // The qualified name is needed: a plain FireUp would find this method and call itself.
    popcomb::FireUp(game);
  }
  Ref<BubbleManager> Loaded() { return CannonManager::Instance->currentBubbleToShootManager; }
  static int WallFlames() {
    int count = 0;
    for (const Ref<Node>& root : Scenes::AllRoots()) count += root->Name() == "Fever Wall Flames" ? 1 : 0;
    return count;
  }

  Ref<FeverManager> fever;
};

TEST_F(Fever, EachBounceShowsItsCountByTheWallAndFlamesComeFromTheSecondOn) {
  ASSERT_TRUE(fever);
  const Ref<BubbleManager> ball = Loaded();
  ASSERT_TRUE(ball);
  const Ref<Node> texts = InGameUIManager::sharedInstance->textEffectIngame->Parent();
  // Each bounce adds one text under this parent, so the first is found at index before and the
  // second at before + 1.
  const int before = texts->ChildCount();
  fever->BubbleWallBounced(ball);
  game.Step();
  EXPECT_EQ(fever->currentWallBounces, 1);
  EXPECT_EQ(ball->GetLocalWallBounces(), 1);
  ASSERT_EQ(texts->ChildCount(), before + 1);
  EXPECT_EQ(texts->Child(before)->GetInChildren<Label>()->text, "x1");
  EXPECT_EQ(WallFlames(), 0);
  fever->BubbleWallBounced(ball);
  game.Step();
  EXPECT_EQ(texts->Child(before + 1)->GetInChildren<Label>()->text, "x2");
  EXPECT_GT(WallFlames(), 0);
}

TEST_F(Fever, APoppingBankShotAtTheThresholdClearsTheRowOfItsChainsTopBubble) {
  ASSERT_EQ(CountKind(BubbleType::GREEN), 6);
  for (int i = 0; i < 300 && !ReadPlayedLevel()->ready; ++i) game.Step();
  // Six bounces meet the threshold, but the shot must also have bounced itself, hence the 1 on the
  // loaded ball. The red ball joins the two reds in row 1; the whole row goes, greens included,
  // while the 9 blues above stay.
  fever->currentWallBounces = 6;
  Loaded()->localWallBounces = 1;  // as if it had come off a wall
  FireUp();
  game.Step(180);
  EXPECT_EQ(fever->currentWallBounces, 0);
  EXPECT_EQ(CountKind(BubbleType::GREEN), 0);
  EXPECT_EQ(CountKind(BubbleType::RED), 0);
  EXPECT_EQ(CountKind(BubbleType::BLUE), kColumns);
}

TEST_F(Fever, AStraightPoppingShotResetsTheCountAndFiresNothing) {
  for (int i = 0; i < 300 && !ReadPlayedLevel()->ready; ++i) game.Step();
  // The ball keeps no bounce of its own, so its pop sets the count from 5 back to 0 and leaves all
  // 6 greens standing.
  fever->currentWallBounces = 5;
  FireUp();
  game.Step(180);
  EXPECT_EQ(fever->currentWallBounces, 0);
  EXPECT_EQ(CountKind(BubbleType::GREEN), 6);
}

class InPlayCoins : public LevelScene {
 protected:
  explicit InPlayCoins(int startLevel = 1, std::shared_ptr<LevelInfo> first = PlainLevel())
      : LevelScene([startLevel, first] {
          *LevelsLibraryManager::Instance->LV5Levels = {first, PlainLevel()};
          ABManager::SpawnCoinConfig().isUseSpawnCoin = true;
          ABManager::SpawnCoinConfig().startLevel = startLevel;
          // With a frequency of 0 the next coin is placed as soon as a shot ends, so the tests
          // need not fire shots in between.
          ABManager::SpawnCoinConfig().coinFrequency = 0;
        }) {
    coins = SpawnCollectableCoinManager::Instance;
  }
  ~InPlayCoins() override { ABManager::SpawnCoinConfig() = SpawnCoinConfig{}; }
  Ref<SpawnCollectableCoinManager> coins;
};

TEST_F(InPlayCoins, ARowOfCoinsGrowsInValueAndAMissedCoinBreaksIt) {
  ASSERT_TRUE(coins);
  ASSERT_TRUE(coins->currentCoin);
  // The value rises by one after every second coin taken in a row. The running total goes 1, 2, 4,
  // 6, 9.
  const int expected[] = {1, 1, 2, 2, 3};
  int total = 0;
  for (const int value : expected) {
    ASSERT_TRUE(coins->currentCoin);
    EXPECT_EQ(coins->currentCoin->myValue, value);
    EXPECT_EQ(coins->currentCoin->myValueText->text, std::to_string(value));
    total += value;
    coins->CoinCollected();
    // A second touch in the same step finds no coin.
    coins->CoinCollected();
    EXPECT_EQ(coins->GetCollectedCoins(), total);
    coins->ShotEnd();
  }
  // Left on the field when the shot settles: it fades, and the next starts the row again.
  const Ref<Node> missed = coins->currentCoin->node;
  coins->ShotEnd();
  game.Step(30);
  EXPECT_FALSE(missed);
  ASSERT_TRUE(coins->currentCoin);
  EXPECT_EQ(coins->currentCoinStreak, 0);
  EXPECT_EQ(coins->currentCoin->myValue, 1);
}

TEST_F(InPlayCoins, ACoinLeftOnTheFieldFadesOnceTheCannonHasClimbedToTheGrid) {
  ASSERT_TRUE(coins && coins->currentCoin);
  const Ref<Node> missed = coins->currentCoin->node;
  GridManager& grid = *GridManager::Instance;
  ASSERT_TRUE(grid.isPlayerMoveTowardBubbles);
  // The lowest bubble now stands two above the minimum line: the cannon climbs to it before the shot is over.
  grid.minYLine->Translate({0, -2, 0});
  // Starts the climb by hand and never calls ShotEnd, so the coin can only fade, and the streak
  // only end, through what the grid does when the climb is over.
  grid.cameraMovementCR = grid.StartRoutine(grid.MoveToMinY(0, 0, false));
  game.Step(90);
  EXPECT_FALSE(missed);
  ASSERT_TRUE(coins->currentCoin);
  EXPECT_EQ(coins->currentCoinStreak, 0);
}

TEST_F(InPlayCoins, NoCoinIsPlacedAfterAShotWhileABoosterBallIsInUse) {
  ASSERT_TRUE(coins);
  // Set by hand to stand for a booster shot. The coin already on the field goes when the shot
  // ends, and no new one may replace it.
  CannonManager::Instance->isSpecialBubbleInUse = true;
  coins->ShotEnd();
  game.Step();
  EXPECT_FALSE(coins->currentCoin);
  CannonManager::Instance->isSpecialBubbleInUse = false;
}

TEST_F(InPlayCoins, TheWinCreditsWhatWasTakenWithoutAnnouncingAWalletChange) {
  coins->CoinCollected();
  // Read after the coin was taken, so the one coin of difference below comes from the win alone.
  const int before = data->coins;
  const Ref<Ombrelix::SignalHub> hub =
      Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<Ombrelix::SignalHub>();
  int announced = 0;
  hub->Get<Ombrelix::InventoryChangedSignal>().AddListener(flow, {flow, [&announced](int, int) { ++announced; }});
  flow->Win(0);
  // The listener writes to a local variable by reference, so it must be gone before the test
  // returns.
  hub->RemoveAllListeners(flow);
  EXPECT_EQ(data->coins, before + 1);
  EXPECT_EQ(announced, 0);
}

// Three full rows, as the first saga level has: the grid's top row stands just under the head.
class CoinsOverATallerGrid : public InPlayCoins {
 protected:
  CoinsOverATallerGrid() : InPlayCoins(1, ThreeRows()) {}
  // Static because it is called to build the base class, before this object exists.
  static std::shared_ptr<LevelInfo> ThreeRows() {
    auto level = PlainLevel();
    level->Grid_Height = 3;
    level->Tiles.assign(3 * kColumns, TileData{});
    for (TileData& tile : level->Tiles) tile.BubbleType = BubbleType::BLUE;
    level->Tiles[2 * kColumns - 1].BubbleType = BubbleType::DUMMY;
    return level;
  }
};

TEST_F(CoinsOverATallerGrid, TheCountersStandInTheHeadClearOfTheGridsTopRow) {
  game.Step(30);
  const std::optional<PlaytestLevel> level = ReadPlayedLevel();
  ASSERT_TRUE(level && !level->cells.empty());
  // Window pixels grow downwards, so the smallest y belongs to the highest bubble.
  float top = level->cells.front().pixel.y;
  for (const PlaytestCell& cell : level->cells) top = std::min(top, cell.pixel.y);
  // A bubble is about 60 window pixels across at this size.
  constexpr float kBubbleRadius = 30;
  const auto ui = game.Ui();
  for (const char* counter : {"Stars", "Coins"}) {
    const UI::InspectedElement& label = ui.Node(counter);
    // The rect's w is its height, so the sum is the counter's lower edge. It must lie above the
    // upper edge of the top bubble, whose centre is at top.
    EXPECT_LT(label.rect.y + label.rect.w, top - kBubbleRadius) << counter;
  }
}

class CoinsBelowTheStartLevel : public InPlayCoins {
 protected:
  // Coins start at level 3 while the first level is played, so the feature is on but not yet due.
  CoinsBelowTheStartLevel() : InPlayCoins(3) {}
};

TEST_F(CoinsBelowTheStartLevel, ShowNoCoinAndLeaveNoManagerForTheGridToCall) {
  game.Step();
  // The empty Instance is what tells callers such as the grid that there are no coins to handle.
  EXPECT_FALSE(SpawnCollectableCoinManager::Instance);
}

}  // namespace
}  // namespace popcomb
