/*
 * Keeps sliding blocks above the cannon and copies the falling balls that cross them. The spawner
 * hangs the blocks under the cannon and brings new ones when its list is empty. A block's first
 * catch starts a watch that ends when no falling body is left in the checked area; a draw then
 * decides whether the block stays or goes back to the spawner to be hidden. Copies are added to
 * the grid's falling count, which also limits further copying.
 */
#include "shooting/multiplier_manager.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "play/game_state.h"
#include "ports/capture_mode.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/collector_rules.h"
#include "shooting/field_layers.h"

namespace popcomb {

namespace {

constexpr double kGrowDelay = 0.5;
constexpr float kGrowSeconds = 0.2F;
constexpr float kShrinkSeconds = 0.2F;
constexpr float kSpreadMin = 0.2F;
constexpr float kSpreadMax = 1;
constexpr float kCopyJitterY = 0.15F;
constexpr float kStayFactorStep = 0.1F;
constexpr int kMaxMultiplierId = 9999;

// The capture manager while the level flow's capture switch is on.
Ref<ICaptureMode> CaptureModeOfTheLevel() {
  const Ref<GameManager> game = GameManager::Instance;
  return Ports::ActiveCaptureMode(game && game->isCPIMODE);
}

bool IsBonusStage() {
  const Ref<GameManager> game = GameManager::Instance;
  return game && game->gameState == GameState::Bonus;
}

}  // namespace

void MultiplierSpawnerManager::OnWake() {
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void MultiplierSpawnerManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MultiplierSpawnerManager::InitMultiplierSpawnerManager() {
  // The remote switch is checked here and not in CreateMultiplier, which HideCurrentMultiplier
  // calls directly for a refill.
  if (!ABManager::RemoteSettingsConfig().Multipliers) return;
  CreateMultiplier();
}

void MultiplierSpawnerManager::CreateMultiplier() {
  if (IsBonusStage() || !blockTemplate || spawnersProbabilitiesArray.empty()) return;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon) return;
  // The number of tries is bounded, so a block that never reaches the list can't keep the loop
  // running.
  for (int tries = 0; tries < amountOfMultipliersToSpawn; ++tries) {
    const int shown = static_cast<int>(currentShownMultipliers.size());
    if (shown >= amountOfMultipliersToSpawn) break;
    // With two blocks, the first goes to 2.5 and the second to 3.5 by default. The break above
    // keeps the index below 2.
    const float y = amountOfMultipliersToSpawn == 2 ? localYInsideCannonFor2Multipliers[static_cast<size_t>(shown)]
                                                    : localYInsideCannon;
    const Ref<Node> block = Instantiate(blockTemplate, cannon->node);
    block->SetLocalPosition({0, y, 0});
    const Ref<MultiplierManager> multiplier = block->Get<MultiplierManager>();
    if (!multiplier) continue;
    // The upper bound is left out of a whole-number draw, so the result is a valid index. A list
    // of 2, 2, 3 gives a 2 in two draws out of three.
    const int drawn = Random::Range(0, static_cast<int>(spawnersProbabilitiesArray.size()));
    int value = spawnersProbabilitiesArray[static_cast<size_t>(drawn)];
    // Capture footage may fix the blocks' values in order.
    if (const Ref<ICaptureMode> capture = CaptureModeOfTheLevel())
      value = capture->TakeNextMultiplier().value_or(value);
    multiplier->InitMultiplierManager(value, isPauseOnTriggerMultiplier);
    currentShownMultipliers.push_back(multiplier);
  }
}

void MultiplierSpawnerManager::HideCurrentMultiplier(Ref<MultiplierManager> block) {
  // The block leaves the list before the check for an empty one, and references to blocks already
  // gone are swept out as well. When one of a pair goes, the other still fills the list, so no
  // refill comes until both are used.
  std::erase(currentShownMultipliers, block);
  if (block) block->DestroyMe();
  std::erase_if(currentShownMultipliers, [](const Ref<MultiplierManager>& shown) { return !shown; });
  if (currentShownMultipliers.empty()) CreateMultiplier();
}

void MultiplierSpawnerManager::HideAllMultipliers() {
  for (const Ref<MultiplierManager>& block : currentShownMultipliers) {
    if (block) block->DestroyMe();
  }
  // Unlike HideCurrentMultiplier, this brings no new blocks.
  currentShownMultipliers.clear();
}

void MultiplierManager::InitMultiplierManager(int val, bool isPause) {
  const Ref<GridManager> grid = GridManager::Instance;
  myContactFilter =
      grid && grid->fallingBubbleLayer != 0 ? grid->fallingBubbleLayer : MaskOf(FieldLayer::kFallingBubble);
  isPauseOnTriggerMultiplier = isPause;
  maxFallingBubbles = kMaxFallingBubbles;
  maxFallingWithShadow = kMaxFallingWithShadow;
  // With no height the block can't be seen until the delayed tween grows it to full size.
  node->SetLocalScale({1, 0, 0});
  After(kGrowDelay, [this] { Tween(node).Scale(1, kGrowSeconds).Ease(Ease::OutBack); });
  // Balls are checked against this number in OnTriggerEnter, and the copies made there are given
  // it.
  multiplierID = Random::Range(0, kMaxMultiplierId + 1);
  myVal = val;
  if (myText) myText->text = "x" + std::to_string(myVal);
  if (grid && grid->RightWall) maxXpos = SlideLimit(grid->RightWall->Position().x, multiplierWidth);
  const float radius = CannonManager::Instance ? CannonManager::Instance->gridBubbleColliderRadius : 0.25F;
  m_boundX = MultiplierCopyBounds(multiplierWidth, radius);
}

void MultiplierManager::OnPhysicsStep() {
  if (_isPaused) return;
  const SlideStep step = SlideOneStep(node->Position().x, currentDirection.x, Time::Delta(), moveSpeed, maxXpos);
  const Vec3 position = node->Position();
  node->SetPosition({step.x, position.y, position.z});
  // The direction is kept for the next step, so a turn made by SlideOneStep lasts.
  currentDirection = {step.direction, 0, 0};
}

void MultiplierManager::OnTriggerEnter(Ref<Collider2D> other) {
  const Ref<GridManager> grid = GridManager::Instance;
  // The limit is tested before copying, so the count may end above it: at 199 falling, an x5 block
  // still brings it to 204.
  if (!grid || grid->currentFallingBubbles >= maxFallingBubbles) return;
  if (!other || !other->node->HasTag(FieldTag::kCannonBubble)) return;
  const Ref<BubbleManager> ball = other->node->GetInParents<BubbleManager>();
  // When Multiply refuses the ball, nothing is copied and the watch isn't started.
  if (!ball || !ball->Multiply(multiplierID)) return;
  TriggerTimer();
  if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayLightHaptic();
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayBubbleCollect();
  if (isCreateFXonMultiply) effect.Make(ball->myLineRendererColor.At(0), false);

  const Ref<Node> body = ball->node;
  const Ref<ICaptureMode> capture = CaptureModeOfTheLevel();
  // The ball shrinks before it is duplicated, so its copies come out at the same size. A scale of
  // 1 becomes 0.8, and 0.64 after a second block.
  if (!capture || capture->IsScaleDownOnSplit()) body->SetLocalScale(body->LocalScale() / kShrinkOnSplit);
  // Taken before the copies are added, so all copies of one ball get the same answer on shadows.
  const int fallingBefore = grid->currentFallingBubbles;
  // The ball itself isn't removed here, so an x3 block adds three to the count and four balls fall
  // on. The copies have to be counted because each leaves the count again at the kill line.
  grid->currentFallingBubbles += myVal;
  const Vec3 at = node->Position();
  for (int i = 0; i < myVal; ++i) {
    const float spread = Random::Range(kSpreadMin, kSpreadMax);
    const float dy = Random::Range(-kCopyJitterY, kCopyJitterY);
    const float x = MultiplierCopyX(at.x, i, spread, m_boundX);
    const Ref<Node> copy = Duplicate(body, body->Parent());
    copy->SetPosition({x, at.y + dy, at.z});
    copy->SetRotation(body->Rotation());
    if (const Ref<GridMember> member = copy->Get<GridMember>()) {
      // A copy falls as its body does, and leaves the falling count at the kill line; it was never part of the
      // grid, so it is not counted as a destroyed bubble.
      const Ref<GridMember> source = body->Get<GridMember>();
      member->state = source ? source->state : GridBubbleState::FALL;
      member->isCountedAsDestroyed = true;
      member->isChangedToFallingBubbleTag = source && source->isChangedToFallingBubbleTag;
      member->isMadeExplosionForce = true;
      member->startToFallPosition = copy->Position();
      member->SetEnabled(true);
    }
    const Ref<BubbleManager> copied = copy->Get<BubbleManager>();
    if (!copied) continue;
    if (fallingBefore > maxFallingWithShadow && copied->myHighPolyModel) copied->myHighPolyModel->castsShadows = false;
    // The copies appear at the block's own height, right where it could catch them again, so they
    // carry the id that Multiply is asked about.
    copied->SetIsMultiplierID(multiplierID);
  }
}

void MultiplierManager::TriggerTimer() {
  // Further balls of the same shot find the watch already running and start no second one.
  if (isTriggered) return;
  isTriggered = true;
  StartRoutine(WaitForShotEnd());
  if (isPauseOnTriggerMultiplier) _isPaused = true;
}

Routine MultiplierManager::WaitForShotEnd() {
  while (true) {
    // The pause comes before the look, so the area is first searched half a second after the
    // catch.
    co_await Seconds(kWatchPeriod);
    const Vec3 centre = node->Position();
    const Vec2 area = checkAreaSize;
    // The box follows the block's height but is centred on x 0, so the block's sideways slide
    // doesn't move it.
    if (Physics2D::OverlapBox({0, centre.y}, area, 0, myContactFilter).empty()) break;
  }
  ShotAlmostEnded();
}

void MultiplierManager::ShotAlmostEnded() {
  if (!isTriggered) return;
  const Ref<MultiplierSpawnerManager> spawner = MultiplierSpawnerManager::Instance;
  // Blocks shown in pairs all go after use, the last of a pair too, so that a new pair comes.
  const int atATime = spawner ? spawner->amountOfMultipliersToSpawn : 1;
  // The block's value, its pause setting and the number shown at a time all weigh in, beside the
  // random draw and a factor that falls with use.
  if (!IsUsedMultiplierKept(Random::Range(0.0F, 1.0F), incrementalProbailityFactor, myVal, isPauseOnTriggerMultiplier,
                            atATime)) {
    if (spawner) {
      // The spawner has to drop the block from its list, or the list would not empty and no new
      // block would come; a block without a spawner just removes itself.
      spawner->HideCurrentMultiplier(this);
    } else {
      DestroyMe();
    }
    return;
  }
  // A kept block is armed again for the next shot. Its factor goes from 1.5 to 1.4, then 1.3, one
  // step for each time it stays.
  isTriggered = false;
  incrementalProbailityFactor -= kStayFactorStep;
}

void MultiplierManager::DestroyMe() {
  // A grow tween still running would pull against the shrinking. The node is destroyed when the
  // shrink completes, 0.2 seconds later.
  KillTweens(node);
  Tween(node).Scale(0, kShrinkSeconds).Ease(Ease::OutBack).OnComplete([this] { Destroy(node); });
}

}  // namespace popcomb
