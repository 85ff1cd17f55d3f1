/*
 * Runs three level tutorials, each reached through a static Instance that its component claims on
 * waking. The party ball and swap tutorials share one course: an Init call checks the settings and
 * level, a delayed callback shows the panel, and the player's press stores a done flag that stops
 * later showings. The placement tutorial stores no flag; a routine steps through its hands as the
 * cannon's move count changes.
 */
#include "play/tutorials.h"

#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "framework/injection/di_container.h"
#include "play/game_manager.h"
#include "play/mechanic_tutorial_popup.h"
#include "services/remote/ab_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// Makes `self` the instance, or destroys its node when another copy is the instance already.
template <class T>
bool TakeInstance(Ref<T>& instance, T* self) {
  // An instance already doomed doesn't count, so a newcomer can take over while the old one is
  // still being destroyed.
  if (instance && !instance->IsDoomed() && instance != self) {
    Destroy(self->node);
    return false;
  }
  instance = self;
  return true;
}

void ShrinkAway(const Component& owner, Ref<Node> hand, Ref<Node> highlighter) {
  if (hand) owner.Tween(hand).Scale(0, kTutorialHandShrinkSeconds);
  if (highlighter) owner.Tween(highlighter).Scale(0, kTutorialHandShrinkSeconds);
}

void SetShown(Ref<Node> object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

// A key that was never stored reads as 0, so the tutorial counts as not done.
bool IsTutorialDone(std::string_view key) { return Store::GetInt(key, 0) != 0; }

// The party ball.

void NeroOrbTutorialManager::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

void NeroOrbTutorialManager::OnWake() {
  if (!TakeInstance(Instance, this)) return;
  SwitchOff();
}

void NeroOrbTutorialManager::OnDestroy() {
  // A rejected copy also ends up here, and must not clear the handle of the instance that stays.
  if (Instance == this) Instance = nullptr;
}

bool NeroOrbTutorialManager::IsDone() const { return IsTutorialDone(partyBallSacrificeTutorialKey); }

void NeroOrbTutorialManager::SwitchOff() {
  node->SetActive(false);
  SetShown(tutorialPanel, false);
}

void NeroOrbTutorialManager::InitNeroOrbTutorialManager() {
  const Ref<GameManager> game = GameManager::Instance;
  const BWSettingsConfig& nero = ABManager::BWSettingsConfig();
  const bool isNeroRecord = game && game->_LevelInfo && game->_LevelInfo->isBWLevel;
  // The level bound is inclusive: with neroOrbFillTutorialLevel at 12, level 11 switches off and
  // 12 goes on.
  if (!game || !nero.BWEnabled || game->currentLevel < nero.neroOrbFillTutorialLevel || !isNeroRecord || IsDone()) {
    SwitchOff();
    return;
  }
  node->SetActive(true);
  After(kPopupDelay, [this] { _uiFrame->Open<MechanicTutorialPopup>(); });
  After(kTutorialPanelDelay, [this] {
    // Asked again because the player may have filled the ball during the five seconds of waiting.
    if (IsDone()) {
      SwitchOff();
    } else {
      SetShown(tutorialPanel, true);
    }
  });
}

void NeroOrbTutorialManager::NeroFillPressed() {
  if (IsDone()) return;
  // Stored before the animation, so a second press returns above and a panel callback still
  // waiting finds the tutorial done.
  Store::SetInt(partyBallSacrificeTutorialKey, 1);
  ShrinkAway(*this, hand, highlighter);
  // At 0.25 s this falls after the 0.2 s shrink, which would otherwise be cut short.
  After(kTutorialCloseDelay, [this] { SwitchOff(); });
}

// Swapping balls.

void SwapBallTutorialManager::OnWake() { TakeInstance(Instance, this); }

void SwapBallTutorialManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool SwapBallTutorialManager::IsDone() const { return IsTutorialDone(swapTutorialKey); }

void SwapBallTutorialManager::InitSwapBallTutorialManager() {
  const Ref<GameManager> game = GameManager::Instance;
  const RemoteSettingsConfig& remote = ABManager::RemoteSettingsConfig();
  const bool isSaga = game && !game->isUseSpecificLevel;
  // DifficultyTuneSuperHardV2 counts only outside a specific level; the other two switches count
  // in both cases.
  const bool isSwitchedOn = remote.DifficultyTune || remote.Zoning || (remote.DifficultyTuneSuperHardV2 && isSaga);
  // Level 10 is still refused; 11 is the first to pass.
  if (!game || IsDone() || game->currentLevel <= kAfterLevel || !isSwitchedOn) {
    SetShown(tutorialPanel, false);
    return;
  }
  AfterReal(kTutorialPanelDelay, [this] {
    if (!IsDone()) SetShown(tutorialPanel, true);
  });
}

void SwapBallTutorialManager::SwapPressed() {
  if (IsDone()) return;
  Store::SetInt(swapTutorialKey, 1);
  ShrinkAway(*this, hand, highlighter);
  AfterReal(kTutorialCloseDelay, [this] { SetShown(tutorialPanel, false); });
}

// Placing balls on the first level.

void PlacementTutorialManager::OnWake() { TakeInstance(Instance, this); }

void PlacementTutorialManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PlacementTutorialManager::InitPlacementTutorialManager() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || game->currentLevel != 1 || game->_ControlMode != ControlMode::Placement || game->isCPIMODE) {
    Destroy(node);
    return;
  }
  // Preparing the level again while the hands are showing must not start a second sequence over
  // the first.
  if (_isRunning) return;
  _isRunning = true;
  StartRoutine(ShowHands());
}

Routine PlacementTutorialManager::ShowHands() {
  co_await FollowHand(hand1);
  co_await FollowHand(hand2);
  co_await FollowHand(hand3);
  _isRunning = false;
}

Routine PlacementTutorialManager::FollowHand(Ref<Node> handNode) {
  if (!CannonManager::Instance) co_return;
  // Taken before the wait as its baseline: from 20, a change to 19 or to 21 ends it alike. Losing
  // the cannon ends it too.
  const int moves = CannonManager::Instance->movesCount;
  SetShown(handNode, true);
  // A ball was placed when the count moves.
  co_await Until([this, moves] { return !CannonManager::Instance || CannonManager::Instance->movesCount != moves; });
  if (!handNode) co_return;
  if (const Ref<Image> sprite = handNode->GetInChildren<Image>()) {
    // The routine ends without waiting for the fade, so the next hand can appear meanwhile; the
    // callback therefore holds its own copy of handNode.
    Tween(sprite).Fade(0, kHandFadeSeconds).OnComplete([handNode] { SetShown(handNode, false); });
  } else {
    SetShown(handNode, false);
  }
}

}  // namespace popcomb
