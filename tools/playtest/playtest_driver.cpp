/*
 * Runs the real engine frame by frame for a script and reports what came of it. The constructor
 * readies the engine, clock, store and sound listener, starts the game, and only then tries for a
 * hidden window, without which all but drawing goes on. Touches and keys are queued as input until
 * Step runs the frames, times them and gathers events. Ui copies what the interface shows into a
 * PlaytestUi, whose lookups work on that copy alone. TakeStats and TakeEvents hand over what has
 * piled up and start afresh.
 */
#include "tools/playtest/playtest_driver.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <stdexcept>
#include <variant>

#include "engine/audio/audio.h"
#include "engine/clock/clock.h"
#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/scene/scenes.h"
#include "framework/ui/ui_frame.h"
#include "platform/haptics.h"
#include "platform/local_notifications.h"
#include "platform/stand_ins.h"

namespace popcomb {
namespace {

using Clocked = std::chrono::steady_clock;

double MillisecondsSince(Clocked::time_point start) {
  return std::chrono::duration<double, std::milli>(Clocked::now() - start).count();
}

// Processor time of the calling thread, so waits do not count. Only the difference of two readings
// on the same thread means anything.
double ThreadProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Nearest rank: the value that `share` of the frames do not exceed.
double Rank(const std::vector<double>& sorted, double share) {
  // With 5 frames, a share of 0.5 gives 2.5, rounded up to the third smallest, at index 2; 0.99
  // gives 4.95 and so the fifth, the largest. The clamp needs at least one frame, which Summarise
  // sees to.
  const auto index = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(index, 1, sorted.size()) - 1];
}

FrameTimes Summarise(std::vector<double> milliseconds) {
  if (milliseconds.empty()) return {};
  std::sort(milliseconds.begin(), milliseconds.end());
  return {Rank(milliseconds, 0.5), Rank(milliseconds, 0.99), milliseconds.back(),
          std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0)};
}

// Picks the setter by the type the variant holds. A new alternative needs its own line here, as
// the visitor would compile without it and skip the value.
void Write(const Store::Entry& entry) {
  std::visit(
      [&entry](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) Store::SetInt(entry.key, value);
        if constexpr (std::is_same_v<T, float>) Store::SetFloat(entry.key, value);
        if constexpr (std::is_same_v<T, std::string>) Store::SetString(entry.key, value);
      },
      entry.value);
}

// Scripts play through videos and purchases without the card or the sheet, unless the remote file's Platform member
// names how they go. The game has read the file by now, so it is known to be an object of members.
void SetPlatformDefaults(const std::string& remoteFile) {
  Json::Value defaults = {{"rewardedVideo", "complete"}, {"purchase", "succeed"}};
  if (!remoteFile.empty()) {
    const Json::Value remote = Json::ReadFile(remoteFile);
    const auto platform = remote.find("Platform");
    if (platform != remote.end() && platform->is_object()) {
      // With a Platform member that names only purchase, just the rewardedVideo default is left to
      // set.
      for (const auto& [name, value] : platform->items()) defaults.erase(name);
    }
  }
  SetPlatformOutcomes(Json::Dump(defaults));
}

Json::Value ToJson(const NotificationRecord& record) {
  const LocalNotification& notification = record.notification;
  return {{"type", "notification"},
          {"action", record.action},
          {"id", notification.id},
          {"channel", notification.channel},
          {"title", notification.title},
          {"text", notification.text},
          {"badgeNumber", notification.badgeNumber},
          {"fireTime", notification.fireTime.ToIso()}};
}

Json::Value ToJson(const HapticRecord& record) {
  return {
      {"type", "haptic"}, {"kind", HapticTypeName(record.type)}, {"played", record.isPlayed}, {"felt", record.isFelt}};
}

}  // namespace

// Returns a reference into nodes, good only while this object lives and its nodes stay unchanged;
// Pressable returns a copy instead.
const UI::InspectedElement& PlaytestUi::Node(std::string_view name) const {
  for (const UI::InspectedElement& node : nodes) {
    if (node.name == name) return node;
  }
  throw std::runtime_error(fmt::format("No node named '{}' shows in the window", name));
}

UI::InspectedElement PlaytestUi::Pressable(std::string_view name, int index) const {
  for (const UI::InspectedElement& node : nodes) {
    // The count falls only on nodes that match and can be touched, because the tests before it
    // stop short. With index 1, the first match lowers it to 0 and the second is returned.
    if (node.name == name && node.pressable && index-- == 0) return node;
  }
  throw std::runtime_error(fmt::format("No node named '{}' can be touched", name));
}

