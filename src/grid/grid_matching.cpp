// The match rule: the cluster a shot completes, what explosives and forced removals take with it, the cascade of
// pops, and what happens to the bubbles around it. It always hands over to the ceiling check.
#include <algorithm>
#include <deque>

#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/fever_manager.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// A rocket's pending effect lasts this many cascade steps.
constexpr float kRocketPendingSteps = 10;
// A mutation wave staggers its bubbles by at most this much.
constexpr float kMaxMutationStagger = 0.5F;
// Every this many mutations of the first wave the mutate note climbs.
constexpr int kMutationNoteEvery = 8;
// A floating grid's shot is joined to its body this long after it lands.
constexpr double kFloatingJoinDelay = 0.01;

// Moves the cannon's delayed-shot counter. Every +1 made here is paired with a later -1, from a
// timer or at the end of RunRecursion; a path that skips its -1 would leave the counter too high.
void ModifyPending(int val) {
  if (CannonManager::Instance) CannonManager::Instance->ModifyDelayShotCounter(val);
}

// An empty cell gives a null node, which becomes a null bubble here, so callers have one result to
// test instead of two.
Ref<BubbleManager> BubbleOf(Ref<Node> bubble) { return bubble ? bubble->Get<BubbleManager>() : Ref<BubbleManager>(); }

Ref<GridMember> MemberOf(Ref<Node> bubble) { return bubble ? bubble->Get<GridMember>() : Ref<GridMember>(); }

}  // namespace

// The working state of one DestroyChain call. It is built fresh each time and dies with the call,
// so whatever a timer needs later has to be copied out of it.
struct GridManager::Chain {
  Ref<GridMember> shot;
  bool hasForcedList = false;
  std::vector<Ref<GridMember>> forced;
  // Lifts a count below three to three in step 9, and lets ice break whatever the number of
  // falling bubbles. Step 4 and the blasts can turn it on even when the caller passed false.
  bool isForce = false;
  bool isSpawn = false;
  bool isCheckExplosives = false;
  bool isPush = false;
  // May hold a bubble more than once.
  std::vector<Ref<Node>> popQueue;
  // Counts additions to popQueue, repeats included, and decides in step 9. It is not lowered when
  // step 5 empties the queue, nor raised by FeverSweep, so it can differ from the queue's size.
  int k = 0;
  std::vector<Ref<GridMember>> explosives;
  // Pending explosives that a blast reached. They stay out of popQueue and become the forced list
  // of a follow-up DestroyChain.
  std::vector<Ref<GridMember>> recursion;
  std::vector<Ref<BubbleManager>> iced;
  std::vector<Ref<BubbleManager>> clouds;
  std::vector<Ref<BubbleManager>> clones;
  // Border cells of the cluster, gathered on mutation levels only and used when the count falls
  // short in step 9.
  std::vector<GridSpot> mutationCandidates;
  // World heights of the bubbles handled by PopChain, passed on to the ceiling check.
  float highest = 0;
  float lowest = 0;
  int numberOfBridgingBalls = 0;
};

// Each of the three explosive kinds has its own pending flag; any other kind, or a member without
// a bubble, gives false. The blasts use this to send a hit to the recursion list instead of
// popping it.
bool GridManager::IsExplosiveAndPendingGridBubble(Ref<GridMember> member) const {
  if (!member || !member->connectedBubbleManager) return false;
  const Ref<BubbleManager> bubble = member->connectedBubbleManager;
  switch (bubble->myBubbleType) {
    case BubbleType::MINI_BOMB: return bubble->isMiniBombPendingExplosion;
    case BubbleType::LINE_BURST: return bubble->isLineBurstPendingExplosion;
    case BubbleType::FIRE_ARROW: return bubble->isFireArrowPendingExplosion;
    default: return false;
  }
}

