/*
 * Builds the saga map, a run of stages around the player's level, and plays what happens on
 * arrival: the filled track, the first-try badge, the confetti and the scroll to the current
 * stage. InitSagaMap does the work and needs the difficulties that OnWake loads. It sets
 * levelNumber, then fills Stages and currentStage through CreateItem. The race flags and the climb
 * animation read those two afterwards, so they have nothing to act on before it has run. Icons of
 * locked features come from outside through ShowMetaOnSagaMap and are found by stage label.
 */
#include "home/saga_map.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/store/store.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "grid/themes_manager.h"
#include "home/gift_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

// These names are keys in the saved store, so renaming one would lose the value kept under the old
// name.
constexpr const char* kGotGiftKey = "GotGift";
constexpr const char* kGameWonKey = "GameWon";
constexpr const char* kRaceStartingLevelKey = "RaceStartingLevel";

// The stage just passed fills its track, and the current stage lights up, while the map settles.
constexpr float kLoadingDelay = 1;
constexpr float kLoadingSeconds = 1.4F;
// Measured from the building of the map, the track fills from 1 s to 2.4 s. The current mark
// appears at 1.4 s and the next mark goes 0.2 s later, so the stage is not left without either.
constexpr float kCurrentShowsAfter = 1.4F;
constexpr float kNextHidesAfter = 1.6F;
constexpr float kConfettiAfter = 1.6F;

// The first-try badge flies from the top of the screen onto its stage.
constexpr float kBadgeHoldSeconds[] = {0, 0.01F, 0.95F};
// The badge grows from 0.5 s to 0.75 s, still held at the top. At 0.95 s the last hold ends and
// the landing begins, which finishes at 1.75 s.
constexpr float kBadgeGrowAfter = 0.5F;
constexpr float kBadgeGrowScale = 2;
constexpr float kBadgeGrowSeconds = 0.25F;
constexpr float kBadgeLandAfter = 0.95F;
constexpr float kBadgeLandSeconds = 0.8F;

constexpr float kSnapDelay = 1;
constexpr float kSnapSeconds = 1;

constexpr float kRaceClimbDelay = 0.5F;
constexpr float kRaceFlagExtraDelay = 0.5F;
constexpr float kRaceFlagSeconds = 1;
constexpr float kRaceFlagStartScale = 3;
constexpr float kRaceFlagDrop = 100;
// Where the end flag stands above its stage once it has dropped in.
constexpr float kRaceFlagRestY = 100;

// Where a point of the canvas lies in `rect`'s own units.
Vec2 LocalPointOf(Ref<RectTransform> rect, Ref<RectTransform> of) {
  // Going through the canvas gives the offset from the view's own origin whatever nodes lie
  // between the two, and that offset is what the scroll code subtracts from the content's
  // position.
  return rect->CanvasToLocal(of->ScreenRect().Center());
}

}  // namespace

void SagaStage::ShowMetaIcon(Ref<Node> metaIcon) {
  if (!metaIconParent || !metaIcon) return;
  metaIconParent->node->SetActive(true);
  metaIcon->SetActive(true);
  metaIcon->SetParentKeepingLocal(metaIconParent->node);
  const Ref<RectTransform> rect = metaIcon->GetOrAdd<RectTransform>();
  // The icon keeps its old local layout when its parent changes, so pivot and anchors are centred
  // first; the zero position below is measured from them.
  rect->SetPivot(Vec2(0.5F));
  rect->SetAnchorMin(Vec2(0.5F));
  rect->SetAnchorMax(Vec2(0.5F));
  rect->SetAnchoredPosition(Vec2(0));
}

