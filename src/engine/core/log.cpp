/*
 * Passes each message to the stderr printer if its level is high enough, and to the registered
 * listeners whatever its level. Printer, level and listener list share one state, made on first
 * use. A Listener enters the list when it is constructed and leaves it when destroyed.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace popcomb::Log {
namespace {

// Listeners and the printed level belong to whoever set them, not to a run: they are scoped by their owners.
struct LogState {
  std::vector<Listener::Handler*> listeners;
  Level printedLevel = Level::Info;
  std::shared_ptr<spdlog::logger> printer = spdlog::stderr_color_mt("popcomb");
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToPrinter(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
  LogState& state = State();
  if (level >= state.printedLevel) state.printer->log(ToPrinter(level), message);
  // A handler may create or destroy listeners, so the loop walks a copy and looks each pointer up
  // in the live list before following it.
  const std::vector<Listener::Handler*> listeners = state.listeners;
  for (Listener::Handler* handler : listeners) {
    if (std::find(state.listeners.begin(), state.listeners.end(), handler) != state.listeners.end()) {
      (*handler)(level, message);
    }
  }
}

void SetPrintedLevel(Level level) { State().printedLevel = level; }

// The list holds the address of the member, which is why a Listener cannot be copied.
Listener::Listener(Handler handler) : _handler(std::move(handler)) { State().listeners.push_back(&_handler); }

Listener::~Listener() { std::erase(State().listeners, &_handler); }

}  // namespace popcomb::Log
