// The "Platform" member of the remote settings and the playtest driver's requests, read over the defaults.
#include "platform/platform_settings.h"

#include <stdexcept>

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class PlatformSettingsTest : public EngineTest {};

TEST_F(PlatformSettingsTest, TheRemoteFilesMemberBecomesTheStandInsOutcomes) {
  // The constructor takes the JSON text itself and a name for messages, so no file is needed here.
  RemoteSettingsFile remote(R"({"Platform": {"rewardedVideo": "abandon", "purchase": "pending"}})", "remote.json");
  PlatformSettings settings = remote.Platform();
  EXPECT_EQ(VideoOutcomeOf(settings), VideoOutcome::Abandon);
  EXPECT_EQ(PurchaseOutcomeOf(settings), PurchaseOutcome::Pending);
  // The second text is laid over settings that are already filled, which is how a request made
  // while playing reaches them.
  ApplyPlatformMembers(R"({"showAds": true, "device": {"model": "Pixel"}})", settings);
  EXPECT_TRUE(settings.showAds);
  EXPECT_EQ(settings.device.model, "Pixel");
  EXPECT_EQ(VideoOutcomeOf(settings), VideoOutcome::Abandon) << "what the request does not name stays";
}

TEST_F(PlatformSettingsTest, AWrongMemberIsNamedAndChangesNothing) {
  PlatformSettings settings;
  settings.userId = "ann";
  // One fault in each text: an unknown outcome, a negative delay, a number for a bool, an unknown
  // name, and a list in place of an object. The first and fourth pair it with a good member, so a
  // reader that wrote members as it went would leave "bob" or "succeed" behind.
  for (const char* text : {R"({"userId": "bob", "rewardedVideo": "skip"})", R"({"startDelay": -3})",
                           R"({"showAds": 1})", R"({"purchase": "succeed", "colour": "red"})", R"([1])"}) {
    EXPECT_THROW(ApplyPlatformMembers(text, settings), std::runtime_error) << text;
  }
  EXPECT_EQ(settings.userId, "ann");
  EXPECT_EQ(PurchaseOutcomeOf(settings), PurchaseOutcome::Ask);
  try {
    ApplyPlatformMembers(R"({"rewardedVideo": "skip"})", settings);
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 R"(Platform: "rewardedVideo" must be one of "ask", "complete", "abandon", "unavailable")");
  }
}

TEST_F(PlatformSettingsTest, TheDriversRequestKeepsWhatItDoesNotName) {
  PlatformSettings settings;
  settings.purchase = "succeed";
  // The third argument names the member that carries the request itself. Without it "do" would be
  // an unknown name, as "colour" is above.
  ApplyPlatformMembers(R"({"do": "platform", "rewardedVideo": "unavailable"})", settings, "do");
  EXPECT_EQ(VideoOutcomeOf(settings), VideoOutcome::Unavailable);
  EXPECT_EQ(PurchaseOutcomeOf(settings), PurchaseOutcome::Succeed);
}

}  // namespace
}  // namespace popcomb
