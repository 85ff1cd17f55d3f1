// The cannon's queue: starting a level or a phase, loading, making, swapping and recolouring balls, and counting
// moves and pending effects.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "grid/themes_manager.h"
#include "play/fever_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/tutorials.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/aim_rules.h"
#include "shooting/bounce_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/hitter.h"
#include "shooting/projectile_reflection_emitter.h"

namespace popcomb {
namespace {

// Keeps a ball in the cannon and the queue behind it filled. LoadBall empties the loaded place,
// hands over to WaitForDelayShotCounter while effects are pending, and otherwise takes the party
// ball, a queued ball or a new one, then refills empty slots after a delay. New balls come from
// CreateABubble, which uses up the grid's startingBubbles before any other choice of colour.
// InitCannonManager must find the level info set, because it works out the moves and lays out the
// parts before it asks for the first load. Loading, swapping, hiding and recolouring share the
// loaded reference and the slot fields, and skip or refuse a loaded ball whose isBeingShot is set.
constexpr float kBallGrowSeconds = 0.2F;
constexpr float kSlotMoveSeconds = 0.2F;
constexpr float kHideMoveSeconds = 0.1F;
constexpr float kHiddenDrop = 4;
constexpr double kConfettiSeconds = 4;
// Queue slots are numbered 1 to 4; loops that start at 0 use 0 for the loaded place.
constexpr int kSlots = 4;

// False without a game manager, so a negated test such as "not in the main menu" then passes.
bool IsState(GameState state) {
  const Ref<GameManager> game = GameManager::Instance;
  return game && game->gameState == state;
}

bool IsPuzzle() {
  const Ref<GameManager> game = GameManager::Instance;
  return game && game->isPuzzleLevel;
}

// An empty ball gives an empty result, so callers need to test only the bubble.
Ref<BubbleManager> BubbleOf(Ref<Node> ball) { return ball ? ball->Get<BubbleManager>() : Ref<BubbleManager>(); }

// The pointer leads into the game manager and must not outlive it. Null means the kind has no
// special template, which CreateABubble answers with the bomb.
const Template* SpecialTemplate(const GameManager& game, BubbleType kind) {
  switch (kind) {
    case BubbleType::BOMB: return &game.bombBall;
    case BubbleType::FIREBALL: return &game.fireBall;
    case BubbleType::STEELBALL: return &game.steelBall;
    case BubbleType::STEREO_BOLT: return &game.steroBoltBall;
    case BubbleType::SPARKLING_BLAST: return &game.sparklingBlastBall;
    case BubbleType::MAGIC_BEAM: return &game.magicBeamBall;
    case BubbleType::SHOOTING_STAR: return &game.shootingStarBall;
    case BubbleType::NERO_ORB: return &game.neroOrbBall;
    default: return nullptr;
  }
}

void PlayHaptic() {
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
}

}  // namespace

void CannonManager::OnWake() {
  // The duplicate leaves before it can claim Instance.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  initialStartY = node->Position().y;
}

// Takes the height again, so a move made between waking and the first frame counts. ShootPower is
// copied here as the speed that ResetCannonSpeed later returns to.
void CannonManager::OnFirstFrame() {
  initialStartY = node->Position().y;
  ShootPowerDefault = ShootPower;
  // The marker stays where a landing puts it, wherever the cannon climbs.
  if (actualFinalBubblePoint) actualFinalBubblePoint->SetParent({});
}

void CannonManager::OnDestroy() {
  // The comparison matters when a duplicate cannon is destroyed: the first one must stay
  // registered.
  if (Instance.Get() == this) Instance = nullptr;
}

// Returns the field itself, so a caller can empty or fill the slot through it. Any number other
// than 1, 3 or 4 gives slot 2; 0 is therefore not the loaded ball here, unlike in SlotMarker.
Ref<Node>& CannonManager::SlotBall(int slot) {
  switch (slot) {
    case 1: return firstBubbleToShoot;
    case 3: return thirdBubbleToShoot;
    case 4: return fourthBubbleToShoot;
    default: return secondBubbleToShoot;
  }
}

Ref<Node> CannonManager::SlotMarker(int slot) const {
  switch (slot) {
    case 0: return currentBallPosition;
    case 1: return firstBallPosition;
    case 3: return thirdBallPosition;
    case 4: return fourthBallPosition;
    default: return secondBallPosition;
  }
}

BubbleType CannonManager::SlotFixedType(int slot) const {
  switch (slot) {
    case 1: return default1stType;
    case 3: return default3rdType;
    case 4: return default4thType;
    default: return default2ndType;
  }
}

// A snapshot through the main camera: it does not follow later camera moves, and the old value
// stays if the camera or the limiter is absent.
void CannonManager::TakeShotLimiterScreenPosition() {
  const Ref<Camera> camera = Camera::Main();
  if (camera && shotLimiter) shotLimiterScreenPosition = camera->WorldToScreen(shotLimiter->Position());
}

// The additive form keeps the queue, the party charge and any ball still waiting in the cannon,
// and only brings the moves and puzzle parts up to date. The full form also resets the charge and
// starts the intro camera. Without level info neither does anything.
void CannonManager::InitCannonManager(bool isAdditive) {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || !game->_LevelInfo) return;
  const LevelInfo& level = *game->_LevelInfo;
  const bool isPuzzle = game->isPuzzleLevel;
  // With themes on, the aim arrow wears the level's theme; with none loaded it keeps its own picture.
  if (const Ref<ThemesManager> themes = ThemesManager::Instance;
      themes && arrowSprite && ABManager::ThemesConfig().ThemesConfigEnabled) {
    const ThemeSOS* theme = themes->GetThemeAtLevel(game->currentLevel);
    if (theme && Sprite::Exists(theme->arrowSprite)) arrowSprite->sprite = Sprite(theme->arrowSprite);
  }
  const auto showPuzzleParts = [this, isPuzzle] {
    // The array counts from 0, so these are the buttons of slots 1, 3 and 4. Slot 2 serves every
    // level and its button is left alone.
    for (const int button : {0, 2, 3}) {
      if (switchBubblesButtons[button]) switchBubblesButtons[button]->SetActive(isPuzzle);
    }
  };
  const auto showMovesAndArrows = [this, isPuzzle] {
    if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) ui->UpdateMovesText(movesCount);
    for (const Ref<Node>& arrows : {switchArrowsParent1, switchArrowsParent3, switchArrowsParent4}) {
      if (arrows) arrows->SetActive(isPuzzle);
    }
  };

  if (isAdditive) {
    const PhaseMoves phase =
        MovesAtNextPhase(movesCount, extraMovesToAddOnWinCount, level.shotsCount, isPuzzle, game->isZoningLevel);
    // The result replaces the count instead of being added to it; the old moves already went into
    // the rule as input.
    movesCount = phase.moves;
    extraMovesToAddOnWinCount = phase.banked;
    if (phase.shownAdded > 0) {
      if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) ui->ShowMovesAddedWord(phase.shownAdded);
    }
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayGainMoves();
    showPuzzleParts();
    const Ref<BubbleManager> loaded = BubbleOf(currentBubbleToShoot);
    // A ball still waiting is carried into the new phase; only an empty cannon or a ball in flight
    // calls for a load.
    if (!loaded || loaded->isBeingShot) LoadBall(true, 0.2F, 0.1F);
    showMovesAndArrows();
    return;
  }

  if (ABManager::_FeverConfigSettings().FeverEnabled)
    shootAngleLimit = ABManager::_FeverConfigSettings().ShootAngleLimit;
  const DynamicDifficultyConfig& difficulty = ABManager::_DynamicDifficulty();
  StartMovesRule start{.movesBefore = movesCount,
                       .shotsCount = level.shotsCount,
                       .isDynamicDifficulty = difficulty.dynamicDifficultyEnabled,
                       .isExempt = isPuzzle || game->isUseSpecificLevel || level.isBWLevel,
                       .isUseConfigShotsCountValues = difficulty.isUseConfigShotsCountValues,
                       .configShotsCount = level.configShotsCount};
  // Asked for only where the difficulty rule applies; on exempt levels the field keeps its
  // default.
  if (start.isDynamicDifficulty && !start.isExempt) start.movesToDeduct = game->GetDynamicDifficultyMovesToDeduct();
  movesCount = MovesAtLevelStart(start);
  if (cannonSwitchBallNewBtn) cannonSwitchBallNewBtn->SetActive(ABManager::_MutationConfigSettings().MutationEnabled);
  ResetNeroXP();
  showPuzzleParts();
  // The markers serve as layout guides. Hidden, they still give LoadBall their positions and
  // scales.
  for (int slot = 0; slot <= kSlots; ++slot) {
    if (const Ref<Node> marker = SlotMarker(slot)) marker->SetActive(false);
  }
  // Taken before MakeCameraAnimation, so the limiter is measured through the camera as it stands
  // now.
  TakeShotLimiterScreenPosition();
  if (shotLimiter) shotLimiter->SetActive(false);
  MakeCameraAnimation(false);
  if (const Ref<NeroOrbTutorialManager> tutorial = NeroOrbTutorialManager::Instance) {
    tutorial->InitNeroOrbTutorialManager();
  }
  LoadBall(true, 0.2F, 0.1F);
  showMovesAndArrows();
}

