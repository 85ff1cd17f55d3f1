/*
 * Prepares a pool match for its scene, answers the buttons around the table and gives back the
 * sounds and the time scale at the end. OnWake clears the shared PoolMatchState, then OnFirstFrame
 * fills it along with the pictures, captions, rest positions and first board. After that OnFrame
 * drives play and calls the small helpers here for the clock, the camera pivot and the end of a
 * turn. The give-up popup pauses the match by saving two flags and stopping time, and closing it
 * restores them. BookResult and OnGivenUp share one flag, which turns a second booking away.
 */
#include "minigames/pool/game_manager_vozoz_azur.h"

#include <cmath>

#include "economy/effects_panel.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_frame.h"
#include "home/avatar_customization_assets.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/pool_feedback.h"
#include "minigames/pool/pool_sounds.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_screens.h"
#include "minigames/pool/table_pieces.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {
namespace {

constexpr Vec3 kMatchGravity{0, -9.8F, 0};
constexpr float kTutorialCameraThreshold = 0.25F;
constexpr float kTutorialRoundCooldown = 0.5F;
constexpr float kTutorialRoundProgress = 0.5F;
constexpr float kFirstOpponentWait = 2;
// UpdateTurnDisplay reaches this same spot as kOutlineOffset times 1, so the two values must agree
// or the outline jumps when the first turn passes.
constexpr Vec2 kPlayerOutlineOffset{4, 4};

// Null stands for an index outside the list: with 12 sprites, -1 and 12 give null while 11 gives
// the last one. The pointer leads into the caller's vector, so it must not outlive a change to it.
const Sprite* SpriteAt(const std::vector<Sprite>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[index];
}

void ShowPicture(const Ref<Image>& image, const std::vector<Sprite>& sprites, int index) {
  if (!image) return;
  if (const Sprite* sprite = SpriteAt(sprites, index)) image->sprite = *sprite;
}

}  // namespace

PoolMatchState& GameManagerVozozAzur::Shared() { return PerRun<PoolMatchState>(); }

void GameManagerVozozAzur::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_gameData);
  in(_fader);
}

void GameManagerVozozAzur::OnWake() {
  Instance = this;
  Time::SetScale(GAME_SPEED);
  Physics3D::SetGravity(kMatchGravity);
  // A new scene plays a new match: only the continue flag carries over.
  PoolMatchState& match = Shared();
  // Read before the reset wipes it. Through this flag OnContinueButtonPressed tells the next scene
  // to leave out the logo and the start screen.
  const bool continueFlag = match.ContinueFlag;
  match = {};
  match.ContinueFlag = continueFlag;
  CameraController::Shaking() = {};
  if (const Ref<AudioCustomManager> sounds = AudioCustomManager::sharedInstance) {
    PoolSounds::Take(*sounds);
    _sounds = sounds;
  }
}

void GameManagerVozozAzur::OnDestroy() {
  // If another manager has already put itself here in its own OnWake, its entry must survive this
  // one's end.
  if (Instance == this) Instance = {};
  // Whatever way the match is left, the next scene runs at normal speed.
  Time::SetScale(1);
  if (_sounds) PoolSounds::Give(*_sounds);
}

