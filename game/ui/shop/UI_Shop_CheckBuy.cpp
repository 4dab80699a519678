/*
 * Asks before a product is bought and closes itself through the callback given to the purchase.
 * OpenPanel replaces the product on every call, so one dialog serves all slots that open it.
 */
#include "game/ui/shop/UI_Shop_CheckBuy.h"

#include "engine/scene/SceneObject.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/shop/ShopProduct.h"

namespace game {

void UI_Shop_CheckBuy::VisitRefs(eng::RefVisitor& v) {
  v(textName);
  v(iconProduct);
  v(textAmount);
  v(textInfo);
  v(iconCost);
  v(textCost);
  v(btnBuy);
}

void UI_Shop_CheckBuy::Awake() {
  if (btnBuy) btnBuy->onClick.AddListener(eng::Bind<&UI_Shop_CheckBuy::OnClickBuy>(this));
}

void UI_Shop_CheckBuy::OpenPanel(ShopProduct* value) {
  product = value;
  gameObject().SetActive(true);
  UpdateUI();
}

void UI_Shop_CheckBuy::UpdateUI() {
  if (!product) return;
  if (textName) textName->SetText(product->GetTitle());
  if (textAmount) textAmount->SetText(product->GetDescription());
  if (iconProduct) iconProduct->SetSprite(product->GetSlotIcon());
  // kQuestion begins with a space, so the title can be joined to it directly.
  if (textInfo) textInfo->SetText(product->GetTitle() + kQuestion);
  if (btnBuy) btnBuy->SetInteractable(product->CanBuy());
  if (textCost) textCost->SetText(product->GetPriceText());
  if (iconCost) {
    eng::SpritePtr icon = product->GetPriceIcon();
    iconCost->SetSprite(icon);
    NumberFormat::SetActiveIfChanged(&iconCost->gameObject(), icon != nullptr);
  }
}

void UI_Shop_CheckBuy::ClosePanel() { gameObject().SetActive(false); }

void UI_Shop_CheckBuy::OnClickBuy() {
  // ClosePanel is passed to Buy, not called here, so the click by itself does not close the
  // dialog.
  if (product) product->Buy(eng::Bind<&UI_Shop_CheckBuy::ClosePanel>(this));
}

}  // namespace game