// Does nothing while a ball waits in the cannon, so repeated requests do not stack up balls. The
// two times are the seconds a queued ball takes to move up and the delay before empty slots are
// refilled.
void CannonManager::LoadBall(bool isLoadNextBall, float nextBallToCurrentSpeed, float loadNextBallDelay) {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!game || !grid) return;
  const bool isBonus = game->gameState == GameState::Bonus;
  // Outside the bonus stage the Tap mode has no loaded ball, so it leaves before any reference is
  // cleared.
  if (game->_ControlMode == ControlMode::Tap && !isBonus) return;
  const Ref<BubbleManager> loaded = BubbleOf(currentBubbleToShoot);
  if (loaded && !loaded->isBeingShot) return;
  // Cleared before the possible wait, so swaps find no loaded ball meanwhile. Only the reference
  // is dropped; a ball in flight is not destroyed.
  currentBubbleToShoot = nullptr;
  currentBubbleToShootManager = nullptr;
  // Stopping the earlier wait leaves one pending load however many requests arrive, with the
  // arguments of the last. The bonus stage loads without waiting.
  if (delayShotCounter > 0 && !isBonus) {
    delayShotCounterCR.Stop();
    delayShotCounterCR =
        StartRoutine(WaitForDelayShotCounter(isLoadNextBall, nextBallToCurrentSpeed, loadNextBallDelay));
    return;
  }
  grid->ResetDelayBetweenBridges();
  const bool isPuzzle = game->isPuzzleLevel;
  const Vec3 loadedPlace = currentBallPosition->Position();
  const float loadedScale = currentBallPosition->LocalScale().x;
  // The party ball goes ahead of the queue, whose balls keep their slots for the following load.
  // The flag is cleared so that one full charge gives one ball.
  if (isLoadNeroOrb) {
    if (!isBonus) {
      if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayNeroGenerated();
    }
    isLoadNeroOrb = false;
    currentBubbleToShoot = CreateABubble(loadedPlace, loadedScale, true, BubbleType::NERO_ORB, false);
    if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) {
      bar->ShowHideNeroOrbFiller(false);
    }
  } else {
    // Puzzle levels take the slot whose fixed colour the grid asks for. With the default colours,
    // RED gives slot 3; a colour that no slot has leaves slot 2, and if two slots shared a colour
    // the higher number would win.
    int slot = 2;
    if (isPuzzle && !isBonus) {
      const BubbleType wanted = grid->GetRandomNearRowBubbleColor();
      for (int s = 1; s <= kSlots; ++s) {
        if (SlotFixedType(s) == wanted) slot = s;
      }
    }
    // A reference to the slot field: emptying it below is what makes the refill step see a gap.
    Ref<Node>& candidate = SlotBall(slot);
    if (candidate) {
      currentBubbleToShoot = candidate;
      candidate = nullptr;
      MoveBallToSlot(currentBubbleToShoot, currentBallPosition, nextBallToCurrentSpeed);
    } else {
      // Off puzzle levels BLUE is only a placeholder, since an unforced ball gets its colour from
      // startingBubbles or the grid.
      currentBubbleToShoot = CreateABubble(loadedPlace, loadedScale, false, BubbleType::BLUE, isPuzzle);
    }
  }
  currentBubbleToShootManager = BubbleOf(currentBubbleToShoot);

  if (isLoadNextBall) {
    // Slot 2 takes the literal BLUE as its forced kind; it is default2ndType's default too.
    std::vector<int> refills;
    // Gaps are listed after the loaded ball has left its slot. A puzzle load that took slot 3 from
    // a full queue gives the list {3}; an ordinary load that took slot 2 gives {2}.
    if (!secondBubbleToShoot) refills.push_back(2);
    if (isPuzzle) {
      for (const int s : {1, 3, 4}) {
        if (!SlotBall(s)) refills.push_back(s);
      }
    }
    for (const int s : refills) {
      // The slot is captured by number and looked up when the delay ends, so the callback sees
      // what the slot holds then.
      After(loadNextBallDelay, [this, s, isPuzzle] {
        Ref<Node>& ball = SlotBall(s);
        const Ref<Node> marker = SlotMarker(s);
        // A swap or another load may have filled it meanwhile; never drop a ball.
        if (ball || !marker) return;
        const BubbleType kind = s == 2 ? BubbleType::BLUE : SlotFixedType(s);
        ball = CreateABubble(marker->Position(), marker->LocalScale().x, false, kind, isPuzzle);
      });
    }
  }
  // Puzzle slots have fixed colours and are not recoloured. This comes before the aim line and the
  // spots are coloured, because it may change the kind of the loaded ball.
  if (!isPuzzle) CheckUselessBubbles();
  if (projectileLogic && currentBubbleToShootManager) {
    projectileLogic->SetDotsColor(currentBubbleToShootManager->myLineRendererColor);
  }
  // Placement markers wear the colour of the ball they would take.
  if (GridManager::Instance) GridManager::Instance->UpdateSpotsColor(GetCurrentBubbleToShootColor());
}