// Strips what sits on the bubble, then starts its pop. It does not touch the grid, so PopChain
// empties the cell first. A member without a bubble skips the stripping but still pops.
void GridManager::PopABubble(Ref<GridMember> member, int orderOfPop, int numberOfBridgingBalls) {
  if (!member) return;
  const Ref<BubbleManager> bubble = member->connectedBubbleManager;
  if (bubble) {
    if (bubble->isUseMySpecialPower && bubble->isCountForPartyBall && CannonManager::Instance) {
      CannonManager::Instance->BubblePoppedForNero();
    }
    // Fairies take off from a bubble that pops with its power; a forced row clear leaves them on it.
    if (bubble->isUseMySpecialPower) bubble->SetIsFairies(false);
    bubble->SetIsBirds(false);
    bubble->SetIsSpiderWeb(false);
    bubble->SetIsBat(false);
    bubble->SetIsCloud(false);
  }
  member->Pop(orderOfPop, numberOfBridgingBalls, 0);
}

// Runs either for a shot, whose cluster is filled from its cell, or for a forced list without a
// shot. All removals gather in one queue first, and only then does the count decide between
// popping and mutating. Explosives hit on the way start another call later through RunRecursion.
void GridManager::DestroyChain(Ref<GridMember> hitterBubble,
                               const std::vector<Ref<GridMember>>* listOfBubblesToForceRemove,
                               bool isForceDestroyTouchedBubble, bool isSpawnBallAtEnd, bool isCheckExplosivesInRange,
                               bool isMakePushAnimation) {
  const Ref<GameManager> game = GameManager::Instance;
  const bool isPhysics = game && game->_LevelInfo && game->_LevelInfo->isLevelPhysicsBased;
  const bool isMutation = game && game->_LevelInfo && game->_LevelInfo->isMutationLevel;
  Chain chain;
  chain.shot = hitterBubble;
  chain.hasForcedList = listOfBubblesToForceRemove != nullptr;
  if (listOfBubblesToForceRemove) chain.forced = *listOfBubblesToForceRemove;
  chain.isForce = isForceDestroyTouchedBubble;
  chain.isSpawn = isSpawnBallAtEnd;
  chain.isCheckExplosives = isCheckExplosivesInRange;
  chain.isPush = isMakePushAnimation;
  if (chain.shot) {
    // The range starts inside out, so the first bubble PopChain measures sets both ends. A shot
    // that pops nothing hands these values on unchanged.
    chain.highest = -10'000'000;
    chain.lowest = 10'000'000;
  } else {
    // Without a shot, the first forced bubble gives the starting height. This runs before step 2
    // takes the explosives out, so a list made up only of explosives still has one.
    for (const Ref<GridMember> member : chain.forced) {
      if (!member) continue;
      chain.highest = chain.lowest = member->node->Position().y;
      break;
    }
  }

  // 2. Forced explosives act on their own.
  if (!chain.shot && chain.hasForcedList) {
    // Moved rather than copied: an explosive left in the list would be queued as a plain bubble in
    // step 4 and would also count in the forced size that PopChain subtracts. One without its
    // special power stays and pops like the rest.
    std::erase_if(chain.forced, [&chain](Ref<GridMember> member) {
      if (!member || !member->connectedBubbleManager) return false;
      const Ref<BubbleManager> bubble = member->connectedBubbleManager;
      if (!popcomb::IsExplosiveGridBubble(bubble->myBubbleType) || !bubble->isUseMySpecialPower) return false;
      chain.explosives.push_back(member);
      return true;
    });
  }

  // 3. The cluster of the shot.
  if (chain.shot && chain.shot->connectedBubbleManager) {
    const Ref<BubbleManager> shotBubble = chain.shot->connectedBubbleManager;
    const GridSpot shotCell{.row = chain.shot->RowIndex(), .col = chain.shot->column};
    // An explosive shot fills no cluster; it goes straight to step 6, where its pending flag
    // decides whether it acts.
    if (popcomb::IsExplosiveGridBubble(shotBubble->myBubbleType)) {
      chain.explosives.push_back(chain.shot);
    } else {
      // One snapshot serves both the fill and the pending test on the edges below, so the two
      // agree on what each cell held.
      const CellArray<CellState> cells = TakeCellStates();
      const ClusterFill fill = FillCluster(cells, shotCell, shotBubble->myBubbleType);
      for (const GridSpot spot : fill.cluster) {
        chain.popQueue.push_back(grid.At(spot.col, spot.row));
        ++chain.k;
      }
      for (const GridSpot spot : fill.iced) chain.iced.push_back(BubbleOf(grid.At(spot.col, spot.row)));
      for (const GridSpot spot : fill.clouds) chain.clouds.push_back(BubbleOf(grid.At(spot.col, spot.row)));
      for (const GridSpot spot : fill.clones) chain.clones.push_back(BubbleOf(grid.At(spot.col, spot.row)));
      const Vec3 origin = chain.shot->node->Position();
      for (const ClusterFill::Edge& edge : fill.edges) {
        const Ref<Node> neighbour = grid.At(edge.cell.col, edge.cell.row);
        if (!isPhysics) {
          if (chain.isPush) {
            if (const Ref<BubbleManager> bubble = BubbleOf(neighbour)) bubble->PushedAnimation(origin);
          }
          // Only explosives touching the shot's own cell are set off. One that touches another
          // bubble of the cluster stays quiet, which is why the edge's origin is compared.
          if (chain.isCheckExplosives && edge.from == shotCell &&
              cells.At(edge.cell.col, edge.cell.row).isPendingExplosive) {
            chain.explosives.push_back(MemberOf(neighbour));
          }
        }
        if (isMutation) chain.mutationCandidates.push_back(edge.cell);
      }
    }
  }

  // 4. The forced removals.
  for (const Ref<GridMember> member : chain.forced) {
    if (!member) continue;
    chain.popQueue.push_back(member->node);
    // One forced bubble is enough to force the call: k is 1, step 9 lifts it to 3, and the bubble
    // pops outside tap mode too.
    chain.isForce = true;
    ++chain.k;
  }

  // 5. A small cluster beside an explosive is spared: the explosives act alone.
  if (chain.k <= 2 && !chain.explosives.empty()) chain.popQueue.clear();

  // 6. The explosives.
  CollectExplosives(chain);

  // 7. What they set off goes off a little later, on this grid only.
  if (!chain.recursion.empty()) {
    // Raised now and lowered at the end of RunRecursion, so the counter stays up for the whole
    // wait.
    ModifyPending(1);
    const bool isForce = chain.isForce;
    // Remembers which grid this wave belongs to; RunRecursion compares it with the generation
    // current when the timer fires.
    const int generation = gridGeneration;
    std::vector<Ref<GridMember>> recursion = chain.recursion;
    After(bombRecursionDelay, [this, recursion, isForce, generation] { RunRecursion(recursion, isForce, generation); });
  }

  // 8. Clouds beside the cluster blow away either way.
  for (const Ref<BubbleManager> cloud : chain.clouds) {
    // A bubble that has already left the IDLE state is skipped, since PopABubble takes the cloud
    // off the ones it pops.
    if (cloud && cloud->myGridMember && cloud->myGridMember->state == GridBubbleState::IDLE) cloud->SetIsCloud(false);
  }

  // 9. The size that decides.
  int n = chain.k;
  // k itself stays as counted. A blast that queued a single bubble has k = 1 but n = 3, and so
  // passes the test below.
  if (chain.isForce && n < 3) n = 3;
  const bool isTap = game && game->_ControlMode == ControlMode::Tap;
  const bool isFever = ABManager::FeverSettingsConfig().FeverEnabled && FeverManager::Instance;
  const Ref<BubbleManager> shotBall = chain.shot ? chain.shot->connectedBubbleManager : Ref<BubbleManager>();
  if (n >= 3 || (isTap && n >= 1)) {
    // The order of the tests matters: FeverShotEnded has to hear about the successful shot even
    // when the queue is empty, and only the sweep depends on there being something to pop. Failed
    // shots are reported in the other branch.
    if (isFever && shotBall && FeverManager::Instance->FeverShotEnded(shotBall, true) && !chain.popQueue.empty()) {
      FeverSweep(chain, shotBall);
    }
    // Comes after the sweep, so that the bubbles added by the fire pop in the same cascade.
    PopChain(chain);
    // Clones beside a group of three or more take the shot's colour and pop with their new group a moment later;
    // a bubble tapped away alone or in a pair leaves them as they are.
    if (n >= 3 && !chain.clones.empty() && chain.shot && chain.shot->connectedBubbleManager) {
      ClonesReleased(chain.clones, chain.shot->connectedBubbleManager->myBubbleType);
    }
  } else {
    if (isMutation && !chain.mutationCandidates.empty()) Mutate(chain);
    if (isFever && shotBall) FeverManager::Instance->FeverShotEnded(shotBall, false);
    chain.numberOfBridgingBalls = 0;
  }

  // A floating grid takes a shot that stayed into its body.
  const bool isFloating = game && game->_LevelInfo && game->_LevelInfo->isLevelPhysicsFloating;
  if (isFloating && chain.shot && chain.shot->state == GridBubbleState::IDLE && chain.shot->connectedBubbleManager) {
    const Ref<BubbleManager> shot = chain.shot->connectedBubbleManager;
    // The state is tested again when the timer fires, because the shot may have been popped or
    // removed during the delay.
    AfterReal(kFloatingJoinDelay, [this, shot] {
      if (shot && shot->myGridMember && shot->myGridMember->state == GridBubbleState::IDLE) {
        shot->ConnectToFloatingLevel(physicsLevelCenterRb, true);
      }
    });
  }

  // 12. What still hangs: from the anchors on a turning grid, from the ceiling on any other.
  if (isPhysics) {
    CheckAirCeil(currentCeilRow, chain.numberOfBridgingBalls, chain.highest, chain.lowest, chain.isSpawn);
  } else {
    CheckCeiling(currentCeilRow, chain.numberOfBridgingBalls, chain.highest, chain.lowest, chain.isSpawn);
  }
}

