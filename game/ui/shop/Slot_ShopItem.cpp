/*
 * Draws one shop product and sends its buy button down one of two paths. SetSlot stores the
 * product and UpdateUI reads every label, icon and button state back from it, so the slot keeps no
 * copy of what it shows. The slot does not own the product, which must outlive its use here.
 * OnEnable either draws once or starts a repeating task that OnDisable stops.
 */
#include "game/ui/shop/Slot_ShopItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/WaitCache.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/shop/ShopProduct.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/shop/UI_Shop_CheckBuy.h"

namespace game {

void Slot_ShopItem::VisitRefs(eng::RefVisitor& v) {
  v(textName);
  v(textAmount);
  v(textInfo);
  v(Icon);
  v(colorBG);
  v(btnBuy);
  v(textBuy);
  v(IconCost);
}

void Slot_ShopItem::Awake() {
  if (btnBuy) btnBuy->onClick.AddListener(eng::Bind<&Slot_ShopItem::OnClickBuy>(this));
}

void Slot_ShopItem::SetSlot(ShopProduct* value) {
  product = value;
  UpdateUI();
}

void Slot_ShopItem::UpdateUI() {
  if (!product) return;
  if (textName) textName->SetText(product->GetTitle());
  if (textAmount) textAmount->SetText(product->GetDescription());
  if (Icon) Icon->SetSprite(product->GetSlotIcon());
  if (colorBG) colorBG->SetColor(product->GetSlotColor());
  if (textInfo) textInfo->SetText(product->GetSlotText());
  if (btnBuy) btnBuy->SetInteractable(product->CanBuy());
  if (textBuy) textBuy->SetText(product->GetPriceText());
  if (IconCost) {
    eng::SpritePtr icon = product->GetPriceIcon();
    IconCost->SetSprite(icon);
    // A product without a price icon hides the whole image object, so no blank picture stays
    // beside the price.
    NumberFormat::SetActiveIfChanged(&IconCost->gameObject(), icon != nullptr);
  }
}

void Slot_ShopItem::OnEnable() {
  // Any earlier loop is stopped first, so enabling again never leaves two loops drawing the same
  // slot.
  world().Tasks().Stop(refresh_);
  if (IsUpdateOnSecond)
    refresh_ = world().Tasks().Start(this, UpdateEverySecond(), {}, "UpdateEverySecond");
  else
    UpdateUI();
}

void Slot_ShopItem::OnDisable() { world().Tasks().Stop(refresh_); }

// Draws before the first wait, so a slot just shown is current at once. The loop has no end of its
// own and relies on refresh_ being stopped.
eng::Task<> Slot_ShopItem::UpdateEverySecond() {
  const eng::Wait& second = WaitCache::Instance().WaitSeconds(1);
  for (;;) {
    UpdateUI();
    co_await second;
  }
}

void Slot_ShopItem::OnClickBuy() {
  if (!product) return;
  if (product->GetPurchaseMethodKind() == PurchaseMethodKind::Item) {
    UI_Manager* manager = UI_Manager::Find();
    UI_Shop* shop = manager ? ScreenAs<UI_Shop>(manager->UI_Shop) : nullptr;
    // The dialog makes the purchase itself. Without a shop screen or dialog the click buys
    // nothing.
    if (shop && shop->UI_Shop_CheckBuy) shop->UI_Shop_CheckBuy->OpenPanel(product);
    return;
  }
  product->Buy(eng::Bind<&Slot_ShopItem::UpdateUI>(this));
}

}  // namespace game
