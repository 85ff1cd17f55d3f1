/*
 * Runs the weekly quests popup: it draws the week's set, fills the rows, counts down to the week's
 * end and pays the two rewards. OnPopupOpened loads the start time, week index and claims from
 * Store, lets CheckAndGenerateQuests replace them if the week has changed, builds the rows and
 * starts the timer. UpdateQuests is the one place that redraws progress and claims, and the
 * completed count comes from flags it sets on the rows. Changes to the claims and the week go to
 * both the members and Store, which the home tile reads.
 */
#include "rewards/quests_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/effects_panel.h"
#include "engine/clock/clock.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/nav_bar.h"
#include "home/events_tab_rules.h"
#include "ports/top_bar.h"
#include "rewards/quests_indicator.h"
#include "rewards/quests_rules.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {

void QuestController::UpdateQuest(const std::string& questText, int progress, int maxProgress) {
  // Only the display is capped: progress 14 with a target of 10 shows 10/10 and a full bar.
  const int shown = std::min(progress, maxProgress);
  if (QuestText) QuestText->text = questText;
  // A target of 0 or less fills the bar instead of dividing by zero.
  if (QuestProgressSlider) QuestProgressSlider->SetFill(maxProgress > 0 ? static_cast<float>(shown) / maxProgress : 1);
  if (QuestProgressText) QuestProgressText->text = fmt::format("{}/{}", shown, maxProgress);
  // QuestsManager::GetCompletedQuests reads this flag, so a row counts only once it has been
  // updated.
  IsCompleted = progress >= maxProgress;
  if (Checkmark) Checkmark->SetActive(IsCompleted);
}

void QuestsManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_boostersManager);
  in(_inventoryManager);
  in(_UIFrame);
}

// Runs at each opening, so whatever an earlier one built (timer, rows, ticks) is cleared and made
// again.
void QuestsManager::OnPopupOpened() {
  Instance = Ref<QuestsManager>(this);
  QuestsUtils::PrepareQuestKeys(static_cast<int>(ListInUse().size()));
  // All weeks are measured from this stored moment. If none can be read, the present becomes the
  // start and is saved, so later openings count from the same point.
  const auto storedStart = DateTime::FromPackedText(Store::GetString(QuestsUtils::kQuestsStartTimeKey));
  if (storedStart) {
    QuestsStartTime = *storedStart;
  } else {
    QuestsStartTime = Clock::Now();
    Store::SetString(QuestsUtils::kQuestsStartTimeKey, QuestsStartTime.PackedText());
  }
  // -1 is also the member's initial value and stands for no week held so far.
  if (!Store::HasKey(QuestsUtils::kCurrentWeekIndexKey)) Store::SetInt(QuestsUtils::kCurrentWeekIndexKey, -1);
  CurrentWeekIndex = Store::GetInt(QuestsUtils::kCurrentWeekIndexKey);
  if (!Store::HasKey(QuestsUtils::kRewardsClaimedKey)) Store::SetInt(QuestsUtils::kRewardsClaimedKey, 0);
  if (!Store::HasKey(QuestsUtils::kRewardsGoldClaimedKey)) Store::SetInt(QuestsUtils::kRewardsGoldClaimedKey, 0);
  RewardsClaimed = Store::GetInt(QuestsUtils::kRewardsClaimedKey) == 1;
  RewardsGoldClaimed = Store::GetInt(QuestsUtils::kRewardsGoldClaimedKey) == 1;

  // Has to come after the start time, week index and claims are loaded: it compares the first two
  // with the clock and may reset the claims.
  CheckAndGenerateQuests();
  // Read back from the store in either case, since CheckAndGenerateQuests leaves CurrentQuests
  // alone when the week is unchanged.
  CurrentQuests = QuestsUtils::GetCurrentWeeklyQuests();
  // Without this stop, a second opening would leave two countdown loops running on the same
  // labels.
  _timer.Stop();
  _timer = StartRoutine(UpdateTimer());

  if (QuestsContainer) DestroyChildren(QuestsContainer);
  Quests.clear();
  // Quest here is the row factory set by the view, not the popcomb::Quest type. It is tested in
  // the loop condition, so an unset factory gives no rows rather than a failed call.
  for (int row = 0; row < QuestsUtils::WEEKLY_QUESTS_COUNT && Quest; ++row) Quests.push_back(Quest(QuestsContainer));

  // The ticks are tracked one by one, so other children of their parent are left alone.
  for (const Ref<Node>& marker : _markers) {
    if (marker) Destroy(marker);
  }
  _markers.clear();
  if (ProgressSliderMarker && ProgressSliderMarkerParent && ProgressSlider) {
    const float width = RectOf(ProgressSlider->node)->Size().x;
    for (int k = 1; k < QuestsUtils::WEEKLY_QUESTS_COUNT; ++k) {
      const Ref<Node> marker = Instantiate(ProgressSliderMarker, ProgressSliderMarkerParent);
      // Places tick k at k sixths of the bar, measured from its middle. For a width of 600, k = 1
      // gives 100 - 300 = -200 and k = 5 gives 500 - 300 = 200; the two ends get no tick.
      RectOf(marker)->SetAnchoredPosition(
          {width * static_cast<float>(k) / QuestsUtils::WEEKLY_QUESTS_COUNT - width * 0.5F, 0});
      marker->SetActive(true);
      _markers.push_back(marker);
    }
  }

  // This sets IsCompleted on the new rows, which ShowDueRewardPanel needs for its count; in the
  // other order it would find no quest completed.
  UpdateQuests();
  ShowDueRewardPanel();

  const std::string booster1Icon = _boostersManager ? _boostersManager->GetBoosterIcon(InGameBooster::booster1) : "";
  const std::string booster2Icon = _boostersManager ? _boostersManager->GetBoosterIcon(InGameBooster::booster2) : "";
  for (const Ref<Image>& image : booster1Images) {
    if (image) image->sprite = Sprite(booster1Icon);
  }
  for (const Ref<Image>& image : booster2Images) {
    if (image) image->sprite = Sprite(booster2Icon);
  }
  const QuestsConfig& config = ABManager::QuestsConfig();
  const auto fill = [](const std::vector<Ref<Label>>& labels, int amount) {
    for (const Ref<Label>& label : labels) {
      if (label) label->text = std::to_string(amount);
    }
  };
  // The labels show the same config fields that ClaimRewards and ClaimRewardsGold pay out.
  fill(coinsNormalRewardsText, config.coinsNormalReward);
  fill(booster1NormalRewardsText, config.booster1NormalReward);
  fill(booster2NormalRewardsText, config.booster2NormalReward);
  fill(coinsGoldRewardsText, config.coinsGoldReward);
  fill(booster1GoldRewardsText, config.booster1GoldReward);
  fill(booster2GoldRewardsText, config.booster2GoldReward);
}