// The blasts add to popQueue and recursion, never to explosives. Appending to explosives from
// inside this loop would invalidate its iterators.
void GridManager::CollectExplosives(Chain& chain) {
  for (const Ref<GridMember> explosive : chain.explosives) {
    if (!explosive || !explosive->connectedBubbleManager) continue;
    const Ref<BubbleManager> bubble = explosive->connectedBubbleManager;
    switch (bubble->myBubbleType) {
      case BubbleType::MINI_BOMB:
        // Membership in the list is not enough: an explosive whose pending flag is down does
        // nothing here.
        if (bubble->isMiniBombPendingExplosion) ExplodeMiniBombInChain(chain, explosive);
        break;
      case BubbleType::LINE_BURST:
        if (bubble->isLineBurstPendingExplosion) ExplodeLineBurstInChain(chain, explosive);
        break;
      case BubbleType::FIRE_ARROW:
        if (bubble->isFireArrowPendingExplosion) ExplodeFireArrowInChain(chain, explosive);
        break;
      default: break;
    }
  }
}

// MiniBombExploded fills hits, and this sorts them: bubbles no longer IDLE are dropped, pending
// explosives wait for the next wave, and the rest are queued. The call is forced even if nothing
// is hit.
void GridManager::ExplodeMiniBombInChain(Chain& chain, Ref<GridMember> bomb) {
  chain.isForce = true;
  CellArray<bool> visited(columns, rows);
  std::vector<Ref<GridMember>> hits;
  MiniBombExploded(bomb, visited, hits);
  for (const Ref<GridMember> member : hits) {
    if (!member || member->state != GridBubbleState::IDLE) continue;
    // A pending explosive must go off, not just pop, so it is kept for its own DestroyChain after
    // bombRecursionDelay.
    if (IsExplosiveAndPendingGridBubble(member)) {
      chain.recursion.push_back(member);
      continue;
    }
    chain.popQueue.push_back(member->node);
    ++chain.k;
    if (member->connectedBubbleManager) member->connectedBubbleManager->Flash(0.1F, true, 1.1F);
  }
}

