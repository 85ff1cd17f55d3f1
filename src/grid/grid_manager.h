// The bubble grid of a level: a honeycomb of cells, each empty or holding one bubble, and the lines, walls and
// counters around it. It lays a level out, places landed balls, pops what a shot completes, drops what lost its
// hold and brings the grid and the cannon back together. One per level scene, reached through `Instance`.
//
//   const Ref<Node> bubble = GridManager::Instance->Create(ball->node->Position2D(), tile, true, ball->node);
//   GridManager::Instance->DestroyChain(member, nullptr, false, true, true, true);
//
// The source is split by concern: set-up and geometry (grid_manager.cpp), placing (grid_placing.cpp), matching
// (grid_matching.cpp), the ceiling check and the grid's moves (grid_ceiling.cpp), and colours (grid_colours.cpp).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "grid/cell_array.h"
#include "grid/grid_fills.h"
#include "grid/grid_geometry.h"
#include "grid/path_node.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"
#include "levels/level_info.h"

namespace popcomb {

class Body2D;
class BubbleManager;
class BubblePlacement;
class FairiesBubbleHandler;
class GenericSpot;
class GridMember;
class Mesh;
class PlaneHandler;

class GridManager final : public Component {
 public:
  static inline Ref<GridManager> Instance;

  // The settings-store keys of the two switches that the capture mode and the debug panel set.
  static constexpr const char* kExtraRuleKey = "ExtraRule";
  static constexpr const char* kMiniWallKey = "MiniWall";

  // The cells, and the position recorded for each when it was filled.
  CellArray<Ref<Node>> grid;
  CellArray<Vec3> gridPositions;
  // Turning levels: the ring of snap spots around a bubble.
  std::vector<Ref<GenericSpot>> gridGenericSpotsReference;
  // Placement control.
  CellArray<Ref<BubblePlacement>> gridPlacementSpots;
  std::vector<Ref<BubblePlacement>> gridActiveSpots;
  CellArray<bool> gridPlacementSpotsPastActiveState;
  // The row index of the lowest anchored row at or below the ceiling line.
  int currentNearRowToCannon = 0;
  // The level's first cannon balls still to come; the cannon takes them from the front.
  std::vector<BubbleType> startingBubbles;
  // A falling bubble goes once it is this far below the cannon.
  float initialKillBubbleY = -10;
  // The centre of cell (0, 0); follows the grid when it moves.
  Vec3 gridStartPosition{0};
  int columns = 0;
  int rows = 0;
  float gapBetweenBallsX = 0.56F;
  float gapBetweenBallsY = 0.5F;
  float extraSideWallsPush = 0;
  float extraYGapBetweenBallsPush = 0;
  // Half a column in the snap, not the drawn radius.
  float ballRadius = 0.5F;
  float falldownDistance = 0.25F;
  // The play style: which of grid and cannon moves, and when.
  bool isPlayerMoveTowardBubbles = false;
  bool isAutoMoveAfterPop = false;
  bool isKeepMovingToMinimumYLine = false;
  bool isUseAutoFallMode = false;
  int countForAutoFall = 10;
  bool isUseFakeAutoBridgeMode = false;

  Ref<Node> bubblesParent;
  Ref<Node> gridParent;
  Ref<Node> placementParent;
  Ref<Node> countAsDestroyedPosition;
  Ref<Node> topFrame;
  Ref<Node> minYLine;
  Ref<Node> maxGridLine;
  Ref<Node> ghostKillLine;
  Ref<Node> leftWall;
  Ref<Node> RightWall;
  Ref<Node> miniLeftWall;
  Ref<Node> miniRightWall;
  std::vector<Ref<Node>> editorOnlyFake3DWalls;
  Ref<Node> finishWord;
  Ref<Node> cloudsParent;
  Ref<Node> flySpot;
  Ref<Node> flyCameraEndPosition;
  Ref<Node> wallMask;
  std::vector<Ref<Node>> fake3DWalls;
  std::shared_ptr<const Mesh> highPolySphereMesh;
  std::shared_ptr<const Mesh> lowPolySphereMesh;
  Ref<Node> floatingWallsParent;
  Ref<Node> bottomfloatingWall;
  Ref<Node> topfloatingWall;
  bool isHighQualitySpheres = true;

  // The step between the pops of one cluster, and its two values.
  float delayBetweenBridgeScales = 0.02F;
  float delayBetweenBridgeScalesDefault = 0.02F;
  float delayBetweenBridgeScalesRockets = 0.02F;
  // The two halves of a pop's jump.
  float timeToScaleUp = 0.2F;
  float timeToScaleDown = 0.2F;
  float minYForGridMovementByPop = 5;

