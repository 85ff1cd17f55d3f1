// The playtest program as a child process on pipes: one JSON request a line in, one reply a line out, and a
// SIGKILL at any moment, as a phone's system ends a game it wants the memory of.
//
//   GameProcess game({"--data-dir", folder, "--seed", "7"});
//   const Json::Value reply = game.Ask({{"do", "step"}, {"seconds", 3}});
//   game.Kill();
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace popcomb {

// The program ended, or stopped answering, while it was asked something.
class GameGone : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameProcess {
 public:
  // Starts build/<preset>/popcomb-playtest, found beside the running program, with these arguments. Its log
  // goes to `logFile`.
  GameProcess(const std::vector<std::string>& arguments, const std::string& logFile);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  // Kills it if it still runs.
  ~GameProcess();

  // Sends the request and waits for its reply. Throws GameGone when the program ends or has not answered
  // within `patience`.
  Json::Value Ask(const Json::Value& request, std::chrono::milliseconds patience = std::chrono::seconds(120));
  // Sends the request and kills the program `after` later, whether or not it has answered by then.
  void SendAndKill(const Json::Value& request, std::chrono::microseconds after);
  void Kill();
  // Closes its input, as the end of a script does, and waits for it to end. The exit status, or empty when it
  // was ended by a signal or did not end within `patience`.
  std::optional<int> Finish(std::chrono::milliseconds patience = std::chrono::seconds(60));

 private:
  void Send(const Json::Value& request);
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience);
  void CloseInput();

  pid_t _child = -1;
  int _input = -1;
  int _output = -1;
  std::string _buffered;
};

// The full path of a program beside the running one.
std::string ProgramBeside(const std::string& name);
// This process's environment without a display, so that a program started with it never opens a window.
std::vector<std::string> EnvironmentWithoutDisplay();

}  // namespace popcomb
