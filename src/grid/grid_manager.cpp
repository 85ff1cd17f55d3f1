// The grid's set-up for a level, zone or phase, the laying out of a record's tiles, and the cell queries.
#include "grid/grid_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "grid/grid_member.h"
#include "grid/grid_randomization_system.h"
#include "grid/plane_handler.h"
#include "play/game_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_triggers.h"

namespace popcomb {
namespace {

// How far tap control without odd-even rows shifts the grid to the right.
constexpr float kTapGridShiftRight = 0.12F;

}  // namespace

// The first manager to wake keeps `Instance`. A later one destroys its own node and returns before
// the assignment, so callers holding the first are not switched to a dying one.
void GridManager::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

// A duplicate turned away in OnWake is destroyed too, so the static is cleared only when it points
// at this very object; otherwise the duplicate's end would unhook the live grid.
void GridManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void GridManager::SetExtraRule(bool val) { Store::SetInt(kExtraRuleKey, val ? 1 : 0); }

bool GridManager::GetSavedExtraRule() { return Store::GetInt(kExtraRuleKey, 0) == 1; }

void GridManager::SetMiniWall(bool val) { Store::SetInt(kMiniWallKey, val ? 1 : 0); }

// The two switches differ when nothing is stored: the mini walls default to on, the extra rule to
// off. A stored value other than 1 reads as off for both.
bool GridManager::GetSavedMiniWall() { return Store::GetInt(kMiniWallKey, 1) == 1; }

bool GridManager::IsExplosiveGridBubble(BubbleType kind) { return popcomb::IsExplosiveGridBubble(kind); }

bool GridManager::IsNonChainableBubble(BubbleType kind) { return popcomb::IsNonChainableBubble(kind); }

// The answer depends on the current `columns`, so it follows the level last set up.
bool GridManager::CheckIfDummyTile(int c, int r) const { return popcomb::CheckIfDummyTile(columns, c, r); }

// Built afresh from the fields on each call, so a moved `gridStartPosition` counts at once. `gapY`
// already contains the extra gap, which is also handed over by itself. Without a game manager, odd
// rows are taken as shifted right.
GridGeometry GridManager::Geometry() const {
  const Ref<GameManager> game = GameManager::Instance;
  return {.gapX = gapBetweenBallsX,
          .gapY = gapBetweenBallsY + extraYGapBetweenBallsPush,
          .extraYGap = extraYGapBetweenBallsPush,
          .ballRadius = ballRadius,
          .start = gridStartPosition,
          .isOddRowsShiftedRight = !game || game->isUseBubbleShooterDistribution};
}

// Sets the grid up from the current level record; `isAdditive` means a further zone joining a
// scene already in play. The order matters: `shift` is gathered first, then the sizes, arrays and
// origin are fixed, and only then are tiles laid, since placing reads all three. Without a game or
// record it logs and leaves before changing anything.
void GridManager::InitGridManager(bool isAdditive) {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!game || !game->_LevelInfo) {
    Log::Error("The grid has no level record to lay out");
    return;
  }
  const LevelInfo& level = *game->_LevelInfo;
  ++gridGeneration;

  // 1. The walls' height is the scene's, taken once.
  if (!isAdditive && leftWall) originalWallYPos = leftWall->Position().y;

  // 2. Tap and placement control lower the grid; the mini walls keep their height.
  float shift = 0;
  const ControlMode control = game->_ControlMode;
  if (control == ControlMode::Placement) shift = game->placementMechanicGridDownShift;
  if (control == ControlMode::Tap) shift = game->tapMechanicGridDownShift;
  if (control != ControlMode::Shooting) {
    node->Translate({0, -shift, 0});
    if (miniLeftWall) miniLeftWall->Translate({0, shift, 0});
    if (miniRightWall) miniRightWall->Translate({0, shift, 0});
    if (control == ControlMode::Tap && countAsDestroyedPosition && minYLine) {
      countAsDestroyedPosition->SetY(minYLine->Position().y + 1);
    }
  }

