#pragma once
// What the wallet's change event carries: the entry after the change, the amount added or asked for,
// and what happened.
#include <memory>
#include <string>

#include "game/data/items/ItemAmount.h"

namespace game {

class CurrencyValue;

enum class ItemChangeResult { NONE = 0, INSERT = 1, USE = 2, NOT_ENOUGH = 3 };
std::string EnumName(ItemChangeResult result);

struct ItemChange {
  ItemChange(std::shared_ptr<CurrencyValue> entry, ItemAmount change, ItemChangeResult result)
      : entry(std::move(entry)), change(change), result(result) {}
  // The current state of a code: its entry, (code, held amount, not paid) and NONE.
  explicit ItemChange(int itemCode);

  std::shared_ptr<CurrencyValue> entry;
  ItemAmount change;
  ItemChangeResult result;
};

}  // namespace game
