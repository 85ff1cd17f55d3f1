// The gallery and the profile on the home tab, played by touch: bubbles won earlier pour into the open gallery,
// complete a painting and run on into the next; the avatar screen buys a frame only with the coins for it, keeps
// a name exactly as typed, and everything is there again after a restart.
#include <algorithm>
#include <string>
#include <vector>

#include "economy/remove_ads_popup.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "home/avatar_customization_manager.h"
#include "home/gallery_scroll_manager.h"
#include "ports/leagues.h"
#include "services/save/game_data.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {
namespace {

// Frames stepped before a test touches the game, which lets the start finish so the home tab can
// be tapped.
constexpr int kStartFrames = 120;
// The remote settings a test gets unless it passes its own. GalleryEnabled has to be here, since
// without the gallery's settings the home tab shows no GalleryButton. The zero percentage is the
// opposite of the video test's 100, which brings up the offer to finish a painting.
constexpr const char* kRemote = R"({"Platform": {"startDelay": 0}, "DioramaConfig": {"DioramaEnabled": false},
                                    "GallerySettingsConfig": {"GalleryEnabled": true,
                                                              "ShowCompletePaintRVPercentage": 0}})";
// Time enough for every drop to land, the completion to settle and the overflow's own pour.
constexpr int kPourFrames = 60 * 9;

// One run of the game on its home tab over a given data folder. A restart is a second HomeGame on
// the same folder, so the first has to be destroyed before the second is made; the tests end it
// with an inner block. The folder belongs to the test and must outlive both.
class HomeGame {
 public:
  // The remote settings are written to the folder on each construction, so a restart that passes
  // none gets the default ones again. Store runs while the driver is still being built, which is
  // fine because it is static and reads no member.
  HomeGame(const TempFolder& data, const std::string& savedRecord, const std::string& remote = kRemote)
      : game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", remote)},
              .store = Store(savedRecord),
              .canDraw = false}) {
    game.Step(kStartFrames);
  }

  bool Shows(std::string_view name) const { return game.Ui().HasNode(name); }
  // Two frames are enough for a press to act but not for a screen to open or a pour to run, so
  // tests step further themselves where they need that.
  void Tap(std::string_view name) { game.Tap(name, 2); }
  // The names of the design or custom events since the last call.
  std::vector<std::string> Events(const std::string& type) {
    std::vector<std::string> names;
    // The whole list is taken whatever type was asked for, so a call for design events also
    // discards the custom ones waiting beside them. A test that checks two names from one moment
    // must keep the returned list, as a second call would find it empty.
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == type) names.push_back(event.value("name", ""));
    }
    return names;
  }

  PlaytestDriver game;

 private:
  // The function shares its name with the Store class. Only types and namespaces are considered
  // before a double colon, so Store::Entry still means the class's entry.
  static std::vector<Store::Entry> Store(const std::string& savedRecord) {
    // An empty record is a restart: the saved one stays as it is.
    std::vector<Store::Entry> store{{"SessionRemoveAdsCounter", 0}};
    // GameData is left out rather than written empty, as an entry here would replace the progress
    // a restart is meant to find. The other entries are set on a restart too.
    if (!savedRecord.empty()) store.push_back({"GameData", savedRecord});
    for (Store::Entry& entry : PiggyBankSettled()) store.push_back(std::move(entry));
    return store;
  }
};

// Each record's profile has been named already, so no introduction waits in the queue.

