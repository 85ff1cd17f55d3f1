// The booster bar in the real level scene on level 15, where the first three boosters are unlocked: buying,
// cancelling and firing, the first-use tutorial and its free shots, the revive's free shots, and the boosters'
// effects on the grid.
#include "play/in_game_boosters_ui_manager.h"

#include <functional>

#include "economy/boosters_manager.h"
#include "engine/physics2d/body2d.h"
#include "engine/store/store.h"
#include "framework/injection/project_context.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "levels/level_lists.h"
#include "play/in_game_ui_manager.h"
#include "play/more_moves_popup.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "shooting/aimed_balls.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

// Used both as the saved level and as an index into the level list.
constexpr int kLevel = 15;

// A 9 x 2 grid of reds and greens, so a booster always has something to hit.
std::shared_ptr<LevelInfo> FullLevel() {
  auto level = PlainLevel();
  level->Grid_Height = 2;
  level->Tiles.assign(18, TileData{});
  // Cells 0, 3, 6 and so on are green with two reds between them. Nine cells a row divides by
  // three, so both rows have the same pattern, save for the last cell, which is replaced below.
  for (int i = 0; i < 18; ++i)
    level->Tiles[static_cast<size_t>(i)].BubbleType = i % 3 == 0 ? BubbleType::GREEN : BubbleType::RED;
  level->Tiles[17].BubbleType = BubbleType::DUMMY;
  return level;
}

// Sets up the state the level is built from, so it has to run before the scene loads. Boosters 1
// and 3 have one each and can be used at once; booster 2 has none and must be bought, which the
// 100 coins cover once at a price of 80.
void PrepareSave(bool isTutorialSeen) {
  auto& levels = *LevelsLibraryManager::Instance->LV5Levels;
  levels.clear();
  // One more than kLevel, as the list is indexed from 0: sixteen entries make index 15 valid.
  for (int i = 0; i < kLevel + 1; ++i) levels.push_back(FullLevel());
  const Ref<GameData> save = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<GameData>();
  save->currentlevel = kLevel;
  save->coins = 100;
  save->booster1Count = 1;
  save->booster2Count = 0;
  save->booster3Count = 1;
  for (int slot = 1; slot <= 4; ++slot) {
    // 1 marks a slot's tutorial as seen and -1 as not seen; the tutorial test below reads the same
    // keys back.
    Store::SetInt("Booster" + std::to_string(slot) + "Tutorial", isTutorialSeen ? 1 : -1);
  }
}

class BoosterBar : public LevelScene {
 protected:
  // The lambda is handed to LevelScene to run ahead of the level. Both arguments are captured by
  // value, so it doesn't depend on the constructor's parameters.
  explicit BoosterBar(bool isTutorialSeen = true, const std::function<void()>& beforeLevel = {})
      : LevelScene([isTutorialSeen, beforeLevel] {
          // Comes first so that a derived fixture can turn on a remote switch before the save and
          // the level are made.
          if (beforeLevel) beforeLevel();
          PrepareSave(isTutorialSeen);
        }) {
    // Read in the body, once the base class has built the scene that these two belong to.
    bar = InGameBoostersUIManager::sharedInstance;
    cannon = CannonManager::Instance;
  }
  // Gives EMPTY when no special ball is loaded or the node has no BubbleManager, so a test can
  // compare the result without checking for null.
  BubbleType LoadedBooster() const {
    const Ref<Node> ball = cannon->currentSpecialBubbleToShoot;
    const Ref<BubbleManager> bubble = ball ? ball->Get<BubbleManager>() : Ref<BubbleManager>();
    return bubble ? bubble->myBubbleType : BubbleType::EMPTY;
  }
  static std::vector<Json::Value> Transactions(const std::vector<Json::Value>& events) {
    std::vector<Json::Value> found;
    for (const Json::Value& event : events) {
      // The default of "" lets an event without a type be passed over.
      if (event.value("type", "") == "transaction") found.push_back(event);
    }
    return found;
  }

  Ref<InGameBoostersUIManager> bar;
  Ref<CannonManager> cannon;
};

