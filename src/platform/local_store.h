// The stand-in for the store: a local catalogue of products with their price texts, and a sheet that says
// nothing is charged, with Buy and Cancel. The settings' other outcomes for a purchase arrive on the next frame
// without a sheet. A product the catalogue lacks cannot be bought.
//
// As a phone's store does, it keeps every charge until the game says its content is granted: a charge is written
// to the settings store in the frame it is made (Buy on the sheet, or at once for the "succeed" outcome) and
// answered on a later frame, so a game that ends in between finds it among the unfinished purchases on its next
// start. A sheet still open when the game ends was never confirmed: nothing is charged.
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

// The settings-store key of the charges not yet granted: a JSON list of product ids, oldest first.
inline constexpr const char* kUnfinishedPurchasesKey = "StoreUnfinishedPurchases";

class LocalStore final : public Component, public IStore {
 public:
  std::vector<StoreProduct> catalogue;
  // Where the purchases are recorded; may be empty.
  Ref<LocalAnalytics> analytics;

  std::string PriceText(std::string_view productId) const override;
  void Purchase(std::string productId, std::function<void(PurchaseResult)> done) override;
  std::vector<std::string> UnfinishedPurchases() const override;
  bool FinishPurchase(std::string_view productId) override;

  bool IsSheetShowing() const { return static_cast<bool>(_sheet.popup.node); }

 private:
  const StoreProduct* Find(std::string_view productId) const;
  void Answer(const std::string& productId, PurchaseResult result, std::function<void(PurchaseResult)> done);
  void CloseSheet(PurchaseResult result);
  void RecordPurchase(const std::string& productId, PurchaseResult result);
  // Writes the charge in this frame's commit.
  static void Charge(const std::string& productId);
  static std::vector<std::string> ReadUnfinished();
  static void WriteUnfinished(const std::vector<std::string>& productIds);

  Ref<Node> _layer;
  StoreSheetParts _sheet;
  std::string _sheetProduct;
  std::function<void(PurchaseResult)> _sheetDone;
};

}  // namespace popcomb
