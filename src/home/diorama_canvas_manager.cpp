/*
 * Shows the state of DioramaSystemManager on an overlay and passes taps back to it. ViewUpdated
 * switches panels by the manager's current view, while the click handlers ask the manager to build
 * or to change view. currentCityVisualIndex is the state they share: ViewUpdated takes it from the
 * manager, the gallery arrows move it, and ReadCityData turns it into name and progress, so it has
 * to run after the index changes. The manager is looked up at each use, and its absence turns the
 * call into a no-op or a neutral result.
 */
#include "home/diorama_canvas_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/texture_image.h"
#include "framework/util/currency_format.h"
#include "home/diorama_city_manager.h"
#include "home/diorama_system_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kGiftIconGrowth = 3;
constexpr float kGiftIconGrowSeconds = 0.5F;
constexpr double kGiftIconHoldSeconds = 1;
constexpr float kGiftIconShrinkSeconds = 0.1F;

Ref<DioramaSystemManager> Diorama() { return DioramaSystemManager::Instance; }

// A null node is skipped, so callers can pass fields that the view has not set.
void Show(Ref<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

void DioramaCanvasManager::OnWake() {
  if (!ClaimInstance(Instance, this)) return;
  if (topPanel) topPanelDefaulYPos = RectOf(topPanel)->AnchoredPosition().y;
  // The city's name is written with its number, so it is written again in a new language.
  if (const Ref<Localization> localization = Localization::instance) {
    localization->OnLanguageChange.Add(this, [this] { ReadCityData(); });
  }
}

void DioramaCanvasManager::OnDestroy() {
  // Clears the shared reference only if it points here, so destroying another instance leaves the
  // claimed one reachable.
  if (Instance.Get() == this) Instance = {};
}

void DioramaCanvasManager::InitDioramaCanvasManager() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (!diorama) return;
  if (currencyToBuildImage && diorama->currencySprite) currencyToBuildImage->sprite = diorama->currencySprite;
  // ViewUpdated repeats this read for the menu, build and gallery views but not for FinishCity or
  // Freezed, so the plate is filled here first.
  currentCityVisualIndex = diorama->GetCurrentCityIndex(false);
  ReadCityData();
  ViewUpdated();
}

// Cities before the current one show a full bar and later ones an empty bar; only the current one
// asks its building city for a fraction. With current 2, index 1 gives 1 and index 3 gives 0. The
// index counts from zero, so index 0 is written as "1. ".
void DioramaCanvasManager::ReadCityData() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (!diorama) return;
  const DioramaCityTemplate& city = diorama->CityTemplateAt(currentCityVisualIndex);
  if (cityNameText) cityNameText->text = std::to_string(currentCityVisualIndex + 1) + ". " + Localized(city.cityName);
  float progress = 0;
  const int current = diorama->GetCurrentCityIndex(true);
  if (currentCityVisualIndex < current) {
    progress = 1;
  } else if (currentCityVisualIndex == current && diorama->currentBuildingCity) {
    progress = diorama->currentBuildingCity->GetCityProgression(diorama->GetCurrentBuildingPercentage());
  }
  if (citySlider) citySlider->SetFill(progress);
}

void DioramaCanvasManager::UpdateCurrencyAvailableText(int64_t val) {
  if (currencyAvailableText) currencyAvailableText->text = CurrencyFormat::GetCurrencyString(val);
}

// The three ShowHide calls all switch the same topPanel, so the views being left are hidden first
// and the one being entered is shown last. In another order a later hide would take the plate away
// again. FinishCity hides all three and therefore turns the plate back on itself.
void DioramaCanvasManager::ViewUpdated() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (!diorama) return;
  switch (diorama->CurrentView()) {
    case DioramaView::MenuView:
      currentCityVisualIndex = diorama->GetCurrentCityIndex(false);
      ReadCityData();
      ShowHideGalleryViewPanels(false);
      ShowHideBuildViewPanels(false);
      ShowHideMenuViewPanels(true);
      // The stars counter that comes back with the menu tells what building has left.
      if (starsCounter) starsCounter->ReadOnce();
      Show(giftIconObj, !diorama->GetIsFinishedAllCities());
      ResetOrRaiseTopPanel(true);
      break;
    case DioramaView::BuidlingView:
      currentCityVisualIndex = diorama->GetCurrentCityIndex(false);
      ReadCityData();
      UpdateCurrencyAvailableText(diorama->GetCurrencyAvailableCount());
      ShowHideGalleryViewPanels(false);
      ShowHideMenuViewPanels(false);
      ShowHideBuildViewPanels(true);
      ResetOrRaiseTopPanel(false);
      break;
    case DioramaView::GalleryView:
      currentCityVisualIndex = diorama->GetCurrentCityIndex(false);
      ReadCityData();
      ShowHideBuildViewPanels(false);
      ShowHideMenuViewPanels(false);
      ShowHideGalleryViewPanels(true);
      Show(giftIconObj, false);
      ResetOrRaiseTopPanel(false);
      break;
    case DioramaView::FinishCity:
      ShowHideGalleryViewPanels(false);
      ShowHideBuildViewPanels(false);
      ShowHideMenuViewPanels(false);
      ShowCityCompletePanel();
      Show(topPanel, true);
      break;
    case DioramaView::Freezed: break;
  }
  UpdateBuildButtonVisibility();
}

