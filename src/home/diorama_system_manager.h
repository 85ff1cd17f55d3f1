// The diorama: the home tab's row of little 3D cities that the player builds with the stars won in levels. The
// manager keeps the saved state (`_DioramaData` of the save record), the view the diorama is in, its cameras and
// the texture they draw into, the city under construction, the timed loop that turns held stars into flying stars
// and building progress, and what happens when a city is finished (the gift box, then the next city).
//
// With the diorama switched off remotely the manager and its screen remove themselves and the home tab shows the
// saga map instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/motion/delayed_call.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "ports/diorama.h"
#include "services/save/game_data.h"

namespace popcomb {

class CameraBrain;
class DioramaCityManager;
class GiftManager;
class Light;
class RenderTexture;

enum class DioramaView : int32_t {
  MenuView = 0,
  // The stored name keeps its old spelling.
  BuidlingView = 1,
  GalleryView = 2,
  FinishCity = 3,
  Freezed = 4,
};

// Where one building of a city stands: not yet its turn, being built, or done. Worked out from the saved city,
// building and fill each time a city is set up; never stored.
enum class BuildingState : int32_t { Locked = 0, Building = 1, Unlocked = 2 };

const char* DioramaViewName(DioramaView view);

// One city of the row as the scene lists it: its name for the screen, and how to build it.
struct DioramaCityTemplate {
  std::string cityName;
  Template build;
};

// The stars one build tick spends: speed x the city's speed factor x its cost factor, cut to whole stars (at least
// one), then no more than are held nor than the building still needs. Below 1 the tick spends nothing.
int64_t BuildTickAmount(double buildingSpeed, double buildingSpeedFactor, double costFactor, int64_t held,
                        int64_t remainingCost);

class DioramaSystemManager final : public Component, public Ombrelix::Injectable, public IDioramaSystemManager {
 public:
  static constexpr float kDioramaShadowDistance = 80;
  static constexpr float kGalleryTurnTime = 1;
  static constexpr float kDelayAfterFinishingCity = 3;
  static constexpr float kMinTimeBetweenSingleBuildHold = 1;
  static constexpr float kCityOffset = -1000;

  // The main menu's diorama; a second one destroys itself.
  static inline Ref<DioramaSystemManager> Instance;

  // Settings, with their defaults; the scene may tune them.
  float dioramaShadowDistance = kDioramaShadowDistance;
  bool isAutoOpenBuildMode = true;
  // Stars a tick, before the city's factors. `buildingSpeed` holds only for the first building of the first city.
  float buildingSpeed = 1;
  float defaultBuildingSpeed = 1;
  float galleryTurnTime = kGalleryTurnTime;
  float delayAfterFinishingCity = kDelayAfterFinishingCity;
  float minTimeBetweenSingleBuildHold = kMinTimeBetweenSingleBuildHold;
  // World x of city 0; the others follow at the width of their ground.
  float cityOffset = kCityOffset;

  // Set by the scene.
  Sprite currencySprite;
  Ref<Camera> dioramaCamera;
  Ref<CameraBrain> dioramaCameraBrain;
  Ref<Node> dioramaMenuCamera;
  Ref<Node> dioramaBuildingCamera;
  Ref<Node> dioramaGalleryCamera;
  // The sun: its shadows follow the city in view.
  Ref<Light> dioramaLight;
  Template buildCurrencyParticle;
  Template buildingFinishedConfetti;
  Template buildingFinishedRays;
  std::shared_ptr<RenderTexture> myCityRenderTexture;
  std::vector<DioramaCityTemplate> dioramaCities;
  DioramaCityTemplate comingSoonCity;

  // Run time.
  DioramaView _CurrentDioramaView = DioramaView::MenuView;
  DioramaView _OldDioramaView = DioramaView::MenuView;
  std::vector<Ref<Node>> galleryCitiesList;
  Ref<DioramaCityManager> currentBuildingCity;
  bool isBuilding = false;
  bool isLockBuilding = false;
  float currentHoldTime = 0;
  bool isKeepUpdatingRenderTexture = false;
  int currentBuildCurrencyInAir = 0;
  bool isInBuildingTutorial = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