Routine CannonManager::WaitForDelayShotCounter(bool isLoadNextBall, float nextBallToCurrentSpeed,
                                               float loadNextBallDelay) {
  // One effect can start another just after the count reaches 0. The extra frame and the second
  // test catch that: a count of 0 that is back at 1 a frame later still holds the load.
  co_await Until([this] { return delayShotCounter == 0; });
  co_await NextFrame();
  co_await Until([this] {
    const Ref<GridManager> grid = GridManager::Instance;
    const bool isGhostBusy = grid && (grid->isGhostMoving || grid->ghostCalculatingPath);
    return !isGhostBusy && delayShotCounter == 0;
  });
  // In the main menu the request is kept waiting. In any other state but InGame it is then
  // dropped, and a later LoadBall call has to bring the ball.
  co_await Until([] { return !IsState(GameState::MainMenu); });
  if (IsState(GameState::InGame)) LoadBall(isLoadNextBall, nextBallToCurrentSpeed, loadNextBallDelay);
}

// Makes a ball that grows at the given place, ready for the cannon. Returns an empty reference
// when a manager or template is absent, so callers must accept a slot that stays empty.
Ref<Node> CannonManager::CreateABubble(Vec3 position, float finalScale, bool isSpecial, BubbleType specialType,
                                       bool isForcedType) {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!game || !grid) return {};
  const Quat rotation = actualCannon ? actualCannon->Rotation() : kNoRotation;
  BubbleType kind = specialType;
  const Template* source = nullptr;
  bool isZeroRotation = false;
  if (isSpecial) {
    source = SpecialTemplate(*game, specialType);
    isZeroRotation = source != nullptr;
    // An unlisted special kind becomes a bomb and keeps the barrel's rotation; listed kinds are
    // set upright below.
    if (source == nullptr) source = &game->bombBall;
  } else {
    // The level's opening balls win even over a forced kind. With {RED, GREEN} waiting and BLUE
    // forced, the ball is RED and {GREEN} remains for the next call.
    if (!grid->startingBubbles.empty()) {
      kind = grid->startingBubbles.front();
      grid->startingBubbles.erase(grid->startingBubbles.begin());
    } else if (!isForcedType) {
      kind = grid->GetRandomNearRowBubbleColor();
    }
    const auto found = game->bubblesDictionary.find(kind);
    if (found == game->bubblesDictionary.end()) {
      Log::Error("No ball template for kind {}", static_cast<int>(kind));
      return {};
    }
    source = &found->second;
  }
  if (source == nullptr || !*source) return {};
  const Ref<Node> ball = Instantiate(*source, position, rotation, myBubblesParent);
  // The ball was made with the barrel's world rotation; this aligns it with its parent instead.
  if (isZeroRotation) ball->SetLocalRotation(kNoRotation);
  const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
  if (bubble) {
    bubble->SwitchToCannonBubbleTag();
    bubble->SwitchToCannonBubbleLayer();
    bubble->SwitchToHighPolyModelForCannon();
    bubble->SwitchToCannonBubbleRbStats();
    // The link is cleared before the component it could point to is removed just below.
    bubble->myGridMember = nullptr;
  }
  if (const Ref<GridMember> member = ball->Get<GridMember>()) RemoveComponentNow(member);
  ball->Add<Hitter>()->connectedBubbleManager = bubble;
  // Read from the ball itself where possible, since the bomb fallback can make a kind other than
  // the one requested. Fireballs and steel balls get no BounceManager.
  const BubbleType madeKind = bubble ? bubble->myBubbleType : kind;
  if (madeKind != BubbleType::FIREBALL && madeKind != BubbleType::STEELBALL) {
    ball->Add<BounceManager>()->connectedBubbleManager = bubble;
  }
  if (!isSpecial && ABManager::_FeverConfigSettings().FeverEnabled && FeverManager::Instance) {
    FeverManager::Instance->AssignBubbleTrails(bubble);
  }
  ball->SetActive(true);
  // Starts at nothing and grows to finalScale, so the scale read during the first 0.2 seconds is
  // not the final one.
  ball->SetLocalScale(0);
  Tween(ball).Scale(finalScale, kBallGrowSeconds).Ease(Ease::OutBack);
  return ball;
}

