// The match scene's screens without a match: the give-up popup books the one loss and goes back to the main menu,
// or hands the match back; the match-end screen shows the booked result and leads back to the lobby.
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/data/data_manager.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/project_context.h"
#include "framework/signals/signal_hub.h"
#include "levels/level_manager.h"
#include "minigames/pool/pool_meta_view.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_screens.h"
#include "ports/data_inspector.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"
#include "tests/platform/stand_ins_test_support.h"

namespace popcomb {
namespace {

// The scene the fixture loads first. Ending up in "MainMenu" in a test therefore means that a
// screen really changed the scene.
constexpr const char* kMatchScene = "Vozoz Azur Game Scene";

// UpdateData does nothing here, so calls to it leave no trace in these tests.
class QuietInspector : public Entity, public IDataInspector {
 public:
  using Interfaces = Ombrelix::InterfaceList<IDataInspector>;
  void UpdateData() override {}
};

// Builds just enough around the screens to use them: two empty scenes, a dependency container, a
// fresh record, the pool screens and the PvPMetaManager. Every test starts with a match already
// begun, so the start's cost is already taken when a screen opens.
class PvPMatchScreensTest : public StandInsTest {
 protected:
  PvPMatchScreensTest() {
    // Both scenes are registered with empty builders. Loading one gives a scene with the right
    // name and nothing in it, which is enough to check where a button leads.
    Scenes::Register("MainMenu", [] {});
    Scenes::Register(kMatchScene, [] {});
    Scenes::Load(kMatchScene);
    Step();
    const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
    container->CreateFromNew<Ombrelix::SettingsStoreDataHandler>();
    container->CreateFromNew<QuietInspector>();
    container->CreateFromNew<Ombrelix::SignalHub>();
    // The container gets Refs built from raw pointers, while the two unique_ptr members of the
    // fixture keep ownership. Both objects are registered before either is injected, so the two
    // can be resolved during injection.
    container->RegisterInstance(Ref<GameData>(record.get()));
    container->RegisterInstance(Ref<Ombrelix::DataManager>(dataManager.get()));
    container->Inject(*record);
    container->Inject(*dataManager);
    data = Ref<GameData>(record.get());
    container->CreateFromNew<LevelManager>();
    container->RegisterInstance(Instantiate(BlackoutFaderTemplate)->Get<BlackoutFader>());
    Ombrelix::UISettings settings;
    AddPoolMatchScreens(settings);
    frame = settings.BuildUIFrame();
    container->RegisterInstance(frame);
    frame->Initialize();
    meta = container->CreateFromNewComponent<PvPMetaManager>(NewNode("PvPMetaManager"));
    Step();
    // A match under way: the search took the attempt and the trophies.
    data->_PvPMetaData.PvPTrophies = 20;
    data->_PvPMetaData.vozozAzurAILevel = 20;
    meta->MatchToStart(false);
  }

  // Lets 2.5 seconds pass for the fade and the scene change, then names the active scene. With no
  // active scene it returns an empty string, so the comparison fails cleanly instead of reading
  // through a null Ref.
  std::string SceneAfterFade() {
    StepSeconds(2.5);
    const Ref<Scene> active = Scenes::Active();
    return active ? active->Name() : std::string();
  }
  // Counts the "gameFinished" events recorded by the analytics so far. A result booked twice shows
  // up here as 2, even if the record happened to look right.
  int FinishedGames() const {
    int count = 0;
    for (const RecordedEvent& event : standIns.analytics->Recorded()) {
      if (event.type == "gameFinished") ++count;
    }
    return count;
  }

