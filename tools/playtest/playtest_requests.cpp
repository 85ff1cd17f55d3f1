/*
 * Turns a line of JSON into calls on the playtest driver and the outcome back into a line of JSON,
 * and reads the store and level files that a run is launched with. AnswerRequest hands the line to
 * Answer, which parses it, looks up the text under "do" in kRequests and calls the function found
 * there. That function checks the members, does the work and returns an object, to which Answer
 * adds "ok". Trouble on the way is thrown and becomes an error reply in AnswerRequest, whereas the
 * file readers throw LaunchError to their caller.
 */
#include "tools/playtest/playtest_requests.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/audio/audio_mixdown.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "levels/level_file.h"
#include "platform/stand_ins.h"
#include "tools/playtest/playtest_pool.h"

namespace popcomb {
namespace {

// Anything wrong with a request: it is answered with its message and the game goes on.
class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Refuses members that the request does not know, so that a misspelt one is not quietly ignored.
void CheckMembers(const Json::Value& request, std::initializer_list<std::string_view> known) {
  // Answer has made sure that "do" is there and is a text before a request function runs, so it is
  // passed over here and can be quoted in the message.
  for (const auto& [name, value] : request.items()) {
    if (name == "do" || std::find(known.begin(), known.end(), name) != known.end()) continue;
    throw RequestError(fmt::format("'{}' takes no member '{}'", request.at("do").get<std::string>(), name));
  }
}

bool Has(const Json::Value& request, const char* name) { return request.contains(name); }

// The member, or null when the request leaves it out.
const Json::Value& Member(const Json::Value& request, const char* name) {
  // Static, because the function returns a reference that must outlive the call. As null is
  // neither number, text nor boolean, the kind checks in the readers below refuse a missing member
  // with the same message as one of the wrong kind.
  static const Json::Value kAbsent;
  const auto found = request.find(name);
  return found == request.end() ? kAbsent : *found;
}

double Number(const Json::Value& request, const char* name) {
  const Json::Value& value = Member(request, name);
  if (!value.is_number()) throw RequestError(fmt::format("'{}' must be a number", name));
  return value.get<double>();
}

int WholeNumber(const Json::Value& request, const char* name) {
  const Json::Value& value = Member(request, name);
  // A number written with a fraction, even 2.0, is not held as an integer and is refused. A value
  // above the signed 64-bit range turns negative in get<int64_t> and so fails the test for 0;
  // 2147483648 fails the upper limit, which keeps the get<int> below exact.
  if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
      value.get<int64_t>() > std::numeric_limits<int>::max()) {
    throw RequestError(fmt::format("'{}' must be a whole number of 0 or more", name));
  }
  return value.get<int>();
}

bool Flag(const Json::Value& request, const char* name) {
  // Leaving the member out means false, but one that is given has to be a real boolean: null, 1
  // and "true" are refused.
  if (!Has(request, name)) return false;
  const Json::Value& value = Member(request, name);
  if (!value.is_boolean()) throw RequestError(fmt::format("'{}' must be true or false", name));
  return value.get<bool>();
}

std::string Text(const Json::Value& request, const char* name) {
  const Json::Value& value = Member(request, name);
  if (!value.is_string()) throw RequestError(fmt::format("'{}' must be a text", name));
  return value.get<std::string>();
}

Json::Value ToJson(const Store::Value& value) {
  return std::visit([](const auto& held) { return Json::Value(held); }, value);
}

Json::Value ToJson(const FrameTimes& times) {
  return {{"median", times.median}, {"p99", times.p99}, {"max", times.max}};
}

// Each request is one function from the request to the members of its reply. A new request is a new function
// and its line in kRequests.

Json::Value Step(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {"frames", "seconds", "draw", "dt"});
  double frameSeconds = PlaytestDriver::kFrameSeconds;
  if (Has(request, "dt")) {
    frameSeconds = Number(request, "dt");
    if (!(frameSeconds > 0 && frameSeconds <= Time::kLongestFrame)) {
      throw RequestError(
          fmt::format("'dt' must be above 0 and at most {:.3f} seconds, the longest frame", Time::kLongestFrame));
    }
  }
  if (Has(request, "frames") == Has(request, "seconds")) {
    throw RequestError("'step' needs either 'frames' or 'seconds'");
  }
  int frames = 0;
  if (Has(request, "frames")) {
    frames = WholeNumber(request, "frames");
  } else {
    const double seconds = Number(request, "seconds");
    // The upper limit keeps the quotient below within an int, so that the cast cannot overflow.
    if (!(seconds >= 0 && seconds <= std::numeric_limits<int>::max() * frameSeconds)) {
      throw RequestError("'seconds' must be 0 or more");
    }
    // Rounds to the nearest frame: 0.256 seconds at a 'dt' of 0.01 is 25.6 frames, so 26 run, and
    // anything under half a frame runs none.
    frames = static_cast<int>(std::lround(seconds / frameSeconds));
  }
  // Flag is evaluated before the call, so a 'draw' of the wrong kind is refused before a single
  // frame has run.
  driver.Step(frames, frameSeconds, Flag(request, "draw"));
  return Json::Value::object();
}

