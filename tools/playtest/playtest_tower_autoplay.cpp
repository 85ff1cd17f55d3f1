// The autoplay bot in the tower scene. The cannon fires straight ahead, so the only choice is when: the bot looks
// at what the ball would meet if the tap came now, and taps once that is a bubble of the loaded colour. When no
// such bubble comes round within a whole turn, it takes the shot that costs least: a bubble of another colour
// loses the same one move as the wall, so it taps at once. It waits for its bubble to come square to the ball:
// a ball that grazes a bubble may meet its neighbour instead.
#include <cmath>

#include "tools/bot/tower_planner.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_tower.h"

namespace popcomb {
namespace {

// A tap is seen by the frame after it goes down, and fires in that frame.
constexpr int kTapDelayFrames = 1;
constexpr double kLongestWaitInPlay = 30;
constexpr double kLongestWaitElsewhere = 120;
constexpr int kMostShots = 1000;
// Taps that fire nothing in a row before the bot gives up: something over the field takes them.
constexpr int kMostMissedTaps = 3;
constexpr float kFullTurn = 360;
// However slowly the towers turn, the bot waits no longer than this for its colour to come round.
constexpr double kLongestWaitForColour = 10;
// Off the ball's line by no more than this, a bubble takes the ball whatever its neighbours are.
constexpr float kSquareHit = 0.12F;

}  // namespace

AutoplayOutcome PlaytestDriver::AutoplayTower() {
  AutoplayOutcome outcome;
  int waitedFrames = 0;
  int watchedFrames = 0;
  int missedTaps = 0;
  while (true) {
    if (std::optional<std::string> end = AutoplayEnd()) {
      outcome.result = std::move(*end);
      return outcome;
    }
    const PlaytestLevel level = *Level();
    const std::optional<TowerBotView> view = level.ready ? ReadTowerBotView() : std::nullopt;
    if (!view) {
      const double longest = level.state == GameState::InGame ? kLongestWaitInPlay : kLongestWaitElsewhere;
      if (++waitedFrames * kFrameSeconds > longest) break;
      watchedFrames = 0;
      Step();
      continue;
    }
    waitedFrames = 0;
    if (outcome.shots >= kMostShots) break;
    const float delay = static_cast<float>(kTapDelayFrames * kFrameSeconds);
    const bot::TowerHit hit = bot::PredictTowerShot(view->rings, view->shot, delay);
    const double turn = view->fastestTurn > 0 ? kFullTurn / view->fastestTurn : kLongestWaitForColour;
    const bool isOwnColour = hit.kind == view->loaded && hit.offCentre <= kSquareHit;
    if (!isOwnColour && watchedFrames * kFrameSeconds < std::min(turn, kLongestWaitForColour)) {
      ++watchedFrames;
      Step();
      continue;
    }
    const std::optional<Vec2> pixel = TowerTapPixel();
    if (!pixel) break;
    const int before = TowerShotsDone();
    Touch(TouchPhase::Down, *pixel);
    Step(kTapDelayFrames);
    Touch(TouchPhase::Up, *pixel);
    Step();
    watchedFrames = 0;
    // A tap that fired nothing was taken by something over the field; a few of those in a row and the bot gives up.
    if (TowerShotsDone() > before) {
      ++outcome.shots;
      missedTaps = 0;
    } else if (++missedTaps >= kMostMissedTaps) {
      break;
    }
  }
  outcome.result = "stuck";
  return outcome;
}

}  // namespace popcomb
