#include "home/diorama_system_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/texture_image.h"
#include "framework/ui/nav_bar.h"
#include "home/avatar_views.h"
#include "home/diorama_canvas_manager.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_mini_object_manager.h"
#include "home/gift_manager.h"
#include "home/home_nav_bar_screen.h"
#include "home/inventory_panel.h"
#include "home/popup_list_system.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

constexpr const char* kTrue = "True";
constexpr const char* kFalse = "False";

// A flying star swells, then shrinks away as it reaches its building.
constexpr float kStarPunchSeconds = 0.5F;
constexpr float kStarShrinkSeconds = 0.25F;
constexpr float kStarFlightSeconds = 0.75F;
constexpr double kStarLingerSeconds = 3;

const char* YesNo(bool value) { return value ? kTrue : kFalse; }

void PlaySound(void (AudioCustomManager::*play)()) {
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) (audio.Get()->*play)();
}

// The views that hide the bar keep their own way back on the home tab, so that tab must be the one in view: a tap can
// reach the city while the pages slide away towards another tab, and the hidden bar could not bring them back.
void HoldHomePage(Ref<Ombrelix::NavBar> navBar) {
  if (navBar->H_ScrollSnap) navBar->H_ScrollSnap->SetPage(Ombrelix::NavBar::kStartPage);
}

}  // namespace

void DioramaSystemManager::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_uiFrame);
  in(_signalHub);
  in(_giftManager);
}

void DioramaSystemManager::OnWake() {
  if (!ClaimInstance(Instance, this)) return;
  Ports::DioramaSystemManager() = Ref<IDioramaSystemManager>(this);
}

void DioramaSystemManager::OnDestroy() {
  if (Instance.Get() != this) return;
  Instance = {};
  Ports::DioramaSystemManager() = {};
}

// The saved record.

int64_t DioramaSystemManager::GetCurrencyAvailableCount() const {
  return _GameData->_DioramaData.currencyAvailableCount;
}

int DioramaSystemManager::GetCurrentCityIndex(bool isGoOutOfRange) const {
  // A damaged save's index below the first city would build the coming-soon city, which takes no stars and never
  // ends the build view: it counts as the first.
  const int stored = std::max(0, _GameData->_DioramaData.currentCityIndex);
  if (stored < NumberOfCities()) return stored;
  return isGoOutOfRange ? NumberOfCities() : NumberOfCities() - 1;
}

int DioramaSystemManager::GetCurrentBuildingIndex() const {
  // Below the first building (a damaged save) no building would take the stars, and the build view would never end.
  return std::max(0, _GameData->_DioramaData.currentBuildingIndex);
}

float DioramaSystemManager::GetCurrentBuildingPercentage() const {
  // The built share of the building. Outside 0 to 1 (a damaged save) the building could neither take stars nor
  // finish, and the home tab would wait for it for good.
  const float stored = _GameData->_DioramaData.currentBuildingPercentage;
  return std::isnan(stored) ? 0.0F : std::clamp(stored, 0.0F, 1.0F);
}

int DioramaSystemManager::GetCurrentShieldCount() const { return _GameData->_DioramaData.currentShieldCount; }

int64_t DioramaSystemManager::GetCurrencyUsedSoFar() const { return _GameData->_DioramaData.currencyUsedSoFar; }

bool DioramaSystemManager::GetIsFinishedAllCities() {
  DioramaData& data = _GameData->_DioramaData;
  // The flag follows the index both ways: a longer list of cities opens building again, and a game that was
  // closed between the last city's end and the flag being set still counts as finished.
  const bool isFinished = GetCurrentCityIndex(true) >= NumberOfCities();
  if (data.isFinishedAllCitiies != isFinished) {
    data.isFinishedAllCitiies = isFinished;
    SaveCurrentDioramaState();
  }
  return data.isFinishedAllCitiies;
}

bool DioramaSystemManager::SetCurrentCityIndex(int val) {
  _GameData->_DioramaData.currentCityIndex = std::min(val, NumberOfCities());
  SaveCurrentDioramaState();
  return val < NumberOfCities();
}

bool DioramaSystemManager::SetCurrentBuildingIndex(int val) {
  const int buildings =
      currentBuildingCity ? static_cast<int>(currentBuildingCity->_DioramaMiniObjectManagerArray.size()) : 0;
  if (val >= buildings) return false;
  _GameData->_DioramaData.currentBuildingIndex = val;
  SaveCurrentDioramaState();
  return true;
}