Json::Value Touch(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {"phase", "x", "y"});
  static const std::map<std::string, TouchPhase, std::less<>> kPhases = {
      {"down", TouchPhase::Down}, {"move", TouchPhase::Move}, {"up", TouchPhase::Up}};
  const auto phase = kPhases.find(Text(request, "phase"));
  if (phase == kPhases.end()) throw RequestError("'phase' must be \"down\", \"move\" or \"up\"");
  // The phase and both coordinates are read before the driver is called, so a request with a bad
  // member touches nothing.
  driver.Touch(phase->second, {Number(request, "x"), Number(request, "y")});
  return Json::Value::object();
}

Json::Value KeyRequest(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {"key"});
  static const std::map<std::string, Key, std::less<>> kNamed = {
      {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}};
  const std::string name = Text(request, "key");
  if (const auto named = kNamed.find(name); named != kNamed.end()) {
    driver.Press(named->second);
    return Json::Value::object();
  }
  // The cast to unsigned char is needed because std::isalnum is undefined for negative values,
  // which a byte of a non-ASCII letter can be where char is signed. Such a letter takes several
  // bytes in UTF-8 and already fails on its size.
  const bool isKey = name.size() == 1 && (std::isalnum(static_cast<unsigned char>(name[0])) || name[0] == ' ');
  if (!isKey) throw RequestError("'key' must be \"back\", \"enter\", \"backspace\", a letter, a digit or a space");
  // Letters are lowered first, so "A" and "a" both press the key with the value 97. This relies on
  // Key giving letters, digits and the space the values of their lower-case characters.
  driver.Press(static_cast<Key>(std::tolower(static_cast<unsigned char>(name[0]))));
  return Json::Value::object();
}

Json::Value TextRequest(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {"text"});
  driver.Type(Text(request, "text"));
  return Json::Value::object();
}

Json::Value ClockRequest(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {"set", "hold"});
  // Both members are optional: a request with neither just reads the clock.
  if (Has(request, "set")) {
    const std::optional<DateTime> now = DateTime::TryParseIso(Text(request, "set"));
    if (!now) throw RequestError("'set' must be a local time like 2030-01-08T00:00:01");
    driver.SetClock(*now);
  }
  if (Has(request, "hold")) driver.HoldClock(Flag(request, "hold"));
  return {{"now", driver.Now().ToIso()}};
}

Json::Value UiRequest(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {});
  const PlaytestUi ui = driver.Ui();
  // Made as an array from the start, since a default value is null: with no nodes the reply holds
  // [] and a script can still loop over it.
  Json::Value nodes = Json::Value::array();
  for (const UI::InspectedElement& node : ui.nodes) {
    nodes.push_back({{"name", node.name},
                     {"screen", node.screen},
                     {"text", node.text},
                     {"rect", {node.rect.x, node.rect.y, node.rect.z, node.rect.w}},
                     {"pressable", node.pressable}});
  }
  return {{"scene", ui.scene}, {"screens", ui.screens}, {"nodes", std::move(nodes)}};
}

