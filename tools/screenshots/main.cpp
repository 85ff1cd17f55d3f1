// Plays the real game through the playtest driver, as a player would reach each screen and popup (touches, the
// clock, a save left by an earlier run and the remote file), and writes each as a PNG into the folder given
// (build/screenshots by default), at 9:16, 9:21 and 3:4. The kit's own sheets and the publisher's stand-ins follow,
// built directly. A file is named after its journey, the screen and the shape: `race_start_popup_9x16.png`.
//
//   popcomb-screenshots [FOLDER] [JOURNEY...]
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "debug/debug_console.h"
#include "debug/kit_sheet_view.h"
#include "debug/language_sheet_view.h"
#include "debug/screens_sheet_view.h"
#include "debug/settings_sheet_view.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/render/render.h"
#include "engine/ui/build.h"
#include "engine/window/window.h"
#include "framework/injection/di_container.h"
#include "levels/level_file.h"
#include "levels/level_lists.h"
#include "platform/stand_in_view.h"
#include "tools/playtest/playtest_driver.h"

namespace {

using namespace popcomb;

constexpr int kSecond = 60;

struct Shape {
  const char* suffix;
  Vec2i pixels;
};

// The reference shape, then the tallest and the widest that the layout promises.
constexpr Shape kShapes[] = {{"_9x16", {540, 960}}, {"_9x21", {540, 1260}}, {"_3x4", {720, 960}}};

// A Friday evening: the daily features are open and nothing waits on a new day.
const DateTime kEvening(2030, 1, 11, 20, 0, 0);

// Everything else that would open by itself on the home tab stays off, so that a journey meets its own screens.
constexpr std::string_view kQuiet = R"("DioramaConfig": {"DioramaEnabled": false},
    "DailyGiftConfig": {"dailyGiftEnabled": false}, "PiggyBankConfig": {"PiggyBank": false},
    "QuestsConfig": {"WeeklyQuests": false})";
constexpr std::string_view kRaceConfig = R"(, "BRRaceConfig": [{"BRRaceEnabled": true, "unlockLevel": 2,
    "weekDaysAvailability": [1, 1, 1, 1, 1, 1, 1], "minPlayersToRemovePerLevel": 4, "maxPlayersToRemovePerLevel": 4}],
    "AvatarSystemConfig": {"avatarSystemUnlockLevel": 1000})";

// Stops a journey where the game did not offer what it expected.
struct NotReached : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Setup {
  // The remote file: a path under content/remote, or the members of one written out for this run.
  std::string remotePath;
  std::string remoteMembers;
  std::vector<Store::Entry> store;
  std::optional<LevelList> levels;
};

// One run of the game at one window shape, with the clock held so that timers wait for the journey.
class Run {
 public:
  Run(const std::string& folder, const std::string& journey, const Shape& shape, const Setup& setup)
      : _folder(folder), _journey(journey), _shape(shape), _game(Options(folder, journey, shape, setup)) {
    _game.HoldClock(true);
    _game.Step(3 * kSecond);
  }

  void Seconds(double seconds) { _game.Step(static_cast<int>(seconds * kSecond)); }

  bool IsOpen(std::string_view screen) const {
    const std::vector<std::string> screens = _game.Ui().screens;
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  }
  bool Shows(std::string_view name) const { return Find(name) != nullptr; }
  std::string Scene() const { return _game.Ui().scene; }

  // Presses the first touchable node of that name (or showing that text) and lets the game answer.
  void Tap(std::string_view name, double secondsAfter = 1) {
    const PlaytestUi ui = _game.Ui();
    const UI::InspectedElement* node = Find(ui, name);
    if (node == nullptr) throw NotReached(fmt::format("nothing named {} to press on {}", name, Describe(ui)));
    TouchAt(CentreOf(*node));
    Seconds(secondsAfter);
  }
  bool TapIfShown(std::string_view name, double secondsAfter = 1) {
    if (!Shows(name)) return false;
    Tap(name, secondsAfter);
    return true;
  }
  void TouchAt(Vec2 at) {
    _game.Touch(TouchPhase::Down, at);
    _game.Step(2);
    _game.Touch(TouchPhase::Up, at);
    _game.Step();
  }
  void TouchMiddle() { TouchAt({static_cast<float>(_shape.pixels.x) / 2, static_cast<float>(_shape.pixels.y) / 2}); }
  void Back(double secondsAfter = 1) {
    _game.Press(Key::Back);
    Seconds(secondsAfter);
  }

  template <class Check>
  void WaitFor(Check isDone, double seconds, std::string_view what) {
    for (int frame = 0; frame < seconds * kSecond && !isDone(); ++frame) _game.Step();
    if (!isDone()) throw NotReached(fmt::format("{} never came; {}", what, Describe(_game.Ui())));
  }
  void WaitForScreen(std::string_view screen, double seconds = 6) {
    WaitFor([&] { return IsOpen(screen); }, seconds, screen);
  }
  void WaitForScene(std::string_view scene, double seconds = 8) {
    WaitFor([&] { return Scene() == scene; }, seconds, scene);
  }

