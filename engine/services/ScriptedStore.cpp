/*
 * Answers purchases from a queue of scripts, with PurchaseBook deciding refusals and keeping the
 * records. Buy checks and takes its script during the call, but the purchase is recorded only when
 * its answer runs, so a held purchase is not yet listed as unconfirmed or owned.
 */
#include "engine/services/ScriptedStore.h"

#include <utility>

namespace eng {

ScriptedStore::ScriptedStore(World& world) : answers_(world) {}

void ScriptedStore::Initialize(std::vector<ProductDefinition> products,
                               Callback<const StoreInitResult&> on_done) {
  ++counts_.initialize;
  book_.SetProducts(std::move(products));
  // Fixed at the call: changing SetNeverReady while the answer waits does not affect it. ready_
  // itself changes only on delivery.
  const bool becomes_ready = !never_ready_;
  answers_.Answer([this, becomes_ready, cb = std::move(on_done)] {
    if (becomes_ready) ready_ = true;
    cb(becomes_ready ? StoreInitResult{} : StoreInitResult{false, "the store is unavailable"});
  });
}

void ScriptedStore::SetOffered(std::string_view product_id, bool offered) {
  if (offered) {
    // Looked up first because the set finds a string_view without building a string, and erasing
    // by iterator keeps it so.
    if (auto it = withdrawn_.find(product_id); it != withdrawn_.end()) withdrawn_.erase(it);
  } else {
    withdrawn_.emplace(product_id);
  }
}

std::vector<ProductDefinition> ScriptedStore::OfferedProducts() const {
  std::vector<ProductDefinition> out;
  if (!ready_) return out;
  for (const auto& p : book_.Products())
    if (!withdrawn_.count(p.id)) out.push_back(p);
  return out;
}

void ScriptedStore::Buy(std::string_view product_id, Callback<const PurchaseResult&> on_done) {
  ++counts_.buy;
  bought_ids_.emplace_back(product_id);
  const bool offered = book_.Product(product_id) && !withdrawn_.count(product_id);
  // A refused purchase leaves the script queue untouched for the next one that passes.
  if (auto refused = book_.Refuse(ready_, offered, product_id)) {
    answers_.Answer([result = std::move(*refused), cb = std::move(on_done)] { cb(result); });
    return;
  }
  PurchaseScript script;
  if (!scripts_.empty()) {
    script = std::move(scripts_.front());
    scripts_.pop_front();
  }
  answers_.Answer([this, id = std::string(product_id), script, cb = std::move(on_done)] {
    PurchaseResult result;
    result.productId = id;
    if (script.status != PurchaseStatus::Success) {
      result.status = script.status;
      result.message = script.message;
    } else if (auto refused = book_.RefuseAtCompletion(id)) {
      result = *refused;
    } else {
      result.transactionId = book_.Record(id, kTransactionPrefix).transactionId;
    }
    // The repeat carries the finished result, so it brings the same transaction id and records no
    // second purchase.
    if (script.twice) answers_.Answer([result, cb] { cb(result); });
    cb(result);
  });
}

bool ScriptedStore::Confirm(std::string_view transaction_id) {
  ++counts_.confirm;
  confirmed_ids_.emplace_back(transaction_id);
  return book_.Confirm(transaction_id);
}

}  // namespace eng
