#pragma once
// How a shop product is paid: for nothing, with items from the wallet (ItemPrice), by watching a
// rewarded advertisement, or in the app store. Paying is a routine over frames that leaves its outcome
// in `succeeded`; the buying routine of the product waits for it and grants only on success.
#include <memory>
#include <string>

#include "engine/event/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "game/data/shop/StorePrice.h"

namespace game {

enum class PurchaseMethodKind { Free, Item, Ad, Store };

class PurchaseMethod : public eng::Lifetime {
 public:
  // Shared methods, one set per world, made on first use.
  static std::shared_ptr<PurchaseMethod> adPayment();
  static std::shared_ptr<PurchaseMethod> freePayment();
  // 100 and 1000 diamonds (item 3).
  static std::shared_ptr<PurchaseMethod> diamonds100();
  static std::shared_ptr<PurchaseMethod> diamonds1000();

  // The outcome of the latest payment; not cleared before a new one.
  bool succeeded = false;

  virtual eng::SpritePtr GetIcon() const = 0;
  virtual std::string GetLabel() const = 0;
  virtual eng::Task<> Pay() = 0;
  virtual bool CanPay() const = 0;
  virtual PurchaseMethodKind GetKind() const = 0;
  // Runs once the product was granted for a successful payment.
  virtual void AfterGrant() {}
};

class FreePayment : public PurchaseMethod {
 public:
  FreePayment() { succeeded = true; }
  eng::SpritePtr GetIcon() const override { return nullptr; }
  std::string GetLabel() const override { return "무료 획득"; }
  // One frame.
  eng::Task<> Pay() override;
  bool CanPay() const override { return true; }
  PurchaseMethodKind GetKind() const override { return PurchaseMethodKind::Free; }
};

class AdPayment : public PurchaseMethod {
 public:
  eng::SpritePtr GetIcon() const override;
  // "광고 없이 무료 획득" with ad removal, "광고 시청" with an ad ready, else "광고가 없습니다".
  std::string GetLabel() const override;
  // Shows a rewarded ad and waits for its answer.
  eng::Task<> Pay() override;
  bool CanPay() const override;
  PurchaseMethodKind GetKind() const override { return PurchaseMethodKind::Ad; }

  bool isWatchAds = false;
};

// Paid in the app store through JIAPManager. A grant after a successful payment is saved at once, and
// only then is the purchase confirmed to the store, so a paid grant is never lost.
class StorePayment : public PurchaseMethod {
 public:
  explicit StorePayment(std::string productKey) : productKey(std::move(productKey)) {}
  eng::SpritePtr GetIcon() const override;
  // The store price's label ("KRW 9,900").
  std::string GetLabel() const override;
  // Asks the store and waits for its answer.
  eng::Task<> Pay() override;
  bool CanPay() const override { return true; }
  PurchaseMethodKind GetKind() const override { return PurchaseMethodKind::Store; }
  // Saves the game, then confirms the purchase to the store when the save went through.
  void AfterGrant() override;

  StorePrice GetStorePrice() const;

  const std::string productKey;
  bool isTryIAP = false;

 private:
  void OnPurchaseAnswer(bool success, std::string message);
};

}  // namespace game