  // Writes what the window shows now as `<journey>_<name><shape>.png`.
  void Shot(std::string_view name) {
    const std::string path = fmt::format("{}/{}_{}{}.png", _folder, _journey, name, _shape.suffix);
    _game.Screenshot(path);
    Log::Info("Wrote {}", path);
  }

  std::string Autoplay() { return _game.Autoplay().result; }
  PlaytestDriver& Game() { return _game; }

 private:
  static PlaytestOptions Options(const std::string& folder, const std::string& journey, const Shape& shape,
                                 const Setup& setup) {
    std::string remote = setup.remotePath;
    if (!setup.remoteMembers.empty()) {
      remote = fmt::format("{}/remote_{}.json", std::filesystem::temp_directory_path().string(), journey);
      std::ofstream(remote)
          << "{\"Platform\": {\"startDelay\": 0, \"rewardedVideo\": \"complete\", \"showAds\": false}, "
          << setup.remoteMembers << "}";
    }
    (void)folder;
    return {.game = {.engine = {.windowPixels = shape.pixels}, .remoteFile = remote, .lv5Levels = setup.levels},
            .now = kEvening,
            .store = setup.store};
  }
  const UI::InspectedElement* Find(std::string_view name) const {
    _lastUi = _game.Ui();
    return Find(_lastUi, name);
  }
  static const UI::InspectedElement* Find(const PlaytestUi& ui, std::string_view name) {
    for (const UI::InspectedElement& node : ui.nodes) {
      if (node.pressable && (node.name == name || node.text == name)) return &node;
    }
    return nullptr;
  }
  static std::string Describe(const PlaytestUi& ui) {
    std::string screens;
    for (const std::string& screen : ui.screens) screens += " " + screen;
    std::string buttons;
    for (const UI::InspectedElement& node : ui.nodes) {
      if (node.pressable && node.isButton) buttons += " " + node.name;
    }
    return fmt::format("scene {}, screens{}, buttons{}", ui.scene, screens, buttons);
  }

  std::string _folder;
  std::string _journey;
  Shape _shape;
  PlaytestDriver _game;
  mutable PlaytestUi _lastUi;
};

// Closes whatever opened by itself on arrival, shooting each first.
void ShootArrivalPopups(Run& run, std::string_view prefix) {
  for (int popup = 0; popup < 6; ++popup) {
    const PlaytestUi ui = run.Game().Ui();
    // The topmost screen that is not one of the panels always open over the home tab.
    static constexpr std::string_view kAlwaysOpen[] = {"InventoryPanel", "NavBar",        "PiggyBankManager",
                                                       "EpisodePanels",  "LeaguesPanels", "EffectsPanel"};
    std::string top = "popup";
    for (const std::string& screen : ui.screens) {
      if (std::find(std::begin(kAlwaysOpen), std::end(kAlwaysOpen), screen) == std::end(kAlwaysOpen)) top = screen;
    }
    if (!run.Shows("Close") && !run.Shows("NoThanks")) return;
    run.Shot(fmt::format("{}_{}", prefix, top));
    if (!run.TapIfShown("Close")) run.Tap("NoThanks");
    run.Seconds(1);
  }
}

// A gift earned at the level left behind waits to be opened first.
void OpenGifts(Run& run, std::string_view prefix) {
  for (int gift = 0; gift < 3 && run.IsOpen("GiftPanal"); ++gift) {
    run.Seconds(1);
    run.Shot(fmt::format("{}_gift_panel", prefix));
    run.Tap("Open");
    run.WaitFor([&] { return run.Shows("Collect"); }, 10, "the gift's collect button");
    run.Seconds(1);
    run.Shot(fmt::format("{}_gift_opened", prefix));
    run.Tap("Collect", 3);
  }
}

std::vector<Store::Entry> SavedAt(int level, std::string_view player = R"("NameIntroductionPanelShown": true)",
                                  std::string_view extra = "", bool isFirstTryPopupSeen = true) {
  std::vector<Store::Entry> keys{{"GameData", fmt::format(R"({{"playerData": {{{}}}, "currentlevel": {}, "coins": 2500,
                                   "isShowedPastWin1stAttemptPopup": {}{}}})",
                                                          player, level, isFirstTryPopupSeen, extra)},
                                 {"SessionRemoveAdsCounter", 0},
                                 {"IsPiggyBankActive", 1},
                                 {"IsNotFirstPiggyBank", 1},
                                 {"PiggyBankRVPopupLevel", 999},
                                 {"PiggyBankFullPopupLevel", 999}};
  for (int slot = 1; slot <= 5; ++slot) keys.push_back({fmt::format("Booster{}Tutorial", slot), 1});
  return keys;
}

constexpr std::string_view kNamed = R"("NameIntroductionPanelShown": true)";

// A level the bot cannot clear in its two moves: the out-of-moves offer and the fail popup follow.
std::shared_ptr<LevelInfo> ShortLevel() {
  return ReadLevel(R"({ "shotsCount": 2, "avgMovesUsed": 2, "Grid_Width": 9, "Grid_Height": 4,
      "startingBubbles": [1, 2, 3],
      "Tiles": [1, 2, 3, 1, 2, 3, 1, 2, 3, 2, 3, 1, 2, 3, 1, 2, 3, 1,
                3, 1, 2, 3, 1, 2, 3, 1, 2, 1, 2, 3, 1, 2, 3, 1, 2, 3] })")
      .record;
}

