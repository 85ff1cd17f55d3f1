// The stand-in for the publisher's analytics: every event becomes one JSON line in a file of the data folder,
// which is kept under a size, and stays in memory for whoever wants to read back what happened (the playtest
// driver does). The other stand-ins record their requests here too ("ad", "purchase").
//
//   {"type":"gameFinished","level":"12","won":true,"score":3}
#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/publisher_services.h"

namespace popcomb {

inline constexpr uintmax_t kEventsFileCap = 4U << 20U;
// How many events stay readable in memory.
inline constexpr size_t kKeptEvents = 10000;

struct RecordedEvent {
  // Counts from 1 over the run.
  uint64_t number = 0;
  std::string type;
  // The JSON line, as in the file.
  std::string line;
};

class LocalAnalytics final : public Component, public IAnalytics {
 public:
  // Set before the first event; empty writes no file. When the file would grow past `fileCap`, it becomes
  // the one older file beside it (`events.jsonl.1`) and a new one starts, so the two together stay under
  // twice the cap.
  std::string filePath;
  uintmax_t fileCap = kEventsFileCap;

  void GameStarted(const std::string& level) override;
  void GameFinished(const std::string& level, bool isWon, float score) override;
  void ItemTransactionMade(const ItemTransaction& transaction) override;
  void CustomEvent(const std::string& name, const AnalyticsProperties& properties,
                   const std::vector<AnalyticsProvider>& destinations) override;
  void DesignEvent(const std::string& name, float value) override;

  // Anything else a stand-in wants to leave a trace of.
  void Record(std::string_view type, const AnalyticsProperties& fields);

  // The events after `cursor`, which moves past them. Start it at 0.
  std::vector<RecordedEvent> EventsSince(uint64_t& cursor) const;
  const std::deque<RecordedEvent>& Recorded() const { return _recorded; }

  void OnDestroy() override;

 private:
  friend struct AnalyticsWriter;
  void Keep(std::string type, std::string line);
  void WriteLine(const std::string& line);

  std::deque<RecordedEvent> _recorded;
  uint64_t _lastNumber = 0;
  std::ofstream _file;
  uintmax_t _fileSize = 0;
  bool _isFileBroken = false;
};

}  // namespace popcomb
