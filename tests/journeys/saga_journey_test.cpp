// The saga map on the home tab with the diorama switched off, played by touch: the stages around the current level,
// the gift box of a tenth level with its second box by video, a win that walks the map on to the next gift, and the
// gift box's developer key.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/store/store.h"
#include "engine/ui/build.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"
#include "framework/injection/project_context.h"
#include "home/gift_panal.h"
#include "home/home_nav_bar_screen.h"
#include "home/popup_list_system.h"
#include "home/saga_map.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/level_pass.h"
#include "ports/top_bar.h"
#include "services/save/game_data.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {
namespace {

constexpr int kStartFrames = 120;
// The episode race's offer stays off: it would stop the first-try popup that these cases watch.
constexpr const char* kSagaRemote =
    R"({"Platform": {"startDelay": 0}, "DioramaConfig": {"DioramaEnabled": false}, "EpisodeRaceConfig": {"EpisodeRace": false}})";
// Long enough for a whole opening: shake, glow, burst and the cards sliding apart.
constexpr int kOpeningFrames = 60 * 7;

// The first node of that name under `root`, however deep.
Ref<Node> FindIn(Ref<Node> root, std::string_view name) {
  for (const Ref<Node> child : root->Children()) {
    if (child->Name() == name) return child;
    if (const Ref<Node> found = FindIn(child, name)) return found;
  }
  return {};
}

// The stage that holds `node`, however deep.
Ref<SagaStage> StageOf(Ref<Node> node) {
  for (Ref<Node> at = node; at; at = at->Parent()) {
    if (const Ref<SagaStage> stage = at->Get<SagaStage>()) return stage;
  }
  return {};
}

class SagaGame {
 public:
  SagaGame(const TempFolder& data, const std::string& savedRecord, std::vector<Store::Entry> store = {},
           const std::string& remote = kSagaRemote)
      : game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", remote)},
              .store = WithRecord(std::move(store), savedRecord),
              .canDraw = false}) {
    game.Step(kStartFrames);
  }

  bool Shows(std::string_view name) const { return game.Ui().HasNode(name); }
  void Tap(std::string_view name) { game.Tap(name, 2); }
  bool IsGiftOpen() const { return static_cast<bool>(GiftPanal::Instance); }
  // The sub-placements of the item transactions since the last call, one per grant.
  std::vector<std::string> Grants() {
    std::vector<std::string> grants;
    for (const Json::Value& event : game.TakeEvents()) {
      if (event.value("type", "") == "transaction") grants.push_back(event.value("subPlacement", ""));
    }
    return grants;
  }
  int ShownCards() const {
    const Ref<CardContainer> cards = GiftPanal::Instance->cardParent;
    return static_cast<int>(
        std::ranges::count_if(cards->cards, [](Ref<GiftCard> card) { return card->node->IsActiveSelf(); }));
  }

  PlaytestDriver game;

 private:
  static std::vector<Store::Entry> WithRecord(std::vector<Store::Entry> store, const std::string& savedRecord) {
    store.push_back({"GameData", savedRecord});
    for (Store::Entry& entry : PiggyBankSettled()) store.push_back(std::move(entry));
    // The remove-ads offer has just been seen, so it does not open over the home tab.
    store.push_back({"SessionRemoveAdsCounter", 0});
    return store;
  }
};

