/*
 * Runs the pour of collected bubbles into the current painting as a chain of timed steps.
 * InitGalleryScrollManager lines the paintings up with the saved counts and starts a pour, which
 * waits until the gallery is open and no home popup is up. WaitAndPaint then saves the result
 * before it sends off the drops. Each landing drop raises the painting's fill, and the last one
 * leads through the item back to ImageFillAnimationEnd, which celebrates a finished painting and
 * moves on, or rolls for the video offer. The saved list, galleryImagesManager and the strip's
 * children share one index, so their order must agree.
 */
#include "home/gallery_scroll_manager.h"

#include <algorithm>
#include <string>

#include "economy/effects_panel.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/ui/rect_transform.h"
#include "home/home_nav_bar_screen.h"
#include "home/popup_list_system.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {

namespace {

constexpr int kRollRange = 100;
constexpr int kScatterReach = 100;
constexpr float kScatterSeconds = 0.2F;
// A drop grows for 0.5 seconds and then flies for 0.8, so it lands 1.3 seconds after it appears.
constexpr float kGrowSeconds = 0.5F;
constexpr float kFlySeconds = 0.8F;
constexpr float kShrinkAt = 1.4F;
constexpr float kShrinkTo = 0.2F;
constexpr float kShrinkSeconds = 0.5F;
constexpr float kLandPop = 1.2F;
constexpr float kLandPopSeconds = 0.1F;
constexpr float kLandSettleSeconds = 0.15F;
constexpr float kCompletePop = 1.2F;
constexpr float kCompletePopSeconds = 1;
constexpr float kCompleteSettleDelay = 0.5F;
constexpr float kCompleteSettleSeconds = 0.5F;
constexpr float kSnapSeconds = 1;
constexpr float kSnapDelay = 1;
constexpr float kConfettiFrom = 0.3F;
constexpr float kConfettiGrowSeconds = 0.6F;
constexpr float kConfettiFadeSeconds = 1.5F;

// A point of a rectangle, in the local space of another node's rectangle.
Vec2 PointIn(Ref<Node> space, Ref<RectTransform> rect, Vec2 localPoint) {
  const Vec4 onCanvas = rect->CanvasMatrix() * Vec4(localPoint, 0, 1);
  return RectOf(space)->CanvasToLocal(Vec2(onCanvas));
}

// Home popups that are open, or waiting their turn, hold the pour back, so the drops are seen.
bool IsAnyHomePopupVisible() {
  const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance;
  if (home && home->CheckIfAnyPopupVisible()) return true;
  const Ref<PopupListSystem> queue = PopupListSystem::Instance;
  return queue && (queue->isMakingAction || !queue->Actions().empty());
}

}  // namespace

// InitGalleryScrollManager and the pour use _GameData without a null check, so the injection has
// to come first.
void GalleryScrollManager::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_LevelManager);
  in(_uiFrame);
}

void GalleryScrollManager::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void GalleryScrollManager::OnDestroy() {
  // A duplicate destroyed by OnWake passes here too; the check keeps it from clearing the first
  // gallery's Instance.
  if (Instance.Get() == this) Instance = {};
}

