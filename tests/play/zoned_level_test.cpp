// A zoned level in the real level scene: each zone's lock asks for a share of its bubbles; a zone cleared short
// of it reports what is missing and offers the lock, a lock filled in play opens at once and the next zone follows.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/alpha_group.h"
#include "framework/ui/ui_frame.h"
#include "grid/zoning_lock_manager.h"
#include "levels/level_lists.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/open_lock_for_free_popup.h"
#include "tests/play/level_scene.h"

namespace popcomb {
namespace {

// Long enough for a new lock to drop into place and start counting.
constexpr int kLockArrivalFrames = 180;
// Long enough for it to fade to its waiting look.
constexpr int kLockFadeFrames = 70;

int CountOfAds(const std::vector<Json::Value>& events) {
  int count = 0;
  for (const Json::Value& event : events) {
    count += event.value("type", "") == "ad" && event.value("kind", "").find("nterstitial") != std::string::npos;
  }
  return count;
}

class ZonedLevel : public LevelScene {
 protected:
  ZonedLevel()
      : LevelScene([] {
          // Two bubbles a zone: 50 % and 3 more for the first lock, 50 % and 1 more for the second.
          auto zoned = PlainLevel();
          zoned->isZoningLevel = true;
          zoned->zoningLockPercentage = 50;
          zoned->zoningLockExtraModification = 3;
          LevelInfo second = *PlainLevel();
          second.zoningLockPercentage = 50;
          second.zoningLockExtraModification = 1;
          zoned->levelPhases = {second};
          *LevelsLibraryManager::Instance->LV5Levels = {zoned, PlainLevel()};
        }) {}

  bool IsOfferOpen() const { return InGameUIManager::sharedInstance->_uiFrame->IsVisible<OpenLockForFreePopup>(); }
};

TEST_F(ZonedLevel, AZoneClearedShortOfItsLockReportsWhatIsMissingAndOffersTheLockTwoSecondsLater) {
  ASSERT_TRUE(flow->isZoningLevel);
  EXPECT_EQ(flow->totalZoningLockCount, 4);
  // Dropping into place, the lock shows faded, its count with it.
  game.Step(kLockFadeFrames);
  const Ref<ZoningLockManager> lock = flow->currentZoningLock;
  ASSERT_TRUE(lock);
  const Ref<AlphaGroup> count = lock->zoningLockText->Get<AlphaGroup>();
  ASSERT_TRUE(count);
  EXPECT_LT(lock->lockImage->color.a, 1);
  EXPECT_FLOAT_EQ(count->Alpha(), lock->lockImage->color.a);
  game.Step(kLockArrivalFrames - kLockFadeFrames);
  flow->BubbleCollected();
  ASSERT_TRUE(flow->currentZoningLock);
  game.TakeEvents();
  flow->BubbleGridFinished();
  game.Step(60);
  EXPECT_EQ(flow->gameState, GameState::Transition);
  EXPECT_EQ(Design(game.TakeEvents(), "Lock Count Left:Level 1-1"), std::vector<float>{3});
  EXPECT_FALSE(IsOfferOpen());
  game.Step(120);
  EXPECT_TRUE(IsOfferOpen());
  EXPECT_EQ(flow->GetCurrentPhaseIndex(), -1);
}

TEST_F(ZonedLevel, ALockFilledInPlayOpensAtOnceAndTheClearedZoneGoesStraightToTheNext) {
  game.Step(kLockArrivalFrames);
  game.TakeEvents();
  for (int i = 0; i < 4; ++i) flow->BubbleCollected();
  EXPECT_FALSE(flow->currentZoningLock);
  game.Step(2);
  // Reported with the bubbles still in the grid.
  EXPECT_EQ(Design(game.TakeEvents(), "Lock over filled:Level 1-1"), std::vector<float>{2});
  flow->BubbleGridFinished();
  game.Step(60);
  EXPECT_EQ(flow->gameState, GameState::InGame);
  EXPECT_EQ(flow->GetCurrentPhaseIndex(), 0);
  EXPECT_EQ(flow->totalZoningLockCount, 2);
  EXPECT_FALSE(IsOfferOpen());
  game.Step(120);
  const std::vector<Json::Value> events = game.TakeEvents();
  EXPECT_TRUE(Design(events, "Lock Count Left:Level 1-1").empty());
  EXPECT_EQ(CountOfAds(events), 1);
}

}  // namespace
}  // namespace popcomb
