#pragma once
// Binds a slide display to one item: every gain of the item plays " +amount" and every spend
// " -amount" sliding up, with the item's icon. It follows the item-changed event of every code for as
// long as it lives.
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/data/items/ItemChange.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"

namespace game {

class UI_SlideTextAwayDisplay_Item : public eng::Component {
  ENG_COMPONENT(UI_SlideTextAwayDisplay_Item)

 public:
  static constexpr int32_t kNoItemCode = -999;
  static constexpr const char* kMissingDisplay = "오브젝트 넣어줘야함 이름 : ";
  static constexpr const char* kMissingCode = "아이템 코드를 지정해야함 이름 : ";

  eng::Ref<UI_SlideTextAwayDisplay> slideTextAwayDisplay;
  int32_t targetItemCode = kNoItemCode;

  void Awake() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::slideTextAwayDisplay, &Self::targetItemCode); }

 private:
  void OnItemChanged(ItemChange change);
};

}  // namespace game
