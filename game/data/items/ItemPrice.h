#pragma once
// A price paid with items from the wallet: one ItemAmount, spent in one frame.
#include <string>

#include "game/data/items/ItemAmount.h"
#include "game/data/shop/PurchaseMethod.h"

namespace game {

class ItemPrice : public PurchaseMethod {
 public:
  explicit ItemPrice(ItemAmount cost) : cost(cost) {}

  eng::SpritePtr GetIcon() const override { return cost.GetSlotIcon(); }
  // The long cost text without the held amount; red when the wallet cannot pay.
  std::string GetLabel() const override;
  // Spends the cost (the wallet announces the change or the shortage), then waits one frame.
  eng::Task<> Pay() override;
  bool CanPay() const override;
  PurchaseMethodKind GetKind() const override { return PurchaseMethodKind::Item; }

  const ItemAmount cost;
};

}  // namespace game
