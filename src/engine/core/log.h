// The log, and the net under every callback.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace popcomb {

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Lines below this level are not printed; listeners still get them.
void SetPrintedLevel(Level level);

// Hears every line for as long as it exists.
class Listener {
 public:
  using Handler = std::function<void(Level, std::string_view)>;
  explicit Listener(Handler handler);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  Handler _handler;
};

}  // namespace Log

// The game cannot start. The message is one line for the player that names the thing at fault.
class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs a callback; an error in it is logged and goes no further. Returns whether it went well.
template <class Function>
bool Guarded(Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
    return false;
  } catch (...) {
    Log::Write(Log::Level::Error, "A callback threw something that is not an exception");
    return false;
  }
}

}  // namespace popcomb
