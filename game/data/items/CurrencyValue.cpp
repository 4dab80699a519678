/*
 * Answers how much is held, whether it covers a cost and how to draw it, all from one stored
 * number. Texts read it through GetAmount, which hides the -1 mark, while IsKnown and HasEnough
 * look at the raw value.
 */
#include "game/data/items/CurrencyValue.h"

#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/Rarity.h"
#include "game/data/items/ItemRef.h"

namespace game {

double CurrencyValue::GetAmount() const { return amount_ < 1 ? 0 : amount_; }

bool CurrencyValue::IsKnown() const { return amount_ >= 0; }

bool CurrencyValue::HasEnough(double required) const {
  if (required < 0) return false;
  // A requirement such as 0.5 passes even when the stored amount is still -1.
  if (required < 1) return true;
  return required <= amount_;
}

std::string CurrencyValue::GetCostText(double required, NumberStyle numberStyle,
                                       AmountTextStyle textStyle) const {
  std::string text = NumberFormat::FormatByStyle(GetAmount(), numberStyle);
  // Only the held part is marked: 50 held against 80 gives a red 50, then "/" and a plain 80.
  if (!HasEnough(required)) text = NumberFormat::MarkRed(text);
  if (required > 0 && textStyle == AmountTextStyle::Slash)
    return text + "/" + NumberFormat::FormatByStyle(required, numberStyle);
  return text;
}

std::string CurrencyValue::GetSlotText() const {
  return NumberFormat::FormatByStyle(GetAmount(), NumberStyle::Comma);
}

eng::SpritePtr CurrencyValue::GetSlotIcon() const {
  return itemRef ? itemRef->GetIcon() : AtlasRegistry::Instance().DefaultSprite();
}

eng::Color CurrencyValue::GetSlotColor() const {
  return (itemRef ? itemRef->GetRarityColor() : Rarity::Default()).color;
}

}  // namespace game