TEST(Collections, WaitingBubblesFillTheOpenGalleryAndTheOverflowRunsIntoTheNextPainting) {
  // The trap and the folder are declared before the game, so they are destroyed after it and still
  // exist while it shuts down.
  const ErrorTrap log;
  const TempFolder data;
  // The list holds what each painting still needs, not what it has. Of the 100 waiting bubbles the
  // first painting takes its last 10 and the other 90 go to the second, leaving it 800 - 90 = 710.
  const std::string record = R"({"currentlevel": 5, "lastCollectedBubbles": 100,
      "galleryBubblesRemainingList": [10, 800, 800, 800, 800, 800, 800], "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})";
  {
    HomeGame home(data, record);
    // Throws away the events of the start, so the count below covers the pour alone.
    home.Events("design");
    // Nothing is poured while the gallery is closed.
    home.game.Step(kPourFrames);
    EXPECT_EQ(PlayedRecord()->lastCollectedBubbles, 100);
    home.Tap("GalleryButton");
    home.game.Step(kPourFrames);
    const Ref<GameData> saved = PlayedRecord();
    EXPECT_EQ(saved->galleryBubblesRemainingList, (std::vector<int>{0, 710, 800, 800, 800, 800, 800}));
    EXPECT_EQ(saved->currentImageToFillIndex, 1);
    EXPECT_EQ(saved->lastCollectedBubbles, 0);
    const std::vector<std::string> events = home.Events("design");
    // The event numbers paintings from one while the saved index counts from zero, so finishing
    // index 0 reports Number 1. Exactly one is expected, because the pour goes on after the
    // completion and must not report it again.
    EXPECT_EQ(std::ranges::count(events, "Gallery Completed at level:Number 1"), 1);
    const Ref<GalleryScrollManager> gallery = GalleryScrollManager::Instance;
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->galleryImagesManager[0]->galleryNameFrame->IsActiveSelf(), true);
    // The label shows filled over total, the reverse of the saved number: 800 - 710 = 90.
    EXPECT_EQ(gallery->galleryImagesManager[1]->myBubblesText->text, "90/800");
  }
  // A restart shows the same progress and pours nothing again.
  HomeGame again(data, "");
  // A full pour's time passes although nothing is waiting, so bubbles counted a second time would
  // show in the saved list. The gallery is not opened here, so its label must be right from the
  // saved record alone.
  again.game.Step(kPourFrames);
  EXPECT_EQ(PlayedRecord()->galleryBubblesRemainingList[1], 710);
  EXPECT_EQ(GalleryScrollManager::Instance->galleryImagesManager[1]->myBubblesText->text, "90/800");
}

// A home popup over the open gallery holds the pour back until it closes, so no drop falls unseen behind it.
TEST(Collections, ThePourWaitsBehindAnOpenHomePopup) {
  const ErrorTrap log;
  const TempFolder data;
  HomeGame home(data, R"({"currentlevel": 5, "lastCollectedBubbles": 100,
      "galleryBubblesRemainingList": [800, 800, 800, 800, 800, 800, 800],
      "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})");
  const Ref<Ombrelix::UIFrame> frame = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<Ombrelix::UIFrame>();
  frame->Open<RemoveAdsPopup>();
  home.game.Step(2);
  // Opened by a direct call with the popup already in front, so the gallery is open and the popup
  // is the one thing holding the pour back.
  GalleryScrollManager::Instance->OpenGallery();
  home.game.Step(kPourFrames);
  // The same number of frames is enough to empty the store once the popup is closed, so 100 still
  // waiting means the pour never began.
  EXPECT_EQ(PlayedRecord()->lastCollectedBubbles, 100);
  frame->Close<RemoveAdsPopup>();
  home.game.Step(kPourFrames);
  EXPECT_EQ(PlayedRecord()->lastCollectedBubbles, 0);
  EXPECT_EQ(PlayedRecord()->galleryBubblesRemainingList[0], 700);
}

TEST(Collections, AFewBubblesThatFinishAPaintingStillCompleteItWithItsEvent) {
  const ErrorTrap log;
  const TempFolder data;
  // Five bubbles against a need of three: the smallest kind of pour that both completes a painting
  // and overflows. Three go to the first and two to the second, so 800 becomes 798.
  HomeGame home(data, R"({"currentlevel": 5, "lastCollectedBubbles": 5,
      "galleryBubblesRemainingList": [3, 800, 800, 800, 800, 800, 800], "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})");
  home.Events("design");
  home.Tap("GalleryButton");
  home.game.Step(kPourFrames);
  EXPECT_EQ(PlayedRecord()->galleryBubblesRemainingList, (std::vector<int>{0, 798, 800, 800, 800, 800, 800}));
  EXPECT_EQ(PlayedRecord()->lastCollectedBubbles, 0);
  EXPECT_EQ(std::ranges::count(home.Events("design"), "Gallery Completed at level:Number 1"), 1);
}

