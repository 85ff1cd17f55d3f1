// The end screens in a level's frame without a level: what the offers, the fail popups and the weekly
// leaderboard do on their own (race warnings, costs, the week and the rank), and that none of them pays out or
// charges when there is no game to revive.
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "engine/clock/clock.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/project_context.h"
#include "framework/signals/signal_hub.h"
#include "home/avatar_view.h"
#include "levels/level_manager.h"
#include "platform/platform_settings.h"
#include "play/end_screens_view.h"
#include "play/leaderboard.h"
#include "play/level_fail_popup.h"
#include "play/level_pass.h"
#include "play/more_moves_popup.h"
#include "play/open_lock_for_free_popup.h"
#include "ports/seeded_avatar.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"
#include "tests/platform/stand_ins_test_support.h"

namespace popcomb {
namespace {

// Fills the container's IDataInspector slot with an UpdateData that does nothing, so whatever asks
// for the interface can be injected here without an inspector doing any work.
class QuietInspector : public Entity, public IDataInspector {
 public:
  using Interfaces = Ombrelix::InterfaceList<IDataInspector>;
  void UpdateData() override {}
};

// A level that is always part of the race. Tests hand it to a popup through raceLevel. They steer
// it with allowsVideos and read from brokenStreaks how often a popup broke the streak; popups left
// without it behave as on an ordinary level.
class RaceLevel final : public Entity, public IRaceLevel {
 public:
  bool IsCurrentLevelInRace() const override { return true; }
  std::string QuestSceneName() const override { return "BRRace"; }
  bool IsCanShowRV() const override { return allowsVideos; }
  void BreakStreak() override { ++brokenStreaks; }
  void LevelWon() override {}
  bool IsActivateNewDDAvgMovesToWin() const override { return false; }
  int DDMaxDeltaUnderAvgMovesToWin() const override { return 0; }

  bool allowsVideos = true;
  int brokenStreaks = 0;
};

class EndScreensTest : public StandInsTest {
 protected:
  // Builds the surroundings in dependency order: the store handler, inspector, signal hub, record
  // and data manager are registered first, so that the injections and the managers created after
  // them can find them. The UI frame comes last, because its screens may ask for any of these when
  // it is initialised.
  EndScreensTest() {
    // The loaders are empty because only the scene names matter: a popup that leaves the level is
    // judged by the name of the scene that becomes active.
    Scenes::Register("MainMenu", [] {});
    Scenes::Register("BRRace", [] {});
    Scenes::Register("Game", [] {});
    // The screens live in the level's scene, which a retry loads again.
    Scenes::Load("Game");
    Step();
    const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
    container->CreateFromNew<Ombrelix::SettingsStoreDataHandler>();
    container->CreateFromNew<QuietInspector>();
    container->CreateFromNew<Ombrelix::SignalHub>();
    // The container gets plain references here. The fixture's unique_ptrs own the record and the
    // data manager, so both must outlive every use the container makes of them.
    container->RegisterInstance(Ref<GameData>(record.get()));
    container->RegisterInstance(Ref<Ombrelix::DataManager>(dataManager.get()));
    container->Inject(*record);
    container->Inject(*dataManager);
    data = Ref<GameData>(record.get());
    wallet = container->CreateFromNew<InventoryManager>();
    lives = container->CreateFromNewComponent<LivesManager>(NewNode("Lives"));
    container->CreateFromNew<LevelManager>();
    fader = Instantiate(BlackoutFaderTemplate)->Get<BlackoutFader>();
    container->RegisterInstance(fader);

    Ombrelix::UISettings settings;
    Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
    // The popups layer lives inside settings, so it has to be filled before BuildUIFrame reads the
    // settings.
    AddEndScreens(popups);
    frame = settings.BuildUIFrame();
    container->RegisterInstance(frame);
    frame->Initialize();
    Step();
  }

  // Opens a screen and gives it 60 steps to finish opening before handing it back. A test that
  // needs a race level on the popup sets it through GetScreen before calling this, since the popup
  // looks at the level while it opens.
  template <class T>
  Ref<T> Open() {
    frame->Open<T>();
    Step(60);
    return frame->GetScreen<T>();
  }

  // The scene the fader has gone to.
  std::string SceneAfterFade() {
    // Steps well past the fade, so the scene change has happened by the time the name is read.
    // With no active scene the result is an empty string, which matches none of the expected
    // names.
    StepSeconds(2.5);
    const Ref<Scene> active = Scenes::Active();
    return active ? active->Name() : std::string();
  }

