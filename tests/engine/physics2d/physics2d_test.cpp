#include "engine/physics2d/physics2d.h"

#include <cstring>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Writes down what physics tells its node.
class Recorder final : public Component {
 public:
  std::vector<Contact2D> begun;
  std::vector<Contact2D> ended;
  std::vector<Ref<Collider2D>> entered;
  std::vector<Ref<Collider2D>> exited;
  int pointerDowns = 0;
  int pointerUps = 0;
  // Where the node stood when the first contact was told.
  Vec2 positionAtContact{0, 0};
  std::function<void(const Contact2D&)> onBegin;

  void OnContactBegin(const Contact2D& contact) override {
    if (begun.empty()) positionAtContact = node->Position2D();
    begun.push_back(contact);
    if (onBegin) onBegin(contact);
  }
  void OnContactEnd(const Contact2D& contact) override { ended.push_back(contact); }
  void OnTriggerEnter(Ref<Collider2D> other) override { entered.push_back(other); }
  void OnTriggerExit(Ref<Collider2D> other) override { exited.push_back(other); }
  void OnPointerDown() override { ++pointerDowns; }
  void OnPointerUp() override { ++pointerUps; }
};

class Physics2DTest : public EngineTest {
 protected:
  static Ref<Node> Ball(Vec2 position, float radius = 0.5F, BodyType type = BodyType::Dynamic) {
    const Ref<Node> node = NewNode("Ball");
    node->SetPosition2D(position);
    node->Add<Body2D>(type);
    node->Add<CircleCollider2D>(radius);
    return node;
  }

  static Ref<Node> Wall(Vec2 position, Vec2 size) {
    const Ref<Node> node = NewNode("Wall");
    node->SetPosition2D(position);
    node->Add<BoxCollider2D>(size);
    return node;
  }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) Physics2D::Step();
  }
};

// A box of walls with many circles dropped in at random, all moving and bouncing off each other, run by the
// frame loop for eight seconds.
std::vector<float> RunOfFallingCircles(const std::function<void(double)>& stepSeconds) {
  NewNode("Floor")->Add<BoxCollider2D>(Vec2(20, 1));
  const Ref<Node> left = NewNode("Left");
  left->SetPosition2D({-10, 40});
  left->Add<BoxCollider2D>(Vec2(1, 80));
  const Ref<Node> right = NewNode("Right");
  right->SetPosition2D({10, 40});
  right->SetLocalAngles({0, 0, 2});
  right->Add<BoxCollider2D>(Vec2(1, 80));
  std::vector<Ref<Body2D>> bodies;
  for (int i = 0; i < 80; ++i) {
    const Ref<Node> node = NewNode("Ball");
    node->SetPosition2D({Random::Range(-8.0F, 8.0F), Random::Range(2.0F, 30.0F)});
    const Ref<Body2D> body = node->Add<Body2D>();
    body->SetVelocity({Random::Range(-5.0F, 5.0F), Random::Range(-5.0F, 5.0F)});
    node->Add<CircleCollider2D>(Random::Range(0.2F, 0.6F))->SetMaterial({0.3F, Random::Range(0.0F, 0.9F)});
    bodies.push_back(body);
  }
  stepSeconds(8);
  std::vector<float> poses;
  for (const Ref<Body2D> body : bodies) {
    poses.push_back(body->Position().x);
    poses.push_back(body->Position().y);
    poses.push_back(body->Rotation());
  }
  return poses;
}

TEST_F(Physics2DTest, TheSameSeedRepeatsAPhysicsRun) {
  const auto stepSeconds = [this](double seconds) { StepSeconds(seconds); };
  Restart({.seed = 7});
  const std::vector<float> first = RunOfFallingCircles(stepSeconds);
  Restart({.seed = 7});
  const std::vector<float> second = RunOfFallingCircles(stepSeconds);
  Restart({.seed = 8});
  const std::vector<float> other = RunOfFallingCircles(stepSeconds);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(first, other);
  // They stayed in the box, above the floor.
  for (size_t i = 0; i < first.size(); i += 3) {
    EXPECT_LT(std::abs(first[i]), 11);
    EXPECT_GT(first[i + 1], 0);
  }
}

