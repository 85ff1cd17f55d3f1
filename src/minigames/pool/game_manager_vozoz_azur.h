// The pool duel's match, frame by frame: the versus intro, the turns of the player (drag a ball back and let go)
// and of the simulated opponent, the turn timer, the rounds on fresh boards further along the table with the
// camera flying after them, the winner banner and the booking of the result. The same component runs the
// three-board tutorial, which has no intro, no timer and no passing turns.
//
//   manager->OnClickOpenGiveUpPanel();   // the give-up button: pauses and asks
//   manager->RotateBoard();              // the rotate button: a quarter turn of the table
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/injection/di_container.h"
#include "minigames/pool/pool_match_state.h"
#include "minigames/pool/pool_rules.h"
#include "services/localization/localization.h"

namespace popcomb {

namespace Ombrelix {
class UIFrame;
}
class BallController;
class BoardController;
class BallFormationController;
class PoolAimLine;
class TutorialPointerController;
class Image;
class Label;
class GameData;
class BlackoutFader;
class AudioCustomManager;

class GameManagerVozozAzur final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr float GAME_SPEED = 2.0F;
  static constexpr float SHOOTING_POWER = Pool::kShootingPower;
  static constexpr float OPPONENT_ERROR_SPAN = Pool::kOpponentErrorSpan;
  static constexpr int MAX_BOARDING_LEVEL = Pool::kMaxBoardingLevel;
  static constexpr const char* TUTORIAL_TEXT = TranslationKey("Score <color=#ff2266>RED</color> balls ({0}/3)");

  static inline Ref<GameManagerVozozAzur> Instance;
  // The match state the balls read and write.
  static PoolMatchState& Shared();

  // Scene content.
  bool _IsTutorialLevel = false;
  Template BallTemplate;
  std::vector<Template> Boards;
  std::vector<Template> SoccerBoards;
  std::vector<Template> FourBallsPremadeBoards;
  std::vector<Template> ThreeBallsPremadeBoards;
  std::vector<Template> BallFormations;
  // The tutorial's boards stand in the scene; the first is `Board` at start.
  Ref<BoardController> Board;
  Ref<BoardController> SecondTutorialBoard;
  Ref<BoardController> ThirdTutorialBoard;
  std::vector<Ref<Node>> PlayerRounds;
  std::vector<Ref<Node>> OpponentRounds;
  Color PlayerColor;
  Color OpponentColor;
  Template CheeringWord;
  Ref<Node> TurnWordsParent;
  Ref<Image> TurnWordsBanner;

  // The interface.
  Ref<Label> PlayerNameText;
  Ref<Label> OpponentNameText;
  Ref<Label> PlayerTimerText;
  Ref<Label> OpponentTimerText;
  Ref<Label> LevelText;
  Ref<Image> PlayerAvatar;
  Ref<Image> PlayerFrame;
  Ref<Image> OpponentAvatar;
  Ref<Image> OpponentFrame;
  Ref<Image> PlayerBannerAvatar;
  Ref<Image> PlayerBannerFrame;
  Ref<Image> OpponentBannerAvatar;
  Ref<Image> OpponentBannerFrame;
  Ref<Label> PlayerBannerName;
  Ref<Label> OpponentBannerName;
  Ref<Node> PlayerOutline;
  Ref<Node> OpponentOutline;
  Ref<Image> PlayerTurnArrow;
  Ref<Image> OpponentTurnArrow;
  Ref<Node> PlayerVersusBanner;
  Ref<Node> OpponentVersusBanner;
  Ref<Node> PlayerBannerText;
  Ref<Node> OpponentBannerText;
  Ref<Label> VersusText;
  Ref<Node> GameLogo;
  Ref<Node> StartScreenElements;
  Ref<Node> EndScreenElements;
  Ref<Node> Cards;
  Ref<Node> RotateButton;
  Ref<Image> TransitionOverlay;
  Ref<Image> DimOverlay;
  Ref<Node> WinnerBanner;
  Ref<Image> WinnerBannerImage;
  Ref<Image> WinnerBannerCap;
  Ref<Label> WinnerText;
  Ref<Node> RoundWinnerCard;
  Ref<Image> RoundWinnerCardImage;
  Ref<Label> RoundWinnerText;
  Ref<Node> FlashPartsParent;
  Ref<Node> ContinueButton;
  Ref<Node> TryAgainButton;
  Ref<Node> GiveUpButton;
  Ref<Label> TutorialFirstText;
  Ref<Label> TutorialSecondText;
  // Shown with the second text once the last board is done.
  Ref<Node> TutorialPlayButton;
  std::vector<Ref<TutorialPointerController>> TutorialPointers;
  float BannerTextInitialPosition = 0;

  // The camera.
  Ref<Node> CameraParent;
  Ref<Node> CameraNode;

  // The turn timer.
  float gamePlayMaxTime = Pool::kTurnSeconds;
  float gamePlayMaxTimer = Pool::kTurnSeconds;
  bool isPlayerTimerOn = false;

  // Turn settling and the opponent.
  float TurnCooldown = 0;
  float OpponentFirstTurnCooldown = 2;
  bool OpponentShotSet = false;
  float OpponentProgress = 0;
  Ref<BallController> ControlledOpponentBall;
  Vec3 OpponentLaunchVector{0, 0, 0};
  Ref<PoolAimLine> OpponentBallAiming;

