// The bubble component's kind changes, its collector counters and its templates.
#include "shooting/bubble_manager.h"

#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "shooting/bubble_view.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using enum BubbleType;

// Each test gets a fresh fixture, so one that edits `bubblesDictionary`, as the recolour test
// does, starts from the full set assigned in the constructor. Bubbles come from `Make`, which
// instantiates a kind's template and hands back its component.
class BubbleManagerTest : public EngineTest {
 protected:
  Ref<GameManager> game;

  BubbleManagerTest() {
    const Ref<Node> flow = NewNode("Flow");
    // The node is put to sleep before the component is added, so the flow stays idle and serves
    // only as a holder for the template dictionary. `Instance` is therefore set by hand.
    flow->SetActive(false);
    game = flow->Add<GameManager>();
    GameManager::Instance = game;
    game->bubblesDictionary = BubbleTemplates();
  }
  // The instance is static and outlives the fixture, so it is cleared here to keep one test's
  // manager from reaching the next.
  ~BubbleManagerTest() override { GameManager::Instance = {}; }

  static Ref<BubbleManager> Make(BubbleType kind) { return Instantiate(BubbleTemplate(kind))->Get<BubbleManager>(); }
};

TEST_F(BubbleManagerTest, ABallRecolouredTakesBothColoursOfItsNewKind) {
  const Ref<BubbleManager> ball = Make(YELLOW);
  ball->SwitchBubbleType(BLUE);
  EXPECT_EQ(ball->myBubbleType, BLUE);
  // A yellow ball turned blue must no longer match yellow.
  EXPECT_EQ(ball->Colors().first, BLUE);
  EXPECT_EQ(ball->Colors().second, BLUE);
  EXPECT_FALSE(MatchesColor(ball->Colors(), YELLOW));
  EXPECT_EQ(ball->mySpriteRenderer->sprite, Sprite("bubbles/blue"));
  // A kind the scene has no template for changes nothing.
  game->bubblesDictionary.erase(GREEN);
  ball->SwitchBubbleType(GREEN);
  EXPECT_EQ(ball->myBubbleType, BLUE);
}

TEST_F(BubbleManagerTest, CupsAndMultipliersCountABubbleOnce) {
  const Ref<BubbleManager> bubble = Make(RED);
  // Read before collecting, because the first collection halves the radius. The refused second
  // call must not halve it again, which would leave a quarter.
  const float radius = bubble->myCircleCollider->Radius();
  EXPECT_TRUE(bubble->CollectInBucket());
  EXPECT_FALSE(bubble->CollectInBucket());
  EXPECT_FLOAT_EQ(bubble->myCircleCollider->Radius(), radius / 2);

  // A bubble is refused per multiplier value, not after its first multiplication: a second 3
  // fails, yet 4 still counts.
  EXPECT_TRUE(bubble->Multiply(3));
  EXPECT_FALSE(bubble->Multiply(3));
  EXPECT_TRUE(bubble->Multiply(4));
}

TEST_F(BubbleManagerTest, AMutationToItsOwnKindChangesNothingAndAnotherKindArrivesAfterItsTween) {
  const Ref<BubbleManager> bubble = Make(GREEN);
  // The red sprite passed along with the bubble's own kind would show if the call were not
  // ignored.
  bubble->Mutate(GREEN, kWhite, "bubbles/red", 0, 0, true);
  StepSeconds(0.5);
  EXPECT_EQ(bubble->mySpriteRenderer->sprite, Sprite("bubbles/green"));
  bubble->Mutate(RED, kWhite, "bubbles/red", 0.1F, 0, false);
  StepSeconds(0.2);
  EXPECT_EQ(bubble->myBubbleType, GREEN);
  StepSeconds(0.3);
  EXPECT_EQ(bubble->myBubbleType, RED);
  EXPECT_EQ(bubble->Colors().second, RED);
  EXPECT_EQ(bubble->mySpriteRenderer->sprite, Sprite("bubbles/red"));
}

TEST_F(BubbleManagerTest, ANudgedBubbleComesBackToItsPlaceHoweverOftenItIsNudged) {
  const Ref<BubbleManager> bubble = Make(BLUE);
  bubble->node->SetPosition({1, 2, 0});
  bubble->PushedAnimation({0, 2, 0});
  StepSeconds(0.05);
  EXPECT_GT(bubble->node->Position().x, 1);
  // This push comes from the other side, 0.05 s into the first one, while the bubble is still
  // right of x = 1. Taking its displaced position as home would leave it off its place for good.
  bubble->PushedAnimation({2, 2, 0});
  StepSeconds(0.5);
  EXPECT_NEAR(bubble->node->Position().x, 1, 1e-4);
  EXPECT_NEAR(bubble->node->Position().y, 2, 1e-4);
}

TEST_F(BubbleManagerTest, ThereIsATemplateForEveryKindTheGridOrTheCannonMakes) {
  int gridKinds = 0;
  int balls = 0;
  for (const BubbleType kind : BubbleKindsByIndex()) {
    if (!HasBubbleTemplate(kind)) continue;
    const Ref<Node> bubble = Instantiate(BubbleTemplate(kind));
    const Ref<BubbleManager> manager = bubble->Get<BubbleManager>();
    ASSERT_TRUE(manager) << BubbleTypeName(kind);
    EXPECT_EQ(manager->myBubbleType, kind);
    // A grid member marks a kind that lives in the grid; templates without one must be booster
    // balls or `NERO_ORB`.
    if (bubble->Get<GridMember>()) {
      ++gridKinds;
    } else {
      ++balls;
      EXPECT_TRUE(IsBoosterBall(kind) || kind == NERO_ORB) << BubbleTypeName(kind);
    }
    // Colourless kinds carry no cannon colour.
    if (ColorsOf(kind).first == EMPTY) {
      EXPECT_EQ(manager->myFirstColor, EMPTY) << BubbleTypeName(kind);
    }
  }
  // Together 51 kinds have templates, so adding or removing one changes these totals.
  EXPECT_EQ(gridKinds, 43);
  EXPECT_EQ(balls, 8);
  EXPECT_TRUE(log.TakeErrors().empty());
  const std::vector<Template> byKind = BubbleTemplatesByKind();
  // The list is indexed by the kind's numeric value, with an empty slot where a kind has no
  // template.
  ASSERT_EQ(byKind.size(), BubbleKindsByIndex().size());
  EXPECT_FALSE(byKind[static_cast<size_t>(DUMMY)]);
  EXPECT_TRUE(byKind[static_cast<size_t>(RED_BLACK_LOCK)]);
}

}  // namespace
}  // namespace popcomb