// Works in local coordinates, so the ball's parent and the marker's parent must share the same
// frame.
void CannonManager::MoveBallToSlot(Ref<Node> ball, Ref<Node> slot, float seconds) {
  if (!ball || !slot) return;
  Tween(ball).LocalMove(slot->LocalPosition(), seconds).Ease(Ease::OutBack);
  Tween(ball).Scale(slot->LocalScale().x, seconds).Ease(Ease::OutBack);
}

// Ordinary levels exchange the two balls. Puzzle levels destroy the loaded ball and grow a new one
// in the clicked slot: clicking 3 loads its ball and refills slot 3 with its fixed colour, unless
// startingBubbles still has entries.
void CannonManager::OnClickSwitchBall(int clickedBallNumber) {
  if (clickedBallNumber < 1 || clickedBallNumber > kSlots) return;
  const Ref<BubbleManager> loaded = BubbleOf(currentBubbleToShoot);
  Ref<Node>& slot = SlotBall(clickedBallNumber);
  // Refused while effects are pending, while a booster is in use or once the loaded ball has been
  // fired, since that ball must not be pulled back into the queue.
  if (!IsState(GameState::InGame) || delayShotCounter != 0 || !isCanShoot || !loaded || isSpecialBubbleInUse || !slot ||
      loaded->isBeingShot) {
    return;
  }
  if (const Ref<SwapBallTutorialManager> tutorial = SwapBallTutorialManager::Instance) tutorial->SwapPressed();
  PlayHaptic();
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlaySwitch();

  // Kept aside because the next assignment overwrites the field.
  const Ref<Node> oldLoaded = currentBubbleToShoot;
  currentBubbleToShoot = slot;
  const bool isPuzzle = IsPuzzle();
  if (isPuzzle) {
    Destroy(oldLoaded);
    slot = nullptr;
  } else {
    slot = oldLoaded;
  }
  currentBubbleToShootManager = BubbleOf(currentBubbleToShoot);
  MoveBallToSlot(currentBubbleToShoot, currentBallPosition, kSlotMoveSeconds);
  if (currentBubbleToShootManager && projectileLogic) {
    projectileLogic->SetDotsColor(currentBubbleToShootManager->myLineRendererColor);
  }
  if (GridManager::Instance) GridManager::Instance->UpdateSpotsColor(GetCurrentBubbleToShootColor());
  const Ref<Node> marker = SlotMarker(clickedBallNumber);
  if (slot) {
    MoveBallToSlot(slot, marker, kSlotMoveSeconds);
  } else if (marker) {
    slot = CreateABubble(marker->Position(), marker->LocalScale().x, false, SlotFixedType(clickedBallNumber), isPuzzle);
  }
}

