/*
 * Runs the booster bar of a level: it builds the buttons, tracks free shots and leads a tap
 * through hint or purchase to an armed booster. InitInGameBoostersUIManager fills
 * boostersDictionary, through which the other methods find a booster's button. OnClickBooster
 * opens the buy panel or the hint, OnClickActivateBooster asks GameManager to arm the booster, and
 * BoosterShotDone later takes the shot off the free ones or the stock. currentChosenBooster
 * carries the choice between these steps, so it has to outlive the closing of the panels.
 * BoosterTutorial borrows the bar's button panels while its overlay shows, and SwitchStep hands
 * them back.
 */
#include "play/in_game_boosters_ui_manager.h"

#include <algorithm>
#include <string>

#include "economy/boosters_manager.h"
#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/shop_nav_bar_screen.h"
#include "engine/core/screen.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "framework/injection/di_container.h"
#include "levels/level_manager.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "ports/weekly_quests.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// Serves as the default for a missing key, so any other stored value means the tutorial has been
// shown.
constexpr int kTutorialNotShown = -1;
constexpr int kTutorialShown = 1;
constexpr float kFlyInStep = 1;

// Slots count from 0, while button clicks and tutorial keys count from 1, so code that crosses
// between them adds or takes off 1.
int SlotOf(InGameBooster booster) { return static_cast<int>(booster); }

InGameBooster SlotAt(int slot) { return static_cast<InGameBooster>(slot); }

// A reference left empty is passed over, so the panels and buttons can be switched without a test
// at each call.
void SetShown(const Ref<Node>& target, bool isShown) {
  if (target) target->SetActive(isShown);
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// Moves the bar down on screens wider than the reference, up to a limit. With reference 0.5,
// factor 1000 and limit 80, a ratio of 0.55 gives about 50, while 0.6 would give about 100 and is
// held at 80. At the reference or narrower the shift is 0.
float BoosterBarDownShift(float ratio, float referenceRatio, float factor, float maxShift) {
  if (ratio <= referenceRatio) return 0;
  return std::min(maxShift, (ratio - referenceRatio) * factor);
}

// Buttons.

// A control that takes no touches is drawn grey with everything on it: the count, the badges and the marker.
void BoosterButtonManager::ToggleClicking(bool val) {
  if (clickArea) clickArea->SetInteractable(val);
}

// The sign and the number of free shots take turns: showing one hides the other.
void BoosterButtonManager::ShowHideInfiniteSign(bool val) {
  SetShown(boosterFreeInfiniteObj, val);
  if (boosterFreeUsageText) boosterFreeUsageText->node->SetActive(!val);
}

// The tutorial overlay.

void BoosterTutorial::InjectFields(Ombrelix::Injector& in) { in(_boosterManager); }

void BoosterTutorial::Initialize(InGameBooster booster) {
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  // The overlay works on the bar's own panels and buttons, so the bar has to be built before this
  // is called.
  if (!bar) return;
  currentTutorialBooster = booster;
  const float panelY = bar->myBoostersBtnPanel ? RectOf(bar->myBoostersBtnPanel)->AnchoredPosition().y : 0;
  // Lines the overlay's own children up with the bar. This has to run before the button panels
  // move in below, or they would be shifted along with the rest.
  for (int i = 0; i < node->ChildCount(); ++i) {
    RectOf(node->Child(i))->SetAnchoredPosition({0, panelY + InGameBoostersUIManager::kTutorialPanelLift});
  }
  SetShown(step1, true);
  // One parent is remembered for all three panels, and SwitchStep returns them all to it, so they
  // have to be siblings in the scene.
  if (bar->boosters3Panel) boostersOldParent = bar->boosters3Panel->Parent();
  // The buttons sit above the overlay's dim while it shows.
  for (const Ref<Node>& panel : {bar->boosters3Panel, bar->boosters4Panel, bar->boosters5Panel}) {
    if (panel) panel->SetParent(node);
  }
  // All buttons are switched off first and the taught one back on after that, so it is the single
  // one that answers a touch.
  for (const Ref<BoosterButtonManager>& button : bar->boostersManagerArray) {
    if (button) button->ToggleClicking(false);
  }
  const auto it = bar->boostersDictionary.find(booster);
  const Ref<BoosterButtonManager> target = it == bar->boostersDictionary.end() ? nullptr : it->second;
  if (target) target->ToggleClicking(true);
  if (myArrow && target) {
    // The height is read before the arrow changes parent and is set again afterwards with x at 0,
    // which centres the arrow on the button at its old height.
    const float arrowY = RectOf(myArrow)->AnchoredPosition().y;
    myArrow->SetParentKeepingLocal(target->node);
    RectOf(myArrow)->SetAnchoredPosition({0, arrowY});
  }
  // The name is localized on its own before it goes into the sentence, so both parts are in the
  // player's language.
  const std::string name = _boosterManager ? _boosterManager->GetBoosterName(booster) : std::string();
  SetText(boosterName, WithValue(Localized("the {0} booster!"), Localized(name)));
}

void BoosterTutorial::SwitchStep() {
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  // The arrow leaves the button before step1 is hidden, so it disappears together with step1 and
  // does not stay on the bar.
  if (myArrow && step1) myArrow->SetParentKeepingLocal(step1);
  SetShown(step1, false);
  if (!bar) return;
  for (const Ref<Node>& panel : {bar->boosters3Panel, bar->boosters4Panel, bar->boosters5Panel}) {
    // Undoes the move made in Initialize, so the buttons no longer depend on the overlay, which
    // OnClickExitBooster switches off.
    if (panel && boostersOldParent) panel->SetParent(boostersOldParent);
  }
  for (const Ref<BoosterButtonManager>& button : bar->boostersManagerArray) {
    if (button) button->ToggleClicking(true);
  }
}

// The bar.

void InGameBoostersUIManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_boosterManager);
  in(_uiFrame);
  in(_levelManager);
  in(_inventoryManager);
}

