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

  // Presses the node of that name at its centre and lifts the finger a few frames later.
  void Tap(std::string_view name) {
    const Vec2 at = CentreOf(game.Ui().Node(name));
    game.Touch(TouchPhase::Down, at);
    game.Step(kHoldFrames);
    game.Touch(TouchPhase::Up, at);
    game.Step();
  }

  static constexpr int kHoldFrames = 6;

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

}  // namespace popcomb
