#pragma once
// The shop's widget for one product: name, amount, icon, tint, info text, the buy button (pressable
// while the product can be bought), its price text and the price icon. A product paid with items
// (the diamond-priced boxes) is confirmed in the shop's confirmation dialog first; every other product
// is bought at once, and the slot redraws after the purchase. A slot may redraw itself every second
// while shown.
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ShopProduct;

class Slot_ShopItem : public eng::Component {
  ENG_COMPONENT(Slot_ShopItem)

 public:
  bool IsUpdateOnSecond = false;
  eng::Ref<eng::TextBase> textName;
  eng::Ref<eng::TextBase> textAmount;
  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::Image> Icon;
  eng::Ref<eng::Image> colorBG;
  eng::Ref<eng::Button> btnBuy;
  eng::Ref<eng::TextBase> textBuy;
  eng::Ref<eng::Image> IconCost;
  ShopProduct* product = nullptr;

  void SetSlot(ShopProduct* value);
  // Nothing without a product.
  void UpdateUI();
  // The once-a-second refresh is running.
  bool IsRefreshing() const { return refresh_.IsRunning(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void OnClickBuy();
  eng::Task<> UpdateEverySecond();

  eng::TaskHandle refresh_;
};

}  // namespace game
