#pragma once
// The purchase confirmation of products paid with items: the product's name, amount and icon, the
// question "{name} 상품을 구입하시겠습니까?", the cost, and a buy button that buys the product and
// closes the dialog once the purchase went through (a failed payment leaves it open as it was).
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ShopProduct;

class UI_Shop_CheckBuy : public eng::Component {
  ENG_COMPONENT(UI_Shop_CheckBuy)

 public:
  static constexpr const char* kQuestion = " 상품을 구입하시겠습니까?";

  eng::Ref<eng::TextBase> textName;
  eng::Ref<eng::Image> iconProduct;
  eng::Ref<eng::TextBase> textAmount;
  eng::Ref<eng::TextBase> textInfo;
  // May be left empty.
  eng::Ref<eng::Image> iconCost;
  eng::Ref<eng::TextBase> textCost;
  eng::Ref<eng::Button> btnBuy;
  ShopProduct* product = nullptr;

  void OpenPanel(ShopProduct* value);
  void UpdateUI();
  void ClosePanel();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void OnClickBuy();
};

}  // namespace game
