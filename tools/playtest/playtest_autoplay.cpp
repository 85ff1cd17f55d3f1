// The autoplay bot at the controls: it waits until a shot would fire, asks the shot planner for the best angle or
// swap, and plays it by touches as a player would.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "framework/ui/ui_frame.h"
#include "shooting/cannon_view.h"
#include "tools/bot/shot_planner.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_tower.h"

namespace popcomb {
namespace {

// Where the finger goes down, and where it moves to, in world units along the aim from the barrel.
constexpr float kTouchDownDistance = 1.5F;
constexpr float kAimDistance = 4;
// The barrel turns on held frames; the release fires along the last one.
constexpr int kHeldFrames = 2;
// When the barrel ends further than this from the planned angle, the finger moves again before it lifts.
constexpr float kAimTolerance = 0.05F;
constexpr int kMostCorrections = 3;
// The swapped ball slides into the barrel before the bot aims it.
constexpr int kSwapFrames = 15;
// A level that moves nothing for this long while in play, or between zones and in the bonus stage, is stuck.
constexpr double kLongestWaitInPlay = 30;
constexpr double kLongestWaitElsewhere = 120;
// Far more shots than any level grants, so that a level that hands out moves for ever still ends.
constexpr int kMostShots = 1000;
constexpr int kMostMissedReleases = 3;
constexpr int kAfterMissedRelease = 30;

constexpr const char* kMoreMovesOffer = "MoreMovesPopup";
constexpr const char* kLockOffer = "OpenLockForFreePopup";

// Whether an interface frame holds the screen open: what Ui's screens say, without searching the scenes.
bool IsOpen(std::string_view screen) {
  for (const Ref<Ombrelix::UIFrame> frame : Ombrelix::UIFrame::Living()) {
    if (!frame->IsLive() || !frame->IsInitialized() || !frame->node->IsActive()) continue;
    const std::vector<std::string> open = frame->OpenScreenNames();
    if (std::find(open.begin(), open.end(), screen) != open.end()) return true;
  }
  return false;
}

}  // namespace

std::optional<PlaytestLevel> PlaytestDriver::Level() const { return ReadPlayedLevel(); }

std::optional<std::string> PlaytestDriver::AutoplayEnd() const {
  const std::optional<PlaytestLevel> level = Level();
  if (level && level->state == GameState::Win) return "won";
  // Both offers open in the level's interface frame.
  if (IsOpen(kMoreMovesOffer)) return "outOfMoves";
  if (IsOpen(kLockOffer)) return "locked";
  if (!level || level->state == GameState::Lose) return "stuck";
  return std::nullopt;
}

AutoplayOutcome PlaytestDriver::Autoplay() {
  if (!Level()) throw std::runtime_error("No level is being played");
  if (ReadPlayedTowerLevel()) return AutoplayTower();
  AutoplayOutcome outcome;
  int waitedFrames = 0;
  bool isSwapRefused = false;
  int missedReleases = 0;
  Vec2 lastBarrel{std::numeric_limits<float>::max()};
  while (true) {
    if (std::optional<std::string> end = AutoplayEnd()) {
      outcome.result = std::move(*end);
      return outcome;
    }
    const PlaytestLevel level = *Level();
    // The cannon may still be climbing toward the grid; the bot aims once it stands still.
    const std::optional<Vec2> barrel = BarrelPosition();
    const bool isSettled = barrel && *barrel == std::exchange(lastBarrel, *barrel);
    if (!level.ready || !isSettled) {
      const double longest = level.state == GameState::InGame ? kLongestWaitInPlay : kLongestWaitElsewhere;
      if (++waitedFrames * kFrameSeconds > longest) break;
      Step();
      continue;
    }
    waitedFrames = 0;
    if (outcome.shots >= kMostShots) break;

    std::optional<BotView> view = ReadBotView();
    if (!view) break;
    // Tap and placement control: a tap on the chosen bubble, or on the marker of the chosen cell.
    const ControlMode mode = PlayedControlMode();
    if (mode != ControlMode::Shooting) {
      const std::optional<GridSpot> spot =
          mode == ControlMode::Tap ? bot::ChooseTap(view->grid) : bot::ChoosePlacement(view->grid, level.loaded);
      const std::optional<Vec2> pixel = spot ? CellPixel(spot->col, spot->row) : std::nullopt;
      if (!pixel) break;
      Touch(TouchPhase::Down, *pixel);
      Step(kHeldFrames);
      Touch(TouchPhase::Up, *pixel);
      Step();
      if (Level()->moves < level.moves) {
        ++outcome.shots;
        missedReleases = 0;
      } else if (++missedReleases >= kMostMissedReleases) {
        break;
      } else {
        Step(kAfterMissedRelease);
      }
      continue;
    }
    if (isSwapRefused) view->cannon.next = BubbleType::EMPTY;
    const std::optional<bot::ShotChoice> choice = bot::ChooseShot(view->grid, view->cannon);
    if (!choice) break;
    if (choice->isSwap) {
      const BubbleType before = level.loaded;
      // A swap that changes nothing (no button, or the game refused it) is not tried again for this shot.
      isSwapRefused = !TapSwapButton() || Level()->loaded == before;
      if (!isSwapRefused) Step(kSwapFrames);
      continue;
    }
    isSwapRefused = false;
    AimAndFire(choice->angle);
    // A release that spent no move fired nothing; a few of those in a row and the bot gives up.
    if (Level()->moves < level.moves) {
      ++outcome.shots;
      missedReleases = 0;
    } else if (++missedReleases >= kMostMissedReleases) {
      break;
    } else {
      // Something over the field may have taken the touch; give it a moment to go.
      Step(kAfterMissedRelease);
    }
  }
  outcome.result = "stuck";
  return outcome;
}

void PlaytestDriver::AimAndFire(float angle) {
  const std::optional<Vec2> down = PixelToAim(angle, kTouchDownDistance);
  std::optional<Vec2> aim = PixelToAim(angle, kAimDistance);
  if (!down || !aim) return;
  Touch(TouchPhase::Down, *down);
  Step();
  Touch(TouchPhase::Move, *aim);
  Step();
  // The finger follows the barrel until it points where the plan says.
  for (int correction = 0; correction < kMostCorrections; ++correction) {
    const std::optional<float> barrel = BarrelAngle();
    if (!barrel || std::abs(*barrel - angle) <= kAimTolerance) break;
    aim = PixelToAim(angle + (angle - *barrel), kAimDistance);
    if (!aim) break;
    Touch(TouchPhase::Move, *aim);
    Step();
  }
  Step(kHeldFrames - 1);
  Touch(TouchPhase::Up, *aim);
  Step();
}

bool PlaytestDriver::TapSwapButton() {
  for (const UI::InspectedElement& node : Ui().nodes) {
    if (node.name != kSwitchBallButtonName || !node.pressable) continue;
    Touch(TouchPhase::Down, CentreOf(node));
    Step();
    Touch(TouchPhase::Up, CentreOf(node));
    Step();
    return true;
  }
  return false;
}

}  // namespace popcomb
