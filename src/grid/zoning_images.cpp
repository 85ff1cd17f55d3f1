// The zone pictures of a zoned level's camera intro, and the progress bar of its phases.
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "grid/zoning_images_manager.h"
#include "grid/zoning_progress_ui_manager.h"
#include "levels/level_info.h"
#include "play/game_manager.h"

namespace popcomb {
namespace {

// Counted from ProgressToPhase, the bar grows from 0.5 to 0.7 seconds, and the fill starts just
// then and ends at 1.2. The shrink delay runs from the end of the growth, so the bar closes from
// 3.2 to 3.4. Changing one value means checking the others.
constexpr float kFillDelay = 0.7F;
constexpr float kFillSeconds = 0.5F;
constexpr float kBarGrowDelay = 0.5F;
constexpr float kBarGrowSeconds = 0.2F;
constexpr float kBarShrinkDelay = 2.5F;

}  // namespace

// Fits the two walls to the picture as it stands in the world, so the picture must be placed and
// scaled first.
void ZoningFakeWallAdaptor::AdaptWall() {
  if (!referenceSprite || !leftWall || !rightWall) return;
  const Rect local = referenceSprite->LocalBounds();
  const Ref<Node> picture = referenceSprite->node;
  const Vec3 corner = picture->ToWorld({local.max.x, local.max.y, 0});
  const Vec3 lowCorner = picture->ToWorld({local.min.x, local.min.y, 0});
  // Measured between world corners, so the picture's scale is included: bounds from -2 to 2 at a
  // world scale of 1.5 give a height of 6.
  const float height = corner.y - lowCorner.y;
  // The left wall takes the picture's height and stands at its far corner; the right one mirrors it.
  leftWall->SetLocalScale({leftWall->LocalScale().x, height, leftWall->LocalScale().z});
  leftWall->SetPosition(corner);
  rightWall->SetLocalScale(leftWall->LocalScale());
  // The mirror line is world x = 0, not the picture's centre.
  rightWall->SetPosition({-corner.x, corner.y, corner.z});
  for (const Ref<Node>& wall : {leftWall, rightWall}) {
    const Vec3 at = wall->LocalPosition();
    wall->SetLocalPosition({at.x, 0, at.z});
  }
  // The depth is read before the parent changes, because the local position is then measured from
  // the picture. Writing it back keeps the same local z under the new parent.
  const float depth = node->LocalPosition().z;
  node->SetParent(picture);
  node->SetLocalPosition({0, 0, depth});
}

void ZoningImagesManager::OnWake() {
  // The first manager to wake keeps the role; a later one stays in the scene but is not reachable
  // through `Instance`.
  if (!Instance) Instance = this;
}

void ZoningImagesManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void ZoningImagesManager::InitZoningImagesManager() {
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->isZoningLevel) {
    ReadImages();
  } else {
    HideAllImages();
  }
}

// Runs in a fixed order: the pictures are placed, the whole node is shifted, and only then are the
// walls fitted, because AdaptWall measures world positions.
void ZoningImagesManager::ReadImages() {
  const Ref<GameManager> game = GameManager::Instance;
  const std::shared_ptr<LevelInfo> level = game ? game->_OriginalLevelInfo : nullptr;
  if (!level || level->levelPhases.empty()) {
    HideAllImages();
    return;
  }
  if (bgSprite) bgSprite->SetActive(true);
  // One picture a phase: slot i shows phase i's picture, placed and scaled by the base record's lists.
  const std::vector<LevelInfo>& phases = level->levelPhases;
  const size_t shown = std::min(phases.size(), mySpriteRenderers.size());
  for (size_t i = 0; i < mySpriteRenderers.size(); ++i) {
    const Ref<SpriteRenderer> picture = mySpriteRenderers[i];
    if (!picture) continue;
    // A slot needs a phase, a position, a scale and an existing picture. With three phases but
    // only two scales, the third slot is hidden.
    const bool isShown = i < shown && i < level->levelPhasesYPosition.size() && i < level->levelPhasesScales.size() &&
                         Sprite::Exists(phases[i].myLevelImage);
    picture->node->SetActive(isShown);
    if (!isShown) continue;
    picture->sprite = Sprite(phases[i].myLevelImage);
    picture->node->SetLocalPosition({0, level->levelPhasesYPosition[i], spritesZpos});
    picture->node->SetLocalScale(Vec3(level->levelPhasesScales[i]));
  }
  // The shift is added to the current position, so each run of this method moves the node again.
  node->Translate({0, level->extraPhasesShiftInParent, 0});
  for (size_t i = 0; i < myZoningFakeWallAdaptor.size(); ++i) {
    const Ref<ZoningFakeWallAdaptor> adaptor = myZoningFakeWallAdaptor[i];
    if (!adaptor) continue;
    // Walls follow the picture with the same index, so a slot hidden above hides its walls too.
    const bool isShown =
        i < mySpriteRenderers.size() && mySpriteRenderers[i] && mySpriteRenderers[i]->node->IsActiveSelf();
    adaptor->node->SetActive(isShown);
    if (isShown) adaptor->AdaptWall();
  }
}