void InGameBoostersUIManager::OnWake() {
  // A second live bar removes itself here, before it can replace the shared instance or register
  // at the port.
  if (sharedInstance && !sharedInstance->IsDoomed() && sharedInstance != this) {
    Destroy(node);
    return;
  }
  sharedInstance = this;
  // Code that knows just the ILevelBoosterBar interface reaches the bar through this port.
  Ports::BoosterBar() = Ref<ILevelBoosterBar>(this);
}

void InGameBoostersUIManager::OnDestroy() {
  // A duplicate that removed itself in OnWake must leave the pointer to the working bar alone.
  if (sharedInstance == this) sharedInstance = nullptr;
}

std::string InGameBoostersUIManager::TutorialKey(InGameBooster booster) {
  // Slot 0 is stored under number 1. The key is saved, so a change of numbering would make
  // tutorials already seen appear again.
  return fmt::format(kTutorialKeyFormat, SlotOf(booster) + 1);
}

int InGameBoostersUIManager::GetFreeShots(InGameBooster booster) const {
  const auto it = boostersFreeShotsDictionary.find(booster);
  // A booster without an entry has no free shots, and asking for it adds none.
  return it == boostersFreeShotsDictionary.end() ? 0 : it->second;
}

float InGameBoostersUIManager::GetExtraDownShiftInUI() const {
  const Vec2 screen = Screen::Size();
  // Guards the division below: without a height there is no ratio, so the bar is not shifted.
  if (screen.y <= 0) return 0;
  return BoosterBarDownShift(screen.x / screen.y, referenceBoosterResolution, referenceBoosterDownShiftFactor,
                             maxBoosterUIDownShift);
}

