// The stand-ins' cards stand where a phone shows its own full-screen video, ad, payment sheet and privacy form:
// while one shows, nothing of the game behind it takes a touch.
#include "platform/stand_in_view.h"

#include <functional>
#include <string>

#include "engine/ui/build.h"
#include "tests/platform/stand_ins_test_support.h"

namespace popcomb {
namespace {

struct CardCase {
  const char* card;
  std::function<void(const StandIns&)> show;
};

class StandInCardTest : public StandInsTest, public testing::WithParamInterface<CardCase> {
 protected:
  StandInCardTest() {
    Platform::Settings().showAds = true;
    // A game button along the top of the screen, beside the card as the top bar's energy button is beside a video.
    const Ref<Canvas> game = NewCanvas("Game UI", 10);
    NewButton(game->node, "Behind", Anchors::StretchTop(), {0, 100})->onClick.Add(game->node, [this] { ++presses; });
    Step();
  }

  int presses = 0;
};

TEST_P(StandInCardTest, NothingBehindACardTakesATouchUntilItCloses) {
  GetParam().show(standIns);
  Step(30);
  ASSERT_TRUE(IsShowing(GetParam().card));
  EXPECT_FALSE(Press("Behind"));
  EXPECT_EQ(presses, 0);

  ASSERT_TRUE(Press("Close"));
  Step(30);
  EXPECT_FALSE(IsShowing(GetParam().card));
  EXPECT_TRUE(Press("Behind"));
  EXPECT_EQ(presses, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, StandInCardTest,
    testing::Values(
        CardCase{"Rewarded Video",
                 [](const StandIns& standIns) { standIns.ads->ShowRewardedVideo("RVForEnergyRefill", {}); }},
        CardCase{"Interstitial", [](const StandIns& standIns) { standIns.ads->ShowInterstitial({}); }},
        CardCase{"Store Sheet", [](const StandIns& standIns) { standIns.store->Purchase("coin_pack1", {}); }},
        CardCase{"Privacy Settings", [](const StandIns& standIns) { standIns.privacy->ShowPrivacySettings({}); }}),
    [](const auto& info) {
      std::string name = info.param.card;
      std::erase(name, ' ');
      return name;
    });

}  // namespace
}  // namespace popcomb
