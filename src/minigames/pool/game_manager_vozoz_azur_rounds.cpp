// Rounds of the match: building a round's board and its balls, settling a turn, the next round's set-up, the
// tutorial's change of board, and the winner banner at the end of the match.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/pool_feedback.h"
#include "minigames/pool/table_pieces.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Carries a match from one round to the next. ResolveTurn settles the scores, records a win and
// steps RoundIndex; SetUpNextRound, or ChangeTutorialRound in the tutorial, then takes up a board
// and resets the scores and the target. Both go through TakeBoardContent, which refreshes Holes,
// Confettis and the ball lists that the turn code reads. WinnerIndex hands the winner from
// settling to the set-up, which puts it back to -1, so settling has to come first. UpdateMatchOver
// runs the closing banner frame by frame.
constexpr float kConfettiWait = 2;
constexpr float kTurned = 180;

// Empty nodes and nodes without a BallController are dropped, so the result can be shorter than
// the input and its indices need not match.
std::vector<Ref<BallController>> BallsOf(const std::vector<Ref<Node>>& nodes) {
  std::vector<Ref<BallController>> balls;
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    if (const Ref<BallController> ball = node->Get<BallController>()) balls.push_back(ball);
  }
  return balls;
}

void SetWidth(const Ref<Node>& node, float width) {
  if (const Ref<RectTransform> rect = RectOf(node)) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void Show(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

// Doomed balls can still sit in the lists, so they are filtered here and the visitors need no
// check of their own.
template <class Visit>
void GameManagerVozozAzur::ForEachBall(const Visit& visit) {
  for (const Ref<BallController>& ball : PlayerBalls) {
    if (ball && !ball->IsDoomed()) visit(*ball);
  }
  for (const Ref<BallController>& ball : OpponentBalls) {
    if (ball && !ball->IsDoomed()) visit(*ball);
  }
}

void GameManagerVozozAzur::BuildBoard() {
  PoolMatchState& match = Shared();
  const Pool::BoardCounts counts{.boards = static_cast<int>(Boards.size()),
                                 .soccerBoards = static_cast<int>(SoccerBoards.size()),
                                 .fourBallsPremadeBoards = static_cast<int>(FourBallsPremadeBoards.size())};
  const Pool::BoardPick pick = Pool::ChooseBoard(gameLevel, RoundIndex, counts, Random::Rules());
  const std::vector<Template>* list = &Boards;
  if (pick.list == Pool::BoardList::SoccerBoards) list = &SoccerBoards;
  if (pick.list == Pool::BoardList::FourBallsPremadeBoards) list = &FourBallsPremadeBoards;
  // With no template to choose from, the previous board, its balls and BoardType all stay as they
  // were.
  if (list->empty()) return;
  match.BoardType = pick.boardType;
  // Set before TakeBoardContent, which reads it to decide whether the board brings its own balls.
  IsPremadeBoard = pick.isPremade;
  // Boards stand in a row along kForward: round 0 at the origin, round 2 at twice kBoardSpacing.
  const Vec3 at = kForward * (static_cast<float>(RoundIndex) * Pool::kBoardSpacing);
  const Ref<Node> board = Instantiate(list->at(pick.index), at, kNoRotation);
  Board = board->Get<BoardController>();
  // LayOutFormation appends to these lists, so balls left from the last round would stay in play
  // and raise the target score.
  PlayerBalls.clear();
  OpponentBalls.clear();
  TakeBoardContent(Board);
  if (!IsPremadeBoard) {
    LayOutFormation(
        Pool::ChooseFormation(gameLevel, RoundIndex, static_cast<int>(BallFormations.size()), Random::Rules()));
  }
}

void GameManagerVozozAzur::TakeBoardContent(Ref<BoardController> board) {
  if (!board) return;
  Board = board;
  Holes = board->Holes;
  Confettis = board->ConfettiCanons;
  // Tutorial and premade boards bring their own balls. For other boards the lists are left alone,
  // and LayOutFormation fills them afterwards.
  if (Shared().IsTutorialLevel || IsPremadeBoard) {
    PlayerBalls = BallsOf(board->PlayerBalls);
    OpponentBalls = BallsOf(board->OpponentBalls);
    for (const Ref<BallController>& ball : PlayerBalls) ball->IsPlayerBall = true;
    for (const Ref<BallController>& ball : OpponentBalls) ball->IsPlayerBall = false;
  }
  // Stamps the balls with the current scoring number, so ScoringBoard has to be raised before this
  // runs. On a formation board the lists are still empty here, and LayOutFormation stamps its
  // balls itself.
  ForEachBall([](BallController& ball) { ball.BoardIndex = Shared().ScoringBoard; });
}

void GameManagerVozozAzur::LayOutFormation(int formation) {
  if (!Board || formation < 0 || formation >= static_cast<int>(BallFormations.size())) return;
  // Anchors come in pairs, the player's at the even index and the opponent's at the odd one. Four
  // anchors make two pairs, and pair 1 is anchors 2 and 3.
  const int pairs = static_cast<int>(Board->FormationSpawnAnchors.size()) / 2;
  if (pairs <= 0) return;
  const Ref<Node> parent = NewNode("Balls Parent");
  parent->MoveToScene(node->GetScene());
  // Drawn once, outside the loop, so both sides use anchors of the same pair.
  const int pair = Random::Range(0, pairs);
  for (const bool isPlayer : {true, false}) {
    const Ref<Node> anchor = Board->FormationSpawnAnchors[2 * pair + (isPlayer ? 0 : 1)];
    if (!anchor) continue;
    // Both sides get the same formation; the opponent's is turned half way round to face the
    // player's.
    const Quat turn = isPlayer ? kNoRotation : AngleAxis(kTurned, kUp);
    const Ref<Node> placed = Instantiate(BallFormations[formation], anchor->Position(), turn);
    const Ref<BallFormationController> layout = placed->Get<BallFormationController>();
    if (layout) {
      for (const Ref<Node>& spot : layout->BallCreationAnchor) {
        if (!spot) continue;
        // The ball hangs under the shared parent, not under the formation, so it survives when the
        // formation is destroyed below.
        const Ref<Node> ballNode = Instantiate(BallTemplate, spot->Position(), parent);
        const Ref<BallController> ball = ballNode->Get<BallController>();
        if (!ball) continue;
        ball->IsPlayerBall = isPlayer;
        ball->BoardIndex = Shared().ScoringBoard;
        (isPlayer ? PlayerBalls : OpponentBalls).push_back(ball);
      }
    }
    DestroyNow(placed);
  }
}

// Closes a turn in a fixed order: tutorial balls go back, the round is settled, the turn passes if
// play goes on, and balls still on the table are stopped.
void GameManagerVozozAzur::ResolveTurn() {
  PoolMatchState& match = Shared();
  if (match.IsTutorialLevel) {
    for (const Ref<BallController>& ball : PlayerBalls) {
      if (!ball || ball->IsDoomed()) continue;
      ball->StopDead();
      ball->node->SetPosition(ball->InitialPosition);
    }
    for (const Ref<BallController>& ball : OpponentBalls) {
      // An opponent ball below table height has dropped, so it is not put back; the player's balls
      // return wherever they are.
      if (!ball || ball->IsDoomed() || ball->node->Position().y < Pool::kOnTableHeight) continue;
      ball->StopDead();
      ball->node->SetPosition(ball->InitialPosition);
    }
    for (const Ref<TutorialPointerController>& pointer : TutorialPointers) {
      if (pointer) pointer->Hide = false;
    }
  }
  const Pool::RoundOutcome outcome = Pool::SettleRound(match.PlayerScore, match.OpponentScore, match.TargetScore);
  if (outcome != Pool::RoundOutcome::Open) {
    const bool isPlayer = outcome == Pool::RoundOutcome::PlayerWins;
    const Color colour = isPlayer ? PlayerColor : OpponentColor;
    if (WinnerBannerImage) WinnerBannerImage->color = colour;
    if (WinnerBannerCap) WinnerBannerCap->color = colour;
    if (WinnerText) {
      WinnerText->text = isPlayer ? Localized("You win!") : Pool::FillName(Localized("{0} wins!"), OpponentName);
    }
    std::vector<Ref<Node>>& markers = isPlayer ? PlayerRounds : OpponentRounds;
    int& won = isPlayer ? PlayerWonRounds : OpponentWonRounds;
    // The win count before this win is the index of the marker to light: with one round already
    // won, marker 1, the second, comes on. The tutorial reuses marker 0 and leaves the count
    // alone.
    const int marker = match.IsTutorialLevel ? 0 : won;
    if (marker < static_cast<int>(markers.size()) && markers[marker]) markers[marker]->SetActive(true);
    if (!match.IsTutorialLevel) won += 1;
    match.WinnerIndex = isPlayer ? 0 : 1;
    // Stepped before the next board is built, because BuildBoard uses it both to choose the board
    // and to place it.
    RoundIndex += 1;
    NextBoardInstanciated = false;
    if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayHeavyHaptic();
  }
  // Cleared after the player's turn so that UpdateOpponentTurn chooses a new shot instead of
  // reusing the last one.
  if (match.IsPlayerTurn) OpponentShotSet = false;
  IsPaning = false;
  match.FirstPlayerInteraction = false;
  // A side has won the match once it has as many wins as markers, so three markers mean three
  // wins.
  const bool isMatchWon = PlayerWonRounds >= static_cast<int>(PlayerRounds.size()) ||
                          OpponentWonRounds >= static_cast<int>(OpponentRounds.size());
  LastShotByPlayer = match.IsPlayerTurn;
  // The turn changes hands just when the round is still open; after a won round or in the tutorial
  // it is left as it is.
  if (!match.IsTutorialLevel && !isMatchWon && outcome == Pool::RoundOutcome::Open) {
    PassTurn(!match.IsPlayerTurn);
  }
  ForEachBall([](BallController& ball) {
    // The felt's top is at height 0, so a ball below it is left to go on falling.
    if (ball.node->Position().y > 0) ball.StopDead();
  });
  match.TurnEnded = false;
}

void GameManagerVozozAzur::PlayConfetti() {
  for (const Ref<Node>& canon : Confettis) {
    if (!canon) continue;
    // A canon holds one emitter per colour in its children, and none of them plays on enable, so
    // they are started here.
    for (const Ref<ParticleEmitter>& emitter : canon->GetAllInChildren<ParticleEmitter>(Hidden::Include)) {
      emitter->Play();
    }
  }
}

void GameManagerVozozAzur::SetUpNextRound() {
  PoolMatchState& match = Shared();
  const bool playerWon = match.WinnerIndex == 0;
  // The confetti has to fire before BuildBoard, which replaces Confettis with the new board's
  // canons.
  if (playerWon) {
    PlayConfetti();
    ConfettiCooldown = kConfettiWait;
    if (const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance) sounds->PlayWin();
  }
  // The old board's balls stop scoring: a late drop there belongs to a round that is over.
  match.ScoringBoard += 1;
  BuildBoard();
  if (Board) Confettis = Board->ConfettiCanons;
  RoundWinnerProgress = 0;
  if (RoundWinnerCardImage) RoundWinnerCardImage->color = playerWon ? PlayerColor : OpponentColor;
  if (RoundWinnerText) {
    RoundWinnerText->text =
        playerWon ? Localized("You win the round!") : Pool::FillName(Localized("{0} wins the round!"), OpponentName);
  }
  CameraNewTargetAngle = Pool::DrawCameraAngle(Random::Rules());
  match.PlayerScore = match.OpponentScore = 0;
  // Counted after BuildBoard has filled the list; an earlier count would give the old round's
  // number.
  match.TargetScore = static_cast<int>(PlayerBalls.size());
  match.IsCameraTransitioning = true;
  NextBoardInstanciated = true;
  match.WinnerIndex = -1;
}

// Tutorial boards are already held by the manager, so this switches between them instead of
// building one. Round 0 leads to the second board and round 1 to the third; after that Board stays
// the same, TutorialEnded is set, and UpdatePlayerTurn takes no new press.
void GameManagerVozozAzur::ChangeTutorialRound() {
  PoolMatchState& match = Shared();
  if (const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance) sounds->PlayWin();
  PlayConfetti();
  ConfettiCooldown = kConfettiWait;
  match.ScoringBoard += 1;
  if (TutorialRound == 0) {
    Board = SecondTutorialBoard;
    if (TutorialFirstText) TutorialFirstText->text = Pool::FillName(Localized(TUTORIAL_TEXT), "2");
  } else if (TutorialRound == 1) {
    Board = ThirdTutorialBoard;
    if (TutorialFirstText) TutorialFirstText->text = Pool::FillName(Localized(TUTORIAL_TEXT), "3");
  } else {
    match.TutorialEnded = true;
    for (const Ref<TutorialPointerController>& pointer : TutorialPointers) {
      if (pointer) pointer->Hide = true;
    }
  }
  TutorialRound += 1;
  TakeBoardContent(Board);
  match.PlayerScore = match.OpponentScore = 0;
  match.IsCameraTransitioning = true;
  match.TargetScore = static_cast<int>(
      std::count_if(OpponentBalls.begin(), OpponentBalls.end(), [](const Ref<BallController>& ball) { return ball; }));
  NextBoardInstanciated = true;
  match.WinnerIndex = -1;
}

// Runs in three stages: RoundWinProgress climbs to its limit, RoundWinCooldown counts the hold,
// then the progress falls back to 0. The clamps make each value land exactly on its limit, which
// is what lets the next stage begin.
void GameManagerVozozAzur::UpdateMatchOver(float dt) {
  if (GameFinished) return;
  if (!MatchOverConfettiPlayed) {
    MatchOverConfettiPlayed = true;
    if (PlayerWonRounds >= static_cast<int>(PlayerRounds.size())) PlayConfetti();
    Show(WinnerBanner, true);
  }
  const float before = RoundWinProgress;
  if (RoundWinCooldown < ROUND_COOLDOWN_DURATION) {
    if (RoundWinProgress < ROUND_PROGRESS_DURATION) {
      RoundWinProgress = std::min(RoundWinProgress + dt, ROUND_PROGRESS_DURATION);
    } else {
      RoundWinCooldown = std::min(RoundWinCooldown + dt, ROUND_COOLDOWN_DURATION);
    }
  } else {
    RoundWinProgress = std::max(RoundWinProgress - dt, 0.0F);
  }
  // During the hold the progress does not change, so the layout is left alone.
  if (RoundWinProgress != before) {
    SetWidth(WinnerBanner, ScreenWidth * RoundWinProgress);
    if (WinnerText && RoundWinProgress >= 1) {
      // The text starts moving once the progress passes 1 and reaches 0 at progress 2: from 600, a
      // progress of 1.5 gives 600 - 600 * 0.5 = 300.
      const float x = WinnerTextInitialPosition - WinnerTextInitialPosition * (RoundWinProgress - 1);
      RectOf(WinnerText->node)->SetAnchoredX(x);
    }
  }
  // Progress is also 0 at the very start, so the finished hold is needed as well to tell the end
  // from the beginning.
  if (RoundWinCooldown < ROUND_COOLDOWN_DURATION || RoundWinProgress > 0) return;
  if (OpponentWonRounds >= static_cast<int>(OpponentRounds.size()) &&
      PlayerWonRounds < static_cast<int>(PlayerRounds.size())) {
    Show(ContinueButton, false);
  } else {
    Show(TryAgainButton, false);
    Show(GiveUpButton, false);
  }
  GameFinished = true;
}

}  // namespace popcomb