bool QuestsManager::CheckAndGenerateQuests() {
  const int week = HeldQuestWeek(CurrentWeekIndex, QuestsStartTime, Clock::Now());
  // Within the same week nothing is touched, which lets the timer call this each second.
  if (CurrentWeekIndex == week) return false;
  ClearAllQuestsProgress();
  Store::SetInt(QuestsUtils::kRewardsClaimedKey, 0);
  Store::SetInt(QuestsUtils::kRewardsGoldClaimedKey, 0);
  RewardsClaimed = false;
  RewardsGoldClaimed = false;
  // From here on the held week matches the clock, so the next call returns false and does not draw
  // again.
  CurrentWeekIndex = week;
  Store::SetInt(QuestsUtils::kCurrentWeekIndexKey, week);
  const std::string set = QuestSetText(week, static_cast<int>(ListInUse().size()), Random::Rules());
  Store::SetString(QuestsUtils::kCurrentQuestsKey, set);
  // Parsed from the very text that was stored, so the set in memory and the saved one come from
  // the same source.
  CurrentQuests = ParseQuestSet(set);
  return true;
}

int QuestsManager::GetWeekIndex() const { return QuestWeekIndex(QuestsStartTime, Clock::Now()); }

// Goes through the whole list in use, not just the drawn quests, as a new set may pick any of
// them. Clearing the notification marks lets each quest announce its completion again.
void QuestsManager::ClearAllQuestsProgress() {
  for (int i = 0; i < static_cast<int>(ListInUse().size()); ++i) {
    Store::SetInt(QuestsUtils::ProgressKey(i), 0);
    Store::SetInt(QuestsUtils::NotificationKey(i), 0);
  }
}

