/*
 * Checks which haptics come out of the manager's requests, before and after its first frame and
 * with haptics switched off. Each test compares entries of the global record, where a request
 * leaves an entry even if it was not played. The last test covers the manager's single instance.
 */
#include "services/haptics/haptic_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class HapticManagerTest : public EngineTest {
 protected:
  HapticManagerTest() { haptics = NewNode("Haptics")->Add<HapticManager>(); }

  // What each of the four requests played, in order.
  std::vector<HapticTypes> PlayAll() {
    // Earlier entries stay in the record, so only those added from here on belong to this call.
    const size_t before = Haptics::Recorded().size();
    haptics->PlayLightHaptic();
    haptics->PlayMeduimHaptic();
    haptics->PlayHeavyHaptic();
    haptics->PlaySpecificHaptic(HapticTypes::Success, true, true);
    std::vector<HapticTypes> played;
    for (size_t i = before; i < Haptics::Recorded().size(); ++i) {
      // Silenced requests are recorded too, and this filter leaves them out.
      if (Haptics::Recorded()[i].isPlayed) played.push_back(Haptics::Recorded()[i].type);
    }
    return played;
  }

  Ref<HapticManager> haptics;
};

TEST_F(HapticManagerTest, BeforeTheFirstFrameEachRequestPlaysItsKind) {
  EXPECT_THAT(PlayAll(), testing::ElementsAre(HapticTypes::LightImpact, HapticTypes::MediumImpact,
                                              HapticTypes::HeavyImpact, HapticTypes::Success));
}

TEST_F(HapticManagerTest, FromTheFirstFrameOnEveryRequestIsTheLightImpact) {
  Step();
  EXPECT_TRUE(haptics->lightHapticsOnly);
  EXPECT_THAT(PlayAll(), testing::Each(HapticTypes::LightImpact));
  // A check on each element also passes for an empty list, so the size proves that all four
  // played.
  EXPECT_EQ(PlayAll().size(), 4U);
}

TEST_F(HapticManagerTest, WithTheSwitchOffNothingPlaysButAllIsRecorded) {
  Step();
  Haptics::SetHapticsActive(false);
  EXPECT_TRUE(PlayAll().empty());
  ASSERT_EQ(Haptics::Recorded().size(), 4U);
  EXPECT_FALSE(Haptics::Recorded().back().isPlayed);
  // Sequence numbers start at 1, so the fourth request carries 4.
  EXPECT_EQ(Haptics::Recorded().back().sequence, 4U);
}

TEST_F(HapticManagerTest, TheFirstManagerStaysAndACopyGoes) {
  const Ref<HapticManager> copy = NewNode("More haptics")->Add<HapticManager>();
  Step();
  EXPECT_EQ(HapticManager::sharedInstance, haptics);
  // The reference turns false because the second component is destroyed by the end of the frame.
  EXPECT_FALSE(copy);
  EXPECT_EQ(haptics->node->GetScene(), Scenes::Persistent());
}

}  // namespace
}  // namespace popcomb
