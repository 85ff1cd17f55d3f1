// The piggy bank's home start, its indicator and the unlock panel that starts each new bank.
#include "economy/piggy_bank_manager.h"

#include <algorithm>

#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/piggy_bank_rules.h"
#include "economy/purchase_manager.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "engine/ui/transitions.h"
#include "ports/home_screen.h"
#include "ports/popup_queue.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/device_utils.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

using namespace PiggyBankRules;

constexpr float kIndicatorAppearSeconds = 0.25F;
constexpr float kIdleDelayMin = 0.1F;
constexpr float kIdleDelayMax = 1;

// Asked for anew at each use, so no copy is kept here that could differ from the config in force.
const PiggyBankConfig& Config() { return ABManager::PiggyBankConfig(); }

}  // namespace

void PiggyBankManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_purchaseManager);
  in(_uiFrame);
  in(_inventoryManager);
}

// Only the stored keys are read this early; the coins and the count from the game data wait for
// OnFirstFrame.
void PiggyBankManager::OnWake() {
  Instance = this;
  ReadKeys();
}

void PiggyBankManager::OnDestroy() {
  // Clears the pointer only if it is still this manager's, as a newer one may have taken it over.
  if (Instance.Get() == this) Instance = {};
  UIScreen::OnDestroy();
}

void PiggyBankManager::ReadKeys() {
  // The sum is saturated, so a config that puts the start level near the largest int cannot wrap
  // round to a negative reminder level and bring the popup up at once.
  const int firstReminderLevel = AddSaturated(Config().PiggyBankFeatureStartLevel, PIGGY_BANK_POPUPS_COOLDOWN);
  // The first value is written as well as returned. From then on the stored one counts, so a later
  // change of the start level in the config does not move reminder levels that are already saved.
  const auto readOrWrite = [](const char* key, int first) {
    if (!Store::HasKey(key)) Store::SetInt(key, first);
    return Store::GetInt(key);
  };
  IsPiggyBankActive = readOrWrite(kIsPiggyBankActiveKey, 0) == 1;
  IsNotFirstPiggyBank = Store::GetInt(kIsNotFirstPiggyBankKey) == 1;
  PiggyBankExcessCoins = readOrWrite(kPiggyBankExcessCoinsKey, 0);
  PiggyBankRVPopupLevel = readOrWrite(kPiggyBankRVPopupLevelKey, firstReminderLevel);
  PiggyBankFullPopupLevel = readOrWrite(kPiggyBankFullPopupLevelKey, firstReminderLevel);
}

