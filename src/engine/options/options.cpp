/*
 * Turns the command line into values in the caller's own variables, using CLI11. The Add methods
 * register options and hold references to those variables, so the variables must still exist when
 * Parse runs and writes them. Parse turns what CLI11 throws for help, version and bad input into
 * an Outcome, and Finish prints that and hands back the exit code. Every option has to be added
 * before Parse, or it is refused as unknown.
 */
#include "engine/options/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/version.h"

namespace popcomb {
namespace {

// Trailing newlines and spaces go, and inner newlines become spaces, so "a\nb\n" comes out as "a
// b" and an error stays on one line.
std::string OneLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Splits at the first 'x', so "540x960" gives {540, 960}. "540x960x2" fails because its height
// part, "960x2", isn't a number to its end. An empty side, a number too large for its field, zero
// and negatives give nullopt as well.
std::optional<Vec2i> ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  Vec2i size;
  const std::string_view width = text.substr(0, cross);
  const std::string_view height = text.substr(cross + 1);
  const auto [widthEnd, widthError] = std::from_chars(width.data(), width.data() + width.size(), size.x);
  const auto [heightEnd, heightError] = std::from_chars(height.data(), height.data() + height.size(), size.y);
  if (widthError != std::errc() || heightError != std::errc() || widthEnd != width.data() + width.size() ||
      heightEnd != height.data() + height.size() || size.x <= 0 || size.y <= 0) {
    return std::nullopt;
  }
  return size;
}

}  // namespace

std::string DefaultDataFolder() {
  // A relative XDG_DATA_HOME is passed over, as the XDG rules ask. With no usable HOME either, the
  // result is a folder relative to the working directory.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/popcomb";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/popcomb";
  return "popcomb-data";
}

// The order of the members matters: app's constructor reads program, so program has to be
// initialised first. The name parameter has been moved from by then, which is why the constructor
// uses the member.
struct Options::Parser {
  std::string program;
  CLI::App app;

  explicit Parser(std::string name) : program(std::move(name)), app("Popcomb, a bubble shooter", program) {
    app.set_version_flag("--version", fmt::format("{} {}", program, AppVersion()), "Print the version and quit");
    app.set_help_flag("-h,--help", "Print this help and quit");
  }
};

namespace {

// Our own reading, so that the message says plainly what is wrong with the value.
template <class Number>
void AddNumber(Options::Parser& parser, std::string_view name, Number& value, std::string_view help) {
  // The callback outlives this call, so it holds its own copy of the option's name but a reference
  // to the caller's value.
  const std::string option(name);
  parser.app
      .add_option_function<std::string>(
          option,
          [option, &value](const std::string& text) {
            // Read into a local first, so that a refused text leaves the caller's default
            // untouched.
            Number number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // from_chars reports success for "12a" after reading 12, so the end pointer has to be
            // checked too. For an unsigned Number, "-1" is an error because no minus sign is
            // accepted, and a number out of the type's range is refused with the same message.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
              throw CLI::ValidationError(option, fmt::format("'{}' is not a whole number{}", text,
                                                             std::is_signed_v<Number> ? "" : " of 0 or more"));
            }
            value = number;
          },
          std::string(help))
      ->type_name("N");
}

}  // namespace

Options::Options(std::string program) : _parser(std::make_unique<Parser>(std::move(program))) {}

// Defined here because the unique_ptr can delete a Parser only where that type is complete.
Options::~Options() = default;

void Options::Add(std::string_view name, std::string& value, std::string_view help) {
  _parser->app.add_option(std::string(name), value, std::string(help));
}

void Options::Add(std::string_view name, int& value, std::string_view help) { AddNumber(*_parser, name, value, help); }

void Options::Add(std::string_view name, uint64_t& value, std::string_view help) {
  AddNumber(*_parser, name, value, help);
}

void Options::Add(std::string_view name, Vec2i& size, std::string_view help) {
  const std::string option(name);
  _parser->app
      .add_option_function<std::string>(
          option,
          [option, &size](const std::string& text) {
            const std::optional<Vec2i> parsed = ParseSize(text);
            if (!parsed) throw CLI::ValidationError(option, "'" + text + "' is not WIDTHxHEIGHT, like 540x960");
            size = *parsed;
          },
          std::string(help))
      ->type_name("WxH");
}

void Options::Add(std::string_view name, std::optional<DateTime>& date, std::string_view help) {
  const std::string option(name);
  _parser->app
      .add_option_function<std::string>(
          option,
          [option, &date](const std::string& text) {
            // Parse catches CLI11's errors but not std::invalid_argument, which would otherwise
            // escape from it, so a bad date is rethrown as a ValidationError.
            try {
              date = DateTime::ParseIso(text);
            } catch (const std::invalid_argument& error) {
              throw CLI::ValidationError(option, error.what());
            }
          },
          std::string(help))
      ->type_name("ISO");
}

void Options::AddFile(std::string_view name, std::string& path, std::string_view help) {
  // Without a description of its own, the check would print its type a second time in the usage.
  CLI::Validator existing = CLI::ExistingFile;
  // This clears the text on a local copy; the shared CLI::ExistingFile keeps its own.
  existing.description("");
  _parser->app.add_option(std::string(name), path, std::string(help))->check(existing)->type_name("FILE");
}

void Options::AddGame(EngineOptions& engine, std::string& remoteFile) {
  // Filled in before parsing, so that --data-dir can still override it.
  if (engine.dataFolder.empty()) engine.dataFolder = DefaultDataFolder();
  _parser->app.add_option("--data-dir", engine.dataFolder, "Where the game keeps the player's progress")
      ->type_name("DIR");
  AddFile("--remote", remoteFile, "A JSON file that stands in for the remote settings");
  Add("--size", engine.windowPixels, "The window's size in pixels");
}

Options::Outcome Options::Parse(int argc, const char* const* argv) {
  CLI::App& app = _parser->app;
  try {
    // The help and version exceptions derive from ParseError, so their handlers have to come
    // first, or both would be reported as errors.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {false, 0, app.help()};
  } catch (const CLI::CallForVersion&) {
    return {false, 0, app.version() + "\n"};
  } catch (const CLI::ParseError& error) {
    // A code of 0 would make Finish print the error to standard output and report success, so it
    // becomes 1.
    const int code = error.get_exit_code() != 0 ? error.get_exit_code() : 1;
    return {false, code, fmt::format("{}: {}", _parser->program, OneLine(error.what()))};
  }
  return {};
}

int Options::Outcome::Finish() const {
  std::FILE* stream = exitCode == 0 ? stdout : stderr;
  std::fputs(message.c_str(), stream);
  if (!message.empty() && message.back() != '\n') std::fputc('\n', stream);
  return exitCode;
}

}  // namespace popcomb