void InGameBoostersUIManager::InitInGameBoostersUIManager() {
  boostersFreeShotsDictionary.clear();
  // Free shots belong to one level, so each slot starts again at 0.
  for (int slot = 0; slot < kInGameBoosterCount; ++slot) boostersFreeShotsDictionary[SlotAt(slot)] = 0;

  const int catalogued = _boosterManager ? _boosterManager->GetBoostersCount() : 0;
  // One panel is shown, the one with as many buttons as the catalogue has boosters; for a count
  // other than 3, 4 or 5 none is.
  SetShown(boosters3Panel, catalogued == 3);
  SetShown(boosters4Panel, catalogued == 4);
  SetShown(boosters5Panel, catalogued == 5);
  // The three-button panel is the fallback: with a count other than 4 or 5 its buttons are used,
  // even if the panel is hidden.
  Ref<Node> active = boosters3Panel;
  if (boosters4Panel && boosters4Panel->IsActiveSelf()) active = boosters4Panel;
  if (boosters5Panel && boosters5Panel->IsActiveSelf()) active = boosters5Panel;

  boostersManagerArray.clear();
  boostersDictionary.clear();
  if (active) {
    for (int i = 0; i < active->ChildCount(); ++i) {
      const Ref<BoosterButtonManager> button = active->Child(i)->Get<BoosterButtonManager>();
      // The order of the children decides the slots: the first child serves slot 0. Children
      // beyond the known boosters go into the array alone, so they can be switched on and off but
      // stand for no booster. An entry may be null, hence the tests in the loops over it.
      boostersManagerArray.push_back(button);
      if (i < kInGameBoosterCount) boostersDictionary[SlotAt(i)] = button;
    }
  }

  const Ref<GameManager> game = GameManager::Instance;
  if (myBoostersBtnPanel) {
    // A zoning level has its own fixed height, and the shift for wide screens applies to the other
    // levels alone.
    const bool isZoned = game && game->isZoningLevel;
    const float y =
        isZoned ? boostersPanelPositionInCollectorsAB : boostersPanelPositionInNormalControl - GetExtraDownShiftInUI();
    RectOf(myBoostersBtnPanel)->SetAnchoredPosition({0, y});
  }

  for (int slot = 0; slot < kInGameBoosterCount; ++slot) {
    const InGameBooster booster = SlotAt(slot);
    // A slot without a catalogue entry or a button keeps the look it has in the scene.
    if (!_boosterManager || !_boosterManager->CheckIfHasABooster(booster)) continue;
    const auto it = boostersDictionary.find(booster);
    if (it == boostersDictionary.end() || !it->second) continue;
    const Ref<BoosterButtonManager> button = it->second;
    if (button->boosterImage) button->boosterImage->sprite = Sprite(_boosterManager->GetBoosterIcon(booster));
    SetText(button->boosterUnlockLevelText, std::to_string(_boosterManager->GetBoosterUnlockLevel(booster)));
  }

  // Clears away an earlier overlay. It has to happen before ShowBoosterTutorial, which may open it
  // again.
  SetShown(tutorialsParent, false);
  if (boosterTutorial) boosterTutorial->node->SetActive(false);

  ApplyLockState();
  UpdateBoostersUI();
  // The counts are zeroed before ShowBoosterTutorial runs. The other way round, the unlimited
  // shots it hands out would be wiped at once.
  for (int slot = 0; slot < kInGameBoosterCount; ++slot) ShowHideFreeBooster(SlotAt(slot), 0);
  ShowBoosterTutorial();
  ToggleNeroOrb(game && game->GetIsNeroAvailable());
  ShowHideBoostersCancel(false, false);
}

void InGameBoostersUIManager::ApplyLockState() {
  const int level = _levelManager ? _levelManager->GetCurrentLevelNumber(false) : 1;
  for (const auto& [booster, button] : boostersDictionary) {
    if (!button || !_boosterManager) continue;
    // The unlock level itself is open: with an unlock level of 7, level 6 shows the lock and level
    // 7 does not. Without a level manager the player counts as being on level 1.
    const bool isLocked = level < _boosterManager->GetBoosterUnlockLevel(booster);
    SetShown(button->boosterUnlockedObj, !isLocked);
    SetShown(button->boosterLockedObj, isLocked);
  }
}

void InGameBoostersUIManager::UpdateBoostersUI() {
  if (!_boosterManager) return;
  for (const auto& [booster, button] : boostersDictionary) {
    if (!button || !_boosterManager->CheckIfHasABooster(booster)) continue;
    const int count = _boosterManager->GetBoosterCount(booster);
    SetText(button->boosterUsageText, "x" + std::to_string(count));
    // The count's whole badge is its parent node, so that is what gets hidden. A stock of 3 shows
    // "x3", and a stock of 0 shows the add-more sign in its place.
    if (button->boosterUsageText) SetShown(button->boosterUsageText->node->Parent(), count > 0);
    SetShown(button->boosterAddMoreObj, count <= 0);
  }
}

