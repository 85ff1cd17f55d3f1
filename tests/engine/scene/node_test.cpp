/*
 * Exercises the scene graph through its public calls: poses, parenting, sibling order, layers,
 * component callbacks, lookups, scene moves and templates. Tests build small hierarchies with
 * NewNode and AddChild, change them and read the result back through the nodes. Scene loading,
 * unloading and destruction are checked after a Step, which carries them out at the latest. Small
 * component classes record the callbacks they get, so that a test can check their number or order.
 */
#include "engine/scene/node.h"

#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using NodeTest = EngineTest;

// Compares by distance, not axis by axis, and returns an AssertionResult so that a failure prints
// both vectors.
testing::AssertionResult IsNear(Vec3 a, Vec3 b) {
  if (glm::length(a - b) < 1e-4F) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", " << b.y
                                     << ", " << b.z << ")";
}
// Variadic, so the expected value can be three numbers or one ready Vec3.
#define EXPECT_VEC_NEAR(a, ...) EXPECT_TRUE(IsNear(a, Vec3(__VA_ARGS__)))

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseUnlessAskedToKeepTheLocalOne) {
  const Ref<Node> board = NewNode("Board");
  board->SetLocalPosition({10, 0, 0});
  board->SetLocalAngles({0, 0, 90});
  board->SetLocalScale(2);
  const Ref<Node> bubble = NewNode("Bubble");
  bubble->SetPosition({3, 4, 0});
  // The world pose stays, so the local one is worked out anew: the offset (-7, 4, 0) from the
  // board, turned back by 90 degrees and halved, gives (2, 3.5, 0).
  bubble->SetParent(board);
  EXPECT_EQ(bubble->Parent(), board);
  EXPECT_VEC_NEAR(bubble->Position(), 3, 4, 0);
  EXPECT_VEC_NEAR(bubble->WorldScale(), 1, 1, 1);
  EXPECT_VEC_NEAR(bubble->Angles(), 0, 0, 0);

  // The board is turned by 90 degrees, yet the move goes along the world's x, not along its own
  // axis.
  board->Translate({1, 0, 0});
  EXPECT_VEC_NEAR(bubble->Position(), 4, 4, 0);

  const Ref<Node> other = NewNode("Other");
  bubble->SetParentKeepingLocal(other);
  const Vec3 local = bubble->LocalPosition();
  EXPECT_VEC_NEAR(bubble->Position(), local);

  // The first call is allowed and puts the board below the bubble; the second would close a loop
  // and must log the one error.
  board->SetParent(bubble);
  bubble->SetParent(board);
  EXPECT_EQ(log.TakeErrors().size(), 1U) << "a node cannot go below itself";
}

TEST_F(NodeTest, PosesComposeDownTheHierarchy) {
  const Ref<Node> arm = NewNode("Arm");
  arm->SetLocalAngles({0, 0, 90});
  const Ref<Node> hand = arm->AddChild("Hand", {1, 0, 0});
  EXPECT_VEC_NEAR(hand->Position(), 0, 1, 0);
  EXPECT_VEC_NEAR(arm->ToLocal({0, 1, 0}), 1, 0, 0);
  // SetY sets the world height. The arm's turn makes world y its local x, so the hand ends up at
  // local (5, 0, 0).
  hand->SetY(5);
  EXPECT_VEC_NEAR(hand->Position(), 0, 5, 0);
  EXPECT_VEC_NEAR(hand->LocalPosition(), 5, 0, 0);
  hand->LookAt({0, 5, 10});
  EXPECT_VEC_NEAR(hand->Forward(), 0, 0, 1);
  // Turning by -90 undoes the arm's own 90, so the hand's local x lies along the world's x again.
  arm->RotateAround({0, 0, 0}, kForward, -90);
  EXPECT_VEC_NEAR(hand->Position(), 5, 0, 0);
}

class MoveWatcher : public Component {
 public:
  int moves = 0;
  void OnMoved() override { ++moves; }
};

TEST_F(NodeTest, AMoveIsReportedOnceUntilThePoseIsNextRead) {
  const Ref<Node> parent = NewNode("Parent");
  const Ref<MoveWatcher> watcher = parent->AddChild("Child")->Add<MoveWatcher>();
  // Reading the pose arms the report. The two changes below then count as one move, and the read
  // after them arms it for the third change.
  watcher->node->Position();
  parent->SetLocalPosition({1, 0, 0});
  parent->SetLocalPosition({2, 0, 0});
  EXPECT_EQ(watcher->moves, 1);
  EXPECT_VEC_NEAR(watcher->node->Position(), 2, 0, 0);
  parent->SetLocalPosition({3, 0, 0});
  EXPECT_EQ(watcher->moves, 2);
}

TEST_F(NodeTest, ChildrenKeepTheirOrderAndLayer) {
  const Ref<Node> row = NewNode("Row");
  row->SetLayer(kInterfaceLayer);
  const Ref<Node> a = row->AddChild("A");
  const Ref<Node> b = row->AddChild("B");
  const Ref<Node> c = row->AddChild("C");
  EXPECT_EQ(a->Layer(), kInterfaceLayer);
  // The order goes from A, B, C to C, A, B here, back to A, B, C, and then to B, A, C once A takes
  // index 1.
  c->MakeFirstSibling();
  EXPECT_EQ(row->Child(0), c);
  EXPECT_EQ(row->Child(2), b);
  EXPECT_EQ(b->SiblingIndex(), 2);
  c->MakeLastSibling();
  EXPECT_EQ(row->Child(2), c);
  a->SetSiblingIndex(1);
  EXPECT_THAT(row->Children(), testing::ElementsAre(b, a, c));
  EXPECT_EQ(row->ChildCount(), 3);
  row->SetLayerOfAll(5);
  EXPECT_EQ(c->Layer(), 5);
}

