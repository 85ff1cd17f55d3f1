#include "engine/physics3d/physics3d.h"

#include <cstring>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Writes down what physics tells its node.
class Recorder3D final : public Component {
 public:
  std::vector<Contact3D> begun;
  std::vector<Contact3D> stayed;
  std::vector<Contact3D> ended;
  std::vector<Ref<Collider3D>> entered;
  std::vector<Ref<Collider3D>> inside;
  std::vector<Ref<Collider3D>> exited;
  // Where the node stood when the first contact was told.
  Vec3 positionAtContact{0, 0, 0};
  std::function<void(const Contact3D&)> onBegin;

  void OnContactBegin3D(const Contact3D& contact) override {
    if (begun.empty()) positionAtContact = node->Position();
    begun.push_back(contact);
    if (onBegin) onBegin(contact);
  }
  void OnContactStay3D(const Contact3D& contact) override { stayed.push_back(contact); }
  void OnContactEnd3D(const Contact3D& contact) override { ended.push_back(contact); }
  void OnTriggerEnter3D(Ref<Collider3D> other) override { entered.push_back(other); }
  void OnTriggerStay3D(Ref<Collider3D> other) override { inside.push_back(other); }
  void OnTriggerExit3D(Ref<Collider3D> other) override { exited.push_back(other); }
};

class Physics3DTest : public EngineTest {
 protected:
  static Ref<Node> Ball(Vec3 position, float radius = 0.5F, BodyType type = BodyType::Dynamic) {
    const Ref<Node> node = NewNode("Ball");
    node->SetPosition(position);
    node->Add<Body3D>(type);
    node->Add<SphereCollider3D>(radius);
    return node;
  }

  static Ref<Node> Block(Vec3 position, Vec3 size) {
    const Ref<Node> node = NewNode("Block");
    node->SetPosition(position);
    node->Add<BoxCollider3D>(size);
    return node;
  }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) Physics3D::Step();
  }
};

TEST_F(Physics3DTest, ABallRollsAlongTheTableAndDropsThroughItsHole) {
  // The ball's collider at its centre is a shape of its own; a hair off it, Bullet sees a compound shape.
  for (const float offset : {0.0F, 0.001F}) {
    Restart();
    // The table's top is at y = 0, with a hole one unit wide between x = 2 and x = 3.
    const Ref<Node> near = Block({-1.5F, -0.5F, 0}, {7, 1, 4});
    Block({5.5F, -0.5F, 0}, {5, 1, 4});
    const Ref<Node> ball = Ball({0, 0.4F, 0}, 0.4F);
    ball->Get<Collider3D>()->SetOffset({0, 0, offset});
    const Ref<Recorder3D> hears = ball->Add<Recorder3D>();
    const Ref<Recorder3D> tableHears = near->Add<Recorder3D>();
    Steps(10);
    ASSERT_EQ(hears->begun.size(), 1U) << offset;
    EXPECT_EQ(hears->begun[0].other, near->Get<Collider3D>()) << offset;
    EXPECT_FALSE(hears->begun[0].otherBody) << offset;
    EXPECT_NEAR(hears->begun[0].normal.y, 1, 1e-3F) << offset;
    EXPECT_NEAR(hears->begun[0].point.y, 0, 0.02F) << offset;
    // The table hears it too, with the normal into itself.
    ASSERT_EQ(tableHears->begun.size(), 1U) << offset;
    EXPECT_EQ(tableHears->begun[0].otherBody, ball->Get<Body3D>()) << offset;
    EXPECT_NEAR(tableHears->begun[0].normal.y, -1, 1e-3F) << offset;

    // Resting, it stays in touch every step and never ends.
    const size_t stays = hears->stayed.size();
    Steps(150);
    EXPECT_EQ(hears->stayed.size(), stays + 150) << offset;
    EXPECT_TRUE(hears->ended.empty()) << offset;
    EXPECT_NEAR(ball->Position().y, 0.4F, 0.02F) << offset;

    // Sent rolling, it spins about the axis across its path and falls into the hole.
    ball->Get<Body3D>()->SetVelocity({3, 0, 0});
    Steps(20);
    EXPECT_LT(ball->Get<Body3D>()->AngularVelocity().z, -100) << offset;
    Steps(80);
    EXPECT_LT(ball->Position().y, -1) << offset;
    EXPECT_GT(ball->Position().x, 2) << offset;
    EXPECT_LT(ball->Position().x, 3) << offset;
    // It left the near side once, and whatever it brushed on the way down (the hole's far wall) it has left too.
    ASSERT_FALSE(hears->ended.empty()) << offset;
    EXPECT_EQ(hears->ended[0].other, near->Get<Collider3D>()) << offset;
    EXPECT_EQ(hears->ended[0].normal, Vec3(0)) << offset;
    EXPECT_EQ(hears->ended.size(), hears->begun.size()) << offset;
    EXPECT_EQ(tableHears->begun.size(), 1U) << offset;
    EXPECT_EQ(tableHears->ended.size(), 1U) << offset;
  }
}