// The frame loop steps the world every 0.02 s of game time and draws moving bodies between their last two steps.
TEST_F(Physics2DTest, TheFrameLoopStepsAndSmoothsTheWorld) {
  Wall({0, -0.5F}, {10, 1});
  const Ref<Node> ball = Ball({0, 5});
  const Ref<Recorder> hears = ball->Add<Recorder>();
  hears->onBegin = [ball](const Contact2D&) { Destroy(ball); };
  Step(7);  // Five steps and a sixth of one owed.
  const float y = ball->Position2D().y;
  EXPECT_LT(y, 5);
  const float drawnY = ball->DrawMatrix()[3].y;
  EXPECT_GT(drawnY, y);
  EXPECT_LT(drawnY, y + 0.05F);
  // It falls for a second, lands, and its own callback takes it away at the end of that phase.
  StepSeconds(1.5);
  EXPECT_FALSE(ball);
}

TEST_F(Physics2DTest, BodiesSwitchBetweenDynamicAndKinematic) {
  const Ref<Node> ball = Ball({0, 10});
  const Ref<Body2D> body = ball->Get<Body2D>();
  Steps(10);
  const float fallen = ball->Position2D().y;
  EXPECT_LT(fallen, 10);

  body->SetType(BodyType::Kinematic);
  body->SetVelocity({0, 0});
  Steps(10);
  EXPECT_EQ(ball->Position2D().y, fallen);
  // A kinematic body goes where its node is put, and pushes dynamic ones aside.
  const Ref<Node> other = Ball({3, fallen});
  other->Get<Body2D>()->SetGravityScale(0);
  ball->SetPosition2D({2.5F, fallen});
  Steps(5);
  EXPECT_EQ(ball->Position2D(), Vec2(2.5F, fallen));
  EXPECT_GT(other->Position2D().x, 3.2F);

  body->SetType(BodyType::Dynamic);
  Steps(10);
  EXPECT_LT(ball->Position2D().y, fallen - 0.1F);
}

// A resting body whose collider goes away, or one that never had any, keeps its weight and falls.
TEST_F(Physics2DTest, ABodyWithItsCollidersSwitchedOffStillFalls) {
  Wall({0, 0}, {4, 1});
  const Ref<Node> resting = Ball({0, 1});
  const Ref<Node> bare = NewNode("Bare");
  bare->SetPosition2D({5, 1});
  bare->Add<Body2D>();
  Steps(120);
  EXPECT_NEAR(resting->Position2D().y, 1, 0.05F);
  EXPECT_LT(bare->Position2D().y, 0);
  const float bareFallen = bare->Position2D().y;

  resting->Get<CircleCollider2D>()->SetEnabled(false);
  Steps(30);
  EXPECT_LT(resting->Position2D().y, 0);
  EXPECT_LT(bare->Position2D().y, bareFallen);
  EXPECT_GT(resting->Get<Body2D>()->Mass(), 0);
}

TEST_F(Physics2DTest, ARadiusChangedAtRunTimeTakesEffect) {
  Wall({0, -0.5F}, {10, 1});
  const Ref<Node> ball = Ball({0, 0.5F});
  Steps(30);
  EXPECT_NEAR(ball->Position2D().y, 0.5F, 0.02F);

  ball->Get<CircleCollider2D>()->SetRadius(1);
  // Queries see it at once.
  EXPECT_EQ(Physics2D::OverlapPoint({0.9F, ball->Position2D().y}).size(), 1U);
  Steps(60);
  EXPECT_NEAR(ball->Position2D().y, 1, 0.02F);

  // And so does the scale of a node above it.
  const Ref<Node> holder = NewNode("Holder");
  holder->SetLocalScale(2);
  const Ref<Node> child = holder->AddChild("Bubble", {5, 0, 0});
  child->Add<CircleCollider2D>(0.5F);
  EXPECT_EQ(Physics2D::OverlapPoint({10.9F, 0}).size(), 1U);
  EXPECT_EQ(Physics2D::OverlapPoint({11.1F, 0}).size(), 0U);
}

