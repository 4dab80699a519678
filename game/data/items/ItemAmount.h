#pragma once
// An amount of one item: the value in which the game passes costs, prices, rewards and wallet changes.
// It neither rounds nor clamps; the wallet decides what it accepts. Two values are equal when all
// three fields are; None (-1, -1, false) marks "no item", and every user compares with it.
#include <memory>
#include <string>

#include "game/data/items/ISlotDisplayData.h"

namespace game {

class ItemRef;

class ItemAmount : public ISlotDisplayData {
 public:
  static const ItemAmount None;

  // Same as None.
  ItemAmount() : ItemAmount(-1, -1, false) {}
  ItemAmount(int itemCode, double amount, bool isPaid) : itemCode(itemCode), amount(amount), isPaid(isPaid) {}

  int GetItemCode() const { return itemCode; }
  double GetAmount() const { return amount; }
  bool IsPaid() const { return isPaid; }

  // The wallet's reference of the code (the wallet makes the entry when it has none).
  std::shared_ptr<ItemRef> GetItemRef() const;
  // What the player holds of the code (below 1 reads as 0).
  double GetHeldAmount() const;

  // "x " and the amount: the short large-number form above 1,000,000,000, the long one otherwise.
  std::string GetSlotText() const override;
  eng::SpritePtr GetSlotIcon() const override;
  eng::Color GetSlotColor() const override;

  // "ItemCode : 3 , Amount : 0.5 IsPaid : False"
  std::string ToString() const;

  friend bool operator==(const ItemAmount& a, const ItemAmount& b) {
    return a.itemCode == b.itemCode && a.amount == b.amount && a.isPaid == b.isPaid;
  }

  int itemCode;
  double amount;
  bool isPaid;
};

}  // namespace game
