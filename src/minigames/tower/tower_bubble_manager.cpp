/*
 * Keeps one tower bubble's physics and mesh references and its floor indexes, turns it into a
 * moving body with a hitter, and removes it after a delay. Removal works through the shared grid,
 * whose counter stays raised from the request until the delay ends and whose flags choose the
 * effects.
 */
#include "minigames/tower/tower_bubble_manager.h"

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_grid_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"

namespace popcomb {

void TowerBubbleManager::OnWake() {
  // References set beforehand are kept; the lookups only fill the gaps.
  if (!myRigidbody3D) myRigidbody3D = node->Get<Body3D>();
  if (!my3DSphereCollider) my3DSphereCollider = node->Get<SphereCollider3D>();
  if (!myMeshFilter) myMeshFilter = node->GetInChildren<MeshRenderer>();
}

void TowerBubbleManager::InitTowerBubbleManager(int index, Ref<TowerFloor> floor) {
  currentConnectedFloor = floor;
  myIndex = index;
  const int height = floor ? floor->heightIndex : 0;
  originalFloorIndex = height;
  currentFloorIndex = height;
  targetNextFloorIndex = height;
}

void TowerBubbleManager::DelayedDestroy(float delay, bool isMakeSfx) {
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  // Raised at once, not when the delay ends, so that the wait itself counts as an action in
  // progress; the callback lowers it again. Three bubbles removed together raise it by 3.
  if (grid) ++grid->actionHappeningCounter;
  After(delay, [this, isMakeSfx] {
    const Ref<TowerGridManager> grid = TowerGridManager::Instance;
    if (grid) --grid->actionHappeningCounter;
    if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
    if (grid && grid->isMakeMagicEffectOnDestroy) {
      if (isMakeSfx) {
        if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayStarSound();
      }
      if (magicEffect) Instantiate(magicEffect, node->Position());
    }
    // Independent of the magic effect: with both flags set, both are made. They take the node's
    // position, so they come before it is destroyed.
    if (grid && grid->isMakeDestructionEffectOnDestroy) MakeDestructionEffect(isMakeSfx);
    Destroy(node);
  });
}

void TowerBubbleManager::MakeDestructionEffect(bool isMakePopSfx) {
  if (isMakePopSfx) {
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayPopSound();
  }
  if (destructionEffect) Instantiate(destructionEffect, node->Position());
}

void TowerBubbleManager::ChangeMesh(std::shared_ptr<const Mesh> mesh) {
  if (myMeshFilter) myMeshFilter->mesh = std::move(mesh);
}

void TowerBubbleManager::SetAsCannonState(std::shared_ptr<const Mesh> mesh) {
  node->Add<TowerBubbleHitter>();
  if (myRigidbody3D) myRigidbody3D->SetType(BodyType::Dynamic);
  ChangeMesh(std::move(mesh));
}

}  // namespace popcomb
