// The command line: the game's own options, and those that the playtest driver adds.
//
//   Options options("popcomb");
//   options.AddGame(game.engine, game.remoteFile);
//   options.Add("--seed", seed, "The random seed");
//   const Options::Outcome outcome = options.Parse(argc, argv);
//   if (!outcome.shouldRun) return outcome.Finish();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/date_time.h"
#include "engine/core/math.h"
#include "engine/engine.h"

namespace popcomb {

// $XDG_DATA_HOME/popcomb, else ~/.local/share/popcomb.
std::string DefaultDataFolder();

class Options {
 public:
  // What the command line asks: run, or print something and stop.
  struct Outcome {
    bool shouldRun = true;
    int exitCode = 0;
    // The usage or the version (for standard output), or one line that names the option at fault (for errors).
    std::string message;

    // Prints the message where it belongs and returns the exit code.
    int Finish() const;
  };

  explicit Options(std::string program);
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;
  ~Options();

  // Each sets `value` when the option is given and leaves it alone otherwise, so its start is the default.
  void Add(std::string_view name, std::string& value, std::string_view help);
  void Add(std::string_view name, int& value, std::string_view help);
  void Add(std::string_view name, uint64_t& value, std::string_view help);
  // Written WIDTHxHEIGHT, each above 0.
  void Add(std::string_view name, Vec2i& size, std::string_view help);
  // Written as ISO-8601 local time, like 2030-01-07T12:00:00.
  void Add(std::string_view name, std::optional<DateTime>& date, std::string_view help);
  // A file that must be there to read.
  void AddFile(std::string_view name, std::string& path, std::string_view help);

  // --data-dir, --remote and --size. The data folder starts at DefaultDataFolder() unless it is set already.
  void AddGame(EngineOptions& engine, std::string& remoteFile);

  Outcome Parse(int argc, const char* const* argv);

  struct Parser;

 private:
  std::unique_ptr<Parser> _parser;
};

}  // namespace popcomb