void InGameBoostersUIManager::ShowHideFreeBooster(InGameBooster boosterType, int currentCount) {
  // Sets the count and does not add to it; AddFreeBooster does the adding. It is stored before the
  // button is looked up, so it holds even for a booster that has no button.
  boostersFreeShotsDictionary[boosterType] = currentCount;
  const auto it = boostersDictionary.find(boosterType);
  if (it == boostersDictionary.end() || !it->second) return;
  const Ref<BoosterButtonManager> button = it->second;
  if (button->boosterBgImage)
    button->boosterBgImage->sprite = currentCount >= 1 ? freeBoosterIconBg : normalBoosterIconBg;
  SetShown(button->boosterFreeShotsObj, currentCount > 0);
  SetShown(button->boosterFreeHighlighter, currentCount > 0);
  SetText(button->boosterFreeUsageText, std::to_string(currentCount));
}

// A revive or a reward adds to what the slot already has: it must not take away an unused earlier shot or the
// tutorial's unlimited ones.
void InGameBoostersUIManager::AddFreeBooster(InGameBooster boosterType, int count) {
  ShowHideFreeBooster(boosterType, GetFreeShots(boosterType) + count);
}

// Opens the tutorial of the first slot that is in the catalogue, unlocked and not yet taught, then
// stops. If two boosters are due, the second waits for a later level start. Afterwards the level
// record may grant unlimited shots of its own.
void InGameBoostersUIManager::ShowBoosterTutorial() {
  const Ref<GameManager> game = GameManager::Instance;
  const bool isSpecificLevel = game && game->isUseSpecificLevel;
  const int level = _levelManager ? _levelManager->GetCurrentLevelNumber(false) : 1;
  const BoostersSettingsConfig& settings = ABManager::BoostersSettingsConfig();
  // The extra tests in the loop condition mean that daily and special levels, or a missing booster
  // manager, teach nothing.
  for (int slot = 0; slot < kInGameBoosterCount && !isSpecificLevel && _boosterManager; ++slot) {
    const InGameBooster booster = SlotAt(slot);
    if (!_boosterManager->CheckIfHasABooster(booster)) continue;
    if (Store::GetInt(TutorialKey(booster), kTutorialNotShown) != kTutorialNotShown) continue;
    if (_boosterManager->GetBoosterUnlockLevel(booster) > level) continue;
    const int count = _boosterManager->GetBoosterCount(booster);
    // Fills the stock up to the starting amount at no cost: with 1 owned and 3 as the amount, 2
    // are added. A player who already has as many or more keeps what is there.
    if (count < settings.amountAtStart) {
      _boosterManager->EditBoosterCount(booster, settings.amountAtStart - count, 0, CurrencyUsed::Non, {},
                                        PlacementType::FreeBoosters, {}, false, {});
    }
    inUse = true;
    UpdateBoostersUI();
    // Marked as shown when it opens and not when it is finished, so a player who leaves the level
    // halfway does not get it again.
    Store::SetInt(TutorialKey(booster), kTutorialShown);
    SetShown(tutorialsParent, true);
    if (boosterTutorial) {
      boosterTutorial->node->SetActive(true);
      boosterTutorial->Initialize(booster);
    }
    // These two fields make OnClickBooster treat a tap on this booster as the next tutorial step.
    hasTutorial = true;
    currentTutorial = booster;
    isUsingInfiniteBooster = settings.isInfiniteBoostersOnTutorial;
    if (isUsingInfiniteBooster) {
      ShowHideFreeBooster(booster, kInfiniteFreeShots);
      if (const auto it = boostersDictionary.find(booster); it != boostersDictionary.end() && it->second) {
        it->second->ShowHideInfiniteSign(true);
      }
    }
    break;
  }
  if (inUse) {
    const Ref<InGameUIManager> display = InGameUIManager::sharedInstance;
    if (display && display->bigCupBtn) display->bigCupBtn->SetActive(false);
    if (display && display->longProjectileBtn) display->longProjectileBtn->SetActive(false);
  }
  const std::shared_ptr<LevelInfo> record = game ? game->_LevelInfo : nullptr;
  // The record's unlimited booster gives way to a tutorial opened above, so two boosters are not
  // made unlimited at once. It also depends on the same remote setting as the tutorial's.
  if (record && record->isForceInfiniteBooster && !hasTutorial && settings.isInfiniteBoostersOnTutorial) {
    const InGameBooster forced = record->infiniteBoosterType;
    // A record that names a slot outside the catalogue gets nothing.
    if (_boosterManager && _boosterManager->CheckIfHasABooster(forced)) {
      ShowHideFreeBooster(forced, kInfiniteFreeShots);
      if (const auto it = boostersDictionary.find(forced); it != boostersDictionary.end() && it->second) {
        it->second->ShowHideInfiniteSign(true);
      }
    }
  }
}