TEST(SagaMap, AtLevelTenTheMapShowsItsStagesAndTheBoxPaysTwiceAndFliesHome) {
  const ErrorTrap log;
  const TempFolder data;
  {
    SagaGame home(data, R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 10})");
    const Ref<NewSagaMap> map = NewSagaMap::Instance();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->Stages.size(), 43U);
    EXPECT_EQ(map->Stages.front()->StageNumber, 7);
    EXPECT_EQ(map->Stages.back()->StageNumber, 49);
    EXPECT_EQ(map->currentStage->StageNumber, 10);
    std::set<int> gifts;
    for (const Ref<SagaStage> stage : map->Stages) {
      if (stage->gift->IsActiveSelf()) gifts.insert(stage->StageNumber);
    }
    EXPECT_EQ(gifts, (std::set<int>{20, 30, 40}));
    // The locked calendar features wait on the stages that unlock them.
    std::map<std::string, int> icons;
    for (const char* name : {"DailyChallengeIcon", "DailyGiftIcon", "SpecialLevelsIcon"}) {
      const Ref<Node> icon = FindIn(map->scrollContent, name);
      ASSERT_TRUE(icon) << name;
      const Ref<SagaStage> stage = StageOf(icon);
      icons[name] = stage ? stage->StageNumber : 0;
      EXPECT_TRUE(icon->IsActive()) << name;
    }
    EXPECT_EQ(icons, (std::map<std::string, int>{
                         {"DailyChallengeIcon", 16}, {"DailyGiftIcon", 18}, {"SpecialLevelsIcon", 22}}));

    // The box came through the home popup queue: three cards at level 10, where the third booster is locked.
    ASSERT_TRUE(home.IsGiftOpen());
    EXPECT_EQ(Store::GetInt("GotGift"), 1);
    home.Grants();
    home.Tap("Open");
    home.game.Step(kOpeningFrames);
    EXPECT_EQ(home.ShownCards(), 3);
    const Ref<GameData> record = PlayedRecord();
    EXPECT_EQ(record->coins, 60);
    EXPECT_EQ(record->booster1Count, 1);
    EXPECT_EQ(record->booster2Count, 1);
    EXPECT_EQ(record->booster3Count, 0);
    EXPECT_EQ(home.Grants(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(home.Shows("Collect"));

    home.Tap("One More");
    home.game.Step(60 * 3);
    ASSERT_TRUE(home.Shows("Open"));
    EXPECT_FALSE(home.Shows("One More"));
    home.Tap("Open");
    home.game.Step(kOpeningFrames);
    EXPECT_EQ(record->coins, 120);
    EXPECT_EQ(record->booster1Count, 2);
    EXPECT_EQ(record->booster2Count, 2);
    EXPECT_EQ(record->booster3Count, 0);
    EXPECT_EQ(home.Grants(), (std::vector<std::string>{"RV", "RV", "RV"}));
    EXPECT_FALSE(home.Shows("One More"));
    EXPECT_FALSE(home.Shows("Collect"));

    // Leaving flies a fifth of both boxes' coins, five a coin, and lets the queue go on.
    home.Tap("Collect2");
    int coinSounds = 0;
    for (int i = 0; i < 6; ++i) {
      home.game.Step(60);
      for (const Json::Value& event : home.game.TakeEvents()) {
        if (event.value("type", "") == "sound" && event.value("name", "").starts_with("coin")) ++coinSounds;
      }
    }
    EXPECT_EQ(coinSounds, 24);
    EXPECT_FALSE(home.IsGiftOpen());
    EXPECT_FALSE(PopupListSystem::Instance->isMakingAction);
    EXPECT_EQ(Ports::TopBar()->CoinsCountText()->text, "120");
  }
  // A restart at the same level opens no box, nor does the developer key outside debug mode.
  SagaGame again(data, R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 10, "coins": 120})");
  EXPECT_FALSE(again.IsGiftOpen());
  again.game.Press(Key{'m'});
  again.game.Step(30);
  EXPECT_FALSE(again.IsGiftOpen());
}

TEST(SagaMap, AVideoThatEndsBeforeTheExitButtonLeavesTheSecondBoxToOpen) {
  const ErrorTrap log;
  const TempFolder data;
  SagaGame home(data, R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 20})");
  ASSERT_TRUE(home.IsGiftOpen());
  home.Tap("Open");
  const Ref<GiftPanal> box = GiftPanal::Instance;
  for (int i = 0; i < kOpeningFrames && !box->openAgainButton->IsActive(); ++i) home.game.Step();
  ASSERT_TRUE(box->openAgainButton->IsActive());
  // The video is over well within the second before the first box would show its exit button.
  home.Tap("One More");
  home.game.Step(120);
  EXPECT_FALSE(box->exitButton->IsActive());
  EXPECT_FALSE(box->exitButton2->IsActive());
  EXPECT_TRUE(box->openButton->IsActive());
  EXPECT_EQ(PlayedRecord()->coins, 60);
  home.Tap("Open");
  home.game.Step(kOpeningFrames);
  EXPECT_EQ(PlayedRecord()->coins, 120);
  EXPECT_TRUE(box->exitButton2->IsActive());
  EXPECT_FALSE(box->exitButton->IsActive());
}

