/*
 * Keeps two accounts of a building's progress: what has been spent and what is shown. BuildObject
 * moves the saved fill and `remainingCost` at once and queues the step; CurrencyEffectRecieved
 * takes the oldest step off the queue when a star lands and moves the meshes, label and city
 * slider. CheckBuildFinished judges by the shown account, so the finish waits for the stars in
 * flight. InitDioramaMiniObject has to run first, since BuildObject does nothing until
 * `isInitialized` is set.
 */
#include "home/diorama_mini_object_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/ui/look_at_main_camera.h"
#include "framework/util/currency_format.h"
#include "home/diorama_canvas_manager.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_idle_motion.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"

namespace popcomb {
namespace {

// What a fill leaves to pay of a cost, cut to whole stars. The fill is saved as a 32-bit fraction, so this can
// come out one star below the exact difference.
int64_t CostLeft(float fill, int64_t totalCost) {
  // Example with a cost of 100: a fill of 0.1 is stored slightly above 0.1, which leaves 89.9999
  // and is cut to 89. A fill past 1 gives a negative result, so callers test for `<= 0` rather
  // than for zero.
  return static_cast<int64_t>((1.0 - static_cast<double>(fill)) * static_cast<double>(totalCost));
}

// Prefers the camera on the brain's node and falls back to `dioramaCamera`. The result is empty
// without a diorama, so callers have to test it.
Ref<Camera> DioramaCamera() {
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  if (!diorama) return {};
  if (diorama->dioramaCameraBrain) {
    if (const Ref<Camera> camera = diorama->dioramaCameraBrain->node->Get<Camera>()) return camera;
  }
  return diorama->dioramaCamera;
}

}  // namespace

void DioramaMiniObjectManager::InitDioramaMiniObject(Ref<DioramaCityManager> manager, BuildingState myBuildingState,
                                                     float currentFillingPercentage, bool isAnimate) {
  // First call only, as later calls set the state again. A cost of 100 with a factor of 1.5
  // becomes 150; applied twice it would be 225. The label's scale is also read here, before
  // ShowHideCountCanvas can bring it to zero.
  if (!isInitialized) {
    _DioramaCityManager = manager;
    const float factor = manager ? manager->costFactor : 1;
    totalCost = static_cast<int64_t>(factor * static_cast<float>(totalCost));
    if (myCountCanvas) _countCanvasScale = myCountCanvas->LocalScale();
  }
  // What is left follows the saved fill, as the label does: a rebuild in the middle of a building must not ask
  // for the whole cost again.
  remainingCost = CostLeft(currentFillingPercentage, totalCost);
  isSimulate = false;
  if (myHighlighterVisualMesh) myHighlighterVisualMesh->SetEnabled(false);
  if (myMinimumPoint) myMinimumPoint->SetActive(false);
  if (myMaximumPoint) myMaximumPoint->SetActive(false);
  _BuildingState = myBuildingState;
  const Ref<DioramaCityManager> city = _DioramaCityManager;
  const Color ready = city ? city->readyToUnlockColor : kWhite;
  const Color locked = city ? city->lockedColor : kBlack;
  switch (myBuildingState) {
    case BuildingState::Unlocked:
      SetVisiblePercentage(meshListToFill, kRevealAll, highlighterThickness, ready);
      SetVisiblePercentage(meshListStatic, kRevealAll, highlighterThickness, ready);
      ShowHideCountCanvas(false, isAnimate);
      UpdateCostText(1);
      ToggleAnimations(true);
      break;
    case BuildingState::Building:
      // The city's construction effect is moved under this building's highlighter point, so it
      // climbs with the fill.
      if (city && city->buildingEffect && myHighlighterPoint) {
        city->buildingEffect->SetParentKeepingLocal(myHighlighterPoint);
        city->buildingEffect->SetLocalPosition(Vec3(0));
      }
      // The static meshes must come first. SetVisiblePercentage also moves the highlighter point:
      // this call puts it at the top, and the next one brings it back down to the current fill.
      SetVisiblePercentage(meshListStatic, kRevealAll, highlighterThickness, ready);
      SetVisiblePercentage(meshListToFill, currentFillingPercentage, highlighterThickness, ready);
      ShowHideCountCanvas(true, isAnimate);
      UpdateCostText(currentFillingPercentage);
      // Besides the motion, this takes the building lock off a second later.
      if (isAnimate) MakeUnlockAnimation();
      ToggleAnimations(false);
      break;
    case BuildingState::Locked:
      // The line goes far below the base, so the static parts lie wholly above it and take the
      // locked colour.
      SetVisiblePercentage(meshListStatic, kRevealNone, highlighterThickness, locked);
      SetVisiblePercentage(meshListToFill, 0, highlighterThickness, locked);
      ShowHideCountCanvas(false, false);
      UpdateCostText(0);
      ToggleAnimations(false);
      break;
  }
  isInitialized = true;
}

void DioramaMiniObjectManager::BuildObject(int64_t val, bool isSudden) {
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  // A cost of zero or less would break the division below, and before initialization the cost
  // lacks the city's factor.
  if (!isInitialized || !diorama || totalCost <= 0) return;
  const float before = diorama->GetCurrentBuildingPercentage();
  // Example: 25 stars on a cost of 100 add 0.25, so a fill of 0.25 becomes 0.5 and 50 stars
  // remain.
  const float share = static_cast<float>(val) / static_cast<float>(totalCost);
  const float after = before + share;
  diorama->SetCurrentBuildingPercentage(after, false);
  remainingCost = CostLeft(after, totalCost);
  // The lock goes on as soon as the cost is covered, which can be before the last stars land.
  if (remainingCost <= 0) diorama->SetLockBuilding(true);
  if (!isSudden) {
    // The two lists are pushed and popped together; entry i of one belongs to entry i of the
    // other.
    oldPercentagesList.push_back(before);
    percentagesToAddList.push_back(share);
    return;
  }
  const Ref<DioramaCityManager> city = _DioramaCityManager;
  SetVisiblePercentage(meshListToFill, after, highlighterThickness, city ? city->readyToUnlockColor : kWhite);
  // The fill can pass 1 when more is spent than was left. The cap keeps the label from going below
  // zero and the slider from counting more than the whole building.
  UpdateCostText(std::min(after, 1.0F));
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance; canvas && city) {
    canvas->UpdateCitySlider(city->GetCityProgression(std::min(after, 1.0F)));
  }
  // With no star in flight to report a landing, the sudden path has to finish the building itself.
  if (remainingCost <= 0) CurrentBuildingFinished();
}