// Hides balls by sliding them below their markers, not by switching them off.
void CannonManager::ShowHideNormalBubbles(bool isShow) {
  for (int slot = 0; slot <= kSlots; ++slot) {
    const Ref<Node> ball = slot == 0 ? currentBubbleToShoot : SlotBall(slot);
    const Ref<Node> marker = SlotMarker(slot);
    const Ref<BubbleManager> bubble = BubbleOf(ball);
    // A ball on its way to the grid or the gauge stays where it is and keeps its collider.
    if (!ball || !marker || (bubble && bubble->isBeingShot)) continue;
    const Ref<CircleCollider2D> collider = bubble ? bubble->myCircleCollider : Ref<CircleCollider2D>();
    // Off at once in both directions; only a finished show move turns it on again, so a moving or
    // hidden ball has no active collider.
    if (collider) collider->SetEnabled(false);
    // Measured from the marker, not from the ball, so hiding twice does not sink it further: with
    // the marker at height 0 both calls end at -4.
    const Vec3 place = marker->LocalPosition() - Vec3(0, isShow ? 0 : kHiddenDrop, 0);
    Tween(ball).LocalMove(place, kHideMoveSeconds).Ease(Ease::OutBack).OnComplete([collider, isShow] {
      if (collider && isShow) collider->SetEnabled(true);
    });
  }
}

