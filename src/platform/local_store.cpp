#include "platform/local_store.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/json.h"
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
    Answer(productId, ResultOf(outcome), std::move(done));
    return;
  }
  // The store takes one purchase at a time, as a phone's does.
  if (IsSheetShowing()) {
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
  RecordPurchase(productId, result);
  if (done) After(0, [done = std::move(done), result] { done(result); });
}

void LocalStore::CloseSheet(PurchaseResult result) {
  if (!IsSheetShowing()) return;
  Kit::ClosePopup(_sheet.popup);
  _sheet = {};
  const std::string productId = std::exchange(_sheetProduct, {});
  const std::function<void(PurchaseResult)> done = std::exchange(_sheetDone, {});
  RecordPurchase(productId, result);
  if (done) done(result);
}

void LocalStore::RecordPurchase(const std::string& productId, PurchaseResult result) {
  if (analytics) analytics->Record("purchase", {{"product", productId}, {"result", std::string(NameOf(result))}});
}

}  // namespace popcomb