// Presses `button`, shoots what opens as `shot`, and closes it again by its own close button or the back key.
void Visit(Run& run, std::string_view button, std::string_view shot, double secondsAfter = 1.5) {
  run.Tap(button, secondsAfter);
  run.Shot(shot);
  if (!run.TapIfShown("Close")) run.Back();
  run.Seconds(1);
}

// A level of the dark orb.
std::shared_ptr<LevelInfo> DarkOrbLevel() {
  return ReadLevel(R"({ "shotsCount": 20, "avgMovesUsed": 10, "Grid_Width": 9, "Grid_Height": 4, "isBWLevel": true,
      "startingBubbles": [1, 2, 3],
      "Tiles": [1, 2, 3, 1, 2, 3, 1, 2, 3, 2, 3, 1, 2, 3, 1, 2, 3, 1,
                3, 1, 2, 3, 1, 2, 3, 1, 2, 1, 2, 3, 1, 2, 3, 1, 2, 3] })")
      .record;
}

// A zoned level whose first lock asks for more bubbles than its zone holds: clearing the zone leaves the lock
// short, and the offer to open it follows.
std::shared_ptr<LevelInfo> ShortLockLevel() {
  return ReadLevel(R"({ "shotsCount": 30, "avgMovesUsed": 10, "Grid_Width": 9, "Grid_Height": 4,
      "startingBubbles": [1, 2, 3], "isZoningLevel": true, "zoningLockPercentage": 30,
      "zoningLockExtraModification": 60, "myLevelImage": "modes/zone_1", "levelPhasesYPosition": [20],
      "levelPhasesScales": [0.7], "extraPhasesShiftInParent": 0, "cameraStartY": 22,
      "Tiles": [1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 3, 3, 2, 2, 3, 3, 1, 0,
                3, 3, 3, 1, 1, 1, 3, 3, 3, 2, 2, 1, 1, 3, 3, 2, 2, 0],
      "levelPhases": [{ "shotsCount": 30, "avgMovesUsed": 10, "Grid_Width": 9, "Grid_Height": 4,
        "zoningLockPercentage": 30, "zoningLockExtraModification": 0, "myLevelImage": "modes/zone_2",
        "Tiles": [2, 2, 2, 3, 3, 3, 2, 2, 2, 2, 1, 1, 3, 3, 1, 1, 2, 0,
                  1, 1, 1, 2, 2, 2, 1, 1, 1, 3, 3, 2, 2, 1, 1, 3, 3, 0] }] })")
      .record;
}

// --- The journeys -------------------------------------------------------------------------------------------------

// A new player: the home tab and its neighbours, the first level, its settings, a win.
void Road(Run& run) {
  run.Seconds(2);
  ShootArrivalPopups(run, "arrival");
  run.Shot("home");
  for (const char* tab : {"Shop", "Events", "Rank", "Team", "Settings"}) {
    run.Tap(tab, 1.5);
    run.Shot(fmt::format("tab_{}", tab));
    // The settings sheet covers the nav bar and closes on its own button.
    run.TapIfShown("Close");
  }
  run.Tap("Home", 1.5);
  run.Tap("LivesButton", 1.5);
  run.Shot("lives");
  run.Back();
  run.TapIfShown("Close");
  run.Tap("PlayLevel", 1);
  ShootArrivalPopups(run, "before_level");
  run.WaitForScene("Game");
  run.Seconds(4);
  run.Shot("level");
  run.Tap("Settings", 1.5);
  run.Shot("level_settings");
  run.Tap("Close", 1.5);
  if (run.Autoplay() != "won") throw NotReached("the bot lost the first level");
  run.Seconds(1.5);
  run.Shot("level_won");
  run.Seconds(4);
  run.Shot("level_pass");
}

// A level played out of moves: the offer to play on, then the fail popup.
void OutOfMoves(Run& run) {
  run.Tap("PlayLevel", 1);
  run.WaitForScene("Game");
  run.Seconds(4);
  // A booster with none left offers itself for coins.
  run.Tap("Unlocked", 1.5);
  run.Shot("booster_buy");
  if (!run.TapIfShown("Close")) run.Back();
  run.Seconds(1);
  if (run.Autoplay() != "outOfMoves") throw NotReached("the short level did not run out of moves");
  run.Seconds(1.5);
  run.Shot("more_moves");
  run.Tap("Close", 2);
  run.Shot("level_fail");
}

