/*
 * Keeps one city's buildings, construction effect and shields in step with the progress held by
 * the diorama's manager. InitDioramaCityManager compares saved indices to give each building its
 * state and picks the one that receives stars. BuildObject feeds that building;
 * CurrentBuildingFinished then advances the saved index and runs the set-up again, or reports the
 * city done after the last building. The shield methods work on the children of shieldsParent, and
 * adding or removing shields takes a playing emitter as the sign that a shield is up.
 */
#include "home/diorama_city_manager.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/node.h"
#include "home/diorama_mini_object_manager.h"
#include "home/diorama_system_manager.h"
#include "services/audio/audio_custom_manager.h"

namespace popcomb {
namespace {

constexpr float kBackToMenuSeconds = 0.5F;

}  // namespace

void DioramaCityManager::InitDioramaCityManager(bool isAnimate, int index, bool isAsAttackCity) {
  myCityIndex = index;
  // BuildCity has already filled this in; the lookup serves a city that was given only the
  // effect's node.
  if (!myBuildingEffectPS && buildingEffect) myBuildingEffectPS = buildingEffect->Get<ParticleEmitter>();
  ToggleBuildingEffect(false);
  if (referenceSize) referenceSize->SetActive(false);
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  const int currentCity = diorama ? diorama->GetCurrentCityIndex(true) : 0;
  const int buildingIndex = diorama ? diorama->GetCurrentBuildingIndex() : 0;
  const float fill = diorama ? diorama->GetCurrentBuildingPercentage() : 0;
  const Ref<DioramaCityManager> self = this;
  // Cleared first because most cases below pick no building. GetRemainingBuildCount then answers
  // -1 and BuildObject does nothing.
  currentBuildingMiniObject = {};
  for (size_t i = 0; i < _DioramaMiniObjectManagerArray.size(); ++i) {
    const Ref<DioramaMiniObjectManager> building = _DioramaMiniObjectManagerArray[i];
    // An empty entry is skipped but still takes up its index, since the saved building index
    // counts entries.
    if (!building) continue;
    const int at = static_cast<int>(i);
    // The order of the tests matters: a coming-soon city stays locked whatever its index, and an
    // attacked city is shown complete whatever the progress. With saved city 2 and building 1,
    // city 1 is all unlocked and city 3 all locked; in city 2, building 0 is unlocked, building 1
    // is under way at the saved fill and the rest are locked.
    if (isComingSoonVariant) {
      building->InitDioramaMiniObject(self, BuildingState::Locked, 0, false);
    } else if (isAsAttackCity || myCityIndex < currentCity) {
      building->InitDioramaMiniObject(self, BuildingState::Unlocked, 1, isAnimate);
    } else if (myCityIndex > currentCity) {
      building->InitDioramaMiniObject(self, BuildingState::Locked, 0, false);
    } else if (at < buildingIndex) {
      building->InitDioramaMiniObject(self, BuildingState::Unlocked, 1, isAnimate);
    } else if (at == buildingIndex) {
      building->InitDioramaMiniObject(self, BuildingState::Building, fill, isAnimate);
      currentBuildingMiniObject = building;
    } else {
      building->InitDioramaMiniObject(self, BuildingState::Locked, 0, false);
    }
  }
  if (isAsAttackCity || !diorama) return;
  if (diorama->CurrentView() == DioramaView::MenuView && myCityIndex == diorama->GetCurrentCityIndex(false)) {
    ShowHideShieldCount(diorama->GetCurrentShieldCount());
  }
}

// Buildings count equally, whatever they cost: with 4 buildings, index 2 and a percentage of 0.5,
// the result is 2.5 / 4 = 0.625. The percentage is therefore a fraction from 0 to 1. The test for
// an empty array prevents a division by zero.
float DioramaCityManager::GetCityProgression(float currentCityPercentage) const {
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  const int currentCity = diorama ? diorama->GetCurrentCityIndex(false) : 0;
  if (myCityIndex < currentCity) return 1;
  if (myCityIndex > currentCity || _DioramaMiniObjectManagerArray.empty()) return 0;
  const int buildingIndex = diorama ? diorama->GetCurrentBuildingIndex() : 0;
  return (static_cast<float>(buildingIndex) + currentCityPercentage) /
         static_cast<float>(_DioramaMiniObjectManagerArray.size());
}

void DioramaCityManager::BuildObject(int64_t val) {
  if (currentBuildingMiniObject) currentBuildingMiniObject->BuildObject(val, false);
}

int64_t DioramaCityManager::GetRemainingBuildCount() const {
  return currentBuildingMiniObject ? currentBuildingMiniObject->remainingCost : -1;
}

void DioramaCityManager::CurrentBuildingFinished() {
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  ToggleBuildingEffect(false);
  if (!diorama) return;
  diorama->SetLockBuilding(true);
  diorama->SaveCurrentDioramaState();
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayDioramaBuildingFinish();
  const int next = diorama->GetCurrentBuildingIndex() + 1;
  // With 5 buildings, finishing index 3 moves on to 4, while finishing index 4 gives 5, which ends
  // the city and leaves the saved index at 4.
  if (next < static_cast<int>(_DioramaMiniObjectManagerArray.size())) {
    // Both values must be stored before the set-up below, which reads them back to choose the next
    // building and its fill.
    diorama->SetCurrentBuildingIndex(next);
    diorama->SetCurrentBuildingPercentage(0, true);
    InitDioramaCityManager(true, myCityIndex, false);
    if (diorama->GetCurrencyAvailableCount() <= 0) {
      const Ref<DioramaSystemManager> target = diorama;
      // Holds the diorama's manager rather than this city, and tests it again because half a
      // second passes before the call.
      After(kBackToMenuSeconds, [target] {
        if (!target) return;
        target->StopBuilding();
        target->SwitchCurrentDioramaView(DioramaView::MenuView);
      });
    }
  } else {
    diorama->CityFinished();
  }
  diorama->UpdateBuildingSpeed();
}

void DioramaCityManager::ViewUpdated() {
  const Ref<DioramaSystemManager> diorama = DioramaSystemManager::Instance;
  if (!diorama) return;
  switch (diorama->CurrentView()) {
    case DioramaView::GalleryView:
      ToggleBuildingEffect(false);
      ShowHideShieldCount(0);
      break;
    case DioramaView::BuidlingView:
      ToggleBuildingEffect(true);
      ShowHideShieldCount(0);
      break;
    case DioramaView::MenuView:
      ToggleBuildingEffect(false);
      ShowHideShieldCount(diorama->GetCurrentShieldCount());
      break;
    // These two views leave the effect and the shields as they were.
    case DioramaView::FinishCity:
    case DioramaView::Freezed: break;
  }
}

void DioramaCityManager::ToggleBuildingEffect(bool val) {
  if (!myBuildingEffectPS) return;
  if (val) {
    myBuildingEffectPS->Play();
  } else {
    myBuildingEffectPS->Stop();
  }
}

// Sets the shields at once, without tweens: the first `val` children are shown and the others
// hidden. A value above the number of children shows them all.
void DioramaCityManager::ShowHideShieldCount(int val) {
  if (!shieldsParent) return;
  const std::vector<Ref<Node>> shields = shieldsParent->Children();
  for (int i = 0; i < static_cast<int>(shields.size()); ++i) {
    const Ref<Node> shield = shields[static_cast<size_t>(i)];
    const Ref<ParticleEmitter> effect = shield->Get<ParticleEmitter>();
    const bool isShown = i < val;
    shield->SetActive(isShown);
    if (!effect) continue;
    if (isShown) {
      effect->Play();
    } else {
      effect->Stop();
    }
  }
  shieldsParent->SetActive(val != 0);
}

void DioramaCityManager::AddShields(int shieldsToAdd) {
  if (!shieldsParent) return;
  shieldsParent->SetActive(true);
  int added = 0;
  for (const Ref<Node>& shield : shieldsParent->Children()) {
    if (added >= shieldsToAdd) break;
    const Ref<ParticleEmitter> effect = shield->Get<ParticleEmitter>();
    // Shields already up are passed over without being counted, so `shieldsToAdd` is the number of
    // new ones, limited by how many are free.
    if (!effect || effect->system.IsPlaying()) continue;
    shield->SetActive(true);
    effect->Play();
    // Read before the node is shrunk to 0, as it is the size the tween grows back to. Only x is
    // used, so shields are taken to be evenly scaled.
    const Vec3 scale = shield->LocalScale();
    shield->SetLocalScale(0);
    Tween(shield)
        .Scale(scale.x, kShieldGrowSeconds)
        .Delay(kShieldDelayStep * static_cast<float>(added))
        .Ease(Ease::OutBack);
    ++added;
  }
}

void DioramaCityManager::DestroyShields(int shieldsToDestroy) {
  if (!shieldsParent) return;
  shieldsParent->SetActive(true);
  int removed = 0;
  const std::vector<Ref<Node>> shields = shieldsParent->Children();
  // Goes from the last child backwards, so the shields that remain are the first ones, matching
  // what ShowHideShieldCount shows for the same number.
  for (auto shield = shields.rbegin(); shield != shields.rend() && removed < shieldsToDestroy; ++shield) {
    const Ref<Node> node = *shield;
    const Ref<ParticleEmitter> effect = node->Get<ParticleEmitter>();
    if (!effect || !effect->system.IsPlaying()) continue;
    const Vec3 scale = node->LocalScale();
    Tween(node)
        .Scale(0, kShieldGrowSeconds)
        .Delay(kShieldDelayStep * static_cast<float>(removed))
        .Ease(Ease::OutBack)
        .OnComplete([node, effect, scale] {
          // The full size is put back once the shield has shrunk, because AddShields reads it as
          // its target; a shield left at 0 would grow to nothing. Stopping the emitter marks the
          // shield as free again.
          node->SetLocalScale(scale);
          if (effect) effect->Stop();
          node->SetActive(false);
        });
    ++removed;
  }
}

void DioramaCityManager::ShowHideAttackTargets(bool val, Ref<Camera> targetCamera) {
  for (const Ref<DioramaMiniObjectManager>& building : _DioramaMiniObjectManagerArray) {
    if (!building) continue;
    // Only finished buildings can be targets; passing false for `val` turns the target off on
    // every building.
    building->ToggleAttackTarget(val && building->_BuildingState == BuildingState::Unlocked, targetCamera);
  }
}

}  // namespace popcomb
