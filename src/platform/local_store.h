// The stand-in for the store: a local catalogue of products with their price texts, and a sheet that says
// nothing is charged, with Buy and Cancel. The settings' other outcomes for a purchase arrive on the next frame
// without a sheet. A product the catalogue lacks cannot be bought.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/local_analytics.h"
#include "platform/publisher_services.h"
#include "platform/stand_in_view.h"

namespace popcomb {

// The catalogue file: a JSON array of {"id", "title", "price"}. Throws std::runtime_error naming the file.
std::vector<StoreProduct> ReadStoreCatalogue(const std::string& path);

class LocalStore final : public Component, public IStore {
 public:
  std::vector<StoreProduct> catalogue;
  // Where the purchases are recorded; may be empty.
  Ref<LocalAnalytics> analytics;

  std::string PriceText(std::string_view productId) const override;
  void Purchase(std::string productId, std::function<void(PurchaseResult)> done) override;

  bool IsSheetShowing() const { return static_cast<bool>(_sheet.popup.node); }

 private:
  const StoreProduct* Find(std::string_view productId) const;
  void Answer(const std::string& productId, PurchaseResult result, std::function<void(PurchaseResult)> done);
  void CloseSheet(PurchaseResult result);
  void RecordPurchase(const std::string& productId, PurchaseResult result);

  Ref<Node> _layer;
  StoreSheetParts _sheet;
  std::string _sheetProduct;
  std::function<void(PurchaseResult)> _sheetDone;
};

}  // namespace popcomb