// Walks the row itself instead of asking for a hit list, so the queue order, and with it the pop
// order, spreads from the centre to both ends.
void GridManager::ExplodeLineBurstInChain(Chain& chain, Ref<GridMember> burst) {
  // Called before the walk. At distance 0 the burst meets the pending test like any other bubble;
  // were its flag still up, it would land in the recursion list instead of the pop queue.
  burst->connectedBubbleManager->ExplodeLineBurst();
  ModifyPending(1);
  // Lowers the counter after ten rocket steps. With a step of 0.05 seconds the hold lasts 0.5
  // seconds. The timer uses nothing of the grid.
  After(kRocketPendingSteps * delayBetweenBridgeScalesRockets, [] { ModifyPending(-1); });
  // Its row, from its own cell outward on both sides at once.
  const int r = burst->RowIndex();
  const int c0 = burst->column;
  // Runs until both sides are past the edge. With 8 columns and a burst in column 2, the last pass
  // is distance 5, for column 7. From distance 3 on, the left column is negative, so the walk
  // relies on GetBubbleAtSpot giving nothing there.
  for (int distance = 0;; ++distance) {
    const int left = c0 - distance;
    const int right = c0 + distance;
    if (left < 0 && right >= columns) break;
    // At distance 0 left and right are the same cell, so it is listed once; otherwise the centre
    // would be queued twice.
    for (const int c : distance == 0 ? std::vector<int>{c0} : std::vector<int>{right, left}) {
      const Ref<Node> target = GetBubbleAtSpot(c, r);
      const Ref<GridMember> member = MemberOf(target);
      if (!member) continue;
      // The burst's own cell is exempt from the IDLE test, the others are not.
      if (distance > 0 && member->state != GridBubbleState::IDLE) continue;
      if (IsExplosiveAndPendingGridBubble(member)) {
        chain.recursion.push_back(member);
        continue;
      }
      // Set only once something is queued, unlike the bomb and the arrow, which force the call at
      // once.
      chain.isForce = true;
      ActivateRocketDelayBetweenBridges();
      if (const Ref<BubbleManager> hit = member->connectedBubbleManager) hit->MarkExplodeEffect(true, true, 0);
      chain.popQueue.push_back(target);
      ++chain.k;
    }
  }
}