// Fades, scales and moves the end flag in with three tweens that share one delay and duration, so
// they must be changed together. It does not activate the flag; UpdateRaceFlags does that.
void SagaStage::AnimateRaceEndMark(float delay) {
  if (!EpisodeRaceEndFlag) return;
  const Ref<Node> flag = EpisodeRaceEndFlag;
  const Ref<AlphaGroup> group = flag->GetOrAdd<AlphaGroup>();
  const float fromY = flag->LocalPosition().y - kRaceFlagDrop;
  // Invisible at once, so the flag does not show at rest during the delay.
  group->alpha = 0;
  flag->SetLocalScale(0);
  Tween(flag)
      .Value(0, 1, kRaceFlagSeconds,
             [group](float a) {
               if (group) group->alpha = a;
             })
      .Delay(delay)
      .Ease(Ease::InBack);
  Tween(flag)
      .Value(kRaceFlagStartScale, 1, kRaceFlagSeconds,
             [flag](float scale) {
               if (flag) flag->SetLocalScale(scale);
             })
      .Delay(delay)
      .Ease(Ease::InBack);
  Tween(flag)
      .Value(fromY, kRaceFlagRestY, kRaceFlagSeconds,
             [flag](float y) {
               if (!flag) return;
               Vec3 at = flag->LocalPosition();
               at.y = y;
               flag->SetLocalPosition(at);
             })
      .Delay(delay)
      .Ease(Ease::InBack);
}

void SagaStage::UpdateThemeIcon(int level) {
  if (level <= 0 || !themeParent || !themeIcon) return;
  // The themes are kept for the run by the first level; a map shown before any level loads them itself.
  if (!ThemesManager::Instance) NewNode("ThemesManager")->Add<ThemesManager>();
  const Ref<ThemesManager> themes = ThemesManager::Instance;
  const ThemeSOS* theme = themes ? themes->GetThemeAtLevel(level) : nullptr;
  themeParent->SetActive(true);
  // With no theme for the level, the sprite and colour set in the template stay.
  if (theme && !theme->themeIcon.empty()) themeIcon->sprite = Sprite(theme->themeIcon);
  if (theme) themeIcon->color = theme->themeIconBrightMaterial;
  const Ref<RectTransform> rect = RectOf(themeIcon->node);
  rect->SetSizeDelta({themeIconWidth, themeIconHeight});
  rect->SetAnchoredPosition(Vec2(0));
  if (myClouds) myClouds->node->SetActive(true);
  const Ref<RectTransform> iconRect = RectOf(themeIcon->node);
  // Copy k stands k icon heights from the original, which sits at 0. Each call adds a new set of
  // copies; CreateItem makes the call at most once for a stage.
  for (int k = 1; k <= themeIconRepetion; ++k) {
    const Ref<Image> copy = NewImage(themeParent, themeIcon->sprite,
                                     Anchors{iconRect->AnchorMin(), iconRect->AnchorMax(), iconRect->Pivot()},
                                     {themeIconWidth, themeIconHeight}, {0, static_cast<float>(k) * themeIconHeight});
    copy->color = themeIcon->color;
    copy->preserveAspect = themeIcon->preserveAspect;
    copy->raycastTarget = false;
  }
}

void NewSagaMap::InjectFields(Ombrelix::Injector& in) {
  in(_LevelManager);
  in(_giftManager);
  in(_uiFrame);
}

void NewSagaMap::OnWake() { _levelsDifficulty = LoadLevelsDifficulty(); }

void NewSagaMap::OnFirstFrame() {
  // Only stages already in Stages are marked; while the list is empty this changes nothing.
  if (ABManager::EpisodeRaceConfig().EpisodeRace) UpdateRaceFlags();
}

// A map without a scroll view counts as vertical.
bool NewSagaMap::IsVertical() const { return !scrollView || scrollView->isVertical; }

void NewSagaMap::InitSagaMap() {
  // With the diorama on, the map removes its own node and returns before the gift check, so the
  // saved gift and win values stay as they were.
  if (ABManager::DioramaConfig().DioramaEnabled) {
    Destroy(node);
    return;
  }
  firstTryWinPopUpTweener = {};
  // Everything below counts from this number, so it has to be set before the gift check and the
  // stages.
  levelNumber = _LevelManager->GetCurrentLevelNumber(false);
  CheckForGift(levelNumber);
  _LevelManager->SetCurrentLevelDifficultyType(GetLevelType(levelNumber));
  Stages.clear();
  currentStage = {};
  for (int offset = kSagaFirstOffset; offset <= kSagaLastOffset; ++offset) CreateItem(offset);
  // Cleared only after the loop, because CreateItem reads it for the current stage's confetti.
  // Left at 1, it would bring the confetti back on the next visit.
  Store::SetInt(kGameWonKey, 0);
  if (scrollView) {
    // The far end of its own direction: the top of a vertical map, the right of a horizontal one.
    const Vec2 position = scrollView->NormalizedPosition();
    scrollView->SetNormalizedPosition(IsVertical() ? Vec2(position.x, 0) : Vec2(1, position.y));
  }
  if (scrollView && scrollContent && currentStage) {
    const Ref<Canvas> canvas = RectOf(scrollView->node)->GetCanvas();
    // Without a canvas the size is zero, and the snap then has no settling shift.
    const Vec2 canvasSize = canvas ? RectOf(canvas->node)->Size() : Vec2(0);
    SnapTo(RectOf(currentStage->node), RectOf(scrollContent), IsVertical() ? canvasSize.y : canvasSize.x);
  }
}