  LayerMask gridBubbleLayer = 0;
  LayerMask cannonBubbleLayer = 0;
  LayerMask fallingBubbleLayer = 0;
  LayerMask genericSpotsLayer = 0;

  // Tap control's ceiling: only moves down.
  int currentCeilRow = 0;
  Template placementSpotTemplate;
  float placementScaleTime = 0.2F;
  Template genericSpotTemplate;
  // The extra lift of the next zone's grid.
  float levelTransitionShift = 17.5F;
  float originalWallYPos = 0;
  int totalBubblesInPhase = 0;

  std::vector<Ref<BubbleManager>> listOfAirCeilBubbles;
  std::vector<Ref<GridMember>> listOfSpiderWebBubbles;
  std::vector<Ref<BubbleManager>> listOfFireArrowBubbles;
  std::vector<Ref<BubbleManager>> listOfBirdsBubbles;

  // The pivot of turning and floating levels.
  Ref<BubbleManager> physicsLevelCenterBubble;
  Ref<Node> physicsLevelCenterTransform;
  Ref<Body2D> physicsLevelCenterRb;
  Vec3 physicsLevelCenterPosition{0};

  float mutationTimeDelta = 0.02F;
  float mutateCount = 0;

  // The ghost.
  Ref<PlaneHandler> ghost;
  PathNode* ghostNode = nullptr;
  PathNode ghostOwnNode;
  int ghostAutoMoveCameraRowThreshold = 7;
  int MOVE_STRAIGHT_Cost = 10;
  int MOVE_DIAGONAL_COST = 14;
  CellArray<PathNode> gridNodes;
  std::vector<PathNode*> openGhostList;
  std::vector<PathNode*> closedGhostList;
  std::vector<PathNode*> currentRowNodes;
  std::vector<PathNode*> ghostCurrentValidPath;
  std::vector<Vec3> ghostCurrentValidPathPositions;
  bool isGhostMoving = false;
  bool ghostCalculatingPath = false;
  float ghostTimePerStep = 0.1F;
  float ghostDelayBeforeMove = 0.75F;
  float ghostPushBackTime = 0.35F;
  RoutineHandle ghostLogicCR;
  RoutineHandle waitForGhostCalculationCR;

  float bombRecursionDelay = 0.2F;
  float clonesRecursionDelay = 0.5F;
  float fairyTakeOffDuration = 0.5F;
  float fairyMoveDuration = 1.25F;
  float batReallocateDuration = 1;
  float birdReallocateDuration = 1.5F;

  // Popped or dropped bubbles not yet counted as gone, and released bubbles still in the scene.
  int totalBallsToFall = 0;
  int currentFallingBubbles = 0;
  RoutineHandle cameraMovementCR;
  bool ballsFalling = false;

  // Bumped by every set-up, so that a wave scheduled for an older grid knows it.
  int gridGeneration = 0;

  void OnWake() override;
  void OnDestroy() override;

  // The two switches.
  static void SetExtraRule(bool val);
  static bool GetSavedExtraRule();
  static void SetMiniWall(bool val);
  static bool GetSavedMiniWall();

  // Kinds.
  static bool IsExplosiveGridBubble(BubbleType kind);
  static bool IsNonChainableBubble(BubbleType kind);
  bool CheckIfDummyTile(int c, int r) const;

  // Set-up and geometry.
  void InitGridManager(bool isAdditive);
  void LoadLevelNew();
  GridGeometry Geometry() const;
  Vec3 GetPositionAtSpot(int c, int r) const;
  bool CheckInIndexValidRange(int col, int row) const;
  Ref<Node> GetBubbleAtSpot(int colVal, int rowVal) const;
  Ref<Node> GetSurroundBubble(int colVal, int rowVal, GridDirection dir) const;
  bool CheckIsThereAnySurroundingBubbles(int c, int r) const;
  int GetLevelColumns() const { return columns; }
  int GetLevelRows() const { return rows; }
  CellArray<Ref<Node>>& GetGrid() { return grid; }
  int GetTotalBubblesInPhase() const { return totalBubblesInPhase; }
  void ToggleWallSpriteMask(bool isOn);
  void StartBonusStage();
  void ResetDelayBetweenBridges() { delayBetweenBridgeScales = delayBetweenBridgeScalesDefault; }
  void SetmanualDelayBetweenBridges(float customDelay) { delayBetweenBridgeScales = customDelay; }
  void ActivateRocketDelayBetweenBridges() { delayBetweenBridgeScales = delayBetweenBridgeScalesRockets; }
  // What the rules read of every cell, as plain data.
  CellArray<CellState> TakeCellStates() const;

  // Placing.
  Vec3 Snap(Vec2 position) const;
  // The bubble now in the grid, or none when no cell could take a landed ball (it is then destroyed).
  Ref<Node> Create(Vec2 position, TileData& tileData, bool isCreateInRuntime, Ref<Node> hitterBubble);

