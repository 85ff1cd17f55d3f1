// The match's per-frame update: the screen's animations, the turn timer, the intro, the tutorial's captions, the
// camera's flight to the next board, and the steps of play at the board.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/pool/game_manager_vozoz_azur.h"
#include "minigames/pool/pool_feedback.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/table_pieces.h"
#include "services/localization/localization.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {
namespace {

constexpr float kBannerHeight = 192;
constexpr float kEndScreenDrop = -512;
constexpr float kCardsRise = 288;
constexpr float kRotateButtonRest = 192;
constexpr float kRotateButtonDrop = 384;
constexpr float kLogoRise = 640;
constexpr float kStartScreenDrop = -512;
constexpr float kDimAlpha = 0.5F;
constexpr float kArrowBob = 8;
constexpr float kOutlineOffset = 4;
// Distance left to the new board at which the round winner's card stops coming in and starts to
// leave.
constexpr float kCardNear = 2;
constexpr float kIntroTurnPerSecond = 1;
constexpr float kTutorialBob = 2;
constexpr double kTutorialEndDelay = 1;

void SetY(const Ref<Node>& node, float y) {
  if (const Ref<RectTransform> rect = RectOf(node)) rect->SetAnchoredY(y);
}
void SetX(const Ref<Node>& node, float x) {
  if (const Ref<RectTransform> rect = RectOf(node)) rect->SetAnchoredX(x);
}
void SetWidth(const Ref<Node>& node, float width) {
  if (const Ref<RectTransform> rect = RectOf(node)) rect->SetSizeDelta({width, rect->SizeDelta().y});
}
void SetHeight(const Ref<Node>& node, float height) {
  if (const Ref<RectTransform> rect = RectOf(node)) rect->SetSizeDelta({rect->SizeDelta().x, height});
}
// Serves images and labels alike, since both carry a color; a missing element is skipped.
template <class T>
void SetAlpha(const Ref<T>& element, float alpha) {
  if (element) element->color.a = alpha;
}
void Show(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}
Ref<Node> NodeOf(const Ref<Label>& label) { return label ? label->node : Ref<Node>(); }

}  // namespace

// Runs the screen animations first, then the clock, then one step of play. The intro returns
// early, so no ball can be played before it ends. At the board, WinnerIndex picks the step: -1
// lets the side whose turn it is play, another value brings the next board, or the match's end
// once a side has filled its round markers.
void GameManagerVozozAzur::OnFrame() {
  if (_isStopped) return;
  PoolMatchState& match = Shared();
  const float dt = Time::Delta();
  if (!match.IsTutorialLevel) {
    UpdateFlash(dt);
    UpdateTurnBanner(dt);
    UpdateMatchEnd(dt);
  }
  UpdateTurnTimer(dt);
  if (match.ControlledOpponentBallScored) {
    EndTurnNow();
    match.ControlledOpponentBallScored = false;
  }
  if (MenuCooldown > 0 && !match.IsPlaying && !match.IsTutorialLevel) {
    UpdateIntro(dt);
    return;
  }
  if (match.IsTutorialLevel) {
    UpdateTutorialScreen(dt);
    if (_isStopped) return;
  }
  // Both guards matter: without them a reached target would call EndTurnNow on each frame, setting
  // TurnCooldown back to 4 so that it never ran out.
  if (!match.TurnEnded && match.WinnerIndex == -1 &&
      (match.PlayerScore >= match.TargetScore || match.OpponentScore >= match.TargetScore)) {
    EndTurnNow();
  }
  UpdateTurnDisplay(dt);
  // The camera step stands first in the test, so it also runs while an ended turn is settling. As
  // long as it returns true, neither side plays.
  if (!UpdateCameraTransit(dt) && !match.TurnEnded) {
    if (match.WinnerIndex == -1) {
      // Once the tutorial has ended the overlay is left alone here, or this fade-out would cancel
      // the fade-in that UpdateTutorialScreen does after the play button.
      if (!match.TutorialEnded) {
        TransitionOverlayAlpha = std::max(TransitionOverlayAlpha - dt, 0.0F);
        SetAlpha(TransitionOverlay, TransitionOverlayAlpha);
      }
      if (match.IsPlayerTurn) {
        UpdatePlayerTurn(dt);
      } else {
        UpdateOpponentTurn(dt);
      }
    } else if (PlayerWonRounds < static_cast<int>(PlayerRounds.size()) &&
               OpponentWonRounds < static_cast<int>(OpponentRounds.size())) {
      if (!NextBoardInstanciated) {
        if (match.IsTutorialLevel) {
          ChangeTutorialRound();
        } else {
          SetUpNextRound();
        }
      }
    } else {
      UpdateMatchOver(dt);
    }
  }
  if (match.TurnEnded) {
    TurnCooldown -= dt;
    if (TurnCooldown <= 0) ResolveTurn();
  }
}