Json::Value StoreRequest(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {});
  Json::Value values = Json::Value::object();
  for (const Store::Entry& entry : driver.StoreValues()) values[entry.key] = ToJson(entry.value);
  return {{"values", std::move(values)}};
}

Json::Value Screenshot(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {"path"});
  const std::string path = Text(request, "path");
  if (path.empty()) throw RequestError("'path' must name a file");
  driver.Screenshot(path);
  return Json::Value::object();
}

Json::Value Stats(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {});
  const PlaytestStats stats = driver.TakeStats();
  Json::Value reply = {{"frames", stats.frames},
                       {"updateMs", ToJson(stats.updateMs)},
                       {"drawMs", ToJson(stats.drawMs)},
                       {"drawCalls", stats.drawCalls},
                       {"objects", stats.objects}};
  // Present only when the driver has a count, so a script can tell no count from a count of 0.
  if (stats.allocations) reply["allocations"] = *stats.allocations;
  return reply;
}

Json::Value PlatformRequest(PlaytestDriver&, const Json::Value& request) {
  try {
    // Hands over the whole request as text, "do" included, without a CheckMembers call; which
    // members are accepted is up to SetPlatformOutcomes.
    SetPlatformOutcomes(Json::Dump(request));
  } catch (const std::runtime_error& error) {
    throw RequestError(error.what());
  }
  return Json::Value::object();
}

Json::Value Events(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {});
  return {{"events", driver.TakeEvents()}};
}

Json::Value Pixel(Vec2 pixel) { return Json::Value::array({pixel.x, pixel.y}); }

Json::Value LevelRequest(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {});
  const std::optional<PlaytestLevel> level = driver.Level();
  if (!level) throw RequestError("No level is being played");
  Json::Value cells = Json::Value::array();
  // Kinds go out as the numbers behind their values, here and in "loaded" and "next", while the
  // state goes out by name: renumbering the kinds would change what scripts read.
  for (const PlaytestCell& cell : level->cells) {
    cells.push_back({{"c", cell.c},
                     {"r", cell.r},
                     {"kind", static_cast<int>(cell.kind)},
                     {"x", cell.pixel.x},
                     {"y", cell.pixel.y}});
  }
  return {{"state", GameStateName(level->state)},
          {"moves", level->moves},
          {"stars", level->stars},
          {"ready", level->ready},
          {"boosterReady", level->boosterReady},
          {"loaded", static_cast<int>(level->loaded)},
          {"next", static_cast<int>(level->next)},
          {"barrel", Pixel(level->barrel)},
          {"cells", std::move(cells)},
          {"falling", level->falling}};
}

Json::Value PoolRequest(PlaytestDriver& /*driver*/, const Json::Value& request) {
  CheckMembers(request, {});
  // Reads the match directly and not through the driver, whose parameter is there only to fit the
  // Request signature.
  const std::optional<PlaytestPool> pool = ReadPoolMatch();
  if (!pool) throw RequestError("No pool match is being played");
  Json::Value balls = Json::Value::array();
  // "x" and "y" are window pixels, the place to touch, while "table" is the position on the table:
  // its second number is the z coordinate, kept in the y of a Vec2. The holes below are positions
  // on the table too, not pixels.
  for (const PlaytestPoolBall& ball : pool->balls) {
    balls.push_back({{"player", ball.isPlayers},
                     {"x", ball.pixel.x},
                     {"y", ball.pixel.y},
                     {"height", ball.height},
                     {"table", Json::Value::array({ball.table.x, ball.table.y})}});
  }
  Json::Value holes = Json::Value::array();
  for (const Vec2& hole : pool->holes) holes.push_back(Json::Value::array({hole.x, hole.y}));
  return {{"tutorial", pool->isTutorial},
          {"playing", pool->isPlaying},
          {"playerTurn", pool->isPlayerTurn},
          {"settling", pool->isSettling},
          {"cameraMoving", pool->isCameraMoving},
          {"playerScore", pool->playerScore},
          {"opponentScore", pool->opponentScore},
          {"target", pool->targetScore},
          {"winner", pool->winner},
          {"playerRounds", pool->playerRounds},
          {"opponentRounds", pool->opponentRounds},
          {"round", pool->round},
          {"timer", pool->timer},
          {"finished", pool->isFinished},
          {"balls", std::move(balls)},
          {"holes", std::move(holes)}};
}

