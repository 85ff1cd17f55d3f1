/*
 * Checks that records which list their members in a Fields method survive the trip to JSON text
 * and back, and that damaged or foreign text costs as little as possible. One Fields list serves
 * both directions: WriteJson walks it to produce text and ReadJson walks it to fill a record that
 * already holds values. The tests therefore start from records with known defaults and look at
 * what was replaced, what was kept and what was reported. A read distinguishes text whose syntax
 * breaks (isWellFormed) from single members that could not be used (problems).
 */
#include "framework/data/record_json.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace popcomb::Ombrelix {
namespace {

enum class Shade { None = 0, Red = 1, Blue = 2 };
// The one-byte underlying type limits the values to -128 to 127, which lets a test offer 300 as a
// number that does not fit.
enum class Small : int8_t { Zero = 0 };

struct Building {
  int64_t currencyUsedSoFar = 0;
  float currentBuildingPercentage = 0;
  // The default is not zero, so a test can tell a member that was left alone from one that was
  // cleared.
  int maxShieldCount = 3;
  void Fields(FieldList& f) {
    f("currencyUsedSoFar", currencyUsedSoFar);
    f("currentBuildingPercentage", currentBuildingPercentage);
    f("maxShieldCount", maxShieldCount);
  }
};

struct Phase {
  int shots = 0;
  std::vector<Shade> colours;
  void Fields(FieldList& f) {
    f("shots", shots);
    f("colours", colours);
  }
};

struct Sample {
  int currentlevel = 1;
  int coins = 0;
  int stars = 0;
  bool isNoAdsPurchased = false;
  double ratio = 0.5;
  std::string PlayerName = "You";
  DateTime dateWhenNeededAlife;
  Shade shade = Shade::Red;
  Small small = Small::Zero;
  std::vector<int> levelAttempts;
  Building _DioramaData;
  std::vector<Phase> levelPhases;
  void Fields(FieldList& f) {
    f("currentlevel", currentlevel);
    f("coins", coins);
    f("stars", stars);
    f("isNoAdsPurchased", isNoAdsPurchased);
    f("ratio", ratio);
    f("PlayerName", PlayerName);
    f("dateWhenNeededAlife", dateWhenNeededAlife);
    f("shade", shade);
    f("small", small);
    f("levelAttempts", levelAttempts);
    f("_DioramaData", _DioramaData);
    f("levelPhases", levelPhases);
  }
};

// Gives nearly every member a value other than its default, so a member that was skipped on
// writing or reading shows up as a difference.
Sample Changed() {
  Sample sample;
  sample.currentlevel = 7;
  sample.coins = -420;
  sample.isNoAdsPurchased = true;
  sample.ratio = 0.1;
  // Holds a letter outside ASCII, quotation marks and a line break, the last two of which JSON
  // must escape.
  sample.PlayerName = "Zoé \"Z\"\n";
  // The span counts in units of 100 nanoseconds, so 2,500,000 of them add 0.25 s and the text ends
  // in 05.25.
  sample.dateWhenNeededAlife = DateTime(2030, 1, 7, 12, 30, 5) + TimeSpan(2'500'000);
  sample.shade = Shade::Blue;
  sample.levelAttempts = {2, 2, 1};
  // Five billion does not fit 32 bits, so the member must stay 64 bits wide all the way. 0.1F has
  // no exact binary form, which is what the short float output is tested with.
  sample._DioramaData = {5'000'000'000, 0.1F, 4};
  sample.levelPhases = {{20, {Shade::Red, Shade::Blue}}, {5, {}}};
  return sample;
}

void ExpectSame(const Sample& a, const Sample& b) {
  EXPECT_EQ(a.currentlevel, b.currentlevel);
  EXPECT_EQ(a.coins, b.coins);
  EXPECT_EQ(a.isNoAdsPurchased, b.isNoAdsPurchased);
  EXPECT_EQ(a.ratio, b.ratio);
  EXPECT_EQ(a.PlayerName, b.PlayerName);
  EXPECT_EQ(a.dateWhenNeededAlife, b.dateWhenNeededAlife);
  EXPECT_EQ(a.shade, b.shade);
  EXPECT_EQ(a.levelAttempts, b.levelAttempts);
  EXPECT_EQ(a._DioramaData.currencyUsedSoFar, b._DioramaData.currencyUsedSoFar);
  EXPECT_EQ(a._DioramaData.currentBuildingPercentage, b._DioramaData.currentBuildingPercentage);
  // ASSERT leaves this helper when the sizes differ, so the loop cannot index past the end of the
  // shorter list. It does not end the calling test.
  ASSERT_EQ(a.levelPhases.size(), b.levelPhases.size());
  for (size_t i = 0; i < a.levelPhases.size(); ++i) {
    EXPECT_EQ(a.levelPhases[i].shots, b.levelPhases[i].shots);
    EXPECT_EQ(a.levelPhases[i].colours, b.levelPhases[i].colours);
  }
}

TEST(RecordJsonTest, WritesEveryFieldInItsPlainFormAndReadsItBackExactly) {
  const Sample written = Changed();
  const std::string text = WriteJson(written);
  const Json::Value json = Json::Parse(text, "written");
  // The text is parsed again by the plain JSON reader, so an error that WriteJson and ReadJson
  // share cannot hide behind a matching round trip.
  EXPECT_EQ(json["currentlevel"], 7);
  EXPECT_EQ(json["ratio"], 0.1);
  EXPECT_EQ(json["_DioramaData"]["currencyUsedSoFar"], 5'000'000'000);
  // Comparing the dumped text rather than the number catches a float widened to double, which
  // would print as 0.10000000149011612.
  EXPECT_EQ(json["_DioramaData"]["currentBuildingPercentage"].dump(), "0.1") << "floats are written short";
  EXPECT_EQ(json["shade"], 2) << "enumerations are numbers";
  EXPECT_EQ(json["dateWhenNeededAlife"], "2030-01-07T12:30:05.25") << "dates are ISO text";
  EXPECT_EQ(json["levelPhases"][0]["colours"], Json::Parse("[1,2]", "expected"));

  Sample read;
  // Starts longer than the three entries that are read, so both appending to the old list and
  // leaving its tail behind would fail the comparison.
  read.levelAttempts = {9, 9, 9, 9};
  const JsonReadResult result = ReadJson(text, read);
  EXPECT_TRUE(result.IsClean()) << (result.problems.empty() ? "" : result.problems.front());
  ExpectSame(written, read);
}

TEST(RecordJsonTest, KeepsWhatTheTextLacksAndDropsWhatTheRecordLacks) {
  Sample sample;
  // Differs from the default of 0, so the later check shows that the record's current value is
  // kept and not reset to the default.
  sample.coins = 9;
  const JsonReadResult result = ReadJson(
      R"({"currentlevel":7,"junk":1,"more":{"a":[1,{"b":2}]},"_DioramaData":{"currencyUsedSoFar":5000000000}})",
      sample);
  EXPECT_TRUE(result.IsClean());
  EXPECT_EQ(sample.currentlevel, 7);
  EXPECT_EQ(sample.coins, 9);
  EXPECT_EQ(sample._DioramaData.currencyUsedSoFar, 5'000'000'000);
  EXPECT_EQ(sample._DioramaData.maxShieldCount, 3);
  EXPECT_EQ(WriteJson(sample).find("junk"), std::string::npos);
}

TEST(RecordJsonTest, AMemberOfTheWrongKindIsNamedAndKeepsItsValueWhileTheRestIsRead) {
  struct Case {
    const char* text;
    const char* named;
  };
  // Each text holds one member that cannot be used, followed by a good "stars", so a reader that
  // stops at the first problem leaves stars at 0. The numbers fail for different reasons:
  // 5000000000 exceeds a 32-bit int, 1.5 is not whole and 300 exceeds the one-byte enumeration.
  // The last two cases check that the problem names the full path through nested records and
  // lists.
  const Case cases[] = {
      {R"({"coins":"many","stars":3})", "coins"},
      {R"({"coins":5000000000,"stars":3})", "coins"},
      {R"({"coins":1.5,"stars":3})", "coins"},
      {R"({"coins":{"a":1},"stars":3})", "coins"},
      {R"({"_DioramaData":[1,2],"stars":3})", "_DioramaData"},
      {R"({"levelAttempts":4,"stars":3})", "levelAttempts"},
      {R"({"dateWhenNeededAlife":"soon","stars":3})", "dateWhenNeededAlife"},
      {R"({"small":300,"stars":3})", "small"},
      {R"({"PlayerName":12,"stars":3})", "PlayerName"},
      {R"({"_DioramaData":{"maxShieldCount":true},"stars":3})", "_DioramaData.maxShieldCount"},
      {R"({"levelPhases":[{"shots":"x"}],"stars":3})", "levelPhases[0].shots"},
  };
  for (const Case& each : cases) {
    Sample sample;
    const JsonReadResult result = ReadJson(each.text, sample);
    // A member of the wrong kind is not a syntax error, so the text still counts as well formed
    // although problems has an entry.
    EXPECT_TRUE(result.isWellFormed) << each.text;
    ASSERT_EQ(result.problems.size(), 1U) << each.text;
    EXPECT_TRUE(result.problems[0].starts_with(each.named)) << result.problems[0];
    EXPECT_EQ(sample.coins, 0) << each.text;
    EXPECT_EQ(sample.stars, 3) << each.text;
    EXPECT_EQ(sample._DioramaData.maxShieldCount, 3) << each.text;
    EXPECT_EQ(sample.PlayerName, "You") << each.text;
  }
}

TEST(RecordJsonTest, AListSkipsElementsOfTheWrongKindAndWholeNumbersFitNumberFields) {
  Sample sample;
  const JsonReadResult result = ReadJson(R"({"levelAttempts":[1,"x",3,null],"ratio":2,"coins":4.0})", sample);
  ASSERT_EQ(result.problems.size(), 2U);
  EXPECT_TRUE(result.problems[0].starts_with("levelAttempts[1]")) << result.problems[0];
  // A null entry has no value to keep, and is reported like any other that cannot be read.
  EXPECT_TRUE(result.problems[1].starts_with("levelAttempts[2] should be a whole number, not null"))
      << result.problems[1];
  // The unusable entries are left out rather than filled with a default, so the two good numbers
  // close up. Likewise 4.0 is accepted for an int because it has no fraction, while 1.5 is refused
  // elsewhere in these tests.
  EXPECT_EQ(sample.levelAttempts, (std::vector<int>{1, 3}));
  EXPECT_EQ(sample.ratio, 2.0);
  EXPECT_EQ(sample.coins, 4);
}

TEST(RecordJsonTest, TextThatBreaksOffKeepsEverythingReadBeforeTheBreak) {
  Sample sample;
  const JsonReadResult result =
      ReadJson(R"({"currentlevel":7,"levelAttempts":[1,2],"levelPhases":[{"shots":4},{"shots":6,"col)", sample);
  // The text ends inside a member name of the second phase. That phase was already opened and its
  // shots read, so the list has two entries and the last one holds 6 with no colours. The break
  // itself is the single problem reported.
  EXPECT_FALSE(result.isWellFormed);
  ASSERT_EQ(result.problems.size(), 1U);
  EXPECT_EQ(sample.currentlevel, 7);
  EXPECT_EQ(sample.levelAttempts, (std::vector<int>{1, 2}));
  ASSERT_EQ(sample.levelPhases.size(), 2U);
  EXPECT_EQ(sample.levelPhases[1].shots, 6);
}

TEST(RecordJsonTest, ReadsAndWritesAListOfRecordsWholeAndRefusesOtherTopLevelValues) {
  std::vector<Phase> phases;
  EXPECT_TRUE(ReadJson(R"([{"shots":1},{"shots":2,"colours":[2]}])", phases).IsClean());
  ASSERT_EQ(phases.size(), 2U);
  EXPECT_EQ(phases[1].colours, std::vector<Shade>{Shade::Blue});
  // The first phase had no colours in its text, yet the writer puts out an empty list, because it
  // writes the members of the record and not those that were read.
  EXPECT_EQ(WriteJson(phases), R"([{"shots":1,"colours":[]},{"shots":2,"colours":[2]}])");

  Sample sample;
  const JsonReadResult result = ReadJson("[1]", sample);
  ASSERT_EQ(result.problems.size(), 1U);
  EXPECT_TRUE(result.problems[0].starts_with("the text should be an object")) << result.problems[0];
}

TEST(RecordJsonTest, TextThatIsNoValidUtf8IsWrittenWithReplacementsRatherThanLost) {
  Sample sample;
  // The byte ff cannot occur in UTF-8. The writer puts U+FFFD in its place, which is the three
  // bytes ef bf bd in the expected name, and the coins beside it survive.
  sample.PlayerName = "A\xff";
  sample.coins = 3;
  Sample read;
  EXPECT_TRUE(ReadJson(WriteJson(sample), read).IsClean());
  EXPECT_EQ(read.coins, 3);
  EXPECT_EQ(read.PlayerName, "A\xef\xbf\xbd");
}

// A cell that is mostly just its shade, so a list of them may say only the shade.
struct Cell {
  Shade shade = Shade::None;
  bool isIced = false;
  void Fields(FieldList& f) {
    // Marks the one member that a plain number in place of the whole object is stored in. An
    // object still fills it by name.
    f.Bare("shade", shade);
    f("isIced", isIced);
  }
};

TEST(RecordJsonTest, ABareNumberFillsTheBareFieldOfTheRecordItStandsFor) {
  std::vector<Cell> cells;
  // Mixes both forms in one list: 2 becomes a Blue cell with isIced at its default, the object
  // sets both members, and 0.0 counts as the whole number 0, which is None.
  const JsonReadResult clean = ReadJson(R"([2, {"shade": 1, "isIced": true}, 0.0])", cells);
  EXPECT_TRUE(clean.IsClean());
  ASSERT_EQ(cells.size(), 3U);
  EXPECT_EQ(cells[0].shade, Shade::Blue);
  EXPECT_FALSE(cells[0].isIced);
  EXPECT_TRUE(cells[1].isIced);
  EXPECT_EQ(cells[2].shade, Shade::None);
  // The writer gives the whole record, which reads back the same.
  EXPECT_EQ(WriteJson(cells[0]), R"({"shade":2,"isIced":false})");

  // A number the bare field cannot hold, and a record without a bare field, are named and leave no entry.
  const JsonReadResult bad = ReadJson(R"([1, 5000000000, true, 2])", cells);
  ASSERT_EQ(bad.problems.size(), 2U);
  EXPECT_TRUE(bad.problems[0].starts_with("[1]")) << bad.problems[0];
  // The read replaced the three earlier cells. Of 1, 5000000000, true and 2 only the first and
  // last fit the bare member, so the refused ones leave no gap and Blue moves up to index 1.
  ASSERT_EQ(cells.size(), 2U);
  EXPECT_EQ(cells[1].shade, Shade::Blue);
  std::vector<Phase> phases;
  const JsonReadResult noBare = ReadJson("[3]", phases);
  ASSERT_EQ(noBare.problems.size(), 1U);
  EXPECT_TRUE(phases.empty());
}

}  // namespace
}  // namespace popcomb::Ombrelix
