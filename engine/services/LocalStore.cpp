/*
 * Keeps the purchases in book_ and writes them to one file when there is a data folder. The
 * constructor reads that file back, and Initialize adds the products and turns ready_ on when its
 * answer is delivered. Buy and Confirm change the book first and then call Persist, going back to
 * a copy of the book if the write fails, so memory does not run ahead of the file.
 */
#include "engine/services/LocalStore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
constexpr size_t kMaxFileBytes = 1 << 20;
}

LocalStore::LocalStore(World& world, LocalStoreOptions options)
    : options_(std::move(options)), answers_(world) {
  if (world.options().dataFolder.empty()) return;
  folder_ = std::make_unique<DataFolder>(world.options().dataFolder / std::string(kFolder));
  const ReadResult read = folder_->ReadAll(kFile, kMaxFileBytes);
  std::string error = read.error;
  if (read.HasBytes() && !book_.Parse(read.bytes, &error)) {
    Log::Error("store: purchases in " + folder_->Path(kFile).string() + " are damaged (" + error +
               "); starting without them");
  } else if (read.IsError()) {
    Log::Error("store: cannot read purchases: " + error);
  }
}

StorageResult LocalStore::Persist() {
  // Without a folder there is nothing to write, and Success lets purchases stand in memory.
  if (!folder_) return StorageResult::Success();
  return folder_->WriteAll(kFile, book_.Serialize());
}

void LocalStore::Initialize(std::vector<ProductDefinition> products,
                            Callback<const StoreInitResult&> on_done) {
  book_.SetProducts(std::move(products));
  answers_.Post(
      [this, cb = std::move(on_done)] {
        ready_ = true;
        cb(StoreInitResult{});
      },
      options_.initFrames);
}

bool LocalStore::Offers(std::string_view product_id) const {
  // Read afresh on each call, so a change made through options() counts from the next check. An
  // unregistered product is not offered either.
  const auto& no = options_.notOffered;
  return book_.Product(product_id) && std::find(no.begin(), no.end(), product_id) == no.end();
}

std::vector<ProductDefinition> LocalStore::OfferedProducts() const {
  std::vector<ProductDefinition> out;
  if (!ready_) return out;
  for (const auto& p : book_.Products())
    if (Offers(p.id)) out.push_back(p);
  return out;
}

void LocalStore::Buy(std::string_view product_id, Callback<const PurchaseResult&> on_done) {
  if (auto refused = book_.Refuse(ready_, Offers(product_id), product_id)) {
    answers_.Post([result = std::move(*refused), cb = std::move(on_done)] { cb(result); });
    return;
  }
  answers_.Post(
      [this, id = std::string(product_id), cb = std::move(on_done)] {
        // Checked again because the book may have changed since the call, for example through
        // another purchase that completed first.
        if (auto refused = book_.RefuseAtCompletion(id)) {
          cb(*refused);
          return;
        }
        // A full copy, taken before Record, so a failed write can undo the purchase.
        const PurchaseBook before = book_;
        PurchaseResult result;
        result.productId = id;
        result.transactionId = book_.Record(id, kTransactionPrefix).transactionId;
        if (const StorageResult kept = Persist(); !kept) {
          book_ = before;
          result.status = PurchaseStatus::Failed;
          // The recorded id went away with the rollback, so the caller must not be given it.
          result.transactionId.clear();
          result.message = "cannot record the purchase: " + kept.error;
        }
        cb(result);
      },
      options_.purchaseFrames);
}

bool LocalStore::Confirm(std::string_view transaction_id) {
  const PurchaseBook before = book_;
  // A refused confirmation returns before Persist, so the file is not rewritten.
  if (!book_.Confirm(transaction_id)) return false;
  if (const StorageResult kept = Persist(); !kept) {
    book_ = before;
    Log::Error("store: cannot record the confirmation of " + std::string(transaction_id) + ": " + kept.error);
    return false;
  }
  return true;
}

}  // namespace eng