TEST_F(Physics3DTest, MaterialsGripRollAndBounce) {
  Block({0, -0.5F, 0}, {40, 1, 4});
  // Rolling friction brings a rolling ball to rest; without it the ball rolls on.
  const Ref<Node> free = Ball({-15, 0.5F, -1});
  const Ref<Node> held = Ball({-15, 0.5F, 1});
  held->Get<Collider3D>()->SetMaterial({.rollingFriction = 0.05F});
  Steps(20);
  free->Get<Body3D>()->SetVelocity({4, 0, 0});
  held->Get<Body3D>()->SetVelocity({4, 0, 0});
  Steps(250);
  // Skidding into a roll leaves five sevenths of the speed, and the spin's drag takes a little more.
  EXPECT_GT(free->Get<Body3D>()->Velocity().x, 2.5F);
  EXPECT_LT(std::abs(held->Get<Body3D>()->Velocity().x), 0.05F);

  // A bouncy ball on a dull floor bounces (the larger bounce counts); a dull one does not.
  const Ref<Node> bouncy = Ball({10, 3, -1});
  bouncy->Get<Collider3D>()->SetMaterial({.bounciness = 0.8F});
  const Ref<Node> dull = Ball({10, 3, 1});
  float highestBounce = 0;
  float highestDull = 0;
  for (int i = 0; i < 60; ++i) {
    Physics3D::Step();
    if (bouncy->Get<Body3D>()->Velocity().y > 0) highestBounce = std::max(highestBounce, bouncy->Position().y);
    if (dull->Get<Body3D>()->Velocity().y > 0) highestDull = std::max(highestDull, dull->Position().y);
  }
  EXPECT_GT(highestBounce, 1.5F);
  EXPECT_LT(highestDull, 0.6F);
}

TEST_F(Physics3DTest, GravityIsSettableForTheWorldAndScaledPerBody) {
  EXPECT_EQ(Physics3D::Gravity(), Vec3(0, -9.81F, 0));
  const Ref<Node> falling = Ball({0, 10, 0});
  const Ref<Node> floating = Ball({3, 10, 0});
  floating->Get<Body3D>()->SetGravityScale(0);
  Steps(50);
  // A second of free fall: v = g t.
  EXPECT_NEAR(falling->Get<Body3D>()->Velocity().y, -9.81F, 0.05F);
  EXPECT_EQ(floating->Position().y, 10);

  Physics3D::SetGravity({2, 0, 0});
  Steps(50);
  EXPECT_NEAR(falling->Get<Body3D>()->Velocity().x, 2, 0.02F);
  EXPECT_NEAR(falling->Get<Body3D>()->Velocity().y, -9.81F, 0.05F);
}