TEST_F(BoosterBar, BuyingPaysFromTheWalletLoadsTheBallAndOnlyTheShotSpendsIt) {
  ASSERT_TRUE(bar && cannon);
  ASSERT_EQ(flow->gameState, GameState::InGame);
  // Chosen while the level is not in play, a booster does nothing.
  flow->gameState = GameState::Transition;
  bar->OnClickBooster(3);
  game.Step(30);
  EXPECT_EQ(data->booster3Count, 1);
  EXPECT_FALSE(cannon->isSpecialBubbleInUse);
  flow->gameState = GameState::InGame;
  // Throws away what has been recorded so far, so the next take holds the purchase alone.
  game.TakeEvents();

  // The saved count of booster 2 is 0, so the click opens the buy panel instead of loading a ball.
  bar->OnClickBooster(2);
  ASSERT_TRUE(bar->buyMorePanel->IsActiveSelf());
  EXPECT_EQ(bar->buyPriceText->text, "80");
  // Buying also loads the ball, with no second click on the booster. The count still goes up to 1,
  // because the ball isn't spent until it is shot.
  bar->OnClickBuyBooster();
  game.Step(10);
  const std::vector<Json::Value> bought = Transactions(game.TakeEvents());
  ASSERT_EQ(bought.size(), 2U);
  EXPECT_EQ(bought[0]["item"]["itemName"], 1) << "the booster first";
  EXPECT_EQ(bought[0]["unitCost"], 80);
  EXPECT_EQ(bought[1]["item"]["itemName"], 5) << "then the coins";
  // 100 coins less the price of 80.
  EXPECT_EQ(bought[1]["balance"], 20);
  EXPECT_EQ(data->booster2Count, 1);
  EXPECT_EQ(LoadedBooster(), BubbleType::FIREBALL);

  bar->OnClickCancelBooster();
  game.Step(60);
  EXPECT_EQ(data->booster2Count, 1) << "a cancel spends nothing";
  EXPECT_FALSE(cannon->isSpecialBubbleInUse);

  // Kept to show at the end that a booster's shot costs no move.
  const int moves = cannon->movesCount;
  bar->OnClickBooster(2);
  game.Step(10);
  ASSERT_EQ(LoadedBooster(), BubbleType::FIREBALL);
  cannon->ShootSpecialBall();
  game.Step(30);
  // A second release while it burns its way through must not relaunch it or spend again.
  cannon->ShootSpecialBall();
  game.Step(300);
  EXPECT_EQ(data->booster2Count, 0);
  // EditBoosterCount stops at 0, so a second spend might not show in the count above. A second
  // transaction would show here.
  EXPECT_EQ(Transactions(game.TakeEvents()).size(), 1U);
  EXPECT_EQ(cannon->movesCount, moves);
  EXPECT_FALSE(cannon->isSpecialBubbleInUse);
  // A counter left above 0 would make the bar ignore later clicks, as the pending-effect test
  // below shows.
  EXPECT_EQ(cannon->GetDelayShotCounter(), 0);
}

TEST_F(BoosterBar, TheTouchOnTheBuyButtonBuysAndLoadsTheBoosterWithoutFiringIt) {
  bar->OnClickBooster(2);
  game.Step(30);
  // Uses real touches at the button's place on screen instead of calling OnClickBuyBooster. The
  // ball is loaded during the same touch, so the release could otherwise be taken as the shot.
  const Vec2 buy = CentreOf(game.Ui().Node("BuyButton"));
  game.Touch(TouchPhase::Down, buy);
  game.Step(3);
  game.Touch(TouchPhase::Up, buy);
  game.Step(30);
  EXPECT_EQ(data->booster2Count, 1) << "the release that bought it must not spend it";
  EXPECT_EQ(LoadedBooster(), BubbleType::FIREBALL);
  const Ref<BubbleManager> ball = cannon->currentSpecialBubbleToShoot->Get<BubbleManager>();
  EXPECT_FALSE(ball->isBeingShot);
}

TEST_F(BoosterBar, AClickWhileAnEffectIsPendingIsIgnored) {
  // Raises the counter by hand as a pending effect would. Booster 1 has one in the save, so the
  // click isn't refused for want of stock. The last line takes the 1 off again.
  cannon->ModifyDelayShotCounter(1);
  bar->OnClickBooster(1);
  EXPECT_FALSE(bar->inUse);
  EXPECT_FALSE(cannon->isSpecialBubbleInUse);
  cannon->ModifyDelayShotCounter(-1);
}

