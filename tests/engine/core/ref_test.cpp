/*
 * Checks that handles to nodes and components turn empty when their target is destroyed, whether
 * they are held locally or in a static member. Manager supplies the static case by claiming its
 * Instance on waking.
 */
#include "engine/core/ref.h"

#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class Manager : public Component {
 public:
  static inline Ref<Manager> Instance;
  void OnWake() override { ClaimInstance(Instance, this); }
};

using RefTest = EngineTest;

TEST_F(RefTest, HandlesReadEmptyOnceTheirEntityIsDestroyed) {
  const Ref<Node> node = NewNode("Box");
  const Ref<Component> component = node->Add<Component>();
  const Ref<Node> child = node->AddChild("Lid");
  // Destroying the node takes its component and its child along, so all three handles empty
  // together.
  DestroyNow(node);
  EXPECT_FALSE(node);
  EXPECT_FALSE(component);
  EXPECT_FALSE(child);
  EXPECT_EQ(node.Get(), nullptr);
  // Using an empty handle throws instead of following a null pointer.
  EXPECT_THROW(node->Name(), std::runtime_error);
  EXPECT_EQ(node, Ref<Node>());
}

TEST_F(RefTest, AReusedSlotDoesNotReviveAnOldHandle) {
  const Ref<Node> first = NewNode("First");
  DestroyNow(first);
  Step();
  std::vector<Ref<Node>> later;
  // With this many new nodes the freed slot should be taken again, and the old handle must not
  // match its new occupant.
  for (int i = 0; i < 100; ++i) later.push_back(NewNode("Later"));
  EXPECT_FALSE(first);
  for (const Ref<Node>& node : later) EXPECT_NE(node, first);
}

TEST_F(RefTest, AStaticInstanceEmptiesWithItsObjectAndAcrossRuns) {
  const Ref<Node> holder = NewNode("Manager");
  holder->Add<Manager>();
  ASSERT_TRUE(Manager::Instance);

  // A second manager gives way to the first.
  const Ref<Node> rival = NewNode("Rival");
  rival->Add<Manager>();
  Step();
  EXPECT_FALSE(rival);
  EXPECT_EQ(Manager::Instance->node, holder);

  Destroy(holder);
  EXPECT_TRUE(Manager::Instance) << "a destroyed node goes once the phase is over";
  Step();
  EXPECT_FALSE(Manager::Instance);

  NewNode("Again")->Add<Manager>();
  ASSERT_TRUE(Manager::Instance);
  // The manager is not destroyed by hand here: the restart alone must empty the static handle.
  Restart();
  EXPECT_FALSE(Manager::Instance);
}

TEST_F(RefTest, AsCastsToWhatTheEntityIs) {
  const Ref<Component> component = NewNode("Manager")->Add<Manager>();
  EXPECT_TRUE(component.As<Manager>());
  EXPECT_FALSE(Ref<Component>(NewNode("Plain")->Add<Component>()).As<Manager>());
}

}  // namespace
}  // namespace popcomb
