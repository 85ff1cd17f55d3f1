// What follows the last building of a city: the banner, the gift box, and the next city gliding in.
#include "home/diorama_canvas_manager.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_system_manager.h"
#include "home/gift_manager.h"
#include "home/gift_panal.h"
#include "home/inventory_panel.h"
#include "services/audio/audio_custom_manager.h"

namespace popcomb {
namespace {

constexpr double kBeforeGiftSeconds = 3;
constexpr double kAfterGiftOpensSeconds = 1;
constexpr double kAfterGiftClosesSeconds = 2;
constexpr double kBeforeBuildingAgainSeconds = 1;

void OpenCityGift(const Ref<GiftManager>& gifts) {
  if (gifts) gifts->OpenGift(false);
}

void ShowTopBar(bool isShow) {
  if (const Ref<InventoryPanel> topBar = InventoryPanel::Instance) topBar->ShowHideInventory(isShow);
}

void ShowTopPanel(bool isShow) {
  const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance;
  if (canvas && canvas->topPanel) canvas->topPanel->SetActive(isShow);
}

}  // namespace

// CurrentBuildingFinished locks building before it reports a finished city, and both endings here
// release the lock. With no city left to build it opens early, before the gift; otherwise it stays
// shut until the new city has glided in.
Routine DioramaSystemManager::CityFinishedCR(bool isFinishedAllCities) {
  co_await Seconds(kBeforeGiftSeconds);
  if (isFinishedAllCities) {
    SetIsFinishedAllCities(true);
    isLockBuilding = false;
  }
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) {
    co_await canvas->StartRoutine(canvas->HighlightGiftIcon());
  }
  // After the last city there is nothing to swap to, so this path opens the gift, returns to the
  // menu and ends without waiting for the panel to close.
  if (isFinishedAllCities) {
    OpenCityGift(_giftManager);
    ShowTopPanel(false);
    GoToMenuView();
    co_return;
  }
  ShowTopPanel(false);
  OpenCityGift(_giftManager);
  co_await Seconds(kAfterGiftOpensSeconds);
  ShowTopBar(true);
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) canvas->ResetOrRaiseTopPanel(true);
  // Polls until the gift panel is gone. With no gift manager no panel was opened, and the wait can
  // end at once.
  co_await Until([] { return !GiftPanal::Instance; });
  co_await Seconds(kAfterGiftClosesSeconds);

  ShowTopBar(false);
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) canvas->ResetOrRaiseTopPanel(false);
  // Held before CreateCity, which may put another city in currentBuildingCity; the old one has to
  // stay standing while the cameras turn.
  const Ref<DioramaCityManager> oldCity = currentBuildingCity;
  CreateCity(GetCurrentCityIndex(false), false);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayDioramaCityFinishedSwap();
  if (currentBuildingCity) MoveCamerasToIndex(currentBuildingCity->node, true, false);
  if (const Ref<DioramaCanvasManager> canvas = DioramaCanvasManager::Instance) canvas->ShowTransitionPanel();
  co_await Seconds(galleryTurnTime);

  // The comparison spares the city if CreateCity left the same one current.
  if (oldCity && oldCity != currentBuildingCity) Destroy(oldCity->node);
  isLockBuilding = false;
  co_await Seconds(kBeforeBuildingAgainSeconds);
  // Leftover currency leads straight into building the new city; with none, the menu is shown.
  SwitchCurrentDioramaView(GetCurrencyAvailableCount() > 0 ? DioramaView::BuidlingView : DioramaView::MenuView);
}

}  // namespace popcomb