void GameManagerVozozAzur::OnFirstFrame() {
  PoolMatchState& match = Shared();
  if (const Ref<PvPMetaManager> meta = PvPMetaManager::Instance) aILevel = meta->GetAILevel();
  if (_uiFrame) {
    _uiFrame->Initialize();
    // A video that is not ready says so on the effects overlay, from the end screen too.
    _uiFrame->Open<EffectsPanel>();
  }
  gamePlayMaxTimer = gamePlayMaxTime;
  match.IsTutorialLevel = _IsTutorialLevel;
  if (!_IsTutorialLevel) {
    if (PlayerTimerText) PlayerTimerText->node->SetActive(false);
    if (OpponentTimerText) OpponentTimerText->node->SetActive(false);
  }
  match.TutorialEnded = false;
  match.FlashCooldown = 0;
  if (_IsTutorialLevel) {
    CameraThreshold = kTutorialCameraThreshold;
    match.IsPlaying = true;
  } else {
    CameraThreshold = 0.2F;
    FlashImages.clear();
    if (FlashPartsParent) FlashImages = FlashPartsParent->GetAllInChildren<Image>(Hidden::Include);
    // A positive cooldown together with IsPlaying false keeps OnFrame in UpdateIntro, which ends
    // by reversing both.
    MenuCooldown = 1;
    match.IsPlaying = false;
  }
  match.ControlledOpponentBallScored = false;
  match.TurnEnded = false;
  // The card's x is the screen width times this, less one width, so 2 means a full screen to the
  // side: 2 * 1080 - 1080 = 1080.
  RoundWinnerProgress = 2;
  ROUND_COOLDOWN_DURATION = _IsTutorialLevel ? kTutorialRoundCooldown : 1;
  ROUND_PROGRESS_DURATION = _IsTutorialLevel ? kTutorialRoundProgress : 2;
  CameraInitialZoom = CameraNewTargetZoom = 65;
  TransitionOverlayAlpha = 1;
  if (TransitionOverlay) TransitionOverlay->color.a = 1;

  if (!_IsTutorialLevel) {
    const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();
    if (_gameData) {
      ShowPicture(PlayerAvatar, assets.Avatars, _gameData->playerData.CurrentAvatarId);
      ShowPicture(PlayerFrame, assets.Frames, _gameData->playerData.CurrentFrameId);
      ShowPicture(PlayerBannerAvatar, assets.Avatars, _gameData->playerData.CurrentAvatarId);
      ShowPicture(PlayerBannerFrame, assets.Frames, _gameData->playerData.CurrentFrameId);
    }
    if (const Ref<PvPMetaManager> meta = PvPMetaManager::Instance) {
      ShowPicture(OpponentAvatar, assets.Avatars, meta->GetOpponentAvatarIndex());
      ShowPicture(OpponentFrame, assets.Frames, meta->GetOpponentAvatarFrame());
      ShowPicture(OpponentBannerAvatar, assets.Avatars, meta->GetOpponentAvatarIndex());
      ShowPicture(OpponentBannerFrame, assets.Frames, meta->GetOpponentAvatarFrame());
      OpponentName = meta->GetOpponentName();
      gameLevel = meta->GetGameLevel();
    }
    if (OpponentNameText) OpponentNameText->text = OpponentName;
    if (OpponentBannerName) OpponentBannerName->text = OpponentName;
    if (LevelText) LevelText->text = Pool::FillName(Localized("Level {0}"), std::to_string(gameLevel));
  }

  match.IsPlayerTurn = true;
  match.FirstPlayerInteraction = false;
  // Already at the player's end value, so UpdateTurnDisplay moves nothing until the turn passes;
  // the outlines and arrows are therefore placed by hand here.
  PlayerOutlineWidth = 1;
  if (PlayerOutline) PlayerOutline->SetLocalPosition({kPlayerOutlineOffset, 0});
  if (OpponentOutline) OpponentOutline->SetLocalPosition({0, 0, 0});
  if (PlayerTurnArrow) PlayerTurnArrow->color.a = 1;
  if (OpponentTurnArrow) OpponentTurnArrow->color.a = 0;
  // -1 means the round is still open; UpdateMatchEnd reads 0 as the player's win.
  match.WinnerIndex = -1;
  ScreenWidth = Screen::Size().x;
  OpponentFirstTurnCooldown = kFirstOpponentWait;
  // Rest positions are read before the animations start, because the bobbing is added to them;
  // read later, they would contain part of a swing.
  if (PlayerTurnArrow) ArrowsInitialHeight = RectOf(PlayerTurnArrow->node)->AnchoredPosition().y;
  if (TutorialFirstText) TutorialTextInitialPosition = Vec3(RectOf(TutorialFirstText->node)->AnchoredPosition(), 0);
  if (WinnerText) WinnerTextInitialPosition = RectOf(WinnerText->node)->AnchoredPosition().x;

  match.PlayerScore = match.OpponentScore = 0;
  match.IsCameraTransitioning = false;
  if (_IsTutorialLevel) {
    match.TargetScore = 1;
    TakeBoardContent(Board);
  } else {
    match.BoardType = 0;
    BuildBoard();
    // Counted after BuildBoard: with four balls in PlayerBalls, the first side to reach 4 ends the
    // round.
    match.TargetScore = static_cast<int>(PlayerBalls.size());
    if (match.ContinueFlag) {
      if (GameLogo) GameLogo->SetActive(false);
      if (StartScreenElements) StartScreenElements->SetActive(false);
      if (DimOverlay) DimOverlay->color.a = 0;
    }
  }
  if (Board) Confettis = Board->ConfettiCanons;
  StartGame();
}

void GameManagerVozozAzur::StartGame() {
  std::string name = _gameData ? _gameData->playerData.PlayerName : std::string();
  if (!_IsTutorialLevel) {
    const std::string shown = name.empty() ? std::string("You") : name;
    if (PlayerNameText) PlayerNameText->text = shown;
    if (PlayerBannerName) PlayerBannerName->text = shown;
  }
}

