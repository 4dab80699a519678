/*
 * Deals the shop's daily products into the page's slots by index, once, when the panel awakes.
 */
#include "game/ui/shop/Panel_DailyShop.h"

#include "engine/core/Log.h"
#include "game/shop/ShopDataManager.h"
#include "game/shop/ShopLinks.h"

namespace game {

void Panel_DailyShop::Awake() {
  ShopDataManager* shop = ShopLinks::ShopData();
  if (!shop) return;
  const size_t products = shop->dailyProducts.size();
  if (products > slots.size())
    eng::Log::Error("일일 상점의 슬롯이 부족합니다 : " + std::to_string(products) + " / " +
                    std::to_string(slots.size()));
  // Stops at the shorter list; a null slot still uses up its index, so that product is not shown.
  for (size_t i = 0; i < products && i < slots.size(); ++i)
    if (slots[i]) slots[i]->SetSlot(shop->dailyProducts[i].get());
}

}  // namespace game