void DioramaSystemManager::SetCurrentBuildingPercentage(float val, bool isSave) {
  _GameData->_DioramaData.currentBuildingPercentage = val;
  if (isSave) SaveCurrentDioramaState();
}

void DioramaSystemManager::SetIsFinishedAllCities(bool val) {
  _GameData->_DioramaData.isFinishedAllCitiies = val;
  SaveCurrentDioramaState();
}

void DioramaSystemManager::SetCurrentShieldCount(int val) {
  DioramaData& data = _GameData->_DioramaData;
  data.currentShieldCount = std::clamp(val, 0, data.maxShieldCount);
  SaveCurrentDioramaState();
}

void DioramaSystemManager::SaveCurrentDioramaState() { _GameData->SaveDioramaData(_GameData->_DioramaData); }

void DioramaSystemManager::ModifyCurrencyAvailableCount(int64_t val, bool isSave) {
  _GameData->ModifyDioramaCurrencyAvailableCount(val, isSave);
}

void DioramaSystemManager::ModifyCurrencyUsedSoFar(int64_t val, bool isAdditive, bool isSave) {
  DioramaData& data = _GameData->_DioramaData;
  data.currencyUsedSoFar = isAdditive ? AddSaturated(data.currencyUsedSoFar, val) : val;
  if (isSave) SaveCurrentDioramaState();
}

// Life cycle.

void DioramaSystemManager::InitDioramaSystemManager(bool isUpdateRenderTexture) {
  if (!ABManager::DioramaConfig().DioramaEnabled) {
    if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) Destroy(canvas->node);
    Destroy(node);
    return;
  }
  if (isUpdateRenderTexture) UpdateRenderTexture();
  UpdateBuildingSpeed();
  if (dioramaLight) dioramaLight->shadowRadius = dioramaShadowDistance / 2;
  CreateCity(GetCurrentCityIndex(false), false);
  Log::Info("GetCurrentCityIndex():{}", GetCurrentCityIndex(true));
  Log::Info("GetIsFinishedAllCities():{}", YesNo(GetIsFinishedAllCities()));
  if (!isAutoOpenBuildMode || GetCurrencyAvailableCount() <= 0 || GetIsFinishedAllCities()) {
    ViewUpdated();
  } else {
    Log::Info("GetCurrentCityIndex() New:{}", GetCurrentCityIndex(true));
    Log::Info("GetIsFinishedAllCities()New:{}", YesNo(GetIsFinishedAllCities()));
    if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) {
      queue->AddPopupAction(PopupType::DioramaBuilding,
                            [this] { SwitchCurrentDioramaView(DioramaView::BuidlingView); });
    }
  }
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) canvas->InitDioramaCanvasManager();
  if (currentBuildingCity) MoveCamerasToIndex(currentBuildingCity->node, true, true);
  // A city finished in a game that ended before its gift paid: the gift waits in the popup queue.
  if (Store::GetInt(kDioramaGiftPendingKey) == 1 && !_cityFinishedRoutine.IsRunning() && !_isOwedGiftQueued &&
      _giftManager) {
    _isOwedGiftQueued = true;
    _giftManager->OpenGift(true);
  }
}

void DioramaSystemManager::ManualReInit() {
  // A rebuild takes the building away from under the stars on their way to it, so building stops with it.
  if (isBuilding) StopBuilding();
  DropStarsInFlight();
  isLockBuilding = false;
  if (currentBuildingCity) DestroyNow(currentBuildingCity->node);
  currentBuildingCity = {};
  InitDioramaSystemManager(false);
}

void DioramaSystemManager::DropStarsInFlight() {
  for (const Ref<Node> star : _starsInFlight) {
    if (star) Destroy(star);
  }
  _starsInFlight.clear();
  for (const CallHandle landing : _starLandings) landing.Cancel();
  _starLandings.clear();
  currentBuildCurrencyInAir = 0;
}

void DioramaSystemManager::UpdateRenderTexture() {
  // The game's part of the window, where the home tab shows it; a wider window keeps its sides for the sky.
  const Vec2 pixels = Screen::Size() * Screen::PixelsPerUnit();
  myCityRenderTexture = RenderTexture::Create({std::max(1, RoundToInt(pixels.x)), std::max(1, RoundToInt(pixels.y))});
  if (!myCityRenderTexture) return;
  Log::Info("render texture created");
  if (dioramaCamera) {
    dioramaCamera->target = myCityRenderTexture;
    dioramaCamera->node->SetActive(false);
    dioramaCamera->node->SetActive(true);
  }
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) {
    if (canvas->cityView) canvas->cityView->texture = myCityRenderTexture;
  }
}

