// The home tab with its top bar: lives coming back with the clock, the play button's price in lives, the lives
// popup's refills and the coin counter that counts up as coins fly in.
#include <string>
#include <utility>
#include <vector>

#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/lives_manager.h"
#include "economy/more_lives_popup.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/injection/project_context.h"
#include "framework/ui/nav_bar.h"
#include "home/avatar_views.h"
#include "home/home_nav_bar_screen.h"
#include "home/inventory_panel.h"
#include "home/popup_list_system.h"
#include "home/saga_map.h"
#include "levels/level_manager.h"
#include "services/localization/localization.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

// Two seconds of play at 60 frames a second, enough for a start to reach the main menu, which
// several tests then assert on.
constexpr int kStartFrames = 120;
// The refill dates in the saves and the expected countdowns are worked out from this instant, so
// moving it means recomputing them: a refill due at 12:25 reads as 25:00.
const DateTime kNoon(2030, 1, 7, 12, 0, 0);

// Resolves from the project-wide container that the running game fills, so a test reads and
// changes the very objects the game uses. It needs a started game, and after a new start the
// service has to be looked up again.
template <class T>
Ref<T> Service() {
  return Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<T>();
}

// Takes the list by value so that the caller's braces can build it in place, then appends the
// piggy bank's entries after the caller's own.
std::vector<Store::Entry> WithSettledPiggyBank(std::vector<Store::Entry> entries) {
  for (Store::Entry& entry : PiggyBankSettled()) entries.push_back(std::move(entry));
  return entries;
}

// A game started from a save, with the clock held at noon.
struct HomeGame {
  // The daily gift stays off: its popup would take the first tap on the home tab.
  explicit HomeGame(const std::string& savedRecord,
                    const std::string& remote = R"({"DailyGiftConfig": {"dailyGiftEnabled": false}})")
      : game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", remote)},
              .now = kNoon,
              // The remove-ads offer has just been seen, so it does not open over the home tab.
              .store = WithSettledPiggyBank({{"GameData", savedRecord}, {"SessionRemoveAdsCounter", 0}}),
              .canDraw = false}) {
    // The clock is held before the first frame, so the two seconds of start-up do not eat into the
    // countdowns and exact texts such as "25:00" can be expected.
    game.HoldClock(true);
    game.Step(kStartFrames);
  }

  // Reads the label on the top bar, so it works while the main menu is up; a level has no such
  // bar.
  std::string TimerText() const { return InventoryPanel::Instance->livesTimerText->text; }

  void Tap(std::string_view name) { game.Tap(name, 2); }

  // Member order matters: the constructor builds the game from the path and the file that data
  // gives it, so data has to be declared before game. Destruction runs in reverse, so the game
  // ends while its folder and the error trap still exist.
  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

TEST(HomeLives, LivesComeBackWithTheClockAndKeepTheirRhythm) {
  {
    // The surrounding block ends this game before the next one starts, because both are reached
    // through the same container and static instances.
    HomeGame home(R"({"currentLives": 0, "dateWhenNeededAlife": "2030-01-07T10:25:00"})");
    ASSERT_EQ(home.game.Ui().scene, "MainMenu");
    const Ref<GameData> record = Service<GameData>();
    EXPECT_EQ(record->currentLives, 4);
    // Lives are due every 30 minutes from the saved date: 10:25, 10:55, 11:25 and 11:55 have
    // passed by noon, which makes four, and the fifth is due at 12:25.
    EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 12, 25, 0));
    EXPECT_EQ(home.TimerText(), "25:00");
    EXPECT_EQ(InventoryPanel::Instance->livesCountText->text, "4");
  }
  HomeGame home(R"({"currentLives": 0, "dateWhenNeededAlife": "2030-01-07T12:10:00"})");
  const Ref<GameData> record = Service<GameData>();
  EXPECT_EQ(record->currentLives, 0);
  EXPECT_EQ(home.TimerText(), "10:00");
  // The game sat suspended on the home tab: a countdown that wakes late grants all it owes, not one life.
  home.game.SetClock(DateTime(2030, 1, 7, 13, 45, 0));
  // Moving a held clock changes nothing until frames run and the countdown looks at the time
  // again.
  home.game.Step(120);
  EXPECT_EQ(record->currentLives, 4);
  // The refills owed at 13:45 are those of 12:10, 12:40, 13:10 and 13:40. The next date follows
  // from the saved one and not from the moment of waking, so it is 14:10 and not 14:15.
  EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 14, 10, 0));
  EXPECT_EQ(home.TimerText(), "25:00");
}

