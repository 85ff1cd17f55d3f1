// The events file: one JSON line per event, read back as the same lines, and never much over its cap.
#include "platform/local_analytics.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "services/sdk/orvane.h"
#include "tests/platform/stand_ins_test_support.h"

namespace popcomb {
namespace {

// Opens the file anew on each call, so it sees what has been written by then. A file that cannot
// be opened gives an empty list, which is why callers check the size before they index.
std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class LocalAnalyticsTest : public StandInsTest {
 protected:
  // The second InstallStandIns below is given this same path, so a relaunch goes on with the same
  // file.
  std::string EventsFile() const { return folder.Path() + "/events.jsonl"; }
};

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLineWithItsFields) {
  Orvane::OnGameStarted("12");
  Orvane::OnGameFinished(true, 3, "12");
  Orvane::TrackDesignEvent("Moves Used:Level 12", 14);
  Orvane::TrackCustomEvent("quests_reward_collected", {{"current_level", int64_t{12}}},
                           {AnalyticsProvider::TalvexAnalytics});
  Orvane::OnItemTransaction({.itemName = 5, .itemType = ItemKind::HardCurrency, .nbUnits = 50, .balance = 150});

  const std::vector<std::string> lines = LinesOf(EventsFile());
  ASSERT_EQ(lines.size(), 5U);
  const Json::Value started = Json::Parse(lines[0], "events");
  // Comparing the whole object also catches a field too many, which the single lookups below would
  // not.
  EXPECT_EQ(started, Json::Parse(R"({"type": "gameStarted", "level": "12"})", "expected"));
  const Json::Value finished = Json::Parse(lines[1], "events");
  EXPECT_EQ(finished["won"], true);
  EXPECT_EQ(finished["score"], 3.0);
  const Json::Value design = Json::Parse(lines[2], "events");
  EXPECT_EQ(design["name"], "Moves Used:Level 12");
  EXPECT_EQ(design["value"], 14.0);
  const Json::Value custom = Json::Parse(lines[3], "events");
  EXPECT_EQ(custom["properties"]["current_level"], 12);
  // Destinations are written as the providers' numbers, not their names.
  EXPECT_EQ(custom["destinations"], Json::Parse("[0]", "expected"));
  const Json::Value transaction = Json::Parse(lines[4], "events");
  // The call set neither a level nor a currency, and both must read as null.
  EXPECT_TRUE(transaction["level"].is_null());
  EXPECT_TRUE(transaction["currencyUsed"].is_null());
  EXPECT_EQ(transaction["item"]["itemName"], 5);
  EXPECT_EQ(transaction["nbUnits"], 50);
  EXPECT_EQ(transaction["balance"], 150);

  // What is read back is what was written, and only once.
  uint64_t cursor = 0;
  const std::vector<RecordedEvent> events = standIns.analytics->EventsSince(cursor);
  ASSERT_EQ(events.size(), 5U);
  EXPECT_EQ(events[4].type, "transaction");
  EXPECT_EQ(events[4].line, lines[4]);
  EXPECT_TRUE(standIns.analytics->EventsSince(cursor).empty());
}

TEST_F(LocalAnalyticsTest, TheFileStaysUnderItsCapAndKeepsTheNewestEvents) {
  // The names alone of 200 events take more than 3800 bytes, so a cap of 2000 is sure to be
  // reached.
  standIns.analytics->fileCap = 2000;
  for (int i = 0; i < 200; ++i) Orvane::TrackDesignEvent("Level Time :Level " + std::to_string(i), 1);

  namespace fs = std::filesystem;
  EXPECT_LE(fs::file_size(EventsFile()), 2000U);
  // Older events move to the ".1" file. file_size throws when a file is missing, so this also
  // proves that the move took place.
  EXPECT_LE(fs::file_size(EventsFile() + ".1"), 2000U);
  const std::vector<std::string> lines = LinesOf(EventsFile());
  ASSERT_FALSE(lines.empty());
  // The closing quote pins the end of the name, so the very last event has to be there.
  EXPECT_THAT(lines.back(), testing::HasSubstr("Level 199\""));
  // Each line must still parse, so making room may not cut an event in two.
  for (const std::string& line : lines) EXPECT_NO_THROW(Json::Parse(line, "events"));

  // A later launch goes on within the same cap.
  Restart();
  const StandIns again = InstallStandIns({.eventsFile = EventsFile()});
  // The cap belongs to the analytics object, and the relaunch made a new one.
  again.analytics->fileCap = 2000;
  for (int i = 0; i < 50; ++i) Orvane::TrackDesignEvent("Zero Lives:Level " + std::to_string(i), 0);
  EXPECT_LE(fs::file_size(EventsFile()), 2000U);
  EXPECT_THAT(LinesOf(EventsFile()).back(), testing::HasSubstr("Zero Lives:Level 49\""));
}

TEST_F(LocalAnalyticsTest, AFolderThatCannotBeWrittenKeepsEventsInMemory) {
  Restart();
  // The folder "missing" is not created, so the events file cannot be opened; the event must still
  // be recorded, with a single warning in the log.
  const StandIns unwritable = InstallStandIns({.eventsFile = folder.Path() + "/missing/events.jsonl"});
  Orvane::OnGameStarted("1");
  EXPECT_EQ(unwritable.analytics->Recorded().size(), 1U);
  EXPECT_EQ(log.CountLines("Analytics cannot write"), 1);
}

}  // namespace
}  // namespace popcomb
