// A pool scene plays the table's own sounds on the game's shared sound calls, and gives the bubbles theirs back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "services/audio/audio_custom_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class PoolSoundsTest : public EngineTest {
 protected:
  PoolSoundsTest() {
    Audio::SoundStarted().Add(listener, [this](const std::string& name) { started.push_back(name); });
    sounds = NewNode("Sound")->Add<AudioCustomManager>();
    SetUpGameSounds(*sounds);
  }
  // The clips a shot, a knock, a wall and a pot play now.
  std::vector<std::string> Heard() {
    started.clear();
    sounds->PlayShoot();
    sounds->PlayBubbleCollide();
    sounds->PlayFakeCollide();
    sounds->PlayBubbleCollect();
    Step();
    return started;
  }
  Ref<Node> Scene() { return NewNode("Game Manager")->Add<GameManagerVozozAzur>()->node; }

  Ref<Node> listener = NewNode("Listener");
  std::vector<std::string> started;
  Ref<AudioCustomManager> sounds;
};

const auto kTable = testing::ElementsAre("pool_cue", testing::StartsWith("pool_click_"), "pool_cushion", "pool_pocket");
const auto kBubbles = testing::ElementsAre("shoot", testing::StartsWith("collide_"), "fake_collide", "collect");

TEST_F(PoolSoundsTest, AMatchSoundsLikeATableUntilItsSceneIsGone) {
  EXPECT_THAT(Heard(), kBubbles);
  const Ref<Node> match = Scene();
  EXPECT_THAT(Heard(), kTable);
  DestroyNow(match);
  EXPECT_THAT(Heard(), kBubbles);
}

TEST_F(PoolSoundsTest, TheTutorialHandingOverToTheMatchKeepsTheTableSounds) {
  const Ref<Node> tutorial = Scene();
  const Ref<Node> match = Scene();
  DestroyNow(tutorial);
  EXPECT_THAT(Heard(), kTable);
  DestroyNow(match);
  EXPECT_THAT(Heard(), kBubbles);
}

}  // namespace
}  // namespace popcomb