TEST(HomeLives, ALifeRefillsByTheSecondOnScreen) {
  HomeGame home(R"({"currentLives": 3, "dateWhenNeededAlife": "2030-01-07T12:00:02"})");
  EXPECT_EQ(home.TimerText(), "00:02");
  home.game.HoldClock(false);
  // Three seconds take the clock to 12:00:03. The refill falls at 12:00:02 and sets the next for
  // 12:30:02, which leaves 29:59; with four lives of five the countdown goes on.
  home.game.Step(60 * 3);
  EXPECT_EQ(Service<GameData>()->currentLives, 4);
  EXPECT_EQ(InventoryPanel::Instance->livesCountText->text, "4");
  EXPECT_EQ(home.TimerText(), "29:59");
}

TEST(HomePlay, ThePlayButtonTakesOneLifeOnceAndLeavesForTheLevel) {
  HomeGame home(R"({"currentLives": 5})");
  const Ref<GameData> record = Service<GameData>();
  home.Tap("PlayLevel");
  // A second tap during the fade takes nothing more.
  home.game.Touch(TouchPhase::Down, CentreOf(home.game.Ui().Node("PlayLevel")));
  // Down and up are both sent before the single frame below, so the second tap lands while the
  // fade is still running and the checks see the state before the level loads.
  home.game.Touch(TouchPhase::Up, CentreOf(home.game.Ui().Node("PlayLevel")));
  home.game.Step();
  EXPECT_EQ(record->currentLives, 4);
  // The loss from five lives starts the refill at the held noon plus 30 minutes.
  EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 12, 30, 0));
  EXPECT_TRUE(Service<BlackoutFader>()->isLoadingScene);
  home.game.Step(150);
  EXPECT_EQ(home.game.Ui().scene, "Game");
  // Checked again after the load, since entering the level must not charge a second life.
  EXPECT_EQ(record->currentLives, 4);
  // The level has an overlay of its own, and the main menu's queue was emptied on the way.
  ASSERT_TRUE(EffectsPanel::Instance);
  // Comparing the scene tells the level's own overlay from one left over from the main menu.
  EXPECT_EQ(EffectsPanel::Instance->node->GetScene(), Scenes::Named("Game"));
  ASSERT_TRUE(PopupListSystem::Instance);
  EXPECT_TRUE(PopupListSystem::Instance->Actions().empty());
}

TEST(HomePlay, WithoutALifeThePlayButtonOpensTheLivesPopup) {
  HomeGame home(R"({"currentLives": 0, "dateWhenNeededAlife": "2030-01-07T12:20:00", "coins": 100})");
  // Waiting popups go even when the tap leads nowhere but to the lives.
  bool isGiftShown = false;
  // The flag and the queue are both checked below: an unset flag alone would also fit an action
  // that is still waiting its turn.
  PopupListSystem::Instance->AddPopupAction(PopupType::DailyGift, [&isGiftShown] { isGiftShown = true; });
  home.Tap("PlayLevel");
  home.game.Step(60);
  EXPECT_FALSE(Service<BlackoutFader>()->isLoadingScene);
  EXPECT_FALSE(isGiftShown);
  EXPECT_TRUE(PopupListSystem::Instance->Actions().empty());
  // Asserted first because the lines below look for nodes that belong to this popup.
  ASSERT_THAT(home.game.Ui().screens, testing::Contains("MoreLivesNavBarScreen"));
  // Five missing lives at 10 coins each; the popup's countdown follows the top bar's.
  EXPECT_EQ(home.game.Ui().Node("Timer").text, "20:00");
  home.Tap("Refill");
  home.game.Step(60);
  const Ref<GameData> record = Service<GameData>();
  EXPECT_EQ(record->currentLives, 5);
  EXPECT_EQ(record->coins, 50);
  EXPECT_THAT(home.game.Ui().screens, testing::Not(testing::Contains("MoreLivesNavBarScreen")));
  // At five lives there is nothing to count down to, so the label shows a word in place of a time.
  EXPECT_EQ(home.TimerText(), "FULL");
  EXPECT_EQ(InventoryPanel::Instance->coinsCountText->text, "50");
}

TEST(HomeLives, AVideoGivesOneLifeAndShortCoinsLeadToTheShop) {
  HomeGame home(R"({"currentLives": 2, "dateWhenNeededAlife": "2030-01-07T12:20:00", "coins": 20})");
  const Ref<GameData> record = Service<GameData>();
  home.Tap("LivesButton");
  home.game.Step(60);
  // Throws away what start-up and opening the popup have reported, so the list read after the
  // video holds just the video's own events.
  home.game.TakeEvents();
  home.Tap("+1 Life");
  // Four seconds leave room for the video to play, the life to be granted and the popup to close.
  home.game.Step(60 * 4);
  EXPECT_EQ(record->currentLives, 3);
  EXPECT_THAT(home.game.Ui().screens, testing::Not(testing::Contains("MoreLivesNavBarScreen")));
  std::vector<std::string> designs;
  std::vector<std::string> energy;
  for (const Json::Value& event : home.game.TakeEvents()) {
    if (event["type"] == "design") designs.push_back(event["name"].get<std::string>());
    if (event["type"] == "transaction") energy.push_back(event["subPlacement"].get<std::string>());
  }
  EXPECT_THAT(designs, testing::Contains("Life Refill Use:Level 1:RV"));
  // Compared as a whole list, so a life reported twice would fail as surely as one not reported.
  EXPECT_EQ(energy, std::vector<std::string>{"RV"});

  // Two missing lives cost 20 coins; with 20 the refill goes through, with fewer it leads to the shop.
  record->AddCoins(-1);
  home.Tap("LivesButton");
  home.game.Step(60);
  home.Tap("Refill");
  home.game.Step(60);
  EXPECT_EQ(record->currentLives, 3);
  // After the video three lives are left, so two are missing and cost 20. One coin was taken from
  // the 20, and the refused refill must leave both the 19 coins and the lives as they were.
  EXPECT_EQ(record->coins, 19);
  EXPECT_EQ(Ombrelix::NavBar::Instance->CurrentPage, 0);
  EXPECT_THAT(home.game.Ui().nodes, testing::Contains(testing::Field(&UI::InspectedElement::text, "Need More Coins")));
}

