// popcomb-soak: seeded random play of the real game, one run a seed, each for so many minutes of game time. It
// prints a line of figures a seed; on a fault, what it was and the popcomb-playtest command that replays the trace,
// and it ends with status 1.
//
//   popcomb-soak --seeds 1-4,9 --minutes 30 --folder build/soak
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/options/options.h"
#include "tools/soak/soak_run.h"

namespace popcomb {
namespace {

constexpr int kFaultFound = 1;
constexpr int kCannotStart = 2;
// A request that takes this long of real time means the game hangs.
constexpr auto kHangLimit = std::chrono::seconds(120);

// Ends the process, naming the seed, when no request has been answered for kHangLimit: the trace on disk ends with
// the request that hung.
class Watchdog {
 public:
  Watchdog()
      : _thread([this] {
          uint64_t seen = AnsweredRequests();
          auto since = std::chrono::steady_clock::now();
          while (!_isDone) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (const uint64_t now = AnsweredRequests(); now != seen) {
              seen = now;
              since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > kHangLimit) {
              fmt::print(
                  "seed {}: FAULT: no request answered for {} s: the game hangs; the trace ends with the "
                  "request that hung\n",
                  _seed.load(), kHangLimit.count());
              std::fflush(stdout);
              std::abort();
            }
          }
        }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    _isDone = true;
    _thread.join();
  }

  void Watch(unsigned seed) { _seed = seed; }

 private:
  std::atomic<bool> _isDone{false};
  std::atomic<unsigned> _seed{0};
  std::thread _thread;
};

unsigned Number(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw LaunchError(fmt::format("--seeds: '{}' is not a seed", text));
  }
  return value;
}

// "1-4,9" gives 1, 2, 3, 4 and 9.
std::vector<unsigned> ReadSeeds(std::string_view text) {
  std::vector<unsigned> seeds;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t dash = item.find('-');
    const unsigned first = Number(item.substr(0, dash));
    const unsigned last = dash == std::string_view::npos ? first : Number(item.substr(dash + 1));
    if (last < first) throw LaunchError(fmt::format("--seeds: '{}' runs backwards", item));
    for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
  }
  if (seeds.empty()) throw LaunchError("--seeds names no seed");
  return seeds;
}

int Run(int argc, const char* const* argv) {
  std::string seedsText = "1";
  int minutes = 1;
  std::string folder = "build/soak";
  Options commandLine("popcomb-soak");
  commandLine.Add("--seeds", seedsText, "The seeds to play, like 1-4,9 (default 1)");
  commandLine.Add("--minutes", minutes, "Minutes of game time a seed (default 1)");
  commandLine.Add("--folder", folder, "Where each seed's save, remote file and trace go (default build/soak)");
  const Options::Outcome outcome = commandLine.Parse(argc, argv);
  if (!outcome.shouldRun) return outcome.Finish();
  if (minutes <= 0) throw LaunchError("--minutes must be above 0");
  const std::vector<unsigned> seeds = ReadSeeds(seedsText);

  Log::SetPrintedLevel(Log::Level::Error);
  int faults = 0;
  Watchdog watchdog;
  for (const unsigned seed : seeds) {
    watchdog.Watch(seed);
    const SoakReport report = RunSoak(
        {.seed = seed, .minutes = static_cast<double>(minutes), .folder = fmt::format("{}/seed-{}", folder, seed)});
    fmt::print("{}\n", Summary(report));
    if (!report.fault) continue;
    ++faults;
    fmt::print("seed {}: FAULT: {}\n  replay: {}\n", seed, *report.fault, report.replay);
    std::fflush(stdout);
  }
  fmt::print("{} of {} seeds found a fault\n", faults, seeds.size());
  return faults == 0 ? 0 : kFaultFound;
}

}  // namespace
}  // namespace popcomb

int main(int argc, char** argv) {
  try {
    return popcomb::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "popcomb-soak: {}\n", error.what());
  }
  return popcomb::kCannotStart;
}
