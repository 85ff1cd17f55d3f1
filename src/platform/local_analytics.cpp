/*
 * Turns each event into one line of JSON, appends it to a file and keeps it in a bounded queue in
 * memory. The public calls differ only in the fields they build; all of them pass through the
 * writer to Keep, which numbers the event. Trouble with the file does not reach the caller, and
 * the queue goes on without it.
 */
#include "platform/local_analytics.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/json/json.h"

namespace popcomb {

// Builds the JSON of one event and hands it over, so that the header needs no JSON.
struct AnalyticsWriter {
  static void Send(LocalAnalytics& analytics, std::string_view type, Json::Value fields) {
    Json::Value line = Json::Value::object();
    line["type"] = type;
    // The fields are copied after the type, so a field that is itself called "type" replaces it in
    // the line, though not in the recorded event.
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    analytics.Keep(std::string(type), Json::Dump(line));
  }
};

namespace {

Json::Value JsonOf(const AnalyticsValue& value) {
  return std::visit([](const auto& each) { return Json::Value(each); }, value);
}

Json::Value JsonOf(const AnalyticsProperties& properties) {
  Json::Value object = Json::Value::object();
  for (const auto& [key, value] : properties) object[key] = JsonOf(value);
  return object;
}

}  // namespace

void LocalAnalytics::GameStarted(const std::string& level) {
  AnalyticsWriter::Send(*this, "gameStarted", {{"level", level}});
}

void LocalAnalytics::GameFinished(const std::string& level, bool isWon, float score) {
  AnalyticsWriter::Send(*this, "gameFinished", {{"level", level}, {"won", isWon}, {"score", score}});
}

void LocalAnalytics::ItemTransactionMade(const ItemTransaction& transaction) {
  // Missing optional values are written as null, so every transaction line has the same keys. The
  // enums are written as numbers, so reordering them changes what lines already on disk mean.
  Json::Value fields = {
      {"level", transaction.level ? Json::Value(*transaction.level) : Json::Value()},
      {"item", {{"itemName", transaction.itemName}, {"itemType", static_cast<int>(transaction.itemType)}}},
      {"transactionType", static_cast<int>(transaction.transactionType)},
      {"unitCost", transaction.unitCost},
      {"nbUnits", transaction.nbUnits},
      {"balance", transaction.balance},
      {"currencyUsed", transaction.currencyUsed ? Json::Value(*transaction.currencyUsed) : Json::Value()},
      {"iapLocalCurrency", transaction.iapLocalCurrency},
      {"placement", transaction.placement},
      {"placementId", transaction.placementId},
      {"subPlacement", transaction.subPlacement},
  };
  AnalyticsWriter::Send(*this, "transaction", std::move(fields));
}

void LocalAnalytics::CustomEvent(const std::string& name, const AnalyticsProperties& properties,
                                 const std::vector<AnalyticsProvider>& destinations) {
  Json::Value fields = {{"name", name}, {"properties", JsonOf(properties)}};
  if (!destinations.empty()) {
    Json::Value list = Json::Value::array();
    for (const AnalyticsProvider destination : destinations) list.push_back(static_cast<int>(destination));
    fields["destinations"] = std::move(list);
  }
  AnalyticsWriter::Send(*this, "custom", std::move(fields));
}

void LocalAnalytics::DesignEvent(const std::string& name, float value) {
  AnalyticsWriter::Send(*this, "design", {{"name", name}, {"value", value}});
}

void LocalAnalytics::Record(std::string_view type, const AnalyticsProperties& fields) {
  AnalyticsWriter::Send(*this, type, JsonOf(fields));
}

std::vector<RecordedEvent> LocalAnalytics::EventsSince(uint64_t& cursor) const {
  std::vector<RecordedEvent> events;
  for (const RecordedEvent& event : _recorded) {
    if (event.number > cursor) events.push_back(event);
  }
  // Moves to the newest number even if nothing was returned. With cursor 5 and last number 8 the
  // caller gets 6, 7 and 8, then holds 8. Events already pushed out of the queue are skipped
  // silently.
  cursor = _lastNumber;
  return events;
}

// An event that arrives after this opens the file again in append mode.
void LocalAnalytics::OnDestroy() { _file.close(); }

void LocalAnalytics::Keep(std::string type, std::string line) {
  // Must come before the line is moved into the queue.
  WriteLine(line);
  _recorded.push_back({++_lastNumber, std::move(type), std::move(line)});
  if (_recorded.size() > kKeptEvents) _recorded.pop_front();
}

void LocalAnalytics::WriteLine(const std::string& line) {
  if (filePath.empty() || _isFileBroken) return;
  namespace fs = std::filesystem;
  const uintmax_t lineSize = line.size() + 1;
  // The line counts with its newline: at a cap of 100 and a size of 90, a line of 9 characters
  // still fits (100), one of 10 does not (101). An empty file takes a line of any length, since
  // starting a new file would not make it fit.
  if (_file.is_open() && _fileSize > 0 && _fileSize + lineSize > fileCap) {
    // Closed before the rename, because some systems refuse to rename an open file.
    _file.close();
    std::error_code error;
    fs::rename(filePath, filePath + ".1", error);
    // If the full file cannot be set aside it is deleted, events and all, rather than left to grow
    // past the cap.
    if (error) fs::remove(filePath, error);
  }
  if (!_file.is_open()) {
    std::error_code error;
    const uintmax_t size = fs::file_size(filePath, error);
    // A file that does not exist yet gives an error here and counts as empty.
    _fileSize = error ? 0 : size;
    // A file left over from an earlier run that is already full starts the older one.
    if (_fileSize > 0 && _fileSize + lineSize > fileCap) {
      fs::rename(filePath, filePath + ".1", error);
      _fileSize = 0;
    }
    // Append keeps the lines of earlier runs. Binary keeps the newline one byte long, as the size
    // count assumes.
    _file.open(filePath, std::ios::app | std::ios::binary);
    if (!_file) {
      // Analytics are no reason to stop a game; say it once and keep the events in memory.
      _isFileBroken = true;
      Log::Warning("Analytics cannot write {}; events are kept in memory only", filePath);
      return;
    }
  }
  _file << line << '\n';
  // Flushed line by line, so the events before a crash of the game have already left its buffer.
  _file.flush();
  _fileSize += lineSize;
}

}  // namespace popcomb