// The home tab's own buttons at level 20: the daily gift and its reward, the quests, the piggy bank, the offer to
// remove ads, the rank tab, the language popup, the city's build view, and the day's challenge played and won.
void Home(Run& run) {
  run.WaitForScreen("DailyGiftPopup");
  run.Seconds(1);
  run.Shot("daily_gift");
  run.Tap("Open", 3);
  run.Shot("daily_gift_reward");
  run.Tap("Collect", 3);
  run.TapIfShown("Close", 1);
  run.Shot("home");
  Visit(run, "QuestsButton", "quests");
  Visit(run, "PiggyBank", "piggy_bank");
  Visit(run, "NoAds", "remove_ads");
  run.Tap("Rank", 2);
  run.Shot("tab_Rank");
  run.Tap("Settings", 1.5);
  Visit(run, "Language", "language_popup");
  run.TapIfShown("Close");
  run.Tap("Home", 1.5);
  Visit(run, "City", "city", 3);
  // Last, as it leaves for a level: the day's challenge played and won.
  run.Tap("DailyChallengeIndicatorButton", 1.5);
  run.Shot("daily_challenge");
  run.Tap("Play", 1);
  run.WaitForScene("Game");
  run.Seconds(4);
  run.Shot("daily_challenge_level");
  if (run.Autoplay() != "won") throw NotReached("the bot lost the daily challenge");
  run.WaitFor([&] { return run.Scene() == "MainMenu" || run.Shows("Next") || run.Shows("Collect"); }, 20,
              "the challenge's end");
  run.Seconds(1);
  run.Shot("daily_challenge_won");
}

// The saga map with the event features on: the gift left by the last level, the events tab and its entries, the
// gallery and the special levels.
void Events(Run& run) {
  OpenGifts(run, "arrival");
  ShootArrivalPopups(run, "arrival");
  run.Shot("home");
  run.Tap("Events", 2);
  run.Shot("tab");
  run.Tap("Home", 2);
  Visit(run, "GalleryButton", "gallery");
  Visit(run, "SpecialLevelsIconButton", "special_levels");
  Visit(run, "BRRaceIndicatorButton", "race");
}

// Past whatever a won level shows on its way out (the leagues' panels, the level's own screen) back to the home tab.
void LeaveWonLevel(Run& run) {
  for (int screen = 0; screen < 20 && run.Scene() != "MainMenu"; ++screen) {
    if (!run.TapIfShown("Continue", 2) && !run.TapIfShown("Next", 3) && !run.TapIfShown("Close", 2)) run.Seconds(1);
  }
  run.WaitForScene("MainMenu", 10);
}

void PlayFromHome(Run& run) {
  OpenGifts(run, "arrival");
  ShootArrivalPopups(run, "arrival");
  if (!run.TapIfShown("PlayLevel", 1)) run.Tap("Play", 1);
  ShootArrivalPopups(run, "before_level");
  run.WaitForScene("Game");
  run.Seconds(4);
}

// A level won at its first try: the saga map's badge and its popup on the way back.
void FirstTry(Run& run) {
  PlayFromHome(run);
  if (run.Autoplay() != "won") throw NotReached("the bot lost the level");
  LeaveWonLevel(run);
  run.WaitForScreen("FirstAttemptWinPopup", 10);
  run.Seconds(1);
  run.Shot("first_try_popup");
}

// The level at which a booster unlocks: its tutorial over the booster bar.
void BoosterUnlock(Run& run) {
  PlayFromHome(run);
  run.Shot("booster_unlock");
}

// Back after six days away: the away bonus greets the next level.
void AwayBonus(Run& run) {
  PlayFromHome(run);
  run.WaitForScreen("RestingBonusPopup", 6);
  run.Seconds(1);
  run.Shot("away_bonus");
}

// Three levels won in a row: the streak's panel in the level.
void WinStreak(Run& run) {
  PlayFromHome(run);
  run.Shot("win_streak");
}

// A player who has not yet given a name: the introduction on arrival, then the profile's frames and backgrounds.
void Avatar(Run& run) {
  run.Seconds(2);
  run.Shot("name_intro");
  run.Tap("OK", 1.5);
  run.TapIfShown("Close", 1);
  run.Tap("AvatarButton", 1.5);
  run.Shot("profile");
  run.Tap("Frames", 1);
  run.Shot("profile_frames");
  run.Tap("Backgrounds", 1);
  run.Shot("profile_backgrounds");
}

// A level of the dark orb, the first time: the mechanic's tutorial popup at its start.
void MechanicTutorial(Run& run) {
  PlayFromHome(run);
  run.WaitForScreen("MechanicTutorialPopup", 4);
  run.Seconds(1);
  run.Shot("mechanic_tutorial");
}

// A zone cleared with its lock short of bubbles: the offer to open the lock, then the fail popup on its close.
void ZoneLockOffer(Run& run) {
  PlayFromHome(run);
  if (run.Autoplay() != "locked") throw NotReached("the zone was not left with its lock short");
  run.WaitForScreen("OpenLockForFreePopup", 4);
  run.Seconds(1.5);
  run.Shot("lock_offer");
}

// The events tab with the wheel on: the wheel's popup and a spin, and the special levels' popup.
void Wheel(Run& run) {
  OpenGifts(run, "arrival");
  ShootArrivalPopups(run, "arrival");
  run.Tap("Events", 2);
  run.Shot("events_tab");
  run.Tap("SpinningWheelEventButton", 2);
  run.Shot("popup");
  run.Tap("Spin", 8);
  run.Shot("spun");
  run.Tap("Claim", 2);
  run.TapIfShown("Close", 1);
  run.Tap("Events", 1);
  Visit(run, "SpecialLevelsEventButton", "special_levels_popup");
}