  // 3. Fever lowers the mini walls.
  const FeverSettingsConfig& fever = ABManager::FeverSettingsConfig();
  if (fever.FeverEnabled) {
    if (miniLeftWall) miniLeftWall->Translate({0, -fever.FeverSideWallsDownShift, 0});
    if (miniRightWall) miniRightWall->Translate({0, -fever.FeverSideWallsDownShift, 0});
  }

  // 4. The next zone is built above the one being played.
  if (isAdditive && cannon) {
    // `shift` is subtracted from the origin's height later, so a negative value raises the grid.
    // With a shift of 0, the cannon at 2, `initialStartY` 1 and the default 17.5, it becomes -20.5
    // and the zone is built 20.5 higher.
    shift -= cannon->node->Position().y + cannon->initialStartY + levelTransitionShift;
  }

  // 5. The record's downward shift.
  const bool isPhysics = level.isLevelPhysicsBased;
  const bool isFloating = level.isLevelPhysicsFloating;
  float recordShift = 0;
  if (level.isMutationLevel) {
    recordShift = ABManager::MutationSettingsConfig().gridDownShift;
  } else {
    // Outside mutation levels the two shifts add up: 0.5 here and a general 1 lower the grid by
    // 1.5. An additive set-up never takes the general part.
    if (ABManager::BWSettingsConfig().BWEnabled) recordShift += ABManager::BWSettingsConfig().gridDownShift;
    if (!isAdditive && !isPhysics && !isFloating) recordShift += ABManager::_GeneralSettingsConfig().gridDownShift;
  }
  shift += recordShift;

  // 6. The arrays' size and the first balls.
  columns = level.Grid_Width;
  // Ten rows beyond the record's own leave room for landed balls. A record 12 rows high gives 22
  // rows, and step 13 takes the ten off again to start `currentNearRowToCannon` at 12.
  rows = level.Grid_Height + 10;
  isUseFakeAutoBridgeMode = GetSavedExtraRule();
  // Appended, not replaced: balls still waiting from an earlier zone stay in front and are shot
  // first.
  startingBubbles.insert(startingBubbles.end(), level.startingBubbles.begin(), level.startingBubbles.end());

  // 7. The origin and the walls' distance.
  float x0 = level.gridStartX;
  float y0 = level.gridStartY;
  float wallDistance = level.sideWallPosition;
  // Physics levels keep the origin and wall distance of the record; the others have all three
  // computed. The minimum line is read here before step 14 moves it.
  if (!isPhysics) {
    const CentredGrid centred = CentreGrid(Geometry(), level.Grid_Width, level.Grid_Height,
                                           minYLine ? minYLine->Position().y : 0, extraSideWallsPush);
    x0 = centred.origin.x;
    y0 = centred.origin.y;
    wallDistance = centred.wallDistance;
  }

  // 8. The walls; the mini walls go with the cannon.
  if (leftWall) leftWall->SetPosition2D({-wallDistance, originalWallYPos});
  if (RightWall) RightWall->SetPosition2D({wallDistance, originalWallYPos});
  for (const Ref<Node> wall : {miniLeftWall, miniRightWall}) {
    if (!wall) continue;
    if (cannon) wall->SetParent(cannon->node);
    wall->SetActive(GetSavedMiniWall());
  }

  // 9. The ceiling line of puzzles, and the floating walls.
  if (level.isPuzzleLevel && topFrame) topFrame->SetActive(false);
  if (floatingWallsParent) {
    if ((isFloating || level.isPuzzleLevel) && cannon) {
      floatingWallsParent->SetParent(cannon->node);
      floatingWallsParent->SetLocalPosition(Vec3(0));
      // A puzzle needs the cannon as parent only while the local position is zeroed; once
      // detached, the walls no longer follow the cannon.
      if (level.isPuzzleLevel) floatingWallsParent->SetParent({});
    } else if (!isFloating && !level.isPuzzleLevel) {
      floatingWallsParent->SetActive(false);
    }
  }
  // A puzzle's boundary zone goes with the cannon, and its field has no floor wall.
  if (level.isPuzzleLevel) {
    if (CannonBallNegativeDetector::Instance && cannon)
      CannonBallNegativeDetector::Instance->node->SetParent(cannon->node);
    if (bottomfloatingWall) bottomfloatingWall->SetActive(false);
  }