TEST(HomeLives, TheLivesEntryWithFullLivesOnlySaysSo) {
  HomeGame home(R"({"currentLives": 5})");
  home.Tap("LivesButton");
  // Short enough that the toast is still on screen, as toasts remove themselves within about three
  // seconds.
  home.game.Step(20);
  EXPECT_THAT(home.game.Ui().screens, testing::Not(testing::Contains("MoreLivesNavBarScreen")));
  const std::vector<UI::InspectedElement> nodes = home.game.Ui().nodes;
  EXPECT_THAT(nodes, testing::Contains(testing::Field(&UI::InspectedElement::text, "Your lives are full")));
}

TEST(HomeCoins, TheCoinCounterCountsUpAndEndsOnTheBalance) {
  HomeGame home(R"({"coins": 100})");
  const Ref<InventoryManager> wallet = Service<InventoryManager>();
  const Ref<Label> label = InventoryPanel::Instance->coinsCountText;
  EXPECT_EQ(label->text, "100");
  wallet->AddCoins(50, true);
  // A quarter of a second lands inside the count from 100 to 150. The checks ask for a value
  // strictly between the two, so a label that jumps straight to the end fails.
  home.game.Step(15);
  const int midway = std::stoi(label->text);
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 150);
  home.game.Step(30);
  EXPECT_EQ(label->text, "150");

  // A reward added quietly is shown by its fly-in. Two overlapping ones, of amounts that are no multiple of 5,
  // still end on the balance.
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  wallet->AddCoins(33, CurrencyUsed::Non, {}, PlacementType::Gift, {}, false, {}, 0, 0, false);
  // Integer division gives 6 icons of 5, which carry 30 of the 33 coins; the next call gives 2
  // icons that carry 10 of 12. Icons alone would leave the label at 190, so the last 5 must come
  // from settling on the balance of 195.
  effects->DoCoinsAnimation(33 / 5, 0, 0, InventoryPanel::Instance->coinsIcon, label, 5);
  // A third of a second keeps the first icons in flight when the second batch starts, which is
  // what makes the two overlap.
  home.game.Step(20);
  wallet->AddCoins(12, CurrencyUsed::Non, {}, PlacementType::Gift, {}, false, {}, 0, 0, false);
  effects->DoCoinsAnimation(12 / 5, 0, 0, InventoryPanel::Instance->coinsIcon, label, 5);
  home.game.Step(60 * 3);
  EXPECT_EQ(label->text, "195");
  EXPECT_EQ(Service<GameData>()->coins, 195);
}

TEST(HomeLives, ALossFromFullStartsTheRefillAndInfiniteLivesCostNothing) {
  HomeGame home(R"({"currentLives": 5})");
  const Ref<LivesManager> lives = Service<LivesManager>();
  const Ref<GameData> record = Service<GameData>();
  lives->AddLives(-1);
  EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 12, 30, 0));
  home.game.SetClock(DateTime(2030, 1, 7, 12, 10, 0));
  lives->AddLives(-1);
  // A second loss before the first refill keeps the date already running.
  EXPECT_EQ(record->currentLives, 3);
  // Ten minutes have passed since the first loss, so a date set anew would read 12:40 here.
  EXPECT_EQ(record->dateWhenNeededAlife, DateTime(2030, 1, 7, 12, 30, 0));

  // Grants add up: 2 days and 5 hours, shown as the days to come and the sign in place of the count.
  lives->SetTemporaryInfiniteLives(24);
  lives->SetTemporaryInfiniteLives(29);
  // The second grant extends the first: 24 and 29 hours make 53, and 53 hours after 12:10 on the
  // 7th is 17:10 on the 9th.
  EXPECT_EQ(record->dateToTurnOffInfiniteLives, DateTime(2030, 1, 9, 17, 10, 0));
  lives->AddLives(-1);
  EXPECT_EQ(record->currentLives, 3);
  // Full has two meanings here: five lives, or an infinite period still running. The count itself
  // stays at three, and the loss above was not charged.
  EXPECT_TRUE(lives->IsLivesFull());
  InventoryPanel::Instance->UpdateLivesUI();
  home.game.Step(2);
  // Two days and five hours are rounded up to whole days.
  EXPECT_EQ(home.TimerText(), "3 Days");
  EXPECT_FALSE(InventoryPanel::Instance->livesCountText->node->IsActiveSelf());
  EXPECT_TRUE(InventoryPanel::Instance->livesinfiniteSign->IsActiveSelf());
}

