/*
 * Keeps the win streak's reward up to date and shows it on a meter. The manager is a single
 * instance, also published through Ports, that raises, expires and resets the streak; the count
 * and its dates live in the game data and not in the manager. The panel reads that count and
 * either shows the bare meter or plays the whole popup, where delayed tweens and three routines
 * count down the time, send the boosters to the in-game bar and close the popup. The delays have
 * to fit together, as no step waits for another to finish.
 */
#include "rewards/win_streak_reward_manager.h"

#include <algorithm>

#include "economy/effects_panel.h"
#include "engine/clock/clock.h"
#include "engine/motion/delayed_call.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "play/in_game_ui_manager.h"
#include "rewards/wheel_rules.h"
#include "rewards/win_streak_rules.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

namespace {

bool IsStreakOn() { return ABManager::WinStreakConfig().WinStreakEnabled; }

// A saga level: neither a daily challenge nor a special level, which play a level of their own.
bool IsSagaLevel() {
  const Ref<GameManager> game = GameManager::Instance;
  // Without a GameManager the answer is no, so the reward panel stays away.
  return game && !game->isUseSpecificLevel;
}

void Show(const Ref<Node>& target, bool isShown) {
  if (target) target->SetActive(isShown);
}

}  // namespace

void WinStreakRewardManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_levelManager);
}

void WinStreakRewardManager::OnWake() {
  // A second copy removes its own node and leaves the first one registered.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<WinStreakRewardManager>(this);
  Ports::WinStreakReward() = Ref<IWinStreakReward>(this);
}

void WinStreakRewardManager::OnDestroy() {
  // A rejected copy comes through here as well, and must not clear the registration of the
  // instance in use.
  if (Instance.Get() != this) return;
  Instance = {};
  Ports::WinStreakReward() = {};
}

void WinStreakRewardManager::InitStreakManager() {
  if (!IsStreakOn() || !_gameData) return;
  const WinStreakConfig& config = ABManager::WinStreakConfig();
  // Expiry comes first, so that a streak whose time has run out is reset before the count below
  // decides on the panel. With a duration of 60 minutes and a start at 10:00, the reset happens
  // after 11:00.
  if (Clock::Now() > _gameData->winStreakRewardStartDate.AddMinutes(config.winStreakMinutesDuration)) {
    ResetWinStreakReward();
  }
  if (_gameData->currentWinStreakRewardAB <= 0 || !IsSagaLevel()) return;
  const std::shared_ptr<LevelInfo> level = _levelManager ? _levelManager->GetLevelInfo() : nullptr;
  // Only level info that is present and asks for it holds the panel back; missing info does not.
  if (level && level->stopWinStreakRewardUI) return;
  if (InGameUIManager::sharedInstance) InGameUIManager::sharedInstance->ShowWinStreakRewardPanel();
}

void WinStreakRewardManager::IncrementWinStreakReward() {
  if (!IsStreakOn() || !_gameData) return;
  // Without a level manager the level counts as 0, which any start level of 1 or more turns away.
  // A win on the start level itself counts.
  const int level = _levelManager ? _levelManager->GetCurrentLevelNumber(false) : 0;
  if (level < ABManager::WinStreakConfig().winStreakStartLevel) return;
  _gameData->IncrementWinStreakRewardAB();
}

void WinStreakRewardManager::ResetWinStreakReward() {
  if (!IsStreakOn() || !_gameData) return;
  _gameData->ResetWinStreakRewardAB();
  // The new start date belongs to the reset: with the old one the streak would count as expired
  // again at the next InitStreakManager.
  _gameData->SetWinStreakStartDate(Clock::Now());
}

void WinStreakRewardPanelManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_boosterManager);
  in(_uiFrame);
}

void WinStreakRewardPanelManager::OnOpening() { InitWinStreakRewardPanelManager(); }

std::string WinStreakRewardPanelManager::AdjustTimerField(int value) { return WheelRules::AdjustTimerField(value); }