void DioramaSystemManager::UpdateBuildingSpeed() {
  if (GetCurrentBuildingIndex() != 0 || GetCurrentCityIndex(false) != 0) buildingSpeed = defaultBuildingSpeed;
}

// Views.

void DioramaSystemManager::SwitchCurrentDioramaView(DioramaView val) {
  if (val == _CurrentDioramaView) return;
  if (val == DioramaView::Freezed) _OldDioramaView = _CurrentDioramaView;
  if (val == DioramaView::BuidlingView && !CheckIfCanBuild() && _CurrentDioramaView != DioramaView::Freezed) return;
  Log::Info("Diorama view {}", DioramaViewName(val));
  _CurrentDioramaView = val;
  ViewUpdated();
  if (currentBuildingCity) currentBuildingCity->ViewUpdated();
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) canvas->ViewUpdated();
}

void DioramaSystemManager::ViewUpdated() {
  switch (_CurrentDioramaView) {
    case DioramaView::MenuView:
      _isBuildHookOn = false;
      TurnOnCamera(dioramaMenuCamera);
      ShowHomeControls(true);
      if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) queue->ActionFinished();
      break;
    case DioramaView::BuidlingView:
      _isBuildHookOn = true;
      TurnOnCamera(dioramaBuildingCamera);
      ShowHomeControls(false);
      break;
    case DioramaView::GalleryView:
      _isBuildHookOn = false;
      CreateAllRemainingCities();
      TurnOnCamera(dioramaGalleryCamera);
      ShowHomeControls(false);
      break;
    case DioramaView::FinishCity:
      _isBuildHookOn = false;
      TurnOnCamera(dioramaMenuCamera);
      if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) {
        HoldHomePage(navBar);
        navBar->ShowHideNavbarButtons(false);
        navBar->FreezeNavBar();
      }
      break;
    case DioramaView::Freezed: break;
  }
}

void DioramaSystemManager::ShowHomeControls(bool isShow) {
  if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) {
    if (!isShow) HoldHomePage(navBar);
    navBar->ShowHideNavbarButtons(isShow);
    if (isShow) {
      navBar->UnFreezeNavBar();
    } else {
      navBar->FreezeNavBar();
    }
  }
  if (const Ref<InventoryPanel> topBar = InventoryPanel::Instance) topBar->ShowHideInventory(isShow);
  if (const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance) {
    if (isShow) {
      home->ShowMetaButtons();
    } else {
      home->HideMetaButtons();
    }
    home->ShowHidePlayButton(isShow);
    // The remove-ads button goes with the other controls; once removed for good its holder stays hidden.
    if (home->noAdsBtn) home->noAdsBtn->SetActive(isShow);
  }
  // So does the profile's button beside the top bar: the profile leads on to the shop tab, which the hidden nav bar
  // would give no way back from.
  if (const Ref<AvatarCustomizationIndicatorController> avatar = AvatarCustomizationIndicatorController::Instance()) {
    avatar->ShowBesideTopBar(isShow);
  }
}

void DioramaSystemManager::TurnOnCamera(Ref<Node> virtualCamera) {
  for (const Ref<Node> shot : {dioramaMenuCamera, dioramaBuildingCamera, dioramaGalleryCamera}) {
    if (shot) shot->SetActive(shot == virtualCamera);
  }
}

void DioramaSystemManager::GoToMenuView() {
  if (currentBuildingCity) MoveCamerasToIndex(currentBuildingCity->node, false, false);
  DeleteGalleryObjects();
  SwitchCurrentDioramaView(DioramaView::MenuView);
  StopBuilding();
}

void DioramaSystemManager::GoToMainView() {
  StopBuilding();
  SwitchCurrentDioramaView(DioramaView::MenuView);
}

void DioramaSystemManager::UnfreezeDiorama() {
  if (_OldDioramaView != DioramaView::BuidlingView) return;
  SwitchCurrentDioramaView(DioramaView::BuidlingView);
  if (currentBuildingCity && currentBuildingCity->currentBuildingMiniObject) {
    currentBuildingCity->currentBuildingMiniObject->DioramaUnfreezed();
  }
}

void DioramaSystemManager::ShowHideSystem(bool val) { node->SetActive(val); }

// Building.

bool DioramaSystemManager::CheckIfCanBuild() {
  return GetCurrencyAvailableCount() > 0 && !GetIsFinishedAllCities() && _CurrentDioramaView != DioramaView::Freezed &&
         !isBuilding;
}

void DioramaSystemManager::StartBuilding() {
  PlaySound(&AudioCustomManager::PlayDioramaBuildingStart);
  currentHoldTime = 0;
  Log::Info("start building");
  isBuilding = true;
}