  // Matching.
  void DestroyChain(Ref<GridMember> hitterBubble, const std::vector<Ref<GridMember>>* listOfBubblesToForceRemove,
                    bool isForceDestroyTouchedBubble, bool isSpawnBallAtEnd, bool isCheckExplosivesInRange,
                    bool isMakePushAnimation);
  bool IsExplosiveAndPendingGridBubble(Ref<GridMember> member) const;
  void PopABubble(Ref<GridMember> member, int orderOfPop, int numberOfBridgingBalls);
  std::vector<Ref<GridMember>> GetChainFromABubble(Ref<GridMember> startingBubble) const;
  int GetChainCountFromABubble(Ref<GridMember> startingBubble) const;
  float GetDelayBeforePopping(int numberOfBridgingBalls) const;

  // The ceiling check and the grid's moves.
  void CheckCeiling(int ceiling, int numberOfBridgingBalls, float hightestYinChain, float lowestYinChain,
                    bool isSpawnBall);
  void UpdateCurrentCeilRow();
  Ref<Node> GetMostNearBubbleAccuratly();
  Routine MoveToMinY(int numberOfBridgingBalls, float minBubbleYPos, bool isByZoning);
  Routine FallDownByPop(int numberOfBridgingBalls, float highestY, float lowestY);
  void FallDown();
  void ForceClearARow(int row, bool isActivateSpecialPowers);
  void ForceClearAllBubbles();
  void BallGotDestroyed();
  void BallsFallingEnd() { ballsFalling = false; }

  // Colours.
  BubbleType GetRandomNearRowBubbleColor();

  // Turning and floating levels.
  void SetPhysicsLevelCenterBubble(Ref<BubbleManager> val);
  void AddAirCeil(Ref<BubbleManager> tempBubbleManager);
  void CheckAirCeil(int ceiling, int numberOfBridgingBalls, float hightestYinChain, float lowestYinChain,
                    bool isSpawnBall);
  void RotateGridByForce(Vec2 bubbleVelocity, Vec2 bubblePosition);
  void RotateFloatingGridByForce(Vec2 bubbleVelocity, Vec2 bubblePosition);
  float GetPhysicsLevelRotationalSpeed() const;
  float GetPhysicsLevelSpeed() const;
  void CreateFloatingLevel();
  void SwitchQualityMode(bool isHigh, bool isMid, bool isLow);
  void ToggleSphereQuality();
  Routine ToggleGravityInCPI3DMode(int numberOfBridgingBalls);
  Routine ToggleGravityInCPI2DMode(int numberOfBridgingBalls);

  // Explosive specials, clones and bridges.
  void MiniBombExploded(Ref<GridMember> miniBomb, CellArray<bool>& visited,
                        std::vector<Ref<GridMember>>& bubblesExploded);
  void FireArrowExploded(Ref<GridMember> fireArrow, CellArray<bool>& visited,
                         std::vector<Ref<BubbleManager>>& bubblesExploded);
  void AddFireArrowBubble(Ref<BubbleManager> bubble);
  void RemoveFireArrowBubble(Ref<BubbleManager> bubble);
  void RotateFireArrowList();
  Routine RotateFireArrowListListCR();
  void ClonesReleased(const std::vector<Ref<BubbleManager>>& touchedCloneBubbles, BubbleType clonedType);
  void MakeBridgeExplosion(Ref<GridMember> gm, int numberOfBridgingBalls, bool isGiveStars, bool isFlashBridgesIn,
                           bool isFlashBridgesBack);

  // Booster balls' effects (grid_boosters.cpp).
  void ExplodeBomb(Vec3 position);
  void ExplodeFire(std::vector<Ref<GridMember>>& gridBubbles);
  void ExplodeSingleGridMember(Ref<GridMember> gm, bool isSpawnBall);
  void LightningBallExploded(const std::vector<Ref<GridMember>>& targets);
  void FireworkRocketsExploded(const std::vector<Ref<GridMember>>& targets);
  void DiscoBallExploded(const std::vector<Ref<GridMember>>& targets);
  void PartyBallExploded(const std::vector<Ref<GridMember>>& targets);
  Routine WaitForNeroShotEnd();

  // Placement spots, the tap-mode shift and snap spots.
  void CreatePlacementSpots();
  void UpdatePlacementSpots();
  void UpdateSpotsColor(Color color);
  Routine ShiftBubblesDownByTapMechanic(int bubblesLeft);
  void CreateGenericSpots();