TEST(SagaMap, AWinWalksTheMapOnToTheNextGift) {
  const ErrorTrap log;
  const TempFolder data;
  // The boosters' tutorials were seen on the way here, the remove-ads offer of level 12 was turned down, and the
  // day's gift is already open, so that no popup takes the tap on play.
  SagaGame home(
      data, R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 19,
                 "dateOfNextDailyGift": "2999-01-01T00:00:00"})",
      {{"Booster1Tutorial", 1}, {"Booster2Tutorial", 1}, {"Booster3Tutorial", 1}, {"SessionRemoveAdsCounter", 0}});
  EXPECT_FALSE(home.IsGiftOpen());
  *LevelsLibraryManager::Instance->LV5Levels = std::vector<std::shared_ptr<LevelInfo>>(25, OneShotLevel());
  home.Tap("Play");
  for (int frames = 0; frames < 600 && !(ReadPlayedLevel() && ReadPlayedLevel()->ready); ++frames) home.game.Step();
  const Vec2 barrel = ReadPlayedLevel()->barrel;
  const Vec2 above{barrel.x, barrel.y - 300};
  home.game.Touch(TouchPhase::Down, above);
  home.game.Step();
  home.game.Touch(TouchPhase::Move, above);
  home.game.Step();
  home.game.Touch(TouchPhase::Up, above);
  for (int i = 0; i < 60 * 30 && !home.Shows("Next"); ++i) home.game.Step();
  ASSERT_TRUE(home.Shows("Next"));
  home.game.Step(60 * 10);
  home.Tap("Next");
  home.game.Step(60 * 3);
  ASSERT_EQ(home.game.Ui().scene, "MainMenu");

  const Ref<NewSagaMap> map = NewSagaMap::Instance();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->levelNumber, 20);
  EXPECT_EQ(Store::GetInt("GameWon", 1), 0);
  const Ref<SagaStage> passed = map->Stages[2];
  ASSERT_EQ(passed->StageNumber, 19);
  EXPECT_TRUE(passed->passed->IsActive());
  // The lane to the new level is still filling as the map settles.
  EXPECT_LT(passed->loading->Value(), 1);
  home.game.Step(120);
  EXPECT_FLOAT_EQ(passed->loading->Value(), 1);
  EXPECT_TRUE(map->currentStage->current->IsActive());
  EXPECT_FALSE(map->currentStage->next->IsActive());
  EXPECT_TRUE(map->currentStage->confi->IsActive());
  EXPECT_TRUE(home.IsGiftOpen());
  // Level 19 was won at the first try: its stage wears the medal, and the popup opens once for the save.
  EXPECT_TRUE(passed->firstTry->IsActive());
  home.game.Step(60);
  const std::vector<std::string> screens = home.game.Ui().screens;
  EXPECT_NE(std::ranges::find(screens, "FirstAttemptWinPopup"), screens.end());
  EXPECT_TRUE(PlayedRecord()->isShowedPastWin1stAttemptPopup);
}