void DioramaMiniObjectManager::CurrencyEffectRecieved(int64_t /*amountToDeduct*/) {
  bool isPunched = false;
  for (const Ref<MeshRenderer>& mesh : meshListToFill) {
    // A mesh still moving is passed over, so stars landing in quick succession don't stack
    // punches. Sound and haptics follow `isPunched`, which limits them in the same way.
    if (!mesh || IsTweening(mesh->node)) continue;
    Tween(mesh->node).PunchScale({0.1F, 0, 0.1F}, kArrivalPunchSeconds).Ease(Ease::Linear);
    isPunched = true;
  }
  if (isPunched) {
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayDioramaBuildingTicket();
    if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
  }
  // A star that a rebuild has orphaned has nothing to land on.
  if (oldPercentagesList.empty() || percentagesToAddList.empty()) return;
  // The fill shown comes from the queue, not from the amount passed in, so each landing shows its
  // own step even if later stars have already moved the saved fill on.
  const float fill = oldPercentagesList.front() + percentagesToAddList.front();
  oldPercentagesList.erase(oldPercentagesList.begin());
  percentagesToAddList.erase(percentagesToAddList.begin());
  const Ref<DioramaCityManager> city = _DioramaCityManager;
  const Color ready = city ? city->readyToUnlockColor : kWhite;
  SetVisiblePercentage(meshListToFill, fill >= 1 ? kRevealAll : fill, highlighterThickness, ready);
  const float shown = std::min(fill, 1.0F);
  UpdateCostText(shown);
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance; canvas && city) {
    canvas->UpdateCitySlider(city->GetCityProgression(shown));
  }
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  // While the view is frozen the check is put off; DioramaUnfreezed makes it later.
  if (diorama && diorama->CurrentView() != DioramaView::Freezed) CheckBuildFinished(false);
}

