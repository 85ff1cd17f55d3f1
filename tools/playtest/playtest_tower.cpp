/*
 * Reads the tower scene for the playtest driver: the state of the level, a picture of each tower's
 * lowest ring for the bot, a pixel to tap and the count of shots. Each call looks up the scene's
 * managers afresh through their Instance pointers and copies out what it needs, so an answer
 * describes the moment at which it was asked. AutoplayTower predicts a hit from the view, taps the
 * pixel and compares the shot count before and after.
 */
#include "tools/playtest/playtest_tower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_level_loader.h"
#include "minigames/tower/tower_manager.h"

namespace popcomb {
namespace {

// The wall behind the towers is never farther than this from the cannon.
constexpr float kLongestFlight = 6;
// The tap lands in the middle of the rings' height.
constexpr float kTapHeight = 1;

Ref<TowerBubbleManager> LoadedBall(const TowerCannonManager& cannon) {
  return cannon.currentBubbleToShoot ? cannon.currentBubbleToShoot->Get<TowerBubbleManager>()
                                     : Ref<TowerBubbleManager>();
}

// A ball that moves counts as fired even while the cannon still points to it; one without a rigid
// body counts as resting.
bool IsFired(const TowerBubbleManager& ball) {
  return ball.myRigidbody3D && glm::length(ball.myRigidbody3D->Velocity()) > 0;
}

bool IsReady(const TowerGameManager& game, const TowerCannonManager& cannon) {
  if (game.gameState != GameState::InGame || game.wrongeMovesLeft <= 0) return false;
  if (!cannon.isCanShoot || cannon.isAutoShootModeOn) return false;
  const Ref<TowerBubbleManager> ball = LoadedBall(cannon);
  return ball && !IsFired(*ball);
}

Vec2 PixelOf(Vec3 world) {
  const Ref<Camera> camera = Camera::Main();
  // Without a camera the result is 0, 0, which looks like any other pixel, so TowerTapPixel tests
  // for the camera itself.
  if (!camera) return Vec2{0};
  return Screen::ToWindow(Vec2(camera->WorldToScreen(world)));
}

}  // namespace

std::optional<PlaytestLevel> ReadPlayedTowerLevel() {
  const Ref<TowerGameManager> game = TowerGameManager::Instance;
  const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance;
  if (!game || !cannon) return std::nullopt;
  PlaytestLevel level;
  level.state = game->gameState;
  level.moves = game->wrongeMovesLeft;
  level.stars = game->myStars;
  level.ready = IsReady(*game, *cannon);
  const Ref<TowerBubbleManager> ball = LoadedBall(*cannon);
  // A ball in flight reads as EMPTY, so that it is not taken for one still waiting to be shot.
  level.loaded = ball && !IsFired(*ball) ? ball->myBubbleType : BubbleType::EMPTY;
  level.next = cannon->cannonBubbles.empty() ? BubbleType::EMPTY : cannon->cannonBubbles.front();
  if (cannon->cannonSpawnPoint) level.barrel = PixelOf(cannon->cannonSpawnPoint->Position());
  if (const Ref<TowerGridManager> grid = TowerGridManager::Instance) level.falling = grid->actionHappeningCounter;
  return level;
}

std::optional<TowerBotView> ReadTowerBotView() {
  const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance;
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  if (!cannon || !grid) return std::nullopt;
  // This accepts a flying ball too; AutoplayTower asks for the view only when the level is ready.
  const Ref<TowerBubbleManager> ball = LoadedBall(*cannon);
  if (!ball) return std::nullopt;
  TowerBotView view;
  view.loaded = ball->myBubbleType;
  view.shot.start = ball->node->Position();
  view.shot.speed = cannon->shootPower;
  view.shot.longestFlight = kLongestFlight;
  float ballRadius = 0;
  if (ball->my3DSphereCollider) ballRadius = ball->my3DSphereCollider->WorldRadius();
  for (const Ref<TowerManager>& tower : grid->towersList) {
    if (!tower || tower->towerFloors.empty() || !tower->towerFloors.front()) continue;
    const TowerFloor& lowest = *tower->towerFloors.front();
    bot::TowerRingSnapshot& ring = view.rings.emplace_back();
    ring.centre = lowest.bubblesParent->Position();
    ring.rotation = tower->node->Rotation();
    ring.degreesPerSecond = tower->globalRotationSpeed;
    ring.radius = tower->radius;
    float bubbleRadius = 0;
    for (const Ref<TowerBubbleManager>& bubble : lowest.myBubbles) {
      // A gap keeps an EMPTY entry, so that an index still stands for the same place on the ring.
      ring.slots.push_back(bubble ? bubble->myBubbleType : BubbleType::EMPTY);
      if (bubble && bubble->my3DSphereCollider) bubbleRadius = bubble->my3DSphereCollider->WorldRadius();
    }
    // Centres this far apart touch: radii of 0.2 and 0.3 give 0.5. The largest sum over the towers
    // serves for all of them.
    view.shot.touchDistance = std::max(view.shot.touchDistance, ballRadius + bubbleRadius);
    // The sign only tells the direction, so it is dropped: AutoplayTower divides 360 by this, and
    // 90 degrees a second makes it watch for 4 seconds at most.
    view.fastestTurn = std::max(view.fastestTurn, std::abs(tower->globalRotationSpeed));
  }
  return view;
}

std::optional<Vec2> TowerTapPixel() {
  if (!TowerCannonManager::Instance || !Camera::Main()) return std::nullopt;
  return PixelOf({0, kTapHeight, 0});
}

int TowerShotsDone() { return TowerCannonManager::Instance ? TowerCannonManager::Instance->shotsDone : 0; }

}  // namespace popcomb
