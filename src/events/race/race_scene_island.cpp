/*
 * Runs one island of the race path: it hands out the places where cards stand, sit or sink, shows
 * one of its boats, and works the hint bubble. Waking hides the marks, drops the placeholder cards
 * and notes the hint's scale, which UpdateScale later multiplies. UpdateHintData then moves the
 * hint under the scene manager's node and shifts its bubble. A tap shows the hint, and OnFrame
 * resizes it until its fade ends.
 */
#include "events/race/race_scene_island.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"

namespace popcomb {
namespace {

// The markers carry a visible mark and a stand-in card for a look at the template; neither shows in the race.
constexpr const char* kMarkName = "Mark";
constexpr const char* kPlaceholderName = "Placeholder";
constexpr float kSinkCheckDelay = 0.01F;
// An island's hint shifts towards the middle of the screen by this much per unit it stands off the centre line.
constexpr float kHintShiftPerUnit = -50;
constexpr float kHintHoldSeconds = 1;
constexpr float kHintFadeSeconds = 1;

std::vector<Ref<Node>> ChildrenOf(Ref<Node> parent) {
  if (!parent) return {};
  return parent->Children();
}

void HideMark(Ref<Node> marker) {
  if (const Ref<Node> mark = marker->Find(kMarkName)) mark->SetActive(false);
}

void DropPlaceholder(Ref<Node> marker) {
  if (const Ref<Node> placeholder = marker->Find(kPlaceholderName)) Destroy(placeholder);
}

}  // namespace

std::vector<Ref<Node>> BRRaceIslandManager::Markers() const { return ChildrenOf(positionsParent); }

// Leaves out markers already bound for destruction, which DropCoveredSinkMarkers may have caused.
// Until that routine's short wait is over, covered markers are still in the list.
std::vector<Ref<Node>> BRRaceIslandManager::SinkMarkers() const {
  std::vector<Ref<Node>> alive;
  for (const Ref<Node>& marker : ChildrenOf(sinkPositionsParent)) {
    if (!marker->IsDoomed()) alive.push_back(marker);
  }
  return alive;
}

// Falls back to the left boat even when that one is hidden, so a boat from here is not proof that
// one shows.
Ref<Node> BRRaceIslandManager::ShownBoat() const {
  if (rightBoat && rightBoat->IsActiveSelf()) return rightBoat;
  return leftBoat;
}

// Any node but the right boat, null included, gives the left boat's seats.
std::vector<Ref<Node>> BRRaceIslandManager::BoatSeats(Ref<Node> boat) const {
  if (boat && boat == rightBoat) return ChildrenOf(rightBoatPositionsParent);
  return ChildrenOf(leftBoatPositionsParent);
}

Ref<AlphaGroup> BRRaceIslandManager::HintGroup() const {
  return connectedHint ? connectedHint->GetInChildren<AlphaGroup>() : Ref<AlphaGroup>();
}

void BRRaceIslandManager::OnWake() {
  for (const Ref<Node>& marker : Markers()) HideMark(marker);
  if (!isInEditor) StartRoutine(DropCoveredSinkMarkers());
  ClearTemporaryCards();
  if (connectedHint) {
    ShowHideHint(false);
    // Kept as the base that UpdateScale multiplies afresh each time, so that its changes do not
    // build up.
    initialScale = connectedHint->LocalScale();
  }
  if (isBaseIsland) UpdateMyText(0);
}

Routine BRRaceIslandManager::DropCoveredSinkMarkers() {
  co_await Seconds(kSinkCheckDelay);
  // A card must not sink into another island or a boat: markers whose box meets a collider go.
  for (const Ref<Node>& marker : ChildrenOf(sinkPositionsParent)) {
    HideMark(marker);
    // The overlap test takes half sizes: a marker of world scale 0.7 tests a box reaching 0.35
    // each way.
    const Vec3 half = marker->WorldScale() * 0.5F;
    if (!Physics3D::OverlapBox(marker->Position(), half).empty()) Destroy(marker);
  }
}

void BRRaceIslandManager::ClearTemporaryCards() {
  for (const Ref<Node>& marker : Markers()) DropPlaceholder(marker);
  for (const Ref<Node>& marker : ChildrenOf(leftBoatPositionsParent)) DropPlaceholder(marker);
  for (const Ref<Node>& marker : ChildrenOf(rightBoatPositionsParent)) DropPlaceholder(marker);
  for (const Ref<Node>& marker : ChildrenOf(leftBoatPositionsParent)) HideMark(marker);
  for (const Ref<Node>& marker : ChildrenOf(rightBoatPositionsParent)) HideMark(marker);
}

void BRRaceIslandManager::ShowHideHint(bool value) {
  // A fade still running would go on changing the alpha set below.
  _hintFade.Kill();
  if (const Ref<AlphaGroup> group = HintGroup()) group->alpha = value ? 1.0F : 0.0F;
}

void BRRaceIslandManager::UpdateHintData(int islandLevel) {
  if (!connectedHint) return;
  ShowHideHint(false);
  if (const Ref<BRRaceSceneManager> scene = BRRaceSceneManager::Instance) connectedHint->SetParent(scene->node);
  const float x = connectedHint->Position().x;
  if (!isBaseIsland && !isFinalIsland && x != 0 && hintBubble) {
    Vec2 at = hintBubble->AnchoredPosition();
    // An island at x 1.2 moves its bubble by -60. The shift adds to the present position, so a
    // second call would move the bubble again.
    at.x += kHintShiftPerUnit * x;
    hintBubble->SetAnchoredPosition(at);
  }
  UpdateMyText(islandLevel);
}

void BRRaceIslandManager::UpdateMyText(int islandLevel) {
  if (!hintText || isFinalIsland) return;
  const RaceView race = RaceView::Now();
  hintText->text =
      IslandHintText(islandLevel, isBaseIsland, isFinalIsland, race.levelInRace, race.totalPlayers, race.remaining);
}

void BRRaceIslandManager::OnClick() {
  const RaceView race = RaceView::Now();
  const Ref<BRRaceSceneManager> scene = BRRaceSceneManager::Instance;
  if (!connectedHint || !race.isFinishedTutorial || (scene && scene->IsTutorialRunning())) return;
  _isTracking = true;
  // Sized before it shows, as the camera may have moved since the last tap.
  UpdateScale();
  _hintFade.Kill();
  const Ref<AlphaGroup> group = HintGroup();
  if (!group) return;
  group->alpha = 1;
  // The hint holds for one second and fades for another; size tracking stops when the fade
  // completes.
  _hintFade = Tween(connectedHint).Fade(0, kHintFadeSeconds).Delay(kHintHoldSeconds).OnComplete([this] {
    _isTracking = false;
  });
}

void BRRaceIslandManager::UpdateScale() {
  const Ref<Camera> camera = Camera::Main();
  if (!connectedHint || !camera || relativeDistance <= 0) return;
  const float distance = glm::distance(camera->node->Position(), connectedHint->Position());
  Log::Info("distance {}", distance);
  // A hint twice as far away needs twice the scale to look the same: at distance 110 with a
  // relativeDistance of 55, the factor is 2. The check above keeps zero out of the division.
  connectedHint->SetLocalScale(initialScale * (distance / relativeDistance));
}

void BRRaceIslandManager::OnFrame() {
  if (_isTracking) UpdateScale();
}

void BRRaceIslandManager::UpdateBoatVisiblity(int levelNumber, bool isWillDoJumpAnimation) {
  const RaceView race = RaceView::Now();
  const bool isShown = IsBoatShown(levelNumber, race.levelInRace, isWillDoJumpAnimation);
  // At most one boat shows, on the side away from the centre line; an island exactly on the line
  // uses its left boat.
  const bool isLeft = node->Position().x <= 0;
  if (leftBoat) leftBoat->SetActive(isShown && isLeft);
  if (rightBoat) rightBoat->SetActive(isShown && !isLeft);
}

}  // namespace popcomb