void DioramaMiniObjectManager::CheckBuildFinished(bool wasFreezed) {
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  if (!diorama) return;
  // The label can reach zero while surplus stars are still on their way, so the queue must be
  // empty as well.
  if (currentVisualRemainingCost <= 0 && oldPercentagesList.empty()) {
    CurrentBuildingFinished();
    return;
  }
  // Not finished: go back to the menu when no stars are left to spend or in flight. After a freeze
  // it goes back whatever is left.
  if (wasFreezed || (diorama->GetCurrencyAvailableCount() <= 0 && oldPercentagesList.empty())) {
    After(kBackToMenuSeconds, [diorama] {
      // Tested again because the diorama may have gone during the delay.
      if (!diorama) return;
      diorama->StopBuilding();
      diorama->SwitchCurrentDioramaView(DioramaView::MenuView);
    });
  }
}

void DioramaMiniObjectManager::DioramaUnfreezed() { CheckBuildFinished(true); }

void DioramaMiniObjectManager::CurrentBuildingFinished() {
  const Ref<DioramaCityManager> city = _DioramaCityManager;
  const Color ready = city ? city->readyToUnlockColor : kWhite;
  // Revealing everything comes before the confetti: it lifts the highlighter point to the top of
  // the rise, where the confetti is then placed.
  SetVisiblePercentage(meshListToFill, kRevealAll, highlighterThickness, ready);
  SetVisiblePercentage(meshListStatic, kRevealAll, highlighterThickness, ready);
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  const Ref<Node> effectsParent = city ? city->node : node->Parent();
  if (diorama && diorama->buildingFinishedConfetti && myHighlighterPoint) {
    Instantiate(diorama->buildingFinishedConfetti, myHighlighterPoint->Position(), effectsParent);
  }
  if (diorama && diorama->buildingFinishedRays && !meshListToFill.empty() && meshListToFill.front()) {
    Instantiate(diorama->buildingFinishedRays, meshListToFill.front()->node->Position(), effectsParent);
  }
  ToggleAnimations(true);
  ShowHideCountCanvas(false, true);
  // The city is told last, once this building has its finished look and its effects are placed.
  if (city) city->CurrentBuildingFinished();
}

void DioramaMiniObjectManager::SetVisiblePercentage(const std::vector<Ref<MeshRenderer>>& tempMeshList,
                                                    float percentage, float thickness, Color unFilledColor) {
  if (!myMinimumPoint || !myMaximumPoint) return;
  const float bottom = myMinimumPoint->Position().y;
  const float height = std::abs(myMaximumPoint->Position().y - bottom);
  if (myHighlighterVisualMesh) {
    const Ref<Node> visual = myHighlighterVisualMesh->node;
    visual->SetY(bottom + height * 0.5F);
    const Vec3 scale = visual->LocalScale();
    visual->SetLocalScale({scale.x, height, scale.z});
  }
  const float line = bottom + height * percentage;
  // The point stays on the building: the reveal values that show all or nothing put the line far beyond it,
  // and the confetti and the flying stars must still find the building there.
  if (myHighlighterPoint) myHighlighterPoint->SetY(std::clamp(line, bottom, bottom + height));
  if (myHighlighterVisualMesh) myHighlighterVisualMesh->node->SetY(bottom + height * 0.5F + height * percentage);
  const Ref<DioramaCityManager> city = _DioramaCityManager;
  const Color lineColor = city ? city->highlighterColor : kWhite;
  for (const Ref<MeshRenderer>& renderer : tempMeshList) {
    if (!renderer) continue;
    renderer->clipLineThickness = thickness;
    // A single world height for the whole list, so parts standing at different heights fill level
    // with each other.
    renderer->clipAbove = line;
    renderer->clipLineColor = lineColor;
    renderer->aboveClipColor = unFilledColor;
  }
}

