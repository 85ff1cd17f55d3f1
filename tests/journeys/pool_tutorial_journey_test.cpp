// A new duellist's first search leads to the tutorial, whose caption must read clear of the table at every shape of
// screen the game supports.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/table_pieces.h"
#include "tests/economy/piggy_bank_settled.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_pool.h"

namespace popcomb {
namespace {

// The far end of the board's wooden frame: half its length and the rail's width beyond the table's centre, at the
// rail's top.
constexpr float kFrameFarEnd = 8.5F + 0.9F;
constexpr float kRailTop = 0.85F;

// The stored GameData carries level 31 but no duel record, so nothing marks the tutorial as done
// and the first search leads into it. The window size is the only setting that differs between the
// runs.
PlaytestOptions NewDuellist(const TempFolder& data, Vec2i window) {
  PlaytestOptions options;
  options.game.engine.dataFolder = data.Path();
  options.game.engine.windowPixels = window;
  options.canDraw = false;
  options.store = {
      {"GameData", R"({"currentlevel": 31, "playerData": {"PlayerName": "Ann", "NameIntroductionPanelShown": true}})"},
      {"SessionRemoveAdsCounter", 0},
      {"PlayerDataInitialized", 1}};
  for (Store::Entry& entry : PiggyBankSettled()) options.store.push_back(std::move(entry));
  return options;
}

class PoolTutorialJourney : public testing::TestWithParam<Vec2i> {};

TEST_P(PoolTutorialJourney, TheTutorialsCaptionStandsAboveTheFarEndOfTheTable) {
  ErrorTrap log;
  TempFolder data;
  PlaytestDriver game(NewDuellist(data, GetParam()));
  game.Step(240);
  // Popups queued on the home tab can cover the duel button, so each pass closes one if it can and
  // gives the next a second to appear, ten passes at most.
  for (int i = 0; i < 10 && !game.Ui().CanTouch("PvPMetaButton"); ++i) {
    if (game.Ui().CanTouch("Close")) game.Tap("Close", 2);
    game.Step(60);
  }
  game.Tap("PvPMetaButton", 2);
  game.Step(90);
  game.Tap("Play", 2);
  // Waits at most 900 frames and stops at the first one where a match can be read; the assertion
  // after it catches a timeout.
  for (int i = 0; i < 60 * 15 && !ReadPoolMatch(); ++i) game.Step();
  ASSERT_TRUE(ReadPoolMatch());
  ASSERT_TRUE(ReadPoolMatch()->isTutorial);
  game.Step(120);

  std::optional<UI::InspectedElement> caption;
  for (const UI::InspectedElement& node : game.Ui().nodes) {
    if (node.text.starts_with("Score ")) caption = node;
  }
  ASSERT_TRUE(caption) << "the first board's caption shows";
  const GameManagerVozozAzur& flow = *GameManagerVozozAzur::Instance;
  const Ref<Camera> camera = flow.CameraNode->Get<Camera>();
  const Vec3 board = flow.Board->node->Position();
  // The rail point is projected into window coordinates, the space the caption's rect is compared
  // in.
  const Vec2 farEnd = Screen::ToWindow(Vec2(camera->WorldToScreen(board + Vec3(0, kRailTop, kFrameFarEnd))));
  // In a node's rect, w is the height and y grows downwards: a caption at y 100 with height 60
  // ends at 160, which must be less than the rail's y.
  const float captionBottom = caption->rect.y + caption->rect.w;
  EXPECT_LT(captionBottom, farEnd.y) << "the caption covers the table's far rail";
  EXPECT_GT(caption->rect.y, 0) << "the caption is cut off at the top";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PoolTutorialJourney,
                         testing::Values(Vec2i{540, 960}, Vec2i{540, 1260}, Vec2i{720, 960}));

}  // namespace
}  // namespace popcomb
