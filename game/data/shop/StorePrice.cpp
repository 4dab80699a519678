/*
 * Formats a store price as text: the label groups the digits by commas, ToString leaves them
 * plain.
 */
#include "game/data/shop/StorePrice.h"

#include "game/data/format/NumberFormat.h"

namespace game {

const StorePrice StorePrice::empty{};

std::string StorePrice::GetPriceLabel() const { return "KRW " + NumberFormat::FormatComma(price); }

std::string StorePrice::ToString() const {
  return "ID : " + productKey + " , Price : " + std::to_string(price);
}

}  // namespace game