TEST(HomeLives, WithEnergyOnTheLivesAndThePlayButtonsStayHidden) {
  // Passing a remote record replaces the default one, and with it the switch that keeps the daily
  // gift off. That does no harm here, as this test taps nothing.
  HomeGame home(R"({"currentLives": 5})", R"({"EnergyConfig": {"EnergySystemEnabled": true}})");
  EXPECT_FALSE(InventoryPanel::Instance->livesPanel->IsActiveSelf());
  EXPECT_THAT(home.game.Ui().nodes,
              testing::Not(testing::Contains(testing::Field(&UI::InspectedElement::name, "PlayLevel"))));
}

// Starts the driver by itself because HomeGame puts a GameData record in the store, and a new
// player must have none.
TEST(HomeCoins, ABrandNewPlayerGetsTheStartingCoinsOnce) {
  const ErrorTrap log;
  const TempFolder data;
  const std::string remote = data.Write("remote.json", R"({"GeneralSettingsConfig": {"initialOwnedCoins": 200}})");
  for (int run = 0; run < 2; ++run) {
    // The driver ends with each pass while the folder stays, so the second run starts from what
    // the first one left there. Granting the coins again would show 400.
    PlaytestDriver game({.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = remote}, .canDraw = false});
    game.Step(kStartFrames);
    ASSERT_EQ(game.Ui().scene, "MainMenu");
    EXPECT_EQ(Service<GameData>()->coins, 200) << "run " << run;
    EXPECT_EQ(InventoryPanel::Instance->coinsCountText->text, "200") << "run " << run;
  }
}

TEST(HomeCoins, ATrackedAddReportsItsPlaceAndAVideoAlwaysAsRV) {
  HomeGame home(R"({"coins": 40})");
  const Ref<InventoryManager> wallet = Service<InventoryManager>();
  home.game.TakeEvents();
  wallet->AddCoins(60, CurrencyUsed::Non, {}, PlacementType::DailyGift, {}, true, "Doubled", 0, 0, false);
  wallet->AddCoins(-30, CurrencyUsed::Coin, {}, PlacementType::Booster, {}, false, "Bomb", 0, 0, true);
  // One frame is run before the events are collected, so that both adds have been reported.
  home.game.Step();
  std::vector<std::pair<std::string, int>> transactions;
  for (const Json::Value& event : home.game.TakeEvents()) {
    if (event["type"] == "transaction") {
      transactions.emplace_back(event["subPlacement"].get<std::string>(), event["balance"].get<int>());
    }
  }
  // The balance sent is the one after the change: 40 + 60 = 100, then 100 - 30 = 70. The first add
  // names its place "Doubled", but its video flag wins and it is reported as "RV".
  EXPECT_EQ(transactions, (std::vector<std::pair<std::string, int>>{{"RV", 100}, {"Bomb", 70}}));
  EXPECT_EQ(wallet->GetCoins(), 70);

  // An upgrade with exactly its price in coins leaves none; the next costs more than is left.
  const Ref<UpgradeManager> upgrades = Service<UpgradeManager>();
  // Brings the 70 coins down to 40, exactly the price of the first upgrade, to test the boundary
  // where price and balance are equal.
  wallet->AddCoins(-30, true);
  EXPECT_EQ(upgrades->GetUpgradeCost(), 40);
  EXPECT_TRUE(upgrades->Upgrade());
  EXPECT_EQ(wallet->GetCoins(), 0);
  EXPECT_EQ(upgrades->GetUpgradeCost(), 113);
  EXPECT_EQ(upgrades->GetTapReward(), 21);
  // With 0 coins against a price of 113 the call returns false, and the caller must look at that
  // result to know whether anything was bought.
  EXPECT_FALSE(upgrades->Upgrade());
  EXPECT_EQ(upgrades->GetUpgradeAmount(), 2);
}

TEST(HomeCoins, ASecondChangeCountsUpFromItsOwnStartingBalance) {
  HomeGame home(R"({"coins": 100})");
  const Ref<InventoryManager> wallet = Service<InventoryManager>();
  const Ref<Label> label = InventoryPanel::Instance->coinsCountText;
  wallet->AddCoins(50, true);
  home.game.Step(10);
  ASSERT_LT(std::stoi(label->text), 150);
  wallet->AddCoins(50, true);
  home.game.Step(2);
  // The first count was still short of 150 when the second change came. The new one starts from
  // 150, the balance before its own 50 coins, so two frames are enough to carry the label there.
  EXPECT_GE(std::stoi(label->text), 150);
  home.game.Step(40);
  EXPECT_EQ(label->text, "200");
}