TEST_F(BoosterBar, TheSteelVolleyIsSpentAtOnceFiresTenBallsAndGivesTheCannonBack) {
  const int moves = cannon->movesCount;
  const size_t bubbles = GridManager::Instance->bubblesParent->ChildCount();
  bar->OnClickBooster(3);
  // Spent on the click, before any frame has run, whereas the fireball above is spent by its shot.
  EXPECT_EQ(data->booster3Count, 0);
  EXPECT_TRUE(cannon->isAutoShootModeOn);
  // The first ball waits for the player's touch, and owes no shot while it waits.
  game.Step(120);
  EXPECT_TRUE(cannon->isSteelVolleyAwaitingTouch);
  EXPECT_EQ(cannon->GetDelayShotCounter(), 0);
  const Vec2 aim = CentreOf(game.Ui().Node("Settings")) + Vec2(-200, 300);
  game.Touch(TouchPhase::Down, aim);
  game.Step(2);
  game.Touch(TouchPhase::Up, aim);
  // Ten seconds at 60 frames a second, for all the balls to be fired and land.
  game.Step(600);
  EXPECT_FALSE(cannon->isAutoShootModeOn);
  EXPECT_FALSE(cannon->isSpecialBubbleInUse);
  EXPECT_EQ(cannon->GetDelayShotCounter(), 0);
  EXPECT_EQ(cannon->movesCount, moves);
  EXPECT_LT(GridManager::Instance->bubblesParent->ChildCount(), bubbles);
  EXPECT_TRUE(cannon->currentBubbleToShoot) << "a normal ball is loaded again";
}

TEST_F(BoosterBar, ABombFarFromTheGridOnlyLetsTheCannonShootAndOverlappingBlastsRestoreThePopTiming) {
  const Ref<GridManager> grid = GridManager::Instance;
  // Set to false first, so the true below can only come from ExplodeBomb, even though the bomb is
  // too far away to hit a bubble.
  cannon->isCanShoot = false;
  grid->ExplodeBomb({0, -40, 0});
  EXPECT_TRUE(cannon->isCanShoot);

  // A blast changes these two while it runs and puts them back afterwards. The second blast begins
  // 20 frames into the first; if it took the changed values for the normal ones, it would restore
  // those and the pop timing would stay wrong.
  const float delay = grid->delayBetweenBridgeScales;
  const float up = grid->timeToScaleUp;
  const Vec3 first = grid->GetPositionAtSpot(2, 0);
  grid->ExplodeBomb(first);
  game.Step(20);
  grid->ExplodeBomb(grid->GetPositionAtSpot(6, 0));
  game.Step(240);
  EXPECT_FLOAT_EQ(grid->delayBetweenBridgeScales, delay);
  EXPECT_FLOAT_EQ(grid->timeToScaleUp, up);
}

TEST_F(BoosterBar, TheCatalogueFollowsTheRemoteSwitchAndLeavesTheFifthSlotUncatalogued) {
  const Ref<BoostersManager> catalogue = flow->_boosterManager;
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->GetBoosterName(InGameBooster::booster1), "Bomb");
  // A slot outside the catalogue still answers: an empty name, a cost of 50 and an unlock level of
  // 50.
  EXPECT_FALSE(catalogue->CheckIfHasABooster(InGameBooster::booster5));
  EXPECT_EQ(catalogue->GetBoosterName(InGameBooster::booster5), "");
  EXPECT_EQ(catalogue->GetBoosterCost(InGameBooster::booster5), 50);
  EXPECT_EQ(catalogue->GetBoosterUnlockLevel(InGameBooster::booster5), 50);
  ABManager::BWSettingsConfig().BWEnabled = true;
  // The names follow the switch when the catalogue is loaded, so each change of the switch is
  // followed by a reload, including the change back.
  catalogue->LoadBoosters();
  EXPECT_EQ(catalogue->GetBoosterName(InGameBooster::booster1), "Stereo Bolt");
  EXPECT_EQ(catalogue->GetBoosterName(InGameBooster::booster4), "Shooting Star");
  ABManager::BWSettingsConfig().BWEnabled = false;
  catalogue->LoadBoosters();
  // The save has one, so taking five would give -4; the count stops at 0.
  catalogue->EditBoosterCount(InGameBooster::booster1, -5);
  EXPECT_EQ(data->booster1Count, 0) << "counts never go below 0";
}