// Follows the same sorting as the mini bomb, but adds the timed hold of the rockets and gets its
// hits as bubbles instead of members.
void GridManager::ExplodeFireArrowInChain(Chain& chain, Ref<GridMember> arrow) {
  chain.isForce = true;
  ModifyPending(1);
  After(kRocketPendingSteps * delayBetweenBridgeScalesRockets, [] { ModifyPending(-1); });
  CellArray<bool> visited(columns, rows);
  std::vector<Ref<BubbleManager>> hits;
  FireArrowExploded(arrow, visited, hits);
  for (const Ref<BubbleManager> hit : hits) {
    if (!hit || !hit->myGridMember || hit->myGridMember->state != GridBubbleState::IDLE) continue;
    if (IsExplosiveAndPendingGridBubble(hit->myGridMember)) {
      chain.recursion.push_back(hit->myGridMember);
      continue;
    }
    ActivateRocketDelayBetweenBridges();
    // The arrow can be among its own hits. It is queued to pop like them but gets no explosion
    // mark.
    if (hit->myGridMember != arrow) hit->MarkExplodeEffect(true, true, 0);
    chain.popQueue.push_back(hit->node);
    ++chain.k;
  }
}

void GridManager::RunRecursion(std::vector<Ref<GridMember>> recursionList, bool isForceDestroyTouchedBubble,
                               int generation) {
  // A wave meant for a grid that has since been replaced must not blast the new one.
  if (generation == gridGeneration) {
    // A bubble may vanish during the delay. A null entry would never be queued, yet PopChain would
    // still subtract it: two bubbles and one null would give 2 - 3 = -1 bridging balls.
    std::erase_if(recursionList, [](Ref<GridMember> member) { return !member; });
    // There is no shot, so no cluster is filled and no fever shot is reported. If this wave sets
    // off further explosives, the call raises the counter again before the line below lowers it.
    DestroyChain({}, &recursionList, isForceDestroyTouchedBubble, false, true, true);
  }
  // Stands outside the generation test on purpose: the +1 from DestroyChain has to be taken back
  // even when the wave is dropped.
  ModifyPending(-1);
}

void GridManager::FeverSweep(Chain& chain, Ref<BubbleManager> shot) {
  // The fire runs from the shot to the chain's top bubble and clears the row it sits in.
  Ref<Node> top;
  for (const Ref<Node> bubble : chain.popQueue) {
    const Ref<GridMember> member = MemberOf(bubble);
    if (!member) continue;
    // The highest row index wins; on a tie the bubble queued first stays.
    if (!top || member->row > MemberOf(top)->row) top = bubble;
  }
  if (!top) return;
  const Vec3 at = top->Position();
  FeverManager::Instance->MakeFeverFireExplosion(shot->node->Position(), at, shot->myBubbleType);
  // Bubbles are matched by world height, not by row index. With a ballRadius of 0.4 and a collider
  // of the same radius, anything within 0.1 + 0.4 = 0.5 of the top bubble's height is taken,
  // whatever its colour.
  const float reach = ballRadius / 4;
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const Ref<Node> bubble = grid.At(c, r);
      if (!bubble) continue;
      const Ref<BubbleManager> manager = BubbleOf(bubble);
      const float radius = manager && manager->myCircleCollider ? manager->myCircleCollider->WorldRadius() : ballRadius;
      if (std::abs(bubble->Position().y - at.y) > reach + radius) continue;
      // Keeps the sweep from adding a bubble that is already queued, which would enter the pop
      // loop twice.
      if (std::find(chain.popQueue.begin(), chain.popQueue.end(), bubble) != chain.popQueue.end()) continue;
      chain.popQueue.push_back(bubble);
    }
  }
}