// How many copies of the template the overlay has made and not yet destroyed.
int CopiesOf(Ref<Node> elementTemplate) {
  int copies = 0;
  for (const Ref<Node> child : elementTemplate->Parent()->Children()) {
    // Copies are made beside their template and keep its name, so the template itself has to be
    // left out and the name tells its copies from those of other templates.
    if (child != elementTemplate && child->Name() == elementTemplate->Name()) ++copies;
  }
  return copies;
}

TEST(HomeEffects, FlyInsCapTheirIconsButNotTheirTotal) {
  HomeGame home(R"({})");
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  const Ref<Label> label = InventoryPanel::Instance->livesTimerText;

  label->text = "7";
  effects->DoHeartAnimation(0, 0, 0, {}, label);
  home.game.Step(2);
  // A fly-in of nothing must make no icon and must not touch the label, which is why the label
  // starts at a value it would not have by chance.
  EXPECT_EQ(CopiesOf(effects->heartElement), 0);
  EXPECT_EQ(label->text, "7");

  // Energy caps its count before the fly-in: 40 show as 25 icons, each adding 1.
  label->text = "0";
  effects->DoEnergyAnimation(40, 0, 0, {}, label);
  home.game.Step(2);
  EXPECT_EQ(CopiesOf(effects->element), 25);
  home.game.Step(60 * 4);
  EXPECT_EQ(CopiesOf(effects->element), 0);
  // The cap on energy does cut the total: 25 icons of 1 leave 25 and not 40, unlike the coins
  // below.
  EXPECT_EQ(label->text, "25");

  // Past the limit the icons carry more each, so the label ends on the whole amount: 200 coins in 50 icons.
  label->text = "0";
  effects->DoCoinsAnimation(200, 0, 0, {}, label, 1);
  home.game.Step(2);
  // Counted after two frames, when the icons exist but none has landed. With 50 icons for 200
  // coins each one carries 4.
  EXPECT_EQ(CopiesOf(effects->coinElement), EffectsPanel::kIconsLimit);
  home.game.Step(60 * 4);
  EXPECT_EQ(label->text, "200");

  // A gem counter keeps what follows its "/".
  label->text = "3/10";
  effects->DoGemAnimation(1, 0, 0, {}, label, 1, false);
  home.game.Step(60 * 2);
  // The number before the slash goes up by the single gem, and the 10 after it stays as text.
  EXPECT_EQ(label->text, "4/10");
}

TEST(HomeEffects, AToastShownTwiceShowsTwoCopiesThatGoByThemselves) {
  HomeGame home(R"({})");
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  effects->ShowNotEnoughCoinsMessage();
  home.game.Step(5);
  effects->ShowNotEnoughCoinsMessage();
  home.game.Step(5);
  // Five frames apart, the second toast neither replaces the first nor is swallowed by it.
  EXPECT_EQ(CopiesOf(effects->errorMessageEffect), 2);
  home.game.Step(60 * 3);
  EXPECT_EQ(CopiesOf(effects->errorMessageEffect), 0);
}

// The text on the newest copy the overlay has made of the template.
std::string NewestCopyText(Ref<Node> elementTemplate) {
  std::string text;
  for (const Ref<Node> child : elementTemplate->Parent()->Children()) {
    if (child == elementTemplate || child->Name() != elementTemplate->Name()) continue;
    // There is no early exit, so a later sibling overwrites an earlier one and the last copy wins.
    // With no copy at all the result is an empty string.
    if (const Ref<MessageEffect> effect = child->Get<MessageEffect>()) text = effect->text->text;
  }
  return text;
}

TEST(HomeEffects, ErrorToastsSpeakThePlayersLanguage) {
  HomeGame home(R"({})");
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  // Switched after the game has started, so the toasts have to look up their text when they are
  // shown.
  Service<Localization>()->SetLanguage("DE", true);
  // Member function pointers let one loop call the different show methods and pair each with its
  // text.
  const std::pair<void (EffectsPanel::*)(), const char*> cases[] = {
      {&EffectsPanel::ShowNotEnoughCoinsMessage, "Mehr Münzen nötig"},
      {&EffectsPanel::ShowNoAdReady, "Versuch es gleich noch mal, die Werbung wird geladen"},
      {&EffectsPanel::ShowHeartsFullErrorMessage, "Deine Leben sind voll"},
  };
  for (const auto& [show, german] : cases) {
    ((*effects).*show)();
    home.game.Step(2);
    // Earlier toasts are still up two frames later, so the newest copy has to be read and not just
    // the first one found.
    EXPECT_EQ(NewestCopyText(effects->errorMessageEffect), german);
  }
}

