#pragma once
// Test double of the store: purchases take the next scripted answer (success when none is left),
// answers can be held back and released later, a never-ready mode refuses to become ready, and
// every call is logged. Purchases live in memory.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/PurchaseBook.h"
#include "engine/services/ServiceAnswers.h"
#include "engine/services/Store.h"

namespace eng {

class World;

struct PurchaseScript {
  PurchaseStatus status = PurchaseStatus::Success;
  std::string message;
  // A misbehaving store: the same answer (the same transaction, on success) comes again at the next
  // Step after the first.
  bool twice = false;
  static PurchaseScript Succeed() { return {}; }
  static PurchaseScript Cancel(std::string message = "cancelled by the user") {
    return {PurchaseStatus::Cancelled, std::move(message)};
  }
  static PurchaseScript Fail(std::string message) { return {PurchaseStatus::Failed, std::move(message)}; }
  PurchaseScript Twice() const {
    PurchaseScript s = *this;
    s.twice = true;
    return s;
  }
};

class ScriptedStore : public Store {
 public:
  static constexpr std::string_view kTransactionPrefix = "test-";

  struct Counts {
    int initialize = 0;
    int buy = 0;
    int confirm = 0;
  };

  explicit ScriptedStore(World& world);

  void Initialize(std::vector<ProductDefinition> products, Callback<const StoreInitResult&> on_done) override;
  bool IsReady() const override { return ready_; }
  std::vector<ProductDefinition> OfferedProducts() const override;
  void Buy(std::string_view product_id, Callback<const PurchaseResult&> on_done) override;
  bool Confirm(std::string_view transaction_id) override;
  std::vector<Purchase> UnconfirmedPurchases() const override { return book_.Unconfirmed(); }
  std::vector<Purchase> OwnedProducts() const override { return book_.Owned(); }

  // Initialize answers a failure and the store stays not ready.
  void SetNeverReady(bool never) { never_ready_ = never; }
  // Registered products are offered unless withdrawn.
  void SetOffered(std::string_view product_id, bool offered);
  // Consumed in call order by the purchases that pass the ready and offered checks.
  void ScriptPurchase(PurchaseScript script) { scripts_.push_back(std::move(script)); }
  // A purchase as if made in an earlier run, for restore tests.
  void SeedPurchase(Purchase purchase) { book_.Add(std::move(purchase)); }

  // While holding, answers are kept instead of posted; a release posts them in the order they were
  // made, and they arrive at the next Step.
  void SetHoldAnswers(bool hold) { answers_.SetHold(hold); }
  int HeldAnswers() const { return answers_.Held(); }
  void ReleaseHeld() { answers_.ReleaseAll(); }
  bool ReleaseNextHeld() { return answers_.ReleaseNext(); }

  const Counts& calls() const { return counts_; }
  // Product ids of every Buy, in call order.
  const std::vector<std::string>& boughtIds() const { return bought_ids_; }
  // Transaction ids of every Confirm, in call order.
  const std::vector<std::string>& confirmedIds() const { return confirmed_ids_; }

 private:
  PurchaseBook book_;
  bool ready_ = false;
  bool never_ready_ = false;
  std::set<std::string, std::less<>> withdrawn_;
  std::deque<PurchaseScript> scripts_;
  Counts counts_;
  std::vector<std::string> bought_ids_;
  std::vector<std::string> confirmed_ids_;
  HoldableAnswers answers_;
};

}  // namespace eng
