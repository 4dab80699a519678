#pragma once
// A row of reward slots filled with a result list, one item per slot in order; slots beyond the list
// are hidden, items beyond the slots are not shown.
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/items/ItemAmount.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class UI_Notice_Result : public eng::Component {
  ENG_COMPONENT(UI_Notice_Result)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::slot_Items); }

  std::vector<eng::Ref<Slot_Item>> slot_Items;

  // An empty list changes nothing.
  void Notice(std::span<const ItemAmount> items);
};

}  // namespace game
