// A level must always be able to go on. Each case starts one kind of level from the play button, with a remote
// switch or none, and touches at random with its own seeded source: taps and drags over the field, taps on whatever
// button a finger would reach (the booster bar, the swap button, the buttons of an open offer), and waits. Whenever
// all has come to rest in play, the cannon owes no shot and either a shot would fire (the loaded ball, or a chosen
// booster ball) or an offer is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "shooting/cannon_manager.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

const DateTime kNoon(2030, 1, 7, 12, 0, 0);
constexpr int kSecond = 60;
constexpr int kActions = 240;
// How long a level may take to come to rest after a touch: a ghost may walk a long way, move after move.
constexpr int kRestCapFrames = 20 * kSecond;

// The screens that leave the player a way on when no shot would fire.
constexpr std::string_view kOffers[] = {"MoreMovesPopup", "OpenLockForFreePopup", "LivesPopup"};
// The booster bar's buy and hint panels, which show as nodes over the level.
constexpr std::string_view kOfferNodes[] = {"BuyBooster", "BoosterHint"};
// Buttons that take the player out of the level rather than on in it.
constexpr std::string_view kLeaving[] = {"Pause", "Settings", "Home", "Quit"};

struct ChaosCase {
  std::string name;
  // The save's level, counted from 1 in the played folder.
  int level = 1;
  std::string remote;
  unsigned seed = 1;
  // The list the remote file names: the save must name it too, or the game starts that list from its first level.
  std::string folder = "LV5";
};

void PrintTo(const ChaosCase& params, std::ostream* out) { *out << params.name << " seed " << params.seed; }

std::string Remote(std::string_view members) {
  // The daily gift's popup and the episode race's offer would take the first tap on the home tab.
  return fmt::format(
      R"({{ "Platform": {{ "startDelay": 0, "showAds": false }}, "DailyGiftConfig": {{ "dailyGiftEnabled": false }}, )"
      R"("EpisodeRaceConfig": {{ "EpisodeRace": false }}{}{} }})",
      members.empty() ? "" : ", ", members);
}

class ChaosJourney : public testing::TestWithParam<ChaosCase> {
 protected:
  ChaosJourney()
      : game({.game = {.engine = {.dataFolder = data.Path()},
                       .remoteFile = data.Write("remote.json", GetParam().remote)},
              .now = kNoon,
              .store = Stored(GetParam().level, GetParam().folder),
              .canDraw = false}),
        random(GetParam().seed) {
    game.HoldClock(true);
    game.Step(2 * kSecond);
  }

  static std::vector<Store::Entry> Stored(int level, const std::string& folder) {
    std::vector<Store::Entry> entries{
        {"GameData",
         fmt::format(
             R"({{"playerData": {{"NameIntroductionPanelShown": true}}, "currentlevel": {}, "currentlevelIndexInFolder": {}, "currentLoadedLevelFolder": "{}",
                                    "coins": 2000,
                                    "currentLives": 5, "booster1Count": 3, "booster2Count": 3, "booster3Count": 3,
                                    "booster4Count": 3, "booster5Count": 3}})",
             level, level - 1, folder)}};
    for (int slot = 1; slot <= 5; ++slot) entries.push_back({fmt::format("Booster{}Tutorial", slot), 1});
    // The remove-ads offer has just been seen, so it does not open over the home tab.
    entries.push_back({"SessionRemoveAdsCounter", 0});
    for (Store::Entry& entry : PiggyBankSettled()) entries.push_back(std::move(entry));
    return entries;
  }

  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

  std::vector<UI::InspectedElement> PressableButtons() const {
    std::vector<UI::InspectedElement> found;
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      const bool leaves = std::any_of(std::begin(kLeaving), std::end(kLeaving),
                                      [&](std::string_view name) { return node.name == name; });
      if (node.pressable && !leaves) found.push_back(node);
    }
    return found;
  }

  void Tap(Vec2 at, int holdFrames) {
    game.Touch(TouchPhase::Down, at);
    game.Step(holdFrames);
    game.Touch(TouchPhase::Up, at);
    game.Step();
  }

  // One random thing a player might do; returns what it was.
  std::string Act() {
    const float width = 540;
    const float height = 960;
    const int choice = Below(10);
    if (choice < 4) {
      const std::vector<UI::InspectedElement> buttons = PressableButtons();
      if (!buttons.empty()) {
        const UI::InspectedElement& button = buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))];
        Tap(CentreOf(button), 1 + Below(4));
        return fmt::format("tap {} ({:.0f},{:.0f})", button.name, CentreOf(button).x, CentreOf(button).y);
      }
    }
    if (choice < 7) {
      const Vec2 at(Between(10, width - 10), Between(80, height - 80));
      Tap(at, 1 + Below(6));
      return fmt::format("tap ({:.0f},{:.0f})", at.x, at.y);
    }
    if (choice < 9) {
      Vec2 at(Between(10, width - 10), Between(80, height - 80));
      const std::string start = fmt::format("drag ({:.0f},{:.0f})", at.x, at.y);
      game.Touch(TouchPhase::Down, at);
      game.Step();
      const int moves = 1 + Below(8);
      for (int i = 0; i < moves; ++i) {
        at = Vec2(std::clamp(at.x + Between(-80, 80), 1.0f, width - 1),
                  std::clamp(at.y + Between(-80, 80), 1.0f, height - 1));
        game.Touch(TouchPhase::Move, at);
        game.Step(1 + Below(3));
      }
      game.Touch(TouchPhase::Up, at);
      game.Step();
      return start + fmt::format(" to ({:.0f},{:.0f})", at.x, at.y);
    }
    const int frames = 1 + Below(3 * kSecond);
    game.Step(frames);
    return fmt::format("wait {}", frames);
  }

  // Runs frames until the level has come to rest: nothing falls, the cannon owes no shot and either a shot would
  // fire or an offer waits for the player; or until the level has left play, or the cap is reached.
  std::optional<PlaytestLevel> Rest() {
    std::optional<PlaytestLevel> level = game.Level();
    for (int frame = 0; frame < kRestCapFrames && level && level->state == GameState::InGame && !AtRest(*level);
         ++frame) {
      game.Step();
      level = game.Level();
    }
    return level;
  }

  bool AtRest(const PlaytestLevel& level) const { return level.falling == 0 && CanGoOn(level); }

  // The rule itself: the cannon owes no shot, and a shot would fire or an offer waits.
  bool CanGoOn(const PlaytestLevel& level) const {
    return Pending() == 0 && (level.ready || level.boosterReady || OfferOpen());
  }

  static int Pending() { return CannonManager::Instance ? CannonManager::Instance->GetDelayShotCounter() : 0; }

  bool OfferOpen() const {
    const PlaytestUi ui = game.Ui();
    const bool screen = std::any_of(ui.screens.begin(), ui.screens.end(), [](const std::string& name) {
      return std::find(std::begin(kOffers), std::end(kOffers), name) != std::end(kOffers);
    });
    const bool panel = std::any_of(ui.nodes.begin(), ui.nodes.end(), [](const UI::InspectedElement& node) {
      return std::find(std::begin(kOfferNodes), std::end(kOfferNodes), node.name) != std::end(kOfferNodes);
    });
    return screen || panel;
  }

  std::string Screens() const {
    const PlaytestUi ui = game.Ui();
    std::string shown = fmt::format("{}; nodes:", fmt::join(ui.screens, ", "));
    for (const UI::InspectedElement& node : ui.nodes) {
      shown += fmt::format(" {}{}'{}'", node.name, node.pressable ? "*" : "", node.text);
    }
    return shown;
  }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
  std::mt19937 random;
};