// The energy system: its top bar and popup at home, and a level run out of moves failing on energy.
void Energy(Run& run) {
  ShootArrivalPopups(run, "arrival");
  run.Shot("home");
  Visit(run, "EnergyButton", "more_energy");
  run.Tap("PlayForEnergy", 1);
  run.WaitForScene("Game");
  run.Seconds(4);
  if (run.Autoplay() != "outOfMoves") throw NotReached("the short level did not run out of moves");
  run.Seconds(1.5);
  run.Tap("Close", 2);
  run.Shot("level_fail");
}

// The elimination race: offered on arrival, started, the players found, the scene's tour and tutorial, the escape
// popup, and a won race's screen on the next arrival.
void Race(Run& run) {
  run.WaitForScreen("BRRaceStartPopup");
  run.Seconds(1);
  run.Shot("start_popup");
  run.Tap("Start", 1.5);
  run.WaitForScreen("BRRaceFindingPlayersPopup");
  run.Seconds(0.6);
  run.Shot("finding_players");
  run.Seconds(3);
  run.Shot("players_found");
  run.Tap("Let's Go!", 2);
  run.Shot("scene_tour");
  for (int tap = 0; tap < 3; ++tap) {
    run.TouchMiddle();
    run.Seconds(3);
  }
  run.WaitForScreen("BRRaceTutorialPopup");
  run.Shot("tutorial_popup");
  run.Tap("Got It!", 2);
  run.Shot("scene");
}

// A won level that reaches an escape island: the boat's offer.
void RaceEscape(Run& run) {
  OpenGifts(run, "arrival");
  run.WaitForScreen("BRRaceEscapePopup", 12);
  run.Seconds(1);
  run.Shot("escape_popup");
}

void RaceWon(Run& run) {
  OpenGifts(run, "arrival");
  run.WaitForScreen("BRRaceWinScreen", 10);
  run.Seconds(2);
  run.Shot("win_screen");
}

// A race level lost: the race's own revive panel stands in the out-of-moves offer.
void RaceRevive(Run& run) {
  run.Tap("Play", 1);
  run.WaitForScene("Game");
  run.Seconds(4);
  run.Autoplay();
  run.Seconds(1.5);
  run.Shot("revive_panel");
}

// A super hard win: the rank-up, the level-up and the ladder, then the rank tab and the profile's league header.
void Leagues(Run& run) {
  ShootArrivalPopups(run, "arrival");
  // Past the first episodes the home tab is the saga map, with its own play button.
  run.Tap("Play", 1);
  run.WaitForScene("Game");
  run.Seconds(4);
  if (run.Autoplay() != "won") throw NotReached("the bot lost the league level");
  run.WaitFor([&] { return run.Shows("Continue"); }, 30, "the rank-up");
  run.Seconds(0.5);
  run.Shot("rank_up");
  run.Seconds(6);
  run.Shot("ladder");
  run.Tap("Close");
  run.Tap("Continue");
  run.Seconds(1);
  run.Shot("level_up");
  run.Seconds(5);
  run.Tap("Next", 3);
  run.WaitForScene("MainMenu");
  run.Seconds(2);
  run.Shot("home_xp");
  run.Tap("Rank", 4);
  run.Shot("leaderboard");
  run.Tap("Home", 1);
  run.Tap("AvatarButton", 1.5);
  run.Shot("profile");
}

// The episode race: offered at level 12, started, its progress and minimap.
void EpisodeRace(Run& run) {
  run.Seconds(2);
  run.Shot("offer");
  run.Tap("Start", 4);
  run.Seconds(3);
  run.Shot("minimap");
  run.Tap("OpenRace", 1.5);
  run.Shot("progress");
}

// An episode race that this arrival finishes: the prize's panel when the bots are still running, the lost panel when
// all of them came in first.
void EpisodeRaceEnded(Run& run, std::string_view shot) {
  OpenGifts(run, "arrival");
  run.Seconds(3);
  run.Shot(shot);
}

void EpisodeRaceWon(Run& run) { EpisodeRaceEnded(run, "end_panel"); }

void EpisodeRaceLost(Run& run) { EpisodeRaceEnded(run, "lost_panel"); }

// A race started at level 16, twelve hours ago, that reaches its last level now; the bots finish after
// `botSeconds`, `botSeconds` + 100 and so on.
Setup EpisodeRaceAtItsEnd(const std::string& quiet, int botSeconds) {
  std::vector<Store::Entry> keys = SavedAt(30);
  keys.push_back({"IsRaceStarted", 1});
  keys.push_back({"RaceStartingLevel", 16});
  keys.push_back({"RaceStartingTime", DateTime(2030, 1, 11, 8, 0, 0).PackedText()});
  for (int bot = 1; bot <= 4; ++bot)
    keys.push_back({fmt::format("ContestantFinishTime{}", bot), botSeconds + bot * 100});
  return Setup{.remoteMembers = quiet, .store = keys};
}