void GameManagerVozozAzur::UpdateFlash(float dt) {
  PoolMatchState& match = Shared();
  if (match.FlashCooldown <= 0) return;
  // A half sine over the last second: 1 gives 0, 0.5 gives full white and 0 gives 0 again.
  const float alpha = std::sin(match.FlashCooldown * kPi);
  for (const Ref<Image>& image : FlashImages) {
    if (image) image->color = kWhite.WithAlpha(alpha);
  }
  match.FlashCooldown = std::max(match.FlashCooldown - dt, 0.0F);
  // The alpha above was taken before the step, so a faint rest would stay on screen without this
  // clearing: 0.02 left still shows about 0.06.
  if (match.FlashCooldown <= 0) {
    for (const Ref<Image>& image : FlashImages) {
      if (image) image->color = kWhite.WithAlpha(0);
    }
  }
}

void GameManagerVozozAzur::UpdateTurnBanner(float dt) {
  if (TurnWordsCooldown <= 0) return;
  TurnWordsCooldown = std::max(TurnWordsCooldown - dt, 0.0F);
  if (!TurnWordsParent) return;
  // Opens from 2 to 1.5, holds, and closes from 0.5 to 0. The pieces meet at 0.5 * 192 = 96, so
  // the height does not jump.
  if (TurnWordsCooldown > 1.5F) {
    SetHeight(TurnWordsParent, (2 - TurnWordsCooldown) * kBannerHeight);
  } else if (TurnWordsCooldown < 0.5F) {
    SetHeight(TurnWordsParent, TurnWordsCooldown * kBannerHeight);
  } else {
    SetHeight(TurnWordsParent, 0.5F * kBannerHeight);
  }
}

void GameManagerVozozAzur::UpdateMatchEnd(float dt) {
  if (!GameFinished || GameFinishedProgress >= 1) return;
  // Progress is still 0 on the first step only, which is when the result is booked. Should a step
  // of zero length repeat that, BookResult's own flag stops the second booking.
  const bool isFirst = GameFinishedProgress == 0;
  GameFinishedProgress = std::min(GameFinishedProgress + dt, 1.0F);
  SetY(EndScreenElements, (1 - GameFinishedProgress) * kEndScreenDrop);
  if (isFirst) BookResult(Shared().WinnerIndex == 0);
}

void GameManagerVozozAzur::UpdateTurnTimer(float dt) {
  PoolMatchState& match = Shared();
  if (!match.IsPlaying || !isPlayerTimerOn) return;
  const bool isOut = Pool::StepTurnTimer(gamePlayMaxTimer, dt, Time::Scale());
  const std::string shown = std::to_string(static_cast<int>(std::lround(std::max(gamePlayMaxTimer, 0.0F))));
  if (PlayerTimerText) PlayerTimerText->text = shown;
  if (OpponentTimerText) OpponentTimerText->text = shown;
  if (!isOut) return;
  Show(NodeOf(PlayerTimerText), false);
  // The line is collapsed while its handle is still held. Dropping the ball and the line
  // afterwards ends a drag in progress, so letting go later has nothing to shoot.
  if (PlayerBallAiming) PlayerBallAiming->Collapse();
  EndTurnNow();
  SelectedBall = {};
  PlayerBallAiming = {};
  IsPaning = false;
  match.FirstPlayerInteraction = false;
}

