#pragma once
// Everything the player can buy. The product decides what is given and whether it can be bought now;
// its purchase method decides the cost and how paying happens. Buy starts a buying routine on the task
// manager that waits for the payment and grants only when it succeeded, then calls the after-buy
// action. While a routine of the product runs the product cannot be bought again, and no later tap
// or purchase stops it (a store payment would otherwise be taken and never granted).
#include <memory>
#include <string>

#include "engine/event/Callback.h"
#include "engine/task/Task.h"
#include "game/data/items/ISlotDisplayData.h"
#include "game/data/shop/PurchaseMethod.h"

namespace game {

class ShopProduct : public ISlotDisplayData {
 public:
  explicit ShopProduct(std::shared_ptr<PurchaseMethod> method);
  ShopProduct(const ShopProduct&) = delete;
  ShopProduct& operator=(const ShopProduct&) = delete;
  ~ShopProduct() override = default;

  std::string GetSlotText() const override { return GetProductSlotText(); }
  eng::SpritePtr GetSlotIcon() const override { return GetProductIcon(); }
  virtual std::string GetTitle() const = 0;
  eng::Color GetSlotColor() const override = 0;
  // The method's label.
  virtual std::string GetPriceText() const;
  // Empty.
  virtual std::string GetDescription() const { return {}; }

  // Available, payable and not already being bought.
  bool CanBuy() const;
  void Buy(eng::Action actionAfterBuy = {});
  eng::SpritePtr GetPriceIcon() const;
  PurchaseMethodKind GetPurchaseMethodKind() const;
  // A buying routine of this product is running.
  bool IsPurchasing() const { return purchasing_; }

  const std::shared_ptr<PurchaseMethod> purchaseMethod;

 protected:
  virtual bool IsAvailable() const = 0;
  virtual std::string GetProductSlotText() const = 0;
  virtual void Grant() = 0;
  virtual eng::SpritePtr GetProductIcon() const = 0;

 private:
  static eng::Task<> BuyRoutine(ShopProduct* product, std::weak_ptr<char> alive,
                                std::shared_ptr<PurchaseMethod> method, eng::Action actionAfterBuy);

  bool purchasing_ = false;
  // Lets a running routine see that the product is gone.
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace game