void GameManagerVozozAzur::OnClickOpenGiveUpPanel() {
  if (!_uiFrame || _uiFrame->IsVisible<PvPGiveUpPopUp>()) return;
  // Once a side has won the match its result is on its way; giving up then would book a second one.
  if (GiveUpPressed || Shared().TutorialEnded) return;
  if (PlayerWonRounds >= static_cast<int>(PlayerRounds.size()) ||
      OpponentWonRounds >= static_cast<int>(OpponentRounds.size())) {
    return;
  }
  PoolMatchState& match = Shared();
  // Both flags are saved before the lines below clear them. During the intro both are false, and
  // closing the popup then returns to the intro.
  _wasPlayingBeforeGiveUp = match.IsPlaying;
  _wasTimerOnBeforeGiveUp = isPlayerTimerOn;
  StopTimer();
  match.IsPlaying = false;
  Time::SetScale(0);
  _uiFrame->Open<PvPGiveUpPopUp>();
  if (const Ref<PvPGiveUpPopUp> popup = _uiFrame->GetScreen<PvPGiveUpPopUp>()) {
    popup->SetOnCloseAction([self = Ref<GameManagerVozozAzur>(this)] {
      if (self) self->OnGiveUpPanelClosed();
    });
    popup->SetOnGiveUpAction([self = Ref<GameManagerVozozAzur>(this)] {
      if (self) self->OnGivenUp();
    });
  }
}

void GameManagerVozozAzur::OnGiveUpPanelClosed() {
  Time::SetScale(GAME_SPEED);
  // Set directly, as StartTimer would refill the clock and make opening the popup a way to win a
  // fresh turn. StopTimer leaves the remaining time alone, so the turn resumes where it paused.
  isPlayerTimerOn = _wasTimerOnBeforeGiveUp;
  Shared().IsPlaying = _wasPlayingBeforeGiveUp;
}

// With the result marked as booked, BookResult returns at once, and _isStopped ends the per-frame
// update.
void GameManagerVozozAzur::OnGivenUp() {
  GiveUpPressed = true;
  pvpMangerFinishGameCalled = true;
  _isStopped = true;
}

void GameManagerVozozAzur::OnContinueButtonPressed() {
  if (EndButtonPressed) return;
  EndButtonPressed = true;
  Shared().ContinueFlag = true;
}

// Sets the goal and the flag without turning the table itself. A yaw of 300 gives 390, which wraps
// to 30.
void GameManagerVozozAzur::RotateBoard() {
  const PoolMatchState& match = Shared();
  if (!match.IsPlayerTurn || match.TurnEnded) return;
  PlayerTurnCameraTargetAngle = std::fmod(PivotYaw() + 90, 360.0F);
  PlayerTurnCameraRotation = true;
}

bool GameManagerVozozAzur::IsMouseWentDown() { return Input::TouchBegan(); }
// The frame on which a touch begins counts as down and not as held, so the two tests are never
// true together.
bool GameManagerVozozAzur::IsMouseHeld() { return Input::TouchHeld() && !Input::TouchBegan(); }
bool GameManagerVozozAzur::IsMouseUp() { return Input::TouchEnded(); }

Vec3 GameManagerVozozAzur::WorldMousePosition() const {
  return Pool::WorldMousePosition(Vec3(Input::TouchPosition(), 0), Screen::Size());
}

float GameManagerVozozAzur::PivotYaw() const { return _pivotYaw; }

void GameManagerVozozAzur::SetPivotYaw(float yaw) {
  // Kept as a number: read back from the pivot's turn, a yaw past 90 degrees would come out as another triple.
  _pivotYaw = Repeat(yaw, 360);
  if (CameraParent) CameraParent->SetLocalAngles({0, _pivotYaw, 0});
}

void GameManagerVozozAzur::StartTimer() {
  gamePlayMaxTimer = gamePlayMaxTime;
  isPlayerTimerOn = true;
}

void GameManagerVozozAzur::StopTimer() { isPlayerTimerOn = false; }

void GameManagerVozozAzur::DrawCameraTargets() {
  CameraNewTargetAngle = Pool::DrawCameraAngle(Random::Rules());
  CameraNewTargetZoom = Pool::DrawCameraZoom(Random::Rules());
}

// Leaves open who plays next: OnFrame counts the 4 down and then calls ResolveTurn. A further call
// starts the wait again, so code that runs each frame must check TurnEnded first.
void GameManagerVozozAzur::EndTurnNow() {
  PoolMatchState& match = Shared();
  match.TurnEnded = true;
  StopTimer();
  DrawCameraTargets();
  TurnCooldown = 4;
}

// The flag goes up before the booking, so repeated calls do nothing. The end screen opens even
// when no PvPMetaManager is there to take the result.
void GameManagerVozozAzur::BookResult(bool won) {
  if (pvpMangerFinishGameCalled) return;
  pvpMangerFinishGameCalled = true;
  if (const Ref<PvPMetaManager> meta = PvPMetaManager::Instance) {
    if (won) {
      meta->MatchWon();
    } else {
      meta->MatchLose();
    }
  }
  if (_uiFrame) _uiFrame->Open<PvPMatchEndScreenManager>();
  Time::SetScale(1);
}

}  // namespace popcomb