  // The ghost.
  void InitGhostMode();
  void GhostReadyToWalk();
  void UpdateGridNodesWalkable();
  Routine WaitForChainToFinishAfterShotGhostMode();
  std::vector<PathNode*> FindPath(int startC, int startR, int endC, int endR);
  int CalculateDistanceCost(const PathNode& a, const PathNode& b) const;
  PathNode* GetLowestFCostNode(const std::vector<PathNode*>& nodes) const;
  std::vector<PathNode*> CalculatePath(PathNode* endNode) const;
  std::vector<PathNode*> GetValidNeighbours(int c, int r);
  static bool IsPathNodeListContain(const std::vector<PathNode*>& set, const PathNode* node);
  bool GhostCheckIfPathExistAndMove(int c, int r);
  void GhostPushBackLogic();
  Routine MoveGhost(std::vector<PathNode*> path, float waitTime, float animationTime, bool isFastMode);
  void GhostMovedToAPointOnCurrentPath(int waypointIndex);
  Routine GhostLogic();
  Routine WaitForGhostCalculation();
  Routine GhostMovingAboveCameraThreshold();
  bool GetIsGhostMoving() const { return isGhostMoving; }
  bool GetIsGhostCalculatingPath() const { return ghostCalculatingPath; }

  // Birds, bats, fairies, clouds and webs.
  void AddBirdBubble(Ref<BubbleManager> bubble);
  void RemoveBirdBubble(Ref<BubbleManager> bubble);
  int GetListOfBirdsCount() const { return static_cast<int>(listOfBirdsBubbles.size()); }
  void AddSpiderWebBubble(Ref<GridMember> member);
  void RemoveSpiderWebBubble(Ref<GridMember> member);
  void UpdateSpiderWebList(bool isForceClear, bool isInstaniateRopeEffect);
  void ReallocateBirdAndBatsBubble(const std::vector<Ref<GridMember>>& birdsToReAllocate,
                                   const std::vector<Ref<GridMember>>& batsToReAllocate, int numberOfBridgingBalls);
  Routine FairiesReleased(Ref<FairiesBubbleHandler> fairies);
  // Every bird is free: the webs go and what is left falls.
  void ClearAfterLastBird();
  // The fairies reached their target: it pops with its group, or alone when it cannot chain.
  void FairiesArrived(Ref<GridMember> target);
  Routine WaitForChainToFinishAfterShotBirdsMode();

 private:
  // Booster removals: empties the member's cell when it still holds it; ends with the forced explosives, or the
  // ceiling check.
  void EmptyCellOf(const Ref<GridMember>& member);
  void FinishBoosterRemoval(const std::vector<Ref<GridMember>>& forced, int n, float highest, float lowest);
  // The hanging check after a booster removal: from the anchors on a turning grid, from the ceiling on any other.
  void CheckHangingAfterBooster(int n, float highest, float lowest);
  // Bomb blasts whose pop timing is still in force, and the timing saved before the first of them.
  int _activeBlasts = 0;
  float _savedBridgeDelay = 0;
  float _savedScaleUp = 0;
  float _savedScaleDown = 0;
  RoutineHandle _neroShotEnd;

  // The pieces of the match rule, in the order DestroyChain runs them.
  struct Chain;
  void CollectExplosives(Chain& chain);
  void ExplodeMiniBombInChain(Chain& chain, Ref<GridMember> bomb);
  void ExplodeLineBurstInChain(Chain& chain, Ref<GridMember> burst);
  void ExplodeFireArrowInChain(Chain& chain, Ref<GridMember> arrow);
  void PopChain(Chain& chain);
  // With the fever due: the fire and the row of the chain's top bubble, added to the pops.
  void FeverSweep(Chain& chain, Ref<BubbleManager> shot);
  void Mutate(Chain& chain);
  // The wave of explosives that a pop set off, once their delay has passed.
  void RunRecursion(std::vector<Ref<GridMember>> recursionList, bool isForceDestroyTouchedBubble, int generation);
  // Drops a bubble that no longer hangs from anything.
  void DropBubble(Ref<Node> bubble, int numberOfBridgingBalls);
  // A turning grid's pivot carries the weight of the bubbles around it.
  void WeighPhysicsLevelBody();
  // A bird or bat bubble takes its new cell at once and flies there.
  void FlyToCell(Ref<GridMember> member, GridSpot cell, float duration, bool isBat);
  // The cell a landed ball takes, or false when none can.
  bool FindLandingCell(Vec2 hitPoint, Vec3& target, int& c, int& r) const;
  // A turning or floating grid: the free cell of the snap spot nearest to the point, with its position as the target.
  bool FindSnapSpotCell(Vec2 point, Vec3& target, int& c, int& r) const;
  // A grid that turns on its pivot or floats: its bubbles are not where their cells were laid out.
  bool IsGridMoving() const;
};

}  // namespace popcomb