TEST_F(Physics2DTest, ABodyFollowsItsMovedParentAndQueriesSeeItAtOnce) {
  const Ref<Node> grid = NewNode("Grid");
  const Ref<Node> bubble = grid->AddChild("Bubble", {2, 0, 0});
  bubble->Add<Body2D>(BodyType::Kinematic);
  bubble->Add<CircleCollider2D>(0.25F);
  // A collider without a body of its own moves with the body above it.
  const Ref<Node> spot = bubble->AddChild("Spot", {0.5F, 0, 0});
  const Ref<CircleCollider2D> spotCollider = spot->Add<CircleCollider2D>(0.1F);
  Steps(1);
  EXPECT_EQ(spotCollider->AttachedBody(), bubble->Get<Body2D>());

  grid->SetPosition2D({0, 5});
  EXPECT_EQ(Physics2D::OverlapPoint({2, 5}).size(), 1U);
  EXPECT_TRUE(Physics2D::OverlapPoint({2, 0}).empty());
  const std::vector<Ref<Collider2D>> atSpot = Physics2D::OverlapPoint({2.5F, 5});
  ASSERT_EQ(atSpot.size(), 1U);
  EXPECT_EQ(atSpot[0], spotCollider);

  // Turned a quarter about the grid's origin, the bubble is above it.
  grid->SetLocalAngles({0, 0, 90});
  std::vector<CastHit2D> hits;
  Physics2D::Raycast(hits, {0, 0}, {0, 1}, 20);
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_NEAR(hits[0].distance, 6.75F, 1e-4F);
  EXPECT_EQ(hits[1].collider, spotCollider);
  Steps(1);
  EXPECT_NEAR(bubble->Get<Body2D>()->Position().y, 7, 1e-5F);
}

TEST_F(Physics2DTest, ContactsComeAfterTheStepWithTheirNormal) {
  const Ref<Node> floor = Wall({0, -0.5F}, {10, 1});
  const Ref<Node> ball = Ball({1, 0.8F});
  const Ref<Recorder> ballHears = ball->Add<Recorder>();
  const Ref<Recorder> floorHears = floor->Add<Recorder>();
  ball->Get<Body2D>()->SetVelocity({0, -5});
  Steps(10);

  ASSERT_EQ(ballHears->begun.size(), 1U);
  const Contact2D& contact = ballHears->begun[0];
  EXPECT_EQ(contact.collider, ball->Get<Collider2D>());
  EXPECT_EQ(contact.other, floor->Get<Collider2D>());
  EXPECT_FALSE(contact.otherBody);
  EXPECT_NEAR(contact.normal.x, 0, 1e-5F);
  EXPECT_NEAR(contact.normal.y, 1, 1e-5F);
  EXPECT_NEAR(contact.point.x, 1, 0.01F);
  EXPECT_NEAR(contact.point.y, 0, 0.05F);
  EXPECT_LT(contact.relativeVelocity.y, -4);
  // Told after the step: the node had already been given the pose of the step that made the contact.
  EXPECT_LT(ballHears->positionAtContact.y, 0.8F - 0.05F);

  ASSERT_EQ(floorHears->begun.size(), 1U);
  EXPECT_NEAR(floorHears->begun[0].normal.y, -1, 1e-5F);
  EXPECT_EQ(floorHears->begun[0].otherBody, ball->Get<Body2D>());
  EXPECT_GT(floorHears->begun[0].relativeVelocity.y, 4);

  // A switched-off component still hears; the end comes when they part.
  ballHears->SetEnabled(false);
  ball->SetPosition2D({1, 5});
  Steps(1);
  EXPECT_EQ(ballHears->ended.size(), 1U);
  EXPECT_EQ(floorHears->ended.size(), 1U);
  EXPECT_EQ(ballHears->begun.size(), 1U);
}