void QuestsManager::UpdateQuests() {
  if (RewardBubbles) RewardBubbles->SetActive(!RewardsGoldClaimed);
  if (QuestsCompletedParent) QuestsCompletedParent->SetActive(RewardsGoldClaimed);
  // The type needs its namespace here because the member named Quest hides it inside this class.
  const std::vector<popcomb::Quest>& list = ListInUse();
  for (size_t row = 0; row < CurrentQuests.size() && row < Quests.size(); ++row) {
    const int quest = CurrentQuests[row];
    // The set is read from storage, so each index is checked against the list in use, which can
    // differ in length when another list is chosen.
    if (!Quests[row] || quest < 0 || quest >= static_cast<int>(list.size())) continue;
    Quests[row]->UpdateQuest(list[quest].GetQuestString(_boostersManager), QuestsUtils::GetQuestValue(quest),
                             list[quest].MaxProgress);
  }
  // Counted after the loop, since UpdateQuest has just refreshed the flags. Three completed quests
  // fill the bar to 3 / 6 = 0.5.
  const int completed = GetCompletedQuests();
  if (ProgressSlider) {
    ProgressSlider->SetFill(static_cast<float>(completed) / QuestsUtils::WEEKLY_QUESTS_COUNT);
    if (ProgressSlider->label) ProgressSlider->label->text = "";
  }
  if (ProgressText) {
    // The inner call fills {0} and the outer one {1}, giving for example "3/6 Completed"; a
    // translation may place them in another order.
    ProgressText->text = WithValue(WithValue(Localized("{0}/{1} Completed"), std::to_string(completed), 0),
                                   std::to_string(QuestsUtils::WEEKLY_QUESTS_COUNT), 1);
  }
  for (const Ref<Image>& part : RewardBubbleParts) {
    if (part) part->color = RewardsClaimed ? ClaimedRewardBubbleColor : kWhite;
  }
  for (const Ref<Node>& checkmark : RewardsCheckmarks) {
    if (checkmark) checkmark->SetActive(RewardsClaimed);
  }
}

// Relies on the rows, so it returns 0 until they have been built and updated.
int QuestsManager::GetCompletedQuests() const {
  return static_cast<int>(
      std::ranges::count_if(Quests, [](const Ref<QuestController>& row) { return row && row->IsCompleted; }));
}

std::string QuestsManager::AdjustTimerField(int value) { return AdjustQuestsTimerField(value); }

void QuestsManager::ShowDueRewardPanel() {
  // A panel left open from an earlier showing would otherwise pay out a week that has since begun afresh.
  const QuestRewardPanel panel = QuestRewardPanelToShow(RewardsClaimed, RewardsGoldClaimed, GetCompletedQuests());
  // Both panels are set every time, so when neither reward is due both are closed.
  ToggleRewardsPanel(panel == QuestRewardPanel::Normal);
  ToggleRewardsGoldPanel(panel == QuestRewardPanel::Gold);
}

// Animation only: the claim methods have already granted the coins and boosters, so leaving early
// here loses nothing.
void QuestsManager::FlyReward(int coins, int booster1, int booster2) {
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  const Vec2 from = effects->PositionOf(node);
  const Ref<ITopBar> topBar = Ports::TopBar();
  // A fifth of the amount flies, rounded down: 100 coins send 20 and 12 coins send 2.
  effects->DoCoinsAnimation(static_cast<int>(static_cast<float>(coins) * kCoinFlyShare), from.x, from.y,
                            topBar ? topBar->CoinsIcon() : Ref<Node>(),
                            topBar ? topBar->CoinsCountText() : Ref<Label>(), kCoinFlyStep);
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
  Ref<Node> navTarget;
  if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) {
    const std::vector<Ref<Ombrelix::NavButton>>& buttons = navBar->Buttons();
    // Boosters fly to the start page's button, or to the bar itself when it has too few buttons to
    // hold that index.
    navTarget = buttons.size() > static_cast<size_t>(Ombrelix::NavBar::kStartPage)
                    ? buttons[Ombrelix::NavBar::kStartPage]->node
                    : navBar->node;
  }
  const std::pair<InGameBooster, int> boosters[] = {{InGameBooster::booster1, booster1},
                                                    {InGameBooster::booster2, booster2}};
  for (const auto& [booster, count] : boosters) {
    if (count <= 0 || !_boostersManager) continue;
    // The sprite belongs to the shared effects panel, so it is set just before each booster's own
    // flight.
    effects->ChangeElementsSprite(Sprite(_boostersManager->GetBoosterIcon(booster)));
    effects->DoMovingElementsAnimation(count, from.x, from.y, navTarget, {}, 1, effects->element, kBoosterIconsLimit,
                                       true, true);
  }
}