// The popup for a level won at the first try opens once for the save, and the race may stop it while it waits.
TEST(SagaMap, TheFirstTryPopupOpensOnceForTheSaveAndCanBeStoppedWhileItWaits) {
  struct Case {
    const char* name;
    bool isShowedBefore;
    bool isRebuilt;
    bool isStopped;
    bool isOpened;
  };
  const Case cases[] = {
      {"already shown for this save", true, false, false, false},
      {"stopped while it waits", false, false, true, false},
      {"a rebuild replaces the wait but the first still runs", false, true, true, true},
  };
  for (const Case& c : cases) {
    const ErrorTrap log;
    const TempFolder data;
    SagaGame home(
        data,
        std::string(
            R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 12, "past3LevelsAttempts": [1, 1, 1], )") +
            R"("isShowedPastWin1stAttemptPopup": )" + (c.isShowedBefore ? "true" : "false") + "}");
    const Ref<NewSagaMap> map = NewSagaMap::Instance();
    ASSERT_TRUE(map) << c.name;
    EXPECT_TRUE(map->Stages[2]->firstTry->IsActiveSelf()) << c.name;
    if (c.isRebuilt) map->InitSagaMap();
    if (c.isStopped) map->StopFirstAttemptWinPopup();
    home.game.Step(60 * 2);
    const std::vector<std::string> screens = home.game.Ui().screens;
    EXPECT_EQ(std::ranges::find(screens, "FirstAttemptWinPopup") != screens.end(), c.isOpened) << c.name;
    EXPECT_EQ(PlayedRecord()->isShowedPastWin1stAttemptPopup, c.isShowedBefore || c.isOpened) << c.name;
  }
}

TEST(SagaMap, ARebuildAfterAClearingAppendsNewStagesAsTheOldGoOneAFrame) {
  const ErrorTrap log;
  const TempFolder data;
  SagaGame home(data, R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 33})");
  const Ref<NewSagaMap> map = NewSagaMap::Instance();
  ASSERT_TRUE(map);
  const Ref<Node> oldFirst = map->scrollContent->Children().front();
  map->ClearSagaMap();
  map->InitSagaMap();
  // The first old stage goes at once, one more with each frame.
  EXPECT_EQ(map->scrollContent->Children().size(), 85U);
  home.game.Step(41);
  EXPECT_EQ(map->scrollContent->Children().size(), 44U);
  home.game.Step(5);
  const std::vector<Ref<Node>> children = map->scrollContent->Children();
  ASSERT_EQ(children.size(), 43U);
  EXPECT_FALSE(oldFirst);
  EXPECT_EQ(children.front()->Get<SagaStage>(), map->Stages.front());
  EXPECT_EQ(map->Stages.front()->StageNumber, 30);

  // An icon whose level lies beyond the map stays where it was; one on the map goes to its stage.
  const Ref<Node> holder = NewPanel(HomeNavBarScreen::Instance->node, Anchors::Center(), Vec2(10));
  const Ref<Node> icon = NewPanel(holder, Anchors::Center(), Vec2(10));
  map->ShowMetaOnSagaMap(icon, 80);
  EXPECT_EQ(icon->Parent(), holder);
  map->ShowMetaOnSagaMap(icon, 39);
  const Ref<SagaStage> stage = StageOf(icon);
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->StageNumber, 40);
  EXPECT_TRUE(stage->metaIconParent->node->IsActiveSelf());
}

TEST(SagaMap, TheDevelopersKeyOpensABoxOnlyInDebugModeAndNotWhileTyping) {
  const ErrorTrap log;
  const TempFolder data;
  SagaGame home(data, R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 5})", {{"DebugMode", 1}});
  ASSERT_FALSE(home.IsGiftOpen());
  const Ref<Node> field = NewPanel(HomeNavBarScreen::Instance->node, Anchors::Center(), {400, 120});
  field->Add<TextInput>();
  UI::Select(field);
  home.game.Press(Key{'m'});
  home.game.Step(30);
  EXPECT_FALSE(home.IsGiftOpen());
  UI::Select({});
  home.game.Press(Key{'m'});
  home.game.Step(30);
  EXPECT_TRUE(home.IsGiftOpen());
  // One box at a time.
  home.game.Press(Key{'m'});
  home.game.Step(30);
  EXPECT_TRUE(GiftPanal::Instance->openButton->IsActive());
}

TEST(SagaMap, WithTheDioramaOnTheMapRemovesItselfAndHandsOutNoGift) {
  const ErrorTrap log;
  const TempFolder data;
  SagaGame home(data, R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 20})", {}, "{}");
  EXPECT_FALSE(NewSagaMap::Instance());
  EXPECT_FALSE(home.IsGiftOpen());
  EXPECT_EQ(Store::GetInt("GotGift"), 0);
}

}  // namespace
}  // namespace popcomb
