#pragma once
// The app's store: a sandbox that is ready with the registered products, completes every purchase
// of an offered product on a later frame and charges nothing.
//
// With a data folder, purchases are kept in <data>/store/purchases (written atomically), so
// unconfirmed purchases and owned non-consumables are there again in the next run; a damaged file
// is logged and the store starts empty. Without a data folder they live for the run only. A
// purchase whose record cannot be written fails with that error, and a confirm that cannot be
// written is not made.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/PurchaseBook.h"
#include "engine/services/ServiceAnswers.h"
#include "engine/services/Store.h"
#include "engine/storage/DataFolder.h"

namespace eng {

class World;

struct LocalStoreOptions {
  int initFrames = 1;
  int purchaseFrames = 1;
  // Registered products the sandbox does not sell.
  std::vector<std::string> notOffered;
};

class LocalStore : public Store {
 public:
  static constexpr std::string_view kFolder = "store";
  static constexpr std::string_view kFile = "purchases";
  static constexpr std::string_view kTransactionPrefix = "sandbox-";

  explicit LocalStore(World& world, LocalStoreOptions options = {});

  void Initialize(std::vector<ProductDefinition> products, Callback<const StoreInitResult&> on_done) override;
  bool IsReady() const override { return ready_; }
  std::vector<ProductDefinition> OfferedProducts() const override;
  void Buy(std::string_view product_id, Callback<const PurchaseResult&> on_done) override;
  bool Confirm(std::string_view transaction_id) override;
  std::vector<Purchase> UnconfirmedPurchases() const override { return book_.Unconfirmed(); }
  std::vector<Purchase> OwnedProducts() const override { return book_.Owned(); }

  LocalStoreOptions& options() { return options_; }
  // Null without a data folder.
  DataFolder* Folder() { return folder_.get(); }

 private:
  bool Offers(std::string_view product_id) const;
  StorageResult Persist();

  LocalStoreOptions options_;
  std::unique_ptr<DataFolder> folder_;
  PurchaseBook book_;
  bool ready_ = false;
  ServiceAnswers answers_;
};

}  // namespace eng