Json::Value AutoplayRequest(PlaytestDriver& driver, const Json::Value& request) {
  CheckMembers(request, {});
  if (!driver.Level()) throw RequestError("No level is being played");
  // Plays within this one request, so the reply comes only when the bot has stopped, with a result
  // such as "won", "outOfMoves" or "stuck".
  const AutoplayOutcome outcome = driver.Autoplay();
  return {{"result", outcome.result}, {"shots", outcome.shots}};
}

// Starts mixing the game's sound into memory, or ends the mix and writes it as a WAV file with its loudness.
Json::Value MixdownRequest(PlaytestDriver& /*driver*/, const Json::Value& request) {
  CheckMembers(request, {"start", "save"});
  if (Has(request, "start") == Has(request, "save")) throw RequestError("'mixdown' takes either 'start' or 'save'");
  if (Has(request, "start")) {
    // Has only tells that the member is there, so {"start":false} gets this far and is refused
    // here.
    if (!Flag(request, "start")) throw RequestError("'start' must be true");
    Audio::StartMixdown();
    return Json::Value::object();
  }
  const Json::Value& path = Member(request, "save");
  // The path and the running mix are checked before StopMixdown, so a request refused for its path
  // leaves a running mix going. A failed write is different: by then the mix has been stopped.
  if (!path.is_string() || path.get<std::string>().empty()) throw RequestError("'save' must name a file");
  if (!Audio::IsMixingDown()) throw RequestError("No mix-down is running: start one first");
  const Audio::Mixdown mix = Audio::StopMixdown();
  if (!Audio::WriteWav(mix, path.get<std::string>())) {
    throw RequestError(fmt::format("The mix could not be written to {}", path.get<std::string>()));
  }
  return {{"seconds", mix.seconds},
          {"peak", mix.peak},
          {"rawPeak", mix.rawPeak},
          {"rawClippedSamples", mix.rawClippedSamples},
          {"lowestGain", mix.lowestGain}};
}

using Request = Json::Value (*)(PlaytestDriver&, const Json::Value&);

// The functions share one signature so that a plain pointer can stand for each. The map keeps its
// names sorted, and KnownRequests lists them in that order, from "autoplay" to "ui".
const std::map<std::string, Request, std::less<>> kRequests = {
    {"autoplay", AutoplayRequest},
    {"clock", ClockRequest},
    {"events", Events},
    {"key", KeyRequest},
    {"level", LevelRequest},
    {"mixdown", MixdownRequest},
    {"platform", PlatformRequest},
    {"pool", PoolRequest},
    {"screenshot", Screenshot},
    {"stats", Stats},
    {"step", Step},
    {"store", StoreRequest},
    {"text", TextRequest},
    {"touch", Touch},
    {"ui", UiRequest},
};

std::string KnownRequests() {
  std::string names;
  for (const auto& [name, request] : kRequests) names += (names.empty() ? "" : ", ") + name;
  return names;
}