TEST_F(Physics2DTest, ShapeChangesDoNotRestartAContact) {
  Wall({0, -0.5F}, {10, 1});
  const Ref<Node> ball = Ball({0, 0.5F});
  const Ref<Recorder> hears = ball->Add<Recorder>();
  Steps(5);
  ASSERT_EQ(hears->begun.size(), 1U);
  ball->Get<CircleCollider2D>()->SetRadius(0.55F);
  ball->Get<CircleCollider2D>()->SetMaterial({0.1F, 0});
  Steps(5);
  EXPECT_EQ(hears->begun.size(), 1U);
  EXPECT_TRUE(hears->ended.empty());
}

TEST_F(Physics2DTest, AFastBallCrossingAThinTriggerEntersAndLeaves) {
  Physics2D::SetGravity({0, 0});
  const Ref<Node> line = Wall({0, 0}, {10, 0.05F});
  line->Get<BoxCollider2D>()->SetTrigger(true);
  const Ref<Recorder> lineHears = line->Add<Recorder>();
  const Ref<Node> ball = Ball({0.3F, 0.95F}, 0.1F);
  const Ref<Recorder> ballHears = ball->Add<Recorder>();
  // Two units a step, as fast as Box2D lets anything go: it is never inside the line at the end of a step.
  ball->Get<Body2D>()->SetVelocity({0, -100});
  Steps(3);
  ASSERT_LT(ball->Position2D().y, -5);
  ASSERT_EQ(lineHears->entered.size(), 1U);
  EXPECT_EQ(lineHears->entered[0], ball->Get<Collider2D>());
  EXPECT_EQ(lineHears->exited.size(), 1U);
  EXPECT_EQ(ballHears->entered.size(), 1U);
  EXPECT_EQ(ballHears->exited.size(), 1U);
  EXPECT_TRUE(ballHears->begun.empty());

  // One that stops inside enters once and leaves when it goes on.
  const Ref<Node> slow = Ball({-3, 0.5F}, 0.1F);
  const Ref<Recorder> slowHears = slow->Add<Recorder>();
  slow->Get<Body2D>()->SetVelocity({0, -10});
  Steps(2);
  slow->Get<Body2D>()->SetVelocity({0, 0});
  Steps(3);
  EXPECT_EQ(slowHears->entered.size(), 1U);
  EXPECT_TRUE(slowHears->exited.empty());
  slow->Get<Body2D>()->SetVelocity({0, -10});
  Steps(5);
  EXPECT_EQ(slowHears->exited.size(), 1U);
  EXPECT_EQ(lineHears->entered.size(), 2U);
}

