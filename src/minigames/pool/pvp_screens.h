// The four screens around a pool duel. The lobby shows the player's trophies, tickets and attempts left, and
// searches for an opponent (free, or after a video) with a reel of avatars until one is found; the ticket shop
// lists the ticket packs; the match-end screen shows the result, the trophies won or lost and the offer to
// double the tickets; the give-up popup of the match scene asks before the match is given up.
//
// The lobby and the ticket shop belong to the main menu's frame, the give-up popup to the match scene's; the
// match-end screen opens in the match scene, and in the main menu from the lobby's debug buttons.
//
//   frame->Open<PvPMatchEndScreenManager>();                       // the match scene, once the match is booked
//   frame->GetScreen<PvPGiveUpPopUp>()->SetOnCloseAction(resume);  // the match scene, before it opens the popup
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "services/names/pseudo_pool.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

// The lobby.
class PvPScreenManager final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable {
 public:
  static constexpr int kReelSlots = 3;
  static constexpr const char* kDebugModeKey = "DebugMode";

  std::string remainingAttemptsPreString = "Remaining Attempts: ";
  // The video attempts carry this label too.
  std::string remainingRVAttemptsPreString = "Remaining FREE Attempts: ";
  float searchMinDuration = 2;
  float searchMaxDuration = 5;
  float playerPanelYMovement = 100;
  float opponentPanelYMovement = -100;
  float opponentDistanceBetweenAvatars = 281;
  float opponentAvatarsScrollSpeed = 1400;
  float delayAfterSearchEnd = 1;
  float delayBetweenSearchSFX = 0.4F;

  // Set by the view.
  Ref<Node> playerPanel;
  Ref<Node> opponentPanel;
  Ref<Image> Avatar;
  Ref<Image> Frame;
  Ref<Label> playerName;
  Ref<Label> playerTrophiesCount;
  Ref<Node> ticketsPanel;
  Ref<Label> playerTicketsCountText;
  std::array<Ref<Node>, kReelSlots> opponentAvatarParents;
  std::array<Ref<Image>, kReelSlots> opponentAvatars;
  std::array<Ref<Image>, kReelSlots> opponentFrames;
  Ref<Label> opponentName;
  Ref<Label> opponentTrophiesCount;
  Ref<popcomb::Button> ticketRewardsBtn;
  Ref<Label> remainingAttemptsText;
  Ref<Label> remainingRVAttemptsText;
  Ref<Node> remainingAttemptsPanel;
  Ref<Label> searchingText;
  Ref<popcomb::Button> playButton;
  Ref<popcomb::Button> deactivatedPlayButton;
  Ref<popcomb::Button> freeRVButton;
  Ref<popcomb::Button> cancelButton;
  Ref<popcomb::Button> exitBtn;
  Ref<Node> attemptsRefillObj;
  Ref<Label> attemptsRefillTimer;
  Ref<Node> cheatsMenu;
  const PseudoPool* pseudoPool = nullptr;

  // The avatar and frame each reel slot shows.
  std::array<int, kReelSlots> opponentAvatarsIndex{};
  std::array<int, kReelSlots> opponentAvatarFramesIndex{};
  bool isSearching = false;

  void InjectFields(Ombrelix::Injector& in) override;

  void UpdatePvPScreenData();
  void UpdateAvailbleTickets();
  void OnClickClose();
  void OnClickFindMatch(bool isByRV);
  void OnClickFindMatchDeactivated();
  void OnClickFindMatchByRV();
  void OnFindMatchByRVEnd(bool completed);
  void OnClickCancelSearch();
  void CancelMatch();
  void OnClickTicketShop();
  void RandomizeAvatar(int slot);
  void OnClickCheatWin();
  void OnClickCheatLose();
  void OnClickStartMatch();

  // The heights the panels and the reel rest at, as built.
  float PanelsRestingY() const { return _panelsRestingY; }
  float ReelRestingY() const { return _reelRestingY; }

 protected:
  void OnCreated() override;
  void OnOpening() override;

 private:
  Routine StartAttemptsResetTimer();
  Routine SearchMatch(bool isByRV);
  Routine StartSearchCountTextCR();
  void ShowPlayer();
  void MovePanels(float playerY, float opponentY);

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<GameData> _gameData;
  Ref<BlackoutFader> _fader;
  // Taken once, when the screen is made: a reopening must not take a caption or a height that a search left.
  float _panelsRestingY = 0;
  float _reelRestingY = 0;
  std::string searchDefaultText;
  RoutineHandle _searchRoutine;
  RoutineHandle _resetTimerRoutine;
};

