#pragma once
// The wallet's entry of one item code: the amount held as stored (-1 until anything is known) and the
// code's ItemRef. Only the wallet writes the amount; everything else reads it.
#include <memory>
#include <string>

#include "game/data/format/NumberFormat.h"
#include "game/data/items/ISlotDisplayData.h"

namespace game {

class ItemRef;

enum class AmountTextStyle { Normal = 0, Slash = 1 };

class CurrencyValue : public ISlotDisplayData {
 public:
  CurrencyValue(int itemCode, double amount) : itemCode(itemCode), amount_(amount) {}

  // The stored amount; any value below 1 (the -1 mark, 0, a fraction) reads as 0.
  double GetAmount() const;
  // The stored amount is not negative.
  bool IsKnown() const;
  // False for a negative requirement, true below 1, otherwise required <= the stored amount.
  bool HasEnough(double required) const;
  // The held amount in the style, red when it does not cover `required`; with Slash and a positive
  // requirement followed by "/" and the requirement.
  std::string GetCostText(double required, NumberStyle numberStyle, AmountTextStyle textStyle) const;

  std::string GetSlotText() const override;
  eng::SpritePtr GetSlotIcon() const override;
  eng::Color GetSlotColor() const override;

  int GetItemCode() const { return itemCode; }
  const std::shared_ptr<ItemRef>& GetItemRef() const { return itemRef; }
  // As stored, -1 included.
  double StoredAmount() const { return amount_; }

  const int itemCode;
  // Set by the wallet right after construction.
  std::shared_ptr<ItemRef> itemRef;

 protected:
  double amount_;
};

}  // namespace game