void DioramaCanvasManager::ShowHideGalleryViewPanels(bool val) {
  Show(topPanel, val);
  Show(exitZoomedInButton, val);
  Show(leftButton, val);
  Show(rightButton, val);
  // Both arrows were just set alike; in the gallery this hides the one that has nowhere to go.
  UpdateGallerySwitchingButtonsVisibility();
}

void DioramaCanvasManager::ShowHideBuildViewPanels(bool val) {
  Show(topPanel, val);
  Show(buildPanel, val);
}

void DioramaCanvasManager::ShowHideMenuViewPanels(bool val) {
  Show(topPanel, val);
  if (!holdToBuildButtonVisual) return;
  // The earlier fade is stopped first, so two fades never pull the same alpha in opposite
  // directions when views change quickly.
  _buildVisualTween.Kill();
  _buildVisualTween = Tween(holdToBuildButtonVisual->node).Fade(val ? 1.0F : 0.0F, kBuildButtonFadeSeconds);
  // A faded-out look takes no touches.
  holdToBuildButtonVisual->blocksRaycasts = val;
}

void DioramaCanvasManager::ShowHideFinishViewPanels(bool val) { Show(topPanel, val); }

void DioramaCanvasManager::ResetOrRaiseTopPanel(bool isReset) {
  if (!topPanel) return;
  _topPanelTween.Kill();
  _topPanelTween =
      Tween(topPanel).AnchoredMoveY(isReset ? topPanelDefaulYPos : topPanelRaisedYPos, kTopPanelMoveSeconds);
}

void DioramaCanvasManager::ShowCityCompletePanel() {
  Show(cityFinishedPanel, true);
  // Dropping the pending hide gives a repeated banner its full time: shown at 0 s and again at 2
  // s, it goes at 5 s, not at 3 s.
  _cityFinishedHide.Cancel();
  _cityFinishedHide = After(kBannerSeconds, [this] { Show(cityFinishedPanel, false); });
}

void DioramaCanvasManager::ShowTransitionPanel() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (!diorama) return;
  const int index = diorama->GetCurrentCityIndex(false);
  if (transitionCityNumberText) transitionCityNumberText->text = std::to_string(index + 1);
  if (transitionCityNameText) {
    transitionCityNameText->text = Localized(diorama->currentBuildingCity ? diorama->currentBuildingCity->cityName
                                                                          : diorama->CityTemplateAt(index).cityName);
  }
  Show(transitionPanel, true);
  _transitionHide.Cancel();
  _transitionHide = After(kBannerSeconds, [this] { Show(transitionPanel, false); });
}

// Grows the icon to three times its scale, then returns it to the scale read at the start. The
// one-second wait runs from the start of the growth, which takes 0.5 s, so the icon rests at full
// size for about half a second.
Routine DioramaCanvasManager::HighlightGiftIcon() {
  if (!giftIconObj) co_return;
  const float scale = giftIconObj->LocalScale().x;
  Tween(giftIconObj).Scale(scale * kGiftIconGrowth, kGiftIconGrowSeconds).Ease(Ease::OutBack);
  co_await Seconds(kGiftIconHoldSeconds);
  Tween(giftIconObj).Scale(scale, kGiftIconShrinkSeconds).Ease(Ease::OutBack);
}

void DioramaCanvasManager::UpdateBuildButtonVisibility() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  // The button lies inside buildPanel, so switching it on here shows nothing until the build view
  // shows that panel.
  Show(holdToBuildButtonActualButton, diorama && diorama->CheckIfCanBuild());
}

