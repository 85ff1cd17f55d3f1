// Fixtures for tests that need the engine but not the whole game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace popcomb {

// Fails the test on any logged error that it has not taken.
class ErrorTrap {
 public:
  ErrorTrap();
  ~ErrorTrap();

  // The errors so far, which then count as expected.
  std::vector<std::string> TakeErrors();
  // How many lines of any level held this text.
  int CountLines(std::string_view text) const;

 private:
  std::vector<std::string> _errors;
  std::vector<std::string> _lines;
  Log::Listener _listener;
};

// A folder that goes with the test.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }
  // Returns the file's path.
  std::string Write(const std::string& name, std::string_view text) const;

 private:
  std::string _path;
};

// An empty world with frames of 1/60 s.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { engine.emplace(); }

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  void Restart(const EngineOptions& options = {});

  ErrorTrap log;
  std::optional<Engine> engine;
};

}  // namespace popcomb
