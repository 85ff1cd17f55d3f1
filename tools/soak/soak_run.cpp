#include "tools/soak/soak_run.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "engine/clock/date_time.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/json/json.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_pool.h"
#include "tools/playtest/playtest_requests.h"
#include "tools/soak/soak_checks.h"
#include "tools/soak/soak_pool.h"

namespace popcomb {
namespace {

constexpr int kSecond = 60;
constexpr int kStartLevels[] = {1, 12, 35, 176};
// The first launch falls on a day of the week that follows from the seed.
const DateTime kFirstWeek(2030, 1, 7, 8, 0, 0);
// How often the player tries to get home, in frames of game time.
constexpr int kHomeCheckFrames = 60 * kSecond;
constexpr int kHomeTries = 80;
constexpr int kFramesPerHomeTry = 90;
// After this many tries the player presses any button at all.
constexpr int kOrderlyHomeTries = 40;
constexpr size_t kKeptLogLines = 30;
constexpr float kWidth = 540;
constexpr float kHeight = 960;

// The buttons a player presses to leave a popup or a screen, the surest way home first.
constexpr std::string_view kWayOut[] = {"Quit",     "GiveUp", "Exit",   "Home", "Continue", "Claim", "Collect",
                                        "NoThanks", "Close",  "Cancel", "Back", "Later",    "Skip",  "Ok"};
// For so many tries at each place the player takes the ways out in view in turn, the surest first, and tries the back
// key and taps when there is none.
constexpr int kSureHomeTries = 10;
// Of those, how many press the surest way before the others are tried.
constexpr int kSurestPresses = 5;
// How often a pool shot is not the straightest one, and how far off its aim may then be, in window pixels.
constexpr double kPoolAdjustedShare = 0.4;
constexpr float kPoolAimSlack = 8;
// The best shots the one taken is then drawn from.
constexpr int kPoolNextBest = 3;
constexpr std::string_view kHeldWayOut = "Build";
constexpr int kBuildHoldFrames = 4 * kSecond;
constexpr std::string_view kPlayButtons[] = {"PlayLevel", "Play", "PlayForEnergy"};
// The bars that stay over the home tab: their buttons lead to other tabs, not out of a popup.
constexpr std::string_view kBars[] = {"NavBar", "InventoryPanel"};

const GrowthLimit kObjectGrowth{.warmUp = 3, .rises = 5, .margin = 100};
const GrowthLimit kMemoryGrowth{.warmUp = 3, .rises = 5, .margin = 16.0 * 1024 * 1024};

std::atomic<uint64_t> gAnswered{0};

bool IsLevelScene(std::string_view scene) { return scene == "Game" || scene == "Tower Minigame"; }

// Heap bytes in use; 0 where the allocator keeps no count.
double HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// A player who has played up to `level`: a name given, some coins and boosters. Level 1 is a first launch.
Json::Value SaveAt(int level) {
  Json::Value store = Json::Value::object();
  if (level <= 1) return store;
  const Json::Value data = {{"playerData", {{"NameIntroductionPanelShown", true}}},
                            {"currentlevel", level},
                            {"coins", 2500},
                            {"booster1Count", 2},
                            {"booster2Count", 2},
                            {"booster3Count", 2},
                            {"booster4Count", 2},
                            {"booster5Count", 2}};
  store["GameData"] = Json::Dump(data);
  return store;
}

// Every switch the sample remote files set: each record's members with the values seen, a list taken whole.
using Switches = std::map<std::string, std::map<std::string, std::vector<Json::Value>>>;

Switches SampleSwitches() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Content() + "/remote")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  Switches switches;
  for (const std::filesystem::path& file : files) {
    const Json::Value sample = Json::ReadFile(file.string());
    for (const auto& [record, members] : sample.items()) {
      if (record == "Platform") continue;
      if (!members.is_object()) {
        switches[record][""].push_back(members);
        continue;
      }
      for (const auto& [member, value] : members.items()) switches[record][member].push_back(value);
    }
  }
  return switches;
}