TEST_F(Physics3DTest, AForceAndAnImpulseMoveABodyAndSpinIsKept) {
  Physics3D::SetGravity({0, 0, 0});
  const Ref<Node> ball = Ball({0, 0, 0});
  const Ref<Body3D> body = ball->Get<Body3D>();
  body->SetLinearDrag(0);
  body->SetAngularDrag(0);
  body->SetMass(2);
  Steps(1);
  EXPECT_FLOAT_EQ(body->Mass(), 2);
  // 4 units of force on 2 of mass for one step: 2 per second per second, over 0.02 s.
  body->AddForce({4, 0, 0});
  Steps(1);
  EXPECT_NEAR(body->Velocity().x, 0.04F, 1e-5F);
  Steps(1);
  EXPECT_NEAR(body->Velocity().x, 0.04F, 1e-5F);
  body->AddImpulse({0, 0, 1});
  EXPECT_NEAR(body->Velocity().z, 0.5F, 1e-5F);

  body->SetAngularVelocity({0, 90, 0});
  Steps(50);
  EXPECT_NEAR(body->AngularVelocity().y, 90, 1e-3F);
  // A second at 90 degrees a second about y turns it a quarter.
  EXPECT_NEAR(AngleBetween(ball->Forward(), kRight), 0, 0.5F);
}

TEST_F(Physics3DTest, ATriggerReportsABallPassingThrough) {
  Physics3D::SetGravity({0, 0, 0});
  const Ref<Node> gate = Block({0, 0, 0}, {1, 2, 2});
  gate->Get<Collider3D>()->SetTrigger(true);
  const Ref<Recorder3D> gateHears = gate->Add<Recorder3D>();
  const Ref<Node> ball = Ball({-3, 0, 0}, 0.25F);
  const Ref<Recorder3D> ballHears = ball->Add<Recorder3D>();
  ball->Get<Body3D>()->SetVelocity({5, 0, 0});
  ball->Get<Body3D>()->SetLinearDrag(0);
  Steps(60);
  // In at x = -0.75, out at 0.75: about 0.3 s of the 1.2 s inside.
  ASSERT_EQ(gateHears->entered.size(), 1U);
  EXPECT_EQ(gateHears->entered[0], ball->Get<Collider3D>());
  EXPECT_EQ(gateHears->exited.size(), 1U);
  EXPECT_NEAR(static_cast<float>(gateHears->inside.size()), 15, 2);
  EXPECT_EQ(ballHears->entered.size(), 1U);
  EXPECT_EQ(ballHears->entered[0], gate->Get<Collider3D>());
  EXPECT_EQ(ballHears->exited.size(), 1U);
  // Passed through untouched, and no contacts.
  EXPECT_NEAR(ball->Get<Body3D>()->Velocity().x, 5, 1e-4F);
  EXPECT_TRUE(ballHears->begun.empty());
  EXPECT_TRUE(gateHears->begun.empty());

  // A ball at rest in a trigger stays inside it, step after step.
  Ball({0, 0.5F, 0.5F}, 0.25F);
  Steps(1);
  const size_t before = gateHears->inside.size();
  Steps(100);
  EXPECT_EQ(gateHears->inside.size(), before + 100);
  EXPECT_EQ(gateHears->exited.size(), 1U);

  // A kinematic ball moved by its node goes through too; a static collider inside the gate never counts.
  Block({0, -0.5F, -0.5F}, {0.2F, 0.2F, 0.2F});
  const Ref<Node> carried = Ball({-2, 0, -0.5F}, 0.25F, BodyType::Kinematic);
  for (int i = 0; i < 40; ++i) {
    carried->Translate({0.1F, 0, 0});
    Physics3D::Step();
  }
  ASSERT_EQ(gateHears->entered.size(), 3U);
  EXPECT_EQ(gateHears->entered[2], carried->Get<Collider3D>());
  EXPECT_EQ(gateHears->exited.size(), 2U);
}

