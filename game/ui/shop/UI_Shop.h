#pragma once
// The shop screen of the town: its pages follow the tab strip, one page per tab, and one page sells the
// three diamond packs. Other screens reach the box pages, the confirmation dialog and the product
// information panel through its fields, and open a tab by setting the strip's index.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/shop/Slot_ShopItem.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

class Panel_SupplyBox;
class Panel_UnitBox;
class UI_Shop_CheckBuy;

class UI_Shop : public eng::Component {
  ENG_COMPONENT(UI_Shop)

 public:
  eng::Ref<JTap_Controller> tap;
  // In tab order.
  std::vector<eng::Ref<eng::SceneObject>> panels;
  // One per diamond pack of the shop data, in its order.
  std::vector<eng::Ref<Slot_ShopItem>> slot_Dias;
  eng::Ref<eng::SceneObject> Panel_Info_Products;
  eng::Ref<game::Panel_SupplyBox> Panel_SupplyBox;
  eng::Ref<game::Panel_UnitBox> Panel_UnitBox;
  eng::Ref<game::UI_Shop_CheckBuy> UI_Shop_CheckBuy;
  // The buy button of the one-box slot on the weapon box page (the guide quests point at it).
  eng::Ref<eng::SceneObject> btn_BuyWeaponBox_1;

  // Shows the page of the selected tab and hides the others (a page already right is left alone).
  void ShowSelectedPanel();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void SetDiamondSlots();
};

}  // namespace game