// Takes the button's number, counted from 1. The tap is dropped while a shot delay is counting,
// outside play and for numbers without a slot: 0 becomes slot -1 and is refused.
void InGameBoostersUIManager::OnClickBooster(int clickedBoosterInt) {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (cannon && cannon->GetDelayShotCounter() != 0) return;
  // Chosen during the camera intro or a zone change, a booster would be spent with no shot to make.
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || !game->IsInGame()) return;
  const int slot = clickedBoosterInt - 1;
  if (slot < 0 || slot >= kInGameBoosterCount || !_boosterManager) return;
  const InGameBooster booster = SlotAt(slot);
  // Either kind of shot is enough to go on, so an empty stock with one free shot left does not
  // lead to the buy panel.
  if (_boosterManager->GetBoosterCount(booster) <= 0 && GetFreeShots(booster) <= 0) {
    ShowBuyPanel(booster);
    return;
  }
  inUse = true;
  SetShown(buyMorePanel, false);
  SetShown(hintPanel, true);
  FillHint(booster);
  // In the tutorial the tap stops at the hint, with its close button hidden, and
  // OnClickHintTutorialEnd does the activating. Outside it the booster is activated right away.
  if (hasTutorial && currentTutorial == booster) {
    if (boosterTutorial) boosterTutorial->SwitchStep();
    SetShown(hintPanelCloseButton, false);
    return;
  }
  OnClickActivateBooster(booster);
}

void InGameBoostersUIManager::FillHint(InGameBooster booster) {
  SetShown(booster1HintPanel, true);
  // Stored before the catalogue lookup can return early, as OnClickHintTutorialEnd activates
  // whatever is stored here.
  currentChosenBooster = booster;
  const BoosterItemSOS* item = _boosterManager ? _boosterManager->GetBooster(booster) : nullptr;
  if (!item) return;
  SetText(boosterHintTitle, Localized(item->hintTitle));
  SetText(boosterHintBody, Localized(item->hintBody));
  if (booster1HintImage) booster1HintImage->sprite = Sprite(item->icon);
}

void InGameBoostersUIManager::OnClickActivateBooster(InGameBooster booster) {
  if (!_boosterManager) return;
  // The stock is tested again because OnClickHintTutorialEnd comes here directly and not through
  // OnClickBooster.
  if (_boosterManager->GetBoosterCount(booster) <= 0 && GetFreeShots(booster) <= 0) return;
  currentChosenBooster = booster;
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return;
  // The first three slots arm a different booster depending on this remote setting, while booster4
  // is the same under both. booster5 arms nothing here.
  const bool isNeroCatalogue = ABManager::BWSettingsConfig().BWEnabled;
  bool isActivated = false;
  switch (booster) {
    case InGameBooster::booster1:
      isActivated = isNeroCatalogue ? game->UseSteroBoltBooster() : game->UseBombBooster();
      break;
    case InGameBooster::booster2:
      isActivated = isNeroCatalogue ? game->UseSparklingBlastBooster() : game->UseFireballBooster();
      break;
    case InGameBooster::booster3:
      isActivated = isNeroCatalogue ? game->UseMagicBeamBooster() : game->UseSteelBallBooster();
      break;
    case InGameBooster::booster4: isActivated = game->UseShootingStarBooster(); break;
    case InGameBooster::booster5: return;
  }
  // If the booster is refused, the hint and inUse stay as they are. Closing does not clear
  // currentChosenBooster, which BoosterShotDone still needs to know what to take off.
  if (isActivated) OnClickExitBooster();
}

void InGameBoostersUIManager::OnClickHintTutorialEnd() { OnClickActivateBooster(currentChosenBooster); }