TEST_F(Physics3DTest, KinematicBodiesFollowTheirNodesAndPushBalls) {
  Block({0, -0.5F, 0}, {20, 1, 20});
  const Ref<Node> pusher = NewNode("Pusher");
  pusher->SetPosition({-2, 0.5F, 0});
  const Ref<Body3D> pusherBody = pusher->Add<Body3D>(BodyType::Kinematic);
  pusher->Add<BoxCollider3D>(Vec3(1, 1, 2));
  const Ref<Recorder3D> pusherHears = pusher->Add<Recorder3D>();
  const Ref<Node> ball = Ball({0, 0.5F, 0});
  Steps(10);
  // The kinematic box neither falls nor touches the static floor.
  EXPECT_EQ(pusher->Position(), Vec3(-2, 0.5F, 0));
  EXPECT_TRUE(pusherHears->begun.empty());

  for (int i = 0; i < 50; ++i) {
    pusher->Translate({0.04F, 0, 0});  // 2 units a second.
    Physics3D::Step();
  }
  EXPECT_NEAR(pusher->Position().x, 0, 1e-4F);
  EXPECT_NEAR(pusherBody->Velocity().x, 2, 1e-3F);
  EXPECT_GT(ball->Position().x, 1);
  ASSERT_FALSE(pusherHears->begun.empty());
  EXPECT_EQ(pusherHears->begun[0].otherBody, ball->Get<Body3D>());

  // A kinematic sphere that grows pushes what rests beside it.
  const Ref<Node> balloon = Ball({6, 0.5F, 0}, 0.5F, BodyType::Kinematic);
  const Ref<Node> neighbour = Ball({7.05F, 0.5F, 0});
  Steps(10);
  EXPECT_NEAR(neighbour->Position().x, 7.05F, 1e-3F);
  for (int i = 0; i < 25; ++i) {
    balloon->SetLocalScale(1 + 0.04F * static_cast<float>(i + 1));
    Physics3D::Step();
  }
  Steps(5);
  EXPECT_GT(neighbour->Position().x, 7.45F);
  EXPECT_EQ(balloon->Position(), Vec3(6, 0.5F, 0));
}

TEST_F(Physics3DTest, BodiesSwitchBetweenDynamicAndKinematic) {
  const Ref<Node> ball = Ball({0, 10, 0});
  const Ref<Body3D> body = ball->Get<Body3D>();
  Steps(10);
  const float fallen = ball->Position().y;
  EXPECT_LT(fallen, 10);

  body->SetType(BodyType::Kinematic);
  Steps(10);
  EXPECT_EQ(ball->Position().y, fallen);
  EXPECT_EQ(body->Velocity(), Vec3(0));

  body->SetType(BodyType::Dynamic);
  body->SetVelocity({0, 0, 0});
  Steps(10);
  EXPECT_LT(ball->Position().y, fallen - 0.1F);
}

// A body made of several colliders on child nodes tells which of them touched.
TEST_F(Physics3DTest, AContactNamesTheColliderOfTheBodyThatTouched) {
  Block({0, -0.5F, 0}, {10, 1, 10});
  const Ref<Node> lamp = NewNode("Lamp");
  lamp->SetPosition({0, 2, 0});
  lamp->Add<Body3D>();
  lamp->Add<BoxCollider3D>(Vec3(1, 0.2F, 1));
  const Ref<Recorder3D> lampHears = lamp->Add<Recorder3D>();
  const Ref<Node> foot = lamp->AddChild("Foot", {0, -1, 0});
  const Ref<Collider3D> footCollider = foot->Add<SphereCollider3D>(0.25F);
  const Ref<Recorder3D> footHears = foot->Add<Recorder3D>();
  Steps(40);
  ASSERT_FALSE(lampHears->begun.empty());
  EXPECT_EQ(lampHears->begun[0].collider, footCollider);
  ASSERT_FALSE(footHears->begun.empty());
  EXPECT_EQ(footHears->begun[0].collider, footCollider);
  EXPECT_EQ(footCollider->AttachedBody(), lamp->Get<Body3D>());
  // The foot moves with the body, and rays see it there.
  const auto hit = Physics3D::Raycast(foot->Position() + Vec3(0, 0, -3), {0, 0, 1}, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, footCollider);
}