TEST(HomeEffects, ForcedBubblesAreSavedAndCountedUpOnTheTopBar) {
  HomeGame home(R"({"totalCollectedBubbles": 7})");
  const Ref<HomeNavBarScreen> screen = HomeNavBarScreen::Instance;
  // The label counts up from the text it holds, so it is given the saved 7 as its starting point.
  screen->specialCurrency1Text->text = "7";
  screen->ForceAddSpecialCurrency1();
  // The 100 bubbles are in the record before a single frame has run; the icons only bring the
  // label after it.
  EXPECT_EQ(Service<GameData>()->totalCollectedBubbles, 107);
  home.game.Step(2);
  // Twenty icons share the 100 bubbles, so each adds 5 on the way from 7 to 107.
  EXPECT_EQ(CopiesOf(EffectsPanel::Instance->specialCurrencyElement), 20);
  home.game.Step(60 * 4);
  EXPECT_EQ(screen->specialCurrency1Text->text, "107");
}

TEST(HomeAvatar, TheProfileButtonShowsOnlyWithTheAvatarSystem) {
  for (const bool isOn : {true, false}) {
    HomeGame home(R"({})", std::string(R"({"DailyGiftConfig": {"dailyGiftEnabled": false}, "AvatarSystemConfig": )") +
                               R"({"avatarSystemEnabled": )" + (isOn ? "true" : "false") + "}}");
    const Ref<AvatarCustomizationIndicatorController> avatar = AvatarCustomizationIndicatorController::Instance();
    // The controller must be found in both cases: switching the system off hides its parent node
    // and does not remove the controller.
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->node->Parent()->IsActiveSelf(), isOn) << isOn;
  }
}

// A level with what the play button should show for it. The caption holds a line break before the
// difficulty, and a normal level has neither that second line nor a badge.
struct CaptionCase {
  int level;
  const char* caption;
  LevelDifficultyTypes type;
  bool isHardBadge;
  bool isSuperHardBadge;
};

TEST(HomePlay, ThePlayButtonNamesTheLevelAndItsDifficulty) {
  const CaptionCase cases[] = {
      {7, "Level 7", LevelDifficultyTypes::Normal, false, false},
      {105, "Level 105\nHard", LevelDifficultyTypes::Hard, true, false},
      {113, "Level 113\nSuper Hard", LevelDifficultyTypes::SuperHard, false, true},
  };
  for (const CaptionCase& c : cases) {
    HomeGame home(R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": )" + std::to_string(c.level) +
                  "}");
    const Ref<HomeNavBarScreen> screen = HomeNavBarScreen::Instance;
    EXPECT_EQ(screen->playButtonDioramaText->text, c.caption) << c.level;
    EXPECT_EQ(Service<LevelManager>()->currentlevelDifficultyType, c.type) << c.level;
    EXPECT_EQ(screen->playButtonWithLevelHardLabel->IsActiveSelf(), c.isHardBadge) << c.level;
    EXPECT_EQ(screen->playButtonWithLevelSuperHardLabel->IsActiveSelf(), c.isSuperHardBadge) << c.level;
  }
}

TEST(HomeLives, InALevelTheLivesPopupCountsDownByItself) {
  HomeGame home(R"({"currentLives": 5})");
  home.Tap("PlayLevel");
  home.game.Step(150);
  ASSERT_EQ(home.game.Ui().scene, "Game");
  home.game.TakeEvents();
  // Looked up after the level has loaded, so that the popup opens in the frame of the scene now on
  // screen.
  const Ref<Ombrelix::UIFrame> frame = FindComponent<Ombrelix::UIFrame>();
  ASSERT_TRUE(frame);
  frame->Open<MoreLivesNavBarScreen>();
  home.game.Step(30);
  // No top bar here: the lives routine writes into the popup's own countdown.
  EXPECT_EQ(home.game.Ui().Node("Timer").text, "30:00");
  home.game.HoldClock(false);
  home.game.Step(90);
  // Ninety frames are a second and a half, which leaves 29:58.5, shown without its fraction.
  // Stopping between two whole seconds keeps the text away from the moment it changes.
  EXPECT_EQ(home.game.Ui().Node("Timer").text, "29:58");
  std::vector<std::string> designs;
  for (const Json::Value& event : home.game.TakeEvents()) {
    if (event["type"] == "design") designs.push_back(event["name"].get<std::string>());
  }
  // The same popup reports where it was opened from, here the level and not the home tab.
  EXPECT_THAT(designs, testing::Contains("Life Refill Open:Level 1:InGame"));
}

// A remote record with the button it should pick. The lift is what the plain button's height gains
// over its resting place, in the units of its anchored position.
struct PlayButtonCase {
  const char* name;
  const char* remote;
  bool isPlainShown;
  bool isLevelShown;
  float lift;
  // The map under the button: the gallery's horizontal one in place of the vertical one.
  bool isHorizontalMap;
};