void DioramaSystemManager::StopBuilding() {
  currentHoldTime = 0;
  Log::Info("Stop building");
  isBuilding = false;
  SaveCurrentDioramaState();
}

void DioramaSystemManager::OnFrame() {
  if (!_isBuildHookOn || !isBuilding || _CurrentDioramaView != DioramaView::BuidlingView || isLockBuilding) return;
  if (currentHoldTime == 0) BuildByCurrency();
  currentHoldTime += Time::Delta();
  if (currentHoldTime >= minTimeBetweenSingleBuildHold) currentHoldTime = 0;
}

void DioramaSystemManager::BuildByCurrency() {
  const Ref<DioramaCityManager> city = currentBuildingCity;
  if (!city) return;
  const int64_t remaining = city->GetRemainingBuildCount();
  if (remaining == 0 && city->currentBuildingMiniObject) {
    // Saved while its last star was still flying: the building is paid for and only has to be finished.
    city->currentBuildingMiniObject->CheckBuildFinished(false);
    return;
  }
  const int64_t amount = BuildTickAmount(buildingSpeed, city->buildingSpeedFactor, city->costFactor,
                                         GetCurrencyAvailableCount(), remaining);
  if (amount < 1) return;
  CreateCurrencyParticle(amount);
  city->BuildObject(amount);
  _GameData->ModifyDioramaCurrencyAvailableCount(-amount, false);
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) {
    canvas->UpdateCurrencyAvailableText(GetCurrencyAvailableCount());
  }
}

void DioramaSystemManager::CreateCurrencyParticle(int64_t amountToDeduct) {
  ++currentBuildCurrencyInAir;
  const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance;
  const Ref<DioramaMiniObjectManager> building =
      currentBuildingCity ? currentBuildingCity->currentBuildingMiniObject : Ref<DioramaMiniObjectManager>();
  if (!canvas || !canvas->currencyEffectsParent || !buildCurrencyParticle || !building ||
      !building->myHighlighterPoint) {
    // Nothing to show it with: the star still takes its flight's time, so it lands after its tick.
    _starLandings.push_back(
        After(kStarFlightSeconds, [this, amountToDeduct] { BuildParticleReachedEndPosition(amountToDeduct); }));
    return;
  }
  const Ref<Node> parent = canvas->currencyEffectsParent;
  const Ref<Node> star = Instantiate(buildCurrencyParticle, parent);
  const Ref<RectTransform> starRect = RectOf(star);
  if (starRect && canvas->currencyToBuildImage) {
    starRect->SetAnchoredPosition(canvas->OverlayPointOfNode(canvas->currencyToBuildImage->node, parent));
  }
  _starsInFlight.push_back(star);
  constexpr size_t kPunchedChild = 2;
  if (star->ChildCount() > static_cast<int>(kPunchedChild)) {
    const Ref<Node> glow = star->Child(static_cast<int>(kPunchedChild));
    const Vec3 size = glow->LocalScale();
    Tween(glow).PunchScale(size / 2.0F, kStarPunchSeconds).Ease(Ease::OutCubic).OnComplete([glow] {
      popcomb::Tween(glow).Scale(0, kStarShrinkSeconds).Ease(Ease::Linear);
    });
  }
  const Vec2 target = canvas->OverlayPointOfWorld(building->myHighlighterPoint->Position(), parent);
  Tweener(star, this)
      .AnchoredMove(target, kStarFlightSeconds)
      .Ease(Ease::OutCubic)
      .OnComplete([this, star, amountToDeduct] {
        std::erase(_starsInFlight, star);
        BuildParticleReachedEndPosition(amountToDeduct);
        Destroy(star, kStarLingerSeconds);
      });
}

void DioramaSystemManager::BuildParticleReachedEndPosition(int64_t amountToDeduct) {
  ModifyCurrencyUsedSoFar(amountToDeduct, true, false);
  if (currentBuildingCity && currentBuildingCity->currentBuildingMiniObject) {
    currentBuildingCity->currentBuildingMiniObject->CurrencyEffectRecieved(amountToDeduct);
  }
  currentBuildCurrencyInAir = std::max(0, currentBuildCurrencyInAir - 1);
}

// Cameras and cities.

const DioramaCityTemplate& DioramaSystemManager::CityTemplateAt(int index) const {
  if (index >= 0 && index < NumberOfCities()) return dioramaCities[static_cast<size_t>(index)];
  return comingSoonCity;
}