void WinStreakRewardPanelManager::InitWinStreakRewardPanelManager() {
  const int streak = _gameData ? _gameData->currentWinStreakRewardAB : 0;
  // The bare meter leaves before the timers and the hand-out below, so showing it grants nothing.
  // With no streak to show it removes its own node.
  if (showStreakOnly) {
    if (streak <= 0 || !IsStreakOn()) {
      Destroy(node);
      return;
    }
    ShowValue(streak);
    if (streakUIPanel) {
      // The scale is read before it is set to 0, as it is what the tween grows back to.
      const Vec3 scale = streakUIPanel->LocalScale();
      streakUIPanel->SetLocalScale(Vec3(0));
      Tween(streakUIPanel).Scale(scale, kScaleInSeconds).Ease(Ease::OutBack);
    }
    return;
  }
  Show(boosters1, false);
  Show(boosters2, false);
  Show(TimerPanel, false);
  if (streakUIPanel) {
    const Vec3 scale = streakUIPanel->LocalScale();
    streakUIPanel->SetLocalScale(Vec3(0));
    // Both tweens drive the same scale and are started now, so delayScaleOut has to lie past
    // delayScaleIn plus kScaleInSeconds to keep them from overlapping.
    Tween(streakUIPanel).Scale(scale, kScaleInSeconds).Ease(Ease::OutBack).Delay(delayScaleIn);
    Tween(streakUIPanel).Scale(0.0F, kScaleOutSeconds).Ease(Ease::InBack).Delay(delayScaleOut);
  }
  if (dim) {
    const float alpha = dim->color.a;
    dim->color.a = 0;
    Tween(dim).Fade(alpha, kDimSeconds).Ease(Ease::OutQuad).Delay(delayScaleIn);
    Tween(dim).Fade(0, kDimSeconds).Delay(delayScaleOut + 0.1F);
  }
  // Stopping the old routine first keeps a repeated setup from leaving two countdowns running; the
  // hand-out and the closing below do the same.
  _timer.Stop();
  _timer = StartRoutine(UpdateTimers());
  ShowValue(streak);
  const std::vector<InGameBooster> reward = WinStreakRules::StreakReward(streak);
  const auto icon = [this](InGameBooster booster) {
    const std::string path = _boosterManager ? _boosterManager->GetBoosterIcon(booster) : std::string();
    return path.empty() ? Sprite() : Sprite(path);
  };
  // Stays empty unless the reward holds one or two boosters. Then nothing is handed out, but the
  // timer still shows and the popup still closes by itself.
  Ref<Node> group;
  if (reward.size() == 1) {
    if (booster1Image) booster1Image->sprite = icon(reward[0]);
    group = boosters1;
  } else if (reward.size() == 2) {
    for (size_t i = 0; i < booster2Images.size() && i < reward.size(); ++i) {
      if (booster2Images[i]) booster2Images[i]->sprite = icon(reward[i]);
    }
    group = boosters2;
  }
  if (group) {
    Show(group, true);
    group->SetLocalScale(Vec3(0));
    Tween(group).Scale(1.0F, kGroupScaleSeconds).Ease(Ease::OutBack).Delay(delayRewardAppearsOnMeter);
    _rewards.Stop();
    _rewards = StartRoutine(HandOutRewards(reward));
  }
  Show(TimerPanel, true);
  _close.Stop();
  _close = StartRoutine(CloseLater());
}

void WinStreakRewardPanelManager::ShowValue(int streak) {
  if (pin) {
    // The old swing loops without end and would go on turning the needle away from its new rest
    // angle. At a streak of 0 the needle stands still.
    _swing.Kill();
    const float rest = WinStreakRules::NeedleAngle(streak);
    pin->SetLocalAngles({0, 0, rest});
    if (streak > 0) {
      _swing = Tween(pin)
                   .LocalRotate({0, 0, WinStreakRules::NeedleSwingAngle(streak)}, kSwingSeconds)
                   .Ease(Ease::InOutSine)
                   .Loops(kEndless, Loop::Yoyo);
    }
  }
  if (fill) fill->fillAmount = WinStreakRules::MeterFill(streak);
}

Routine WinStreakRewardPanelManager::UpdateTimers() {
  while (true) {
    // Read anew on each pass, so a date moved by the reset shows in the text one second later.
    const TimeSpan left = _gameData ? _gameData->winStreakRewardEndDate - Clock::Now() : TimeSpan();
    if (left.TotalSeconds() <= 0 && WinStreakRewardManager::Instance) {
      WinStreakRewardManager::Instance->ResetWinStreakReward();
    }
    if (TimerText) TimerText->text = WheelRules::CountdownText(left);
    co_await Seconds(1);
  }
}

// The list is taken by value because the routine goes on after the wait, when the caller's own
// vector is gone.
Routine WinStreakRewardPanelManager::HandOutRewards(std::vector<InGameBooster> boosters) {
  // The icons set off at the moment the meter begins to shrink.
  co_await Seconds(delayScaleOut);
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) {
    const Vec2 from = effects->PositionOf(rewardsSpawnPoint ? rewardsSpawnPoint : node);
    for (const InGameBooster booster : boosters) {
      Ref<Node> target;
      if (bar) {
        const auto it = bar->boostersDictionary.find(booster);
        if (it != bar->boostersDictionary.end() && it->second && it->second->boosterImage) {
          target = it->second->boosterImage->node;
        }
      }
      // The flights share one element, so its picture is set right before each of them.
      if (_boosterManager) effects->ChangeElementsSprite(Sprite(_boosterManager->GetBoosterIcon(booster)));
      effects->DoMovingElementsAnimation(1, from.x, from.y, target, {}, 1, effects->element, kIconsLimit, true, true);
    }
  }
  // The meter closes before the icons land: the bar itself hands out the uses.
  if (bar) {
    // The call is tied to the bar and captures nothing of the panel, so the uses are still added
    // if the panel has closed by then.
    DelayedCalls::After(bar, delayBeforeChangingBoosterUIIcons, [bar, boosters] {
      for (const InGameBooster booster : boosters) bar->AddFreeBooster(booster, 1);
    });
  }
}

Routine WinStreakRewardPanelManager::CloseLater() {
  // The extra second is the room left for the meter to shrink and for the dim, which starts to
  // fade 0.1 seconds after it.
  co_await Seconds(delayScaleOut + 1);
  OnClickClose();
}

void StreakOnlyMeter::OnEnable() {
  // Runs the setup at each enable, so the meter takes up the current streak whenever it comes back
  // on.
  if (meter) meter->InitWinStreakRewardPanelManager();
}

void WinStreakRewardPanelManager::OnClickClose() {
  _timer.Stop();
  // The bare meter is not closed through the frame; for it this method just stops the timer.
  if (_uiFrame && !showStreakOnly) _uiFrame->Close<WinStreakRewardPanelManager>();
}

}  // namespace popcomb