class Soak {
 public:
  explicit Soak(const SoakOptions& options)
      : _options(options),
        _random(options.seed),
        _log([this](Log::Level level, std::string_view message) { Hear(level, message); }) {
    _report.seed = options.seed;
  }

  SoakReport Run() {
    try {
      Prepare();
      Play();
      // Quitting is played too: it may log.
      _game.reset();
    } catch (const std::exception& error) {
      Fault(fmt::format("the run stopped on an error: {}", error.what()));
    }
    _report.minutes = static_cast<double>(_frames) / kSecond / 60;
    return std::move(_report);
  }

 private:
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
  float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
  bool Chance(double share) { return std::bernoulli_distribution(share)(_random); }

  void Prepare() {
    namespace fs = std::filesystem;
    const fs::path folder(_options.folder);
    fs::create_directories(folder);
    fs::remove_all(folder / "data");
    fs::create_directories(folder / "data");

    _report.startLevel = kStartLevels[Below(std::size(kStartLevels))];
    const DateTime launch = kFirstWeek.AddDays(Below(7)).AddMinutes(Below(14 * 60));
    const Json::Value store = SaveAt(_report.startLevel);
    std::ofstream(folder / "store.json") << Json::Dump(store, 2) << '\n';
    if (Chance(2.0 / 3)) {
      _report.remote = Json::Dump(RandomRemote(), 2);
      std::ofstream(folder / "remote.json") << _report.remote << '\n';
    } else {
      fs::remove(folder / "remote.json");
    }
    _trace.open(folder / "trace.jsonl");
    const std::string remoteOption = _report.remote.empty() ? "" : " --remote " + (folder / "remote.json").string();
    _report.replay =
        fmt::format("build/release/popcomb-playtest --seed {} --now {} --store {}{} < {}", _options.seed,
                    launch.ToIso(), (folder / "store.json").string(), remoteOption, (folder / "trace.jsonl").string());

    std::ofstream(folder / "replay.sh") << _report.replay << '\n';
    PlaytestOptions game{.game = {.engine = {.dataFolder = (folder / "data").string(), .seed = _options.seed}},
                         .now = launch,
                         .canDraw = false};
    if (!_report.remote.empty()) game.game.remoteFile = (folder / "remote.json").string();
    for (const auto& [key, value] : store.items()) game.store.push_back({key, value.get<std::string>()});
    _game.emplace(game);
  }

  // Each record of the samples with a chance, each of its members with a chance and one of the values seen.
  Json::Value RandomRemote() {
    Json::Value remote = {{"Platform", {{"startDelay", Below(3)}, {"showAds", Chance(0.5)}}}};
    for (const auto& [record, members] : SampleSwitches()) {
      if (!Chance(0.5)) continue;
      const auto whole = members.find("");
      if (whole != members.end()) {
        remote[record] = whole->second[static_cast<size_t>(Below(static_cast<int>(whole->second.size())))];
        continue;
      }
      Json::Value chosen = Json::Value::object();
      for (const auto& [member, values] : members) {
        if (Chance(0.5)) chosen[member] = values[static_cast<size_t>(Below(static_cast<int>(values.size())))];
      }
      if (!chosen.empty()) remote[record] = chosen;
    }
    return remote;
  }

  void Play() {
    const auto limit = static_cast<int64_t>(_options.minutes * 60 * kSecond);
    Step(3 * kSecond);
    int64_t nextHomeCheck = kHomeCheckFrames;
    while (!_report.fault && _frames < limit) {
      Act();
      ++_report.actions;
      Notice();
      if (!_report.fault && _frames >= nextHomeCheck) {
        GoHome();
        nextHomeCheck = _frames + kHomeCheckFrames;
      }
    }
    if (!_report.fault) GoHome();
  }