void NewSagaMap::ClearSagaMap() { StartRoutine(ClearSagaMapCo()); }

// Destroys one child a frame to spread the cost. The count is taken at the start and children go
// from the front, so items appended meanwhile are left alone. The content is checked again after
// each wait, since it may have gone. Stages and currentStage are not touched here; InitSagaMap
// resets them.
Routine NewSagaMap::ClearSagaMapCo() {
  const int count = scrollContent ? static_cast<int>(scrollContent->Children().size()) : 0;
  for (int i = 0; i < count; ++i) {
    if (!scrollContent || scrollContent->Children().empty()) co_return;
    DestroyNow(scrollContent->Children().front());
    co_await NextFrame();
  }
}

LevelDifficultyTypes NewSagaMap::GetLevelType(int level) const { return SagaLevelType(_levelsDifficulty, level); }

void NewSagaMap::CheckForGift(int level) {
  const SagaGiftCheck check = CheckSagaGift(level, Store::GetInt(kGotGiftKey, 0));
  if (check.isOpenGift && _giftManager) _giftManager->OpenGift(true);
  // Saved whether or not a gift was opened, so the next check starts from this result.
  Store::SetInt(kGotGiftKey, check.gotGift);
}

void NewSagaMap::AddHardArtToStage(int level, Ref<SagaStage> stage) const {
  const SagaHardArt art = SagaStageHardArt(_levelsDifficulty, level);
  // Both marks are set either way, so the template's own state does not show through.
  if (stage->hard) stage->hard->SetActive(art.hard);
  if (stage->superHard) stage->superHard->SetActive(art.superHard);
}

void NewSagaMap::CreateItem(int offset) {
  if (!scrollContent || !stageTemplate) return;
  const int stageNumber = levelNumber + offset;
  const Ref<Node> item = Instantiate(stageTemplate, scrollContent);
  const Ref<SagaStage> stage = item->GetInChildren<SagaStage>(Hidden::Include);
  if (!stage) return;
  stage->StageNumber = stageNumber;
  AddHardArtToStage(stageNumber, stage);
  if (stage->label) stage->label->text = std::to_string(stageNumber);
  // Slots count from 0: the first offset gives slot 0, the next one slot 1.
  if (placeStage) placeStage(item, offset - kSagaFirstOffset);

  const Ref<LevelManager> levels = _LevelManager;
  const SagaStageLook look =
      SagaStageLookOf(stageNumber, levelNumber, [levels](int delta) { return levels->GetPastLevelAttempt(delta); });
  if (look.kind == SagaStageKind::Blank) {
    // Only the item's children are hidden. The item itself stays in the content and in Stages, so
    // the slots after it do not shift.
    for (const Ref<Node> child : item->Children()) child->SetActive(false);
  }
  if (look.isGift && stage->gift) stage->gift->SetActive(true);
  if (look.kind == SagaStageKind::Passed) {
    if (stage->next) stage->next->SetActive(false);
    if (stage->passed) stage->passed->SetActive(true);
    if (look.isFirstTry && stage->firstTry) stage->firstTry->SetActive(true);
    if (look.isLoadingAnimated) {
      if (stage->loading) {
        // Emptied now and filled after the delay. Other passed stages get a full track at once.
        stage->loading->SetValue(0, false);
        Tween(stage->loading->node).SliderValue(1, kLoadingSeconds).Delay(kLoadingDelay);
      }
      if (look.isFirstTryAnimated) RunFirstTryAnimation(stage);
    } else if (stage->loading) {
      stage->loading->SetValue(1, false);
    }
  }
  if (look.kind == SagaStageKind::Current) {
    currentStage = stage;
    const Ref<SagaStage> here = stage;
    // The delayed callbacks may fire after the stage has been destroyed, so each checks its
    // references first.
    After(kCurrentShowsAfter, [here] {
      if (here && here->current) here->current->SetActive(true);
    });
    After(kNextHidesAfter, [here] {
      if (here && here->next) here->next->SetActive(false);
    });
    // Read now and not inside the callback: InitSagaMap resets the value long before the
    // confetti's 1.6 s are up.
    if (Store::GetInt(kGameWonKey, 0) == 1) {
      After(kConfettiAfter, [here] {
        if (here && here->confi) here->confi->SetActive(true);
      });
    }
  }
  // Added before the theme test, where a size of 1 means that this is the first stage on the map.
  Stages.push_back(stage);
  const ThemesConfig& themes = ABManager::ThemesConfig();
  if (themes.ThemesConfigEnabled && SagaStageHasTheme(stageNumber, Stages.size() == 1, themes.levelsPerTheme)) {
    stage->UpdateThemeIcon(stageNumber);
  }
}

