#include "tools/kills/kill_run.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "economy/shop_rules.h"
#include "engine/clock/date_time.h"
#include "engine/json/json.h"
#include "services/remote/economy_configs.h"
#include "tools/kills/game_process.h"
#include "tools/kills/played_game.h"

namespace popcomb {
namespace {

using std::chrono::microseconds;

const DateTime kFirstStart(2030, 1, 7, 12, 0, 0);
constexpr int kSecond = PlayedGame::kSecond;
// How long a frame of the playtest program takes at most, for the window in which a kill may fall.
constexpr int kFrameMicroseconds = 3000;
// How many requests a round may run before its kill.
constexpr int kLongestRound = 90;
// Every this many rounds, one closes as the window does instead of being killed.
constexpr int kCleanCloseEvery = 4;

// Thrown when the round's kill has come.
struct Killed {};

// What the checks read of the save record and the store.
struct Snapshot {
  int level = 1;
  int64_t coins = 0;
  int64_t boosters = 0;
  bool noAds = false;
  std::string infiniteLivesEnd;
  // The charges the store holds that the game has not granted.
  std::string unfinished;
  bool hasUnreadableSave = false;
  bool isSaveReadable = true;
};

struct Goods {
  std::string product;
  int coins = 0;
  int boosters = 0;
  bool noAds = false;
  bool infiniteLives = false;
};

// A purchase under way: the save just before it and what it gives.
struct OpenPurchase {
  Snapshot before;
  Goods goods;
};

int64_t WholeOf(const Json::Value& record, const char* name) {
  const auto found = record.find(name);
  return found != record.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

Snapshot SnapshotOf(const Json::Value& values) {
  Snapshot snapshot;
  if (const auto unfinished = values.find("StoreUnfinishedPurchases"); unfinished != values.end()) {
    snapshot.unfinished = unfinished->is_string() ? unfinished->get<std::string>() : Json::Dump(*unfinished);
    if (snapshot.unfinished == "[]") snapshot.unfinished.clear();
  }
  snapshot.hasUnreadableSave = values.contains("GameData.unreadable");
  const auto text = values.find("GameData");
  if (text == values.end() || !text->is_string()) return snapshot;
  Json::Value save;
  try {
    save = Json::Parse(text->get<std::string>(), "the save record");
  } catch (const std::exception&) {
    snapshot.isSaveReadable = false;
    return snapshot;
  }
  snapshot.level = static_cast<int>(WholeOf(save, "currentlevel"));
  snapshot.coins = WholeOf(save, "coins");
  for (int slot = 1; slot <= 5; ++slot) snapshot.boosters += WholeOf(save, fmt::format("booster{}Count", slot).c_str());
  snapshot.noAds = save.value("isNoAdsPurchased", false);
  snapshot.infiniteLivesEnd = save.value("dateToTurnOffInfiniteLives", std::string());
  return snapshot;
}

// Whether the remote file switches the energy system on: packs then give energy in place of infinite lives.
bool IsEnergyOnIn(const std::string& remoteFile) {
  if (remoteFile.empty()) return false;
  const Json::Value remote = Json::ReadFile(remoteFile);
  const Json::Value::json_pointer place("/EnergyConfig/EnergySystemEnabled");
  return remote.contains(place) && remote.at(place).is_boolean() && remote.at(place).get<bool>();
}

// What the shop's pack of that title gives with the default remote settings.
std::optional<Goods> GoodsOf(std::string_view title, bool isEnergyOn) {
  for (const ShopProduct& product : ShopProducts()) {
    if (product.title != title || product.config == ShopOfferConfigEnum::MANUAL) continue;
    const OfferContent content = ConfigContent(ShopOffersConfig(), product.config, {});
    return Goods{.product = std::string(product.id),
                 .coins = content.goldCount,
                 .boosters = content.booster1Count + content.booster2Count + content.booster3Count,
                 .noAds = content.noAds,
                 .infiniteLives = content.heartsDaysCount > 0 && !isEnergyOn};
  }
  return std::nullopt;
}

// The game of one round, killed inside the request on which its countdown runs out: a frame-running request
// somewhere inside the frames it asks for, any other one just before or after its answer.
class KillingGame final : public PlayedGame {
 public:
  KillingGame(GameProcess& process, std::mt19937_64& random, int countdown)
      : PlayedGame(process), _process(process), _random(random), _countdown(countdown) {}

  Json::Value Do(const Json::Value& request, int frames) override {
    if (_countdown > 0 && --_countdown == 0) {
      const int window = frames * kFrameMicroseconds;
      _process.SendAndKill(request, microseconds(std::uniform_int_distribution<int>(0, window)(_random)));
      throw Killed{};
    }
    return PlayedGame::Do(request, frames);
  }
  // Half the time the kill is brought forward into what comes.
  void Ahead(int requests) override {
    if (_countdown > requests && std::uniform_int_distribution<int>(0, 1)(_random) == 0) {
      _countdown = std::uniform_int_distribution<int>(1, requests)(_random);
    }
  }

 private:
  GameProcess& _process;
  std::mt19937_64& _random;
  int _countdown;
};

class KillRun {
 public:
  KillRun(const KillRunOptions& options, std::string folder)
      : _options(options),
        _folder(std::move(folder)),
        _random(options.seed),
        _isEnergyOn(IsEnergyOnIn(options.remoteFile)) {}

  KillRunReport Run() {
    for (_round = 1; _report.kills < _options.kills; ++_round) {
      if (!PlayRound(_round % kCleanCloseEvery == 0)) break;
      if (_options.progress) {
        _options.progress(fmt::format("round {}: level {}, {} won, {} bought ({} cut), {} claims, {} faults", _round,
                                      _report.highestLevel, _report.levelsWon, _report.purchases, _report.purchasesCut,
                                      _report.claims, _report.faults.size()));
      }
    }
    return _report;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

  void Fault(const std::string& what) {
    _report.faults.push_back(fmt::format("seed {} round {}: {}", _options.seed, _round, what));
  }

  std::string LogFile() const { return _folder + "/playtest.log"; }
  std::string LogTail() const {
    std::ifstream log(LogFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    std::string tail;
    for (size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i) tail += "\n  " + lines[i];
    return tail;
  }

  // What is stored between two frames is committed: a later start must find at least its level.
  Snapshot Read(PlayedGame& game) {
    const Snapshot snapshot = SnapshotOf(game.StoreValues());
    if (snapshot.level < _report.highestLevel) {
      Fault(fmt::format("the level went back from {} to {}", _report.highestLevel, snapshot.level));
    }
    _report.highestLevel = std::max(_report.highestLevel, snapshot.level);
    return snapshot;
  }

  // One start of the game: checks it and plays until the kill, or closes it after a few actions. False when the
  // run cannot go on.
  bool PlayRound(bool closesCleanly) {
    const DateTime now = kFirstStart.AddHours(_round);
    std::vector<std::string> arguments{
        "--data-dir", _folder, "--seed", std::to_string(_options.seed * 1000 + _round), "--now", now.ToIso()};
    if (!_options.remoteFile.empty()) arguments.insert(arguments.end(), {"--remote", _options.remoteFile});
    GameProcess process(arguments, LogFile());
    KillingGame game(process, _random, closesCleanly ? -1 : Between(1, kLongestRound));
    ++_report.starts;
    const int claimsBefore = game.Claims();
    try {
      game.Step(3 * kSecond);
      CheckStart(game);
      for (int action = 0; !closesCleanly || action < 6; ++action) {
        if (!game.ReachHome()) {
          Fault("the home tab cannot be reached: " + game.WhyNotHome());
          return false;
        }
        if (Between(0, 9) < 6) {
          if (game.PlayLevel() == "won") ++_report.levelsWon;
          Read(game);
        } else {
          Buy(game);
        }
      }
      if (process.Finish() != 0) Fault(fmt::format("closing the game did not end it cleanly{}", LogTail()));
    } catch (const Killed&) {
      // The round's end: the next one starts the game again on the same folder.
      ++_report.kills;
    } catch (const GameGone& gone) {
      Fault(fmt::format("the game stopped: {}{}", gone.what(), LogTail()));
      return false;
    }
    _report.claims += game.Claims() - claimsBefore;
    return true;
  }

  void CheckStart(PlayedGame& game) {
    const Snapshot now = Read(game);
    if (!now.isSaveReadable) Fault("the save record is not JSON after a kill");
    if (now.hasUnreadableSave) Fault("the save record was not read whole after a kill (GameData.unreadable)");
    if (!now.unfinished.empty()) {
      Fault(fmt::format("the store holds charges that were never granted: {}", now.unfinished));
    }
    if (_openPurchase) {
      const Snapshot& before = _openPurchase->before;
      const Goods& goods = _openPurchase->goods;
      const bool isNothing = now.coins == before.coins && now.boosters == before.boosters && now.noAds == before.noAds;
      const bool isWhole = now.coins == before.coins + goods.coins &&
                           now.boosters == before.boosters + goods.boosters && (!goods.noAds || now.noAds) &&
                           (!goods.infiniteLives || now.infiniteLivesEnd != before.infiniteLivesEnd);
      if (!isNothing && !isWhole) {
        Fault(fmt::format("{} was half stored: coins {} -> {} (+{} whole), boosters {} -> {} (+{} whole)",
                          goods.product, before.coins, now.coins, goods.coins, before.boosters, now.boosters,
                          goods.boosters));
      }
      ++_report.purchasesCut;
      _openPurchase.reset();
    }
    const Json::Value events = game.Read({{"do", "events"}});
    for (const Json::Value& event : events.at("events")) {
      if (event.value("type", "") == "error") Fault(fmt::format("logged at the start: {}", Json::Dump(event)));
    }
  }

  void Buy(PlayedGame& game) {
    if (!game.Tap("Shop")) return;
    std::vector<std::pair<Button, Goods>> packs;
    for (const Button& button : PressableButtons(game.Ui())) {
      // Only packs well inside the list, where a tap is not taken for a scroll.
      if (!button.name.starts_with("Buy ") || button.y < 160 || button.y > 800) continue;
      if (const std::optional<Goods> goods = GoodsOf(std::string_view(button.name).substr(4), _isEnergyOn)) {
        packs.emplace_back(button, *goods);
      }
    }
    if (packs.empty()) {
      Fault("the shop shows no pack to buy: " + DescribeUi(game.Ui()));
      return;
    }
    const auto& [button, goods] = packs[static_cast<size_t>(Between(0, static_cast<int>(packs.size()) - 1))];
    // Some purchases go through the store's sheet, where the player confirms.
    const bool asks = Between(0, 1) == 0;
    game.Read({{"do", "platform"}, {"purchase", asks ? "ask" : "succeed"}});
    _openPurchase = OpenPurchase{Read(game), goods};
    // A tap is four requests, and the wait after them one more.
    game.Ahead(asks ? 9 : 5);
    game.Tap(button, 10);
    if (asks && !game.Tap("Buy", 10)) Fault("the store's sheet did not open: " + DescribeUi(game.Ui()));
    game.Step(2 * kSecond);
    const Snapshot after = Read(game);
    const Snapshot& before = _openPurchase->before;
    if (after.coins != before.coins + goods.coins || after.boosters != before.boosters + goods.boosters) {
      Fault(fmt::format("{} granted coins {} -> {} and boosters {} -> {}, not +{} and +{}", goods.product, before.coins,
                        after.coins, before.boosters, after.boosters, goods.coins, goods.boosters));
    }
    _openPurchase.reset();
    ++_report.purchases;
    game.Tap("Home");
  }

  const KillRunOptions& _options;
  std::string _folder;
  std::mt19937_64 _random;
  bool _isEnergyOn = false;
  KillRunReport _report;
  int _round = 0;
  std::optional<OpenPurchase> _openPurchase;
};

}  // namespace

KillRunReport RunKills(const KillRunOptions& options) {
  std::string folder = options.folder;
  std::optional<std::string> fresh;
  if (folder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "popcomb-kills-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a fresh data folder in " + pattern);
    folder = pattern;
    fresh = pattern;
  }
  KillRunReport report = KillRun(options, folder).Run();
  if (fresh && report.faults.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(*fresh, ignored);
  } else {
    report.folder = folder;
  }
  return report;
}

}  // namespace popcomb