// The tower: offered before a level, played, won with its reward, and a second tower played out of moves.
void Tower(Run& run) {
  ShootArrivalPopups(run, "arrival");
  run.Tap("PlayLevel", 1.5);
  run.WaitForScreen("TowerStartGamePopup");
  run.Shot("start_popup");
  run.Tap("PlayTower", 3);
  run.Shot("level");
  if (run.Autoplay() != "won") throw NotReached("the bot lost the tower");
  run.Seconds(0.3);
  run.Shot("won");
  run.WaitForScreen("TowerMinigameRewardPopup", 20);
  run.Seconds(1);
  run.Shot("reward_popup");
}

// Into the tower from the level button's offer.
void StartTower(Run& run) {
  ShootArrivalPopups(run, "arrival");
  run.Tap("PlayLevel", 1.5);
  run.WaitForScreen("TowerStartGamePopup");
  run.Tap("PlayTower", 3);
}

// A tower lost from the level's cheat strip: the offer of more misses, then the fail popup.
void TowerLost(Run& run) {
  StartTower(run);
  run.Tap("Cheats", 1);
  run.Tap("Lose Level", 0.2);
  run.Tap("Cheats", 0.2);
  run.WaitForScreen("MoreMovesPopup", 5);
  run.Seconds(1);
  run.Shot("more_moves");
  run.Tap("Close", 2);
  run.Shot("level_fail");
}

// The tower's bonus stage, started from the level's cheat strip, with the strip itself.
void TowerBonus(Run& run) {
  StartTower(run);
  run.Tap("Cheats", 1);
  run.Shot("cheats_strip");
  run.Tap("Win Level", 0.2);
  run.Tap("Cheats", 0.6);
  run.Shot("bonus_stage");
}

// The pool duel from the home tab: the lobby, the ticket shop, a search, the tutorial, the match, giving up and the
// match's end.
void Pool(Run& run) {
  ShootArrivalPopups(run, "arrival");
  run.Tap("PvPMetaButton", 1.5);
  run.WaitForScreen("PvPScreenManager");
  run.Shot("lobby");
  run.Tap("Shop", 1.5);
  run.Shot("ticket_shop");
  run.Tap("Close", 1);
  run.Tap("Play", 1);
  run.Shot("searching");
  run.Seconds(6);
  run.Shot("opponent_found");
  // The debug build's own start: the match begins at once, with its tutorial the first time.
  run.Tap("Start", 3);
  run.Shot("tutorial");
}

// From the arrival popups through the lobby to a found opponent.
void FindPoolMatch(Run& run) {
  ShootArrivalPopups(run, "arrival");
  run.Tap("PvPMetaButton", 1.5);
  run.Tap("Play", 8);
}

// A match after the tutorial: the table with both players, and the back key's offer to give up.
void PoolMatch(Run& run) {
  FindPoolMatch(run);
  run.Tap("Start", 4);
  run.Shot("match");
  run.Tap("Flag", 1.5);
  run.Shot("give_up_popup");
}

// A match ended at once by the debug button `button`.
void PoolEnded(Run& run, const char* button, const char* shot) {
  FindPoolMatch(run);
  run.Tap(button, 4);
  run.Shot(shot);
}

void PoolWon(Run& run) { PoolEnded(run, "Win", "match_won"); }

void PoolLost(Run& run) { PoolEnded(run, "Lose", "match_lost"); }

// Both toggles of the open settings sheet pressed seven times each: the hidden entry to the cheats popup.
void OpenHiddenEntry(Run& run) {
  for (int press = 0; press < 7; ++press) {
    run.Tap("Sound", 0.05);
    run.Tap("Vibration", 0.05);
  }
}

// The debug panels: the cheats popup behind the settings tab's hidden entry, the folded and unfolded cheat strips of
// the home tab and of a level, the level's own cheats popup and the frame-rate overlay.
void Debug(Run& run) {
  ShootArrivalPopups(run, "arrival");
  run.Tap("Settings", 1.5);
  OpenHiddenEntry(run);
  run.WaitForScreen("SagaCheatsPopUp", 3);
  run.Seconds(1);
  run.Shot("saga_cheats");
  run.Tap("Close", 1);
  run.TapIfShown("Close", 1);
  run.Shot("home_folded");
  run.Tap("Cheats", 1);
  run.Shot("home_cheats_strip");
  run.Tap("Cheats", 0.5);
  run.Tap("Play", 1);
  run.WaitForScene("Game");
  run.Seconds(4);
  run.Tap("Cheats", 1);
  run.Shot("level_cheats_strip");
  run.Tap("Cheats", 0.5);
  run.Tap("Settings", 1.5);
  OpenHiddenEntry(run);
  run.WaitForScreen("InGameCheatsPopUp", 3);
  run.Seconds(1);
  run.Shot("in_game_cheats");
  run.Tap("Show/Hide FPS", 1);
  run.Tap("Close", 1.5);
  run.Shot("fps_overlay");
}