class HierarchyWatcher : public Component {
 public:
  // One list for all three callbacks, so their order can be checked as well as their number.
  std::vector<std::string> heard;
  void OnChildrenChanged() override { heard.emplace_back("children"); }
  void OnParentChanged() override { heard.emplace_back("parent"); }
  void OnLayerChanged() override { heard.emplace_back("layer"); }
};

TEST_F(NodeTest, ComponentsHearOfChangesToTheirChildrenParentAndLayer) {
  const Ref<Node> list = NewNode("List");
  const Ref<HierarchyWatcher> watcher = list->Add<HierarchyWatcher>();
  const Ref<Node> row = list->AddChild("Row");
  list->AddChild("Other");
  row->MakeLastSibling();
  row->SetActive(false);
  Destroy(row);
  Step();
  // One entry each for adding Row, adding Other, reordering, deactivating and destroying.
  EXPECT_THAT(watcher->heard, testing::ElementsAre("children", "children", "children", "children", "children"));
  watcher->heard.clear();
  list->SetParent(NewNode("Screen"));
  list->SetLayer(3);
  EXPECT_THAT(watcher->heard, testing::ElementsAre("parent", "layer"));
}

TEST_F(NodeTest, ANodeMovedToAnotherSceneGoesWithThatScene) {
  Scenes::Register("Overlay", [] { NewNode("Overlay"); });
  Scenes::LoadAdditive("Overlay");
  Step();
  const Ref<Node> popup = NewNode("Popup");
  popup->AddChild("Button");
  // Children go along with the node, so unloading the other scene destroys the whole popup and its
  // Ref turns false.
  popup->MoveToScene(Scenes::Named("Overlay"));
  EXPECT_EQ(popup->Find("Button")->GetScene(), Scenes::Named("Overlay"));
  Scenes::Unload(Scenes::Named("Overlay"));
  Step();
  EXPECT_FALSE(popup);
}

class Marker : public Component {};
// Derived, so that lookups by Marker must also find components of a subclass.
class OtherMarker : public Marker {};

TEST_F(NodeTest, LookUpsByTypeNamePathAndTag) {
  const Ref<Node> ui = NewNode("Game UI");
  const Ref<Node> words = ui->AddChild("Panel")->AddChild("Words");
  words->SetTag("Label");
  words->Add<OtherMarker>();
  const Ref<Node> hidden = ui->AddChild("Hidden");
  hidden->SetActive(false);
  hidden->SetTag("Label");
  hidden->Add<Marker>();

  EXPECT_EQ(ui->Find("Panel/Words"), words);
  EXPECT_FALSE(ui->Find("Panel/Nothing"));
  EXPECT_EQ(FindNode("Game UI/Panel/Words"), words);
  // Without a leading slash a path may start at any depth; with one it must start at a root, which
  // is why "/Panel" finds nothing.
  EXPECT_EQ(FindNode("Panel/Words"), words);
  EXPECT_EQ(FindNode("/Game UI/Panel"), words->Parent());
  EXPECT_FALSE(FindNode("/Panel"));
  EXPECT_FALSE(FindNode("Hidden"));
  EXPECT_THAT(FindNodesWithTag("Label"), testing::ElementsAre(words));
  EXPECT_EQ(FindComponents<Marker>().size(), 1U);
  // Inactive nodes are passed over unless asked for, so the count rises from one to two.
  EXPECT_EQ(FindComponents<Marker>(Hidden::Include).size(), 2U);
  EXPECT_EQ(FindComponent<OtherMarker>()->node, words);
  EXPECT_EQ(ui->GetInChildren<Marker>(), words->Get<Marker>());
  EXPECT_EQ(words->GetInParents<OtherMarker>(), words->Get<OtherMarker>());
  EXPECT_TRUE(words->IsWithin(ui));
  EXPECT_FALSE(ui->IsWithin(words));
  EXPECT_EQ(Scenes::NodeCount(), 4);
}

TEST_F(NodeTest, InstantiatePlacesTheTemplateAndWakesItOnceBuilt) {
  const Ref<Node> parent = NewNode("Parent", {});
  parent->SetLocalPosition({1, 1, 0});
  const Template crate = [](Ref<Node> root) {
    root->SetName("Crate");
    root->AddChild("Lid");
    root->Add<Marker>();
    // Runs while the template is still building: components wake only after the whole node is
    // made.
    EXPECT_FALSE(root->Get<Marker>()->IsAwake());
  };
  const Ref<Node> atParent = Instantiate(crate, parent);
  EXPECT_VEC_NEAR(atParent->Position(), 1, 1, 0);
  EXPECT_TRUE(atParent->Get<Marker>()->IsLive());
  // The given pose is a world pose; taken as local to the parent it would land at (8, 1, 0).
  const Ref<Node> placed = Instantiate(crate, Vec3(7, 0, 0), Euler(0, 0, 90), parent);
  EXPECT_VEC_NEAR(placed->Position(), 7, 0, 0);
  EXPECT_VEC_NEAR(placed->Angles(), 0, 0, 90);
  EXPECT_EQ(parent->ChildCount(), 2);
  DestroyChildren(parent);
  Step();
  EXPECT_EQ(parent->ChildCount(), 0);
}

}  // namespace
}  // namespace popcomb