// A grid that turns on its pivot carries its bubbles, which are triggers on kinematic bodies, across a line.
TEST_F(Physics2DTest, TriggersMoveWithATurningParentAndFollowTheirFlags) {
  const Ref<Node> pivot = NewNode("Pivot");
  const Ref<Body2D> pivotBody = pivot->Add<Body2D>();
  pivotBody->SetGravityScale(0);
  pivotBody->SetAngularDrag(0);
  pivotBody->SetPositionFrozen(true);
  const Ref<Node> bubble = pivot->AddChild("Bubble", {2, 0, 0});
  bubble->Add<Body2D>(BodyType::Kinematic);
  bubble->Add<CircleCollider2D>(0.25F)->SetTrigger(true);
  const Ref<Recorder> bubbleHears = bubble->Add<Recorder>();
  // Its neighbour in the grid touches it, but two kinematic bodies do not trigger each other.
  const Ref<Node> neighbour = pivot->AddChild("Neighbour", {2.5F, 0, 0});
  neighbour->Add<Body2D>(BodyType::Kinematic);
  neighbour->Add<CircleCollider2D>(0.25F)->SetTrigger(true);
  const Ref<Node> line = Wall({0, 2}, {1, 0.1F});
  const Ref<BoxCollider2D> lineCollider = line->Get<BoxCollider2D>();
  lineCollider->SetTrigger(true);
  const Ref<Recorder> lineHears = line->Add<Recorder>();

  pivotBody->SetAngularVelocity(90);
  Steps(35);  // At 63 degrees; it first touches at 68.
  EXPECT_TRUE(lineHears->entered.empty());
  Steps(20);
  ASSERT_EQ(lineHears->entered.size(), 1U);
  EXPECT_EQ(lineHears->entered[0], bubble->Get<Collider2D>());
  ASSERT_EQ(bubbleHears->entered.size(), 1U);
  EXPECT_EQ(bubbleHears->entered[0], lineCollider);
  EXPECT_TRUE(lineHears->exited.empty());
  Steps(45);  // Half a turn in all.
  EXPECT_EQ(lineHears->exited.size(), 1U);
  EXPECT_EQ(bubbleHears->exited.size(), 1U);
  EXPECT_NEAR(bubble->Position2D().x, -2, 0.01F);
  EXPECT_EQ(pivot->Position2D(), Vec2(0, 0));

  // Made solid, the line holds a falling ball; switched off, it lets it through.
  lineCollider->SetTrigger(false);
  const Ref<Node> ball = Ball({0, 2.4F}, 0.25F);
  Steps(20);
  EXPECT_NEAR(ball->Position2D().y, 2.3F, 0.02F);
  lineCollider->SetEnabled(false);
  Steps(20);
  EXPECT_LT(ball->Position2D().y, 2);
}

TEST_F(Physics2DTest, CircleCastHitsComeByDistanceWithTheOneItStartsInside) {
  Ball({0, 0}, 0.5F, BodyType::Kinematic);
  const Ref<Node> far = Ball({0.2F, 9}, 1, BodyType::Static);
  const Ref<Node> near = Wall({-0.4F, 4}, {2, 1});
  Wall({5, 5}, {1, 1});  // Off to the side.
  std::vector<CastHit2D> hits;
  Physics2D::CircleCast(hits, {0, 0}, 0.25F, {0, 2}, 20);
  ASSERT_EQ(hits.size(), 3U);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_NEAR(hits[1].distance, 3.25F, 1e-5F);
  EXPECT_NEAR(hits[1].point.y, 3.5F, 1e-5F);
  EXPECT_EQ(hits[1].collider, near->Get<Collider2D>());
  EXPECT_NEAR(hits[1].fraction, 3.25F / 20, 1e-6F);
  // The centre stops 1.25 from (0.2, 9): y = 9 - sqrt(1.25^2 - 0.2^2).
  EXPECT_NEAR(hits[2].distance, 9 - std::sqrt(1.25F * 1.25F - 0.04F), 1e-5F);
  EXPECT_EQ(hits[2].collider, far->Get<Collider2D>());

  // Each cast replaces what the list held. Too short to reach the far one; a layer mask leaves the rest out.
  Physics2D::CircleCast(hits, {0, 0}, 0.25F, {0, 1}, 7.7F);
  EXPECT_EQ(hits.size(), 2U);
  near->SetLayer(5);
  Physics2D::CircleCast(hits, {0, 0}, 0.25F, {0, 1}, 20, MaskOf(5));
  ASSERT_EQ(hits.size(), 1U);
  EXPECT_EQ(hits[0].collider, near->Get<Collider2D>());
  // Switched off, it is out of the world; a cast of no length or direction meets nothing.
  near->Get<Collider2D>()->SetEnabled(false);
  Physics2D::CircleCast(hits, {0, 0}, 0.25F, {0, 1}, 20);
  EXPECT_EQ(hits.size(), 2U);
  Physics2D::CircleCast(hits, {0, 0}, 0.25F, {0, 0}, 20);
  EXPECT_TRUE(hits.empty());
}