void PiggyBankManager::ShowIf(Ref<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

// Showing goes through the Show transition, while hiding is immediate.
void PiggyBankManager::Reveal(Ref<Node> panel, bool isShown) {
  if (!panel) return;
  if (isShown) {
    Show(panel);
  } else {
    panel->SetActive(false);
  }
}

int PiggyBankManager::Capacity() const { return PiggyBankMaximumCapacity; }

bool PiggyBankManager::IsFull() const { return PiggyBankRules::IsFull(PiggyBankCoins, PiggyBankMaximumCapacity); }

bool PiggyBankManager::IsBreakable() const {
  return PiggyBankRules::IsBreakable(Config(), PiggyBankCoins, PiggyBankMaximumCapacity);
}

int PiggyBankManager::CurrentLevel() const { return _gameData->currentlevel; }

// The id joins the user and the number of banks broken so far, so it stays the same from a bank's
// start to its purchase and changes with the next claim.
std::string PiggyBankManager::InstanceId() const {
  return PiggyBankRules::InstanceId(AnalyticsUserIdHelper::GetUserId(), BroughtPiggyBanks);
}

// Order matters throughout. The count is needed for the capacity, and the capacity has to be set
// before UpdatePiggyBankCoins, which clamps the loaded coins to it and saves the result.
// Unfinished purchases are restored before the popups are planned, because the plan looks at the
// pending claim.
void PiggyBankManager::OnFirstFrame() {
  PiggyBankCoins = _gameData->PiggyBankCoins;
  BroughtPiggyBanks = _gameData->BroughtPiggyBanks;
  PiggyBankBreakableCapacity = Config().PiggyBankBreakableCapacity;
  PiggyBankMaximumCapacity = PiggyBankRules::Capacity(Config(), BroughtPiggyBanks);
  UpdatePiggyBankCoins(0);
  UpdatePiggyBankIndicator();
  StartRoutine(PlaceIndicator());
  // A break the store charged while the game was closing is taken now, and its panel comes up below.
  _purchaseManager->RestoreUnfinished(PiggyBankProductID,
                                      [this](const std::string& /*productId*/) { TakePaidBreak(); });
  QueueHomePopups();
}

Routine PiggyBankManager::PlaceIndicator() {
  // The home column belongs to a screen of the frame, so it is looked up only once the frame has
  // been initialized. This can be well after OnFirstFrame has returned and the popups have been
  // queued.
  co_await Until([this] { return _uiFrame && _uiFrame->IsInitialized(); });
  const Ref<IHomeScreen> home = Ports::HomeScreen();
  const Ref<Node> column = home ? home->LeftColumn() : Ref<Node>();
  // Without a home screen or a column the indicator stays under its present parent. Only place and
  // scale change here; whether it is visible is decided by QueueHomePopups or ShowOnSagaMap.
  if (PiggyBankIndicator && column) {
    PiggyBankIndicator->SetParent(column);
    PiggyBankIndicator->MakeFirstSibling();
    PiggyBankIndicator->SetLocalScale(0);
    Tween(PiggyBankIndicator).Scale(1, kIndicatorAppearSeconds);
  }
  // With a start level of 20 this holds up to level 19; from 20 on the indicator is left to the
  // home plan.
  if (CurrentLevel() < Config().PiggyBankFeatureStartLevel && Config().isShowOnSagaMap) ShowOnSagaMap();
}

// PlanHomeStart decides from plain values and this method carries the decision out: it shows the
// indicator, queues the popups and saves the reminder levels that have moved. Panels are queued
// rather than opened so that they take their turn with the other home popups, and without a queue
// none of them comes up.
void PiggyBankManager::QueueHomePopups() {
  const HomeStart plan = PlanHomeStart(Config(), {.currentLevel = CurrentLevel(),
                                                  .isActive = IsPiggyBankActive,
                                                  .isPendingClaim = Store::GetInt(kPiggyBankPendingClaimKey) == 1,
                                                  .coins = PiggyBankCoins,
                                                  .capacity = PiggyBankMaximumCapacity,
                                                  .rvPopupLevel = PiggyBankRVPopupLevel,
                                                  .fullPopupLevel = PiggyBankFullPopupLevel});
  if (plan.showIndicator) ShowIf(PiggyBankIndicator, true);
  const Ref<IPopupQueue> queue = Ports::PopupQueue();
  if (plan.queueStart && queue) queue->AddPopupAction(PopupType::PiggyBankStart, [this] { ToggleUnlockPanel(true); });
  // The break is already paid for, so its panel opens directly, without the progress panel and its
  // purchase.
  if (plan.queueClaim && queue) {
    queue->AddPopupAction(PopupType::PiggyBankBreak, [this] { ToggleBreakPanel(true, true, PiggyBankProductID); });
  }
  // Written to the store only when the plan has moved the level, so an ordinary home start saves
  // nothing here. The full reminder below follows the same rule.
  if (plan.rvPopupLevel != PiggyBankRVPopupLevel) {
    PiggyBankRVPopupLevel = plan.rvPopupLevel;
    Store::SetInt(kPiggyBankRVPopupLevelKey, PiggyBankRVPopupLevel);
  }
  if (plan.queueProgress) {
    // Set ahead of the queued call, so the progress panel finds the flag in place whenever its
    // turn comes.
    IsRVPanel = true;
    if (queue) queue->AddPopupAction(PopupType::PiggyBankProgress, [this] { ToggleProgressPanel(true); });
  }
  if (plan.fullPopupLevel != PiggyBankFullPopupLevel) {
    PiggyBankFullPopupLevel = plan.fullPopupLevel;
    Store::SetInt(kPiggyBankFullPopupLevelKey, PiggyBankFullPopupLevel);
  }
  // A bank that is ready but not yet paid for opens the progress panel; the break panel is only
  // for a break already granted.
  if (plan.queueBreak && queue) queue->AddPopupAction(PopupType::PiggyBankBreak, [this] { ToggleProgressPanel(true); });
}

void PiggyBankManager::ShowOnSagaMap() {
  // The stage asked for is the one before the feature's start level, so a start level of 20 passes
  // 19.
  const Ref<IHomeScreen> home = Ports::HomeScreen();
  // Only a saga map has stages to stand on; without one the indicator stays hidden until the bank unlocks.
  if (!home || !home->ShowMetaOnSagaMap(PiggyBankIndicator, Config().PiggyBankFeatureStartLevel - 1)) return;
  ShowIf(sagamapTitle, true);
  // No bank is running yet, so there is no count to show.
  if (IndicatorCoinsLabel) IndicatorCoinsLabel->node->SetActive(false);
  ShowIf(myClouds, false);
  // Each feature's icon on the map breathes out of step with the others.
  indicatorIdleTween.Pause();
  After(Random::Looks().Range(kIdleDelayMin, kIdleDelayMax), [this] { indicatorIdleTween.Resume(); });
}

// A delta of 0 is a useful call: it clamps, saves and rewrites the labels without adding anything.
// With a capacity of 1000, 980 plus 50 ends at 1000 and the other 30 are dropped. The icons are
// not touched, so a change that may fill or empty the bank needs UpdatePiggyBankIndicator
// afterwards.
void PiggyBankManager::UpdatePiggyBankCoins(int delta) {
  PiggyBankCoins = ClampCoins(PiggyBankCoins + delta, PiggyBankMaximumCapacity);
  _gameData->SetPiggyBankCoins(PiggyBankCoins);
  const std::string coins = std::to_string(PiggyBankCoins);
  // The same total appears on the indicator, on the progress panel and as the reward of the break
  // panel, so all three are written together. Those the view has not set are skipped.
  for (const Ref<Label> label : {IndicatorCoinsText, ProgressPiggyBankCoinsText, RewardText}) {
    if (label) label->text = coins;
  }
  if (ProgressPiggyBankFullCoinsText) ProgressPiggyBankFullCoinsText->text = std::to_string(PiggyBankMaximumCapacity);
}

// Switches the indicator between its two looks according to the coins and capacity held now, so
// both have to be up to date before the call.
void PiggyBankManager::UpdatePiggyBankIndicator() {
  const bool isFull = IsFull();
  ShowIf(PiggyBankIndicatorGlow, isFull);
  ShowIf(PiggyBankFullIcon, isFull);
  ShowIf(PiggyBankIcon, !isFull);
  ShowIf(IndicatorFullText, isFull);
  ShowIf(IndicatorCoinsIcon, !isFull);
  if (IndicatorCoinsText) IndicatorCoinsText->node->SetActive(!isFull);
  // Grey until it can be broken; a bank breakable below its top keeps its colour on the button only.
  const bool isGreyLabel = !isFull;
  // If the floor allows a break at 600 of 1000 coins, the label is still grey at 600 while the
  // button already has its colour.
  const bool isGreyButton = !isFull && !IsBreakableByFloor(Config(), PiggyBankCoins);
  if (IndicatorCoinsLabel) IndicatorCoinsLabel->look = isGreyLabel ? ElementLook::BrightGrey : ElementLook::Colour;
  if (PiggyBankIndicatorButtonImage) {
    PiggyBankIndicatorButtonImage->look = isGreyButton ? ElementLook::BrightGrey : ElementLook::Colour;
  }
}

// The text is chosen on opening only, so it does not change while the panel closes. The claim sets
// IsNotFirstPiggyBank before it schedules this panel, which gives the second and later banks their
// own wording.
void PiggyBankManager::ToggleUnlockPanel(bool isActive) {
  if (isActive && UnlockText)
    UnlockText->text = IsNotFirstPiggyBank ? Localized("New Piggy Bank!") : Localized("Piggy Bank Unlocked!");
  ShowIf(Background, isActive);
  Reveal(UnlockPanel, isActive);
}

// Lets the claim finish its coin animation on a clear screen before the next bank is offered.
void PiggyBankManager::ToggleUnlockPanel(bool isActive, double delay) {
  After(delay, [this, isActive] { ToggleUnlockPanel(isActive); });
}

// Begins a new bank, the first or the one after a claim. The capacity is worked out again first
// because it depends on the number of banks broken, and both the labels and the start event below
// report it. The active flag is stored before the panel closes, so the bank counts as running from
// here on even if the game is closed at once.
void PiggyBankManager::StartPiggyBank() {
  PiggyBankMaximumCapacity = PiggyBankRules::Capacity(Config(), BroughtPiggyBanks);
  PiggyBankCoins = 0;
  _gameData->SetPiggyBankCoins(0);
  // The labels still show the bank that was broken until they are told.
  UpdatePiggyBankCoins(0);
  IsPiggyBankActive = true;
  Store::SetInt(kIsPiggyBankActiveKey, 1);
  UpdatePiggyBankIndicator();
  ShowIf(PiggyBankIndicator, true);
  // Comes after the new capacity is set, since the event reports it.
  TrackStarted();
  ToggleUnlockPanel(false);
}

// The background stands in for the panels: the unlock and break panels switch it on and off
// together with themselves, so a new panel has to do the same to be counted.
bool PiggyBankManager::GetIsAnyPiggyPopupVisible() const { return Background && Background->IsActiveSelf(); }

void PiggyBankManager::HideLoadingPanel() { ShowIf(loadingPanel, false); }

// Lets the popup queue know that the current popup is done, so it can go on to the next.
void PiggyBankManager::ActionFinished() {
  if (const Ref<IPopupQueue> queue = Ports::PopupQueue()) queue->ActionFinished();
}

// Shows nothing unless both the effect and its place have been set.
void PiggyBankManager::DoErrorMessageAnimation(const std::string& message) {
  if (!errorMessageEffect || !errorMessageLocation) return;
  const Ref<Node> effect = Instantiate(errorMessageEffect, node);
  if (const Ref<RectTransform> rect = RectOf(effect)) {
    // The effect is a child of this node, so the world position of the message's place is first
    // turned into this node's own space.
    rect->SetAnchoredPosition(Vec2(node->ToLocal(errorMessageLocation->Position())));
  }
  // The identity rotation, with w first.
  effect->SetLocalRotation(Quat(1, 0, 0, 0));
  if (const Ref<MessageEffect> text = effect->Get<MessageEffect>()) text->ChangeText(message);
}

void PiggyBankManager::TrackStarted() {
  Orvane::TrackCustomEvent("piggy_bank_started",
                           StartedEvent(CurrentLevel(), InstanceId(), PiggyBankBreakableCapacity, Capacity()));
}

// The caller passes the coins it has paid out, and has to call before raising BroughtPiggyBanks,
// or the id would be the next bank's.
void PiggyBankManager::TrackPurchased(int coins) {
  Orvane::TrackCustomEvent("piggy_bank_purchased",
                           PurchasedEvent(CurrentLevel(), InstanceId(), coins, PiggyBankExcessCoins));
}

}  // namespace popcomb