  // The player's input.
  Ref<BallController> SelectedBall;
  Ref<PoolAimLine> PlayerBallAiming;
  Vec3 InitialTouchPosition{0, 0, 0};
  Vec3 PlayerLaunchVector{0, 0, 0};
  bool IsPaning = false;
  float PreviousCameraParentAngle = 0;
  float PlayerTurnCameraTargetAngle = 0;
  bool PlayerTurnCameraRotation = false;

  // Rounds.
  int RoundIndex = 0;
  int PlayerWonRounds = 0;
  int OpponentWonRounds = 0;
  bool NextBoardInstanciated = false;
  bool IsPremadeBoard = false;
  int gameLevel = 1;
  int TutorialRound = 0;
  // Which side took the round's last shot: the other starts the next round.
  bool LastShotByPlayer = true;

  // The current board.
  std::vector<Ref<Node>> Holes;
  std::vector<Ref<BallController>> PlayerBalls;
  std::vector<Ref<BallController>> OpponentBalls;
  std::vector<Ref<Node>> Confettis;

  float CameraInitialZoom = 65;
  float CameraNewTargetZoom = 65;
  float CameraNewTargetAngle = 0;
  float CameraThreshold = 0.2F;
  float ConfettiCooldown = 0;

  // Screen animations.
  float MenuCooldown = 1;
  float OpponentPickProgress = 0;
  float OpponentPickCooldown = 0;
  float ROUND_COOLDOWN_DURATION = 1;
  float ROUND_PROGRESS_DURATION = 2;
  float RoundWinProgress = 0;
  float RoundWinCooldown = 0;
  float RoundWinnerProgress = 2;
  bool GameFinished = false;
  float GameFinishedProgress = 0;
  float TransitionOverlayAlpha = 1;
  float TurnWordsCooldown = 0;
  float PlayerOutlineWidth = 1;
  float ArrowsAnimationProgress = 0;
  float TutorialTextAnimation = 0;
  float TutorialTextProgress = 0;
  bool pvpMangerFinishGameCalled = false;
  bool EndButtonPressed = false;
  bool TutorialPlayButtonPressed = false;
  bool GiveUpPressed = false;
  bool MatchOverConfettiPlayed = false;
  float ScreenWidth = 1080;
  float ArrowsInitialHeight = 0;
  Vec3 TutorialTextInitialPosition{0, 0, 0};
  float WinnerTextInitialPosition = 0;
  std::vector<Ref<Image>> FlashImages;

  float aILevel = 1;
  std::string OpponentName;
  // Keys of the translations, as the cheering words.
  std::vector<std::string> PlayerTurnWords{TranslationKey("It's your turn!"), TranslationKey("Your turn now!")};
  std::vector<std::string> OpponentTurnWords{TranslationKey("It's {0}'s turn!"), TranslationKey("{0}'s turn now!")};

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Buttons.
  void OnClickOpenGiveUpPanel();
  void RotateBoard();
  void OnTutorialPlayButtonPressed() { TutorialPlayButtonPressed = true; }
  void OnContinueButtonPressed();
  // The give-up popup's close action: play goes on as it was.
  void OnGiveUpPanelClosed();
  void StartGame();

  // The touch, as the table sees it.
  static bool IsMouseWentDown();
  static bool IsMouseHeld();
  static bool IsMouseUp();
  Vec3 WorldMousePosition() const;

  // The opponent's choice of ball and direction for this turn.
  void SetupOpponentShot();

 private:
  // Scene start.
  void BuildBoard();
  void TakeBoardContent(Ref<BoardController> board);
  void LayOutFormation(int formation);

  // Per frame.
  void UpdateFlash(float dt);
  void UpdateTurnBanner(float dt);
  void UpdateMatchEnd(float dt);
  void UpdateTurnTimer(float dt);
  void EndTurnNow();
  void UpdateIntro(float dt);
  void UpdateTutorialScreen(float dt);
  void UpdateTurnDisplay(float dt);
  bool UpdateCameraTransit(float dt);
  void UpdatePlayerTurn(float dt);
  void UpdateOpponentTurn(float dt);
  void ResolveTurn();
  void SetUpNextRound();
  void ChangeTutorialRound();
  void UpdateMatchOver(float dt);
  void PassTurn(bool toPlayer);
  void ShowTurnWord();
  void DrawCameraTargets();
  void StartTimer();
  void StopTimer();
  void PlayConfetti();
  float PivotYaw() const;
  void SetPivotYaw(float yaw);
  void BookResult(bool won);
  // The give-up popup's Yes: the loss it books is the match's one result.
  void OnGivenUp();
  template <class Visit>
  void ForEachBall(const Visit& visit);

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<GameData> _gameData;
  Ref<BlackoutFader> _fader;
  // The sounds the table took over for its scene.
  Ref<AudioCustomManager> _sounds;
  bool _wasPlayingBeforeGiveUp = false;
  bool _wasTimerOnBeforeGiveUp = false;
  bool _isStopped = false;
  float _pivotYaw = 0;
  bool _hasBuiltFirstBoard = false;
};

}  // namespace popcomb