TEST_F(Physics2DTest, CastHitsAtOneDistanceComeInTheOrderTheCollidersWereMade) {
  // Three walls in one place, then a nearer one made last: it goes first, the three after it as they were made.
  const Ref<Node> first = Wall({0, 3}, {1, 1});
  const Ref<Node> second = Wall({0, 3}, {2, 1});
  const Ref<Node> third = Wall({0, 3}, {1, 1});
  const Ref<Node> nearest = Wall({0, 1.5F}, {0.5F, 0.2F});
  std::vector<CastHit2D> hits;
  Physics2D::Raycast(hits, {0, 0}, {0, 1}, 20);
  ASSERT_EQ(hits.size(), 4U);
  EXPECT_EQ(hits[0].collider, nearest->Get<Collider2D>());
  EXPECT_EQ(hits[1].collider, first->Get<Collider2D>());
  EXPECT_EQ(hits[2].collider, second->Get<Collider2D>());
  EXPECT_EQ(hits[3].collider, third->Get<Collider2D>());
}

TEST_F(Physics2DTest, OverlapsListEveryTouchingColliderInTheOrderTheyWereMade) {
  const Ref<Node> late = Wall({1.2F, 0}, {0.2F, 0.2F});
  const Ref<Node> early = Ball({0, 0}, 0.3F, BodyType::Static);
  const Ref<Node> beside = Ball({0, 1.3F}, 0.3F, BodyType::Kinematic);
  Wall({2, 2}, {0.2F, 0.2F});
  // A long thin box turned a quarter covers the column x = 0 only.
  const std::vector<Ref<Collider2D>> column = Physics2D::OverlapBox({0, 0.5F}, {2.5F, 0.2F}, 90);
  ASSERT_EQ(column.size(), 2U);
  EXPECT_EQ(column[0], early->Get<Collider2D>());
  EXPECT_EQ(column[1], beside->Get<Collider2D>());
  const std::vector<Ref<Collider2D>> around = Physics2D::OverlapCircle({0.6F, 0}, 0.55F);
  ASSERT_EQ(around.size(), 2U);
  EXPECT_EQ(around[0], late->Get<Collider2D>());
  EXPECT_EQ(around[1], early->Get<Collider2D>());
}

TEST_F(Physics2DTest, AnErrorInACallbackIsLoggedAndTheOthersStillHear) {
  Wall({0, -0.5F}, {10, 1});
  const Ref<Node> ball = Ball({0, 0.55F});
  ball->Add<Recorder>()->onBegin = [](const Contact2D&) { throw std::runtime_error("The ball broke"); };
  const Ref<Recorder> second = ball->Add<Recorder>();
  Steps(5);
  EXPECT_EQ(second->begun.size(), 1U);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("The ball broke")));
}

TEST_F(Physics2DTest, TheLayerMatrixBlocksContactsAndTriggers) {
  constexpr int kBallLayer = 3;
  constexpr int kFloorLayer = 4;
  Physics2D::SetLayersCollide(kBallLayer, kFloorLayer, false);
  EXPECT_FALSE(Physics2D::LayersCollide(kFloorLayer, kBallLayer));
  const Ref<Node> floor = Wall({0, -0.5F}, {10, 1});
  floor->SetLayer(kFloorLayer);
  const Ref<Node> zone = Wall({0, -3}, {10, 1});
  zone->SetLayer(kFloorLayer);
  zone->Get<BoxCollider2D>()->SetTrigger(true);
  const Ref<Node> ball = Ball({0, 0.6F});
  ball->SetLayer(kBallLayer);
  const Ref<Recorder> hears = ball->Add<Recorder>();
  Steps(70);
  EXPECT_LT(ball->Position2D().y, -5);
  EXPECT_TRUE(hears->begun.empty());
  EXPECT_TRUE(hears->entered.empty());

  // Allowed again, they meet.
  Physics2D::SetLayersCollide(kBallLayer, kFloorLayer, true);
  const Ref<Node> second = Ball({0, 0.6F});
  second->SetLayer(kBallLayer);
  Steps(20);
  EXPECT_NEAR(second->Position2D().y, 0.5F, 0.02F);
}

