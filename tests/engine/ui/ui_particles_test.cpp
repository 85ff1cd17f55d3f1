/*
 * Checks that particles on an interface node are drawn with the canvas, four vertices to a
 * particle, in screen units around the node, and that a finished effect can remove its node.
 */
#include "engine/ui/ui_particles.h"

#include "engine/render/draw_list.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class UIParticlesTest : public UITest {};

TEST_F(UIParticlesTest, ABurstDrawsInScreenUnitsAtItsElementAndEndsItsNode) {
  const Ref<Node> at = NewPanel(root, Anchors::BottomLeft(), {10, 10}, {200, 300});
  const Ref<UIParticles> particles = at->Add<UIParticles>();
  ParticleSettings& settings = particles->system.settings;
  settings.bursts = {{0, 8}};
  settings.speed = 0;
  settings.startSize = 20;
  settings.lifetime = 0.5F;
  particles->destroysWhenDone = true;
  particles->Play();
  Step();
  DrawList list;
  canvas->DrawTree(list);
  ASSERT_EQ(list.Vertices().size(), 8U * 4);
  for (const Vertex2D& vertex : list.Vertices()) {
    // A square 20 wide reaches 10 from its centre, or about 14.1 at its corners, so 15 holds
    // however it is turned.
    EXPECT_NEAR(vertex.position.x, 200, 15);
    EXPECT_NEAR(vertex.position.y, 300, 15);
  }
  StepSeconds(1.5);
  // A Ref turns false once its node is destroyed.
  EXPECT_FALSE(at);
}

// A burst is often placed at a point, with no rectangle of its own: it draws all the same.
TEST_F(UIParticlesTest, ABurstAtAPointWithoutASizeDraws) {
  const Ref<UIParticles> particles = NewPanel(root, Anchors::Center())->Add<UIParticles>();
  particles->system.settings.bursts = {{0, 5}};
  particles->system.settings.startSize = 20;
  // Play() is not called here, so the system must start by itself.
  Step();
  DrawList list;
  canvas->DrawTree(list);
  EXPECT_EQ(list.Vertices().size(), 5U * 4);
}

}  // namespace
}  // namespace popcomb