TEST(Collections, ADamagedPaintingIndexBelowZeroPoursIntoTheFirstPainting) {
  const ErrorTrap log;
  const TempFolder data;
  // An index of -3 would read before the start of the list if it were used as it stands. The pour
  // has to treat it as 0 and save that value, so the record is mended as well. The 100 bubbles do
  // not fill the painting, so the index then stays at 0.
  HomeGame home(data, R"({"currentlevel": 5, "lastCollectedBubbles": 100, "currentImageToFillIndex": -3,
      "galleryBubblesRemainingList": [800, 800, 800, 800, 800, 800, 800],
      "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})");
  home.Tap("GalleryButton");
  home.game.Step(kPourFrames);
  EXPECT_EQ(PlayedRecord()->currentImageToFillIndex, 0);
  EXPECT_EQ(PlayedRecord()->galleryBubblesRemainingList[0], 700);
  EXPECT_EQ(PlayedRecord()->lastCollectedBubbles, 0);
  EXPECT_EQ(GalleryScrollManager::Instance->galleryImagesManager[0]->myBubblesText->text, "100/800");
}

TEST(Collections, AWatchedVideoFinishesANearlyFullPaintingWithOneDrop) {
  const ErrorTrap log;
  const TempFolder data;
  // No bubbles are waiting in this record, so whatever fills the last five must come from the
  // video. The percentage of 100 takes chance out of whether the offer appears.
  HomeGame home(data,
                R"({"currentlevel": 5, "galleryBubblesRemainingList": [5, 800, 800, 800, 800, 800, 800],
                    "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})",
                R"({"Platform": {"startDelay": 0}, "DioramaConfig": {"DioramaEnabled": false},
                    "GallerySettingsConfig": {"GalleryEnabled": true, "ShowCompletePaintRVPercentage": 100}})");
  home.Tap("GalleryButton");
  ASSERT_TRUE(home.Shows("Finish it"));
  // The offer names what is missing, which is the 5 left in the saved list.
  EXPECT_EQ(GalleryScrollManager::Instance->completePaintRVText->text, "5");
  home.Events("design");
  home.Tap("Finish it");
  home.game.Step(kPourFrames);
  EXPECT_EQ(PlayedRecord()->galleryBubblesRemainingList[0], 0);
  EXPECT_EQ(PlayedRecord()->currentImageToFillIndex, 1);
  // The reward goes straight into the painting. Bubbles left in the waiting count would pour into
  // the next painting as well.
  EXPECT_EQ(PlayedRecord()->lastCollectedBubbles, 0);
  EXPECT_EQ(std::ranges::count(home.Events("design"), "Gallery Completed at level:Number 1"), 1);
}

TEST(Collections, WithTheGallerySwitchedOffItsButtonIsGoneAndTheBubblesStayStored) {
  const ErrorTrap log;
  const TempFolder data;
  // The gallery's settings are missing altogether instead of being set to false, so this also
  // covers what happens when the remote file does not mention the gallery.
  HomeGame home(
      data,
      R"({"currentlevel": 5, "lastCollectedBubbles": 40, "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})",
      R"({"Platform": {"startDelay": 0}, "DioramaConfig": {"DioramaEnabled": false}})");
  EXPECT_FALSE(home.Shows("GalleryButton"));
  home.game.Step(kPourFrames);
  EXPECT_EQ(PlayedRecord()->lastCollectedBubbles, 40);
}