TEST_F(Physics2DTest, DestroyingABodyInItsOwnContactCallbackIsSafe) {
  const Ref<Node> floor = Wall({0, -0.5F}, {4, 1});
  const Ref<Recorder> floorHears = floor->Add<Recorder>();
  const Ref<Node> ledge = Wall({3, -0.5F}, {1, 1});
  // One goes whole, one loses its body and stays as a static shape, one takes away what it landed on.
  const Ref<Node> gone = Ball({-1, 0.6F});
  gone->Add<Recorder>()->onBegin = [gone](const Contact2D&) { DestroyNow(gone); };
  const Ref<Node> stopped = Ball({1, 0.6F});
  stopped->Add<Recorder>()->onBegin = [stopped](const Contact2D&) { RemoveComponentNow(stopped->Get<Body2D>()); };
  const Ref<Node> faller = Ball({3, 0.6F});
  faller->Add<Recorder>()->onBegin = [](const Contact2D& contact) { DestroyNow(contact.other->node); };
  Steps(40);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(stopped->Get<Body2D>());
  EXPECT_EQ(Physics2D::OverlapPoint(stopped->Position2D()).size(), 1U);
  EXPECT_FALSE(ledge);
  EXPECT_LT(faller->Position2D().y, -1);
  EXPECT_EQ(floorHears->begun.size(), 2U);
  EXPECT_TRUE(Physics2D::OverlapPoint({-1, 0.5F}).empty());
}

TEST_F(Physics2DTest, ADuplicateTakesOverTheShapeAndTheMotion) {
  Physics2D::SetGravity({0, 0});
  const Template bubble = [](Ref<Node> root) {
    root->Add<Body2D>(BodyType::Kinematic);
    root->Add<CircleCollider2D>(0.25F)->SetTrigger(true);
  };
  const Ref<Node> original = Instantiate(bubble, Vec3(0, 0, 0));
  original->Get<Body2D>()->SetType(BodyType::Dynamic);
  original->Get<Body2D>()->SetVelocity({1, 0});
  original->Get<CircleCollider2D>()->SetRadius(0.2F);
  original->Get<CircleCollider2D>()->SetTrigger(false);
  const Ref<Node> twin = Duplicate(original);
  twin->SetPosition2D({0, 3});
  EXPECT_EQ(twin->Get<Body2D>()->Type(), BodyType::Dynamic);
  EXPECT_EQ(twin->Get<CircleCollider2D>()->Radius(), 0.2F);
  EXPECT_FALSE(twin->Get<CircleCollider2D>()->IsTrigger());
  Steps(50);
  EXPECT_NEAR(twin->Position2D().x, 1, 1e-4F);
}

TEST_F(Physics2DTest, AFixedJointHoldsTwoBodiesTogether) {
  const Ref<Node> anchor = Ball({0, 0}, 0.1F, BodyType::Kinematic);
  const Ref<Node> hanging = Ball({1, 0}, 0.2F);
  hanging->Add<FixedJoint2D>(anchor->Get<Body2D>());
  anchor->Get<Body2D>()->SetAngularVelocity(90);
  Steps(50);
  // A quarter turn later it hangs above the anchor.
  EXPECT_NEAR(hanging->Position2D().x, 0, 0.05F);
  EXPECT_NEAR(hanging->Position2D().y, 1, 0.05F);

  RemoveComponentNow(hanging->Get<FixedJoint2D>());
  Steps(20);
  EXPECT_LT(hanging->Position2D().y, 0.5F);
}