  // One thing a player might do, then a moment's pause.
  void Act() {
    const PlaytestUi ui = _game->Ui();
    const std::optional<PlaytestLevel> level = _game->Level();
    const bool inPlay = level && level->state == GameState::InGame;
    const int roll = inPlay ? Below(100) : 30 + Below(70);
    if (roll < 6) {
      Do({{"do", "autoplay"}});
    } else if (roll < 30) {
      Fire(level->barrel);
    } else if (roll < 55) {
      TapButton(ui);
    } else if (roll < 65) {
      Tap(RandomPoint(), 1 + Below(6));
    } else if (roll < 73) {
      Drag();
    } else if (roll < 78) {
      DoubleTap(ui);
    } else if (roll < 84) {
      Do({{"do", "key"}, {"key", "back"}});
    } else if (roll < 88) {
      JumpClock();
    } else if (roll < 92) {
      SwitchPlatform();
    } else {
      Step(1 + Below(4 * kSecond));
    }
    Step(1 + Below(30));
  }

  Vec2 RandomPoint() { return {Between(2, kWidth - 2), Between(2, kHeight - 2)}; }

  static std::vector<UI::InspectedElement> Pressable(const PlaytestUi& ui) {
    std::vector<UI::InspectedElement> found;
    std::copy_if(ui.nodes.begin(), ui.nodes.end(), std::back_inserter(found),
                 [](const UI::InspectedElement& node) { return node.pressable; });
    return found;
  }