class BoosterTutorialLevel : public BoosterBar {
 protected:
  // The same save with the tutorial flags at -1, so the level opens with a tutorial.
  BoosterTutorialLevel() : BoosterBar(false) {}
};

TEST_F(BoosterTutorialLevel, TheFirstUnseenBoosterIsToppedUpAndGivenUnlimitedFreeShots) {
  EXPECT_TRUE(bar->hasTutorial);
  EXPECT_EQ(bar->currentTutorial, InGameBooster::booster1);
  // Topped up from the single one that PrepareSave gave.
  EXPECT_EQ(data->booster1Count, 3);
  EXPECT_EQ(Store::GetInt("Booster1Tutorial", -1), 1);
  EXPECT_EQ(Store::GetInt("Booster2Tutorial", -1), -1) << "one tutorial a level";
  // Unlimited is a plain number and not a special state: the free shot below takes one off it.
  EXPECT_EQ(bar->GetFreeShots(InGameBooster::booster1), InGameBoostersUIManager::kInfiniteFreeShots);
  game.TakeEvents();

  // A free shot leaves the saved count alone.
  bar->currentChosenBooster = InGameBooster::booster1;
  // Called without firing a ball. It charges the booster named by currentChosenBooster, so that
  // has to be set first.
  bar->BoosterShotDone();
  EXPECT_EQ(data->booster1Count, 3);
  EXPECT_EQ(bar->GetFreeShots(InGameBooster::booster1), InGameBoostersUIManager::kInfiniteFreeShots - 1);
  EXPECT_TRUE(Transactions(game.TakeEvents()).empty());
}

TEST_F(BoosterBar, ARevivesBoosterAddsToTheFreeShotsTheSlotAlreadyHas) {
  bar->ShowHideFreeBooster(InGameBooster::booster2, 1);
  // One free shot is there already and the revive gives one more. If the revive set the number
  // instead of adding to it, this would end at 1.
  flow->ReviveAndAddMoves(5, InGameBooster::booster2, 1);
  EXPECT_EQ(bar->GetFreeShots(InGameBooster::booster2), 2);
}

}  // namespace
}  // namespace popcomb