void GalleryScrollManager::InitGalleryScrollManager() {
  if (!ABManager::GallerySettingsConfig().GalleryEnabled) {
    node->SetActive(false);
    return;
  }
  if (completePaintRV) completePaintRV->SetActive(false);
  // Cleared so that a second call rebuilds the list instead of appending the paintings again.
  galleryImagesManager.clear();
  std::vector<int> needs;
  if (scrollContent) {
    for (const Ref<Node> child : scrollContent->node->Children()) {
      if (const Ref<GalleryItemManager> item = child->Get<GalleryItemManager>()) {
        galleryImagesManager.push_back(item);
        needs.push_back(item->neededBubblesToFill);
      }
    }
  }
  // Entries are matched by position alone: a painting put in ahead of others would take over the
  // saved count of the one it displaces. The loop below reads the list up to PaintingCount()
  // without a check, so the list has to be extended first.
  const std::vector<int> missing =
      MissingGalleryNeeds(needs, static_cast<int>(_GameData->galleryBubblesRemainingList.size()));
  if (!missing.empty()) _GameData->AddGalleryImages(missing);
  // A damaged record's index below the first painting starts the filling at the first one.
  if (_GameData->currentImageToFillIndex < 0) {
    _GameData->currentImageToFillIndex = 0;
    _GameData->Save();
  }

  const int current = _GameData->currentImageToFillIndex;
  for (int i = 0; i < PaintingCount(); ++i) {
    const Ref<GalleryItemManager> item = galleryImagesManager[static_cast<size_t>(i)];
    const int remaining = _GameData->galleryBubblesRemainingList[static_cast<size_t>(i)];
    item->node->SetActive(true);
    // With 150 of 800 remaining this shows 650/800. Unanimated, it does not lead to
    // ImageFillAnimationEnd, so paintings finished earlier do not set off the confetti again.
    item->UpdateImageFill(false, item->neededBubblesToFill - remaining, false);
    item->ShowHideBubbleRemainingPanel(false);
    item->ShowHideGalleryNameFrame(false);
    item->ShowHideSpecialTagPanel(false);
    if (remaining <= 0) {
      item->ShowHideGalleryNameFrame(true);
      item->ShowHideSpecialTagPanel(false);
    } else if (i > current + 1) {
      // With current at 2, paintings 0 to 3 stay visible and unfinished ones after them are
      // hidden, so one painting ahead can be seen.
      item->node->SetActive(false);
    }
  }
  if (scrollView) {
    scrollView->SetNormalizedPosition(scrollView->isVertical ? Vec2(0, 1) : Vec2(1, 0));
    scrollView->StopMovement();
  }
  if (current >= 0 && current < PaintingCount()) {
    const Ref<GalleryItemManager> item = galleryImagesManager[static_cast<size_t>(current)];
    SnapTo(RectOf(item->node), scrollContent, 0, false);
  }
  // The last entry is the end marker and gets no pour. With no paintings the limit is -1, which
  // the index cannot be below after the repair above.
  if (current < PaintingCount() - 1) {
    const Ref<GalleryItemManager> item = galleryImagesManager[static_cast<size_t>(current)];
    item->ShowHideBubbleRemainingPanel(true);
    item->ShowHideGalleryNameFrame(false);
    item->ShowHideSpecialTagPanel(false);
    StartPour(0, false);
  }
}

void GalleryScrollManager::SnapTo(Ref<RectTransform> target, Ref<RectTransform> content, float /*unused*/,
                                  bool isAnimate) {
  if (!target || !content || !scrollView) return;
  const Ref<Node> view = scrollView->node;
  const Vec2 contentAt = PointIn(view, content, Vec2(0));
  const Vec2 targetAt = PointIn(view, target, target->LocalRect().Center());
  Vec2 to = content->AnchoredPosition();
  if (scrollView->isVertical) {
    const Vec2 spacing = myGridLayoutGroup ? myGridLayoutGroup->spacing : Vec2(0);
    const Vec2 cell = myGridLayoutGroup ? myGridLayoutGroup->cellSize : Vec2(0);
    const float newY = contentAt.y - targetAt.y + spacing.y / 2 + cell.y / 2;
    to.y += newY - contentAt.y;
  } else {
    // The target's centre comes to the middle of the view; measured within the content, which the layout keeps
    // up to date even before the strip has been drawn.
    const float viewCentre = RectOf(view)->LocalRect().Center().x - RectOf(view)->LocalRect().min.x;
    const float targetCentre = target->RectInParent().Center().x - content->LocalRect().min.x;
    // With the view 820 wide, cells of 720, gaps of 100 and 50 of padding, the first centre lies
    // at 410 and the second at 1230, giving an x of 0 and -820.
    to.x = viewCentre - targetCentre;
  }
  KillTweens(content->node);
  if (isAnimate) {
    Tween(content->node).AnchoredMove(to, kSnapSeconds).Delay(kSnapDelay);
  } else {
    content->SetAnchoredPosition(to);
  }
}

void GalleryScrollManager::StartPour(float extraDelay, bool isSpawnOnlyOneBubble) {
  _pour = StartRoutine(WaitAndPaint(extraDelay, isSpawnOnlyOneBubble));
}

