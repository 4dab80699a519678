/*
 * Sells a fixed table of consumables through the platform store and turns its replies into a bool
 * and a message. Start registers the table; Purchase checks the price, readiness and offer in that
 * order, then hands the request to the store. A completed purchase puts its transaction id into
 * unconfirmed_, where it waits until ConfirmPurchase takes it out and passes it to the store.
 */
#include "game/core/JIAPManager.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "engine/text/Format.h"
#include "game/core/JCore_UI.h"

namespace game {

namespace {
// The values are never read; the addresses, paired with this in a CallbackKey, tell the two kinds
// of callback apart.
const char kInitTag = 0;
const char kBuyTag = 0;
}  // namespace

eng::Store& JIAPManager::store() const { return eng::Platform::Of(world()).store(); }

StorePrice JIAPManager::GetProductData(std::string_view productKey) {
  // The match is exact: "pass_1" yields 55000 and the store id made from that key. An unknown key
  // yields the empty price, which Purchase refuses.
  for (const Product& product : kProducts)
    if (productKey == product.key) return {product.key, eng::Store::ProductId(product.key), product.price};
  return StorePrice::empty;
}

void JIAPManager::Start() {
  // A second object beside the accessor's instance leaves the store to it.
  if (!IsInstance() || initialize_requested_) return;
  // Set before the request goes out, so a repeated Start does not register the products again.
  initialize_requested_ = true;
  std::vector<eng::ProductDefinition> products;
  for (const Product& product : kProducts)
    products.push_back({eng::Store::ProductId(product.key), eng::ProductKind::Consumable});
  store().Initialize(std::move(products),
                     eng::Callback<const eng::StoreInitResult&>(
                         eng::CallbackKey{this, &kInitTag},
                         [this](const eng::StoreInitResult& result) { OnInitialized(result); },
                         eng::CallbackOwner::For(this)));
}

void JIAPManager::OnInitialized(const eng::StoreInitResult& result) {
  if (!result.ok) eng::Log::Error("스토어 초기화 실패 - " + result.message);
}

bool JIAPManager::IsReady() const { return store().IsReady(); }

void JIAPManager::Answer(const eng::Callback<bool, std::string>& callback, bool success,
                         const std::string& message) {
  // An exception from the buyer's code is logged here and does not travel on into the store's
  // callback.
  try {
    callback(success, message);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("purchase callback failed: ") + e.what());
  } catch (...) {
    eng::Log::Error("purchase callback failed");
  }
}

void JIAPManager::Purchase(eng::Callback<bool, std::string> callback, const StorePrice& price) {
  if (price.IsEmpty()) {
    JCore_UI::ShowNotice(kEmptyProductNotice, eng::LogLevel::Info);
    Answer(callback, false, kEmptyProductNotice);
    return;
  }
  eng::Store& s = store();
  if (!s.IsReady()) {
    Answer(callback, false, kNotReady);
    return;
  }
  if (!s.IsOffered(price.storeProductId)) {
    Answer(callback, false, kNotOffered);
    return;
  }
  // A store that answers one request again is not paid twice: only the first answer counts.
  auto answered = std::make_shared<bool>(false);
  // The flag is shared through a pointer, so copies of the callback see the same answered state.
  s.Buy(price.storeProductId,
        eng::Callback<const eng::PurchaseResult&>(
            eng::CallbackKey{this, &kBuyTag},
            [this, answered, callback = std::move(callback)](const eng::PurchaseResult& result) {
              if (*answered) {
                eng::Log::Warning("store answered a purchase again - " + result.productId);
                return;
              }
              *answered = true;
              if (result.ok()) {
                // Queued before the buyer is answered, so the callback may call ConfirmPurchase at
                // once and find this transaction.
                unconfirmed_[result.productId].push_back(result.transactionId);
                Answer(callback, true, "");
                return;
              }
              eng::Log::Error(eng::Format("구매 실패 - {0}, {1}", result.productId, result.Reason()));
              Answer(callback, false, result.Reason());
            },
            eng::CallbackOwner::For(this)));
}

// Two purchases of one product, t1 then t2, are confirmed in that order by two calls; a third call
// returns false.
bool JIAPManager::ConfirmPurchase(std::string_view storeProductId) {
  auto it = unconfirmed_.find(storeProductId);
  if (it == unconfirmed_.end() || it->second.empty()) return false;
  const std::string transaction = it->second.front();
  it->second.pop_front();
  if (it->second.empty()) unconfirmed_.erase(it);
  return store().Confirm(transaction);
}

}  // namespace game
