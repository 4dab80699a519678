#pragma once
// What the store sells a product for: the product's short key, its store product id ("com.brambleway."
// and the key) and its price in won.
#include <cstdint>
#include <string>

namespace game {

struct StorePrice {
  // No product: empty key and id, price 0.
  static const StorePrice empty;

  std::string productKey;
  std::string storeProductId;
  int32_t price = 0;

  bool IsEmpty() const { return productKey.empty(); }
  // "KRW 9,900"; "KRW 0" for 0.
  std::string GetPriceLabel() const;
  // "ID : dia_250000 , Price : 9900"
  std::string ToString() const;

  friend bool operator==(const StorePrice&, const StorePrice&) = default;
};

}  // namespace game