// A collider belongs to the nearest body above it, even when what changes is a node between them, or a body
// that comes or goes above it.
TEST_F(Physics3DTest, AColliderJoinsAndLeavesTheBodyAboveItAsTheTreeChanges) {
  const Ref<Node> cart = Ball({0, 5, 0});
  Steps(1);
  const float alone = cart->Get<Body3D>()->Mass();
  ASSERT_GT(alone, 0);
  const Ref<Node> holder = NewNode("Holder");
  const Ref<Collider3D> wheel = holder->AddChild("Wheel")->Add<SphereCollider3D>(0.5F);
  Steps(1);
  holder->SetParent(cart);
  Steps(1);
  EXPECT_GT(cart->Get<Body3D>()->Mass(), alone) << "the wheel did not join the cart";
  holder->SetParent(nullptr);
  Steps(1);
  EXPECT_FLOAT_EQ(cart->Get<Body3D>()->Mass(), alone) << "the wheel did not leave the cart";

  const Ref<Body3D> own = holder->Add<Body3D>();
  Steps(1);
  EXPECT_GT(own->Mass(), 0) << "the wheel did not join the body made above it";
  RemoveComponentNow(own);
  Steps(1);
  holder->SetPosition({3, 0, 0});
  Steps(1);
  const auto hit = Physics3D::Raycast({3, 0, -3}, {0, 0, 1}, 5);
  ASSERT_TRUE(hit) << "the wheel stood still when its body went";
  EXPECT_EQ(hit->collider, wheel);
}

TEST_F(Physics3DTest, RaysFindCollidersNearestFirstByLayer) {
  Ball({10, 0, 0}, 1, BodyType::Static);
  const Ref<Node> box = Block({5, 0, 0}, {2, 2, 2});
  box->SetLocalAngles({0, 45, 0});
  const Ref<Node> twinA = Ball({0, 0, 3}, 0.5F, BodyType::Kinematic);
  const Ref<Node> twinB = Ball({0, 0, 3}, 0.5F, BodyType::Kinematic);
  const Ref<Node> hidden = Ball({2, 0, 0}, 0.5F);
  constexpr int kHiddenLayer = 7;
  hidden->SetLayer(kHiddenLayer);

  const std::vector<RaycastHit3D> hits = Physics3D::RaycastAll({0, 0, 0}, {1, 0, 0}, 20, ~MaskOf(kHiddenLayer));
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_EQ(hits[0].collider, box->Get<Collider3D>());
  // The box's corner points at the ray.
  EXPECT_NEAR(hits[0].distance, 5 - std::sqrt(2.0F), 1e-4F);
  EXPECT_NEAR(hits[1].distance, 9, 1e-4F);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-4F);
  EXPECT_NEAR(hits[1].point.x, 9, 1e-4F);

  const auto first = Physics3D::Raycast({0, 0, 0}, {1, 0, 0}, 20);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider, hidden->Get<Collider3D>());
  EXPECT_NEAR(first->distance, 1.5F, 1e-4F);
  EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {1, 0, 0}, 1.4F));
  EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {-1, 0, 0}, 20));

  // Equal distances come in the order the colliders were made; a box the ray starts in comes at 0, facing back.
  const std::vector<RaycastHit3D> twins = Physics3D::RaycastAll({0, 0, 0}, {0, 0, 1}, 10);
  ASSERT_EQ(twins.size(), 2U);
  EXPECT_EQ(twins[0].collider, twinA->Get<Collider3D>());
  EXPECT_EQ(twins[1].collider, twinB->Get<Collider3D>());
  const std::vector<RaycastHit3D> inside = Physics3D::RaycastAll({5, 0, 0}, {0, 1, 0}, 10);
  ASSERT_EQ(inside.size(), 1U);
  EXPECT_EQ(inside[0].distance, 0);
  EXPECT_EQ(inside[0].normal, Vec3(0, -1, 0));

  // Queries see a move made this frame, before any step.
  box->SetPosition({5, 0, 8});
  EXPECT_EQ(Physics3D::RaycastAll({0, 0, 0}, {1, 0, 0}, 20, ~MaskOf(kHiddenLayer)).size(), 1U);
}