TEST_F(Physics2DTest, ForcesMassAndFrozenPosition) {
  Physics2D::SetGravity({0, 0});
  const Ref<Node> pivot = Ball({0, 0}, 1);
  const Ref<Body2D> body = pivot->Get<Body2D>();
  body->SetMass(5);
  EXPECT_FLOAT_EQ(body->Mass(), 5);
  body->SetPositionFrozen(true);
  // A push to the right at the top turns it clockwise, and it stays in place.
  body->AddForceAtPosition({10, 0}, {0, 1});
  Steps(1);
  EXPECT_LT(body->AngularVelocity(), 0);
  EXPECT_EQ(pivot->Position2D(), Vec2(0, 0));

  const Ref<Body2D> free = Ball({5, 0}, 1)->Get<Body2D>();
  free->SetMass(2);
  free->AddImpulse({4, 0});
  EXPECT_FLOAT_EQ(free->Velocity().x, 2);
}

// Between two moving bodies only a continuous one is stopped by a thin plank it would pass in one step.
TEST_F(Physics2DTest, ContinuousDetectionStopsAFastBallAtAThinMovingPlank) {
  Physics2D::SetGravity({0, 0});
  for (const bool isContinuous : {false, true}) {
    SCOPED_TRACE(isContinuous);
    const float x = isContinuous ? 10 : 0;
    const Ref<Node> plank = NewNode("Plank");
    plank->SetPosition2D({x, 0});
    plank->Add<Body2D>()->SetMass(1000);
    plank->Add<BoxCollider2D>(Vec2(4, 0.05F));
    const Ref<Node> ball = Ball({x, 1.1F}, 0.05F);
    ball->Get<Body2D>()->SetContinuous(isContinuous);
    ball->Get<Body2D>()->SetVelocity({0, -100});
    Steps(3);
    EXPECT_EQ(ball->Position2D().y > 0, isContinuous);
  }
}

TEST_F(Physics2DTest, APointerGoesToTheColliderNearestTheViewer) {
  const Ref<Node> back = Wall({0, 0}, {2, 2});
  back->SetZ(1);
  const Ref<Node> front = Wall({0, 0}, {1, 1});
  front->SetZ(-1);
  const Ref<Recorder> backHears = back->Add<Recorder>();
  const Ref<Recorder> frontHears = front->Add<Recorder>();
  Physics2D::DispatchPointer({0.2F, 0.2F}, true, false);
  Physics2D::DispatchPointer({3, 3}, false, true);
  EXPECT_EQ(frontHears->pointerDowns, 1);
  EXPECT_EQ(frontHears->pointerUps, 1);
  EXPECT_EQ(backHears->pointerDowns, 0);
  Physics2D::DispatchPointer({0.8F, 0.8F}, true, false);
  Physics2D::DispatchPointer({0.8F, 0.8F}, false, true);
  EXPECT_EQ(backHears->pointerDowns, 1);
  EXPECT_EQ(backHears->pointerUps, 1);
  // A touch on nothing tells nobody.
  Physics2D::DispatchPointer({5, 5}, true, false);
  Physics2D::DispatchPointer({5, 5}, false, true);
  EXPECT_EQ(backHears->pointerUps + frontHears->pointerUps, 2);
}

TEST_F(Physics2DTest, TheFrameTakesATouchToTheColliderUnderItAsTheMainCameraSeesIt) {
  const Ref<Node> eye = NewNode("Camera");
  eye->SetPosition({3, 0, -10});
  eye->Add<Camera>();
  const Ref<Recorder> hears = Wall({3, 0}, {1, 1})->Add<Recorder>();
  const Vec2 middle = Vec2(Screen::WindowPixels()) / 2.0F;
  Input::PushTouch(TouchPhase::Down, middle);
  Input::PushTouch(TouchPhase::Up, middle);
  Step(2);
  EXPECT_EQ(hears->pointerDowns, 1);
  EXPECT_EQ(hears->pointerUps, 1);
  Input::PushTouch(TouchPhase::Down, {0, 0});
  Input::PushTouch(TouchPhase::Up, {0, 0});
  Step(2);
  EXPECT_EQ(hears->pointerDowns, 1);
}

}  // namespace
}  // namespace popcomb