bool PlaytestUi::CanTouch(std::string_view name) const {
  return std::ranges::any_of(nodes,
                             [name](const UI::InspectedElement& node) { return node.name == name && node.pressable; });
}

bool PlaytestUi::HasNode(std::string_view name) const {
  return std::ranges::any_of(nodes, [name](const UI::InspectedElement& node) { return node.name == name; });
}

bool PlaytestUi::ShowsText(std::string_view text) const {
  return std::ranges::any_of(nodes, [text](const UI::InspectedElement& node) { return node.text == text; });
}

std::string PlaytestUi::Text(std::string_view screen, std::string_view name) const {
  for (const UI::InspectedElement& node : nodes) {
    if (node.screen == screen && node.name == name) return node.text;
  }
  return "(none)";
}

bool PlaytestUi::IsOpen(std::string_view screen) const { return std::ranges::find(screens, screen) != screens.end(); }

// The rectangle holds a corner in x and y, and its width and height in z and w: {10, 20, 100, 40}
// has its centre at {60, 40}.
Vec2 CentreOf(const UI::InspectedElement& node) {
  return {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
}

// The log listener is built after _events, which it writes to, and before the body runs, so errors
// logged during the launch are kept as well.
PlaytestDriver::PlaytestDriver(const PlaytestOptions& options)
    : _allocations(options.allocations), _errors([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) _events.push_back({{"type", "error"}, {"message", message}});
      }) {
  _engine.emplace(options.game.engine);
  if (options.now) Clock::Set(*options.now);
  for (const Store::Entry& entry : options.store) Write(entry);
  Audio::SoundStarted().Add(&_listener, [this](const std::string& clip) {
    _events.push_back({{"type", "sound"}, {"name", clip}});
  });
  StartGame(options.game);
  SetPlatformDefaults(options.game.remoteFile);
  CollectRecorded();
  if (options.canDraw) {
    // Only a LaunchError means playing on without drawing, with its reason kept for RequireDrawing
    // to quote. Any other exception leaves the constructor.
    try {
      _window.emplace(WindowOptions{.pixels = options.game.engine.windowPixels, .isHidden = true});
    } catch (const LaunchError& error) {
      _whyNoDrawing = error.what();
      Log::Warning("Playing without drawing: {}", _whyNoDrawing);
    }
  } else {
    _whyNoDrawing = "drawing was not asked for";
  }
}

// Members go in reverse order of declaration: the two listeners first, while _events still exists,
// then the engine, then the window.
PlaytestDriver::~PlaytestDriver() = default;

void PlaytestDriver::Step(int frames, double frameSeconds, bool draw) {
  if (draw) RequireDrawing();
  // Only the game's frames count their allocations, not the driver's own records of them.
  const auto allocationsNow = [this] { return _allocations ? _allocations() : 0; };
  for (int i = 0; i < frames; ++i) {
    const Clocked::time_point start = Clocked::now();
    const int64_t before = allocationsNow();
    const double processorStart = ThreadProcessorMs();
    _engine->Step(frameSeconds);
    const double processorMs = ThreadProcessorMs() - processorStart;
    // The count is read before the driver stores its figures and parses events, so that this work
    // is not charged to the frame.
    _frameAllocations += allocationsNow() - before;
    _updateCpuMs.push_back(processorMs);
    _updateMs.push_back(MillisecondsSince(start));
    CollectRecorded();
    if (!draw) continue;
    const Clocked::time_point drawStart = Clocked::now();
    const int64_t beforeDrawing = allocationsNow();
    _engine->Draw();
    Render::Finish();
    _frameAllocations += allocationsNow() - beforeDrawing;
    _drawMs.push_back(MillisecondsSince(drawStart));
  }
}

void PlaytestDriver::Touch(TouchPhase phase, Vec2 windowPixel) { Input::PushTouch(phase, windowPixel); }

void PlaytestDriver::Press(Key key) { Input::PushKey(key); }

void PlaytestDriver::Type(const std::string& text) { Input::PushText(text); }

void PlaytestDriver::SetClock(DateTime now) { Clock::Set(now); }

void PlaytestDriver::HoldClock(bool isHeld) { Clock::Hold(isHeld); }

DateTime PlaytestDriver::Now() const { return Clock::Now(); }