Ref<Node> DioramaSystemManager::CreateCity(int index, bool isAddInGalleryList) {
  const DioramaCityTemplate& source = CityTemplateAt(index);
  if (!source.build) return {};
  const Ref<Node> city = Instantiate(source.build, node);
  city->SetLayerOfAll(node->Layer());
  const Ref<DioramaCityManager> manager = city->Get<DioramaCityManager>();
  const float width = manager && manager->bgGround ? manager->bgGround->LocalScale().x : 0;
  city->SetPosition({cityOffset + static_cast<float>(index) * width, 0, 0});
  if (manager) manager->InitDioramaCityManager(false, index, false);
  if (isAddInGalleryList) {
    galleryCitiesList.push_back(city);
  } else {
    currentBuildingCity = manager;
  }
  return city;
}

void DioramaSystemManager::CreateAllRemainingCities() {
  galleryCitiesList.clear();
  const int current = GetCurrentCityIndex(false);
  for (int i = 0; i < NumberOfCities(); ++i) {
    if (i == current) {
      galleryCitiesList.push_back(currentBuildingCity ? currentBuildingCity->node : Ref<Node>());
    } else {
      CreateCity(i, true);
    }
  }
  CreateCity(NumberOfCities(), true);
}

void DioramaSystemManager::DeleteGalleryObjects() {
  if (galleryCitiesList.empty()) return;
  const int current = GetCurrentCityIndex(false);
  // The coming-soon city goes too, or every visit to the gallery would leave one more behind.
  for (int i = 0; i < static_cast<int>(galleryCitiesList.size()); ++i) {
    const Ref<Node> city = galleryCitiesList[static_cast<size_t>(i)];
    if (i != current && city) Destroy(city);
  }
  galleryCitiesList.clear();
}

void DioramaSystemManager::MoveCamerasToIndex(Ref<Node> targetCity, bool isMoveMainCameras, bool isSudden) {
  if (!targetCity) return;
  const float x = targetCity->Position().x;
  if (dioramaGalleryCamera) {
    KillTweens(dioramaGalleryCamera);
    Tween(dioramaGalleryCamera).MoveX(x, galleryTurnTime).Ease(Ease::OutCubic);
  }
  if (isMoveMainCameras) {
    for (const Ref<Node> shot : {dioramaMenuCamera, dioramaBuildingCamera}) {
      if (!shot) continue;
      KillTweens(shot);
      if (isSudden) {
        const Vec3 at = shot->Position();
        shot->SetPosition({x, at.y, at.z});
      } else {
        Tween(shot).MoveX(x, galleryTurnTime).Ease(Ease::OutCubic);
      }
    }
  }
  // The sun's shadows cover the city in view.
  if (dioramaLight) dioramaLight->shadowCenter = targetCity->Position();
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) canvas->ReadCityData();
}

// A city's end.

void DioramaSystemManager::CityFinished() {
  PlaySound(&AudioCustomManager::PlayDioramaCityFinished);
  StopBuilding();
  SwitchCurrentDioramaView(DioramaView::FinishCity);
  const int index = GetCurrentCityIndex(false);
  SetCurrentBuildingIndex(0);
  SetCurrentBuildingPercentage(0, true);
  // The next city is saved now and its gift opens seconds later: until it does, the gift is owed across a restart.
  Store::SetInt(kDioramaGiftPendingKey, 1);
  const bool isMoreCities = SetCurrentCityIndex(index + 1);
  _cityFinishedRoutine = StartRoutine(CityFinishedCR(!isMoreCities));
}

void DioramaSystemManager::CheatAddBuildingCurrency(int64_t val) {
  const Ref<DioramaCityManager> city = currentBuildingCity;
  if (!city) return;
  const double amount = static_cast<double>(val) * city->costFactor * city->buildingSpeedFactor;
  _GameData->ModifyDioramaCurrencyAvailableCount(static_cast<int64_t>(std::trunc(amount)), true);
}

void DioramaSystemManager::SkipBuilding() {
  if (currentBuildingCity && currentBuildingCity->currentBuildingMiniObject) {
    currentBuildingCity->currentBuildingMiniObject->CurrentBuildingFinished();
  }
}

void DioramaSystemManager::AddShield(int count) {
  SetCurrentShieldCount(GetCurrentShieldCount() + count);
  if (currentBuildingCity) currentBuildingCity->AddShields(count);
}

void DioramaSystemManager::DestroyShield(int count) {
  SetCurrentShieldCount(GetCurrentShieldCount() - count);
  if (currentBuildingCity) currentBuildingCity->DestroyShields(count);
}

}  // namespace popcomb
