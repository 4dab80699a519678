/*
 * Looks up one store product by key when the component awakes and keeps the pointer for every
 * later refresh and tap.
 */
#include "game/ui/shop/Button_BuyIAP.h"

#include "engine/scene/SceneObject.h"
#include "game/shop/ShopDataManager.h"
#include "game/shop/ShopLinks.h"

namespace game {

void Button_BuyIAP::Awake() {
  button = gameObject().GetComponent<eng::Button>();
  if (button) button->onClick.AddListener(eng::Bind<&Button_BuyIAP::OnClick>(this));
  ShopDataManager* shop = ShopLinks::ShopData();
  product = shop ? shop->GetOneTimeProduct(productID) : nullptr;
}

void Button_BuyIAP::UpdateUI() {
  if (!product) {
    if (button) button->SetInteractable(false);
    if (textPrice) textPrice->SetText(kUnavailable);
    return;
  }
  if (button) button->SetInteractable(product->CanBuy());
  if (textPrice) textPrice->SetText(product->GetPriceText());
}

void Button_BuyIAP::OnClick() {
  // UpdateUI is handed over as the purchase callback, so price and button state are read again
  // from the product.
  if (product) product->Buy(eng::Bind<&Button_BuyIAP::UpdateUI>(this));
}

}  // namespace game