// Opens locks or pops bubbles in queue order, then handles what depends on the outcome: bridge
// effects and the ice around the cluster. The later steps read state that the first loop changes,
// so they cannot move ahead of it.
void GridManager::PopChain(Chain& chain) {
  const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance;
  if (audio) audio->PlayPopSound();
  // Forced bubbles do not count as bridging: a queue of 5 with 2 forced gives 3. Bubbles added by
  // blasts or the fever sweep do count.
  chain.numberOfBridgingBalls =
      static_cast<int>(chain.popQueue.size()) - (chain.hasForcedList ? static_cast<int>(chain.forced.size()) : 0);
  bool isLockRemoved = false;
  int order = 0;
  for (const Ref<Node> bubble : chain.popQueue) {
    // Skipped and locked entries use up a number too, so they leave a gap in the cascade's timing.
    const int thisOrder = order++;
    const Ref<GridMember> member = MemberOf(bubble);
    const Ref<BubbleManager> manager = BubbleOf(bubble);
    if (!member || !manager) continue;
    const float height = bubble->Position().y;
    chain.highest = std::max(chain.highest, height);
    chain.lowest = std::min(chain.lowest, height);
    // Guards the cell that is emptied below. If another bubble sits at that index by now, clearing
    // it would remove the wrong one from the grid.
    const bool isInItsCell = CheckInIndexValidRange(member->column, member->RowIndex()) &&
                             grid.At(member->column, member->RowIndex()) == bubble;
    if (manager->isLocked) {
      manager->ShowHideLock(false, thisOrder);
      isLockRemoved = true;
      // A locked bubble keeps its cell; one already taken out of the grid by force pops with the rest.
      if (isInItsCell) continue;
    }
    // Emptied before the pop and before DestroyChain hands over to the ceiling check.
    if (isInItsCell) grid.At(member->column, member->RowIndex()) = {};
    PopABubble(member, thisOrder, chain.numberOfBridgingBalls);
  }

  if (isUseFakeAutoBridgeMode) {
    for (const Ref<Node> bubble : chain.popQueue) {
      const Ref<GridMember> member = MemberOf(bubble);
      // Popped bubbles are no longer IDLE by now, so an IDLE one is a locked bubble that kept its
      // place and gets no bridge effect.
      if (!member || member->isMarkedAsAutoBridge || member->state == GridBubbleState::IDLE) continue;
      MakeBridgeExplosion(member, static_cast<int>(chain.popQueue.size()), true, false, true);
    }
  }

  // GridMember::Pop raises totalBallsToFall for each bubble leaving IDLE. A single tapped bubble
  // that brings the total to 1 therefore leaves the ice alone, while a second one breaks it.
  if (chain.isForce || totalBallsToFall > 1) {
    const Ref<BubbleManager> shot = chain.shot ? chain.shot->connectedBubbleManager : Ref<BubbleManager>();
    bool isIceBroken = false;
    for (const Ref<BubbleManager> iced : chain.iced) {
      if (!iced || !iced->isIced) continue;
      iced->SetIsIced(false, shot);
      isIceBroken = true;
    }
    if (isIceBroken && audio) audio->PlayIceRemoved();
  }
  if (isLockRemoved && audio) audio->PlayLockRemoved();
}