Routine GalleryScrollManager::WaitAndPaint(float extraDelay, bool isSpawnOnlyOneBubble) {
  co_await Seconds(extraDelay + kStartWait);
  const int index = _GameData->currentImageToFillIndex;
  // With nothing to pour, or only the end marker left, the routine ends in a roll for the offer.
  if (_GameData->lastCollectedBubbles <= 0 || index >= PaintingCount() - 1) {
    ShowOfferByCheck();
    co_return;
  }
  // Nothing has been saved so far, so the bubbles stay in lastCollectedBubbles for as long as the
  // gallery is closed or a popup is up.
  co_await Until([this] { return IsGalleryOpen() && !IsAnyHomePopupVisible(); });
  if (index >= static_cast<int>(_GameData->galleryBubblesRemainingList.size())) co_return;

  const Ref<GalleryItemManager> item = galleryImagesManager[static_cast<size_t>(index)];
  const int bubbles = _GameData->lastCollectedBubbles;
  const int remaining = _GameData->galleryBubblesRemainingList[static_cast<size_t>(index)];
  const int needed = item->neededBubblesToFill;
  // PlanGalleryPour needs the count from before the deduction, so remaining is read above; reading
  // it afterwards would count the bubbles twice. index is a local copy, so the drops keep to this
  // painting if currentImageToFillIndex moves on.
  _GameData->DeductGalleryImageRemainingBubbles(index, bubbles);
  const GalleryPour pour = PlanGalleryPour(bubbles, remaining, needed, isSpawnOnlyOneBubble);
  // What did not fit waits for the next painting; it is stored before the drops fly, so a quit mid-flight loses
  // nothing.
  _GameData->SetLastCollectedBubbles(pour.overflow);

  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  // Start and end points are in this node's space, so PaintAnimationSpawn has to choose the same
  // parent for the drops.
  const Ref<Node> space = effects ? effects->node : node;
  const Vec2 start = dropPaintSpawnPosition ? PointIn(space, RectOf(dropPaintSpawnPosition), Vec2(0)) : Vec2(0);
  const Ref<RectTransform> fillRect = item->imageToFill ? RectOf(item->imageToFill->node) : RectOf(item->node);
  const Rect local = fillRect->LocalRect();
  for (size_t i = 0; i < pour.drops.size(); ++i) {
    const GalleryDrop& drop = pour.drops[i];
    const float left = PointIn(space, fillRect, {local.min.x, local.min.y}).x;
    const float right = PointIn(space, fillRect, {local.max.x, local.min.y}).x;
    // A target of 600 of 800 gives 0.75, three quarters of the way up the picture, which is the
    // height the paint reaches with that drop.
    const float share = static_cast<float>(drop.target) / static_cast<float>(std::max(1, needed));
    const Vec2 bottom = PointIn(space, fillRect, {local.min.x, local.min.y});
    const Vec2 top = PointIn(space, fillRect, {local.min.x, local.max.y});
    const float x = Random::Looks().Range(std::min(left, right), std::max(left, right));
    const Vec3 end(x, bottom.y + share * (top.y - bottom.y), item->node->Position().z);
    // Equal flight times and a growing delay make the drops land in order, the third leaving 0.1
    // seconds after the first, so the fill rises step by step and the drop marked last is the last
    // to land.
    PaintAnimationSpawn(1, start, end, 1, paintDrop, kIconsLimit, true, index, drop.isLast,
                        static_cast<float>(i) * kDropStagger, drop.target);
  }
}

