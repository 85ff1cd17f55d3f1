// The end screens in the real level scene: what the level-complete screen credits after the first win, and the
// revive ladder of one level run out of moves five times.
#include "economy/more_lives_popup.h"
#include "economy/shop_nav_bar_screen.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/ui/ui_frame.h"
#include "levels/level_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/leaderboard.h"
#include "play/level_fail_popup.h"
#include "play/level_pass.h"
#include "play/more_moves_popup.h"
#include "services/save/game_data.h"
#include "shooting/cannon_manager.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

using EndScreensInLevel = LevelScene;

// Keeps the events in the order they were recorded, which the tests that look at the last one or
// at a whole sequence rely on.
std::vector<Json::Value> Of(const std::vector<Json::Value>& events, const std::string& type) {
  std::vector<Json::Value> found;
  for (const Json::Value& event : events) {
    if (event.value("type", "") == type) found.push_back(event);
  }
  return found;
}

std::vector<std::string> DesignNames(const std::vector<Json::Value>& events, const std::string& prefix) {
  std::vector<std::string> names;
  for (const Json::Value& event : Of(events, "design")) {
    const std::string name = event.value("name", "");
    // True when the name starts with the prefix: the search may match at position 0 and nowhere
    // else.
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

// The first win of a fresh save, from the moment the level is won: the stars reach the screen, the weekly
// leaderboard, the diorama and the analytics, and an interstitial follows 2 s after the screen opens.
TEST_F(EndScreensInLevel, TheFirstWinCreditsItsStarsAndShowsTheLeaderboard) {
  flow->StartGame(false);
  flow->ShotDone();
  // Set by hand, so the same 23 can be followed to each place that is credited.
  flow->myStars = 23;
  flow->Win(0);
  const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
  // Stops on the frame the screen appears, within 3 s at most. The time to the interstitial is
  // counted from there, so a fixed wait would spoil it.
  for (int frames = 0; frames < 180 && !frame->IsVisible<LevelPass>(); ++frames) game.Step();
  ASSERT_TRUE(frame->IsVisible<LevelPass>());
  game.Step(2);
  const Ref<LevelPass> screen = frame->GetScreen<LevelPass>();
  EXPECT_EQ(screen->starsNumber, 23);
  EXPECT_EQ(Store::GetInt("GameWon"), 1);
  // The rank can differ from run to run, so it is checked against a range here and the row is
  // compared with the stored value at the end.
  const int rank = Store::GetInt(LB_Main::kRankKey);
  EXPECT_GE(rank, 900);
  EXPECT_LE(rank, 905);
  EXPECT_EQ(data->leaderboardScore, 23);
  EXPECT_EQ(data->_DioramaData.currencyAvailableCount, 23);
  EXPECT_EQ(data->stars, 0) << "the save record's stars are not this screen's";

  std::vector<Json::Value> events = game.TakeEvents();
  std::vector<Json::Value> earned;
  for (const Json::Value& event : Of(events, "custom")) {
    if (event.value("name", "") == "stars_earned") earned.push_back(event["properties"]);
  }
  ASSERT_EQ(earned.size(), 1U);
  EXPECT_EQ(earned[0].value("nb_stars", 0), 23);
  EXPECT_EQ(earned[0].value("source", ""), "end_level");
  EXPECT_EQ(earned[0].value("current_level", 0), 2) << "the win has advanced the level";

  // With the 2 frames above this makes 56, short of the 120 in 2 s; the next 66 bring it to 122.
  game.Step(54);
  events = game.TakeEvents();
  // Holds events by reference, so it counts whatever the latest TakeEvents put there.
  const auto interstitials = [&events] {
    int count = 0;
    for (const Json::Value& ad : Of(events, "ad"))
      count += ad.value("kind", "").find("nterstitial") != std::string::npos;
    return count;
  };
  EXPECT_EQ(interstitials(), 0) << "not before 2 s";
  game.Step(66);
  events = game.TakeEvents();
  EXPECT_EQ(interstitials(), 1);

  // The row climbs past the bots and settles on the new rank.
  game.Step(60 * 9);
  const Ref<LB_Main> board = screen->leader2;
  ASSERT_TRUE(board->m_PlayerSlot);
  EXPECT_EQ(board->m_PlayerSlot->m_Rank, rank);
  EXPECT_EQ(board->m_PlayerSlot->m_TextScore->text, "23");
}

// The stars fly from the big star straight into the player's row: nothing of the top three stands in their way.
TEST_F(EndScreensInLevel, TheStarsFlyIntoTheWellWithoutCrossingTheTopThree) {
  flow->StartGame(false);
  flow->myStars = 5;
  flow->Win(0);
  game.Step(150);
  const Ref<LevelPass> screen = InGameUIManager::sharedInstance->_uiFrame->GetScreen<LevelPass>();
  ASSERT_TRUE(screen);
  // Screen y grows upwards: the row's top edge under the star's bottom edge means that the stars
  // fly down. The top three's names must then lie above the star's top edge, behind the start of
  // the flight.
  const Rect from = RectOf(screen->starPart)->ScreenRect();
  const Rect to = RectOf(screen->targetPos)->ScreenRect();
  ASSERT_LT(to.max.y, from.min.y) << "the row lies below the big star";
  for (const Ref<Label>& name : screen->leader2->namesTopRank) {
    EXPECT_GT(RectOf(name->node)->ScreenRect().min.y, from.max.y) << name->text;
  }
}

// One doubling a screen: a second video finds both buttons gone and credits nothing.
TEST_F(EndScreensInLevel, TheStarsAreDoubledOnce) {
  flow->StartGame(false);
  flow->myStars = 10;
  flow->Win(0);
  game.Step(120);
  const Ref<LevelPass> screen = InGameUIManager::sharedInstance->_uiFrame->GetScreen<LevelPass>();
  screen->ShowRVLeader();
  // Four seconds for the video to end and the doubled stars to be credited: 10 becomes 20.
  game.Step(60 * 4);
  EXPECT_EQ(screen->starsNumber, 20);
  EXPECT_EQ(flow->myStars, 20);
  EXPECT_FALSE(screen->rvLeader->IsActiveSelf());
  EXPECT_FALSE(screen->rvLeaderAndPaint->IsActiveSelf());
  const int score = data->leaderboardScore;
  EXPECT_EQ(score, 20);
  // Calls the handlers directly, past the hidden buttons, so it is the handlers that have to
  // refuse. Another doubling would make 40.
  screen->OnClickDoubleStarsAndPaint();
  screen->ShowRVLeader();
  game.Step(60 * 4);
  EXPECT_EQ(screen->starsNumber, 20);
  EXPECT_EQ(data->leaderboardScore, score);
}

// Level 12 with 400 coins and a streak of 7, run out of moves five times; the offer is answered by touch.
TEST_F(EndScreensInLevel, TheReviveLadderGoesFreeFreeCoinsCoinsShop) {
  data->currentlevel = 12;
  data->coins = 400;
  // Each revive takes 2 off the streak: 7, 5, 3, 1, and then 0, as it doesn't go below. The coins
  // go from 400 to 250 to 50 at prices of 150 and 200, which leaves too few for the fifth offer.
  data->ForceSetWinStreak(7);
  flow->StartGame(false);
  flow->currentLevel = 12;
  const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance;
  const Ref<MoreMovesPopup> offer = ui->_uiFrame->GetScreen<MoreMovesPopup>();
  game.TakeEvents();
  // As the cannon does once the last move is spent.
  const auto runOut = [&] {
    CannonManager::Instance->movesCount = 0;
    CannonManager::Instance->isCanShoot = false;
    ui->ShowMoreMovesPopup();
    game.Step(60);
    EXPECT_TRUE(ui->_uiFrame->IsVisible<MoreMovesPopup>());
  };
  const auto tap = [&](std::string_view name) {
    // Looks the button up at each tap, as the screen has changed since the last one.
    const Vec2 centre = CentreOf(game.Ui().Node(name));
    game.Touch(TouchPhase::Down, centre);
    game.Step();
    game.Touch(TouchPhase::Up, centre);
    game.Step(60);
  };
  const auto isShowing = [&](std::string_view text) {
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      // The whole text has to match, so part of a longer label doesn't count.
      if (node.text == text) return true;
    }
    return false;
  };

  runOut();
  EXPECT_FALSE(isShowing("Continue 100")) << "a free revive hides the price";
  tap("Play On");
  EXPECT_EQ(data->currentWinStreak, 5);
  // runOut set the count to 0, so these five are what the revive gave.
  EXPECT_EQ(CannonManager::Instance->movesCount, 5);
  EXPECT_EQ(flow->MovesUsed, 0) << "the tap on the offer fires nothing";
  runOut();
  tap("Play On");
  EXPECT_EQ(data->usedFreeRevivesCount, 2);
  EXPECT_EQ(data->currentWinStreak, 3);

  runOut();
  // The paid step doesn't offer a video.
  EXPECT_FALSE(offer->reviveRVBtn->IsActiveSelf());
  tap("Continue");
  EXPECT_FALSE(ui->_uiFrame->IsVisible<MoreMovesPopup>());
  EXPECT_EQ(data->coins, 250);
  EXPECT_EQ(data->currentWinStreak, 1);
  EXPECT_TRUE(offer->boosterToGiveType == InGameBooster::booster1 ||
              offer->boosterToGiveType == InGameBooster::booster2);
  std::vector<Json::Value> events = game.TakeEvents();
  const std::vector<Json::Value> spends = Of(events, "transaction");
  // Calling back() on an empty list is undefined, so the test stops here if nothing was spent.
  ASSERT_FALSE(spends.empty());
  EXPECT_EQ(spends.back().value("subPlacement", ""), "egp_step_3");
  // The transaction gives the level as a string and one higher than the save's 12, while the
  // design events below say Level 12.
  EXPECT_EQ(spends.back()["level"].dump(), "\"13\"");
  EXPECT_EQ(spends.back().value("nbUnits", 0), 150);

  runOut();
  EXPECT_EQ(offer->moreMovesCostText->text, "200");
  tap("Continue");
  EXPECT_EQ(data->coins, 50);
  EXPECT_EQ(data->currentWinStreak, 0);

  runOut();
  const Vec2 pay = CentreOf(game.Ui().Node("Continue"));
  // Written out instead of using tap, which runs 60 frames after the release; the message is
  // looked for after 10.
  game.Touch(TouchPhase::Down, pay);
  game.Step();
  game.Touch(TouchPhase::Up, pay);
  game.Step(10);
  EXPECT_TRUE(isShowing("Need More Coins"));
  game.Step(60);
  EXPECT_EQ(data->coins, 50);
  EXPECT_TRUE(ui->_uiFrame->IsVisible<ShopNavBarScreen>()) << "short of coins, the shop opens over the offer";
  tap("CloseShop");
  game.Step(60);
  EXPECT_FALSE(ui->_uiFrame->IsVisible<ShopNavBarScreen>());
  EXPECT_TRUE(ui->_uiFrame->IsVisible<MoreMovesPopup>());
  tap("Close");
  EXPECT_FALSE(ui->_uiFrame->IsVisible<MoreMovesPopup>());

  events = game.TakeEvents();
  EXPECT_EQ(DesignNames(events, "Revive Shop Opened"), std::vector<std::string>{"Revive Shop Opened:Level 12"});
  // The fifth offer still reports index 3, as the index stops there.
  EXPECT_EQ(DesignNames(events, "Revive Cancel"), std::vector<std::string>{"Revive Cancel:Level 12:index:3"});
  // Closing the offer without paying loses the level.
  EXPECT_EQ(flow->gameState, GameState::Lose);
}

// Out of lives, the retry opens the refill popup and waits; infinite lives bought there show on the fail popup,
// and the next retry plays the level again without taking a life.
TEST_F(EndScreensInLevel, ARetryWithoutLivesWaitsForTheRefill) {
  // Takes away as many lives as a player can hold, so a full save ends at 0 whatever the maximum
  // is.
  data->AddLives(-GameData::GetMaxLives());
  flow->StartGame(false);
  flow->Lose();
  game.Step(60);
  const Ref<Ombrelix::UIFrame> frame = InGameUIManager::sharedInstance->_uiFrame;
  ASSERT_TRUE(frame->IsVisible<LevelFailPopUp>());
  const Ref<LevelFailPopUp> fail = frame->GetScreen<LevelFailPopUp>();
  EXPECT_TRUE(fail->negativeText->IsActiveSelf());
  fail->OnClickTryAgain();
  game.Step(60);
  EXPECT_TRUE(frame->IsVisible<MoreLivesNavBarScreen>());
  // The refill opens over the fail popup, which stays to take the next retry.
  EXPECT_TRUE(frame->IsVisible<LevelFailPopUp>());
  EXPECT_EQ(data->GetCurrentLives(), 0);

  data->SetTemporaryInfiniteLives(1);
  frame->Close<MoreLivesNavBarScreen>();
  game.Step(60);
  // The popup is already open, so its signs have to change when the refill closes, not just when
  // it opens.
  EXPECT_FALSE(fail->negativeText->IsActiveSelf());
  EXPECT_TRUE(fail->infiniteSign->IsActiveSelf());
  fail->OnClickTryAgain();
  game.Step(60 * 3);
  // Still 0 and not below: infinite lives pay for the retry.
  EXPECT_EQ(data->GetCurrentLives(), 0);
  // flow was taken from the first load, so another instance means that the scene was built anew.
  EXPECT_NE(GameManager::Instance, flow) << "the level was loaded again";
  EXPECT_EQ(Scenes::Active()->Name(), "Game");
}

TEST_F(EndScreensInLevel, EachOpeningNamesItsStep) {
  flow->StartGame(false);
  // The free revives are used up, yet the first index below is 0: it counts the openings in this
  // level, not the revives.
  data->usedFreeRevivesCount = 2;
  const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance;
  game.TakeEvents();
  std::vector<std::string> opened;
  for (int i = 0; i < 5; ++i) {
    ui->ShowMoreMovesPopup();
    game.Step(60);
    // Closed through the frame, as the popup's own Close button loses the level.
    ui->_uiFrame->Close<MoreMovesPopup>();
    game.Step(60);
  }
  EXPECT_EQ(DesignNames(game.TakeEvents(), "Revive Open"),
            (std::vector<std::string>{"Revive Open:Level 1:index:0", "Revive Open:Level 1:index:1",
                                      "Revive Open:Level 1:index:2", "Revive Open:Level 1:index:3",
                                      "Revive Open:Level 1:index:3"}));
}

}  // namespace
}  // namespace popcomb
