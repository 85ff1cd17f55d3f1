/*
 * Exercises a pool of plain objects, a pool of scene nodes built from a named template, and the
 * component that returns a node to its pool after a delay. The fixture registers the Sparkle
 * template first, so a test can create a scene pool by that name. Instances go out through Pop and
 * back through Push, the last pushed coming out first, and static lookups lead from a template
 * name or an instance to its pool.
 */
#include "engine/scene/scenes.h"
#include "framework/core/resources.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/push_to_pool_after_delay.h"
#include "framework/pools/scene_object_pool.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

struct Spark {
  Spark() = default;
  explicit Spark(int size) : size(size) {}
  int size = 1;
};

class PoolsTest : public EngineTest {
 protected:
  PoolsTest() {
    Resources::AddTemplate("Sparkle", [](Ref<Node> root) {
      // This name doesn't last: a popped instance is called Sparkle, after its template.
      root->SetName("Made");
      root->AddChild("Glow");
    });
  }
  const Entity listener;
};

TEST_F(PoolsTest, AnObjectPoolGivesBackTheLastPushedFirstAndMakesOneWhenEmpty) {
  const auto pool = ObjectPool<Spark>::CreatePool();
  std::vector<std::string> heard;
  pool->OnInstanceCreated.Add(&listener, [&](Spark& spark) { heard.push_back(fmt::format("made {}", spark.size)); });
  pool->OnInstanceDisposed.Add(&listener, [&](Spark&) { heard.emplace_back("disposed"); });
  pool->OnPoolDisposed.Add(&listener, [&] { heard.emplace_back("pool disposed"); });

  std::unique_ptr<Spark> made = pool->Pop(4);
  EXPECT_EQ(made->size, 4);
  auto a = std::make_unique<Spark>(10);
  auto b = std::make_unique<Spark>(20);
  pool->Push(std::move(a));
  pool->Push(std::move(b));
  // The popped Spark dies with this statement instead of going back, which leaves the one of size
  // 10 idle. Allocate(2) adds two of the default size 1, so DisposePool disposes 1 + 2 = 3. The
  // Spark held by made is still out and isn't counted.
  EXPECT_EQ(pool->Pop()->size, 20);
  pool->Allocate(2);
  pool->DisposePool();
  EXPECT_THAT(heard,
              testing::ElementsAre("made 4", "made 1", "made 1", "disposed", "disposed", "disposed", "pool disposed"));
}

TEST_F(PoolsTest, ASceneObjectPoolHidesIdleInstancesAndShowsThemWhereTheyAreWanted) {
  const Ref<SceneObjectPool> pool = SceneObjectPool::CreatePool("Sparkle");
  EXPECT_EQ(SceneObjectPool::GetPoolOfTemplate("Sparkle"), pool);
  EXPECT_THROW(SceneObjectPool::CreatePool("Sparkle"), std::invalid_argument);
  pool->Allocate(2);
  const Ref<Node> board = NewNode("Board");
  const Ref<Node> first = pool->Pop(Vec3(3, 4, 0), kNoRotation, board);
  EXPECT_EQ(first->Name(), "Sparkle");
  EXPECT_EQ(first->Parent(), board);
  EXPECT_EQ(first->Position(), Vec3(3, 4, 0));
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(first), pool);

  const Ref<Node> second = pool->Pop(Vec3(0), kNoRotation);
  // The order matters: first goes in last, so the final Pop must return it.
  pool->Push(second);
  pool->Push(first);
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_EQ(first->GetScene(), Scenes::Persistent());
  EXPECT_EQ(pool->Pop(Vec3(0), kNoRotation), first) << "the last one pushed comes first";
}

TEST_F(PoolsTest, DisposingDestroysTheIdleAndLeavesThoseOutMappedToTheDisposedPool) {
  const Ref<SceneObjectPool> pool = SceneObjectPool::CreatePool("Sparkle");
  pool->Allocate(2);
  // Both allocated instances go out and one comes back, so the pool is disposed with one idle and
  // one in use.
  const Ref<Node> out = pool->Pop(Vec3(0), kNoRotation);
  const Ref<Node> idle = pool->Pop(Vec3(0), kNoRotation);
  pool->Push(idle);
  pool->DisposePool();
  Step();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(out);
  EXPECT_FALSE(SceneObjectPool::GetPoolOfTemplate("Sparkle"));
  EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(out), pool);
  EXPECT_TRUE(SceneObjectPool::CreatePool("Sparkle")) << "the template may have a pool again";
}

TEST_F(PoolsTest, AnInstanceGoesBackAfterItsDelayCountedFromItsLastShowing) {
  Resources::AddTemplate("Puff", [](Ref<Node> root) { root->Add<PushToPoolAfterDelay>()->DespawnAfter = 0.5F; });
  const Ref<SceneObjectPool> pool = SceneObjectPool::CreatePool("Puff");
  const Ref<Node> puff = pool->Pop(Vec3(0), kNoRotation);
  // By the first check 0.6 seconds have passed since the Pop, more than the delay of 0.5, but only
  // 0.3 since the node was shown again. The last 0.3 brings that to 0.6, and the node goes back.
  StepSeconds(0.3);
  puff->SetActive(false);
  puff->SetActive(true);
  StepSeconds(0.3);
  EXPECT_TRUE(puff->IsActiveSelf()) << "showing it again started the delay afresh";
  StepSeconds(0.3);
  EXPECT_FALSE(puff->IsActiveSelf());
  EXPECT_EQ(pool->Pop(Vec3(0), kNoRotation), puff);
}

}  // namespace
}  // namespace popcomb::Ombrelix