  void TapButton(const PlaytestUi& ui) {
    const std::vector<UI::InspectedElement> buttons = Pressable(ui);
    if (buttons.empty()) return Tap(RandomPoint(), 1);
    Tap(CentreOf(buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))]), 1 + Below(4));
  }

  void DoubleTap(const PlaytestUi& ui) {
    const std::vector<UI::InspectedElement> buttons = Pressable(ui);
    const Vec2 at = buttons.empty() || Chance(0.3)
                        ? RandomPoint()
                        : CentreOf(buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))]);
    Tap(at, 1);
    Step(1 + Below(6));
    Tap(at, 1);
  }

  // A finger down somewhere above the barrel, drawn along a little, held and lifted.
  void Fire(Vec2 barrel) {
    Vec2 at{Between(10, kWidth - 10), Between(80, std::max(barrel.y - 40, 100.0F))};
    Touch("down", at);
    Step(1);
    for (int move = Below(4); move > 0; --move) {
      at = {std::clamp(at.x + Between(-60, 60), 1.0F, kWidth - 1), std::clamp(at.y + Between(-40, 40), 1.0F, barrel.y)};
      Touch("move", at);
      Step(1 + Below(3));
    }
    Step(2);
    Touch("up", at);
  }

  void Drag() {
    Vec2 at = RandomPoint();
    Touch("down", at);
    Step(1);
    for (int move = 1 + Below(8); move > 0; --move) {
      at = {std::clamp(at.x + Between(-120, 120), 1.0F, kWidth - 1),
            std::clamp(at.y + Between(-120, 120), 1.0F, kHeight - 1)};
      Touch("move", at);
      Step(1 + Below(3));
    }
    Touch("up", at);
  }

  void Tap(Vec2 at, int holdFrames) {
    Touch("down", at);
    Step(holdFrames);
    Touch("up", at);
  }

  void Touch(std::string_view phase, Vec2 at) {
    Do({{"do", "touch"}, {"phase", phase}, {"x", std::round(at.x)}, {"y", std::round(at.y)}});
  }

  // Forward or back by minutes, hours or days.
  void JumpClock() {
    const double sign = Chance(0.5) ? 1 : -1;
    const int scale = Below(3);
    const DateTime now = _game->Now();
    const DateTime then = scale == 0   ? now.AddMinutes(sign * (1 + Below(59)))
                          : scale == 1 ? now.AddHours(sign * (1 + Below(23)))
                                       : now.AddDays(sign * (1 + Below(3)));
    Do({{"do", "clock"}, {"set", then.ToIso()}});
  }

  void SwitchPlatform() {
    static constexpr std::string_view kVideos[] = {"ask", "complete", "abandon", "unavailable"};
    static constexpr std::string_view kPurchases[] = {"ask", "succeed", "fail", "pending"};
    if (Chance(0.5)) {
      Do({{"do", "platform"}, {"rewardedVideo", kVideos[Below(std::size(kVideos))]}});
    } else {
      Do({{"do", "platform"}, {"purchase", kPurchases[Below(std::size(kPurchases))]}});
    }
  }

  void Step(int frames) { Do({{"do", "step"}, {"frames", frames}}); }

  // Writes the request to the trace before the game sees it, so that a crash leaves it there too.
  void Do(const Json::Value& request) {
    if (_report.fault) return;
    const std::string line = Json::Dump(request);
    _trace << line << std::endl;
    const Json::Value answer = Json::Parse(AnswerRequest(*_game, line), "the driver's answer");
    ++gAnswered;
    const PlaytestStats stats = _game->TakeStats();
    _frames += stats.frames;
    _objects = stats.objects;
    // What the game recorded is not kept, or it would grow with the run.
    _game->TakeEvents();
    if (!answer.value("ok", false)) Fault(fmt::format("the driver refused {}: {}", line, answer.value("error", "")));
  }

  // The player is home when the home tab's play button (the diorama's, the saga map's, or with energy on the one that
  // spends it) would take a touch.
  static bool AtHome(const PlaytestUi& ui) {
    return ui.scene == "MainMenu" &&
           std::any_of(ui.nodes.begin(), ui.nodes.end(), [](const UI::InspectedElement& node) {
             return node.pressable && node.screen == "HomeNavBarScreen" &&
                    std::find(std::begin(kPlayButtons), std::end(kPlayButtons), node.name) != std::end(kPlayButtons);
           });
  }

  // Counts the levels left, and reads the figures when the player is home after one.
  void Notice() {
    const PlaytestUi ui = _game->Ui();
    if (IsLevelScene(_scene) && !IsLevelScene(ui.scene)) {
      ++_report.levelsPlayed;
      _isLevelSinceSample = true;
    }
    _scene = ui.scene;
    if (_isLevelSinceSample && AtHome(ui)) Sample();
  }

  void Sample() {
    Step(3 * kSecond);
    if (_report.fault || !AtHome(_game->Ui())) return;
    _isLevelSinceSample = false;
    _report.objectsAtHome.push_back(_objects);
    if (const double heap = HeapInUse(); heap > 0) _report.memoryAtHome.push_back(heap);
    if (auto fault = GrowthFault("live objects at the home tab", _report.objectsAtHome, kObjectGrowth)) {
      return Fault(*fault);
    }
    if (auto fault = GrowthFault("heap bytes at the home tab", _report.memoryAtHome, kMemoryGrowth)) Fault(*fault);
  }

  // As a player would: at each new place (see Place) first the leaving buttons in view in turn, the surest first (or,
  // with none, the back key and the taps that may lead on), then one of them at random with the back key every third
  // try, and at last any button at all.
  void GoHome() {
    ++_report.homeChecks;
    // The tries at each place.
    std::map<std::string, int> triesAt;
    for (int attempt = 0; attempt < kHomeTries && !_report.fault; ++attempt) {
      const PlaytestUi ui = _game->Ui();
      if (AtHome(ui)) return Notice();
      // A pool match or its tutorial is left by playing it out.
      if (ShootPool()) {
        Step(kFramesPerHomeTry);
        continue;
      }
      const std::vector<UI::InspectedElement> buttons = Pressable(ui);
      std::vector<UI::InspectedElement> waysOut = WaysOut(ui, buttons);
      int& triesHere = triesAt[Place(ui, buttons)];
      if (triesHere < kSureHomeTries) {
        if (waysOut.empty()) {
          LeaveWithoutWayOut(buttons, triesHere);
        } else {
          // The surest a few times over (a race level's quit warns once for each time its settings opened), then
          // the others in turn: a button that only shows a hint or a toast is not pressed for ever.
          const int next = triesHere < kSurestPresses ? 0 : triesHere - kSurestPresses + 1;
          Leave(waysOut[static_cast<size_t>(next) % waysOut.size()]);
        }
      } else if (attempt >= kOrderlyHomeTries && attempt % 3 != 2 && !buttons.empty()) {
        Tap(CentreOf(buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))]), 1);
      } else if (waysOut.empty()) {
        LeaveWithoutWayOut(buttons, triesHere);
      } else if (attempt % 3 == 2) {
        Do({{"do", "key"}, {"key", "back"}});
      } else {
        Leave(waysOut[static_cast<size_t>(Below(static_cast<int>(waysOut.size())))]);
      }
      ++triesHere;
      Step(kFramesPerHomeTry);
      Notice();
    }
    if (_report.fault || AtHome(_game->Ui())) return;
    Fault(fmt::format("the home tab cannot be reached: {}", Describe(_game->Ui())));
  }

  // When it is the player's turn at pool: a shot that sends an opponent's ball towards a hole, by dragging the
  // player's ball back and letting go. It takes the straightest pot, and now and then one of the next best, aimed a
  // little off: a board that comes back as it was after a missed shot is not missed the same way again and again.
  bool ShootPool() {
    const std::optional<PlaytestPool> pool = ReadPoolMatch();
    if (!pool || !pool->isPlaying || !pool->isPlayerTurn || pool->isSettling || pool->isCameraMoving) return false;
    const std::vector<PoolShot> shots = PoolShots(*pool);
    if (shots.empty()) return false;
    const bool isAdjusted = Chance(kPoolAdjustedShare);
    const PoolShot& shot =
        shots[isAdjusted ? static_cast<size_t>(Below(std::min(kPoolNextBest, static_cast<int>(shots.size())))) : 0];
    const Vec2 aim =
        shot.aim +
        (isAdjusted ? Vec2(Between(-kPoolAimSlack, kPoolAimSlack), Between(-kPoolAimSlack, kPoolAimSlack)) : Vec2(0));
    const Vec2 back = shot.from - Normalized(aim - shot.from) * kPoolDragPixels;
    Touch("down", shot.from);
    Step(2);
    Touch("move", back);
    Step(3);
    Touch("up", back);
    return true;
  }

  // Where the player is: the scene, the screens open in it and the names of what can be pressed. A button that leads
  // on changes it; one that only flashes a hint or a toast does not.
  static std::string Place(const PlaytestUi& ui, const std::vector<UI::InspectedElement>& pressable) {
    std::vector<std::string_view> names;
    names.reserve(pressable.size());
    for (const UI::InspectedElement& node : pressable) names.push_back(node.name);
    std::sort(names.begin(), names.end());
    return fmt::format("{} {} {}", ui.scene, fmt::join(ui.screens, " "), fmt::join(names, " "));
  }

  // With no leaving button in view, in turn: the back key; a tap where no button is, as a screen that says "tap to go
  // home" asks; and the one button there is, which is what a tutorial that waits for one touch shows.
  void LeaveWithoutWayOut(const std::vector<UI::InspectedElement>& pressable, int attempt) {
    if (attempt % 3 == 1) {
      if (const std::optional<Vec2> spot = FreeSpot(pressable)) return Tap(*spot, 1);
    } else if (attempt % 3 == 2) {
      std::vector<UI::InspectedElement> alone;
      std::copy_if(pressable.begin(), pressable.end(), std::back_inserter(alone),
                   [](const UI::InspectedElement& node) { return node.isButton; });
      if (alone.size() == 1) return Leave(alone.front());
    }
    Do({{"do", "key"}, {"key", "back"}});
  }

  // The first of a few spots about the middle of the window that no pressable node covers.
  static std::optional<Vec2> FreeSpot(const std::vector<UI::InspectedElement>& pressable) {
    static constexpr Vec2 kSpots[] = {{kWidth / 2, kHeight / 2},
                                      {kWidth / 2, kHeight / 3},
                                      {kWidth / 2, kHeight * 2 / 3},
                                      {kWidth / 5, kHeight / 2},
                                      {kWidth * 4 / 5, kHeight / 2}};
    for (const Vec2& spot : kSpots) {
      const bool isCovered = std::any_of(pressable.begin(), pressable.end(), [&](const UI::InspectedElement& node) {
        return spot.x >= node.rect.x && spot.x <= node.rect.x + node.rect.z && spot.y >= node.rect.y &&
               spot.y <= node.rect.y + node.rect.w;
      });
      if (!isCovered) return spot;
    }
    return std::nullopt;
  }

  void Leave(const UI::InspectedElement& button) {
    Tap(CentreOf(button), button.name == kHeldWayOut ? kBuildHoldFrames : 1);
  }

  // Where the node's name stands among the leaving buttons, spaces aside ("No Thanks" is "NoThanks"); past the end
  // for any other.
  static size_t WayOutRank(const UI::InspectedElement& node) {
    std::string name = node.name;
    std::erase(name, ' ');
    return static_cast<size_t>(std::find(std::begin(kWayOut), std::end(kWayOut), name) - std::begin(kWayOut));
  }

  // A popup's leaving buttons; else the nav bar's home tab; else, in a level, its settings, which pause it.
  static std::vector<UI::InspectedElement> WaysOut(const PlaytestUi& ui,
                                                   const std::vector<UI::InspectedElement>& buttons) {
    const auto named = [&](auto&& isWanted) {
      std::vector<UI::InspectedElement> found;
      std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(found), isWanted);
      return found;
    };
    const auto onBar = [](const UI::InspectedElement& node) {
      return std::find(std::begin(kBars), std::end(kBars), node.screen) != std::end(kBars);
    };
    std::vector<UI::InspectedElement> found =
        named([&](const UI::InspectedElement& node) { return !onBar(node) && WayOutRank(node) != std::size(kWayOut); });
    std::stable_sort(found.begin(), found.end(), [](const UI::InspectedElement& a, const UI::InspectedElement& b) {
      return WayOutRank(a) < WayOutRank(b);
    });
    if (found.empty()) {
      found = named([&](const UI::InspectedElement& node) { return onBar(node) && node.name == "Home"; });
    }
    if (found.empty() && IsLevelScene(ui.scene)) {
      found = named([](const UI::InspectedElement& node) { return node.name == "Settings"; });
    }
    // The diorama's building view ends when its stars are spent, by holding its button.
    if (found.empty()) found = named([](const UI::InspectedElement& node) { return node.name == kHeldWayOut; });
    return found;
  }

  static std::string Describe(const PlaytestUi& ui) {
    std::string buttons;
    for (const UI::InspectedElement& node : ui.nodes) {
      if (node.pressable) buttons += fmt::format(" {}'{}'", node.name, node.text);
    }
    return fmt::format("scene {}, screens {}, pressable{}", ui.scene, fmt::join(ui.screens, " "), buttons);
  }

  void Hear(Log::Level level, std::string_view message) {
    _lastLines.emplace_back(message);
    if (_lastLines.size() > kKeptLogLines) _lastLines.pop_front();
    if (_judge.IsFault(level, message)) Fault(fmt::format("an error was logged: {}", message));
  }

  void Fault(std::string what) {
    if (_report.fault) return;
    _report.fault = fmt::format("{}\n  the log before it:\n    {}", what, fmt::join(_lastLines, "\n    "));
  }

  SoakOptions _options;
  std::mt19937 _random;
  SoakReport _report;
  std::ofstream _trace;
  ErrorJudge _judge;
  std::deque<std::string> _lastLines;
  int64_t _frames = 0;
  int _objects = 0;
  std::string _scene;
  bool _isLevelSinceSample = false;
  // Listens from before the game starts to after it has quit.
  Log::Listener _log;
  std::optional<PlaytestDriver> _game;
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options) { return Soak(options).Run(); }

uint64_t AnsweredRequests() { return gAnswered.load(); }

std::string Summary(const SoakReport& report) {
  const auto figures = [](const std::vector<double>& samples, double unit) {
    std::string text;
    for (const double sample : samples) text += fmt::format(" {:.0f}", sample / unit);
    return text.empty() ? std::string(" none") : text;
  };
  return fmt::format(
      "seed {}: from level {} under {}, {} actions in {:.1f} game minutes, {} levels played, {} home checks; "
      "objects at home:{}; heap MB at home:{}",
      report.seed, report.startLevel, report.remote.empty() ? "the default remote file" : "random remote switches",
      report.actions, report.minutes, report.levelsPlayed, report.homeChecks, figures(report.objectsAtHome, 1),
      figures(report.memoryAtHome, 1024.0 * 1024));
}

}  // namespace popcomb