  // Members are destroyed in reverse order, so the Refs declared below go before the two objects
  // owned here. Keep the owners first.
  std::unique_ptr<GameData> record = std::make_unique<GameData>();
  std::unique_ptr<Ombrelix::DataManager> dataManager = std::make_unique<Ombrelix::DataManager>();
  Ref<GameData> data;
  Ref<Ombrelix::UIFrame> frame;
  Ref<PvPMetaManager> meta;
};

// Reads the flags from freshly built settings, not from the open frame. The final count matters as
// much as the flags: with no screens listed, the loops would check nothing and still pass.
TEST_F(PvPMatchScreensTest, NoMatchScreenClosesByTheBackKeyOrATouchBesideIt) {
  Ombrelix::UISettings settings;
  AddPoolMatchScreens(settings);
  int screens = 0;
  for (const Ombrelix::LayerInfo& layer : settings.layers) {
    for (const Ombrelix::ScreenInfo& info : layer.Screens) {
      ++screens;
      EXPECT_FALSE(info.CloseWithEscape);
      EXPECT_FALSE(info.CloseWithBgClick);
    }
  }
  EXPECT_EQ(screens, 3) << "the match-end screen, the give-up popup and the effects overlay";
}

// Giving up books its loss at once, while the scene change comes later behind the fade. The test
// therefore checks the bookkeeping straight after the clicks and the scene at the end.
TEST_F(PvPMatchScreensTest, GivingUpBooksOneLossAndGoesBackToTheMainMenu) {
  int givenUp = 0;
  bool resumed = false;
  frame->Open<PvPGiveUpPopUp>();
  // Thirty frames let the popup finish opening before its buttons are used.
  Step(30);
  const Ref<PvPGiveUpPopUp> popup = frame->GetScreen<PvPGiveUpPopUp>();
  popup->SetOnGiveUpAction([&givenUp] { ++givenUp; });
  popup->SetOnCloseAction([&resumed] { resumed = true; });
  EXPECT_EQ(popup->trophiesText->text, "-4");
  // Stops game time, as under a paused match. Giving up has to set the scale back to 1, or a fade
  // that runs on scaled time would never finish.
  Time::SetScale(0);
  popup->OnClickYes();
  // A second Yes and a late No must both be ignored. Otherwise the loss would be booked twice, or
  // the match would resume while the scene is fading out.
  popup->OnClickYes();
  popup->OnClickNo();
  EXPECT_EQ(givenUp, 1);
  EXPECT_FALSE(resumed) << "a given-up match does not resume behind the fade";
  EXPECT_TRUE(popup->IsGivenUp());
  EXPECT_EQ(Time::Scale(), 1) << "the fade runs";
  EXPECT_EQ(FinishedGames(), 1);
  EXPECT_FALSE(meta->GetIsCurrentMatchWin());
  EXPECT_EQ(data->_PvPMetaData.PvPTrophies, 16) << "the trophies taken at the start stay taken";
  // The loss lowers the skill from 20 to 18. That is still above 15, the minimum for 16 trophies,
  // so no bracket limit hides the change.
  EXPECT_EQ(data->_PvPMetaData.vozozAzurAILevel, 18);
  EXPECT_FALSE(frame->IsVisible<PvPMatchEndScreenManager>());
  EXPECT_EQ(SceneAfterFade(), "MainMenu");
}

TEST_F(PvPMatchScreensTest, PlayingOnHandsTheMatchBackAndBooksNothing) {
  bool resumed = false;
  frame->Open<PvPGiveUpPopUp>();
  Step(30);
  const Ref<PvPGiveUpPopUp> popup = frame->GetScreen<PvPGiveUpPopUp>();
  popup->SetOnCloseAction([&resumed] { resumed = true; });
  popup->OnClickNo();
  // The close action is checked after thirty more frames, which gives the popup time to finish
  // closing.
  Step(30);
  EXPECT_TRUE(resumed);
  EXPECT_FALSE(frame->IsVisible<PvPGiveUpPopUp>());
  EXPECT_EQ(FinishedGames(), 0);
}

TEST_F(PvPMatchScreensTest, ALossShowsItsTrophiesAndOnlyTheWayBack) {
  // The result is booked before the screen opens, because the screen shows what the manager has
  // recorded.
  meta->MatchLose();
  frame->Open<PvPMatchEndScreenManager>();
  const Ref<PvPMatchEndScreenManager> end = frame->GetScreen<PvPMatchEndScreenManager>();
  // The continue button appears late: still hidden after half a second, visible by 4.5 seconds.
  // Both moments are checked, so a button shown from the start fails the test.
  StepSeconds(0.5);
  EXPECT_FALSE(end->continueBtn->node->IsActiveSelf());
  StepSeconds(4);
  EXPECT_EQ(end->winLoseText->text, "Loss");
  EXPECT_EQ(end->trophiesLostText->text, "-4");
  EXPECT_TRUE(end->trophiesLostPanel->IsActiveSelf());
  EXPECT_FALSE(end->trophiesWonPanel->IsActiveSelf());
  EXPECT_TRUE(end->playerLossText->IsActiveSelf());
  EXPECT_TRUE(end->opponentWinText->IsActiveSelf());
  EXPECT_TRUE(end->continueBtn->node->IsActiveSelf());
  EXPECT_FALSE(end->doubleTicketsRVBtn->node->IsActiveSelf());
  EXPECT_FALSE(end->confetti->IsActiveSelf());
  end->OnClickNoThanks();
  EXPECT_EQ(SceneAfterFade(), "MainMenu");
}

// Plays the video twice with different endings. The abandoned one must leave the button in place
// for another try; the completed one adds the win's 10 tickets again, giving 20, and removes the
// offer.
TEST_F(PvPMatchScreensTest, AWatchedVideoDoublesAWinsTicketsOnce) {
  meta->MatchWon();
  ASSERT_EQ(data->_PvPMetaData.PvPTickets, 10);
  frame->Open<PvPMatchEndScreenManager>();
  const Ref<PvPMatchEndScreenManager> end = frame->GetScreen<PvPMatchEndScreenManager>();
  StepSeconds(4.5);
  ASSERT_TRUE(end->doubleTicketsRVBtn->node->IsActiveSelf());
  EXPECT_EQ(end->ticketsWonText->text, "10");
  // The text shows the 8 trophies of the win itself, not the 4 that were taken at the start and
  // come back with it.
  EXPECT_EQ(end->trophiesWonText->text, "+8");
  // Sets how the platform's next rewarded video ends, which decides what the click below leads to.
  ApplyPlatformMembers(R"({"rewardedVideo": "abandon"})", Platform::Settings());
  end->OnClickDoubleTicketsRV();
  StepSeconds(0.5);
  EXPECT_EQ(data->_PvPMetaData.PvPTickets, 10) << "an abandoned video grants nothing";
  EXPECT_TRUE(end->doubleTicketsRVBtn->node->IsActiveSelf());
  ApplyPlatformMembers(R"({"rewardedVideo": "complete"})", Platform::Settings());
  end->OnClickDoubleTicketsRV();
  StepSeconds(0.5);
  EXPECT_EQ(data->_PvPMetaData.PvPTickets, 20);
  EXPECT_EQ(end->ticketsWonRVText->text, "20");
  EXPECT_FALSE(end->doubleTicketsRVBtn->node->IsActiveSelf());
  EXPECT_FALSE(end->noThanksBtn->node->IsActiveSelf());
  // The continue button takes over once the two choices are gone, again after a delay.
  StepSeconds(1.2);
  EXPECT_TRUE(end->continueBtn->node->IsActiveSelf());
}

}  // namespace
}  // namespace popcomb
