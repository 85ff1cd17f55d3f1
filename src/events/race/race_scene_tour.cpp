// The race scene's guided tour on the first visit: the start island and the size of the field, the rule of the
// race on the fourth island, and the treasure at the end; then the rules popup.
#include <vector>

#include "engine/input/input.h"
#include "events/race/race_scene_camera.h"
#include "events/race/race_scene_island.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_overlay.h"
#include "events/race/race_scene_rules.h"

namespace popcomb {
namespace {

constexpr float kTourCameraSeconds = 2;

}  // namespace

Routine BRRaceSceneManager::WaitForTouchEnd() {
  // A fresh touch each time: the one that ended the last wait does not count.
  co_await Until([] { return Input::TouchBegan(); });
  co_await Until([] { return Input::TouchEnded(); });
}

Routine BRRaceSceneManager::MoveCameraDepth(float depth) {
  if (!_CameraScroller) co_return;
  _isCameraArrived = false;
  Tween(_CameraScroller->node).LocalMoveZ(depth, kTourCameraSeconds).Ease(Ease::InOutCubic).OnComplete([this] {
    _isCameraArrived = true;
  });
  co_await Until([this] { return _isCameraArrived; });
}

Routine BRRaceSceneManager::Tour() {
  isTutorialRunning = true;
  const float rememberedDepth = _CameraScroller ? _CameraScroller->node->LocalPosition().z : 0;
  ToggleScroll(false);
  // A tour on a later visit (the first one was cut short) finds the camera at the player's island and the islands
  // behind hidden: it looks from where a first visit does, and brings back the islands it points at while it does.
  if (_CameraScroller && rememberedDepth != _openingDepth) {
    Vec3 at = _CameraScroller->node->LocalPosition();
    at.z = _openingDepth;
    _CameraScroller->node->SetLocalPosition(at);
  }
  std::vector<Ref<Node>> revealed;
  // The race's header would cover the far islands that the tour points at.
  const Ref<BRRaceScreenUIManager> overlay = BRRaceScreenUIManager::Instance;
  if (overlay) overlay->ShowHideHeader(false);
  if (tutorialCamera) tutorialCamera->node->SetActive(true);
  if (blackBg) blackBg->SetActive(true);
  const LayerMask tour = MaskOf(tutorialLayer);
  const LayerMask world = MaskOf(defaultLayer);
  // An island's hint hangs from the scene, so it goes over to the tour's layer with its island.
  const auto highlight = [this, tour, &revealed](Ref<BRRaceIslandManager> island, LayerMask mask) {
    if (!island) return;
    if (mask == tour && !island->node->IsActiveSelf()) {
      island->node->SetActive(true);
      revealed.push_back(island->node);
    } else if (mask != tour && std::erase(revealed, island->node) > 0) {
      island->node->SetActive(false);
    }
    ChangeLayerAndChilds(island->node, mask);
    if (island->connectedHint) ChangeLayerAndChilds(island->connectedHint, mask);
  };

  const Ref<BRRaceIslandManager> start = IslandAt(0);
  highlight(start, tour);
  if (start) start->ShowHideHint(true);
  co_await WaitForTouchEnd();

  const Ref<BRRaceIslandManager> rule = IslandAt(TourRuleIsland(static_cast<int>(allIslands.size())));
  highlight(start, world);
  if (start) start->ShowHideHint(false);
  highlight(rule, tour);
  if (rule) rule->ShowHideHint(true);
  co_await WaitForTouchEnd();

  if (rule) rule->ShowHideHint(false);
  if (blackBg) blackBg->SetActive(false);
  highlight(rule, world);
  const Ref<BRRaceIslandManager> treasure = IslandAt(static_cast<int>(allIslands.size()) - 1);
  const float chestDepth = finalIsland ? finalIsland->Position().z : rememberedDepth;
  co_await MoveCameraDepth(chestDepth + tutorialChestCameraPushOffset);
  if (blackBg) blackBg->SetActive(true);
  highlight(treasure, tour);
  if (treasure) treasure->ShowHideHint(true);
  co_await WaitForTouchEnd();

  if (treasure) treasure->ShowHideHint(false);
  highlight(treasure, world);
  if (blackBg) blackBg->SetActive(false);
  if (tutorialCamera) tutorialCamera->node->SetActive(false);
  co_await MoveCameraDepth(rememberedDepth);
  if (overlay) {
    overlay->ShowHideHeader(true);
    overlay->OnClickHintButton();
  }
  ToggleScroll(true);
  if (overlay) {
    overlay->ShowHideExitButton(true);
    overlay->ShowHideHintButton(true);
  }
  isTutorialRunning = false;
}

}  // namespace popcomb
