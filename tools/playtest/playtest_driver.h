// The real game without a window, played as a player or a phone would: touches, keys, text and time go in; what
// the window shows and what the settings store holds come out, read without changing anything. The playtest
// program speaks it in JSON lines, and journeys call it directly. Videos complete and purchases succeed without
// asking, unless the remote file's Platform member says otherwise.
//
//   PlaytestDriver game;
//   game.Step(30);
//   const UI::InspectedElement& play = game.Ui().Node("Play");
//   game.Touch(TouchPhase::Down, play.Center());
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/clock/date_time.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "engine/ui/ui.h"
#include "engine/window/window.h"
#include "tools/playtest/playtest_level.h"

namespace popcomb {

struct PlaytestOptions {
  GameOptions game;
  // The device's local time at launch; the system's when empty.
  std::optional<DateTime> now;
  // Written to the settings store before the game starts, as if an earlier run had left them.
  std::vector<Store::Entry> store;
  // A hidden window gives drawing and screenshots a GL context. Without one (or when none can be had) everything
  // else works the same.
  bool canDraw = true;
  // How many allocations the process has made so far, where the program counts them.
  std::function<int64_t()> allocations;
};

// What the window shows: the scene, the open screens bottom first, and each label and button in view.
struct PlaytestUi {
  std::string scene;
  std::vector<std::string> screens;
  std::vector<UI::InspectedElement> nodes;

  // The first node of that name. Throws std::runtime_error naming it when there is none.
  const UI::InspectedElement& Node(std::string_view name) const;
  // The first node of that name that a touch would reach, after `index` earlier ones. Throws like Node.
  UI::InspectedElement Pressable(std::string_view name, int index = 0) const;
  bool CanTouch(std::string_view name) const;
  bool HasNode(std::string_view name) const;
  bool ShowsText(std::string_view text) const;
  // The text of the first node of that name on that screen, "(none)" when there is none.
  std::string Text(std::string_view screen, std::string_view name) const;
  bool IsOpen(std::string_view screen) const;
};

// The centre of a node's rectangle in window pixels: where a finger would press it.
Vec2 CentreOf(const UI::InspectedElement& node);

// Milliseconds over a run of frames.
struct FrameTimes {
  double median = 0;
  double p99 = 0;
  double max = 0;
  // All the frames together.
  double total = 0;
};

struct PlaytestStats {
  int frames = 0;
  FrameTimes updateMs;
  // The processor time of the same updates on the game's thread: without the waits of a shared machine.
  FrameTimes updateCpuMs;
  // Empty when no frame was drawn.
  FrameTimes drawMs;
  int drawCalls = 0;
  // Made in the game's frames (updated and drawn), where the program counts them.
  std::optional<int64_t> allocations;
  // Scene nodes alive now.
  int objects = 0;
};

// How the bot's play of a level ended: "won", "outOfMoves" (the out-of-moves offer opened), "locked" (the zone-lock
// offer opened) or "stuck" (nothing it could shoot, or the level stopped moving).
struct AutoplayOutcome {
  std::string result;
  int shots = 0;
};

class PlaytestDriver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Starts the game as its window would, up to the first scene's request. Throws LaunchError when it cannot.
  explicit PlaytestDriver(const PlaytestOptions& options = {});
  PlaytestDriver(const PlaytestDriver&) = delete;
  PlaytestDriver& operator=(const PlaytestDriver&) = delete;
  // Quits the game as closing the window does.
  ~PlaytestDriver();

  // Runs frames, each `frameSeconds` long. With `draw`, each is also drawn to completion, which needs CanDraw.
  void Step(int frames = 1, double frameSeconds = kFrameSeconds, bool draw = false);
  // Seen by the next frame.
  void Touch(TouchPhase phase, Vec2 windowPixel);
  void Press(Key key);
  void Type(const std::string& text);
  // The device clock; a held clock stands still while frames run.
  void SetClock(DateTime now);
  void HoldClock(bool isHeld);
  DateTime Now() const;

  PlaytestUi Ui() const;
  // A finger down on the centre of the first node of that name that a touch would reach, a frame, the finger up,
  // and `framesAfter` frames.
  void Tap(std::string_view name, int framesAfter = 1, int index = 0);
  std::vector<Store::Entry> StoreValues() const;
  // The text stored under a key, when a text is.
  std::optional<std::string> StoreText(std::string_view key) const;
  // The save record as stored, or null before the first save.
  Json::Value SaveRecord() const;
  // Draws the present frame and writes it as a PNG.
  void Screenshot(const std::string& path);
  // The figures since the previous call.
  PlaytestStats TakeStats();
  // The level being played, or empty outside one.
  std::optional<PlaytestLevel> Level() const;
  // The bot plays the level by touches, without boosters: it aims and fires, or taps the swap button, frame by
  // frame, until the level is won or an offer opens. Throws std::runtime_error outside a level.
  AutoplayOutcome Autoplay();
  // What the game did since the previous call, in order, each as an object with its "type": the analytics
  // stand-in's records, "notification", "haptic", "sound" and "error".
  std::vector<Json::Value> TakeEvents();
  // The same, keeping only those of one type.
  std::vector<Json::Value> TakeEvents(std::string_view type);

  bool CanDraw() const { return _window.has_value(); }
  // Why there is no drawing, when there is none.
  const std::string& WhyNoDrawing() const { return _whyNoDrawing; }

 private:
  void RequireDrawing() const;
  // The end of the bot's play, once it has come.
  std::optional<std::string> AutoplayEnd() const;
  // The bot in the tower scene: it watches the rings turn and taps when the ball would meet its own colour.
  AutoplayOutcome AutoplayTower();
  // Turns the barrel to `angle` as a finger would, and lifts the finger to fire.
  void AimAndFire(float angle);
  // Taps the visible swap button; false when none is there.
  bool TapSwapButton();
  // Appends what the analytics, the notifications and the haptics recorded since the last look.
  void CollectRecorded();

  // The window goes last, so that the engine's textures leave with the context that made them.
  std::optional<Window> _window;
  std::optional<Engine> _engine;
  std::string _whyNoDrawing;
  std::function<int64_t()> _allocations;
  // Made in the game's frames since the last stats.
  int64_t _frameAllocations = 0;
  std::vector<double> _updateMs;
  std::vector<double> _updateCpuMs;
  std::vector<double> _drawMs;
  std::vector<Json::Value> _events;
  uint64_t _analyticsCursor = 0;
  uint64_t _lastNotification = 0;
  uint64_t _lastHaptic = 0;
  // Owns the driver's subscriptions.
  Entity _listener;
  Log::Listener _errors;
};

}  // namespace popcomb