// Four phases, told apart by p and c: the banners slide in (p from 0 to 2), hold (c from 0 to 1),
// slide out (p back to 0), and then the cards and the rotate button move in while MenuCooldown
// falls from 1 to 0. A full c is what separates sliding out from sliding in. At double rate the
// first three take 1, 0.5 and 1 seconds of delta time.
void GameManagerVozozAzur::UpdateIntro(float dt) {
  PoolMatchState& match = Shared();
  TransitionOverlayAlpha = std::max(TransitionOverlayAlpha - dt, 0.0F);
  SetAlpha(TransitionOverlay, TransitionOverlayAlpha);
  float& p = OpponentPickProgress;
  float& c = OpponentPickCooldown;
  bool isSliding = false;
  bool isTurning = true;
  if (c < ROUND_COOLDOWN_DURATION && p < ROUND_PROGRESS_DURATION) {
    p = std::min(p + 2 * dt, ROUND_PROGRESS_DURATION);
    isSliding = true;
  } else if (c < ROUND_COOLDOWN_DURATION) {
    c = std::min(c + 2 * dt, ROUND_COOLDOWN_DURATION);
  } else if (p > 0) {
    p = std::max(p - 2 * dt, 0.0F);
    isSliding = true;
  } else {
    isTurning = false;
    SetPivotYaw(PivotYaw() + DeltaAngle(PivotYaw(), 0) * std::min(4 * dt, 1.0F));
    MenuCooldown = std::max(MenuCooldown - dt, 0.0F);
  }
  if (isSliding) {
    const float b = BannerTextInitialPosition;
    // The two texts mirror each other: at p = 0 they stand at -b and b, and from p = 1 on both
    // rest at 0. The versus text fades in over the second half, p from 1 to 2.
    SetX(PlayerBannerText, std::min(0.0F, b * p - b));
    SetX(OpponentBannerText, std::max(0.0F, b - b * p));
    SetAlpha(VersusText, std::clamp(p - 1, 0.0F, 1.0F));
    SetWidth(PlayerVersusBanner, ScreenWidth * p);
    SetWidth(OpponentVersusBanner, ScreenWidth * p);
  }
  if (isTurning) SetPivotYaw(PivotYaw() + kIntroTurnPerSecond * dt);
  SetY(Cards, MenuCooldown * kCardsRise);
  SetY(RotateButton, kRotateButtonRest - MenuCooldown * kRotateButtonDrop);
  // Stops once the hold is over. The slide-out takes p back to 0, which would otherwise bring the
  // logo and the start screen back with it.
  if (c < ROUND_COOLDOWN_DURATION) {
    const float shown = std::min(p, 1.0F);
    SetY(GameLogo, shown * kLogoRise);
    SetY(StartScreenElements, shown * kStartScreenDrop);
    SetAlpha(DimOverlay, (1 - shown) * kDimAlpha);
  }
  // What follows runs once, since setting IsPlaying keeps OnFrame from coming here again.
  if (MenuCooldown > 0) return;
  TurnWordsCooldown = 2;
  ShowTurnWord();
  StartTimer();
  Show(NodeOf(match.IsPlayerTurn ? PlayerTimerText : OpponentTimerText), true);
  SetAlpha(VersusText, 0);
  match.IsPlaying = true;
}

