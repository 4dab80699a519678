/*
 * Connects the tab strip to the shop's pages and hands the diamond products to their slots. The
 * slots are filled once, in Awake; the pages follow each index change of the strip.
 */
#include "game/ui/shop/UI_Shop.h"

#include "game/data/format/NumberFormat.h"
#include "game/shop/ShopDataManager.h"
#include "game/shop/ShopLinks.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/shop/UI_Shop_CheckBuy.h"

namespace game {

void UI_Shop::VisitRefs(eng::RefVisitor& v) {
  v(tap);
  for (auto& panel : panels) v(panel);
  for (auto& slot : slot_Dias) v(slot);
  v(Panel_Info_Products);
  v(Panel_SupplyBox);
  v(Panel_UnitBox);
  v(UI_Shop_CheckBuy);
  v(btn_BuyWeaponBox_1);
}

void UI_Shop::Awake() {
  if (tap) tap->onIndexChange.Add(eng::Bind<&UI_Shop::ShowSelectedPanel>(this));
  SetDiamondSlots();
}

void UI_Shop::SetDiamondSlots() {
  ShopDataManager* shop = ShopLinks::ShopData();
  if (!shop) return;
  // The shorter list sets the limit: with three products and two slots, the third product is not
  // shown.
  for (size_t i = 0; i < shop->diamondProducts.size() && i < slot_Dias.size(); ++i)
    if (slot_Dias[i]) slot_Dias[i]->SetSlot(shop->diamondProducts[i].get());
}

void UI_Shop::ShowSelectedPanel() {
  // Without a strip the index is -1, which matches no page, so all pages are hidden.
  const int selected = tap ? tap->SelectedIndex() : -1;
  for (size_t i = 0; i < panels.size(); ++i)
    NumberFormat::SetActiveIfChanged(panels[i].Get(), static_cast<int>(i) == selected);
}

}  // namespace game
