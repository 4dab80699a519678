/*
 * Keeps a single ownership flag per product, which blocks a second purchase and replaces the price
 * once set. Grant sets the flag and the derived products add their items on top; LoadData restores
 * the flag without granting items again. The ads-removal product also copies the flag to the
 * advertising service after both steps.
 */
#include "game/shop/OneTimeProduct.h"

#include <memory>

#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/SaveManager.h"

namespace game {

OneTimeProduct::OneTimeProduct(std::string name, std::string info, std::string productKey, int32_t saveKey)
    : ShopProduct(std::make_shared<StorePayment>(std::move(productKey))),
      name(std::move(name)),
      info(std::move(info)),
      saveKey(saveKey) {}

std::string OneTimeProduct::GetPriceText() const {
  return isPurchased ? std::string(kBoughtText) : ShopProduct::GetPriceText();
}

void OneTimeProduct::Grant() {
  isPurchased = true;
  JCore_UI::ShowNotice(name + kSuccessSuffix, eng::LogLevel::Info);
}

void OneTimeProduct::SaveData() {
  SaveManager::Instance().registry.SetText(saveKey, TextUtil::FlagToText(isPurchased));
}

void OneTimeProduct::LoadData() {
  isPurchased = TextUtil::TextToFlag(SaveManager::Instance().registry.GetText(saveKey));
}

AdsRemovalProduct::AdsRemovalProduct()
    : OneTimeProduct("광고 제거 패키지", "모든 보상형 광고를 제거합니다", "ads_skip",
                     SaveKeys::ProductAdsSkip) {}

void AdsRemovalProduct::Grant() {
  // The base call must come first: it sets the flag that SyncFreeAds reads, and the free mode
  // would otherwise be set from the old value.
  OneTimeProduct::Grant();
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Dia, 150000, false));
  SyncFreeAds();
}

void AdsRemovalProduct::LoadData() {
  OneTimeProduct::LoadData();
  // The base load has just replaced the flag, so the service is brought in line with it; a save
  // without the product turns the free mode off.
  SyncFreeAds();
}

void AdsRemovalProduct::SyncFreeAds() {
  // Without an advertising service nothing is set, and the mode waits for a later call.
  if (JAds* ads = JAds::Instance()) ads->isFreeAds = IsPurchased();
}

AutoBonusProduct::AutoBonusProduct()
    : OneTimeProduct("보급선 자동 클릭", "보급선 비행기를 터치하지 않아도\n자동으로 보상을 수령합니다",
                     "auto_bonus", SaveKeys::ProductAutoBonus) {}

void AutoBonusProduct::Grant() {
  OneTimeProduct::Grant();
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Timer, 1000, false));
}

}  // namespace game
