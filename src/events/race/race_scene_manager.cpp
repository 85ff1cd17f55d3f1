/*
 * Builds the race scene from the present race state, then runs its taps. The first frame tints the
 * scene, opens the overlay, lays out the islands and sets the camera, and then either opens the
 * players popup, goes through the tutorial check, or places the cards. The islands must exist
 * before the camera and the cards, which both look them up by index. allIslands and
 * escapeIndicesValues run in step, with the start island at index 0, so a player at level n stands
 * at index n - 1. When a step is due, the cards start one island back and jump forward.
 */
#include "events/race/race_scene_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "events/race/br_race_manager.h"
#include "events/race/br_race_rules.h"
#include "events/race/race_finding_players_popup.h"
#include "events/race/race_scene_camera.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_scene_island.h"
#include "events/race/race_scene_overlay.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "framework/injection/di_container.h"

namespace popcomb {
namespace {

constexpr float kPlayersPopupDelay = 0.75F;
constexpr float kScrollDelay = 0.1F;
// Islands turn a little and bob on the swell, each in its own time.
constexpr float kShakeSeconds = 10;
constexpr float kShakeStrength = 10;
constexpr float kBobDepth = 0.1F;
constexpr float kBobSeconds = 5;
constexpr int kLatestBobStart = 4;
// The camera stays this far back from the player's island only once the player is past the first few.
constexpr int kFollowFromLevel = 5;

void Tint(const std::vector<Ref<MeshRenderer>>& renderers, const std::vector<Color>& colors, int style) {
  const int entry = RaceRules::ArtStyleIndex(style, colors.size());
  // A negative entry means there is no colour to use, and the renderers keep the one they have.
  if (entry < 0) return;
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer) renderer->color = colors[static_cast<size_t>(entry)];
  }
}

}  // namespace

void BRRaceSceneManager::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

