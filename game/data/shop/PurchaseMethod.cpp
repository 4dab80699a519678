/*
 * Carries out payments that are free, made by watching an ad, or made through the store, and hands
 * out shared payment objects. The ad and store payments raise a flag, give the service a callback
 * and suspend until the callback lowers the flag, leaving the outcome in succeeded. For the store,
 * AfterGrant saves the record and confirms the purchase only if that save worked.
 */
#include "game/data/shop/PurchaseMethod.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "game/core/JAds.h"
#include "game/core/JIAPManager.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/ItemPrice.h"
#include "game/data/save/SaveRequest.h"

namespace game {

namespace {

struct SharedPayments {
  std::shared_ptr<PurchaseMethod> ad, free, dia100, dia1000;
};

// Builds the four payments on the first call; they are set together, so testing ad is enough.
// Callers asking for the same payment get the same object, so the outcome AdPayment keeps is
// overwritten by its next Pay.
SharedPayments& Shared() {
  SharedPayments& shared = Singleton<SharedPayments>::Instance();
  if (!shared.ad) {
    shared.ad = std::make_shared<AdPayment>();
    shared.free = std::make_shared<FreePayment>();
    shared.dia100 = std::make_shared<ItemPrice>(ItemAmount(ItemCodes::Dia, 100, false));
    shared.dia1000 = std::make_shared<ItemPrice>(ItemAmount(ItemCodes::Dia, 1000, false));
  }
  return shared;
}

// Only the addresses matter: a tag's address and the payment's own form the callback key, so both
// values can be 0.
const char kAdAnswerTag = 0;
const char kStoreAnswerTag = 0;

}  // namespace

std::shared_ptr<PurchaseMethod> PurchaseMethod::adPayment() { return Shared().ad; }
std::shared_ptr<PurchaseMethod> PurchaseMethod::freePayment() { return Shared().free; }
std::shared_ptr<PurchaseMethod> PurchaseMethod::diamonds100() { return Shared().dia100; }
std::shared_ptr<PurchaseMethod> PurchaseMethod::diamonds1000() { return Shared().dia1000; }

// Charges nothing but still suspends for a frame, so callers await it as they do the others.
eng::Task<> FreePayment::Pay() { co_await eng::NextFrame(); }

eng::SpritePtr AdPayment::GetIcon() const {
  return AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller, "icon_ads");
}

std::string AdPayment::GetLabel() const {
  const JAds* ads = JAds::Find();
  // Tested first, so the free text wins whether or not an ad is loaded.
  if (ads && ads->isFreeAds) return "광고 없이 무료 획득";
  if (ads && ads->IsLoadedAds()) return "광고 시청";
  return "광고가 없습니다";
}

bool AdPayment::CanPay() const {
  const JAds* ads = JAds::Find();
  return ads && ads->IsLoadedAds();
}

eng::Task<> AdPayment::Pay() {
  // Raised before the request: if the answer came inside ShowVideoAd, raising it afterwards would
  // leave the wait below without an end.
  isWatchAds = true;
  JAds* ads = JAds::Find();
  if (!ads) {
    eng::Log::Error("AdPayment: no advertising service");
    succeeded = false;
    isWatchAds = false;
    co_return;
  }
  ads->ShowVideoAd(eng::Callback<bool>(
      eng::CallbackKey{this, &kAdAnswerTag},
      [this](bool isSuccess) {
        succeeded = isSuccess;
        isWatchAds = false;
      },
      eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this))));
  // A named local lives in the coroutine frame, so it lasts through the suspension.
  const std::function<bool()> watching = [this] { return isWatchAds; };
  co_await eng::WaitWhile(watching);
}

eng::SpritePtr StorePayment::GetIcon() const {
  return AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller, "icon_iap");
}

std::string StorePayment::GetLabel() const { return GetStorePrice().GetPriceLabel(); }

StorePrice StorePayment::GetStorePrice() const { return JIAPManager::GetProductData(productKey); }

void StorePayment::OnPurchaseAnswer(bool success, std::string) {
  // The outcome is set before the flag drops, so it is ready when Pay resumes.
  succeeded = success;
  isTryIAP = false;
}

eng::Task<> StorePayment::Pay() {
  // Raised before Purchase for the same reason as in AdPayment::Pay, and lowered again on the
  // early exit.
  isTryIAP = true;
  JIAPManager* iap = JIAPManager::Find();
  if (!iap) {
    eng::Log::Error("StorePayment: no store service");
    succeeded = false;
    isTryIAP = false;
    co_return;
  }
  iap->Purchase(
      eng::Callback<bool, std::string>(
          eng::CallbackKey{this, &kStoreAnswerTag},
          [this](bool success, std::string message) { OnPurchaseAnswer(success, std::move(message)); },
          eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this))),
      GetStorePrice());
  const std::function<bool()> waiting = [this] { return isTryIAP; };
  co_await eng::WaitWhile(waiting);
}

void StorePayment::AfterGrant() {
  // Saving comes first: a purchase confirmed before a failed save would be closed at the store yet
  // absent from the stored record.
  const eng::StorageResult saved = SaveRecordNow();
  const StorePrice price = GetStorePrice();
  if (!saved) {
    // Left unconfirmed: the store hands it back at the next start.
    eng::Log::Warning("purchase of " + price.storeProductId + " left unconfirmed: " + saved.error);
    return;
  }
  if (JIAPManager* iap = JIAPManager::Find()) iap->ConfirmPurchase(price.storeProductId);
}

}  // namespace game
