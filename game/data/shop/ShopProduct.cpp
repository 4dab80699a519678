/*
 * Carries a purchase from the tap to the grant. Buy hands BuyRoutine everything it needs as
 * arguments, and the routine waits for the payment, reads `succeeded` straight after it, then runs
 * grant, AfterGrant and the caller's action in that order. Failures are logged at each step
 * instead of leaving the routine.
 */
#include "game/data/shop/ShopProduct.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/JCoroutineManager.h"

namespace game {

namespace {
// Runs one step and turns whatever it throws into a log line and false, so the caller can decide
// whether the next step may still run.
template <class Fn>
bool Contained(const char* what, const Fn& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    eng::Log::Error(std::string(what) + " failed");
  }
  return false;
}
}  // namespace

ShopProduct::ShopProduct(std::shared_ptr<PurchaseMethod> method) : purchaseMethod(std::move(method)) {}

std::string ShopProduct::GetPriceText() const {
  return purchaseMethod ? purchaseMethod->GetLabel() : std::string();
}

bool ShopProduct::CanBuy() const {
  return !purchasing_ && purchaseMethod && IsAvailable() && purchaseMethod->CanPay();
}

eng::SpritePtr ShopProduct::GetPriceIcon() const {
  return purchaseMethod ? purchaseMethod->GetIcon() : nullptr;
}

PurchaseMethodKind ShopProduct::GetPurchaseMethodKind() const { return purchaseMethod->GetKind(); }

void ShopProduct::Buy(eng::Action actionAfterBuy) {
  if (!CanBuy()) return;
  JCoroutineManager* host = JCoroutineManager::Instance();
  if (!host) {
    eng::Log::Error("ShopProduct: no task manager to buy on");
    return;
  }
  purchasing_ = true;
  host->StartCoroutine(BuyRoutine(this, alive_, purchaseMethod, std::move(actionAfterBuy)));
}

// Static, because the product may be destroyed while the payment is pending: `product` may be
// touched only after `alive` was checked, while `method` is kept alive by its shared pointer.
eng::Task<> ShopProduct::BuyRoutine(ShopProduct* product, std::weak_ptr<char> alive,
                                    std::shared_ptr<PurchaseMethod> method, eng::Action actionAfterBuy) {
  bool paid = false;
  try {
    co_await method->Pay();
    paid = method->succeeded;
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("payment failed: ") + e.what());
  } catch (...) {
    eng::Log::Error("payment failed");
  }
  if (alive.expired()) {
    if (paid) eng::Log::Error("a paid product was gone before its grant");
    co_return;
  }
  // Cleared on failure too, otherwise the product could not be bought again.
  product->purchasing_ = false;
  if (!paid) co_return;
  // A grant that throws ends the routine here, so AfterGrant never confirms a store payment for
  // it.
  if (!Contained("grant", [&] { product->Grant(); })) co_return;
  Contained("after grant", [&] { method->AfterGrant(); });
  if (actionAfterBuy) Contained("after-buy action", [&] { actionAfterBuy(); });
}

}  // namespace game