  std::unique_ptr<GameData> record = std::make_unique<GameData>();
  std::unique_ptr<Ombrelix::DataManager> dataManager = std::make_unique<Ombrelix::DataManager>();
  Ref<GameData> data;
  Ref<InventoryManager> wallet;
  Ref<LivesManager> lives;
  Ref<BlackoutFader> fader;
  Ref<Ombrelix::UIFrame> frame;
  RaceLevel race;
};

// Checks the registration on a fresh settings object, because the fixture's own frame has already
// been built from another one, and then tries the back key on a popup that is really open.
TEST_F(EndScreensTest, NoEndScreenClosesByTheBackKeyOrBesideItAndTheCompleteScreenWaitsToBeShown) {
  Ombrelix::UISettings settings;
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  AddEndScreens(popups);
  ASSERT_EQ(popups.Screens.Count(), 6);
  for (const Ombrelix::ScreenInfo& info : popups.Screens) {
    EXPECT_FALSE(info.CloseWithEscape);
    EXPECT_FALSE(info.CloseWithBgClick);
    // Compares two conditions, so it fails both ways: LevelPass must load on demand, and the other
    // five screens must not.
    EXPECT_EQ(info.LoadOnDemand, info.Template.screenType == typeid(LevelPass));
  }
  Open<MoreMovesPopup>();
  Input::PushKey(Key::Back);
  Step(60);
  EXPECT_TRUE(frame->IsVisible<MoreMovesPopup>());
}

// The offer is opened, closed and opened again before the count is checked. A counter that kept
// growing from one opening to the next would then read more than 2.
TEST_F(EndScreensTest, ARaceLevelsOfferWarnsOnceForEachOpeningBeforeTheCloseIsTaken) {
  frame->GetScreen<MoreMovesPopup>()->raceLevel = Ref<RaceLevel>(&race);
  Ref<MoreMovesPopup> offer = Open<MoreMovesPopup>();
  EXPECT_FALSE(offer->freeRevivePanel->IsActiveSelf()) << "no free revive on a race level";
  frame->Close<MoreMovesPopup>();
  Step(60);
  offer = Open<MoreMovesPopup>();
  ASSERT_EQ(offer->targetProgressCounter, 2);

  // With a counter of 2, the first two presses only move the race warning on and leave the offer
  // open; the third press closes it.
  offer->OnClickClose();
  offer->OnClickClose();
  Step(60);
  EXPECT_TRUE(frame->IsVisible<MoreMovesPopup>());
  EXPECT_TRUE(offer->brraceProgressPanel->IsActiveSelf());
  offer->OnClickClose();
  Step(60);
  EXPECT_FALSE(frame->IsVisible<MoreMovesPopup>());
}

TEST_F(EndScreensTest, ARaceThatForbidsVideosHidesTheVideoRevive) {
  // Must be set before the offer opens, since the video button is shown or hidden at that point.
  race.allowsVideos = false;
  frame->GetScreen<MoreMovesPopup>()->raceLevel = Ref<RaceLevel>(&race);
  const Ref<MoreMovesPopup> offer = Open<MoreMovesPopup>();
  EXPECT_FALSE(offer->reviveRVBtn->IsActiveSelf());
}

TEST_F(EndScreensTest, CoinsAreSpentOnlyOnARevive) {
  data->coins = 50;
  // Two used free revives exhaust the allowance, so the offer opens on its paid panel. With a
  // count of 1 it would still open on the free one.
  data->usedFreeRevivesCount = 2;
  Ref<MoreMovesPopup> offer = Open<MoreMovesPopup>();
  EXPECT_EQ(offer->playercoinsText->text, "50");
  EXPECT_TRUE(offer->normalRevivePanel->IsActiveSelf());
  // 50 coins do not cover the price, so the press must leave both the balance and the offer as
  // they were.
  offer->OnClickGetMovesByHardCurrency();
  Step(60);
  EXPECT_EQ(data->coins, 50);
  EXPECT_TRUE(frame->IsVisible<MoreMovesPopup>()) << "short of coins the offer stays";

  // With no level to revive the offer only closes: it takes nothing for moves nobody gets.
  data->coins = 500;
  offer->OnClickGetMovesByHardCurrency();
  Step(60);
  EXPECT_EQ(data->coins, 500);
  EXPECT_FALSE(frame->IsVisible<MoreMovesPopup>());
}

// Follows the count across two openings: at 1 the free panel shows, the press raises it to 2, and
// the next opening no longer offers a free revive.
TEST_F(EndScreensTest, AFreeReviveIsCountedOverTheWholeGame) {
  data->usedFreeRevivesCount = 1;
  const Ref<MoreMovesPopup> offer = Open<MoreMovesPopup>();
  ASSERT_TRUE(offer->freeRevivePanel->IsActiveSelf());
  EXPECT_FALSE(offer->normalRevivePanel->IsActiveSelf());
  offer->OnClickFreeRevive();
  // Read before any step, so the count has to rise within the press itself and not when the popup
  // has finished closing.
  EXPECT_EQ(data->usedFreeRevivesCount, 2);
  Step(60);
  frame->Open<MoreMovesPopup>();
  Step(60);
  EXPECT_FALSE(offer->freeRevivePanel->IsActiveSelf());
}

// Videos asked for together all end after the last stage is watched: the extra one adds nothing.
TEST_F(EndScreensTest, AStagedVideoBeyondTheLastStageAddsNothing) {
  ABManager::EGPConfig().isUseStagedRV = true;
  Platform::Settings().rewardedVideo = "complete";
  const Ref<MoreMovesPopup> offer = Open<MoreMovesPopup>();
  ASSERT_TRUE(offer->Offer().isStaged);
  // The three requests go out without a step between them, so the third is made before any video
  // has ended. The totals must stay at 5 moves and 1 booster, and the index at 2, although three
  // videos complete.
  offer->OnClickRVStaged();
  offer->OnClickRVStaged();
  offer->OnClickRVStaged();
  Step(30);
  EXPECT_EQ(offer->currentRVStagedIndex, 2);
  EXPECT_EQ(offer->stagedMovesToAdd, 5);
  EXPECT_EQ(offer->stagedBoostersToAdd, 1);
  EXPECT_TRUE(offer->stagedPlayBtn->IsActiveSelf());
  EXPECT_FALSE(offer->stagedWatchAnotherAdbtn->IsActiveSelf());
}

// Without a race level the way out is the main menu; with one, the lives popup goes to BRRace
// instead.
TEST_F(EndScreensTest, ClosingAFailPopupGoesHome) {
  const Ref<LevelFailPopUpEnergy> energy = Open<LevelFailPopUpEnergy>();
  energy->OnClickClose();
  EXPECT_EQ(SceneAfterFade(), "MainMenu");
}

TEST_F(EndScreensTest, TheLockOfferShowsItsCostAndChargesNothingWhenCoinsAreShort) {
  data->coins = 30;
  const Ref<OpenLockForFreePopup> lock = Open<OpenLockForFreePopup>();
  EXPECT_EQ(lock->playercoinsText->text, "30");
  lock->OnClickOpenGateByHardCurrency();
  Step(60);
  EXPECT_EQ(data->coins, 30);
  EXPECT_TRUE(frame->IsVisible<OpenLockForFreePopup>());
  // Unlike the race offer, the lock offer has no warning to work through: one press closes it.
  lock->OnClickClose();
  Step(60);
  EXPECT_FALSE(frame->IsVisible<OpenLockForFreePopup>());
}

// Infinite lives must agree in what is shown and what is done: the infinite sign replaces the text
// about losing a life, and the retry leaves the 3 lives at 3.
TEST_F(EndScreensTest, TheLivesFailPopupNeverAnnouncesALifeThatInfiniteLivesWillNotTake) {
  data->SetTemporaryInfiniteLives(2);
  data->currentLives = 3;
  const Ref<LevelFailPopUp> fail = Open<LevelFailPopUp>();
  EXPECT_FALSE(fail->negativeText->IsActiveSelf());
  EXPECT_TRUE(fail->infiniteSign->IsActiveSelf());
  fail->OnClickTryAgain();
  EXPECT_EQ(data->currentLives, 3);
  EXPECT_EQ(SceneAfterFade(), "Game");
}

TEST_F(EndScreensTest, ARetryTakesALife) {
  data->currentLives = 3;
  const Ref<LevelFailPopUp> fail = Open<LevelFailPopUp>();
  EXPECT_TRUE(fail->negativeText->IsActiveSelf());
  fail->OnClickTryAgain();
  // Checked before the fade runs, so the life (3 to 2) is taken at the press and not when the
  // scene loads.
  EXPECT_EQ(data->currentLives, 2);
  EXPECT_EQ(SceneAfterFade(), "Game");
}

// Both popups share one race object, so the count tells them apart: it stays 0 after the energy
// popup has opened and becomes 1 as soon as the lives popup does.
TEST_F(EndScreensTest, OnlyTheLivesFailPopupBreaksTheRaceStreakAndItLeadsBackToTheRace) {
  frame->GetScreen<LevelFailPopUp>()->raceLevel = Ref<RaceLevel>(&race);
  frame->GetScreen<LevelFailPopUpEnergy>()->raceLevel = Ref<RaceLevel>(&race);
  Open<LevelFailPopUpEnergy>();
  EXPECT_EQ(race.brokenStreaks, 0);
  frame->Close<LevelFailPopUpEnergy>();
  Step(60);
  const Ref<LevelFailPopUp> fail = Open<LevelFailPopUp>();
  EXPECT_EQ(race.brokenStreaks, 1);
  fail->OnClickClose();
  EXPECT_EQ(SceneAfterFade(), "BRRace");
}

// The weekly leaderboard, on the level-complete screen of a win with `stars` stars.
class LeaderboardTest : public EndScreensTest {
 protected:
  // LevelPass loads on demand, so it has to be opened before its board can be reached. The stars
  // must be set before the first step, because the board works out score and rank from them in the
  // frames that follow.
  Ref<LB_Main> Win(int stars) {
    frame->Open<LevelPass>();
    const Ref<LB_Main> board = frame->GetScreen<LevelPass>()->leader2;
    board->stars = stars;
    Step(2);
    return board;
  }
};

TEST_F(LeaderboardTest, TheFirstWinStartsAWeekAndClimbsFromTheBottom) {
  // Taken before the win, so the stored week end lies a full week, 7 x 24 = 168 hours, after it,
  // give or take the moments the win needs. The tolerance of 0.01 hours is 36 seconds.
  const DateTime now = Clock::Now();
  const Ref<LB_Main> board = Win(3);
  // With no stored rank the player starts at 1000. Three stars then lift the player by 95 to 100
  // places, to somewhere from 900 to 905.
  EXPECT_EQ(board->pastRank, 1000);
  EXPECT_GE(board->newRank, 900);
  EXPECT_LE(board->newRank, 905);
  EXPECT_EQ(Store::GetInt("PastRankLeaderboard"), board->newRank);
  const std::optional<DateTime> end = DateTime::FromPackedText(Store::GetString("WeeklyLBTime"));
  ASSERT_TRUE(end.has_value());
  EXPECT_NEAR((*end - now).TotalHours(), 168, 0.01);
  EXPECT_EQ(data->leaderboardScore, 3);
  EXPECT_EQ(data->_DioramaData.currencyAvailableCount, 3);

  // The player's row climbs past the bots it overtakes and shows the new rank and score.
  ASSERT_TRUE(board->m_PlayerSlot);
  // The new rank is already stored, but the row still shows the old one: the climb is only an
  // animation that catches up with a result settled earlier.
  EXPECT_EQ(board->m_PlayerSlot->m_Rank, 1000);
  StepSeconds(10);
  EXPECT_EQ(board->m_PlayerSlot->m_Rank, board->newRank);
  EXPECT_EQ(board->m_PlayerSlot->m_TextScore->text, "3");
  // A lower rank number is a better place. Bots above the player must therefore show more than 3
  // points, and bots below at most 3, or the list would contradict the player's new place.
  for (const Ref<LB_Slote>& bot : board->m_BotSlotList) {
    if (bot->m_Rank < board->newRank) {
      EXPECT_GT(bot->shownScore, 3);
    } else {
      EXPECT_LE(bot->shownScore, 3);
    }
    EXPECT_NE(bot->m_Rank, board->newRank) << "the player took that place";
  }
}

// The rows the well shows come with the board; the rest follow over the next frames, in the list's order, and
// are all there, where a whole board would have put them, before the list first moves.
TEST_F(LeaderboardTest, TheRowsInViewComeAtOnceAndTheRestBeforeTheListMoves) {
  frame->Open<LevelPass>();
  const Ref<LB_Main> board = frame->GetScreen<LevelPass>()->leader2;
  // Steps one frame at a time and stops at the first in which the player's row exists. Stepping
  // further, as Win does, could miss the moment when the board is only partly filled. The limit of
  // 10 ends the wait if no row comes.
  for (int frames = 0; frames < 10 && !board->m_PlayerSlot; ++frames) Step(1);
  ASSERT_TRUE(board->m_PlayerSlot);
  const int past = board->pastRank;
  const auto isBuilt = [&board](int rank) {
    return std::any_of(board->m_BotSlotList.begin(), board->m_BotSlotList.end(),
                       [rank](const Ref<LB_Slote>& row) { return row->m_Rank == rank; });
  };
  for (const int rank : {past + 1, past + 2, past - 1, past - 2}) EXPECT_TRUE(isBuilt(rank)) << rank;
  EXPECT_TRUE(board->IsFilling()) << "the whole board was built in one frame";

  // Half a second before the list starts to move, which is the latest point at which the filling
  // may still be checked against an unmoved list.
  StepSeconds(LB_Main::kAnimDelay - 0.5);
  EXPECT_FALSE(board->IsFilling());
  // Lays out the same range of ranks in one go as the yardstick. Its first entry is the player's
  // own row, hence the size one larger than the bot list and the i + 1 below.
  const std::vector<BoardRow> whole = BuildBoard(past, board->afterPos + kExtraBotsAbove, {}, board->m_SlotOffset);
  ASSERT_EQ(board->m_BotSlotList.size() + 1, whole.size());
  const std::span<const std::unique_ptr<Node>> siblings = board->m_N1->ChildView();
  // The player's row is not a child of m_N1, so the children must match the bot rows one to one.
  ASSERT_EQ(siblings.size(), board->m_BotSlotList.size());
  for (size_t i = 0; i < board->m_BotSlotList.size(); ++i) {
    const Ref<LB_Slote>& row = board->m_BotSlotList[i];
    EXPECT_EQ(row->m_Rank, whole[i + 1].rank);
    EXPECT_EQ(row->PositionY(), whole[i + 1].y);
    EXPECT_EQ(siblings[i].get(), row->node.Get()) << "row " << i << " is out of the list's order";
  }
  EXPECT_EQ(RectOf(board->m_N1)->AnchoredPosition().y, 0) << "the list moved before it was whole";
}

TEST_F(LeaderboardTest, AWinWithoutStarsGivesTheDioramaOneAndTheBoardNone) {
  const Ref<LB_Main> board = Win(0);
  // The score is counted from the real 0 stars, while the diorama's currency and the board's own
  // stars field both end at 1.
  EXPECT_EQ(data->leaderboardScore, 0);
  EXPECT_EQ(data->_DioramaData.currencyAvailableCount, 1);
  EXPECT_EQ(board->stars, 1);
}

TEST_F(LeaderboardTest, AnUnreadableWeekEndStartsANewWeek) {
  Store::SetInt("PastRankLeaderboard", 150);
  Store::SetString("WeeklyLBTime", "soon");
  const Ref<LB_Main> board = Win(2);
  // Two stars are worth 20 places here: 150 - 20 = 130.
  EXPECT_EQ(board->newRank, 130) << "the win still climbs from the stored rank";
  // The new week is written a little after the win. Only then does the stored rank fall back to
  // 1000 and the unreadable text give way to a date that parses.
  StepSeconds(0.3);
  EXPECT_EQ(Store::GetInt("PastRankLeaderboard"), 1000);
  EXPECT_TRUE(DateTime::FromPackedText(Store::GetString("WeeklyLBTime")).has_value());
}

// The name holds markup on purpose: the label must keep the tags as plain characters, which needs
// its rich text switched off.
TEST_F(LeaderboardTest, ATypedNameIsShownAsWritten) {
  PlayerData player = data->playerData;
  player.PlayerName = "<color=red>Ann</color>";
  data->SavePlayerData(player);
  const Ref<LB_Main> board = Win(1);
  ASSERT_TRUE(board->m_PlayerSlot);
  EXPECT_EQ(board->m_PlayerSlot->m_TextName->text, "<color=red>Ann</color>");
  EXPECT_FALSE(board->m_PlayerSlot->m_TextName->style.isRich);
}

TEST_F(LeaderboardTest, TheTopPlacesShowAvatarsWithoutLevelBadges) {
  // Both drawing hooks have to be in place before the win, because the board draws its top avatars
  // while it is being set up.
  Ports::SeededAvatar() = DrawSeededAvatar;
  Ports::SeededAvatarBadgeHider() = HideSeededAvatarBadge;
  const Ref<LB_Main> board = Win(1);
  ASSERT_EQ(board->avatarsTopRank.size(), 3U);
  for (const Ref<Node>& holder : board->avatarsTopRank) {
    ASSERT_TRUE(holder->IsActive());
    const Ref<SeededAvatarController> avatar = holder->GetInChildren<SeededAvatarController>();
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->Avatar->sprite);
    EXPECT_FALSE(avatar->XPLabel->IsActive());
  }
  // The hooks are shared beyond this fixture, so they are emptied for the tests that follow.
  Ports::SeededAvatar() = {};
  Ports::SeededAvatarBadgeHider() = {};
}

}  // namespace
}  // namespace popcomb