TEST(HomePlay, TheRemoteSettingsPickThePlayButtonAndWhereItStands) {
  float restY = 0;
  {
    const HomeGame plain(R"({})", R"({"DioramaConfig": {"DioramaEnabled": false}})");
    // The resting height is measured from a game and not written down, so a change of layout does
    // not break the cases; they fix just the distance from it.
    restY = RectOf(HomeNavBarScreen::Instance->playButton)->AnchoredPosition().y;
  }
  const PlayButtonCase cases[] = {
      {"city", "{}", false, true, 0, false},
      {"saga map", R"({"DioramaConfig": {"DioramaEnabled": false}})", true, false, 0, false},
      // The horizontal map of the gallery lies under the button.
      {"gallery", R"({"DioramaConfig": {"DioramaEnabled": false}, "GallerySettingsConfig": {"GalleryEnabled": true}})",
       true, false, 100, true},
      // The city's button names the level; the gallery moves only the plain one.
      {"gallery and city", R"({"GallerySettingsConfig": {"GalleryEnabled": true}})", false, true, 0, false},
  };
  for (const PlayButtonCase& c : cases) {
    HomeGame home(R"({})", c.remote);
    const Ref<HomeNavBarScreen> screen = HomeNavBarScreen::Instance;
    EXPECT_EQ(screen->playButton->IsActiveSelf(), c.isPlainShown) << c.name;
    EXPECT_EQ(screen->playButtonWithLevel->IsActiveSelf(), c.isLevelShown) << c.name;
    // Checked on the plain button even where it is hidden, which shows that the gallery leaves it
    // alone while the city is on.
    EXPECT_EQ(RectOf(screen->playButton)->AnchoredPosition().y, restY + c.lift) << c.name;
    // The screen points its current map at one of its maps, so comparing the pointers tells which
    // was picked, in the cases that expect the horizontal one and in those that do not.
    EXPECT_EQ(screen->_sagamap.Get() == screen->_sagamapHorizontal.Get(), c.isHorizontalMap) << c.name;
    if (c.isHorizontalMap) {
      EXPECT_TRUE(screen->_sagamap->node->IsActive()) << c.name;
      EXPECT_EQ(NewSagaMap::Instance().Get(), screen->_sagamapHorizontal.Get()) << c.name;
      EXPECT_FALSE(screen->_sagamap->Stages.empty()) << c.name;
    }
  }
}

// The tower field is a piece of JSON spliced in behind the first setting, so it has to be empty or
// begin with a comma.
struct TowerCase {
  const char* name;
  const char* save;
  const char* tower;
  const char* caption;
};

TEST(HomePlay, ThePlayButtonOffersTheTowerOnItsLevelsUntilItIsPlayedOrSkipped) {
  const TowerCase cases[] = {
      {"first level", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 1})", "",
       "Zodiz Erovavaz"},
      {"first level, not at the start", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 1})",
       R"(, "isShowTowerMinigameAtStart": false)", "Level 1"},
      {"every tenth", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 20})", "",
       "Zodiz Erovavaz"},
      {"between", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 17})", "", "Level 17"},
      {"skipped",
       R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 20, "isSkippedTowerMinigame": true})",
       "", "Level 20"},
      {"finished",
       R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 30, "isFinishedTowerMinigame": true})",
       "", "Level 30"},
      // A frequency of 0 never matches.
      {"no frequency", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 20})",
       R"(, "frequency": 0)", "Level 20"},
      {"frequency switched off", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 17})",
       R"(, "frequency": -1)", "Level 17"},
  };
  for (const TowerCase& c : cases) {
    HomeGame home(c.save, std::string(R"({"TowerMinigameConfig": {"isUseTowerMinigame": true)") + c.tower + "}}");
    const Ref<HomeNavBarScreen> screen = HomeNavBarScreen::Instance;
    EXPECT_EQ(screen->playButtonDioramaText->text, c.caption) << c.name;
    // The expected status is derived from the caption, so a new case needs no flag of its own, but
    // its caption must match the tower's name exactly.
    EXPECT_EQ(screen->isShowingMinigameStatus, std::string(c.caption) == "Zodiz Erovavaz") << c.name;
  }
}

// What the record should hold right after the tap. The saves name no lives unless the case is
// about having none, so a play leaves 4 of the starting 5.
struct CooldownCase {
  const char* name;
  const char* save;
  int lives;
  int challengeCooldown;
  int specialCooldown;
};