void GameManagerVozozAzur::UpdateTutorialScreen(float dt) {
  PoolMatchState& match = Shared();
  TutorialTextAnimation = std::fmod(TutorialTextAnimation + dt / 4, 1.0F);
  const Vec2 bob =
      Vec2(TutorialTextInitialPosition) + Vec2(0, kTutorialBob * std::sin(2 * kPi * TutorialTextAnimation));
  if (TutorialFirstText) RectOf(TutorialFirstText->node)->SetAnchoredPosition(bob);
  if (TutorialSecondText) RectOf(TutorialSecondText->node)->SetAnchoredPosition(bob);
  if (match.TutorialEnded) {
    if (TutorialPlayButton && !TutorialPlayButton->IsActiveSelf()) TutorialPlayButton->SetActive(true);
    TutorialTextProgress = std::min(TutorialTextProgress + dt, 1.0F);
    SetAlpha(DimOverlay, TutorialTextProgress * kDimAlpha);
    // The captions cross over one after the other: the first is gone at 0.5, then the second comes
    // in, so 0.75 gives it half its alpha.
    if (TutorialTextProgress <= 0.5F) {
      SetAlpha(TutorialFirstText, 1 - 2 * TutorialTextProgress);
      SetAlpha(TutorialSecondText, 0);
    } else {
      SetAlpha(TutorialFirstText, 0);
      SetAlpha(TutorialSecondText, (TutorialTextProgress - 0.5F) * 2);
    }
    if (TutorialTextProgress >= 1) {
      // Stopping the update here also makes sure the delayed scene change is scheduled just once.
      _isStopped = true;
      After(kTutorialEndDelay, [this] {
        if (const Ref<PvPMetaManager> meta = PvPMetaManager::Instance) meta->SetTutorialDone();
        Time::SetScale(1);
        const std::string scene =
            PvPMetaManager::Instance ? PvPMetaManager::Instance->pvpMatchSceneName : "Vozoz Azur Game Scene";
        if (_fader) _fader->GoToScene(scene);
      });
      return;
    }
  }
  if (IsMouseWentDown()) {
    for (const Ref<TutorialPointerController>& pointer : TutorialPointers) {
      if (pointer) pointer->Hide = true;
    }
  }
  if (TutorialPlayButtonPressed) {
    TransitionOverlayAlpha = std::min(TransitionOverlayAlpha + dt, 1.0F);
    SetAlpha(TransitionOverlay, TransitionOverlayAlpha);
  }
}

void GameManagerVozozAzur::UpdateTurnDisplay(float dt) {
  const PoolMatchState& match = Shared();
  const float goal = match.IsPlayerTurn ? 1.0F : 0.0F;
  // The exact comparison works because MoveTowards lands on the goal itself. At w = 0.25 the
  // player's outline is offset by 1 and the opponent's by 3.
  if (PlayerOutlineWidth != goal) {
    PlayerOutlineWidth = MoveTowards(PlayerOutlineWidth, goal, dt);
    const float w = PlayerOutlineWidth;
    if (!match.IsTutorialLevel) {
      Show(NodeOf(PlayerTimerText), match.IsPlayerTurn);
      Show(NodeOf(OpponentTimerText), !match.IsPlayerTurn);
    }
    if (PlayerOutline) PlayerOutline->SetLocalPosition({kOutlineOffset * w, kOutlineOffset * w, 0});
    if (OpponentOutline) OpponentOutline->SetLocalPosition({kOutlineOffset * (1 - w), kOutlineOffset * (1 - w), 0});
    SetAlpha(PlayerTurnArrow, w);
    SetAlpha(OpponentTurnArrow, 1 - w);
  }
  ArrowsAnimationProgress = std::fmod(ArrowsAnimationProgress + dt / 2, 1.0F);
  // The sine is zero or negative here, so the arrows dip up to 8 below their rest height and
  // return, once every 2 seconds.
  const float height = ArrowsInitialHeight + kArrowBob * std::sin(-kPi * ArrowsAnimationProgress);
  if (PlayerTurnArrow) SetY(PlayerTurnArrow->node, height);
  if (OpponentTurnArrow) SetY(OpponentTurnArrow->node, height);
}

