// The events tab: one tile per timed feature (weekly quests, daily challenge, special levels, the pool duel, the
// wheel of luck). A tile counts down to its feature's next turn, or wears its ready look with a notification mark;
// ready tiles rise to the top, and the nav bar's events button carries a mark while any tile is ready. With no
// tile shown, a coming-soon label stands in their place. The features decide what their tile shows, through the
// show-hide operations; the tab only draws and counts down.
//
//   if (const Ref<EventsNavBarScreen> events = frame->GetScreen<EventsNavBarScreen>())
//     events->ShowHideDailyChallenge(true, false);
#pragma once

#include "engine/assets/sprite.h"
#include "engine/motion/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "home/events_tab_rules.h"
#include "services/save/game_data.h"

namespace popcomb {

class EventsNavBarScreen final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // A tile is reordered this long (game time) after the tab last changed.
  static constexpr double kReorderDelaySeconds = 0.5;
  static constexpr double kTickSeconds = 1;

  // Shared pictures: the tile's background and its arrow, at rest and ready.
  Sprite normalButtonImg;
  Sprite normalArrowImg;
  Sprite readyButtonImg;
  Sprite readyArrowImg;

  Ref<Node> comingSoonText;

  // The tiles, set by the view. Each panel's image is the tile's background.
  Ref<Image> questsPanel;
  Ref<Node> questsTimer;
  Ref<Label> questsTimerText;
  Ref<Node> questsRewardTextObj;
  Ref<Node> questsNotificationObj;
  Ref<Image> questsArrowImg;

  Ref<Image> dailyChallengePanel;
  Ref<Node> dailyChallengeTimer;
  Ref<Label> dailyChallengeTimerText;
  Ref<Node> dailyChallengeNewChallengeAvailableTextObj;
  Ref<Node> dailyChallengeNotificationObj;
  Ref<Image> dailyChallengeArrowImg;

  Ref<Image> specialLevelsPanel;
  Ref<Node> specialLevelsTimer;
  Ref<Label> specialLevelsTimerText;
  Ref<Node> specialLevelsNewLevelsAvailableTextObj;
  Ref<Node> specialLevelsNotificationObj;
  Ref<Image> specialLevelsArrowImg;

  Ref<Image> PvPMetaPanel;
  Ref<Node> PvPMetaTimer;
  Ref<Label> PvPMetaTimerText;
  Ref<Node> PvPMetaAttemptsAvailableTextObj;
  Ref<Node> PvPMetaNotificationObj;
  Ref<Image> PvPMetaArrowImg;

  Ref<Image> spinningWheelPanel;
  Ref<Node> spinningWheelTimer;
  Ref<Label> spinningWheelTimerText;
  Ref<Node> spinningWheelFreeSpinAvailableTextObj;
  Ref<Node> spinningWheelNotificationObj;
  Ref<Image> spinningWheelArrowImg;

  // Each does nothing while the nav bar shows no events tab.
  void ShowHideQuests(bool isShow, bool isShowNotification, bool isRewardReady);
  void ShowHideDailyChallenge(bool isShow, bool isChallengeReady);
  void ShowHideSpecialLevels(bool isShow, bool isSpecialLevelsReady);
  void ShowHidePvPMeta(bool isShow, bool isAttemptsAvailable);
  void ShowHideSpinningWheel(bool isShow, bool isSpinReadyReady);
  // The coming-soon label, the nav bar's events mark, and the tile order half a second later.
  void UpdateComingSoonLabelAndEventsButtonNotificiation();
  // Ready tiles to the top (daily challenge, special levels, pool duel, wheel), then quests, then the rest.
  void ReorderTiles();
  // The quests tile's tap: the quests popup.
  void OnClickQuests();
  // The challenge's and the special levels' tiles open their popups.
  void OnClickDailyChallenge();
  void OnClickSpecialLevels();
  // The pool duel's lobby.
  void OnClickPvPMeta();
  // Opens the wheel popup unless it is already shown.
  void OnClickSpinningWheel();

  void InjectFields(Ombrelix::Injector& in) override;
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;

 private:
  // One tile's parts, gathered from the named fields above.
  struct TileParts {
    Ref<Image> panel;
    Ref<Node> timer;
    Ref<Label> timerText;
    Ref<Node> readyText;
    Ref<Node> notification;
    Ref<Image> arrow;
  };
  TileParts Parts(EventTile tile) const;
  RoutineHandle& RoutineOf(EventTile tile);
  bool IsEventsTabShown() const;
  // The shared pattern of the four tiles whose second flag means ready.
  void ShowHideTimedTile(EventTile tile, bool isShow, bool isReady);
  void SetTileLook(const TileParts& parts, bool isReady);
  void StartCountdown(EventTile tile);

  Routine CalendarCountdown(EventTile tile, DateTime target);
  Routine PvPMetaCountdown();
  Routine QuestsCountdown();

  Ref<Ombrelix::NavButton> _button;
  Ref<Ombrelix::UIFrame> _UIFrame;
  Ref<GameData> _gameData;
  RoutineHandle _questsRoutine;
  RoutineHandle _dailyChallengeRoutine;
  RoutineHandle _specialLevelsRoutine;
  RoutineHandle _PvPMetaRoutine;
  RoutineHandle _spinningWheelRoutine;
};

}  // namespace popcomb
