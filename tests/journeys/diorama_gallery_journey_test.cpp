// The diorama's gallery hides the home tab's controls, the profile's button and its dot among them: the profile leads
// on to the shop tab, which the hidden nav bar would give no way back from. The gallery's exit brings them all back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "home/avatar_customization_manager.h"
#include "home/diorama_system_manager.h"
#include "tests/journeys/journey.h"

namespace popcomb {
namespace {

constexpr int kSecond = 60;
// Frames after a tab's press while its page is still sliding in.
constexpr int kSlideFrames = 2;

class DioramaGalleryJourney : public testing::Test {
 protected:
  DioramaGalleryJourney()
      : game(
            {.game = {.engine = {.dataFolder = data.Path()}, .remoteFile = data.Write("remote.json", kQuietHomeRemote)},
             .now = DateTime(2030, 1, 7, 12, 0, 0),
             .store = {{"GameData", R"({"playerData": {"NameIntroductionPanelShown": true}, "currentlevel": 40})"},
                       {"SessionRemoveAdsCounter", 0},
                       {"IsPiggyBankActive", 1},
                       {"IsNotFirstPiggyBank", 1}},
             .canDraw = false}) {
    game.Step(3 * kSecond);
  }

  bool IsPressable(std::string_view name) const { return game.Ui().CanTouch(name); }
  std::string Pressables() const {
    std::string shown;
    for (const UI::InspectedElement& node : game.Ui().nodes) {
      if (node.pressable) shown += " " + node.name;
    }
    return shown;
  }
  void Tap(std::string_view name) { game.Tap(name, kSecond); }

  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game;
};

TEST_F(DioramaGalleryJourney, TheProfileButtonLeavesAndComesBackWithTheNavBar) {
  // The home tab's own popups close first.
  for (int tries = 0; tries < 6 && !IsPressable("PlayLevel"); ++tries) {
    if (IsPressable("Close")) Tap("Close");
    if (IsPressable("NoThanks")) Tap("NoThanks");
    game.Step(kSecond);
  }
  ASSERT_TRUE(IsPressable("AvatarButton")) << Pressables();
  // The profile's notification dot beside it goes and comes with it.
  const Ref<Node> bud = AvatarCustomizationManager::Instance->NotificationBud;
  ASSERT_TRUE(bud && bud->IsActive());
  Tap("City");
  ASSERT_EQ(DioramaSystemManager::Instance->CurrentView(), DioramaView::GalleryView);
  EXPECT_FALSE(IsPressable("AvatarButton"));
  EXPECT_FALSE(bud->IsActive());
  EXPECT_FALSE(IsPressable("Shop"));

  Tap("Close");
  EXPECT_EQ(DioramaSystemManager::Instance->CurrentView(), DioramaView::MenuView);
  EXPECT_TRUE(IsPressable("AvatarButton"));
  EXPECT_TRUE(bud->IsActive());
  EXPECT_TRUE(IsPressable("Shop"));
}

// A tap on the city while the pages slide towards the rank tab opens the gallery, whose exit is on the home tab: the
// pages come back to it, so the exit can be pressed and leads home.
TEST_F(DioramaGalleryJourney, TheCityTappedAsThePagesSlideAwayKeepsItsExitInView) {
  for (int tries = 0; tries < 6 && !IsPressable("PlayLevel"); ++tries) {
    if (IsPressable("Close")) Tap("Close");
    if (IsPressable("NoThanks")) Tap("NoThanks");
    game.Step(kSecond);
  }
  ASSERT_TRUE(IsPressable("PlayLevel")) << Pressables();
  const Vec2 rank = CentreOf(game.Ui().Node("Rank"));
  game.Touch(TouchPhase::Down, rank);
  game.Step();
  game.Touch(TouchPhase::Up, rank);
  game.Step(kSlideFrames);
  const Vec2 city = CentreOf(game.Ui().Node("City"));
  game.Touch(TouchPhase::Down, city);
  game.Step();
  game.Touch(TouchPhase::Up, city);
  game.Step(2 * kSecond);
  ASSERT_EQ(DioramaSystemManager::Instance->CurrentView(), DioramaView::GalleryView);

  ASSERT_TRUE(IsPressable("Close")) << Pressables();
  Tap("Close");
  EXPECT_TRUE(IsPressable("PlayLevel")) << Pressables();
  EXPECT_TRUE(IsPressable("Rank")) << Pressables();
}

}  // namespace
}  // namespace popcomb
