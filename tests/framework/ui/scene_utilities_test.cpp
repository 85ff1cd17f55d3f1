// The scenes' small components: camera fitting, depth sorting, the tag pool, followers and timed objects.
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/pools/object_pooler_script.h"
#include "framework/ui/camera_scale.h"
#include "framework/ui/canvas_sorting_order.h"
#include "framework/ui/fake_child.h"
#include "framework/ui/follow_target.h"
#include "framework/ui/timed_objects.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

constexpr float kPortrait = 9.0F / 16;

TEST(CameraScaleFit, TheTargetShapeKeepsTheCameraAndOtherShapesLetterboxOrWidenTheView) {
  CameraScale scale;
  scale.fov = 60;
  // 9:16 is the target: nothing changes and the orthographic size is 5.
  CameraFit fit = scale.Fit(kPortrait);
  EXPECT_FALSE(fit.isLetterboxed);
  EXPECT_FALSE(fit.isFovChanged);
  EXPECT_FLOAT_EQ(fit.orthographicSize, 5);

  // Narrower (9:21): letterboxed to the middle of the window, the second camera sees more.
  const float r = (9.0F / 21) / kPortrait;
  fit = scale.Fit(9.0F / 21);
  EXPECT_TRUE(fit.isLetterboxed);
  EXPECT_FLOAT_EQ(fit.viewport.min.y, (1 - r) / 2);
  EXPECT_FLOAT_EQ(fit.viewport.Height(), r);
  EXPECT_FLOAT_EQ(fit.orthographicSize, 5 / r);

  // Narrower with the field of view to fit instead.
  scale.isAdjustFovOnly = true;
  fit = scale.Fit(9.0F / 21);
  EXPECT_FALSE(fit.isLetterboxed);
  EXPECT_FLOAT_EQ(fit.fieldOfView, (r + 1) / 2 * (60 / r));
  // A virtual camera steers the field of view itself.
  scale.isHasVirtualCam = true;
  EXPECT_FALSE(scale.Fit(9.0F / 21).isFovChanged);
  scale.isHasVirtualCam = false;

  // Wider (3:4): a landscape target narrows the view; a portrait one only while the limit asks for it.
  const float wide = 0.75F / kPortrait;
  EXPECT_FLOAT_EQ(scale.Fit(0.75F).fieldOfView, 60 / wide);
  scale.isTargetPortrait = true;
  scale.limitScaleMin = 0.7F;
  EXPECT_FALSE(scale.Fit(0.75F).isFovChanged);
  scale.limitScaleMin = 1;
  EXPECT_FLOAT_EQ(scale.Fit(0.75F).fieldOfView, (60 / wide) * (wide + 1) / 2);
  EXPECT_FLOAT_EQ(scale.Fit(0.75F).orthographicSize, 5);
}

TEST(CanvasSortingOrder, DistanceSortsWithHalvesToTheEvenNeighbour) {
  EXPECT_EQ(SortingOrderAt(2.5F, 1, 1000), 1002);
  EXPECT_EQ(SortingOrderAt(3.5F, 1, 1000), 1004);
  EXPECT_EQ(SortingOrderAt(2.6F, 1, 1000), 1003);
  EXPECT_EQ(SortingOrderAt(0.25F, 1000, 1000), 1250);
}

// Counts its spawns.
class Puff final : public Component, public IPooledObject {
 public:
  int spawns = 0;
  void onObjectSpawn() override { ++spawns; }
};

class ObjectPoolerTest : public EngineTest {
 protected:
  ObjectPoolerTest() {
    const Ref<Node> holder = NewNode("Pooler");
    holder->SetActive(false);
    pooler = holder->Add<ObjectPoolerScript>();
    pooler->pools = {{.tag = "Puff", .prefab = [](Ref<Node> root) { root->Add<Puff>(); }, .size = 2}};
    holder->SetActive(true);
  }

  Ref<ObjectPoolerScript> pooler;
};

TEST_F(ObjectPoolerTest, ATagHandsOutItsCopiesInStrictRotationEvenWhileTheyShow) {
  EXPECT_EQ(ObjectPoolerScript::Instance, pooler);
  ASSERT_EQ(pooler->node->ChildCount(), 2);
  EXPECT_FALSE(pooler->node->Child(0)->IsActiveSelf());
  const Ref<Node> first = pooler->SpawnFromPool("Puff");
  const Ref<Node> second = pooler->SpawnFromPool("Puff");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->IsActiveSelf() && second->IsActiveSelf());
  EXPECT_EQ(pooler->SpawnFromPool("Puff"), first);
  EXPECT_EQ(first->Get<Puff>()->spawns, 2);

  pooler->HideAllPoolObjects("Puff");
  EXPECT_FALSE(first->IsActiveSelf() || second->IsActiveSelf());

  // A tag no pool has hands out nothing and says so.
  EXPECT_FALSE(pooler->SpawnFromPool("Spark"));
  pooler->HideAllPoolObjects("Spark");
  EXPECT_EQ(log.CountLines("Tag Not Found Spark"), 2);

  // A copy its user destroyed leaves the rotation.
  DestroyNow(second);
  EXPECT_EQ(pooler->SpawnFromPool("Puff"), first);
  EXPECT_EQ(pooler->SpawnFromPool("Puff"), first);
}

