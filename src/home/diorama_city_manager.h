// One city of the diorama, on the root of the city's object: its look while locked and while rising, what its
// buildings cost, its ordered buildings, the construction effect that sits on the building under way and the
// shields around it. The diorama's manager makes it from its template and sets it up for the saved progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "home/diorama_system_manager.h"

namespace popcomb {

class Camera;
class DioramaMiniObjectManager;
class Node;
class ParticleEmitter;

class DioramaCityManager final : public Component {
 public:
  static constexpr float kShieldGrowSeconds = 0.5F;
  static constexpr float kShieldDelayStep = 1;

  // Shown after the city's number on the diorama's screen.
  std::string cityName = "Earth";
  // What is not yet built of a locked building.
  Color lockedColor = kBlack;
  // The line at the top of what has risen.
  Color highlighterColor = kWhite;
  // What is not yet built of the building under way.
  Color readyToUnlockColor = kWhite;
  // Multiplies each building's cost (once) and the stars a build tick spends; above 0.
  float costFactor = 1;
  float buildingSpeedFactor = 1;
  // The city after the last one: its buildings all stay locked.
  bool isComingSoonVariant = false;
  // Building i is entry i.
  std::vector<Ref<DioramaMiniObjectManager>> _DioramaMiniObjectManagerArray;
  // A sizing guide for whoever lays the city out; hidden at start.
  Ref<Node> referenceSize;
  // The construction effect (its node holds a ParticleEmitter), moved onto the building under way.
  Ref<Node> buildingEffect;
  // The city's ground: its x scale is the city's width, which spaces the row of cities.
  Ref<Node> bgGround;
  // Each child is one shield, a node with a ParticleEmitter.
  Ref<Node> shieldsParent;

  // Set up by InitDioramaCityManager.
  Ref<DioramaMiniObjectManager> currentBuildingMiniObject;
  Ref<ParticleEmitter> myBuildingEffectPS;
  int myCityIndex = 0;

  // Sets every building up for the saved progress. `isAnimate` plays the unlock of the building under way.
  void InitDioramaCityManager(bool isAnimate, int myCityIndex, bool isAsAttackCity);
  // 1 for a city already built, 0 for one still to come, else how far this one is with the current building
  // at `currentCityPercentage`.
  float GetCityProgression(float currentCityPercentage) const;
  // Stars that a build tick has sent to the building under way.
  void BuildObject(int64_t val);
  // What the building under way still needs, or -1 when there is none.
  int64_t GetRemainingBuildCount() const;
  // The building under way has been finished: on to the next, or the city is done.
  void CurrentBuildingFinished();
  // The diorama's view changed: the construction effect and the shields follow it.
  void ViewUpdated();
  void ToggleBuildingEffect(bool val);

  void ShowHideShieldCount(int val);
  void AddShields(int shieldsToAdd);
  void DestroyShields(int shieldsToDestroy);
  void ShowHideAttackTargets(bool val, Ref<Camera> targetCamera);
};

}  // namespace popcomb