  // 10. What cannot be a cannon ball.
  std::erase_if(startingBubbles, [](BubbleType kind) { return !IsStartingBallCandidate(kind); });

  // 11. The arrays, made anew.
  grid = CellArray<Ref<Node>>(columns, rows);
  gridPositions = CellArray<Vec3>(columns, rows);
  gridNodes = CellArray<PathNode>(columns, rows);
  if (control == ControlMode::Placement) {
    gridPlacementSpots = CellArray<Ref<BubblePlacement>>(columns, rows);
    gridPlacementSpotsPastActiveState = CellArray<bool>(columns, rows);
  }

  // 12. The grid's origin.
  float z0 = gridParent ? gridParent->Position().z : 0;
  Vec3 origin{x0, y0 - shift, z0};
  if (control == ControlMode::Tap && !game->isUseOddEvenDistributionInTapMechanic) origin.x += kTapGridShiftRight;
  if (gridParent) gridParent->SetPosition(origin);
  // GetPositionAtSpot measures from this field, not from `gridParent`, so the two are set to the
  // same point before a tile is placed.
  gridStartPosition = origin;

  // 13. The lines.
  if (topFrame) topFrame->SetX(0);
  currentNearRowToCannon = rows - 10;
  if (countAsDestroyedPosition) countAsDestroyedPosition->SetActive(false);
  // Hidden, but its position still serves below, for the line's shift and the ghost's kill line.
  if (minYLine) minYLine->SetActive(false);
  if (maxGridLine) {
    maxGridLine->SetActive(false);
    if (cannon) maxGridLine->SetParent(cannon->node);
  }

  // 14. The minimum line follows one of the record's shifts (the first that applies): the mutation and nero-orb
  // shifts at every set-up, as the grid takes them, the general one only at the first; then the tiles.
  float lineShift = 0;
  if (level.isMutationLevel) {
    lineShift = ABManager::MutationSettingsConfig().gridDownShift;
  } else if (ABManager::BWSettingsConfig().BWEnabled) {
    lineShift = ABManager::BWSettingsConfig().gridDownShift;
  } else if (!isAdditive && !isPhysics && !isFloating) {
    lineShift = ABManager::_GeneralSettingsConfig().gridDownShift;
  }
  if (minYLine) minYLine->Translate({0, -lineShift, 0});
  LoadLevelNew();
  // The webs tie themselves to what is around them, without breaking anything yet.
  UpdateSpiderWebList(false, false);
  WeighPhysicsLevelBody();
  if (isFloating) CreateFloatingLevel();
  // The side walls follow the new zone: a `shift` of -20.5 lifts them by 20.5 from the saved
  // height.
  if (isAdditive) {
    if (leftWall) leftWall->Translate({0, -shift, 0});
    if (RightWall) RightWall->Translate({0, -shift, 0});
  }

  // 15. The finish word of the last zone or phase.
  if (level.isZoningLevel || level.isPuzzleLevel || game->isZoningLevel || game->isPuzzleLevel) {
    const std::shared_ptr<LevelInfo>& original = game->_OriginalLevelInfo;
    const int phases = original ? static_cast<int>(original->levelPhases.size()) : 0;
    // With three phases the word shows only at index 2; without any phases it shows at once.
    if (finishWord) finishWord->SetActive(phases == 0 || game->currentPhaseIndex == phases - 1);
  } else if (wallMask) {
    wallMask->SetActive(false);
  }

  // 16. Ghost scenery only on ghost levels.
  if (level.gameMode != GameMode::LEAD_THE_GHOST) {
    if (cloudsParent) cloudsParent->SetActive(false);
  }

  // 17. Puzzles close the field above the grid.
  if (level.isPuzzleLevel && topfloatingWall) {
    // Relies on the origin set in step 12; the wall's height comes from the first cell.
    topfloatingWall->SetY(GetPositionAtSpot(0, 0).y - ballRadius / 2);
  }

