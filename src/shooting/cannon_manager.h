// The cannon at the bottom of the field and the owner of everything the player shoots: the loaded ball, the queue
// of waiting balls, the booster and party balls, the moves left, the gate that says whether a shot may be fired,
// and the counter of effects that must finish before the next ball loads. The grid, the game flow, the booster bar
// and the effects reach it through `Instance`.
//
// One header, a source per concern: the queue (cannon_queue.cpp), aiming and firing (cannon_aiming.cpp), flight
// hand-over and the touch controls (cannon_flight.cpp), the intro camera, bonus stage and end of moves
// (cannon_end_of_moves.cpp), booster and party balls (cannon_boosters.cpp, with the party-ball target in
// cannon_queue.cpp).
#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "levels/bubble_type.h"

namespace popcomb {

class BubbleManager;
class Camera;
class ProjectileReflectionEmitter;
class SpriteRenderer;

class CannonManager final : public Component {
 public:
  // Runs before the aim line, which draws from the barrel this frame has turned.
  static constexpr int kOrder = -10;

  // The cannon of the scene; a second cannon destroys its own object and the first stays.
  static inline Ref<CannonManager> Instance;

  // The loaded ball (a normal ball or the party ball) and its bubble component.
  Ref<Node> currentBubbleToShoot;
  Ref<BubbleManager> currentBubbleToShootManager;
  // Queue slots: slot 2 is the next ball of every level; slots 1, 3 and 4 are used on puzzle levels only.
  Ref<Node> firstBubbleToShoot;
  Ref<Node> secondBubbleToShoot;
  Ref<Node> thirdBubbleToShoot;
  Ref<Node> fourthBubbleToShoot;
  // The loaded booster ball.
  Ref<Node> currentSpecialBubbleToShoot;
  // Degrees either side of straight up.
  float shootAngleLimit = 60;
  int movesCount = 0;
  // Moves banked at phase changes, spent by the bonus stage of puzzle levels.
  int extraMovesToAddOnWinCount = 0;
  // Units a second.
  float ShootPower = 10;
  float ShootPowerDefault = 10;
  // The least time between two shots, in seconds.
  float ReloadTime = 0.5F;
  // In the cannon and in flight; the aim line casts with this plus 0.01.
  float cannonBallColliderRadius = 0.125F;
  // Once a ball has landed; also how near a flight must come to its point.
  float gridBubbleColliderRadius = 0.25F;
  float delayBetweenAutoShoot = 0.2F;
  int numOfSteelBalls = 10;
  // The touch began on the interface; its release fires nothing.
  bool isIgnoreClick = false;
  // The touch began on "Switch Ball Button".
  bool isClickOnSwitchBall = false;
  // Game time of the earliest next shot.
  double nextFire = 0;
  // Shots since the last automatic grid fall.
  int count = 0;
  // A steel-ball volley runs; the player's shots are refused.
  bool isAutoShootModeOn = false;
  // The volley's first ball waits for the player's touch to go.
  bool isSteelVolleyAwaitingTouch = false;
  // The pushes a bomb gives to the bubbles it throws off.
  float bombLowerYForce = 20;
  float bombUpperYForce = 30;
  float bombLowerXForce = 3;
  float bombUpperXForce = 5;
  float bombLowerZForce = 2;
  float bombUpperZForce = 3;
  // Used by the grid when it moves the cannon instead of the grid after a pop.
  float cannonMoveSpeed = 4;
  // Units a second of the intro camera.
  float cameraSpeed = 8;
  Ref<ProjectileReflectionEmitter> projectileLogic;
  // The turning barrel: its up direction is the shot direction.
  Ref<Node> actualCannon;
  // Slot markers: position and scale of the loaded ball and of queue slots 1 to 4.
  Ref<Node> currentBallPosition;
  Ref<Node> firstBallPosition;
  Ref<Node> secondBallPosition;
  Ref<Node> thirdBallPosition;
  Ref<Node> fourthBallPosition;
  // Below this height a touch cancels the shot.
  Ref<Node> shotLimiter;
  // Parent of every ball the cannon makes.
  Ref<Node> myBubblesParent;
  Ref<Node> switchArrowsParent1;
  Ref<Node> switchArrowsParent2;
  Ref<Node> switchArrowsParent3;
  Ref<Node> switchArrowsParent4;
  // Shown in the Tap control mode instead of a loaded ball.
  Ref<Node> rainbowBall;
  // The limiter on screen, in screen units.
  Vec3 shotLimiterScreenPosition{0};
  // Entry 1 is copied by CreateConfetti.
  std::vector<Ref<Node>> winConfetti;
  // A booster ball is loaded or its shot is not over.
  bool isSpecialBubbleInUse = false;
  // Put on the predicted landing point; detached from the cannon when it starts.
  Ref<Node> actualFinalBubblePoint;
  Ref<Node> camerasParent;
  // 0 the tilted camera, 1 the flat one.
  std::vector<Ref<Camera>> myCameras;
  float CameraTouchZTilted = 10;
  float CameraTouchZ2D = 5.3F;
  float touchZpos = 5.3F;
  // The cannon's height when it started; the grid lays out from it.
  float initialStartY = 0;
  // Shown only while the mutation mechanic is on.
  Ref<Node> cannonSwitchBallNewBtn;
  Ref<SpriteRenderer> arrowSprite;
  // Effects still running; while above 0 no ball loads and nothing fires. Never below 0.
  int delayShotCounter = 0;
  RoutineHandle delayShotCounterCR;
  // The swap buttons of slots 1 to 4.
  std::array<Ref<Node>, 4> switchBubblesButtons;
  float xpPerSacrificedBubble = 150;
  float neroOrbXPNeeded = 600;
  float currentNeroXP = 0;
  float neroOrbSacrificeAnimationTime = 0.5F;
  float xpPerPoppedbubble = 20;
  // The charge is full: the next load brings the party ball.
  bool isLoadNeroOrb = false;
  // Fixed colours of slots 1 to 4 on puzzle levels.
  BubbleType default1stType = BubbleType::YELLOW;
  BubbleType default2ndType = BubbleType::BLUE;
  BubbleType default3rdType = BubbleType::RED;
  BubbleType default4thType = BubbleType::GREEN;
  // The master gate of shooting.
  bool isCanShoot = true;

