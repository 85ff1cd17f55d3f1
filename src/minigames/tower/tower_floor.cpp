/*
 * Builds a ring of bubbles from level data and resolves a ball that hits one of them. InitFloor
 * copies the kinds into bubbleTypes, LoadBubbles makes myBubbles from them, and ReOrderBubbles
 * moves each bubble to the spot of its index. That index is the slot and the list's size sets the
 * spacing, so an empty slot stays in the list as an empty ref. PopABubble starts a chain in the
 * grid, destroys the ball as a miss, or seats it through InsertABubble, whose routine can hold the
 * cannon back through the grid's action counter.
 */
#include "minigames/tower/tower_floor.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_game_manager.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_manager.h"
#include "minigames/tower/tower_rules.h"
#include "services/audio/audio_custom_manager.h"

namespace popcomb {
namespace {

constexpr float kGrowTime = 0.25F;
// Every sixth bubble sounds as it grows in, so a ring rises to a patter, not a roar.
constexpr int kGrowSoundEvery = 6;
constexpr int kMaxNameTag = 999;
// The floor's own below test looks this far around the point under the bubble.
constexpr float kBelowProbeRadius = 0.2F;
constexpr float kReseatScaleTime = 0.2F;
constexpr float kRingBubbleScale = 1;
// A marker, not a time: LoadBubbles compares for exactly this value, so another negative delay
// would not place the bubbles at once.
constexpr float kNoSpawnDelay = -1;

void PlayPop() {
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayPopSound();
}

// Passes false because these loads follow a shot, which makes the cannon speed the towers up.
void LoadNextBall() {
  if (const Ref<TowerCannonManager> cannon = TowerCannonManager::Instance) cannon->LoadCannonBall(false);
}

}  // namespace

void TowerFloor::InitFloor(Ref<TowerManager> tower, const std::vector<TowerTileData>& tiles, int heightIndex,
                           float spawnDelay) {
  // Set before LoadBubbles, because GetPositionByIndex takes the ring's radius from the tower and
  // falls back to 0 without one.
  currentConnectedTowerManager = tower;
  this->heightIndex = heightIndex;
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  node->SetPosition({0, grid->differenceBetweenTowerLevels * static_cast<float>(heightIndex), 0});
  bubbleTypes.clear();
  initialCountOfEmptySpots = 0;
  // Tiles beyond the tower's count are dropped and a short list is not padded: with 10 bubbles a
  // floor, 12 tiles give 10 slots and 8 tiles give 8. A negative count becomes 0 before the cast,
  // which would otherwise turn it into a huge size.
  const size_t slots = std::min(tiles.size(), static_cast<size_t>(std::max(0, tower->bubblesCountPerFloor)));
  for (size_t i = 0; i < slots; ++i) {
    bubbleTypes.push_back(tiles[i].BubbleType);
    if (tiles[i].BubbleType == BubbleType::EMPTY) ++initialCountOfEmptySpots;
  }
  LoadBubbles(spawnDelay);
  // The position above was set in world space; clearing the local z afterwards brings the floor to
  // its parent's depth and keeps the height.
  const Vec3 local = node->LocalPosition();
  node->SetLocalPosition({local.x, local.y, 0});
}

void TowerFloor::LoadBubbles(float spawnDelay) {
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  myBubbles.clear();
  for (size_t i = 0; i < bubbleTypes.size(); ++i) {
    const BubbleType kind = bubbleTypes[i];
    const Template* source = kind == BubbleType::EMPTY ? nullptr : grid->TemplateOf(kind);
    if (!source) {
      // An empty kind and a kind without a template both leave an empty entry, so the indices of
      // myBubbles stay in step with bubbleTypes.
      myBubbles.emplace_back();
      continue;
    }
    const Ref<Node> bubbleNode = Instantiate(*source, bubblesParent);
    const Ref<TowerBubbleManager> bubble = bubbleNode->Get<TowerBubbleManager>();
    myBubbles.push_back(bubble);
    bubble->InitTowerBubbleManager(static_cast<int>(i), Ref(this));
    bubbleNode->SetName(fmt::format("{}{}", bubbleNode->Name(), Random::Looks().Range(1, kMaxNameTag + 1)));
    if (spawnDelay == kNoSpawnDelay) continue;
    bubbleNode->SetLocalScale(0);
    const bool isSounding = i % kGrowSoundEvery == 0;
    // The bubbles grow one after another round the ring. With a spawnDelay of 0.5 and a step of
    // 0.1, bubble 6 starts at 1.1 seconds and sounds at 1.35, when its growth ends.
    Tween(bubbleNode)
        .Scale(1, kGrowTime)
        .Ease(Ease::OutBack)
        .Delay(grid->spawnTimeBetweenbubbles * static_cast<float>(i) + spawnDelay)
        .OnComplete([isSounding] {
          if (isSounding) PlayPop();
        });
  }
  // Placed only after the loop, since the spacing depends on the final size of myBubbles.
  ReOrderBubbles(false, 0);
}

// Empty slots count towards the ring's size, so a popped bubble leaves a gap and the others keep
// their places.
Vec3 TowerFloor::GetPositionByIndex(int index) const {
  const float radius = currentConnectedTowerManager ? currentConnectedTowerManager->radius : 0;
  return TowerSlotPosition(index, static_cast<int>(myBubbles.size()), radius);
}

void TowerFloor::ReOrderBubbles(bool isByTween, float animationDelay) {
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  for (size_t i = 0; i < myBubbles.size(); ++i) {
    const Ref<TowerBubbleManager>& bubble = myBubbles[i];
    if (!bubble) continue;
    const Vec3 spot = GetPositionByIndex(static_cast<int>(i));
    if (isByTween) {
      Tween(bubble->node).LocalMove(spot, grid->gridBubbleLerpToSpotTime).Delay(animationDelay);
    } else {
      bubble->node->SetLocalPosition(spot);
    }
  }
}

int TowerFloor::GetBubbleIndexInList(Ref<TowerBubbleManager> bubble) const {
  for (size_t i = 0; i < myBubbles.size(); ++i) {
    if (myBubbles[i] == bubble) return static_cast<int>(i);
  }
  return -1;
}

void TowerFloor::RemoveABubbleFromList(Ref<TowerBubbleManager> bubble) {
  const int index = GetBubbleIndexInList(bubble);
  // The slot is emptied, not erased: erasing it would shift the later bubbles and change the
  // spacing of the whole ring.
  if (index >= 0) myBubbles[static_cast<size_t>(index)] = {};
}

// Compares the kinds first. isLoadBall is read only when they match; a miss asks for the next ball
// in either case.
void TowerFloor::PopABubble(Ref<TowerBubbleManager> ball, Ref<TowerBubbleManager> hitBubble, bool isLoadBall) {
  Log::Info("*****Try PopABubble: {} {} {}", ball ? ball->node->Name() : "none",
            hitBubble ? hitBubble->node->Name() : "none", isLoadBall);
  if (!hitBubble || !ball) return;
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  if (ball->myBubbleType == hitBubble->myBubbleType) {
    int slot = -1;
    for (size_t i = 0; i < myBubbles.size(); ++i) {
      if (myBubbles[i] == hitBubble) slot = static_cast<int>(i);
    }
    if (slot < 0) {
      // A bubble this floor no longer holds cannot start a chain; the ball goes and the next one comes, free.
      ball->MakeDestructionEffect(true);
      Destroy(ball->node);
      if (isLoadBall) LoadNextBall();
      return;
    }
    grid->DestroyChainByDistance(hitBubble);
    // The ball pops with its chain; should it have bounced out of reach of the search, it pops all the same.
    if (!ball->isMarkedToBePopped) {
      ball->isMarkedToBePopped = true;
      ball->DelayedDestroy(0, true);
    }
    // While the grid counts the chain's pops as pending, the cannon turns this request into a
    // wait, so it can be made straight away.
    if (isLoadBall) LoadNextBall();
    return;
  }
  const int slot = GetBubbleIndexInList(hitBubble);
  // A hit bubble that has left the list gives no slot to seat the ball beside, so that case is a
  // miss even when wrong shots are normally seated.
  if (grid->isDestructOnWrongShot || slot < 0) {
    ball->MakeDestructionEffect(true);
    Destroy(ball->node);
    if (const Ref<TowerGameManager> flow = TowerGameManager::Instance) flow->WrongShotDone();
    LoadNextBall();
    return;
  }
  // The ball takes the hit bubble's slot and pushes that bubble one slot along.
  InsertABubble(ball, slot, true, true, false, false, true, 0, false);
}

RoutineHandle TowerFloor::InsertABubble(Ref<TowerBubbleManager> bubble, int index, bool isLoadBall, bool isPlaySFX,
                                        bool BubbleFromAbove, bool isReplaceInList, bool isReorderBubbles,
                                        float animationDelay, bool isBubbleShift) {
  return StartRoutine(InsertRoutine(bubble, index, isLoadBall, isPlaySFX, BubbleFromAbove, isReplaceInList,
                                    isReorderBubbles, animationDelay, isBubbleShift));
}

// The parameters are taken by value, since the routine still uses them after its waits, when the
// caller has long returned.
Routine TowerFloor::InsertRoutine(Ref<TowerBubbleManager> bubble, int index, bool isLoadBall, bool isPlaySFX,
                                  bool BubbleFromAbove, bool isReplaceInList, bool isReorderBubbles,
                                  float animationDelay, bool isBubbleShift) {
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  if (isPlaySFX) {
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayWaterDropSFX();
  }
  // The upper bound is one past the last slot, which means appending: in a ring of 10, an index of
  // 12 becomes 10.
  const int slot = std::clamp(index, 0, static_cast<int>(myBubbles.size()));
  if (!bubble) {
    const Template* source =
        grid->bubblesAvailableForCannon.empty() ? nullptr : grid->TemplateOf(grid->bubblesAvailableForCannon.front());
    if (source) {
      const Ref<TowerBubbleManager> made = Instantiate(*source, bubblesParent)->Get<TowerBubbleManager>();
      myBubbles.insert(myBubbles.begin() + slot, made);
      made->InitTowerBubbleManager(slot, Ref(this));
    }
  } else {
    if (BubbleFromAbove) {
      const int tag = Random::Looks().Range(0, 10000);
      // Keeps the cannon from loading while this bubble waits for the space below it to clear.
      ++grid->actionHappeningCounter;
      Log::Info("TowerGridManager.Instance.actionHappeningCounter ++:{}", tag);
      co_await Until([this, bubble] { return !bubble || !isThereBubbleBelowMe(bubble); });
      // Lowered before the check for a vanished bubble; leaving with the counter still raised
      // would keep the cannon waiting for good.
      --grid->actionHappeningCounter;
      Log::Info("TowerGridManager.Instance.actionHappeningCounter --:{}", tag);
      if (!bubble) co_return;
    }
    // Replacing needs an existing slot; an index at the list's end has none, so the bubble is
    // appended instead.
    if (isReplaceInList && slot < static_cast<int>(myBubbles.size())) {
      myBubbles[static_cast<size_t>(slot)] = bubble;
    } else {
      myBubbles.insert(myBubbles.begin() + slot, bubble);
    }
    bubble->node->SetParent(bubblesParent);
    // From here the ring's tweens and its parent move the bubble, no longer its own velocity or
    // gravity.
    if (bubble->myRigidbody3D) bubble->myRigidbody3D->SetType(BodyType::Kinematic);
    // With a floor set, the next ball's hitter treats this one as a seated bubble and not as a
    // loose ball to ignore.
    bubble->currentConnectedFloor = Ref(this);
    // A ball seated in the ring settles from its cannon size back to the ring's, the templates' scale of 1.
    if (!grid->isDestructOnWrongShot) Tween(bubble->node).Scale(kRingBubbleScale, kReseatScaleTime);
  }
  // Inserting at slot 4 with slot 7 empty moves old slots 4 to 6 up to 5 to 7, and slots from 8 on
  // stay put. If only slot 1 is empty, its removal draws the new bubble back to slot 3 and the one
  // it pushed returns to 4. With no empty slot the ring grows by one.
  if (!isReplaceInList) {
    // The ring keeps its slot count: an empty slot after the new one goes, else one before it.
    bool isRemoved = false;
    for (size_t i = static_cast<size_t>(slot) + 1; i < myBubbles.size() && !isRemoved; ++i) {
      if (!myBubbles[i]) {
        myBubbles.erase(myBubbles.begin() + static_cast<std::ptrdiff_t>(i));
        isRemoved = true;
      }
    }
    for (int i = slot - 1; i >= 0 && !isRemoved; --i) {
      if (!myBubbles[static_cast<size_t>(i)]) {
        myBubbles.erase(myBubbles.begin() + i);
        isRemoved = true;
      }
    }
  }
  // Runs after the removal above, as both the indices and the ring's size must be final before
  // spots are worked out.
  if (isReorderBubbles) ReOrderBubbles(true, animationDelay);
  if (isBubbleShift && bubble) {
    // The target comes from myIndex, not from `slot`, so the caller has to set it before asking
    // for a shift.
    Tween(bubble->node)
        .LocalMove(GetPositionByIndex(bubble->myIndex), grid->gridbubbleShiftTime)
        .Ease(grid->gridBubbleShiftEase);
  }
  if (isLoadBall) LoadNextBall();
  co_await NextFrame();
}

bool TowerFloor::isThereBubbleBelowMe(Ref<TowerBubbleManager> bubble) const {
  if (!bubble) return false;
  const Ref<TowerGridManager> grid = TowerGridManager::Instance;
  const Vec3 probe = bubble->node->Position() - Vec3{0, grid->bubbleAboveDistance, 0};
  // Looked up from the bubble, not from this floor: during the wait in InsertRoutine the bubble
  // still hangs under its former parent.
  const Ref<TowerManager> tower = bubble->node->GetInParents<TowerManager>();
  for (const Ref<Collider3D>& collider :
       Physics3D::OverlapSphere(probe, kBelowProbeRadius, grid->gridBubblesLayermask)) {
    const Ref<TowerBubbleManager> other = collider->node->GetInParents<TowerBubbleManager>();
    // The probe can also reach the bubble itself or a neighbouring tower's bubbles, and neither
    // may hold it up.
    if (other && other != bubble && collider->node->GetInParents<TowerManager>() == tower) return true;
  }
  return false;
}

}  // namespace popcomb