void GalleryScrollManager::PaintAnimationSpawn(int max, Vec2 startPos, Vec3 endPoint, float /*targetTextStep*/,
                                               const Template& drop, int iconsLimit, bool isMakeHaptic,
                                               int imageToPaintIndex, bool isLastBubblePaint, float delay,
                                               int targetBubblesNumber) {
  if (!drop) return;
  const int count = std::min(max, iconsLimit);
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  const Ref<Node> parent = effects ? effects->node : node;
  for (int n = 0; n < count; ++n) {
    AfterReal(delay, [this, parent, drop, startPos, endPoint, isMakeHaptic, imageToPaintIndex, isLastBubblePaint,
                      targetBubblesNumber] {
      if (!parent) return;
      const Ref<Node> copy = Instantiate(drop, parent);
      const Ref<RectTransform> rect = RectOf(copy);
      rect->SetAnchoredPosition(startPos);
      const Vec2 scatter(static_cast<float>(Random::Looks().Range(-kScatterReach, kScatterReach)),
                         static_cast<float>(Random::Looks().Range(-kScatterReach, kScatterReach)));
      // The scatter is over at 0.2 seconds and the flight starts at 0.5, so the two moves do not
      // pull on the position at once.
      Tween(copy).AnchoredMove(startPos + scatter, kScatterSeconds).Ease(Ease::InCubic).Unscaled();
      copy->SetLocalScale(0);
      Tween(copy).Scale(1, kGrowSeconds).Ease(Ease::OutBack).Unscaled();
      Tween(copy).Scale(kShrinkTo, kShrinkSeconds).Delay(kShrinkAt).Ease(Ease::InBack).Unscaled();
      Tween(copy)
          .AnchoredMove(Vec2(endPoint), kFlySeconds)
          .Delay(kGrowSeconds)
          .Ease(Ease::InBack)
          .Unscaled()
          .OnComplete([this, copy, isMakeHaptic, imageToPaintIndex, isLastBubblePaint, targetBubblesNumber] {
            if (imageToPaintIndex >= 0 && imageToPaintIndex < PaintingCount()) {
              // Only the pour's last drop passes true for the final flag, so ImageFillAnimationEnd
              // is reached once, after the whole pour is shown.
              galleryImagesManager[static_cast<size_t>(imageToPaintIndex)]->UpdateImageFill(true, targetBubblesNumber,
                                                                                            isLastBubblePaint);
            }
            if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayPopSound();
            if (splashEffect && copy) {
              const Ref<Node> splash = Instantiate(splashEffect, copy->Parent());
              RectOf(splash)->SetAnchoredPosition(RectOf(copy)->AnchoredPosition());
              splash->SetSiblingIndex(copy->SiblingIndex() + 1);
            }
            if (isMakeHaptic) {
              if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
            }
            if (!copy) return;
            KillTweens(copy);
            Tween(copy).Scale(kLandPop, kLandPopSeconds).Unscaled().OnComplete([this, copy] {
              if (!copy) return;
              Tween(copy).Scale(1, kLandSettleSeconds).Ease(Ease::OutBack).Unscaled().OnComplete([this, copy] {
                if (copy) Destroy(copy);
              });
            });
          });
      copy->SetActive(true);
    });
  }
}

void GalleryScrollManager::ImageFillAnimationEnd(int imageIndexThatEnded) {
  if (imageIndexThatEnded < 0 || imageIndexThatEnded >= PaintingCount()) return;
  if (imageIndexThatEnded >= static_cast<int>(_GameData->galleryBubblesRemainingList.size())) return;
  const Ref<GalleryItemManager> item = galleryImagesManager[static_cast<size_t>(imageIndexThatEnded)];
  // WaitAndPaint deducted the bubbles before the drops flew, so the saved count already tells
  // whether this pour finished the painting.
  if (_GameData->galleryBubblesRemainingList[static_cast<size_t>(imageIndexThatEnded)] > 0) {
    ShowOfferByCheck();
    return;
  }
  Orvane::TrackDesignEvent(kCompletedEvent + std::to_string(imageIndexThatEnded + 1),
                           static_cast<float>(_LevelManager->GetCurrentLevelNumber(false)));
  if (confetti) {
    const Ref<Node> burst = Instantiate(confetti, scrollView ? scrollView->node : item->node->Parent());
    burst->SetPosition(item->node->Position());
    burst->SetActive(true);
    burst->SetLocalScale(kConfettiFrom);
    Tween(burst).Scale(1, kConfettiGrowSeconds).Ease(Ease::OutBack);
    // The fade starts at 5 - 1.5 = 3.5 seconds and ends as the burst is destroyed at 5.
    Tween(burst).Fade(0, kConfettiFadeSeconds).Delay(kConfettiSeconds - kConfettiFadeSeconds);
    Destroy(burst, kConfettiSeconds);
  }
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayWin();
  item->ShowHideBubbleRemainingPanel(false);
  item->ShowHideGalleryNameFrame(true);
  item->ShowHideSpecialTagPanel(false);
  const Ref<Node> painting = item->node;
  // The pop, pause and settle take 1 + 0.5 + 0.5 = 2 seconds, and the next painting is brought in
  // only when they end.
  Tween(painting).Scale(kCompletePop, kCompletePopSeconds).Ease(Ease::OutBack).OnComplete([this, painting] {
    if (!painting) return;
    Tween(painting).Scale(1, kCompleteSettleSeconds).Delay(kCompleteSettleDelay).Ease(Ease::InBack).OnComplete([this] {
      const int current = _GameData->currentImageToFillIndex;
      if (current < PaintingCount() - 1) {
        const Ref<GalleryItemManager> now = galleryImagesManager[static_cast<size_t>(current)];
        now->ShowHideBubbleRemainingPanel(true);
        now->node->SetActive(true);
        // Shows the one after as well, keeping the one-ahead view set up by
        // InitGalleryScrollManager; the test above keeps the + 1 inside the list.
        galleryImagesManager[static_cast<size_t>(current) + 1]->node->SetActive(true);
        SnapTo(RectOf(now->node), scrollContent, 0, true);
      }
      if (_GameData->lastCollectedBubbles >= 1) {
        // SnapTo waits 1 second and moves for 1 more, and this pour starts after 2 + 0.03 seconds,
        // so the landing points are measured once the strip has come to rest.
        StartPour(kPourAgainDelay, false);
      } else {
        ShowOfferByCheck();
      }
    });
  });
}