void DioramaCanvasManager::UpdateGallerySwitchingButtonsVisibility() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (!diorama || diorama->CurrentView() != DioramaView::GalleryView) return;
  Show(leftButton, currentCityVisualIndex > 0);
  // The index may go one past the last city, to the coming-soon one. With 5 cities it runs from 0
  // to 5, and the right arrow disappears at 5.
  Show(rightButton, currentCityVisualIndex < diorama->NumberOfCities());
}

// Controls.

void DioramaCanvasManager::OnHoldBuild() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  // The conditions are tested again at the press, because the button's visibility is only as fresh
  // as its last update.
  if (!diorama || diorama->CurrentView() != DioramaView::BuidlingView || !diorama->CheckIfCanBuild()) return;
  diorama->StartBuilding();
  // Building goes on by itself now; the prompt to start it has done its job.
  UpdateBuildButtonVisibility();
}

void DioramaCanvasManager::OnClickCity() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (diorama && diorama->CurrentView() == DioramaView::MenuView) {
    diorama->SwitchCurrentDioramaView(DioramaView::GalleryView);
  }
}

void DioramaCanvasManager::OnClickChangeCityButton(int direction) {
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayDioramaCitySwap();
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (!diorama) return;
  // The same bounds as for the arrows' visibility; a press beyond them, or any direction other
  // than 1 and -1, leaves city and cameras as they are.
  if (direction == 1 && currentCityVisualIndex < diorama->NumberOfCities()) {
    ++currentCityVisualIndex;
  } else if (direction == -1 && currentCityVisualIndex > 0) {
    --currentCityVisualIndex;
  } else {
    return;
  }
  ReadCityData();
  UpdateGallerySwitchingButtonsVisibility();
  const auto index = static_cast<size_t>(currentCityVisualIndex);
  // The name and progress change even when the gallery list has no entry for this index; only the
  // camera move is skipped.
  if (index < diorama->galleryCitiesList.size()) {
    diorama->MoveCamerasToIndex(diorama->galleryCitiesList[index], false, false);
  }
}

void DioramaCanvasManager::OnClickExitZoomedInButton() {
  if (const Ref<DioramaSystemManager> diorama = Diorama()) diorama->GoToMenuView();
}

void DioramaCanvasManager::UpdateCityName(const std::string& val) {
  if (cityNameText) cityNameText->text = val;
}

// Holds only until the next ReadCityData, which works out the fill anew.
void DioramaCanvasManager::UpdateCitySlider(float val) {
  if (citySlider) citySlider->SetFill(val);
}

// Leaves for the menu once no currency is in the air and the build view is current. The waits look
// the manager up afresh at each check, so they end instead of hanging if it goes away meanwhile.
Routine DioramaCanvasManager::WaitForValidStateToLeaveBuilding() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (!diorama) co_return;
  diorama->StopBuilding();
  co_await Until([] { return !Diorama() || Diorama()->GetCurrentBuildCurrencyInAir() <= 0; });
  co_await Until([] { return !Diorama() || Diorama()->CurrentView() == DioramaView::BuidlingView; });
  co_await Until([] { return !Diorama() || Diorama()->CurrentView() != DioramaView::Freezed; });
  if (const Ref<DioramaSystemManager> after = Diorama()) {
    // Time has passed since the first stop, so building is stopped once more just before the view
    // changes.
    after->StopBuilding();
    after->SwitchCurrentDioramaView(DioramaView::MenuView);
  }
}

// Points of the 3D view on the overlay.

Vec2 DioramaCanvasManager::OverlayPointOfNode(Ref<Node> target, Ref<Node> parent) {
  const Ref<RectTransform> rect = target ? RectOf(target) : Ref<RectTransform>();
  const Ref<RectTransform> parentRect = parent ? RectOf(parent) : Ref<RectTransform>();
  if (!rect || !parentRect) return Vec2(0);
  // Starts from the centre of the rect, not its pivot, and goes through canvas space because the
  // two nodes may have different parents.
  const Vec4 onCanvas = rect->CanvasMatrix() * Vec4(rect->LocalRect().Center(), 0, 1);
  return parentRect->CanvasToLocal(Vec2(onCanvas));
}