// The ticket shop.
class PvPTicketRewardsScreenManager final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable {
 public:
  // Set by the view.
  Ref<Label> ticketsCount;
  Ref<Node> ticketRewardsParent;
  // One row, made once per pack.
  Template packRowTemplate;

  void InjectFields(Ombrelix::Injector& in) override;

  void InitPvPTicketRewardsScreenManager();
  void UpdateAvailableTickets();
  // A pack has been paid for: the ticket labels here and in the lobby.
  void TicketsPaid();
  void OnClickClose();

 protected:
  void OnOpening() override;

 private:
  Ref<Ombrelix::UIFrame> _uiFrame;
};

// The match-end screen.
class PvPMatchEndScreenManager final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable {
 public:
  float panelsInTime = 1;
  float delayBeforePanelsGoingDown = 0.5F;
  float playerPanelsGoDownTime = 0.3F;
  float playerPanelsGoDownDistance = 200;
  float opponentPanelsGoDownDistance = 200;
  float opponentPanelFadeTime = 0.3F;
  float opponentPanelGoDownTime = 1;
  float delayBeforeShowingButtons = 1;
  std::string mainMenuSceneName = "MainMenu";
  // How far beside the screen the panels start.
  static constexpr float kPanelsInDistance = 1500;

  // Set by the view.
  Ref<Node> playerPanel;
  Ref<Image> playerAvatar;
  Ref<Image> playerFrame;
  Ref<Label> playerName;
  Ref<Label> playerTrophiesCount;
  Ref<Node> opponentPanel;
  Ref<Image> opponentAvatar;
  Ref<Image> opponentFrame;
  Ref<Label> opponentName;
  Ref<Label> opponentTrophiesCount;
  Ref<Node> playerWinText;
  Ref<Node> playerLossText;
  Ref<Node> opponentWinText;
  Ref<Node> opponentLossText;
  Ref<Label> winLoseText;
  Ref<Node> vsObj;
  Ref<Node> ticketsPanel;
  Ref<Label> ticketsWonText;
  Ref<Node> rewardsDoublesPanel;
  Ref<Node> ticketsRVPanel;
  Ref<Label> ticketsWonRVText;
  Ref<Node> trophiesWonPanel;
  Ref<Label> trophiesWonText;
  Ref<Node> trophiesLostPanel;
  Ref<Label> trophiesLostText;
  Ref<Node> trophiesUpArrow;
  Ref<Node> trophiesDownArrow;
  Ref<popcomb::Button> doubleTicketsRVBtn;
  Ref<popcomb::Button> continueBtn;
  Ref<popcomb::Button> noThanksBtn;
  Ref<Node> confetti;

  void InjectFields(Ombrelix::Injector& in) override;

  void InitPvPMatchEndScreenManager();
  void OnClickDoubleTicketsRV();
  void OnDoubleTicketsRVEnd(bool completed);
  void OnClickNoThanks();
  bool IsInMainMenuScene() const;

 protected:
  void OnCreated() override;
  void OnOpening() override;

 private:
  void ShowButtons();

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<GameData> _gameData;
  Ref<BlackoutFader> _fader;
  // Where the panels rest, as built.
  Vec2 _playerPanelRest{0};
  Vec2 _opponentPanelRest{0};
};

// The match scene's give-up popup. Yes gives the match up: the popup books the loss, which is the match's one
// result, and goes back to the main menu. No hands the match back through the close action.
class PvPGiveUpPopUp final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // Set by the view.
  Ref<Label> trophiesText;
  Ref<popcomb::Button> yesButton;
  Ref<popcomb::Button> noButton;
  Action onCloseCallbackFunction;

  void InjectFields(Ombrelix::Injector& in) override;

  // What No runs before the popup closes: the match resumes.
  void SetOnCloseAction(Action action) { onCloseCallbackFunction = std::move(action); }
  // What Yes runs before the loss is booked: the match marks its result as booked, so that nothing books another.
  void SetOnGiveUpAction(Action action) { _onGiveUp = std::move(action); }
  // True from a Yes on: the match is given up and may book no result of its own.
  bool IsGivenUp() const { return _isGivenUp; }
  void OnClickYes();
  void OnClickNo();

 protected:
  void OnOpening() override;

 private:
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<BlackoutFader> _fader;
  Action _onGiveUp;
  bool _isGivenUp = false;
};

}  // namespace popcomb