void InGameBoostersUIManager::ShowBuyPanel(InGameBooster booster) {
  inUse = true;
  SetShown(buyMorePanel, true);
  SetShown(hintPanel, false);
  SetText(currentMoneyText, std::to_string(_gameData ? _gameData->coins : 0));
  // OnClickBuyBooster buys whatever is stored here, so it is set even when there is no catalogue
  // item to fill the panel with.
  currentChosenBooster = booster;
  if (buyBooster1Icon) buyBooster1Icon->node->SetActive(true);
  const BoosterItemSOS* item = _boosterManager ? _boosterManager->GetBooster(booster) : nullptr;
  if (!item) return;
  if (buyBooster1Icon) buyBooster1Icon->sprite = Sprite(item->icon);
  SetText(buyPriceText, std::to_string(_boosterManager->GetBoosterCost(booster)));
  SetText(buyPanelTitle, WithValue(Localized("Buy {0}"), Localized(item->boosterName)));
}

void InGameBoostersUIManager::OnClickBuyBooster() {
  inUse = true;
  if (!_boosterManager || !_inventoryManager || !_gameData) return;
  const InGameBooster booster = currentChosenBooster;
  // The price is asked for again and not taken from the panel's text.
  const int price = _boosterManager->GetBoosterCost(booster);
  // Short of coins the shop opens over the level, and nothing is bought.
  if (_gameData->coins < price) {
    OpenShop(_uiFrame, {});
    return;
  }
  const std::string name = _boosterManager->GetBoosterName(booster);
  // One booster goes into the stock and its price leaves the coins, both under the same name and
  // placement.
  _boosterManager->EditBoosterCount(booster, 1, static_cast<float>(price), CurrencyUsed::Coin, {},
                                    PlacementType::Booster, {}, false, name);
  _inventoryManager->AddCoins(-price, CurrencyUsed::Coin, {}, PlacementType::Booster, {}, false, name, 0, 0, true);
  UpdateBoostersUI();
  // The panels are closed and the state reset first, then the tap is repeated, so the purchase
  // runs straight into use. OnClickBooster applies its own tests again; if one stops it, the
  // booster simply stays in the stock. The 1 turns the slot back into a button number.
  OnClickExitBooster();
  OnClickBooster(SlotOf(booster) + 1);
}

// Brings the bar back to rest after a choice, a purchase or a tutorial. It also shows the hint's
// close button again, which the tutorial path had hidden.
void InGameBoostersUIManager::OnClickExitBooster() {
  hasTutorial = false;
  inUse = false;
  UpdateBoostersUI();
  SetShown(hintPanel, false);
  SetShown(buyMorePanel, false);
  SetShown(booster1HintPanel, false);
  SetShown(tutorialsParent, false);
  if (boosterTutorial) boosterTutorial->node->SetActive(false);
  SetShown(hintPanelCloseButton, true);
}

void InGameBoostersUIManager::OnClickCancelBooster() {
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->CancelBooster();
}

// Free shots go before owned ones: with 2 free and 3 in stock, one shot leaves 1 and 3. Once the
// free ones are used up, the next shot leaves 2 in stock.
void InGameBoostersUIManager::BoosterShotDone() {
  const InGameBooster booster = currentChosenBooster;
  const int freeShots = GetFreeShots(booster);
  if (freeShots <= 0) {
    if (_boosterManager) {
      _boosterManager->EditBoosterCount(booster, -1, 0, CurrencyUsed::Non, {}, PlacementType::Booster, {}, false,
                                        _boosterManager->GetBoosterName(booster));
    }
    UpdateBoostersUI();
  } else {
    ShowHideFreeBooster(booster, freeShots - 1);
  }
  const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests();
  // Just the first two boosters count towards a weekly quest, whether the shot was free or owned.
  if (quests && ABManager::QuestsConfig().WeeklyQuests) {
    if (booster == InGameBooster::booster1) quests->AddQuestValue(kQuestBooster1Shots, 1);
    if (booster == InGameBooster::booster2) quests->AddQuestValue(kQuestBooster2Shots, 1);
  }
  // The shot is made, so there is nothing left to cancel and the button fades out.
  ShowHideBoostersCancel(false, true);
}