PlaytestUi PlaytestDriver::Ui() const {
  PlaytestUi ui;
  if (const Ref<Scene> scene = Scenes::Active()) ui.scene = scene->Name();
  ui.nodes = UI::Inspect();
  // The frames know which screens are open, even one that shows nothing to read.
  for (const Ref<Ombrelix::UIFrame> frame : FindComponents<Ombrelix::UIFrame>()) {
    if (!frame->IsLive() || !frame->IsInitialized()) continue;
    for (std::string& name : frame->OpenScreenNames()) ui.screens.push_back(std::move(name));
  }
  // The nodes are searched for screens only when no frame gave a name.
  if (!ui.screens.empty()) return ui;
  // Without a frame, the nodes come bottom first, so the screens do too.
  for (const UI::InspectedElement& node : ui.nodes) {
    // Nodes without a screen are passed over and each name is listed once, at its first node:
    // screens A, B, A give A, B.
    if (node.screen.empty() || std::find(ui.screens.begin(), ui.screens.end(), node.screen) != ui.screens.end()) {
      continue;
    }
    ui.screens.push_back(node.screen);
  }
  return ui;
}

void PlaytestDriver::Tap(std::string_view name, int framesAfter, int index) {
  // The node is looked up first, so when none can be touched this throws with no touch sent and no
  // frame run.
  const Vec2 at = CentreOf(Ui().Pressable(name, index));
  Touch(TouchPhase::Down, at);
  // The frame in between lets the game see the finger down before it lifts. With framesAfter 0,
  // the lift waits for the next Step.
  Step();
  Touch(TouchPhase::Up, at);
  Step(framesAfter);
}

std::vector<Store::Entry> PlaytestDriver::StoreValues() const { return Store::All(); }

std::optional<std::string> PlaytestDriver::StoreText(std::string_view key) const {
  for (const Store::Entry& entry : Store::All()) {
    if (entry.key == key && std::holds_alternative<std::string>(entry.value)) return std::get<std::string>(entry.value);
  }
  return std::nullopt;
}

Json::Value PlaytestDriver::SaveRecord() const {
  const std::optional<std::string> record = StoreText("GameData");
  return record ? Json::Parse(*record, "the save record") : Json::Value();
}

void PlaytestDriver::Screenshot(const std::string& path) {
  RequireDrawing();
  _engine->Draw();
  Render::Finish();
  if (!Render::SaveScreenshot(path)) throw std::runtime_error("Cannot write the screenshot " + path);
}

PlaytestStats PlaytestDriver::TakeStats() {
  PlaytestStats stats;
  // Stays empty without a counter, which tells "not counted" from a count of zero.
  if (_allocations) stats.allocations = std::exchange(_frameAllocations, 0);
  stats.frames = static_cast<int>(_updateMs.size());
  stats.updateMs = Summarise(std::exchange(_updateMs, {}));
  stats.updateCpuMs = Summarise(std::exchange(_updateCpuMs, {}));
  stats.drawMs = Summarise(std::exchange(_drawMs, {}));
  // Unlike the times above, the draw calls and objects are read as they stand now, not gathered
  // over the frames.
  stats.drawCalls = Render::DrawCalls();
  stats.objects = Scenes::NodeCount();
  return stats;
}

std::vector<Json::Value> PlaytestDriver::TakeEvents() {
  CollectRecorded();
  return std::exchange(_events, {});
}

std::vector<Json::Value> PlaytestDriver::TakeEvents(std::string_view type) {
  // Takes the whole list, so events of other types are gone after this call as well.
  std::vector<Json::Value> events = TakeEvents();
  std::erase_if(events, [type](const Json::Value& event) { return event.value("type", "") != type; });
  return events;
}

// Called after each update, so events of different frames keep their order; within one call
// analytics come before notifications, and notifications before haptics. Sounds and errors do not
// pass through here, as their listeners append them at once.
void PlaytestDriver::CollectRecorded() {
  for (const RecordedEvent& event : RecordedEventsSince(_analyticsCursor)) {
    _events.push_back(Json::Parse(event.line, "a recorded event"));
  }
  for (const NotificationRecord& record : LocalNotifications::Recorded()) {
    // The sequence number tells what is new: after 2 has been reported, 1 and 2 are skipped and 3
    // is added. This needs numbers that start above 0 and rise through the list.
    if (record.sequence <= _lastNotification) continue;
    _events.push_back(ToJson(record));
    _lastNotification = record.sequence;
  }
  for (const HapticRecord& record : Haptics::Recorded()) {
    if (record.sequence <= _lastHaptic) continue;
    _events.push_back(ToJson(record));
    _lastHaptic = record.sequence;
  }
}

void PlaytestDriver::RequireDrawing() const {
  if (!_window) throw std::runtime_error("Cannot draw without a GL context: " + _whyNoDrawing);
}

}  // namespace popcomb
