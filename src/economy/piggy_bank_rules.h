// The piggy bank's rules over plain numbers: how much a bank holds, when it is full and when it may be broken, the
// steps of a video's count-up, which popups the home start queues, and what the analytics events carry. The
// manager on the home screen and the counter on the level-complete screen both stand on these.
#pragma once

#include <string>

#include "platform/sdk_types.h"
#include "services/remote/economy_configs.h"

namespace popcomb::PiggyBankRules {

// Loose keys of the settings store.
inline constexpr char kIsPiggyBankActiveKey[] = "IsPiggyBankActive";
inline constexpr char kIsNotFirstPiggyBankKey[] = "IsNotFirstPiggyBank";
inline constexpr char kPiggyBankExcessCoinsKey[] = "PiggyBankExcessCoins";
inline constexpr char kPiggyBankRVPopupLevelKey[] = "PiggyBankRVPopupLevel";
inline constexpr char kPiggyBankFullPopupLevelKey[] = "PiggyBankFullPopupLevel";
// 1 from a paid break until its coins are claimed, so that a game ended in between shows the break again.
inline constexpr char kPiggyBankPendingClaimKey[] = "PiggyBankPendingClaim";

inline constexpr int kPiggyBankPopupsCooldown = 5;
inline constexpr int kMaximumPiggyBankUpgrades = 5;
// A video's coins count up in this many steps.
inline constexpr int kCountUpSteps = 20;
// What the analytics are told a bank costs, whatever the store says.
inline constexpr char kReportedPrice[] = "3,99";

// With the growing cap the first bank holds the base and each broken bank adds the delta, up to the maximum.
int Capacity(const PiggyBankConfig& config, int broughtBanks);
int ClampCoins(int coins, int capacity);
bool IsFull(int coins, int capacity);
// Full, or, unless only a full bank may break, at the breakable floor.
bool IsBreakable(const PiggyBankConfig& config, int coins, int capacity);
// Breakable by the floor alone: the indicator's button keeps its colour then.
bool IsBreakableByFloor(const PiggyBankConfig& config, int coins);

// Each of the count-up steps adds this much: the coins that fit, in kCountUpSteps parts, at least 1.
int CountUpStep(int addedCoins, int capacity, int coinsBefore);

// What the home start does, from the saved state.
struct HomeStart {
  bool showIndicator = false;
  bool queueStart = false;
  bool queueProgress = false;
  bool queueBreak = false;
  // A paid break not yet claimed: the break panel opens in place of the reminders.
  bool queueClaim = false;
  int rvPopupLevel = 0;
  int fullPopupLevel = 0;
};
struct HomeStartState {
  int currentLevel = 1;
  bool isActive = false;
  bool isPendingClaim = false;
  int coins = 0;
  int capacity = 0;
  int rvPopupLevel = 0;
  int fullPopupLevel = 0;
};
HomeStart PlanHomeStart(const PiggyBankConfig& config, const HomeStartState& state);

// "{user}_{banks}".
std::string InstanceId(const std::string& userId, int broughtBanks);

AnalyticsProperties StartedEvent(int currentLevel, const std::string& instanceId, int floor, int capacity);
AnalyticsProperties PurchasedEvent(int currentLevel, const std::string& instanceId, int coins, int excessCoins);
// `balance` is what the bank holds once the amount is in.
AnalyticsProperties CreditedEvent(int currentLevel, const std::string& instanceId, int amount, int balance,
                                  int capacity);

}  // namespace popcomb::PiggyBankRules