  // 18. The control modes' markers, the snap spots of turning and floating levels, and the ghost.
  if (control == ControlMode::Placement) {
    CreatePlacementSpots();
    // Deferred by a moment, so the first update runs after this set-up has returned.
    AfterReal(0.001, [this] { UpdatePlacementSpots(); });
  }
  if (isPhysics || isFloating) CreateGenericSpots();
  const bool isGhost = level.gameMode == GameMode::LEAD_THE_GHOST;
  if (ghost) ghost->node->SetActive(isGhost);
  if (isGhost) {
    if (ghostKillLine) {
      ghostKillLine->SetActive(true);
      // Read after step 14, so the kill line sits one `ballRadius` under the already shifted line.
      if (minYLine) ghostKillLine->SetY(minYLine->Position().y - ballRadius);
      if (cannon) ghostKillLine->SetParent(cannon->node);
    }
    if (cloudsParent) {
      cloudsParent->SetActive(true);
      cloudsParent->SetParent({});
    }
    InitGhostMode();
    GhostReadyToWalk();
  }
}

// Deals the record's tiles out in list order, row by row; a tile's cell follows from its place in
// the list alone. Odd rows hold one cell fewer: with 3 columns, row 0 takes tiles 0 to 2, row 1
// tiles 3 and 4, row 2 tiles 5 to 7.
void GridManager::LoadLevelNew() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || !game->_LevelInfo) return;
  const LevelInfo& level = *game->_LevelInfo;
  const Ref<GridRandomizationSystem> randomizer = GridRandomizationSystem::Instance;
  const bool isTapWithoutOddEven =
      game->_ControlMode == ControlMode::Tap && !game->isUseOddEvenDistributionInTapMechanic;

  totalBubblesInPhase = 0;
  std::vector<TileData> tiles;
  for (const TileData& tile : level.Tiles) {
    // Dummies are dropped before dealing, so they use up no cell; one left in would push the tiles
    // after it along by one.
    if (tile.BubbleType != BubbleType::DUMMY) tiles.push_back(tile);
  }
  size_t next = 0;
  for (int r = 0; r < rows && next < tiles.size(); ++r) {
    const int cells = r % 2 != 0 ? columns - 1 : columns;
    for (int c = 0; c < cells && next < tiles.size(); ++c) {
      // The tile is taken before the skips below, so a skipped cell stays empty without shifting
      // the later ones. It is a copy because the randomizer may replace it and Create takes it by
      // non-const reference, while the record is const.
      TileData tile = tiles[next++];
      // Without odd-even rows, even rows lose their last cell, so each row ends up with `columns -
      // 1`.
      if (isTapWithoutOddEven && r % 2 == 0 && c == columns - 1) continue;
      if (tile.BubbleType == BubbleType::EMPTY) continue;
      if (tile.BubbleType == BubbleType::RANDOM_COLOR && randomizer) tile = randomizer->RandomizeATile(tile, c, r);
      const Vec3 position = GetPositionAtSpot(c, r);
      if (!Create(Vec2(position), tile, false, {})) continue;
      // Counts only bubbles that were really made; empty tiles and failed creations stay out of
      // the total.
      ++totalBubblesInPhase;
      if (randomizer) randomizer->IncrementBubblesPassed();
    }
    if (randomizer) randomizer->ResetUnmatch();
  }
}

Vec3 GridManager::GetPositionAtSpot(int c, int r) const { return CellCenter(Geometry(), c, r); }

bool GridManager::CheckInIndexValidRange(int col, int row) const { return IsInRange(columns, rows, col, row); }

// An index outside the grid gives the same empty reference as a free cell, so callers can probe
// neighbours at the edges without checking first.
Ref<Node> GridManager::GetBubbleAtSpot(int colVal, int rowVal) const {
  if (!CheckInIndexValidRange(colVal, rowVal)) return {};
  return grid.At(colVal, rowVal);
}