TEST_F(Physics3DTest, SphereOverlapsFindTouchingCollidersByLayer) {
  const Ref<Node> ball = Ball({0, 0, 0}, 0.5F);
  const Ref<Node> turned = Block({2, 0, 0}, {1, 1, 1});
  turned->SetLocalAngles({0, 0, 45});
  const Ref<Node> scaled = NewNode("Scaled");
  scaled->SetLocalScale(2);
  const Ref<Node> spot = scaled->AddChild("Spot", {0, 2, 0});
  spot->Add<SphereCollider3D>(0.25F)->SetTrigger(true);
  const Ref<Node> other = Ball({0, 0, 0}, 0.5F);
  other->SetLayer(3);

  EXPECT_THAT(Physics3D::OverlapSphere({1, 0, 0}, 0.55F),
              testing::ElementsAre(ball->Get<Collider3D>(), turned->Get<Collider3D>(), other->Get<Collider3D>()));
  // The turned box's corner reaches out to x = 1.29, which an upright one (its face at 1.5) would not.
  EXPECT_TRUE(Physics3D::OverlapSphere({1.2F, 0, 0}, 0.05F).empty());
  EXPECT_THAT(Physics3D::OverlapSphere({1.2F, 0, 0}, 0.15F), testing::ElementsAre(turned->Get<Collider3D>()));
  EXPECT_THAT(Physics3D::OverlapSphere({0, 0, 0}, 0.1F, MaskOf(3)), testing::ElementsAre(other->Get<Collider3D>()));
  // Scaled twice, the spot is at y = 4 with radius 0.5.
  EXPECT_THAT(Physics3D::OverlapSphere({0, 4.45F, 0}, 0), testing::ElementsAre(spot->Get<Collider3D>()));
  EXPECT_TRUE(Physics3D::OverlapSphere({0, 4.55F, 0}, 0).empty());

  // Switched off, a collider is out of the world.
  ball->Get<Collider3D>()->SetEnabled(false);
  EXPECT_THAT(Physics3D::OverlapSphere({0, 0, 0}, 0.1F), testing::ElementsAre(other->Get<Collider3D>()));
}

TEST_F(Physics3DTest, BoxOverlapsMeetSpheresAndTurnedBoxes) {
  const Ref<Node> ball = Ball({0, 0, 0}, 0.5F);
  const Ref<Node> turned = Block({3, 0, 0}, {1, 1, 1});
  turned->SetLocalAngles({0, 45, 0});

  // A sphere just beyond the box's corner does not touch it; just within its face it does.
  EXPECT_TRUE(Physics3D::OverlapBox({0.75F, 0.75F, 0}, {0.3F, 0.3F, 0.3F}).empty());
  EXPECT_THAT(Physics3D::OverlapBox({0.75F, 0, 0}, {0.3F, 0.3F, 0.3F}), testing::ElementsAre(ball->Get<Collider3D>()));
  // The turned block reaches 0.707 towards the box, past its face at 0.5.
  EXPECT_THAT(Physics3D::OverlapBox({2.1F, 0, 0}, {0.25F, 0.25F, 0.25F}),
              testing::ElementsAre(turned->Get<Collider3D>()));
  EXPECT_TRUE(Physics3D::OverlapBox({2.0F, 0, 0}, {0.25F, 0.25F, 0.25F}).empty());
  // Off the turned block's face along its own axis, though inside its upright bounds.
  EXPECT_TRUE(Physics3D::OverlapBox({3.6F, 0, 0.6F}, {0.1F, 0.1F, 0.1F}).empty());
  EXPECT_TRUE(Physics3D::OverlapBox({0, 0, 0}, {0.1F, 0.1F, 0.1F}, MaskOf(3)).empty());
}

// Sixteen balls scattered on a walled table and struck at random, run by the frame loop for six seconds.
std::vector<float> RunOfPoolBalls(const std::function<void(double)>& stepSeconds) {
  const Ref<Node> table = NewNode("Table");
  table->Add<BoxCollider3D>(Vec3(10, 1, 20))->SetMaterial({.friction = 0.3F, .rollingFriction = 0.01F});
  table->SetPosition({0, -0.5F, 0});
  for (const float x : {-5.0F, 5.0F}) {
    const Ref<Node> rail = NewNode("Rail");
    rail->SetPosition({x, 0.5F, 0});
    rail->Add<BoxCollider3D>(Vec3(0.5F, 1, 20))->SetMaterial({.bounciness = 0.7F});
  }
  for (const float z : {-10.0F, 10.0F}) {
    const Ref<Node> rail = NewNode("Rail");
    rail->SetPosition({0, 0.5F, z});
    rail->Add<BoxCollider3D>(Vec3(10, 1, 0.5F))->SetMaterial({.bounciness = 0.7F});
  }
  std::vector<Ref<Body3D>> bodies;
  for (int i = 0; i < 16; ++i) {
    const Ref<Node> node = NewNode("Ball");
    const int column = i % 4;
    const int row = i / 4;
    node->SetPosition({static_cast<float>(column) * 1.5F - 2.25F, 0.3F, static_cast<float>(row) * 1.5F - 2.25F});
    const Ref<Body3D> body = node->Add<Body3D>();
    body->SetVelocity({Random::Range(-6.0F, 6.0F), 0, Random::Range(-6.0F, 6.0F)});
    node->Add<SphereCollider3D>(0.3F)->SetMaterial({.friction = 0.2F, .bounciness = 0.6F});
    bodies.push_back(body);
  }
  stepSeconds(6);
  std::vector<float> poses;
  for (const Ref<Body3D> body : bodies) {
    const Vec3 position = body->Position();
    const Quat rotation = body->Rotation();
    poses.insert(poses.end(), {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z});
  }
  return poses;
}