// The point goes from world to the camera's view, to a 0..1 position in it, to the same place on
// cityView, then through the canvas into the parent's units.
Vec2 DioramaCanvasManager::OverlayPointOfWorld(Vec3 worldPoint, Ref<Node> parent) const {
  const Ref<DioramaSystemManager> diorama = Diorama();
  const Ref<RectTransform> parentRect = parent ? RectOf(parent) : Ref<RectTransform>();
  if (!diorama || !diorama->dioramaCamera || !cityView || !parentRect) return Vec2(0);
  const Ref<Camera> camera = diorama->dioramaCamera;
  const Rect view = camera->ViewRect();
  const Vec3 onView = camera->WorldToScreen(worldPoint);
  // With a view from (100, 50) sized (400, 200), the point (200, 100) becomes (0.25, 0.25). An
  // empty view would divide by zero, so the middle is used.
  const Vec2 uv = view.Size().x > 0 && view.Size().y > 0 ? (Vec2(onView) - view.min) / view.Size() : Vec2(0.5F);
  const Ref<RectTransform> viewRect = RectOf(cityView->node);
  const Vec2 local = TextureImage::LocalPoint(uv, viewRect->LocalRect());
  const Vec4 onCanvas = viewRect->CanvasMatrix() * Vec4(local, 0, 1);
  return parentRect->CanvasToLocal(Vec2(onCanvas));
}

// The stars label.

void KeepReadingTicketsData::ReadOnce() {
  const Ref<DioramaSystemManager> diorama = Diorama();
  if (myTicketsText && diorama) myTicketsText->text = std::to_string(diorama->GetCurrencyAvailableCount());
}

void KeepReadingTicketsData::StartReading() { StartRoutine(ReadingCR()); }

void KeepReadingTicketsData::StopReading() { StopAllRoutines(); }

void KeepReadingTicketsData::ContinueReading() {
  // Ends the running loop first so that two don't read side by side; a count started by
  // AnimateTextToValue ends with it.
  StopAllRoutines();
  StartRoutine(ReadingCR());
}

Routine KeepReadingTicketsData::ReadingCR() {
  while (true) {
    ReadOnce();
    co_await Seconds(kReadInterval);
  }
}

// The value is an amount to add, not the number to reach: a label reading "12" given 5 counts to
// 17. Text that does not start with a number, or is too large, counts from 0.
void KeepReadingTicketsData::AnimateTextToValue(int64_t value) {
  if (!myTicketsText) return;
  try {
    firstValue = std::stoll(myTicketsText->text);
  } catch (const std::exception&) {
    firstValue = 0;
  }
  targetValue = firstValue + value;
  StartRoutine(AnimateCR());
}

Routine KeepReadingTicketsData::AnimateCR() {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::Delta();
    // Time is added before drawing and the fraction is capped at 1, so the pass that crosses the
    // duration lands on targetValue. From 12 to 17, a fraction of 0.4 shows 14.
    const float t = std::clamp(duration > 0 ? elapsed / duration : 1.0F, 0.0F, 1.0F);
    const float shown = static_cast<float>(firstValue) + static_cast<float>(targetValue - firstValue) * t;
    currentValue = static_cast<int64_t>(std::nearbyint(shown));
    if (myTicketsText) myTicketsText->text = std::to_string(currentValue);
    co_await NextFrame();
  }
}

// The tutorial popups.

void DioramaBuildTutorialPopup::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

void DioramaBuildTutorialPopup::OnClickClose() {
  if (!myCanvasGroup) {
    UI_Close();
    return;
  }
  Tween(myCanvasGroup->node).Fade(0, 0.5F).Ease(Ease::OutBack).OnComplete([this] { UI_Close(); });
}

void DioramaStarsTutorialPopup::OnScreenInit(Ref<Ombrelix::UIFrame> /*frame*/, Ref<Ombrelix::NavButton> button) {
  _button = button;
}

void DioramaStarsTutorialPopup::OnClickClose() {
  // Shared by both ways of closing, so the diorama is unfrozen with or without a fade; with one,
  // it stays frozen until the fade ends.
  const auto close = [this] {
    if (const Ref<DioramaSystemManager> diorama = Diorama()) diorama->UnfreezeDiorama();
    UI_Close();
  };
  if (!myCanvasGroup) {
    close();
    return;
  }
  Tween(myCanvasGroup->node).Fade(0, 0.5F).Ease(Ease::OutBack).OnComplete(close);
}

}  // namespace popcomb
