/*
 * Keeps the catalogue of boosters by slot and passes count changes on to the save record. Init
 * copies one of two built-in lists into a map, chosen by a remote setting, and the name, icon and
 * presence queries read that map. Prices and unlock levels bypass it: they come from remote lists
 * indexed by slot number, with a fallback past their end. Counts are not cached here but read from
 * GameData at each call. LoadBoosters must therefore have run before catalogue queries, but not
 * before price or count queries.
 */
#include "economy/boosters_manager.h"

#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

// Replaces the caller's sub-placement in tracking when the boosters come from a rewarded video.
constexpr const char* kRewardedVideoSubPlacement = "RV";

// The enum's number serves directly as the index into the remote lists, so reordering the enum
// would shift prices and unlock levels.
int SlotOf(InGameBooster booster) { return static_cast<int>(booster); }

BoosterItemSOS Item(InGameBooster slot, const char* name, const char* icon, const char* title, const char* body) {
  BoosterItemSOS item;
  item.boosterEnum = slot;
  item.boosterName = name;
  item.icon = icon;
  item.hintTitle = title;
  item.hintBody = body;
  return item;
}

}  // namespace

// A short or empty list is allowed. With costs {30, 40}, slot 1 costs 40 and slot 2 falls back to
// 50; a negative slot gets the fallback too.
int BoosterCostAt(const std::vector<int>& costs, int slot) {
  if (slot >= 0 && slot < static_cast<int>(costs.size())) return costs[static_cast<size_t>(slot)];
  return BoosterItemSOS::kDefaultCost;
}

// The fallback grows with the slot so that later boosters open later: with an empty list, slot 0
// unlocks at 10, slot 2 at 10 * 2 + 10 = 30 and slot 4 at 50.
int BoosterUnlockLevelAt(const std::vector<int>& unlockLevels, int slot) {
  if (slot >= 0 && slot < static_cast<int>(unlockLevels.size())) return unlockLevels[static_cast<size_t>(slot)];
  return BoosterItemSOS::kUnlockLevelStep * slot + BoosterItemSOS::kUnlockLevelStep;
}

int BoosterItemSOS::GetCost() const {
  return BoosterCostAt(ABManager::BoostersSettingsConfig().boostersCosts, SlotOf(boosterEnum));
}

int BoosterItemSOS::GetUnlockLevel() const {
  return BoosterUnlockLevelAt(ABManager::BoostersSettingsConfig().boostersUnlockLevels, SlotOf(boosterEnum));
}

// Covers four slots; booster5 has no item, so name and icon queries for it return empty strings.
std::vector<BoosterItemSOS> DefaultBoosterCatalogue() {
  return {
      Item(InGameBooster::booster1, TranslationKey("Bomb"), "bubbles/bomb", TranslationKey("Tap to spawn"),
           TranslationKey("Load a cannon bomb")),
      Item(InGameBooster::booster2, TranslationKey("Fireball"), "bubbles/fireball", TranslationKey("Tap to spawn"),
           TranslationKey("Load a fireball that burns through ten bubbles")),
      Item(InGameBooster::booster3, TranslationKey("Steel Balls"), "bubbles/steelball", TranslationKey("Tap to fire"),
           TranslationKey("Fire ten steel balls, each knocks out one bubble")),
      Item(InGameBooster::booster4, TranslationKey("Shooting Star"), "bubbles/shooting_star",
           TranslationKey("Aim at a bubble"), TranslationKey("Pops the aimed bubble with all of its colour group")),
  };
}

// Fills the same four slots, so either list can stand in for the other. Shooting Star is the same
// item in both.
std::vector<BoosterItemSOS> NeroOrbBoosterCatalogue() {
  return {
      Item(InGameBooster::booster1, TranslationKey("Stereo Bolt"), "bubbles/stereo_bolt",
           TranslationKey("Aim at a bubble"), TranslationKey("Clears five bubbles of the aimed row")),
      Item(InGameBooster::booster2, TranslationKey("Sparkling Blast"), "bubbles/sparkling_blast",
           TranslationKey("Aim at a bubble"), TranslationKey("Blasts the aimed bubble and all around it")),
      Item(InGameBooster::booster3, TranslationKey("Magic Beam"), "bubbles/magic_beam", TranslationKey("Aim straight"),
           TranslationKey("Clears a strip of bubbles along the aim")),
      Item(InGameBooster::booster4, TranslationKey("Shooting Star"), "bubbles/shooting_star",
           TranslationKey("Aim at a bubble"), TranslationKey("Pops the aimed bubble with all of its colour group")),
  };
}

