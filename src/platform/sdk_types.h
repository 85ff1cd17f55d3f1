// The publisher SDK's own types, as the game passes them in and gets them back: analytics records and
// destinations, the transaction record, the store's answers and the start result.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace popcomb {

// Handed to start-finished callbacks. The game's handlers ignore it.
struct OrvaneInitCallbackResult {
  bool isSuccess = true;
};

// Where an analytics event goes. The publisher's own analytics is 0; the others are further destinations.
enum class AnalyticsProvider {
  TalvexAnalytics = 0,
  Destination1 = 1,
  Destination2 = 2,
  Destination3 = 3,
  Destination4 = 4
};

// A value of a custom event's properties: a number, a text or a flag.
using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

// The SDK's kinds of item.
enum class ItemKind { HardCurrency = 0, Consumable = 1, Other = 2 };
// Earned (in) or spent (out).
enum class TransactionDirection { In = 0, Out = 1 };

// One change of a currency or an item. The numbers of the game's own tags go in as they are.
struct ItemTransaction {
  std::optional<std::string> level;
  int itemName = 0;
  ItemKind itemType = ItemKind::Other;
  TransactionDirection transactionType = TransactionDirection::In;
  float unitCost = 0;
  int nbUnits = 0;
  int balance = 0;
  std::optional<int> currencyUsed;
  std::string iapLocalCurrency;
  int placement = 0;
  std::string placementId;
  std::string subPlacement;
};

// What the store says of a purchase. A pending one waits for someone's approval and has not been paid yet.
enum class PurchaseResult { Succeeded, Failed, Pending };

}  // namespace popcomb