// Recolours the regions beside the shot to the shot's kind. Each candidate starts a breadth-first
// fill through bubbles matching the colour it had before.
void GridManager::Mutate(Chain& chain) {
  const Ref<BubbleManager> shot = chain.shot ? chain.shot->connectedBubbleManager : Ref<BubbleManager>();
  if (!shot) return;
  // Kind and colour are read first, because the shot may be destroyed a few lines below.
  const BubbleType newType = shot->myBubbleType;
  const BubbleLook& look = LookOfKind(newType);
  const Color newColor = shot->myHighPolyModel ? shot->myHighPolyModel->color : kWhite;
  if (ABManager::MutationSettingsConfig().isDestroyCannonBall) {
    const int c = chain.shot->column;
    const int r = chain.shot->RowIndex();
    // The cell is emptied before the node goes, and only if it still holds this shot.
    if (CheckInIndexValidRange(c, r) && grid.At(c, r) == chain.shot->node) grid.At(c, r) = {};
    Destroy(chain.shot->node);
  }
  mutateCount = 0;
  // Shared by all candidates, so a bubble reached by one fill is not queued again by a later one.
  CellArray<bool> visited(columns, rows);
  bool isFirstFill = true;
  for (const GridSpot candidate : chain.mutationCandidates) {
    const Ref<BubbleManager> start = BubbleOf(GetBubbleAtSpot(candidate.col, candidate.row));
    if (!start) continue;
    // Read before the start is mutated; the fill has to follow the old colour, not the new one.
    const BubbleType oldKind = start->myBubbleType;
    start->Mutate(newType, newColor, look.sprite, 0, 0, false);
    visited.At(candidate.col, candidate.row) = true;
    int u = 0;
    int mutations = 0;
    std::deque<GridSpot> queue{candidate};
    while (!queue.empty()) {
      const GridSpot spot = queue.front();
      queue.pop_front();
      for (const NeighbourStep step : NeighbourSteps(spot.row)) {
        const int c = spot.col + step.dc;
        const int r = spot.row + step.dr;
        if (!CheckInIndexValidRange(c, r) || visited.At(c, r)) continue;
        const Ref<BubbleManager> bubble = BubbleOf(grid.At(c, r));
        // Iced bubbles keep their colour and also stop the fill from spreading through them.
        if (!bubble || bubble->isIced || !MatchesColor(bubble->Colors(), oldKind)) continue;
        visited.At(c, r) = true;
        queue.push_back({.row = r, .col = c});
        // The delay grows until it reaches the limit, then stays. With a mutationTimeDelta of
        // 0.125 the delays are 0.125, 0.25, 0.375, 0.5, and 0.5 for all later ones. mutateCount
        // stops growing at the same point.
        if (mutationTimeDelta * static_cast<float>(u) < kMaxMutationStagger) {
          ++u;
          ++mutateCount;
        }
        // True for mutations 0, 8, 16 and so on; the step passed along is then 0, 1, 2. Later
        // fills stay silent.
        const bool isNote = isFirstFill && mutations % kMutationNoteEvery == 0;
        bubble->Mutate(newType, newColor, look.sprite, mutationTimeDelta * static_cast<float>(u),
                       mutations / kMutationNoteEvery, isNote);
        ++mutations;
      }
    }
    // Reached only after a fill has run, so a candidate without a bubble does not use up the
    // notes.
    isFirstFill = false;
  }
}

// Uses the same fill as a landed shot but changes nothing. The starting bubble is left out of the
// result.
std::vector<Ref<GridMember>> GridManager::GetChainFromABubble(Ref<GridMember> startingBubble) const {
  std::vector<Ref<GridMember>> chain;
  if (!startingBubble || !startingBubble->connectedBubbleManager) return chain;
  const GridSpot start{.row = startingBubble->RowIndex(), .col = startingBubble->column};
  const ClusterFill fill = FillCluster(TakeCellStates(), start, startingBubble->connectedBubbleManager->myBubbleType);
  for (const GridSpot spot : fill.cluster) {
    if (spot == start) continue;
    if (const Ref<GridMember> member = MemberOf(grid.At(spot.col, spot.row))) chain.push_back(member);
  }
  return chain;
}

// Adds the starting bubble back. No member gives 0, while a member without a bubble gives 1, since
// its chain is empty.
int GridManager::GetChainCountFromABubble(Ref<GridMember> startingBubble) const {
  if (!startingBubble) return 0;
  return static_cast<int>(GetChainFromABubble(startingBubble).size()) + 1;
}

}  // namespace popcomb