TEST(Collections, AFrameIsBoughtOnlyWithItsPriceAndTheProfileSurvivesARestart) {
  const ErrorTrap log;
  const TempFolder data;
  {
    // One coin short of the price: the frame costs 250, as 300 coins leave 50 further down.
    HomeGame home(
        data,
        R"({"currentlevel": 5, "coins": 249, "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})");
    home.Tap("AvatarButton");
    home.game.Step(30);
    ASSERT_TRUE(home.Shows("Frames"));
    home.Tap("Frames");
    home.Tap("Frames 3");
    home.Tap("Buy");
    EXPECT_EQ(PlayedRecord()->coins, 249);
    // A refused purchase must leave all three values alone: the coins, the owned frames with just
    // the starting frame 0, and the frame worn.
    EXPECT_EQ(PlayedRecord()->playerData.UnlockedFrames, std::vector<int>{0});
    EXPECT_EQ(PlayedRecord()->playerData.CurrentFrameId, 0);
    // PlayedRecord gives the running game's own record, so this hands the player coins in the
    // middle of play without a restart.
    PlayedRecord()->coins = 300;
    home.Events("custom");
    // Once the warning has risen away from the button.
    home.game.Step(90);
    // Frame 3 is not chosen again, so the selection must have survived the refusal.
    home.Tap("Buy");
    EXPECT_EQ(PlayedRecord()->coins, 50);
    EXPECT_EQ(PlayedRecord()->playerData.UnlockedFrames, (std::vector<int>{0, 3}));
    EXPECT_EQ(PlayedRecord()->playerData.CurrentFrameId, 3);
    const std::vector<std::string> bought = home.Events("custom");
    EXPECT_EQ(std::ranges::count(bought, "frame_bought"), 1);
    // Buying also puts the frame on, yet it is reported as a purchase alone. A change event beside
    // it would count one action twice.
    EXPECT_EQ(std::ranges::count(bought, "frame_changed"), 0);
    // Another avatar is free and owned: picking it is a change.
    home.Tap("Avatars");
    home.Tap("Avatars 2");
    EXPECT_EQ(PlayedRecord()->playerData.CurrentAvatarId, 2);
    EXPECT_EQ(std::ranges::count(home.Events("custom"), "avatar_changed"), 1);
    home.Tap("Avatars 2");
    // Picking the avatar already worn is not a change and sends nothing.
    EXPECT_TRUE(home.Events("custom").empty());
  }
  HomeGame again(data, "");
  // The reference points into the record held by the running game, so it may be read only while
  // that game is alive.
  const PlayerData& profile = PlayedRecord()->playerData;
  EXPECT_EQ(profile.CurrentFrameId, 3);
  EXPECT_EQ(profile.CurrentAvatarId, 2);
  // The saved record never listed any avatars, so all twenty come from the profile's defaults.
  // That is why avatar 2 could be picked without buying it.
  EXPECT_EQ(profile.UnlockedAvatars.size(), 20U);
}

TEST(Collections, TheNameIntroductionKeepsANameExactlyAsTyped) {
  const ErrorTrap log;
  const TempFolder data;
  // A name with a markup tag and a format placeholder, the two things that would change if it were
  // shown as rich text or passed through a formatter.
  const std::string typed = "<b>Zo{0}</b>";
  {
    // With no playerData the introduction counts as not yet shown, so its panel is up as soon as
    // the game has started.
    HomeGame home(data, R"({"currentlevel": 5})");
    const Ref<AvatarCustomizationManager> manager = AvatarCustomizationManager::Instance;
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->IntroductionPanel->IsActive());
    // Typed characters go to the field that has the focus, so it is selected first.
    UI::Select(manager->IntroductionNameInputField->node);
    home.game.Type(typed);
    home.game.Step(2);
    home.Tap("OK");
    EXPECT_EQ(PlayedRecord()->playerData.PlayerName, typed);
    EXPECT_TRUE(PlayedRecord()->playerData.NameIntroductionPanelShown);
    EXPECT_FALSE(manager->IntroductionPanel->IsActive());
    home.Tap("AvatarButton");
    home.game.Step(30);
    const Ref<TextInput> field = manager->NameInputFields[1];
    EXPECT_EQ(field->Text(), typed);
    // The text alone would match even if the label drew the tags as bold; with rich text off, the
    // player sees the characters as typed.
    EXPECT_FALSE(field->textLabel->style.isRich);
  }
  HomeGame again(data, "");
  EXPECT_EQ(PlayedRecord()->playerData.PlayerName, typed);
  EXPECT_FALSE(AvatarCustomizationManager::Instance->IntroductionPanel->IsActive());
}

