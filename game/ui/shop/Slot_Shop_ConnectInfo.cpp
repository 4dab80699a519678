/*
 * Puts a store product's price on a button whose click opens the product information panel and
 * this product's own detail object. The price is looked up again on every enable.
 */
#include "game/ui/shop/Slot_Shop_ConnectInfo.h"

#include "engine/core/Log.h"
#include "game/data/format/NumberFormat.h"
#include "game/shop/ShopDataManager.h"
#include "game/shop/ShopLinks.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/shop/UI_Shop.h"

namespace game {

void Slot_Shop_ConnectInfo::Awake() {
  if (btn) btn->onClick.AddListener(eng::Bind<&Slot_Shop_ConnectInfo::OnClickInfo>(this));
}

void Slot_Shop_ConnectInfo::UpdateUI() {
  ShopDataManager* shop = ShopLinks::ShopData();
  // Missing shop data and an unknown key take the same path: button disabled, fixed text shown,
  // key logged.
  OneTimeProduct* product = shop ? shop->GetOneTimeProduct(productID) : nullptr;
  if (!product) {
    if (btn) btn->SetInteractable(false);
    if (textPrice) textPrice->SetText(kUnavailable);
    eng::Log::Error("상품을 찾을 수 없습니다 : " + productID);
    return;
  }
  if (btn) btn->SetInteractable(product->CanBuy());
  if (textPrice) textPrice->SetText(product->GetPriceText());
}

void Slot_Shop_ConnectInfo::OnClickInfo() {
  UI_Manager* manager = UI_Manager::Find();
  if (UI_Shop* shop = manager ? ScreenAs<UI_Shop>(manager->UI_Shop) : nullptr)
    NumberFormat::SetActiveIfChanged(shop->Panel_Info_Products.Get(), true);
  // The detail object is switched on even when the shop screen was not found.
  NumberFormat::SetActiveIfChanged(infoDetail.Get(), true);
}

}  // namespace game