// Returns true while the camera is under way, including the frame of arrival, so play resumes one
// frame later. ConfettiCooldown holds the camera at the old board first.
bool GameManagerVozozAzur::UpdateCameraTransit(float dt) {
  PoolMatchState& match = Shared();
  if (!CameraParent || !Board) return false;
  const Vec3 boardAt = Board->node->Position();
  if (glm::distance(CameraParent->Position(), boardAt) <= CameraThreshold) return false;
  if (ConfettiCooldown > 0) {
    ConfettiCooldown = std::max(ConfettiCooldown - dt, 0.0F);
    return true;
  }
  const Vec3 at = CameraParent->Position();
  // Covers a share of the remaining way, so the flight slows and would not quite arrive;
  // CameraThreshold ends it. From 10 away, a dt of 0.02 leaves 9.8. The cap at 1 prevents
  // overshooting on a long frame.
  CameraParent->SetPosition(at + (boardAt - at) * std::min(dt, 1.0F));
  SetPivotYaw(PivotYaw() + DeltaAngle(PivotYaw(), 0) * std::min(dt, 1.0F));
  const float distance = glm::distance(CameraParent->Position(), boardAt);
  if (!match.IsTutorialLevel && RoundWinnerCard) {
    // Progress 1 puts the card at x = 0, and 2 puts it one screen width to the side.
    RoundWinnerProgress = MoveTowards(RoundWinnerProgress, distance > kCardNear ? 1.0F : 2.0F, dt);
    SetX(RoundWinnerCard, ScreenWidth * RoundWinnerProgress - ScreenWidth);
  }
  if (distance > CameraThreshold) return true;
  TurnWordsCooldown = 2;
  if (!match.IsTutorialLevel) {
    // Reached once per flight, as the next frame is already within the threshold. The side that
    // did not take the last shot begins the new round.
    PassTurn(!LastShotByPlayer);
  }
  match.IsCameraTransitioning = false;
  return true;
}

// Reads IsPlayerTurn for the colour and the wording, so the turn must be switched before the call.
// Both word lists need at least one entry, since an index into them is drawn.
void GameManagerVozozAzur::ShowTurnWord() {
  const PoolMatchState& match = Shared();
  if (!CheeringWord || !TurnWordsParent) return;
  const Ref<Node> copy = Instantiate(CheeringWord, TurnWordsParent);
  const Ref<CheeringWordController> word = copy->Get<CheeringWordController>();
  if (word) word->IsTurnWord = true;
  const Ref<Label> label = copy->Get<Label>();
  if (TurnWordsBanner) TurnWordsBanner->color = match.IsPlayerTurn ? PlayerColor : OpponentColor;
  if (!label) return;
  label->style.size = 48;
  if (match.IsPlayerTurn) {
    label->text = Localized(PlayerTurnWords[Random::Looks().Range(0, static_cast<int>(PlayerTurnWords.size()))]);
  } else {
    const std::string& pattern =
        OpponentTurnWords[Random::Looks().Range(0, static_cast<int>(OpponentTurnWords.size()))];
    // Translated first and filled afterwards, because the pattern with its {0} is the translation
    // key: "It's {0}'s turn!" becomes "It's Ana's turn!".
    label->text = Pool::FillName(Localized(pattern), OpponentName);
  }
}

// Starts a full clock for either side. The opponent also gets a newly drawn wait between 1 and 3.
void GameManagerVozozAzur::PassTurn(bool toPlayer) {
  PoolMatchState& match = Shared();
  match.IsPlayerTurn = toPlayer;
  TurnWordsCooldown = 2;
  ShowTurnWord();
  StartTimer();
  if (!toPlayer) OpponentFirstTurnCooldown = Random::Range(1.0F, 3.0F);
}

}  // namespace popcomb