TEST(Collections, ANameTypedOnTheProfileIsKeptWhenTheScreenCloses) {
  const ErrorTrap log;
  const TempFolder data;
  {
    HomeGame home(data, R"({"currentlevel": 5, "playerData": {"NameIntroductionPanelShown": true}})");
    home.Tap("AvatarButton");
    home.game.Step(30);
    const Ref<AvatarCustomizationManager> manager = AvatarCustomizationManager::Instance;
    const Ref<TextInput> field = manager->NameInputFields[1];
    UI::Select(field->node);
    // The field may open with a name already in it, so it is emptied one character at a time. The
    // limit of 20 keeps a field that ignores the key from looping for ever, and the check on "Bob"
    // then fails instead.
    for (int i = 0; i < 20 && !field->Text().empty(); ++i) {
      home.game.Press(Key::Backspace);
      home.game.Step(2);
    }
    home.game.Type("Bob");
    home.game.Step(2);
    ASSERT_EQ(field->Text(), "Bob");
    // Closed without the return key: what the field shows is the profile's name.
    manager->TogglePanelParent(false);
    EXPECT_EQ(PlayedRecord()->playerData.PlayerName, "Bob");
  }
  HomeGame again(data, "");
  EXPECT_EQ(PlayedRecord()->playerData.PlayerName, "Bob");
}

TEST(Collections, ExperienceEarnedOnTheHomeTabOutlivesTheProfileScreensOwnSaves) {
  const ErrorTrap log;
  const TempFolder data;
  // No introduction flag is set, so the panel is up and its OK button is the first profile save
  // after the points are earned.
  HomeGame home(data, R"({"currentlevel": 5, "playerData": {"ExperienceLevel": 3, "ExperiencePoints": 4}})");
  const Ref<AvatarCustomizationManager> manager = AvatarCustomizationManager::Instance;
  ASSERT_TRUE(manager);
  ASSERT_TRUE(manager->IntroductionPanel->IsActive());
  const Ref<ILeagues> leagues = Ports::Leagues();
  ASSERT_TRUE(leagues);
  // Points that stay within the level, as a quest finished on the home tab gives them.
  leagues->AddExperiencePoints(5);
  // 4 + 5 = 9. If this did not hold, the later checks would say nothing about what the profile's
  // saves keep.
  ASSERT_EQ(PlayedRecord()->playerData.ExperiencePoints, 9);
  UI::Select(manager->IntroductionNameInputField->node);
  home.game.Type("Ann");
  home.game.Step(2);
  home.Tap("OK");
  EXPECT_EQ(PlayedRecord()->playerData.PlayerName, "Ann");
  EXPECT_EQ(PlayedRecord()->playerData.ExperienceLevel, 3);
  // The name is saved after the points were added. A screen that wrote back a copy of the profile
  // taken when it opened would return this to 4.
  EXPECT_EQ(PlayedRecord()->playerData.ExperiencePoints, 9);
  leagues->AddExperiencePoints(2);
  home.Tap("AvatarButton");
  home.game.Step(30);
  home.Tap("Avatars");
  home.Tap("Avatars 2");
  EXPECT_EQ(PlayedRecord()->playerData.CurrentAvatarId, 2);
  // The same for the avatar's save: the two points given just before the screen opened make 9 + 2
  // = 11.
  EXPECT_EQ(PlayedRecord()->playerData.ExperiencePoints, 11);
}

}  // namespace
}  // namespace popcomb