TEST_F(EngineTest, AFollowerEasesToItsTargetAndKeepsItsHeldAxes) {
  const Ref<Node> target = NewNode("Target");
  target->SetPosition({10, 4, 0});
  const Ref<FollowTarget> follower = NewNode("Follower")->Add<FollowTarget>();
  follower->references.offset = {0, 1, 0};
  follower->lockY = true;
  follower->useRangeX = true;
  follower->rangeX = {-5, 8};
  int moves = 0;
  follower->CameraMovedCallback = [&moves] { ++moves; };
  follower->SetTarget(target);
  Step();
  // At once to the target, with y held and x kept in range.
  EXPECT_EQ(follower->node->Position(), Vec3(8, 0, 0));
  EXPECT_EQ(moves, 1);

  // A lerp started by a new target takes 1 / (speed * step) frames.
  follower->lockY = false;
  follower->useRangeX = false;
  follower->lerping = true;
  follower->lerpSpeed = 10;
  const Ref<Node> next = NewNode("Next");
  next->SetPosition({0, 0, 0});
  follower->SetTarget(next);
  EXPECT_FLOAT_EQ(follower->lerpTime, 0);
  Step(5);
  EXPECT_NEAR(follower->node->Position().x, 0, 1e-4);
  EXPECT_NEAR(follower->node->Position().y, 1, 1e-4);
  Step(1);
  EXPECT_FLOAT_EQ(follower->lerpTime, -1);
}

TEST_F(EngineTest, AFakeChildMovesTurnsAndScalesWithItsParent) {
  const Ref<Node> parent = NewNode("Parent");
  parent->SetPosition({1, 0, 0});
  const Ref<Node> child = NewNode("Child");
  child->SetPosition({3, 0, 0});
  const Ref<FakeChild> fake = child->Add<FakeChild>();
  fake->parentTransform = parent;
  fake->attemptChildScale = true;
  Step();
  parent->SetPosition({1, 5, 0});
  parent->SetAngles({0, 0, 90});
  parent->SetLocalScale(2);
  Step();
  // Two units right of the parent, turned a quarter about z and doubled: four units up from it.
  EXPECT_NEAR(child->Position().x, 1, 1e-4);
  EXPECT_NEAR(child->Position().y, 9, 1e-4);
  EXPECT_NEAR(child->Angles().z, 90, 1e-3);
  EXPECT_NEAR(child->LocalScale().x, 2, 1e-5);
  EXPECT_EQ(child->Parent(), Ref<Node>());
}

TEST_F(EngineTest, TimedObjectsShowGoAndStayOnTheirOwnClock) {
  const Ref<Node> later = NewNode("Later");
  later->SetActive(false);
  later->Add<ActiveAfterDelay>()->delay = 1;
  later->SetActive(true);
  EXPECT_FALSE(later->IsActiveSelf());
  const Ref<Node> brief = NewNode("Brief");
  brief->Add<DestroySelfAfterDelay>()->DelayTillDestroy = 0.5F;
  const Ref<Node> holder = NewNode("Holder");
  holder->Add<CopyObjectInside>()->target = [](Ref<Node> root) { root->SetName("Copy"); };
  StepSeconds(0.6);
  EXPECT_FALSE(brief);
  EXPECT_FALSE(later->IsActiveSelf());
  ASSERT_EQ(holder->ChildCount(), 1);
  EXPECT_EQ(holder->Child(0)->Name(), "Copy");
  StepSeconds(0.5);
  EXPECT_TRUE(later->IsActiveSelf());

  // One checker for the whole run: the first stays over scene loads, a later copy goes.
  const Ref<Node> first = NewNode("Events");
  first->Add<DuplicateEventSystemChecker>();
  const Ref<Node> second = NewNode("Events");
  second->Add<DuplicateEventSystemChecker>();
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(DuplicateEventSystemChecker::Instance, first->Get<DuplicateEventSystemChecker>());
}

}  // namespace
}  // namespace popcomb::Ombrelix