TEST(HomePlay, APlayCountsTheCalendarCooldownsFromTheirLevelsButNotWithoutALife) {
  const CooldownCase cases[] = {
      {"before both", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 15})", 4, 0, 0},
      {"daily challenge open", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 16})", 4, 1, 0},
      {"both open", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 22})", 4, 1, 1},
      {"no life",
       R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 22, "currentLives": 0, "dateWhenNeededAlife": "2030-01-07T12:20:00"})",
       0, 0, 0},
  };
  for (const CooldownCase& c : cases) {
    HomeGame home(c.save);
    home.Tap("PlayLevel");
    const Ref<GameData> record = Service<GameData>();
    EXPECT_EQ(record->currentLives, c.lives) << c.name;
    // The daily challenge counts from level 16 and the special level from a later one, reached by
    // 22. The last case is also at level 22, so its zeros come from the missing life and not from
    // the level.
    EXPECT_EQ(record->currentDailyChallengePopupCoolDown, c.challengeCooldown) << c.name;
    EXPECT_EQ(record->currentSpecialLevelPopupCoolDown, c.specialCooldown) << c.name;
  }
}

TEST(HomeQueue, LeavingTheMainMenuByAnyRoadDropsItsWaitingPopups) {
  HomeGame home(R"({})");
  const Ref<PopupListSystem> queue = PopupListSystem::Instance;
  int shown = 0;
  queue->AddPopupAction(PopupType::DailyGift, [&shown] { ++shown; });
  queue->AddPopupAction(PopupType::DailyChallenge, [&shown] { ++shown; });
  // One frame past the queue's delay runs the first action and leaves the second waiting, so the
  // scene change meets a queue that is half done.
  home.game.Step(PopupListSystem::kFramesToStartExecuting + 1);
  ASSERT_EQ(shown, 1);
  // As the race does when it takes the player to its own scene.
  Scenes::Load("Game");
  home.game.Step(2);
  EXPECT_EQ(PopupListSystem::Instance, queue);
  EXPECT_TRUE(queue->Actions().empty());
  // Nothing in this test reports the first popup as closed, so leaving the scene has to lower the
  // flag itself.
  EXPECT_FALSE(queue->isMakingAction);
  home.game.Step(60);
  // A further second gives a surviving action time to run; the count staying at 1 shows that the
  // second was really dropped.
  EXPECT_EQ(shown, 1);
}

TEST(HomeLives, TheCountdownOutlivesTheLabelsItWasGiven) {
  HomeGame home(R"({"currentLives": 3, "dateWhenNeededAlife": "2030-01-07T12:00:02"})");
  const Ref<Node> gone = NewNode("GoneScreen");
  // The second label's node is a child of the first's, so the one Destroy below takes both away
  // while the countdown still has them as its targets.
  Service<LivesManager>()->UpdateLivesUI(gone->Add<Label>(), NewNode("GoneCount", gone)->Add<Label>());
  Destroy(gone);
  home.game.HoldClock(false);
  // Ticks and the refill that ends them, with nowhere left to write.
  home.game.Step(60 * 3);
  EXPECT_EQ(Service<GameData>()->currentLives, 4);
  // The right number of lives is not enough: a tick that wrote to a destroyed label would leave an
  // error in the trap.
  EXPECT_TRUE(home.log.TakeErrors().empty());
}

bool Overlap(const Vec4& a, const Vec4& b) {
  // The first two components are a corner and the last two the size. The comparisons are strict,
  // so rectangles that share just an edge stand clear: one from 0 to 10 and one starting at 10
  // fail 10 < 10.
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// The piggy bank, the weekly quests and the diorama's stars each stand clear of the others, on the city and on the
// saga map, so that the bank's coins and the stars can be read and each button takes its own taps.
TEST(HomeColumns, TheLeftColumnStacksItsButtonsClearOfTheStarCounter) {
  // The episode race's offer would cover the columns.
  for (const std::string remote :
       {R"({"EpisodeRaceConfig": {"EpisodeRace": false}})",
        R"({"DioramaConfig": {"DioramaEnabled": false}, "EpisodeRaceConfig": {"EpisodeRace": false}})"}) {
    // The coins in the save fill the piggy bank, and both it and the quests have to be there at
    // this level before their places can be compared.
    HomeGame home(R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 12, "PiggyBankCoins": 300})",
                  remote);
    const UI::InspectedElement piggy = home.game.Ui().Node("PiggyBank");
    const UI::InspectedElement quests = home.game.Ui().Node("QuestsButton");
    // Asserted before the comparison, since the distance between buttons that take no taps would
    // prove nothing.
    ASSERT_TRUE(piggy.pressable) << remote;
    ASSERT_TRUE(quests.pressable) << remote;
    EXPECT_FALSE(Overlap(piggy.rect, quests.rect)) << remote;
    for (const UI::InspectedElement& node : home.game.Ui().nodes) {
      // Node names can repeat across screens, so the screen is matched too and just the home tab's
      // star counter is compared.
      if (node.name == "Stars" && node.screen == "HomeNavBarScreen") {
        EXPECT_FALSE(Overlap(piggy.rect, node.rect)) << remote;
      }
    }
  }
}

}  // namespace
}  // namespace popcomb