void QuestsManager::ClaimRewards() {
  const QuestsConfig& config = ABManager::QuestsConfig();
  if (_inventoryManager) {
    _inventoryManager->AddCoins(config.coinsNormalReward, CurrencyUsed::Non, "", PlacementType::Quests, "", false,
                                "NormalReward", 0, 0, false);
  }
  if (_boostersManager) {
    _boostersManager->EditBoosterCount(InGameBooster::booster1, config.booster1NormalReward, 0, CurrencyUsed::Non, "",
                                       PlacementType::Quests, "", false, "NormalReward");
    _boostersManager->EditBoosterCount(InGameBooster::booster2, config.booster2NormalReward, 0, CurrencyUsed::Non, "",
                                       PlacementType::Quests, "", false, "NormalReward");
  }
  FlyReward(config.coinsNormalReward, config.booster1NormalReward, config.booster2NormalReward);
  // The claim has to be recorded before UpdateQuests, which tints the bubbles and shows the
  // checkmarks from it, and before the panel choice further down.
  RewardsClaimed = true;
  Store::SetInt(QuestsUtils::kRewardsClaimedKey, 1);
  UpdateQuests();
  ToggleRewardsPanel(false);
  // When the gold reward is already due, its panel follows at once and the player need not reopen
  // the popup.
  if (QuestRewardPanelToShow(RewardsClaimed, RewardsGoldClaimed, GetCompletedQuests()) == QuestRewardPanel::Gold) {
    ToggleRewardsGoldPanel(true);
  }
  TrackQuestReward(false);
}

void QuestsManager::ClaimRewardsGold() {
  const QuestsConfig& config = ABManager::QuestsConfig();
  if (_inventoryManager) {
    _inventoryManager->AddCoins(config.coinsGoldReward, CurrencyUsed::Non, "", PlacementType::Quests, "", false,
                                "GoldReward", 0, 0, false);
  }
  if (_boostersManager) {
    _boostersManager->EditBoosterCount(InGameBooster::booster1, config.booster1GoldReward, 0, CurrencyUsed::Non, "",
                                       PlacementType::Quests, "", false, "GoldReward");
    _boostersManager->EditBoosterCount(InGameBooster::booster2, config.booster2GoldReward, 0, CurrencyUsed::Non, "",
                                       PlacementType::Quests, "", false, "GoldReward");
  }
  FlyReward(config.coinsGoldReward, config.booster1GoldReward, config.booster2GoldReward);
  // The gold reward also turns ads off for kNoAdsMinutes, 120 minutes; the normal reward has no
  // such part.
  if (_gameData) _gameData->SetTemporaryNoAds(kNoAdsMinutes);
  RewardsGoldClaimed = true;
  Store::SetInt(QuestsUtils::kRewardsGoldClaimedKey, 1);
  // With the gold claim set, this swaps the reward bubbles for the completed view.
  UpdateQuests();
  ToggleRewardsGoldPanel(false);
  TrackQuestReward(true);
}

void QuestsManager::ToggleRewardsPanel(bool isShow) {
  if (RewardsPanel) RewardsPanel->SetActive(isShow);
}

void QuestsManager::ToggleRewardsGoldPanel(bool isShow) {
  if (RewardsGoldPanel) RewardsGoldPanel->SetActive(isShow);
}

void QuestsManager::TrackQuestReward(bool isGold) const {
  Orvane::TrackCustomEvent(isGold ? "quests_gold_reward_collected" : "quests_reward_collected",
                           {{"current_level", _gameData ? _gameData->currentlevel : 0}},
                           {AnalyticsProvider::TalvexAnalytics});
}

// Endless by design: it ends when OnPopupOpened stops the handle before starting a new one, or
// when the routine's owner ends it.
Routine QuestsManager::UpdateTimer() {
  while (true) {
    const DateTime now = Clock::Now();
    // Time left is measured to the end of the held week, worked out with the same HeldQuestWeek
    // call as in CheckAndGenerateQuests, so the countdown and the set follow one rule.
    const TimeSpan remaining =
        QuestWeekEndOf(QuestsStartTime, HeldQuestWeek(CurrentWeekIndex, QuestsStartTime, now)) - now;
    // A week that ends while the popup is open starts the next one here: the rows and the claims follow it.
    if (remaining.Ticks() > 0 && CheckAndGenerateQuests()) {
      // The claims have just been reset, so a panel still open from the old week must go before it
      // can be used for the new one.
      ToggleRewardsPanel(false);
      ToggleRewardsGoldPanel(false);
      // The existing rows are reused: they take the new quests' texts and progress, with no need
      // to build them again.
      UpdateQuests();
    }
    const std::string text = QuestsTimerText(remaining);
    for (const Ref<Label>& label : TimerTexts) {
      if (label) label->text = text;
    }
    co_await Seconds(1);
  }
}

void QuestsPopup::OnOpening() {
  if (questsManager) questsManager->OnPopupOpened();
}

void QuestsPopup::OnClosed() {
  // The tile reads the claims from Store, where the claim methods have already written them, so it
  // needs nothing passed from here.
  if (const Ref<QuestsIndicatorController> tile = QuestsIndicatorController::Instance) tile->UpdateNotificationBud();
}

void QuestsPopup::OnClickClose() {
  if (const Ref<QuestsIndicatorController> tile = QuestsIndicatorController::Instance) tile->UpdateNotificationBud();
  UI_Close();
}

}  // namespace popcomb