void NewSagaMap::RunFirstTryAnimation(Ref<SagaStage> stage) {
  const Ref<Node> badge = stage->firstTry;
  if (!badge) return;
  badge->SetActive(true);
  if (!_LevelManager->GetIsShowedPastLevelFirstAttemptWinPopup()) {
    const Ref<LevelManager> levels = _LevelManager;
    const Ref<Ombrelix::UIFrame> frame = _uiFrame;
    // The popup is marked as shown when it opens, not when it is scheduled, so one cancelled in
    // between can still come on a later visit. It does not depend on the badge's flight, which
    // needs the anchor below.
    firstTryWinPopUpTweener = After(kFirstTryPopupDelay, [levels, frame] {
      if (levels) levels->SetIsShowedPastWin1stAttemptPopup(true);
      if (frame) frame->Open<FirstAttemptWinPopup>();
    });
  }
  if (!anchTopMid) return;
  // The resting place must be read before the badge is moved, or it would land where it started.
  const Vec3 rest = badge->LocalPosition();
  const Vec3 top = anchTopMid->Position();
  badge->SetPosition(top);
  // Held at the top of the screen while the content scrolls under it.
  for (const float seconds : kBadgeHoldSeconds) Tween(badge).Move(top, seconds);
  Tween(badge).Scale(kBadgeGrowScale, kBadgeGrowSeconds).Delay(kBadgeGrowAfter);
  Tween(badge).Scale(1, kBadgeLandSeconds).Delay(kBadgeLandAfter);
  // The landing is in local units, so the badge comes down on its stage even though the content
  // has scrolled meanwhile.
  Tween(badge).LocalMove(rest, kBadgeLandSeconds).Delay(kBadgeLandAfter).Ease(Ease::InCubic).OnComplete([] {
    if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayMeduimHaptic();
  });
}

// Puts the target on the view's origin, then settles. With vertical content at -200 and a target
// at 500, y becomes -700 at once; after 1 s it moves on by h times the settle share. A horizontal
// map does the reverse: it starts off by that share and ends with the target exactly on the
// origin.
void NewSagaMap::SnapTo(Ref<RectTransform> target, Ref<RectTransform> content, float h) {
  if (!scrollView) return;
  const Ref<RectTransform> view = RectOf(scrollView->node);
  scrollView->StopMovement();
  // A tween left from an earlier snap or climb would go on writing the position set here.
  KillTweens(content->node);
  const Vec2 targetAt = LocalPointOf(view, target);
  const Vec2 start = content->AnchoredPosition();
  if (IsVertical()) {
    const float y = start.y - targetAt.y;
    content->SetAnchoredY(y);
    Tween(content->node).AnchoredMoveY(y - h * kSnapSettleShare, kSnapSeconds).Delay(kSnapDelay);
    return;
  }
  const float x0 = start.x - targetAt.x;
  content->SetAnchoredX(x0 + h * kSnapSettleShare);
  Tween(content->node).AnchoredMoveX(x0, kSnapSeconds).Delay(kSnapDelay);
}