  // The saved record.
  int NumberOfCities() const { return static_cast<int>(dioramaCities.size()); }
  int64_t GetCurrencyAvailableCount() const;
  // Below the number of cities the stored index; past it the number of cities (`isGoOutOfRange`, the coming-soon
  // slot) or the last city.
  int GetCurrentCityIndex(bool isGoOutOfRange) const;
  int GetCurrentBuildingIndex() const;
  float GetCurrentBuildingPercentage() const;
  int GetCurrentShieldCount() const;
  int64_t GetCurrencyUsedSoFar() const;
  bool GetIsFinishedAllCities();
  bool SetCurrentCityIndex(int val);
  bool SetCurrentBuildingIndex(int val);
  void SetCurrentBuildingPercentage(float val, bool isSave);
  void SetIsFinishedAllCities(bool val);
  void SetCurrentShieldCount(int val);
  void SaveCurrentDioramaState();
  void ModifyCurrencyAvailableCount(int64_t val, bool isSave);
  void ModifyCurrencyUsedSoFar(int64_t val, bool isAdditive, bool isSave);

  // Life cycle and views.
  void InitDioramaSystemManager(bool isUpdateRenderTexture);
  void ManualReInit() override;
  void SwitchCurrentDioramaView(DioramaView val);
  void ViewUpdated();
  void GoToMenuView();
  void GoToMainView();
  void UnfreezeDiorama();
  void ShowHideSystem(bool val);
  DioramaView CurrentView() const { return _CurrentDioramaView; }

  // Building.
  bool CheckIfCanBuild();
  void StartBuilding();
  void StopBuilding();
  void SetIsBuilding(bool val) { isBuilding = val; }
  void SetLockBuilding(bool val) { isLockBuilding = val; }
  int GetCurrentBuildCurrencyInAir() const { return currentBuildCurrencyInAir; }
  Ref<DioramaCityManager> GetCurrentDioramaCityManager() const { return currentBuildingCity; }
  bool IsBuildHookOn() const { return _isBuildHookOn; }

  // Cameras and cities.
  void MoveCamerasToIndex(Ref<Node> targetCity, bool isMoveMainCameras, bool isSudden);
  Ref<Node> CreateCity(int index, bool isAddInGalleryList);
  void CreateAllRemainingCities();
  void DeleteGalleryObjects();
  void UpdateRenderTexture();
  // The city shown for an index: a city of the row, or the coming-soon city past its end.
  const DioramaCityTemplate& CityTemplateAt(int index) const;

  // The build loop.
  void BuildByCurrency();
  void CreateCurrencyParticle(int64_t amountToDeduct);
  void BuildParticleReachedEndPosition(int64_t amountToDeduct);
  void UpdateBuildingSpeed();

  // A city's last building is done.
  void CityFinished();
  Routine CityFinishedCR(bool isFinishedAllCities);

  // Debug entries.
  void CheatAddBuildingCurrency(int64_t val);
  void SkipBuilding();
  void AddShield(int count);
  void DestroyShield(int count);

  // Hooks a tutorial would fill in.
  void CheckIfAddStar() {}
  void CheckIfShowDioramaBuildingTutorial() {}
  void CheckIfAutoSwitchToBuildState() {}
  bool IsInFirstBuildTutorial() const { return false; }

 private:
  void ShowHomeControls(bool isShow);
  void TurnOnCamera(Ref<Node> virtualCamera);
  // Stars on their way to a building that a rebuild has taken away.
  void DropStarsInFlight();

  Ref<GameData> _GameData;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<Ombrelix::SignalHub> _signalHub;
  Ref<GiftManager> _giftManager;
  bool _isBuildHookOn = false;
  std::vector<Ref<Node>> _starsInFlight;
  std::vector<CallHandle> _starLandings;
  RoutineHandle _cityFinishedRoutine;
  // The owed gift of an earlier game is queued once a run, however often the diorama is rebuilt before it pays.
  bool _isOwedGiftQueued = false;
};

}  // namespace popcomb