TEST_F(Physics3DTest, TheSameSeedRepeatsAPhysicsRun) {
  const auto stepSeconds = [this](double seconds) { StepSeconds(seconds); };
  Restart({.seed = 7});
  const std::vector<float> first = RunOfPoolBalls(stepSeconds);
  Restart({.seed = 7});
  const std::vector<float> second = RunOfPoolBalls(stepSeconds);
  Restart({.seed = 8});
  const std::vector<float> other = RunOfPoolBalls(stepSeconds);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(first, other);
  // They stayed on the table, between the rails.
  for (size_t i = 0; i < first.size(); i += 7) {
    EXPECT_LT(std::abs(first[i]), 5);
    EXPECT_GT(first[i + 1], 0.25F);
    EXPECT_LT(first[i + 1], 1);
    EXPECT_LT(std::abs(first[i + 2]), 10);
  }
}

// The frame loop steps the world every 0.02 s of game time and draws moving bodies between their last two steps.
TEST_F(Physics3DTest, TheFrameLoopStepsAndSmoothsTheWorld) {
  Block({0, -0.5F, 0}, {10, 1, 10});
  const Ref<Node> ball = Ball({0, 5, 0});
  Step(7);  // Five steps and a sixth of one owed.
  const float y = ball->Position().y;
  EXPECT_LT(y, 5);
  const float drawnY = ball->DrawMatrix()[3].y;
  EXPECT_GT(drawnY, y);
  EXPECT_LT(drawnY, y + 0.05F);
}

// A ball that lands destroys itself, now or at the end of the phase; the floor hears nothing more of it, and a
// second ball created in the callback takes its place in the world.
TEST_F(Physics3DTest, ABodyMayDestroyItselfInItsOwnCallback) {
  for (const bool isNow : {false, true}) {
    Restart();
    // Made first, the ball hears of the landing first.
    const Ref<Node> ball = Ball({0, 1, 0});
    const Ref<Recorder3D> hears = ball->Add<Recorder3D>();
    const Ref<Node> floor = Block({0, -0.5F, 0}, {10, 1, 10});
    const Ref<Recorder3D> floorHears = floor->Add<Recorder3D>();
    Ref<Node> successor;
    Vec3 landing(0);
    hears->onBegin = [&](const Contact3D& contact) {
      landing = contact.relativeVelocity;
      isNow ? DestroyNow(ball) : Destroy(ball);
      successor = Ball({3, 1, 0});
    };
    StepSeconds(1);
    EXPECT_FALSE(ball) << isNow;
    // It came down at about 3 units a second from half a unit up.
    EXPECT_LT(landing.y, -2.5F) << isNow;
    ASSERT_TRUE(successor);
    ASSERT_EQ(floorHears->begun.size(), 1U) << isNow;
    EXPECT_EQ(floorHears->begun[0].other, successor->Get<Collider3D>()) << isNow;
    EXPECT_TRUE(floorHears->ended.empty()) << isNow;
    EXPECT_NEAR(successor->Position().y, 0.5F, 0.02F);
    StepSeconds(1);
    EXPECT_FALSE(floorHears->stayed.empty());
  }
}

}  // namespace
}  // namespace popcomb