namespace popcomb {
namespace {

// Plays the level with the remote switch on. The switch and the reload come before the level is
// built, so the bar starts with the switched catalogue.
class NeroOrbBoosterBar : public LevelScene {
 protected:
  NeroOrbBoosterBar()
      : LevelScene([] {
          ABManager::BWSettingsConfig().BWEnabled = true;
          Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<BoostersManager>()->LoadBoosters();
          PrepareSave(true);
        }) {}
  ~NeroOrbBoosterBar() override {
    ABManager::BWSettingsConfig().BWEnabled = false;
    // The reload must follow the switch, since LoadBoosters reads it; the other way round, the
    // switched names would stay for later tests.
    Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<BoostersManager>()->LoadBoosters();
  }
};

TEST_F(NeroOrbBoosterBar, TheReviveShowsTheBallItOffersAsTheBarDoes) {
  // With both free revives used, the popup opens at the step that offers a booster.
  data->usedFreeRevivesCount = 2;
  const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance;
  ui->ShowMoreMovesPopup();
  game.Step(60);
  const Ref<MoreMovesPopup> offer = ui->_uiFrame->GetScreen<MoreMovesPopup>();
  ASSERT_TRUE(offer->isCanShowBoostersInRevive);
  const Ref<BoostersManager> catalogue = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<BoostersManager>();
  // The expected picture comes from the catalogue, by the type that the popup chose, so the test
  // holds whichever booster it is.
  const Sprite icon(catalogue->GetBoosterIcon(offer->boosterToGiveType));
  // An empty list would let the loop below pass without comparing a single image.
  ASSERT_FALSE(offer->boostersImages.empty());
  for (const Ref<Image>& image : offer->boostersImages) EXPECT_EQ(image->sprite, icon);
}

TEST_F(NeroOrbBoosterBar, TheAimedStereoBoltClearsItsRowAroundTheAimedBubbleWhenItLands) {
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  // Counted before the shot, as the check at the end compares with it.
  const size_t bubbles = GridManager::Instance->bubblesParent->ChildCount();
  bar->OnClickBooster(1);
  game.Step(30);
  ASSERT_TRUE(cannon->isSpecialBubbleInUse);
  // Aimed straight up from the barrel, at the middle of the lower row.
  const Vec2 above{270, 300};
  game.Touch(TouchPhase::Down, above);
  game.Step(5);
  game.Touch(TouchPhase::Up, above);
  game.Step(300);
  EXPECT_EQ(data->booster1Count, 0);
  EXPECT_FALSE(cannon->isSpecialBubbleInUse);
  EXPECT_EQ(cannon->GetDelayShotCounter(), 0);
  // Five cells of its row, less the empty ones: at least the aimed bubble and one beside it went.
  EXPECT_LE(GridManager::Instance->bubblesParent->ChildCount() + 2, bubbles);
}

// The same bar over a grid that turns on a pivot under its middle.
class TurningNeroOrbBoosterBar : public LevelScene {
 protected:
  TurningNeroOrbBoosterBar()
      : LevelScene([] {
          ABManager::BWSettingsConfig().BWEnabled = true;
          Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<BoostersManager>()->LoadBoosters();
          PrepareSave(true);
          // PrepareSave fills the list again, so the levels are changed after it.
          for (std::shared_ptr<LevelInfo>& level : *LevelsLibraryManager::Instance->LV5Levels) {
            level = FullLevel();
            level->isLevelPhysicsBased = true;
            level->Grid_Height = 3;
            // Keeps the 18 cells of FullLevel and adds nine default ones as a third row.
            level->Tiles.resize(27);
            level->Tiles[4].isAirCeil = true;
            // Cell 22 is 2 * 9 + 4: the third row, fifth of nine cells, which puts the pivot in
            // the middle column. Cell 4 above is in the same column of the first row.
            level->Tiles[22].BubbleType = BubbleType::ROTATOR_CENTER;
          }
        }) {}
  ~TurningNeroOrbBoosterBar() override {
    ABManager::BWSettingsConfig().BWEnabled = false;
    Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<BoostersManager>()->LoadBoosters();
  }
};

// While the player aims, the markers stay on the bubbles they mark as the grid turns under them, and an empty cell,
// which turns with nothing, has none.
TEST_F(TurningNeroOrbBoosterBar, TheStereoBoltsMarkersTurnWithTheGrid) {
  const Ref<GridManager> grid = GridManager::Instance;
  // The test turns the grid through this body, so it stops here if the level was built without
  // one.
  ASSERT_TRUE(grid->physicsLevelCenterRb);
  InGameBoostersUIManager::sharedInstance->OnClickBooster(1);
  game.Step(30);
  const Ref<CannonManager> cannon = CannonManager::Instance;
  ASSERT_TRUE(cannon->isSpecialBubbleInUse);
  const Ref<LightningBall> bolt = cannon->currentSpecialBubbleToShoot->Get<LightningBall>();
  ASSERT_TRUE(bolt);
  // Aimed past the pivot, at the row above it.
  game.Touch(TouchPhase::Down, {150, 300});
  game.Step(5);
  ASSERT_TRUE(bolt->currentAimAtBubble);
  ASSERT_FALSE(bolt->listOfBubblesToDestroy.empty())
      << bolt->currentAimAtBubble->column << "," << bolt->currentAimAtBubble->RowIndex();
  // Remembered so the check after the turn can tell markers that followed their bubbles from
  // markers laid out again for a new target.
  const Ref<GridMember> aimed = bolt->currentAimAtBubble;
  grid->physicsLevelCenterRb->SetAngularVelocity(15);
  game.Step(10);
  ASSERT_EQ(bolt->currentAimAtBubble, aimed);
  // The marker at i belongs to the bubble at i, so the loop needs both lists to be of one length.
  ASSERT_EQ(bolt->bubbleHighlighters.size(), bolt->listOfBubblesToDestroy.size());
  for (size_t i = 0; i < bolt->bubbleHighlighters.size(); ++i) {
    const Vec2 marker = bolt->bubbleHighlighters[i]->Position2D();
    const Vec2 bubble = bolt->listOfBubblesToDestroy[i]->node->Position2D();
    EXPECT_NEAR(marker.x, bubble.x, 0.01F) << i;
    EXPECT_NEAR(marker.y, bubble.y, 0.01F) << i;
  }
  // Ends the touch, so no finger is still down when the test finishes.
  game.Touch(TouchPhase::Up, {150, 300});
}

class PlacementBoosterBar : public BoosterBar {
 protected:
  // Goes in through beforeLevel, because the control mode is expected to be Placement already when
  // the test starts.
  PlacementBoosterBar() : BoosterBar(true, [] { ABManager::_RemoteConfigSettings().PlacementMechanic = true; }) {}
  ~PlacementBoosterBar() override { ABManager::_RemoteConfigSettings().PlacementMechanic = false; }
};

// Choosing a booster and then a marker: the bomb hops there, the steel volley fires toward it, and either way the
// cannon and the bar come back for the next tap, which costs a move.
TEST_F(PlacementBoosterBar, ABombOrASteelVolleyFiredAtAMarkerGivesTheCannonBack) {
  ASSERT_EQ(GameManager::Instance->_ControlMode, ControlMode::Placement);
  // The save has one of each. Both are fired in the same level, so the second round also shows
  // that the first one gave everything back.
  for (const int slot : {1, 3}) {
    const int moves = cannon->movesCount;
    bar->OnClickBooster(slot);
    game.Step(30);
    ASSERT_TRUE(cannon->isSpecialBubbleInUse) << slot;
    cannon->ShootByPlacement(2, 4);
    game.Step(600);
    EXPECT_EQ(slot == 1 ? data->booster1Count : data->booster3Count, 0) << slot;
    EXPECT_FALSE(cannon->isSpecialBubbleInUse) << slot;
    EXPECT_FALSE(cannon->isAutoShootModeOn) << slot;
    EXPECT_EQ(cannon->GetDelayShotCounter(), 0) << slot;
    EXPECT_FALSE(bar->inUse) << slot;
    // The count was read at the top of this round, so it shows that neither booster costs a move.
    EXPECT_EQ(cannon->movesCount, moves) << slot;
  }
}

// A black-orb level whose first cell is a fire arrow pointing right.
class NeroOrbSacrifice : public LevelScene {
 protected:
  NeroOrbSacrifice()
      : LevelScene([] {
          ABManager::BWSettingsConfig().BWEnabled = true;
          PrepareSave(true);
          for (const std::shared_ptr<LevelInfo>& level : *LevelsLibraryManager::Instance->LV5Levels) {
            level->isBWLevel = true;
            // Replaces the green that FullLevel put there; the other fields of the cell go back to
            // their defaults.
            level->Tiles[0] = {.BubbleType = BubbleType::FIRE_ARROW, .fireArrowStartDirection = GridDirection::RIGHT};
          }
        }) {}
  ~NeroOrbSacrifice() override { ABManager::BWSettingsConfig().BWEnabled = false; }
};

TEST_F(NeroOrbSacrifice, SacrificingTheLoadedBallTurnsTheFireArrowsAtOnceAndCostsAMove) {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<Node> cell = GridManager::Instance->GetBubbleAtSpot(0, 0);
  // Takes a missing cell or member as null, so the assertion below reports it before anything is
  // read through it.
  const Ref<GridMember> member = cell ? cell->Get<GridMember>() : Ref<GridMember>();
  ASSERT_TRUE(member && member->connectedBubbleManager);
  const Ref<BubbleManager> arrow = member->connectedBubbleManager;
  ASSERT_EQ(arrow->GetMyFireArrowDirection(), GridDirection::RIGHT);
  const int moves = cannon->movesCount;
  cannon->OnClickParyBall();
  // No frame has run since the click, so the turn has to happen within the call itself.
  EXPECT_EQ(arrow->GetMyFireArrowDirection(), GridDirection::LEFT);
  EXPECT_EQ(cannon->movesCount, moves - 1);
  game.Step(60);
  // Looks again a second later: an arrow turned a second time once the ball is gone would no
  // longer point left.
  EXPECT_EQ(arrow->GetMyFireArrowDirection(), GridDirection::LEFT);
}

}  // namespace
}  // namespace popcomb