void CannonManager::CheckUselessBubbles() {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  const GeneralSettingsConfig& settings = ABManager::_GeneralSettingsConfig();
  if (!settings.isRemoveUselessBubblesLogic || !game || !grid || !grid->bubblesParent) return;
  if (grid->bubblesParent->ChildCount() > settings.maxthresholdToApplyUselessBubblesLogic) return;
  if (game->gameState != GameState::InGame) return;
  std::vector<BubbleColors> onGrid;
  for (const auto& child : grid->bubblesParent->ChildView()) {
    if (const Ref<BubbleManager> bubble = child->Get<BubbleManager>()) {
      onGrid.push_back({bubble->myFirstColor, bubble->mySecondColor});
    }
  }
  const std::vector<BubbleType> live = LiveCannonColors(onGrid, game->bubblesAvailableForCannon);
  // With no live colour the balls keep theirs; the random pick below also needs a list that is not
  // empty.
  if (live.empty()) return;
  // Only these two places are checked, which covers ordinary levels; LoadBall does not call this
  // on puzzle levels.
  for (const Ref<Node>& ball : {currentBubbleToShoot, secondBubbleToShoot}) {
    const Ref<BubbleManager> bubble = BubbleOf(ball);
    // The party ball is not replaced by a colour. It can sit in slot 2 as well, after a swap.
    if (!bubble || bubble->myBubbleType == BubbleType::NERO_ORB) continue;
    if (std::find(live.begin(), live.end(), bubble->myBubbleType) != live.end()) continue;
    // The upper bound is exclusive. Each ball draws on its own, so both may end up with the same
    // colour.
    bubble->SwitchBubbleType(live[Random::Range(0, Count(live))]);
  }
}

void CannonManager::UpdateCannonFevers(float trail1Intensity, float trail2Intensity) {
  for (const Ref<Node>& ball : {currentBubbleToShoot, secondBubbleToShoot}) {
    const Ref<BubbleManager> bubble = BubbleOf(ball);
    if (!bubble || bubble->isBeingShot || bubble->isSpecialBubble) continue;
    bubble->UpdateMyFeverTrailsIntensities(trail1Intensity, trail2Intensity);
  }
}

bool CannonManager::CheckIfBubbleIsBooster(BubbleType kind) { return IsBoosterBall(kind); }

Color CannonManager::GetCurrentBubbleToShootColor() const {
  const Ref<BubbleManager> bubble = BubbleOf(currentBubbleToShoot);
  if (!bubble) {
    Log::Info("color is white");
    return kWhite;
  }
  const Gradient& gradient = bubble->myLineRendererColor;
  return gradient.keys.empty() ? kWhite : gradient.keys.front().color;
}