// A race already under way at saga level `level`: `remaining` players left at the race's level `raceLevel`, with a
// won level waiting to be counted when `isWinQueued`.
Setup RaceUnderway(const std::string& quiet, int level, int remaining, int raceLevel, bool isWinQueued) {
  return Setup{.remoteMembers = quiet + std::string(kRaceConfig),
               .store = SavedAt(level, R"("NameIntroductionPanelShown": true)",
                                fmt::format(R"(, "_BRRaceData": {{"isFirstTimeBRRaceData": false,
                                  "currentRemainingPlayers": {}, "currentLevelInRace": {},
                                  "dateOfCurrentRaceEnd": "2030-01-12T10:00:00",
                                  "dateOfNextRaceStart": "2030-01-11T00:00:00",
                                  "dateToResetEvent": "2030-01-14T00:00:00", "isStartedEvent": true,
                                  "isFinishedTutorial": true, "queuedWin": {}}})",
                                            remaining, raceLevel, isWinQueued))};
}

struct Journey {
  const char* name;
  std::function<Setup()> setup;
  void (*play)(Run&);
};

std::vector<Journey> Journeys() {
  const std::string quiet(kQuiet);
  // The pool with its tutorial done and the debug build's buttons.
  const auto poolAfterTutorial = [quiet] {
    std::vector<Store::Entry> keys =
        SavedAt(31, R"("NameIntroductionPanelShown": true)", R"(, "_PvPMetaData": {"vozozAzurtutorialDone": true})");
    keys.push_back({"DebugMode", 1});
    return Setup{.remoteMembers = quiet, .store = keys};
  };
  const auto towerDebugging = [] {
    std::vector<Store::Entry> keys = SavedAt(20);
    keys.push_back({"DebugMode", 1});
    return Setup{.remotePath = "content/remote/tower_on.json", .store = keys};
  };
  return {
      {"road", [] { return Setup{}; }, Road},
      {"home", [] { return Setup{.store = SavedAt(20)}; }, Home},
      {"events", [] { return Setup{.remotePath = "content/remote/events_on.json", .store = SavedAt(20)}; }, Events},
      {"level",
       [quiet] {
         return Setup{.remoteMembers = quiet + R"(, "EpisodeRaceConfig": {"EpisodeRace": false})",
                      .store = SavedAt(30, kNamed, "", false)};
       },
       FirstTry},
      {"level",
       [quiet] {
         std::vector<Store::Entry> keys = SavedAt(10);
         std::erase_if(keys, [](const Store::Entry& entry) { return entry.key == "Booster2Tutorial"; });
         return Setup{.remoteMembers = quiet, .store = keys};
       },
       BoosterUnlock},
      {"level",
       [quiet] {
         return Setup{.remoteMembers = quiet,
                      .store = SavedAt(30, kNamed, R"(, "lastGameOpenDate": "2030-01-05T20:00:00")")};
       },
       AwayBonus},
      {"level",
       [quiet] {
         return Setup{.remoteMembers = quiet + R"(, "WinStreakConfig": {"WinStreakEnabled": true})",
                      .store = SavedAt(30, kNamed,
                                       R"(, "currentWinStreakRewardAB": 3, "currentWinStreak": 3,
                                         "winStreakRewardStartDate": "2030-01-11T19:55:00")")};
       },
       WinStreak},
      {"wheel",
       [quiet] {
         return Setup{.remoteMembers = quiet + R"(, "SpinningWheelConfig": {"spinningWheelEnabled": true})",
                      .store = SavedAt(30, kNamed, R"(, "spinfeatureStartDate": "2030-01-01T00:00:00")")};
       },
       Wheel},
      {"energy",
       [quiet] {
         return Setup{.remoteMembers = quiet + R"(, "EnergyConfig": {"EnergySystemEnabled": true})",
                      .store = SavedAt(5),
                      .levels = LevelList(10, ShortLevel())};
       },
       Energy},
      {"avatar", [quiet] { return Setup{.remoteMembers = quiet, .store = SavedAt(5, "")}; }, Avatar},
      {"level",
       [quiet] {
         return Setup{.remoteMembers = quiet + R"(, "BWSettingsConfig": {"BWEnabled": true})",
                      .store = SavedAt(10),
                      .levels = LevelList(20, DarkOrbLevel())};
       },
       MechanicTutorial},
      {"level",
       [quiet] {
         return Setup{.remoteMembers = quiet, .store = SavedAt(30), .levels = LevelList(40, ShortLockLevel())};
       },
       ZoneLockOffer},
      {"out_of_moves", [] { return Setup{.store = SavedAt(5), .levels = LevelList(10, ShortLevel())}; }, OutOfMoves},
      {"race", [] { return Setup{.remotePath = "content/remote/race_on.json", .store = SavedAt(3)}; }, Race},
      {"race", [quiet] { return RaceUnderway(quiet, 30, 17, 25, true); }, RaceWon},
      {"race", [quiet] { return RaceUnderway(quiet, 10, 60, 7, true); }, RaceEscape},
      {"race",
       [quiet] {
         Setup setup = RaceUnderway(quiet, 8, 60, 5, false);
         setup.levels = LevelList(20, ShortLevel());
         return setup;
       },
       RaceRevive},
      {"leagues",
       [quiet] {
         return Setup{.remoteMembers = quiet + R"(, "EpisodeRaceConfig": {"EpisodeRace": false})",
                      .store = SavedAt(113, R"("NameIntroductionPanelShown": true, "ExperienceLevel": 9,
                                               "ExperiencePoints": 90)")};
       },
       Leagues},
      {"episode_race", [quiet] { return Setup{.remoteMembers = quiet, .store = SavedAt(12)}; }, EpisodeRace},
      {"tower", [] { return Setup{.remotePath = "content/remote/tower_on.json", .store = SavedAt(20)}; }, Tower},
      {"episode_race", [quiet] { return EpisodeRaceAtItsEnd(quiet, 100000); }, EpisodeRaceWon},
      {"episode_race", [quiet] { return EpisodeRaceAtItsEnd(quiet, 0); }, EpisodeRaceLost},
      {"tower", towerDebugging, TowerLost},
      {"tower", towerDebugging, TowerBonus},
      {"pool",
       [quiet] {
         std::vector<Store::Entry> keys = SavedAt(31);
         keys.push_back({"DebugMode", 1});
         return Setup{.remoteMembers = quiet, .store = keys};
       },
       Pool},
      {"pool", poolAfterTutorial, PoolLost},
      {"pool", poolAfterTutorial, PoolWon},
      {"pool", poolAfterTutorial, PoolMatch},
      {"debug",
       [quiet] {
         std::vector<Store::Entry> keys = SavedAt(5);
         keys.push_back({"DebugMode", 1});
         return Setup{.remoteMembers = quiet, .store = keys};
       },
       Debug},
  };
}

// --- The kit's sheets and the publisher's stand-ins, built directly --------------------------------------------------

void BuildVideoCardCapture(Ref<Node> layer) {
  NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch());
  ShowCountdown(BuildVideoCard(layer, "AddMoreMovesRV"), 2);
}

void BuildStoreSheetCapture(Ref<Node> layer) {
  NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch());
  BuildStoreSheet(layer, {"mega_pack", "Mega Pack", "$9.99"});
}