void ZoningImagesManager::HideAllImages() {
  if (bgSprite) bgSprite->SetActive(false);
  for (const Ref<SpriteRenderer>& picture : mySpriteRenderers) {
    if (picture) picture->node->SetActive(false);
  }
  for (const Ref<ZoningFakeWallAdaptor>& adaptor : myZoningFakeWallAdaptor) {
    if (adaptor) adaptor->node->SetActive(false);
  }
}

// The reverse of ReadImages: it stores the layout of the editor's sprites in the level, replacing
// the old lists. One scale number is enough because ReadImages applies it to all axes; it is taken
// from x.
void ZoningImagesManager::EditorReadImagesIntoSOS(LevelInfo& level) const {
  level.levelPhasesScales.clear();
  level.levelPhasesYPosition.clear();
  const size_t phases = std::min(myEditorSprites.size(), level.levelPhases.size());
  for (size_t i = 0; i < phases; ++i) {
    if (!myEditorSprites[i]) continue;
    level.levelPhasesScales.push_back(myEditorSprites[i]->LocalScale().x);
    level.levelPhasesYPosition.push_back(myEditorSprites[i]->LocalPosition().y);
  }
}

void ZoningPhaseUIManager::HideDots() {
  if (myDots) myDots->SetActive(false);
}

void ZoningPhaseUIManager::ResetFill() {
  for (const Ref<Image>& filler : imagesFillers) {
    if (filler) filler->fillAmount = 0;
  }
}

// The animated form starts from the current fill, so ResetFill has to come first for the segment
// to fill from empty.
void ZoningPhaseUIManager::Fill(bool isAnimate) {
  for (const Ref<Image>& filler : imagesFillers) {
    if (!filler) continue;
    if (isAnimate) {
      Tween(filler).Fill(1, kFillSeconds).Ease(Ease::InBack).Delay(kFillDelay);
    } else {
      filler->fillAmount = 1;
    }
  }
}

void ZoningProgressUIManager::OnWake() {
  // Unlike the pictures' manager, a second progress bar removes its own node.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void ZoningProgressUIManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void ZoningProgressUIManager::InitZoningProgressUIManager(int levelPhasesCount) {
  const Ref<GameManager> game = GameManager::Instance;
  // Puzzle levels use the bar as well; in other levels the whole node is switched off.
  if (!game || (!game->isZoningLevel && !game->isPuzzleLevel)) {
    node->SetActive(false);
    return;
  }
  if (phasesGrid) phasesGrid->SetActive(false);
  // A single phase has no progress to show, so the bar stays hidden.
  if (levelPhasesCount < 2) return;
  // A level with more phases than the bar has segments shows only as many as there are.
  const int count = std::min(levelPhasesCount, static_cast<int>(zoningPhases.size()));
  for (int i = 0; i < static_cast<int>(zoningPhases.size()); ++i) {
    const Ref<ZoningPhaseUIManager> phase = zoningPhases[static_cast<size_t>(i)];
    if (!phase) continue;
    phase->node->SetActive(i < count);
    if (i >= count) continue;
    phase->ResetFill();
    if (phase->myDots) phase->myDots->SetActive(true);
    // The last visible segment has none after it, so with three phases only the first two keep
    // their dots.
    if (i == count - 1) phase->HideDots();
  }
  _segments = count;
}

// Reaching index 2 fills segment 1 at once and animates segment 2. Segment 0 is not touched and
// keeps the fill of earlier calls, so phases should be reported in order.
void ZoningProgressUIManager::ProgressToPhase(int phaseReachedIndex) {
  if (!phasesGrid) return;
  phasesGrid->SetActive(true);
  if (phaseReachedIndex > 0 && phaseReachedIndex - 1 < _segments)
    zoningPhases[static_cast<size_t>(phaseReachedIndex - 1)]->Fill(false);
  if (phaseReachedIndex >= 0 && phaseReachedIndex < _segments)
    zoningPhases[static_cast<size_t>(phaseReachedIndex)]->Fill(true);
  // Flattened before the tween starts, so the bar opens from nothing even if an earlier run left
  // it at full height.
  phasesGrid->SetLocalScale({1, 0, 1});
  // The shrink is started from the completion of the growth, and the grid is switched off only
  // after the shrink ends.
  Tween(phasesGrid).ScaleY(1, kBarGrowSeconds).Ease(Ease::OutBack).Delay(kBarGrowDelay).OnComplete([this] {
    Tween(phasesGrid).ScaleY(0, kBarGrowSeconds).Ease(Ease::OutBack).Delay(kBarShrinkDelay).OnComplete([this] {
      phasesGrid->SetActive(false);
    });
  });
}

}  // namespace popcomb
