// The gallery: a scrolling list of paintings that fill with colour as bubbles collected in levels come home. When
// the home screen is built it pours the waiting bubbles into the current painting as flying paint drops, completes
// paintings with confetti, carries the overflow on, and may offer a video that finishes a nearly full painting.
// The last painting is the end of the list and is never filled.
#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "home/gallery_item_manager.h"
#include "home/gallery_rules.h"
#include "levels/level_manager.h"
#include "services/save/game_data.h"

namespace popcomb {

class GalleryScrollManager final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr int kIconsLimit = 50;
  static constexpr float kDropStagger = 0.05F;
  static constexpr float kStartWait = 0.03F;
  static constexpr float kPourAgainDelay = 2;
  static constexpr float kVideoPourDelay = 0.1F;
  static constexpr float kConfettiSeconds = 5;
  static constexpr char kVideoPlacement[] = "SagaMapCompletePaintRV";
  static constexpr char kCompletedEvent[] = "Gallery Completed at level:Number ";

  // The first gallery made; a later one destroys its own object.
  static inline Ref<GalleryScrollManager> Instance;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  // Set by the view. The gallery opens over the home tab from its button.
  Ref<Node> galleryPanel;
  Ref<ScrollView> scrollView;
  Ref<RectTransform> scrollContent;
  Ref<Grid> myGridLayoutGroup;
  Ref<Node> dropPaintSpawnPosition;
  Template paintDrop;
  Ref<Node> completePaintRV;
  Ref<Label> completePaintRVText;
  // Made over a finished painting, beside it under its parent.
  Template confetti;
  Template splashEffect;

  std::vector<Ref<GalleryItemManager>> galleryImagesManager;

  // The nav bar's call once its pages are placed: registers new paintings, shows each one's progress, scrolls to
  // the current painting and starts pouring.
  void InitGalleryScrollManager();
  void SnapTo(Ref<RectTransform> target, Ref<RectTransform> content, float unused, bool isAnimate);
  Routine WaitAndPaint(float extraDelay, bool isSpawnOnlyOneBubble);
  void PaintAnimationSpawn(int max, Vec2 startPos, Vec3 endPoint, float targetTextStep, const Template& drop,
                           int iconsLimit, bool isMakeHaptic, int imageToPaintIndex, bool isLastBubblePaint,
                           float delay, int targetBubblesNumber);
  // A painting's final drop has been drawn.
  void ImageFillAnimationEnd(int imageIndexThatEnded);
  bool CheckIfRVPaintCompleteShouleAppear();
  void OnClickCompletePaintRV();
  void SagaMapCompletePaintRVEnd(bool value);
  // The gallery over the home tab; paint is poured only while it is open, so the drops are seen landing.
  void OpenGallery();
  void CloseGallery();
  bool IsGalleryOpen() const;
  // Debug: one drop completes the current painting.
  void ForcePaint();

  int PaintingCount() const { return static_cast<int>(galleryImagesManager.size()); }

 private:
  void ShowOfferByCheck();
  void StartPour(float extraDelay, bool isSpawnOnlyOneBubble);

  Ref<GameData> _GameData;
  Ref<LevelManager> _LevelManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  RoutineHandle _pour;
};

}  // namespace popcomb
