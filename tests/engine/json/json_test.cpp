/*
 * Checks reading, writing and error messages of the JSON wrapper, using a temporary folder for the
 * file case.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

TEST(Json, ReadsAndWritesAFile) {
  const TempFolder folder;
  const std::string path = folder.Write("lives.json", R"({"LivesConfig": {"maxLives": 3}, "name": "Zoë"})");
  const Json::Value value = Json::ReadFile(path);
  EXPECT_EQ(value["LivesConfig"]["maxLives"], 3);
  // The second argument names the source for error messages and has no part in the value.
  EXPECT_EQ(Json::Parse(Json::Dump(value), "again"), value);
  EXPECT_EQ(Json::Dump(Json::Value{{"a", 1}}), R"({"a":1})");
  EXPECT_EQ(Json::Dump(Json::Value::array({1, 2}), 2), "[\n  1,\n  2\n]");
}

TEST(Json, ErrorsNameTheSourceAndThePlace) {
  try {
    Json::Parse("{\n  \"shotsCount\": 20,\n  \"Tiles\": [1, 2,, 3]\n}", "levels/1.json");
    ADD_FAILURE() << "parsed";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("levels/1.json: line 3, column"));
    EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("json.exception")));
  }
  EXPECT_THROW(Json::ReadFile("/nonexistent/remote.json"), std::runtime_error);
  try {
    Json::ReadFile("/nonexistent/remote.json");
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("/nonexistent/remote.json"));
  }
}

// The byte 0xFF cannot occur in UTF-8, so it is written as U+FFFD, the three bytes EF BF BD.
TEST(Json, TextThatIsNotUtf8DoesNotFailASave) { EXPECT_EQ(Json::Dump(Json::Value("a\xff")), "\"a\xef\xbf\xbd\""); }

}  // namespace
}  // namespace popcomb