// A child's place in the content is not its level, so the label decides and the index only bounds
// the search. For index 19 at level 15 the loop starts at -15, so child 4 is the first one looked
// at and the label wanted is 20. When no stage matches, the icon is left untouched.
void NewSagaMap::ShowMetaOnSagaMap(Ref<Node> metaIcon, int levelIndex) {
  if (!scrollContent || !metaIcon) return;
  const std::vector<Ref<Node>> children = scrollContent->Children();
  const std::string wanted = std::to_string(levelIndex + 1);
  // The stages before the first one are skipped without a look: a damaged save may stand at any level.
  for (int64_t i = std::max<int64_t>(-levelNumber, -int64_t{levelIndex}); i <= kSagaGiftEvery - 1; ++i) {
    const int64_t at = levelIndex + i;
    if (at < 0 || at >= static_cast<int64_t>(children.size())) continue;
    const Ref<SagaStage> stage = children[static_cast<size_t>(at)]->GetInChildren<SagaStage>(Hidden::Include);
    if (!stage || !stage->label || stage->label->text != wanted) continue;
    stage->ShowMetaIcon(metaIcon);
    return;
  }
}

void NewSagaMap::UpdateRaceFlags() {
  const int start = Store::GetInt(kRaceStartingLevelKey, 0);
  const int distance = ABManager::EpisodeRaceConfig().DistanceRun;
  for (const Ref<SagaStage> stage : Stages) {
    if (!stage) continue;
    const SagaRaceFlags flags = SagaRaceFlagsOf(stage->StageNumber, start, distance);
    // Both flags are set on every stage, so marks from an earlier race go off as the new ones come
    // on.
    if (stage->EpisodeRaceStartFlag) stage->EpisodeRaceStartFlag->SetActive(flags.isStart);
    if (stage->EpisodeRaceEndFlag) stage->EpisodeRaceEndFlag->SetActive(flags.isEnd);
  }
}

// Scrolls to the target stage and back to the current one. On a vertical map with a Delay of 1 and
// a climb of 2, the climb runs from 0.5 s to 2.5 s, the end flag starts at 2.5 s and the way back
// at 3 s. A vertical Delay below 0.5 would start the way back before the climb is over.
void NewSagaMap::SagaMapAnimation(int TargetLevel, float Delay, float ClimbingDuration, float DescendingDuration) {
  Ref<SagaStage> found;
  for (const Ref<SagaStage> stage : Stages) {
    if (!stage || stage->StageNumber != TargetLevel) continue;
    stage->AnimateRaceEndMark(ClimbingDuration + kRaceFlagExtraDelay);
    found = stage;
  }
  if (!scrollContent) return;
  KillTweens(scrollContent);
  // If the target is not on the map nothing scrolls, though a running scroll has already been
  // stopped.
  if (!found || !currentStage || !scrollView) return;
  const Ref<RectTransform> view = RectOf(scrollView->node);
  const Ref<RectTransform> content = RectOf(scrollContent);
  // Both stops are worked out from this one starting position before anything moves, so the way
  // back does not depend on where the climb ended.
  const Vec2 start = content->AnchoredPosition();
  const Vec2 stageAt = LocalPointOf(view, RectOf(found->node));
  const Vec2 currentAt = LocalPointOf(view, RectOf(currentStage->node));
  if (IsVertical()) {
    // The stage comes to rest a little below the middle of the screen, as the snap leaves the current one.
    const float settle = RectOf(scrollView->node)->Size().y * kSnapSettleShare;
    Tween(scrollContent).AnchoredMoveY(start.y - stageAt.y - settle, ClimbingDuration).Delay(kRaceClimbDelay);
    Tween(scrollContent)
        .AnchoredMoveY(start.y - currentAt.y - settle, DescendingDuration)
        .Delay(Delay + ClimbingDuration)
        .Ease(Ease::OutSine);
    return;
  }
  Tween(scrollContent).AnchoredMoveX(start.x - stageAt.x, ClimbingDuration);
  Tween(scrollContent)
      .AnchoredMoveX(start.x - currentAt.x, DescendingDuration)
      .Delay(Delay + ClimbingDuration)
      .Ease(Ease::OutSine);
}

void NewSagaMap::StopFirstAttemptWinPopup() {
  // Once the popup has opened there is nothing left to cancel, and this does not close it.
  if (firstTryWinPopUpTweener.IsPending()) firstTryWinPopUpTweener.Cancel();
}

}  // namespace popcomb