void BoostersManager::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void BoostersManager::Init() { LoadBoosters(); }

// The setting is read only here, so a later change to it shows after the next call. Clearing first
// matters because try_emplace never overwrites: without it, the old items would stay. It also
// invalidates pointers handed out by GetBooster.
void BoostersManager::LoadBoosters() {
  allBoostersDictionary.clear();
  const std::vector<BoosterItemSOS>& source =
      ABManager::BWSettingsConfig().BWEnabled ? defaultBooster_BW : defaultBooster;
  for (const BoosterItemSOS& item : source) allBoostersDictionary.try_emplace(item.boosterEnum, item);
}

// Does nothing without a save record. GameData numbers boosters from 1 and the slots start at 0,
// hence the + 1: slot 0 is passed as 1. A negative amount spends.
void BoostersManager::EditBoosterCount(InGameBooster booster, int amount) {
  if (!_gameData) return;
  _gameData->AddBoosters(SlotOf(booster) + 1, amount);
}

// Takes the same slot shift and null check as the short overload, but goes through the tracked
// call instead, so a caller must use one of the two, not both, for a single change.
void BoostersManager::EditBoosterCount(InGameBooster booster, int amount, float unitCost, CurrencyUsed currencyUsed,
                                       const std::string& iapLocalCurrency, PlacementType placementType,
                                       const std::string& placementId, bool isRV,
                                       const std::string& customSubPlacement) {
  if (!_gameData) return;
  // When isRV is set, customSubPlacement is ignored.
  _gameData->AddBoostersWithTracking(SlotOf(booster) + 1, amount, unitCost, currencyUsed, iapLocalCurrency,
                                     placementType, placementId,
                                     isRV ? kRewardedVideoSubPlacement : customSubPlacement);
}

// Reads one save field per slot, booster5 included, although the built-in catalogues leave that
// slot out. A missing save record or a value outside the enum counts as 0.
int BoostersManager::GetBoosterCount(InGameBooster booster) const {
  if (!_gameData) return 0;
  switch (booster) {
    case InGameBooster::booster1: return _gameData->booster1Count;
    case InGameBooster::booster2: return _gameData->booster2Count;
    case InGameBooster::booster3: return _gameData->booster3Count;
    case InGameBooster::booster4: return _gameData->booster4Count;
    case InGameBooster::booster5: return _gameData->booster5Count;
  }
  return 0;
}

// The pointer leads into the map, so it should not be kept across a call to LoadBoosters.
const BoosterItemSOS* BoostersManager::GetBooster(InGameBooster booster) const {
  const auto it = allBoostersDictionary.find(booster);
  return it == allBoostersDictionary.end() ? nullptr : &it->second;
}

std::string BoostersManager::GetBoosterName(InGameBooster booster) const {
  const BoosterItemSOS* item = GetBooster(booster);
  return item ? item->boosterName : std::string();
}

std::string BoostersManager::GetBoosterIcon(InGameBooster booster) const {
  const BoosterItemSOS* item = GetBooster(booster);
  return item ? item->icon : std::string();
}

// Tells whether the slot is in the current catalogue, not whether the player owns one;
// GetBoosterCount answers that.
bool BoostersManager::CheckIfHasABooster(InGameBooster booster) const { return GetBooster(booster) != nullptr; }

// An uncatalogued slot still has a price and an unlock level: booster5 can be bought though it activates nothing.
int BoostersManager::GetBoosterCost(InGameBooster booster) const {
  return BoosterCostAt(ABManager::BoostersSettingsConfig().boostersCosts, SlotOf(booster));
}

// Works from the slot number alone, so it gives the same answer before the catalogue is loaded and
// for slots outside it.
int BoostersManager::GetBoosterUnlockLevel(InGameBooster booster) const {
  return BoosterUnlockLevelAt(ABManager::BoostersSettingsConfig().boostersUnlockLevels, SlotOf(booster));
}

}  // namespace popcomb