void BRRaceSceneManager::OnWake() {
  // The first manager stays and a later one removes itself, unless the first is already on its way
  // out, in which case the new one takes its place.
  if (Instance && Instance.Get() != this && !Instance->IsDoomed()) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void BRRaceSceneManager::OnDestroy() {
  // A duplicate that removes itself must not clear the Instance that points to the surviving
  // manager.
  if (Instance.Get() == this) Instance = nullptr;
}

void BRRaceSceneManager::OnFirstFrame() {
  // A duplicate may still get a first frame; it must not set up the scene a second time.
  if (Instance.Get() != this) return;
  InitBRRaceSceneManager();
}

int BRRaceSceneManager::ArtStyleIndex() { return RaceView::Now().styleIndex; }

void BRRaceSceneManager::UpdateArtStyle() {
  const int style = ArtStyleIndex();
  Tint(waterMaterial, waterColors, style);
  Tint(baseIslandMaterial, baseIslandColors, style);
  Tint(escapeIslandMaterial, escapeIslandColors, style);
  Tint(normalIslandMaterial, normalislandColors, style);
  Tint(mountainMaterials, mountainColors, style);
}

void BRRaceSceneManager::InitBRRaceSceneManager() {
  UpdateArtStyle();
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (race) race->RefreshTimer();
  if (grandPrizeText) grandPrizeText->text = std::to_string(RaceView::Now().grandPrizeCoins);
  // Read before ActivateWinOrLose, so that the overlay shows the loss as it stood on arrival,
  // whatever that call does to the queue.
  isPlayerWillLose = race && race->GetQueuedLose();
  if (race) race->ActivateWinOrLose();

  if (_uiFrame) {
    _uiFrame->Initialize();
    // Opened before the lookup below, which needs the overlay's Instance to be there.
    _uiFrame->Open<BRRaceScreenUIManager>();
  }
  const Ref<BRRaceScreenUIManager> overlay = BRRaceScreenUIManager::Instance;
  if (overlay) {
    overlay->ShowHideLoseText(isPlayerWillLose);
    if (isPlayerWillLose) overlay->HideTimer();
  }
  const RaceView view = RaceView::Now();
  if (baseIslandTutorialText) baseIslandTutorialText->text = StartIslandText(view.totalPlayers);

  CreateIslands();
  // Scrolling stays off during setup; the paths at the end of this method decide when it may
  // start.
  ToggleScroll(false);
  // Noted before the block below can move the rig, so it is the depth the scene opened with.
  if (_CameraScroller) _openingDepth = _CameraScroller->node->LocalPosition().z;

  if (view.levelInRace > kFollowFromLevel && mainCamera && _CameraScroller) {
    int index = view.levelInRace - 1;
    // Level 6 gives index 5. Past the race distance, say level 11 in a race of 10, the index is 9
    // and not 10. The clamp keeps the index inside the list, which always holds at least the start
    // island's entry.
    if (view.levelInRace > view.raceDistance) index = view.levelInRace - 2;
    index = std::clamp(index, 0, static_cast<int>(allIslands.size()) - 1);
    const Ref<Node> rig = _CameraScroller->node;
    Vec3 at = rig->LocalPosition();
    at.z = allIslands[static_cast<size_t>(index)]->Position().z + islandCameraPushOffset;
    rig->SetLocalPosition(at);
    // The scroller must take the new depth as its target and drop any glide, or it would still aim
    // at the depth from before the move.
    _CameraScroller->Reinitialize();
  }

  if (!view.isFinishedTutorial && overlay) {
    overlay->ShowHideExitButton(false);
    overlay->ShowHideHintButton(false);
  }

  if (race && race->GetIsGeneratePlayersAnimation()) {
    // Cleared at once, so that the popup opens for this visit only. This path places no cards and
    // leaves scrolling off; CheckTutorial is the method that sees to both.
    race->SetIsGeneratePlayersAnimation(false);
    StartRoutine(OpenPlayersPopupSoon());
  } else if (!view.isFinishedTutorial && !view.isStepDue) {
    // A first visit cut short before the tour: the tour now, or there would be no way out of the scene.
    CheckTutorial();
  } else {
    CreatePlayerCards();
    StartRoutine(EnableScrollSoon());
  }
}

Routine BRRaceSceneManager::OpenPlayersPopupSoon() {
  co_await Seconds(kPlayersPopupDelay);
  if (_uiFrame) _uiFrame->Open<BRRaceFindingPlayersPopup>();
}

Routine BRRaceSceneManager::EnableScrollSoon() {
  co_await Seconds(kScrollDelay);
  // The camera stays put through a step, which ends in the win screen, the escape popup or a tap to leave.
  if (!RaceView::Now().isStepDue) ToggleScroll(true);
}

void BRRaceSceneManager::CheckTutorial() {
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  // Read before FinishTutorial below; afterwards it could no longer tell a first visit from a
  // later one. With no race manager it is false, and the tour runs.
  const bool wasShown = race && race->IsFinishedTutorial();
  CreatePlayerCards();
  if (wasShown) {
    ToggleScroll(true);
    return;
  }
  // Called as the tour starts and not when it ends, so the tutorial already counts as finished if
  // the player leaves halfway.
  if (race) race->FinishTutorial();
  StartRoutine(Tour());
}

void BRRaceSceneManager::ToggleScroll(bool value) {
  if (_CameraScroller) _CameraScroller->SetEnabled(value);
}

Ref<BRRaceIslandManager> BRRaceSceneManager::IslandAt(int index) const {
  if (index < 0 || index >= static_cast<int>(allIslands.size())) return {};
  return allIslands[static_cast<size_t>(index)]->Get<BRRaceIslandManager>();
}

Ref<BRRacePlayerCard> BRRaceSceneManager::CardAt(int index) const {
  if (index < 0 || index >= static_cast<int>(currentCardCanvasas.size())) return {};
  const Ref<Node> card = currentCardCanvasas[static_cast<size_t>(index)];
  return card ? card->Get<BRRacePlayerCard>() : Ref<BRRacePlayerCard>();
}

// Uses the same level-to-index step as the islands: level 4 reads entry 3. A level outside the
// list gives 0, the value the start and final islands carry too.
int BRRaceSceneManager::GetCurrentEscapeIndex() const {
  const int index = RaceView::Now().levelInRace - 1;
  if (index < 0 || index >= static_cast<int>(escapeIndicesValues.size())) return 0;
  return escapeIndicesValues[static_cast<size_t>(index)];
}

void BRRaceSceneManager::CreateIslands() {
  const RaceView view = RaceView::Now();
  // Both lists start with the start island and grow together, one entry each per island; code that
  // looks up an island and its escape index relies on that.
  allIslands = {baseIsland};
  escapeIndicesValues = {0};
  std::vector<Vec3> points;
  if (pathPointsParent) {
    for (const Ref<Node>& point : pathPointsParent->Children()) points.push_back(point->Position());
    // The points are only guides, so they are hidden once their positions have been copied.
    pathPointsParent->SetActive(false);
  }
  const int style = ArtStyleIndex();
  for (const RaceIslandSpot& spot :
       LayOutRaceIslands(points, view.raceDistance, view.escapeLevels, distanceBetweenPathCycles)) {
    const std::vector<Template>& templates = spot.isEscape ? escapeIslandTemplates : normalIslandTemplates;
    if (templates.empty()) continue;
    const Ref<Node> island = Instantiate(templates.front(), spot.position, islandsParent);
    island->SetName("Island " + std::to_string(spot.level));
    // The grassy top takes the art style's colour of its kind.
    if (const Ref<Node> ground = island->Find("Ground")) {
      // The first tinting ran before these islands existed, so each is coloured here. Its renderer
      // also joins the list, so that a later UpdateArtStyle reaches it.
      if (const Ref<MeshRenderer> renderer = ground->Get<MeshRenderer>()) {
        (spot.isEscape ? escapeIslandMaterial : normalIslandMaterial).push_back(renderer);
        const std::vector<Color>& colors = spot.isEscape ? escapeIslandColors : normalislandColors;
        const int entry = RaceRules::ArtStyleIndex(style, colors.size());
        if (entry >= 0) renderer->color = colors[static_cast<size_t>(entry)];
      }
    }
    // Every island sways and bobs on its own beat.
    Tween(island)
        .ShakeRotation(Vec3(kShakeStrength), kShakeSeconds, 0)
        .Loops(kEndless, Loop::Incremental)
        .Ease(Ease::OutQuad);
    // Sinks 0.1 below its spot in five seconds and rises again, without end. The start is put off
    // by 0 to 4 seconds; the + 1 is there because the upper bound of an integer Range is left out.
    Tween(island)
        .MoveY(spot.position.y - kBobDepth, kBobSeconds)
        .Ease(Ease::InOutSine)
        .Loops(kEndless, Loop::Yoyo)
        .Delay(static_cast<float>(Random::Looks().Range(0, kLatestBobStart + 1)));
    allIslands.push_back(island);
    escapeIndicesValues.push_back(spot.escapeIndex);
    const Ref<BRRaceIslandManager> manager = island->Get<BRRaceIslandManager>();
    if (!manager) continue;
    if (spot.isEscape) manager->UpdateBoatVisiblity(spot.level, view.isStepDue);
    manager->UpdateHintData(spot.level);
  }

  // Taken before the final island joins the list, so this is the last path island's depth, or the
  // start island's when the path is empty.
  const float lastDepth = allIslands.back() ? allIslands.back()->Position().z : 0;
  if (finalIsland) {
    Vec3 at = finalIsland->Position();
    at.z = lastDepth + distanceBetweenFinalPathPointAndEndPoint;
    finalIsland->SetPosition(at);
  }
  if (cameraCube && baseIsland && finalIsland) {
    // Must follow the move of the final island, whose depth is one end of the span. The box holds
    // the result as its z scale and its centre depth.
    const DepthSpan span = CameraBoxDepth(baseIsland->Position().z, finalIsland->Position().z, bottomCameraBoundaryPush,
                                          topCameraBoundaryPush);
    cameraCube->SetLocalScale({0, 0, span.size});
    Vec3 at = cameraCube->Position();
    at.z = span.center;
    cameraCube->SetPosition(at);
  }
  if (finalIsland) {
    allIslands.push_back(finalIsland);
    escapeIndicesValues.push_back(0);
  }
  // The loop above covers path islands only, so the two ends get their hints here. With ten path
  // islands, the final one is index 11.
  if (const Ref<BRRaceIslandManager> start = IslandAt(0)) start->UpdateHintData(0);
  if (const Ref<BRRaceIslandManager> last = IslandAt(static_cast<int>(allIslands.size()) - 1)) {
    last->UpdateHintData(static_cast<int>(allIslands.size()) - 1);
  }

  for (int index = 0; index < static_cast<int>(allIslands.size()); ++index) {
    // Hidden islands stay in both lists, so the indices keep their meaning.
    if (!IsIslandShown(index, view.levelInRace, view.isStepDue))
      allIslands[static_cast<size_t>(index)]->SetActive(false);
  }
}

// Places the cards on the player's island, or on the one before when a step is due, and then
// starts the jump. At level 4 the cards stand at index 3; with a step due they start at index 2
// and jump to 3. At level 1 there is no island further back, so they start at 0 and jump to 1.
void BRRaceSceneManager::CreatePlayerCards() {
  const RaceView view = RaceView::Now();
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  int islandIndex = std::max(0, view.levelInRace - 1);
  if (view.isStepDue && islandIndex > 0) {
    islandIndex = view.levelInRace - 2;
    ToggleScroll(false);
  }
  islandIndex = std::clamp(islandIndex, 0, static_cast<int>(allIslands.size()) - 1);
  const Ref<BRRaceIslandManager> island = IslandAt(islandIndex);
  if (!island || !cardTemplate) return;
  const std::vector<Ref<Node>> markers = island->Markers();
  // The marker count goes in because the loop below indexes the markers without a check: the
  // layout's count must not exceed it.
  const RaceCardLayout layout =
      CardLayout(view.levelInRace, view.remaining, view.lastRemoved, view.isStepDue, static_cast<int>(markers.size()));
  for (int i = 0; i < layout.count; ++i) {
    const Ref<Node> marker = markers[static_cast<size_t>(i)];
    const Ref<Node> card = Instantiate(cardTemplate, marker);
    card->SetLocalPosition(Vec3(0));
    // Cards beyond the end of this list keep the sorting order of their template.
    if (i < static_cast<int>(cardsSortingLayers.size())) {
      for (const Ref<Canvas>& canvas : card->GetAllInChildren<Canvas>()) {
        canvas->sortingOrder = cardsSortingLayers[static_cast<size_t>(i)];
      }
    }
    currentCardCanvasas.push_back(card);
    const Ref<BRRacePlayerCard> face = card->Get<BRRacePlayerCard>();
    if (!face) continue;
    // The first card is the player's own, at the first marker, so CardAt(0) finds it later. The
    // others get a random letter and colour.
    if (i == 0) {
      if (race) {
        face->SetBgColor(race->playerBgColor);
        face->SetName(race->GetPlayerName());
      }
      continue;
    }
    // Range gives 0 to 25 here, so the letter runs from A to Z.
    face->SetName(std::string(1, static_cast<char>('A' + Random::Looks().Range(0, 26))));
    if (race && !race->cardsBgColors.empty()) {
      const int colour = Random::Looks().Range(0, static_cast<int>(race->cardsBgColors.size()));
      face->SetBgColor(race->cardsBgColors[static_cast<size_t>(colour)]);
    }
  }
  // Started only after the loop, so that the jump finds every card in the list.
  if (view.isStepDue) StartRoutine(JumpToNextIsland(islandIndex + 1));
}

// Puts the children, with all below them, on the layer of the mask's lowest set bit; the parent's
// own layer is left alone. A mask of 40 has bits 3 and 5 set and gives layer 3. A zero mask must
// return early, as the search for a set bit would never end.
void BRRaceSceneManager::ChangeLayerAndChilds(Ref<Node> parent, LayerMask mask) {
  if (!parent || mask == 0) return;
  int layer = 0;
  while (((mask >> layer) & 1U) == 0) ++layer;
  for (const Ref<Node>& child : parent->Children()) child->SetLayerOfAll(layer);
}

void BRRaceSceneManager::OnFrame() {
  if (_isWaitingForLeave) {
    if (Input::TouchEnded()) {
      // Cleared before the call, so that one lifted touch asks to leave only once.
      _isWaitingForLeave = false;
      if (const Ref<BRRaceScreenUIManager> overlay = BRRaceScreenUIManager::Instance) overlay->OnClickExit();
    }
  }
  TapIslands();
}

// From the next frame on, any touch that ends counts, wherever it is and however long it was held.
void BRRaceSceneManager::WaitForTapToLeave() { _isWaitingForLeave = true; }

// The clock runs on every frame and restarts when a touch begins, so at the lift it holds the
// length of the touch. With a tapTime of 0.2, one held for 0.35 seconds is taken as a drag and
// ignored, as is a touch over the interface.
void BRRaceSceneManager::TapIslands() {
  currentTapTime += Time::Delta();
  if (Input::TouchBegan()) currentTapTime = 0;
  if (!Input::TouchEnded() || currentTapTime > tapTime || UI::IsTouchOverInterface()) return;
  const Ref<Camera> camera = mainCamera ? mainCamera : Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenRay(Input::TouchPosition());
  const auto hit = Physics3D::Raycast(ray.origin, ray.direction, camera->farPlane);
  if (!hit || !hit->collider) return;
  // The collider hit may sit below the island's node, as a boat's does, so the search climbs to
  // the nearest island. A hit with no island above it does nothing.
  for (Ref<Node> at = hit->collider->node; at; at = at->Parent()) {
    if (const Ref<BRRaceIslandManager> island = at->Get<BRRaceIslandManager>()) {
      island->OnClick();
      return;
    }
  }
}

}  // namespace popcomb
