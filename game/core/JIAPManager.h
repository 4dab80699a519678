#pragma once
// The store purchase service: the eight products of the game, registered with the platform's store as
// consumables (what the player owns is kept by the game's own saved flags), their prices in won, and
// purchases that answer exactly once:
//   (true, "") when the store completes the purchase;
//   (false, reason) when the store is not ready, for the empty price (after the notice
//   "구매할 수 없는 상품입니다"), for a product the store does not offer, and for a failed or cancelled
//   purchase (logged "구매 실패 - {id}, {reason}").
// A completed purchase stays unconfirmed until the buyer has granted and saved it and calls
// ConfirmPurchase; the store hands back an unconfirmed one at the next start. A store answer that comes
// again for a request already answered is logged and dropped.
//
// A persistent singleton of the set-up scene.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"
#include "engine/services/Store.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/shop/StorePrice.h"

namespace game {

class JIAPManager : public JSingletonBehaviour<JIAPManager> {
  ENG_COMPONENT(JIAPManager)
 public:
  static constexpr const char* kEmptyProductNotice = "구매할 수 없는 상품입니다";
  static constexpr const char* kNotReady = "store not ready";
  static constexpr const char* kNotOffered = "product not offered";

  struct Product {
    const char* key;
    int32_t price;
  };
  static constexpr std::array<Product, 8> kProducts = {{{"ads_skip", 9900},
                                                        {"auto_bonus", 9900},
                                                        {"pass_1", 55000},
                                                        {"pass_2", 99000},
                                                        {"special_1", 9900},
                                                        {"dia_250000", 9900},
                                                        {"dia_900000", 33000},
                                                        {"dia_1500000", 55000}}};

  // The registered price of a key, or StorePrice::empty.
  static StorePrice GetProductData(std::string_view productKey);

  // Starts a purchase; the callback gets (success, message) exactly once.
  void Purchase(eng::Callback<bool, std::string> callback, const StorePrice& price);
  // Confirms the oldest completed, unconfirmed purchase of the product id. False when there is none.
  bool ConfirmPurchase(std::string_view storeProductId);
  bool IsReady() const;

  // Registers the products with the store.
  void Start() override;

 private:
  void OnInitialized(const eng::StoreInitResult& result);
  static void Answer(const eng::Callback<bool, std::string>& callback, bool success,
                     const std::string& message);
  eng::Store& store() const;

  bool initialize_requested_ = false;
  // Completed purchases waiting for their grant to be saved: product id -> transaction ids.
  std::map<std::string, std::deque<std::string>, std::less<>> unconfirmed_;
};

}  // namespace game
