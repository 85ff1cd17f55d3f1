// Journeys play the real game from its first scene through the playtest driver, as a player would: they touch what
// the window shows and read what it shows back. No window opens; drawing works where a GL context can be had.
#pragma once

#include <string_view>

#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {

class Journey : public testing::Test {
 protected:
  // Lets the first scene load and its popups settle.
  static constexpr int kSettleFrames = 90;

  Journey() : game({.game = {.engine = {.dataFolder = data.Path()}}}) { game.Step(kSettleFrames); }

  // Puts a finger on the node's centre for a few frames and returns how the node looks meanwhile.
  UI::InspectedElement Hold(std::string_view name) {
    game.Touch(TouchPhase::Down, CentreOf(game.Ui().Node(name)));
    game.Step(kHoldFrames);
    return game.Ui().Node(name);
  }

  // Lifts the finger where it went down and lets the frames after it run.
  void Lift(std::string_view name) {
    game.Touch(TouchPhase::Up, CentreOf(game.Ui().Node(name)));
    game.Step(kHoldFrames);
  }

  static constexpr int kHoldFrames = 6;

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

}  // namespace popcomb
