/*
 * Sells the catalogue's products for pretend and keeps a list of charges in the settings store
 * until the game finishes them. Purchase either follows the outcome the settings fix or opens the
 * sheet, whose buttons all end in CloseSheet. Both ways write a successful charge first, then go
 * through Answer, which records the result and queues the callback. The charge list has no copy in
 * memory: each use reads it from the store again, so what a previous run left is found too.
 */
#include "platform/local_store.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "platform/platform_settings.h"

namespace popcomb {
namespace {

std::string_view NameOf(PurchaseResult result) {
  switch (result) {
    case PurchaseResult::Succeeded: return "succeeded";
    case PurchaseResult::Failed: return "failed";
    case PurchaseResult::Pending: return "pending";
  }
  return {};
}

// Ask has no result of its own; Purchase calls this only for the other outcomes.
PurchaseResult ResultOf(PurchaseOutcome outcome) {
  switch (outcome) {
    case PurchaseOutcome::Succeed: return PurchaseResult::Succeeded;
    case PurchaseOutcome::Pending: return PurchaseResult::Pending;
    case PurchaseOutcome::Ask:
    case PurchaseOutcome::Fail: return PurchaseResult::Failed;
  }
  return PurchaseResult::Failed;
}

}  // namespace

std::vector<StoreProduct> ReadStoreCatalogue(const std::string& path) {
  const Json::Value file = Json::ReadFile(path);
  if (!file.is_array()) throw std::runtime_error(path + ": the catalogue must be a list of products");
  std::vector<StoreProduct> catalogue;
  for (const Json::Value& entry : file) {
    // A missing member reads as null here, so one test refuses both a missing and a non-text id or
    // price; the title may be left out.
    if (!entry.is_object() || !entry.value("id", Json::Value()).is_string() ||
        !entry.value("price", Json::Value()).is_string()) {
      throw std::runtime_error(path + ": each product needs an \"id\" and a \"price\" text");
    }
    catalogue.push_back(
        {entry["id"].get<std::string>(), entry.value("title", std::string()), entry["price"].get<std::string>()});
  }
  return catalogue;
}

std::string LocalStore::PriceText(std::string_view productId) const {
  const StoreProduct* product = Find(productId);
  return product ? product->price : std::string();
}

void LocalStore::Purchase(std::string productId, std::function<void(PurchaseResult)> done) {
  const StoreProduct* product = Find(productId);
  if (!product) {
    Log::Warning("The store has no product \"{}\"", productId);
    Answer(productId, PurchaseResult::Failed, std::move(done));
    return;
  }
  const PurchaseOutcome outcome = PurchaseOutcomeOf(Platform::Settings());
  if (outcome != PurchaseOutcome::Ask) {
    // Only a success is charged: a pending purchase leaves no entry in the unfinished list.
    if (outcome == PurchaseOutcome::Succeed) Charge(productId);
    Answer(productId, ResultOf(outcome), std::move(done));
    return;
  }
  // The store takes one purchase at a time, as a phone's does.
  if (IsSheetShowing()) {
    // The open sheet keeps its own product and callback.
    Answer(productId, PurchaseResult::Failed, std::move(done));
    return;
  }
  if (!_layer) _layer = NewStandInLayer(node, "Store Stand-in");
  _sheet = BuildStoreSheet(_layer, *product);
  _sheetProduct = productId;
  _sheetDone = std::move(done);
  _sheet.buy->onClick.Add(this, [this] { CloseSheet(PurchaseResult::Succeeded); });
  _sheet.cancel->onClick.Add(this, [this] { CloseSheet(PurchaseResult::Failed); });
  _sheet.popup.close->onClick.Add(this, [this] { CloseSheet(PurchaseResult::Failed); });
}

const StoreProduct* LocalStore::Find(std::string_view productId) const {
  for (const StoreProduct& product : catalogue) {
    if (product.id == productId) return &product;
  }
  return nullptr;
}

void LocalStore::Answer(const std::string& productId, PurchaseResult result, std::function<void(PurchaseResult)> done) {
  // Recorded at once, though the callback waits; this happens even when no callback was given.
  RecordPurchase(productId, result);
  if (done) After(0, [done = std::move(done), result] { done(result); });
}

void LocalStore::CloseSheet(PurchaseResult result) {
  if (!IsSheetShowing()) return;
  Kit::ClosePopup(_sheet.popup);
  _sheet = {};
  // Product and callback are moved out with the sheet already emptied, so a further click stops at
  // the check above and the callback may start a new purchase.
  const std::string productId = std::exchange(_sheetProduct, {});
  std::function<void(PurchaseResult)> done = std::exchange(_sheetDone, {});
  if (result == PurchaseResult::Succeeded) Charge(productId);
  Answer(productId, result, std::move(done));
}

std::vector<std::string> LocalStore::UnfinishedPurchases() const { return ReadUnfinished(); }

bool LocalStore::FinishPurchase(std::string_view productId) {
  std::vector<std::string> productIds = ReadUnfinished();
  // The first match is the oldest charge, so with a, b, a stored, finishing a leaves b, a.
  const auto found = std::find(productIds.begin(), productIds.end(), productId);
  if (found == productIds.end()) return false;
  productIds.erase(found);
  WriteUnfinished(productIds);
  return true;
}

void LocalStore::Charge(const std::string& productId) {
  // The same product bought twice makes two entries, each needing its own FinishPurchase.
  std::vector<std::string> productIds = ReadUnfinished();
  productIds.push_back(productId);
  WriteUnfinished(productIds);
}

// Entries that are not texts are skipped, but text that does not parse as a list is moved to
// another key and read as empty. So even a plain query may write to the store.
std::vector<std::string> LocalStore::ReadUnfinished() {
  std::vector<std::string> productIds;
  const std::string text = Store::GetString(kUnfinishedPurchasesKey);
  if (text.empty()) return productIds;
  try {
    const Json::Value list = Json::Parse(text, kUnfinishedPurchasesKey);
    if (!list.is_array()) throw std::runtime_error("not a list");
    for (const Json::Value& id : list) {
      if (id.is_string()) productIds.push_back(id.get<std::string>());
    }
  } catch (const std::exception& error) {
    // Set aside, so that the next charge does not write over what could not be read.
    Log::Error("The store's unfinished purchases cannot be read ({}): {}", error.what(), text);
    Store::SetString(std::string(kUnfinishedPurchasesKey) + ".unreadable", text);
    Store::DeleteKey(kUnfinishedPurchasesKey);
  }
  return productIds;
}

void LocalStore::WriteUnfinished(const std::vector<std::string>& productIds) {
  // An empty list is stored by removing the key; ReadUnfinished takes empty text as no charges.
  if (productIds.empty()) {
    Store::DeleteKey(kUnfinishedPurchasesKey);
    return;
  }
  Json::Value list = Json::Value::array();
  for (const std::string& id : productIds) list.push_back(id);
  Store::SetString(kUnfinishedPurchasesKey, Json::Dump(list));
}

void LocalStore::RecordPurchase(const std::string& productId, PurchaseResult result) {
  if (analytics) analytics->Record("purchase", {{"product", productId}, {"result", std::string(NameOf(result))}});
}

}  // namespace popcomb
