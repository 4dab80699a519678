#pragma once
// Store: in-app purchases of the phone platform.
//
// A purchase always answers, exactly once, in a later frame: success with a transaction id, or a
// failure with its reason. A successful purchase stays unconfirmed until the game confirms it
// (after granting it and saving), so a purchase interrupted between payment and grant is found
// again in UnconfirmedPurchases at the next start. Confirmed non-consumables stay owned.
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Callback.h"

namespace eng {

enum class ProductKind { Consumable, NonConsumable };
const char* ProductKindName(ProductKind kind);

struct ProductDefinition {
  std::string id;  // the store product id
  ProductKind kind = ProductKind::Consumable;
};

enum class PurchaseStatus { Success, NotReady, NotOffered, Cancelled, Failed };
const char* PurchaseStatusName(PurchaseStatus status);

struct PurchaseResult {
  PurchaseStatus status = PurchaseStatus::Success;
  std::string productId;
  std::string transactionId;  // set on success
  std::string message;        // what went wrong, set on failure

  bool ok() const { return status == PurchaseStatus::Success; }
  // The reason text of a failure for the game's log line: the status name and the message.
  std::string Reason() const;
};

struct StoreInitResult {
  bool ok = true;
  std::string message;
};

struct Purchase {
  std::string transactionId;
  std::string productId;
  ProductKind kind = ProductKind::Consumable;
  bool confirmed = false;
};

class Store {
 public:
  // Store product id of a product key.
  static constexpr std::string_view kProductIdPrefix = "com.brambleway.";
  static std::string ProductId(std::string_view key) {
    return std::string(kProductIdPrefix) + std::string(key);
  }

  virtual ~Store() = default;

  // Registers the products; the store becomes ready when the answer arrives (if it is ok).
  virtual void Initialize(std::vector<ProductDefinition> products,
                          Callback<const StoreInitResult&> on_done) = 0;
  virtual bool IsReady() const = 0;
  // Registered products the store sells, in registration order; empty while not ready.
  virtual std::vector<ProductDefinition> OfferedProducts() const = 0;
  bool IsOffered(std::string_view product_id) const;

  virtual void Buy(std::string_view product_id, Callback<const PurchaseResult&> on_done) = 0;
  // Marks a successful purchase as granted. False for an unknown or already confirmed transaction.
  // Immediate: nothing is answered.
  virtual bool Confirm(std::string_view transaction_id) = 0;
  // Successful purchases not yet confirmed, in purchase order.
  virtual std::vector<Purchase> UnconfirmedPurchases() const = 0;
  // Non-consumables bought (confirmed or not), in purchase order.
  virtual std::vector<Purchase> OwnedProducts() const = 0;
};

}  // namespace eng
