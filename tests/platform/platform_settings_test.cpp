// The "Platform" member of the remote settings and the playtest driver's requests, read over the defaults.
#include "platform/platform_settings.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(PlatformSettingsTest, TheRemoteFilesMemberIsLaidOverTheDefaults) {
  const PlatformSettings settings = ReadPlatformSettings(R"({
    "LivesConfig": {"maxLives": 3},
    "Platform": {"rewardedVideo": "abandon", "purchase": "pending", "startDelay": -1, "showAds": true,
                 "userId": "ann", "country": "FR", "device": {"systemMemory": 2048, "modelName": "Pixel"}}})");
  EXPECT_EQ(settings.rewardedVideo, VideoOutcome::Abandon);
  EXPECT_EQ(settings.purchase, PurchaseOutcome::Pending);
  EXPECT_EQ(settings.startDelay, kNeverStarts);
  EXPECT_TRUE(settings.showAds);
  EXPECT_EQ(settings.userId, "ann");
  EXPECT_EQ(settings.country, "FR");
  EXPECT_EQ(settings.language, "");
  EXPECT_EQ(settings.device.systemMemoryMegabytes, 2048);
  EXPECT_EQ(settings.device.modelName, "Pixel");

  const PlatformSettings defaults = ReadPlatformSettings(R"({"LivesConfig": {}})");
  EXPECT_EQ(defaults.rewardedVideo, VideoOutcome::Ask);
  EXPECT_EQ(defaults.purchase, PurchaseOutcome::Ask);
  EXPECT_EQ(defaults.startDelay, 0);
  EXPECT_FALSE(defaults.showAds);
}

TEST(PlatformSettingsTest, AWrongMemberIsNamedAndChangesNothing) {
  PlatformSettings settings;
  settings.userId = "ann";
  for (const char* text : {R"({"userId": "bob", "rewardedVideo": "skip"})", R"({"startDelay": -3})",
                           R"({"showAds": 1})", R"({"purchase": "succeed", "colour": "red"})", R"([1])"}) {
    EXPECT_THROW(ApplyPlatformMembers(text, settings), std::runtime_error) << text;
  }
  EXPECT_EQ(settings.userId, "ann");
  EXPECT_EQ(settings.purchase, PurchaseOutcome::Ask);
  try {
    ApplyPlatformMembers(R"({"rewardedVideo": "skip"})", settings);
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 R"(Platform: "rewardedVideo" must be one of "ask", "complete", "abandon", "unavailable")");
  }
}

TEST(PlatformSettingsTest, TheDriversRequestKeepsWhatItDoesNotName) {
  PlatformSettings settings;
  settings.purchase = PurchaseOutcome::Succeed;
  ApplyPlatformMembers(R"({"do": "platform", "rewardedVideo": "unavailable"})", settings, "do");
  EXPECT_EQ(settings.rewardedVideo, VideoOutcome::Unavailable);
  EXPECT_EQ(settings.purchase, PurchaseOutcome::Succeed);
}

}  // namespace
}  // namespace popcomb