void DioramaMiniObjectManager::SetAsUnlockedState(bool /*isAnimate*/) {
  _BuildingState = BuildingState::Unlocked;
  ToggleAnimations(true);
}

void DioramaMiniObjectManager::ShowHideCountCanvas(bool isShow, bool isAnimate) {
  if (!myCountCanvas) return;
  const Ref<Node> label = myCountCanvas;
  if (!isAnimate) {
    // A shrink still running would otherwise hide the label again when it completes. The full
    // scale is restored even when hiding, so the next show without animation has the right size.
    KillTweens(label);
    label->SetLocalScale(_countCanvasScale);
    label->SetActive(isShow);
    return;
  }
  KillTweens(label);
  if (isShow) {
    if (const Ref<Ombrelix::LookAtMainCamera> facing = label->Get<Ombrelix::LookAtMainCamera>()) {
      if (const Ref<Camera> camera = DioramaCamera()) facing->ChangeTargetCamera(camera);
    }
    label->SetActive(true);
    label->SetLocalScale(0);
    Tween(label).Scale(_countCanvasScale, kLabelGrowSeconds).Ease(Ease::OutBack);
    return;
  }
  // The label stays active until the shrink ends, or it would vanish at once.
  Tween(label).Scale(0, kLabelShrinkSeconds).Ease(Ease::Linear).OnComplete([label] { label->SetActive(false); });
}

void DioramaMiniObjectManager::UpdateCostText(float percentage) {
  // Kept up to date even without a label, because CheckBuildFinished reads it to decide whether
  // the building is done.
  currentVisualRemainingCost = CostLeft(percentage, totalCost);
  if (myCountText) myCountText->text = CurrencyFormat::GetCurrencyString(currentVisualRemainingCost);
}

void DioramaMiniObjectManager::UpdateRemainingCost(float percentage) {
  // Changes the spent account alone; the label and its number stay as they are.
  remainingCost = CostLeft(percentage, totalCost);
}

void DioramaMiniObjectManager::ToggleAnimations(bool val) {
  for (const Ref<DioramaIdleMotion>& motion : myAnimators) {
    if (motion) motion->SetEnabled(val);
  }
}

void DioramaMiniObjectManager::MakeUnlockAnimation() {
  for (const Ref<MeshRenderer>& mesh : meshListStatic) {
    if (!mesh) continue;
    const Vec3 scale = mesh->node->LocalScale();
    // A fifth of the mesh's own width and depth, so large and small parts swell in proportion; the
    // height is left alone.
    Tween(mesh->node).PunchScale({scale.x / 5, 0, scale.z / 5}, kUnlockPunchSeconds, 1, 1);
  }
  for (const Ref<MeshRenderer>& mesh : meshListToFill) {
    if (!mesh) continue;
    // The jump's target is the mesh's own position, so it lands where it started.
    Tween(mesh->node).LocalJump(mesh->node->LocalPosition(), kUnlockJumpHeight, 1, kUnlockJumpSeconds);
  }
  const Ref<DioramaCityManager> city = _DioramaCityManager;
  // One second outlasts both the punch (0.5) and the jump (0.75), so the lock comes off once the
  // building is still. The callback holds the city, not this building, and looks the diorama up
  // afresh.
  After(kUnlockResumeSeconds, [city] {
    const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
    if (diorama) diorama->SetLockBuilding(false);
    // Out of stars, the menu has come back meanwhile and has stopped the effect: it stays stopped there.
    if (city && (!diorama || diorama->CurrentView() == DioramaView::BuidlingView)) city->ToggleBuildingEffect(true);
  });
}

void DioramaMiniObjectManager::ToggleAttackTarget(bool isOn, Ref<Camera> targetCamera) {
  if (!attackTarget) return;
  attackTarget->SetActive(isOn);
  // The camera is not read when hiding the target, so it matters only when turning it on.
  if (!isOn) return;
  if (const Ref<Ombrelix::LookAtMainCamera> facing = attackTarget->Get<Ombrelix::LookAtMainCamera>()) {
    facing->ChangeTargetCamera(targetCamera);
  }
}

}  // namespace popcomb