// This is a show for the eye alone: the count sets the flying icons and adds nothing to the stock.
// If the overlay, the display, the button or the catalogue is missing, it is skipped.
void InGameBoostersUIManager::DoBoosterAnimation(InGameBooster boosterType, int count) {
  const Ref<EffectsPanel> overlay = EffectsPanel::Instance;
  const Ref<InGameUIManager> display = InGameUIManager::sharedInstance;
  const auto it = boostersDictionary.find(boosterType);
  if (!overlay || !display || it == boostersDictionary.end() || !it->second || !_boosterManager) return;
  overlay->ChangeElementsSprite(Sprite(_boosterManager->GetBoosterIcon(boosterType)));
  const Vec2 start = overlay->PositionOf(display->screenCenter);
  // The icons fly to the button's picture, or to the button itself if it has none.
  const Ref<Node> target = it->second->boosterImage ? it->second->boosterImage->node : it->second->node;
  overlay->DoMovingElementsAnimation(count, start.x, start.y, target, nullptr, kFlyInStep, overlay->element,
                                     kMaxFlyInIcons, true, true);
}

void InGameBoostersUIManager::ShowHideBoosters(bool val) {
  if (!myBottomPanel) return;
  // A fade still running is brought to its end first, so two of them do not work on the panel
  // together.
  CompleteTweens(myBottomPanel);
  if (val) {
    // The callback holds its own reference and tests it, since the panel may be gone when the fade
    // ends.
    const Ref<AlphaGroup> panel = myBottomPanel;
    Tween(panel).Fade(1, kFadeSeconds).OnComplete([panel] {
      if (panel) panel->interactable = true;
    });
    return;
  }
  // Touches stop at once when hiding, but come back only after a full fade-in, so a half-visible
  // bar cannot be used.
  myBottomPanel->interactable = false;
  Tween(myBottomPanel).Fade(0, kFadeSeconds);
}

// The isAnimate flag matters for hiding alone; showing always fades in.
void InGameBoostersUIManager::ShowHideBoostersCancel(bool val, bool isAnimate) {
  const Ref<AlphaGroup> button = cancelBoosterBtn;
  if (!button) return;
  // A hide that is still fading would otherwise end by switching off the node that a new show has
  // just switched on.
  KillTweens(button);
  if (val) {
    button->node->SetActive(true);
    Tween(button).Fade(1, kFadeSeconds).OnComplete([button] {
      if (button) button->interactable = true;
    });
    return;
  }
  button->interactable = false;
  if (isAnimate) {
    Tween(button).Fade(0, kFadeSeconds).OnComplete([button] {
      if (button) button->node->SetActive(false);
    });
    return;
  }
  // Alpha goes to 0 as well, so the next show fades in from nothing, just as after an animated
  // hide.
  button->node->SetActive(false);
  button->alpha = 0;
}

void InGameBoostersUIManager::ShowHideBoostersBg(bool val) {
  if (boostersBg) boostersBg->node->SetActive(val);
}

void InGameBoostersUIManager::ShowHideMoves(bool val) {
  // The parent is switched and not the text, so whatever surrounds the number goes with it.
  if (movesText) SetShown(movesText->node->Parent(), val);
}

void InGameBoostersUIManager::SwitchHintDim(bool val) {
  if (!hintPanel) return;
  if (const Ref<Image> dim = hintPanel->Get<Image>()) dim->node->SetActive(val);
}

void InGameBoostersUIManager::ToggleNeroOrb(bool val) {
  // Decides whether the orb is in the level at all, while ShowHideNeroOrbFiller just fades a panel
  // that stays active.
  if (myNeroOrbPanel) myNeroOrbPanel->node->SetActive(val);
}

void InGameBoostersUIManager::OnClickNeroOrb() {
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->OnClickParyBall();
}

void InGameBoostersUIManager::UpdateNeroFill(float val, bool isAnimate) {
  for (const Ref<Slider>& filler : partyBallFillers) {
    if (!filler) continue;
    if (!isAnimate) {
      filler->SetValue(val, false);
      continue;
    }
    // A gauge still sliding to an older value is stopped first, so two slides do not pull it in
    // different directions.
    KillTweens(filler);
    Tween(filler).SliderValue(val, kGaugeSeconds);
  }
}

void InGameBoostersUIManager::ShowHideNeroOrbFiller(bool val) {
  const Ref<AlphaGroup> panel = myNeroOrbPanel;
  if (!panel) return;
  // As with the cancel button, the old fade is dropped before a new one begins, but hiding here
  // leaves the node active.
  KillTweens(panel);
  if (val) {
    Tween(panel).Fade(1, kFadeSeconds).OnComplete([panel] {
      if (panel) panel->interactable = true;
    });
    return;
  }
  panel->interactable = false;
  Tween(panel).Fade(0, kFadeSeconds);
}

}  // namespace popcomb