Json::Value Answer(PlaytestDriver& driver, std::string_view line) {
  Json::Value request;
  try {
    request = Json::Parse(line, "the request");
  } catch (const std::exception& error) {
    throw RequestError(fmt::format("Not JSON: {}", error.what()));
  }
  if (!request.is_object() || !Member(request, "do").is_string()) {
    throw RequestError("A request is a JSON object with \"do\" naming what to do, like {\"do\":\"ui\"}");
  }
  const std::string name = request.at("do").get<std::string>();
  const auto found = kRequests.find(name);
  if (found == kRequests.end()) {
    throw RequestError(fmt::format("Unknown request '{}'; the driver knows {}", name, KnownRequests()));
  }
  Json::Value reply = found->second(driver, request);
  // Set last, once the function has returned without throwing. It needs the reply to be an object,
  // so a request with nothing to tell returns an empty object and is answered with {"ok":true}.
  reply["ok"] = true;
  return reply;
}

}  // namespace

std::string AnswerRequest(PlaytestDriver& driver, std::string_view line) {
  try {
    return Json::Dump(Answer(driver, line));
  } catch (const std::exception& error) {
    Json::Value reply = {{"ok", false}, {"error", error.what()}};
    return Json::Dump(reply);
  }
}

std::vector<Store::Entry> ReadStoreFile(const std::string& path) {
  Json::Value keys;
  try {
    keys = Json::ReadFile(path);
  } catch (const std::exception& error) {
    throw LaunchError(fmt::format("The store file: {}", error.what()));
  }
  if (!keys.is_object()) throw LaunchError(fmt::format("The store file {} must hold a JSON object of keys", path));
  std::vector<Store::Entry> entries;
  for (const auto& [key, value] : keys.items()) {
    // Whole numbers are tested first because is_number is true of them too. The way a number is
    // written decides the kind stored: 2 becomes an int and 2.0 a float. Numbers from 0 up are
    // held unsigned and negative ones signed, hence the two ranges: 2147483647 fits, 2147483648
    // does not.
    if (value.is_number_integer()) {
      // The store keeps 32-bit whole numbers; a larger one would come back as something else.
      const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= std::numeric_limits<int>::max()
                                                   : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                         value.get<int64_t>() <= std::numeric_limits<int>::max();
      if (!fits) throw LaunchError(fmt::format("The store file {}: the key '{}' is too large a number", path, key));
      entries.push_back({key, value.get<int>()});
    } else if (value.is_number()) {
      entries.push_back({key, value.get<float>()});
    } else if (value.is_string()) {
      entries.push_back({key, value.get<std::string>()});
    } else {
      // Reached by true, false, null, arrays and objects. One such key stops the whole file, and
      // no partial list is returned.
      throw LaunchError(fmt::format("The store file {}: the key '{}' holds neither a number nor a text", path, key));
    }
  }
  return entries;
}

LevelList ReadLevelsFile(const std::string& path) {
  Json::Value records;
  try {
    records = Json::ReadFile(path);
  } catch (const std::exception& error) {
    throw LaunchError(fmt::format("The levels file: {}", error.what()));
  }
  if (!records.is_array()) throw LaunchError(fmt::format("The levels file {} must hold a JSON array of levels", path));
  LevelList levels;
  // Each pass adds exactly one item, a level or a null, so the list stays as long as the array and
  // the levels keep their numbers: if the second record is refused, the third is still level 3.
  for (size_t i = 0; i < records.size(); ++i) {
    // Level numbers count from 1, as the content's level files do.
    const size_t number = i + 1;
    if (!records[i].is_object()) {
      Log::Warning("The level {} of {} is left out: it is no JSON object", number, path);
      levels.push_back(nullptr);
      continue;
    }
    // Turned back into text because ReadLevel takes the text of a level.
    LevelReadResult read = ReadLevel(Json::Dump(records[i]));
    for (const std::string& warning : read.warnings) Log::Warning("The level {} of {}: {}", number, path, warning);
    if (!read.record) Log::Warning("The level {} of {} is left out: {}", number, path, read.refusal);
    levels.push_back(std::move(read.record));
  }
  return levels;
}

}  // namespace popcomb