// The log console, unfolded over a few lines of each kind, coloured as the game's own lines are.
void BuildConsoleCapture(Ref<Node> layer) {
  NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch());
  BuildDebugConsole()->Toggle();
  Log::Info("[InjectionFramework] {} setup complete in {}", Ombrelix::Colored("GameInstaller", "yellow"),
            Ombrelix::Colored("MainMenu", "aqua"));
  Log::Info("[InjectionFramework] {} injections complete", Ombrelix::Colored("GameInstaller", "lime"));
  Log::Warning("Key <color=cyan>Play</color> not founded for language German");
  Log::Error("A sample error line, shown in red");
}

struct SheetCapture {
  const char* name;
  void (*build)(Ref<Node>);
};

constexpr SheetCapture kSheets[] = {
    {"kit_sheet", BuildKitSheet},
    {"language_popup", [](Ref<Node> layer) { BuildLanguageSheet(layer); }},
    {"screens_sheet", BuildScreensSheet},
    {"settings_sheet", [](Ref<Node> layer) { BuildSettingsSheet(layer, false); }},
    {"settings_sheet_in_level", [](Ref<Node> layer) { BuildSettingsSheet(layer, true); }},
    {"video_card", BuildVideoCardCapture},
    {"store_sheet", BuildStoreSheetCapture},
    {"console", BuildConsoleCapture}};

bool CaptureSheet(const std::string& folder, const SheetCapture& sheet, const Shape& shape) {
  Window window({.title = "Popcomb screenshots", .pixels = shape.pixels, .isHidden = true});
  Engine engine({.windowPixels = shape.pixels});
  sheet.build(NewCanvas(sheet.name)->node);
  for (int frame = 0; frame < kSecond; ++frame) engine.Step(PlaytestDriver::kFrameSeconds);
  engine.Draw();
  const std::string path = fmt::format("{}/kit_{}{}.png", folder, sheet.name, shape.suffix);
  if (!Render::SaveScreenshot(path)) return false;
  Log::Info("Wrote {}", path);
  return true;
}

bool IsChosen(const std::vector<std::string>& chosen, std::string_view name) {
  return chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "build/screenshots";
  if (folder.starts_with('-')) {
    std::fputs("usage: popcomb-screenshots [FOLDER] [JOURNEY...]    default: build/screenshots, every journey\n",
               stderr);
    return folder == "--help" || folder == "-h" ? 0 : 2;
  }
  const std::vector<std::string> chosen(argv + std::min(argc, 2), argv + argc);
  try {
    std::filesystem::create_directories(folder);
    int failures = 0;
    for (const Journey& journey : Journeys()) {
      if (!IsChosen(chosen, journey.name)) continue;
      for (const Shape& shape : kShapes) {
        try {
          Run run(folder, journey.name, shape, journey.setup());
          try {
            journey.play(run);
          } catch (const NotReached&) {
            // Where it stopped, for whoever mends the journey.
            run.Shot("stopped");
            throw;
          }
        } catch (const NotReached& missed) {
          Log::Error("Journey {}{} stopped: {}", journey.name, shape.suffix, missed.what());
          ++failures;
        }
      }
    }
    if (IsChosen(chosen, "kit")) {
      for (const SheetCapture& sheet : kSheets) {
        for (const Shape& shape : kShapes) failures += CaptureSheet(folder, sheet, shape) ? 0 : 1;
      }
    }
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    Log::Error("Screenshots failed: {}", error.what());
    return 1;
  }
}
