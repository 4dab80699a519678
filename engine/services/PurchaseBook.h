#pragma once
// Bookkeeping shared by the store implementations: registered products, the purchases made, and
// the checks every implementation applies before it answers. It also reads and writes its state
// as text, for a store that keeps its purchases across runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Store.h"

namespace eng {

class PurchaseBook {
 public:
  // Replaces the registered products; ids that are empty or hold spaces or control characters are
  // dropped with a warning. Purchases already made are kept.
  void SetProducts(std::vector<ProductDefinition> products);
  const std::vector<ProductDefinition>& Products() const { return products_; }
  const ProductDefinition* Product(std::string_view product_id) const;

  // The failure to answer for a purchase of a registered, offered product while ready, if any.
  std::optional<PurchaseResult> Refuse(bool ready, bool offered, std::string_view product_id) const;
  // The failure to answer when the purchase completes: a non-consumable already owned.
  std::optional<PurchaseResult> RefuseAtCompletion(std::string_view product_id) const;

  // A completed purchase, unconfirmed; the transaction id is prefix + a running number.
  const Purchase& Record(std::string_view product_id, std::string_view transaction_prefix);
  bool Confirm(std::string_view transaction_id);

  std::vector<Purchase> Unconfirmed() const;
  std::vector<Purchase> Owned() const;
  const std::vector<Purchase>& All() const { return purchases_; }
  // For setting up a restore: a purchase as if made in an earlier run.
  void Add(Purchase purchase) { purchases_.push_back(std::move(purchase)); }

  std::string Serialize() const;
  // Replaces the purchases with the text's; false (and the book left as it was) when it is damaged.
  bool Parse(std::string_view text, std::string* error);

 private:
  std::vector<ProductDefinition> products_;
  std::vector<Purchase> purchases_;  // confirmed consumables are dropped
  uint64_t next_transaction_ = 1;
};

}  // namespace eng