TEST_P(ChaosJourney, EveryRestInPlayLeavesAWayOn) {
  const ChaosCase& params = GetParam();
  const UI::InspectedElement play = game.Ui().Node("PlayLevel");
  Tap(CentreOf(play), 1);
  game.Step(4 * kSecond);
  ASSERT_TRUE(game.Level().has_value()) << "the play button started no level; screens: " << Screens();

  std::vector<std::string> actions;
  for (int i = 0; i < kActions; ++i) {
    actions.push_back(Act());
    const std::optional<PlaytestLevel> level = Rest();
    if (!level || level->state == GameState::Win || level->state == GameState::Lose) break;
    if (level->state != GameState::InGame) continue;
    if (!CanGoOn(*level)) {
      FAIL() << fmt::format(
          "case {} seed {}: stuck after {} actions (pending {}, ready {}, falling {}, screens: {})\n{}", params.name,
          params.seed, actions.size(), Pending(), level->ready, level->falling, Screens(), fmt::join(actions, "\n"));
    }
  }
}

const std::string kTap = Remote(R"("RemoteSettingsConfig": { "TapMechanic": true },
    "ThemesConfig": { "ThemesConfigEnabled": true, "levelsPerTheme": 4 })");
const std::string kPlacement = Remote(R"("RemoteSettingsConfig": { "PlacementMechanic": true },
    "ThemesConfig": { "ThemesConfigEnabled": true, "levelsPerTheme": 4 })");
const std::string kSpecials = Remote(R"("GeneralSettingsConfig": { "levelsControlFolderName": "LongerLevels1" })");

INSTANTIATE_TEST_SUITE_P(
    LevelKinds, ChaosJourney,
    testing::Values(
        ChaosCase{"Saga", 5, Remote(""), 11}, ChaosCase{"Ghost", 23, Remote(""), 23},
        ChaosCase{"Zoned", 21, Remote(""), 21}, ChaosCase{"Puzzle", 22, Remote(""), 22}, ChaosCase{"Tap", 24, kTap, 24},
        ChaosCase{"Placement", 25, kPlacement, 25}, ChaosCase{"Special1", 1, kSpecials, 31, "LongerLevels1"},
        ChaosCase{"Special2", 2, kSpecials, 32, "LongerLevels1"},
        ChaosCase{"Special3", 3, kSpecials, 33, "LongerLevels1"},
        ChaosCase{"Special4", 4, kSpecials, 34, "LongerLevels1"},
        ChaosCase{"Special5", 5, kSpecials, 35, "LongerLevels1"},
        ChaosCase{"Floating", 6, kSpecials, 36, "LongerLevels1"},
        ChaosCase{"Fever", 8, Remote(R"("FeverSettingsConfig": { "FeverEnabled": true })"), 41},
        ChaosCase{"Multipliers", 9, Remote(R"("RemoteSettingsConfig": { "Multipliers": true })"), 42},
        ChaosCase{"BubbleCollector", 21, Remote(R"("RemoteSettingsConfig": { "BubbleCollector": true })"), 43},
        ChaosCase{"SpawnCoins", 6, Remote(R"("SpawnCoinConfig": { "isUseSpawnCoin": true, "startLevel": 1 })"), 44},
        ChaosCase{"ExtraMovesCollector", 7, Remote(R"("RemoteSettingsConfig": { "ExtraMovesCollector": true })"), 45},
        ChaosCase{"Themes", 12, Remote(R"("ThemesConfig": { "ThemesConfigEnabled": true, "levelsPerTheme": 4 })"), 46}),
    [](const testing::TestParamInfo<ChaosCase>& info) { return info.param.name; });

}  // namespace
}  // namespace popcomb
