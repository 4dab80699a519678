#pragma once
// The daily shop page: its slots show the shop data's daily products, one each. With more products
// than slots the extra products go unshown (logged); slots without a product keep their layout.
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/shop/Slot_ShopItem.h"

namespace game {

class Panel_DailyShop : public eng::Component {
  ENG_COMPONENT(Panel_DailyShop)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::slots); }

  std::vector<eng::Ref<Slot_ShopItem>> slots;

  void Awake() override;
};

}  // namespace game