Ref<Node> GridManager::GetSurroundBubble(int colVal, int rowVal, GridDirection dir) const {
  // GridSpot names the row first while these methods take the column first; the named fields keep
  // the two from being swapped.
  const GridSpot spot = NeighbourSpot({.row = rowVal, .col = colVal}, dir);
  return GetBubbleAtSpot(spot.col, spot.row);
}

bool GridManager::CheckIsThereAnySurroundingBubbles(int c, int r) const {
  // The steps depend on the row, because neighbouring rows are staggered.
  for (const NeighbourStep step : NeighbourSteps(r)) {
    if (GetBubbleAtSpot(c + step.dc, r + step.dr)) return true;
  }
  return false;
}

void GridManager::ToggleWallSpriteMask(bool isOn) {
  if (wallMask) wallMask->SetActive(isOn);
}

void GridManager::StartBonusStage() {
  if (topFrame) topFrame->SetActive(false);
}

// Copies the grid into plain values, so later changes to the bubbles do not show in the result. A
// free cell, or a node without a BubbleManager, keeps the default CellState.
CellArray<CellState> GridManager::TakeCellStates() const {
  CellArray<CellState> cells(columns, rows);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const Ref<Node> bubble = grid.At(c, r);
      if (!bubble) continue;
      const Ref<BubbleManager> manager = bubble->Get<BubbleManager>();
      if (!manager) continue;
      const BubbleType kind = manager->myBubbleType;
      cells.At(c, r) = {
          .isFilled = true,
          .kind = kind,
          .colors = manager->Colors(),
          .isIced = manager->isIced,
          .hasCloud = manager->isCloud,
          .isPendingExplosive = (kind == BubbleType::MINI_BOMB && manager->isMiniBombPendingExplosion) ||
                                (kind == BubbleType::LINE_BURST && manager->isLineBurstPendingExplosion) ||
                                (kind == BubbleType::FIRE_ARROW && manager->isFireArrowPendingExplosion)};
    }
  }
  return cells;
}

// One step for each popped ball plus one and a half full jumps. With the defaults, 10 balls give
// 0.02 * 10 + 0.4 * 1.5 = 0.8 seconds, and none still gives 0.6. Rocket or manual delays change
// the first part.
float GridManager::GetDelayBeforePopping(int numberOfBridgingBalls) const {
  return delayBetweenBridgeScales * static_cast<float>(numberOfBridgingBalls) +
         (timeToScaleDown + timeToScaleUp) * 1.5F;
}

// Duplicates are not checked: a bird added twice counts twice in GetListOfBirdsCount, and one
// removal takes out only the first entry.
void GridManager::AddBirdBubble(Ref<BubbleManager> bubble) { listOfBirdsBubbles.push_back(bubble); }

void GridManager::RemoveBirdBubble(Ref<BubbleManager> bubble) {
  const auto found = std::find(listOfBirdsBubbles.begin(), listOfBirdsBubbles.end(), bubble);
  if (found != listOfBirdsBubbles.end()) listOfBirdsBubbles.erase(found);
}

void GridManager::AddSpiderWebBubble(Ref<GridMember> member) { listOfSpiderWebBubbles.push_back(member); }

// A member that is not listed leaves the list as it is. Erasing shifts the later entries, so a
// loop over this list must not call it while holding iterators.
void GridManager::RemoveSpiderWebBubble(Ref<GridMember> member) {
  const auto found = std::find(listOfSpiderWebBubbles.begin(), listOfSpiderWebBubbles.end(), member);
  if (found != listOfSpiderWebBubbles.end()) listOfSpiderWebBubbles.erase(found);
}

void GridManager::AddFireArrowBubble(Ref<BubbleManager> bubble) { listOfFireArrowBubbles.push_back(bubble); }

// Works like the removals above: the first match goes, the order of the rest is kept, and an
// unlisted bubble changes nothing.
void GridManager::RemoveFireArrowBubble(Ref<BubbleManager> bubble) {
  const auto found = std::find(listOfFireArrowBubbles.begin(), listOfFireArrowBubbles.end(), bubble);
  if (found != listOfFireArrowBubbles.end()) listOfFireArrowBubbles.erase(found);
}

}  // namespace popcomb