bool GalleryScrollManager::CheckIfRVPaintCompleteShouleAppear() {
  GalleryOfferState state;
  state.roll = Random::Rules().Range(0, kRollRange);
  state.percentage = static_cast<int>(ABManager::GallerySettingsConfig().ShowCompletePaintRVPercentage);
  state.currentIndex = _GameData->currentImageToFillIndex;
  state.paintingCount = PaintingCount();
  state.savedListLength = static_cast<int>(_GameData->galleryBubblesRemainingList.size());
  // Both lists are indexed below, so the index has to fit the shorter one.
  if (state.currentIndex < 0 || state.currentIndex >= std::min(state.paintingCount, state.savedListLength)) {
    return false;
  }
  state.needed = galleryImagesManager[static_cast<size_t>(state.currentIndex)]->neededBubblesToFill;
  state.remaining = _GameData->galleryBubblesRemainingList[static_cast<size_t>(state.currentIndex)];
  if (!ShouldOfferCompletePaint(state)) return false;
  if (completePaintRVText) completePaintRVText->text = std::to_string(state.remaining);
  return true;
}

// A failed check also hides an offer that was showing.
void GalleryScrollManager::ShowOfferByCheck() {
  const bool isShown = CheckIfRVPaintCompleteShouleAppear();
  if (completePaintRV) completePaintRV->SetActive(isShown);
}

void GalleryScrollManager::OnClickCompletePaintRV() {
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  // The video may end after the home screen has gone; WhileAlive ties the callback to this
  // manager's life.
  Orvane::ShowRewardedVideo(WhileAlive(this, [this](bool completed) { SagaMapCompletePaintRVEnd(completed); }),
                            kVideoPlacement);
}

void GalleryScrollManager::SagaMapCompletePaintRVEnd(bool value) {
  // A video that was not completed changes nothing, and the offer stays up.
  if (!value) return;
  const int current = _GameData->currentImageToFillIndex;
  if (current < 0 || current >= static_cast<int>(_GameData->galleryBubblesRemainingList.size())) return;
  // Hidden before the pour, so the offer cannot be taken again while the drops fly.
  if (completePaintRV) completePaintRV->SetActive(false);
  // Handing in exactly the missing count completes the painting with no overflow: 150 missing of
  // 800 make 150 / 8 = 18 drops, the 17th reaching 786 and the last 800.
  _GameData->SetLastCollectedBubbles(_GameData->galleryBubblesRemainingList[static_cast<size_t>(current)]);
  StartPour(kVideoPourDelay, false);
}

// Activating the panel is also what lets a waiting WaitAndPaint go on.
void GalleryScrollManager::OpenGallery() {
  if (galleryPanel) galleryPanel->SetActive(true);
  // The strip is laid out once it shows: snap again so the current painting is the one in view.
  const int current = _GameData->currentImageToFillIndex;
  if (current >= 0 && current < PaintingCount()) {
    After(0, [this, current] {
      if (current < PaintingCount())
        SnapTo(RectOf(galleryImagesManager[static_cast<size_t>(current)]->node), scrollContent, 0, false);
    });
  }
}

void GalleryScrollManager::CloseGallery() {
  if (galleryPanel) galleryPanel->SetActive(false);
}

bool GalleryScrollManager::IsGalleryOpen() const { return galleryPanel && galleryPanel->IsActive(); }

void GalleryScrollManager::ForcePaint() {
  const int current = _GameData->currentImageToFillIndex;
  if (current < 0 || current >= static_cast<int>(_GameData->galleryBubblesRemainingList.size())) return;
  // Goes through the same wait and save as a normal pour; in the one-drop mode perDrop equals the
  // whole count, and the single target is the need.
  _GameData->SetLastCollectedBubbles(_GameData->galleryBubblesRemainingList[static_cast<size_t>(current)]);
  StartPour(0, true);
}

}  // namespace popcomb
