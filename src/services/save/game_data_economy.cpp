// Currencies, boosters, lives, ads, the leaderboard, the piggy bank, the gallery and the features' own records.
#include <algorithm>
#include <cstdlib>

#include "engine/core/math.h"
#include "ports/diorama.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/save/save_rules.h"
#include "services/tracking/tracking_economy_manager.h"

namespace popcomb {
namespace {

TransactionDirection DirectionOf(int amount) {
  // Zero counts as In. The trackers below send the absolute amount, so the sign survives only in
  // this direction.
  return amount < 0 ? TransactionDirection::Out : TransactionDirection::In;
}

}  // namespace

void GameData::AddCoins(int amount) {
  coins += amount;
  Save();
}

void GameData::AddCoinsWithTracking(int amount, float unitCost, CurrencyUsed currencyUsed,
                                    const std::string& iapLocalCurrency, PlacementType placementType,
                                    const std::string& placementId, const std::string& subPlacement,
                                    float /*totalPrice*/) {
  // The balance changes and is saved before the tracking, so the event carries the new balance and
  // a missing tracker costs no coins. Spending 30 of 100 is reported as 30, Out, with 70 left.
  coins += amount;
  Save();
  if (const Ref<TrackingEconomyManager> tracking = TrackingEconomyManager::Instance) {
    tracking->TrackItemTransaction(GameItemType::Coin, ItemKind::HardCurrency, std::abs(amount), unitCost,
                                   DirectionOf(amount), currencyUsed, iapLocalCurrency, coins, placementType,
                                   placementId, subPlacement);
  }
  // Only spending makes the sound; a gain or a zero amount stays silent.
  if (amount < 0 && AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayBuyWithCoins();
}

void GameData::AddStars(int amount) {
  stars += amount;
  Save();
}

void GameData::AddCollectedBubbles(int amount) {
  totalCollectedBubbles = std::max(0, totalCollectedBubbles + amount);
  Save();
}

void GameData::SetLastCollectedBubbles(int amount) {
  lastCollectedBubbles = amount;
  Save();
}

// Gives a pointer to the field itself, so callers change the count through it. Types run from 1 to
// 5, and any other gives null, which callers must test before use.
int* GameData::BoosterCount(int type) {
  switch (type) {
    case 1: return &booster1Count;
    case 2: return &booster2Count;
    case 3: return &booster3Count;
    case 4: return &booster4Count;
    case 5: return &booster5Count;
    default: return nullptr;
  }
}

void GameData::AddBoosters(int type, int amount) {
  // Taking 5 from a count of 3 leaves 0. An unknown type changes no count, though the record is
  // still saved.
  if (int* count = BoosterCount(type)) *count = std::max(0, *count + amount);
  Save();
}

void GameData::AddBoostersWithTracking(int type, int amount, float unitCost, CurrencyUsed currencyUsed,
                                       const std::string& iapLocalCurrency, PlacementType placementType,
                                       const std::string& placementId, const std::string& subPlacement) {
  AddBoosters(type, amount);
  // Looked up after AddBoosters, so the event reports the count as it stands after the change.
  const int* count = BoosterCount(type);
  const Ref<TrackingEconomyManager> tracking = TrackingEconomyManager::Instance;
  // An unknown type has no item to report, and the cast below is right for types 1 to 5 only, so
  // this test must stay ahead of it.
  if (!count || !tracking) return;
  // Slots count from 1, their items from Booster1 = 0.
  tracking->TrackItemTransaction(static_cast<GameItemType>(type - 1), ItemKind::Consumable, std::abs(amount), unitCost,
                                 DirectionOf(amount), currencyUsed, iapLocalCurrency, *count, placementType,
                                 placementId, subPlacement);
}

int GameData::GetMaxLives() { return ABManager::_LivesConfig().maxLives; }

void GameData::AddLives(int val) {
  // With a maximum of 5, adding 3 to 4 lives gives 5, and taking 2 from 1 gives 0. The maximum is
  // read from the remote configuration on each call, so a lowered one takes effect at the next
  // change of lives.
  currentLives = SaveRules::ClampedLives(currentLives, val, GetMaxLives());
  Save();
}

void GameData::IncrementUsedFreeRevives() {
  ++usedFreeRevivesCount;
  Save();
}

void GameData::SetDateWhenNeededAlife(DateTime val) {
  dateWhenNeededAlife = val;
  Save();
}

void GameData::SkipDateWhenNeededAlife(int secondsToSkip) {
  // The current time is passed in for the -1 case, which ignores the stored date and sets it a few
  // seconds from now.
  dateWhenNeededAlife = SaveRules::SkipTime(dateWhenNeededAlife, secondsToSkip, Clock::Now());
  Save();
}

void GameData::SetTemporaryInfiniteLives(int hoursToAddForInfiniteLives) {
  // At 14:00, adding 2 hours to a window open until 15:00 moves its end to 17:00; if the window
  // had already closed, it would end at 16:00.
  dateToTurnOffInfiniteLives = SaveRules::ExtendWindow(dateToTurnOffInfiniteLives, Clock::Now(),
                                                       TimeSpan::FromHours(hoursToAddForInfiniteLives));
  Save();
}

bool GameData::GetTemporaryInfiniteLivesActive() const {
  // The comparison is strict: at the exact end moment the window counts as closed.
  return SaveRules::IsWindowOpen(dateToTurnOffInfiniteLives, Clock::Now());
}

void GameData::SkipInfiniteLivesTime(int secondsToSkip) {
  dateToTurnOffInfiniteLives = SaveRules::SkipTime(dateToTurnOffInfiniteLives, secondsToSkip, Clock::Now());
  Save();
}

void GameData::SetTemporaryNoAds(int minutesToAddForNoAds) {
  // Counts from now whatever was stored, unlike the infinite lives, which extend an open window:
  // with 30 minutes left, a call with 10 makes the window end in 10 minutes.
  dateToTurnOffTemporaryNoAdReward = Clock::Now().AddMinutes(minutesToAddForNoAds);
  Save();
}

bool GameData::GetTemporaryNoAdsActive() const {
  return SaveRules::IsWindowOpen(dateToTurnOffTemporaryNoAdReward, Clock::Now());
}

void GameData::SetIsPurchasedNoAds(bool val) {
  // The lasting counterpart of the timed window above. Orvane::IsNoAdsActive reads this field,
  // while the timed window is asked for separately through GetTemporaryNoAdsActive.
  isNoAdsPurchased = val;
  Save();
}

void GameData::SaveLeaderBoardRank(int rank) {
  pastRank = rank;
  Save();
}

void GameData::SaveLeaderBoardScore(int score) {
  leaderboardScore = score;
  Save();
}

void GameData::SetPiggyBankCoins(int amount) {
  PiggyBankCoins = amount;
  Save();
}

void GameData::SetPiggyBankBrought(int amount) {
  BroughtPiggyBanks = amount;
  Save();
}

void GameData::AddGalleryImages(const std::vector<int>& imageBubbleThresholds) {
  // New images go to the end, so the indices of the images already there, and with them
  // currentImageToFillIndex, keep their meaning.
  galleryBubblesRemainingList.insert(galleryBubblesRemainingList.end(), imageBubbleThresholds.begin(),
                                     imageBubbleThresholds.end());
  Save();
}

void GameData::DeductGalleryImageRemainingBubbles(int imageIndex, int bubblesToDeduct) {
  // An index outside the list is ignored without a save. The size is cast to int so that the
  // comparison with the signed index stays signed.
  if (imageIndex < 0 || imageIndex >= static_cast<int>(galleryBubblesRemainingList.size())) return;
  int& remaining = galleryBubblesRemainingList[static_cast<size_t>(imageIndex)];
  remaining -= bubblesToDeduct;
  // Bubbles beyond what the image needs are dropped and not carried to the next one: 15 taken from
  // 10 leaves 0. Reaching 0 also moves the current image on.
  if (remaining <= 0) {
    remaining = 0;
    IncrementCurrentImageToFill();
  }
  Save();
}

void GameData::IncrementCurrentImageToFill() {
  // The last image stays current once it is reached: with 3 images, index 2 does not move. An
  // empty list ends here too, and neither case saves.
  if (currentImageToFillIndex + 1 >= static_cast<int>(galleryBubblesRemainingList.size())) return;
  ++currentImageToFillIndex;
  Save();
}

void GameData::SavePlayerData(const PlayerData& newPlayerData) {
  // Replaces the whole record, so a caller that wants to change one field must pass a copy holding
  // the other fields' present values.
  playerData = newPlayerData;
  Save();
}

void GameData::SavePvPData(const PvPMetaData& val) {
  _PvPMetaData = val;
  Save();
}

void GameData::SaveEnergyData(const EnergyData& val) {
  _EnergyData = val;
  Save();
}

void GameData::SaveBRRaceData(const BRRaceData& val) {
  _BRRaceData = val;
  Save();
}

void GameData::SaveDioramaData(const DioramaData& val) {
  _DioramaData = val;
  Save();
}

void GameData::ModifyDioramaCurrencyAvailableCount(int64_t val, bool isSave) {
  // A damaged save may hold the count at the top of its range; a level's stars then leave it there.
  _DioramaData.currencyAvailableCount = std::max<int64_t>(0, AddSaturated(_DioramaData.currencyAvailableCount, val));
  // Without isSave the new count stays in memory until some later Save, and the diorama is not
  // told.
  if (!isSave) return;
  // The diorama on screen rebuilds from the new count before the record goes to the store.
  if (const Ref<IDioramaSystemManager> diorama = Ports::DioramaSystemManager()) diorama->ManualReInit();
  Save();
}

}  // namespace popcomb