// A surplus -1 at 0 is lost and not owed: after it, the next +1 gives 1 and blocks loading as
// usual.
void CannonManager::ModifyDelayShotCounter(int val) { delayShotCounter = std::max(0, delayShotCounter + val); }

// The count has no floor here, so a further deduction at 0 gives -1. Every call that ends at 0 or
// below restarts the lose check, which keeps a single one running.
void CannonManager::DeductMoveCount() {
  --movesCount;
  if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) ui->UpdateMovesText(movesCount);
  if (movesCount > 0) return;
  _loseCheck.Stop();
  _loseCheck = StartRoutine(WaitAndCheckLose());
}

// Leaves a lose check that is already running alone.
void CannonManager::AddMoreMovesRevive(int val) {
  movesCount += val;
  if (const Ref<InGameUIManager> ui = InGameUIManager::sharedInstance) ui->UpdateMovesText(movesCount);
}

void CannonManager::ShowHideRainbowBall(bool isShow) {
  if (rainbowBall) rainbowBall->SetActive(isShow);
}

void CannonManager::ShowHideArrowsParent(bool isShow) {
  if (switchArrowsParent2) switchArrowsParent2->SetActive(isShow);
  if (!IsPuzzle()) return;
  for (const Ref<Node>& arrows : {switchArrowsParent1, switchArrowsParent3, switchArrowsParent4}) {
    if (arrows) arrows->SetActive(isShow);
  }
}

void CannonManager::CreateConfetti() {
  if (winConfetti.size() < 2 || !winConfetti[1]) return;
  const Ref<Node> original = winConfetti[1];
  // The original stays in place for further calls; each copy is destroyed after 4 seconds.
  const Ref<Node> copy = Duplicate(original, original->Parent());
  copy->SetLocalPosition(original->LocalPosition());
  copy->SetActive(true);
  // Children have their own active flags, so switching on the copy alone would leave inactive ones
  // hidden.
  for (const Ref<Node> child : copy->Children()) child->SetActive(true);
  Destroy(copy, kConfettiSeconds);
}

void CannonManager::ResetNeroXP() {
  currentNeroXP = 0;
  if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance) {
    bar->UpdateNeroFill(0, false);
    bar->ShowHideNeroOrbFiller(true);
  }
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || !game->_LevelInfo) return;
  const LevelInfo& level = *game->_LevelInfo;
  // The +1 makes the upper end reachable. With a fill count of 10, a lower bound of 2 and an upper
  // bound of 3, k runs from 8 to 13; at 20 a pop, k = 10 needs 200.
  const int k = Random::Range(level.neroOrbFillCount - level.neroOrbLowerBound,
                              level.neroOrbFillCount + level.neroOrbUpperBound + 1);
  neroOrbXPNeeded = xpPerPoppedbubble * static_cast<float>(k);
  // Four sacrificed bubbles fill the whole charge; a need of 200 makes each worth 50.
  xpPerSacrificedBubble = neroOrbXPNeeded * 0.25F;
}

void CannonManager::AddNeroXP(float val, bool isLoadBallAfterUpdating) {
  // A full charge takes no more, so the flag and the extra move are granted once per filling. This
  // exit also skips the requested load.
  if (currentNeroXP >= neroOrbXPNeeded) return;
  currentNeroXP += val;
  if (const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance; bar && neroOrbXPNeeded > 0) {
    // The last step may overshoot: 590 + 20 of 600 passes a ratio slightly above 1 to the bar.
    bar->UpdateNeroFill(currentNeroXP / neroOrbXPNeeded, true);
  }
  if (currentNeroXP >= neroOrbXPNeeded) {
    isLoadNeroOrb = true;
    // Firing the party ball then costs nothing in the end.
    AddMoreMovesRevive(1);
  }
  // If a ball is still waiting in the cannon this changes nothing, and a full charge brings the
  // party ball at the next load that goes through.
  if (isLoadBallAfterUpdating) LoadBall(true, 0.2F, 0.1F);
}

void CannonManager::BubblePoppedForNero() {
  const Ref<GameManager> game = GameManager::Instance;
  // Pops only add charge; the false leaves loading to other callers.
  if (game && game->GetIsNeroAvailable()) AddNeroXP(xpPerPoppedbubble, false);
}

}  // namespace popcomb