  // Life cycle.
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  // The queue (cannon_queue.cpp).

  // Start of a level (false) or of its next zone or puzzle phase (true).
  void InitCannonManager(bool isAdditive);
  void LoadBall(bool isLoadNextBall, float nextBallToCurrentSpeed, float loadNextBallDelay);
  Ref<Node> CreateABubble(Vec3 position, float finalScale, bool isSpecial, BubbleType specialType, bool isForcedType);
  // 1 to 4.
  void OnClickSwitchBall(int clickedBallNumber);
  void ShowHideNormalBubbles(bool isShow);
  // Replaces colours that no longer exist on the grid.
  void CheckUselessBubbles();
  void UpdateCannonFevers(float trail1Intensity, float trail2Intensity);
  static bool CheckIfBubbleIsBooster(BubbleType kind);
  // The loaded ball's first aim-line colour; white with none.
  Color GetCurrentBubbleToShootColor() const;
  Ref<Node> GetCurrentBubbleToShootObj() const { return currentBubbleToShoot; }
  int GetCurrentMoves() const { return movesCount; }
  bool GetIsIgnoreClick() const { return isIgnoreClick; }
  bool GetIsSpecialBubbleInUse() const { return isSpecialBubbleInUse; }
  int GetDelayShotCounter() const { return delayShotCounter; }
  float GetInitialStartY() const { return initialStartY; }
  // +1 when an effect starts, -1 when it ends; floored at 0.
  void ModifyDelayShotCounter(int val);
  void DeductMoveCount();
  void AddMoreMovesRevive(int val);
  void ModifyCannonSpeed(float val) { ShootPower = val; }
  void ResetCannonSpeed() { ShootPower = ShootPowerDefault; }
  void ShowHideRainbowBall(bool isShow);
  void ShowHideArrowsParent(bool isShow);
  void CreateConfetti();

  // Aiming and firing (cannon_aiming.cpp).

  void UpdateIsIgnoreClick();
  // No touch, or the touch at or below the limiter.
  bool CheckIfShotIsCancelled() const;
  void ShootBall();
  void ShootSpecialBall();
  bool IsValidNeroShot() const;
  bool IsValidSpecialBallShot() const;
  // The flight of `ball` has ended: it has become a grid bubble or gone to its effect.
  void NoteShotLanded(Ref<Node> ball);

  // Tap and placement controls (cannon_flight.cpp).

  // Switches the per-frame aiming and firing off for good.
  void TurnOffCannon();
  void ShootByTap(Ref<BubbleManager> currentSelectedBubble);
  void ShootByPlacement(int row, int col);
  void ShootBallByPlacement(int row, int col);
  void ShootShootSpecialBallByPlacement(int row, int col);

  // Intro camera, bonus stage and end of moves (cannon_end_of_moves.cpp).

  void MakeCameraAnimation(bool isAdditive);
  void StartBonusStage();
  // Debug: one move left, then spent, which starts the lose check.
  void ForceLose();
  static void SaveCameraIndex(int index);
  static int GetSavedCameraIndex();

  // Booster and party balls (cannon_boosters.cpp, with the party-ball target in cannon_queue.cpp).

  void LoadBomb();
  void LoadFireball();
  void ActivateStereoBolt();
  void ActivateSparklingBlast();
  void ActivateMagicBeam();
  void ActivateShootingStar();
  void ActivateCannonSteelBalls();
  void CancelBooster();
  void ResetNeroXP();
  void AddNeroXP(float val, bool isLoadBallAfterUpdating);
  void BubblePoppedForNero();
  bool GetIsCanFillPartyBall() const { return currentNeroXP < neroOrbXPNeeded; }
  void OnClickParyBall();

 private:
  Routine WaitForDelayShotCounter(bool isLoadNextBall, float nextBallToCurrentSpeed, float loadNextBallDelay);
  Routine WaitAndCheckLose();
  Routine BonusStage();
  Routine WaitForSpecialBallExplosion();
  Routine LoadSteelballsCR();
  // Hides the bar and the normal balls and makes the booster ball, unless one is loaded already; the ball made.
  Ref<Node> LoadSpecialBall(BubbleType kind);
  // The fired ball has landed and been resolved, or there is none.
  bool IsLastShotResolved() const;
  void MoveBallToSlot(Ref<Node> ball, Ref<Node> slot, float seconds);
  Ref<Node>& SlotBall(int slot);
  Ref<Node> SlotMarker(int slot) const;
  BubbleType SlotFixedType(int slot) const;
  void TakeShotLimiterScreenPosition();

  // The ball fired last, and whether its flight has ended.
  Ref<Node> _lastShotBall;
  bool _isLastShotLanded = true;
  RoutineHandle _loseCheck;
  RoutineHandle _bonusStage;
  RoutineHandle _specialEnd;
  RoutineHandle _steelVolley;
};

}  // namespace popcomb
