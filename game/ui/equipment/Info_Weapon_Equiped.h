#pragma once
// The panel of the item the player wears in one slot: the item's cell, its type line and one line per
// option. Without an item it reads "미착용" and shows "0" on the first three lines. It only shows; it
// keeps the item it was last given and redraws on SetItem.
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/equipment/Slot_EquipItem.h"
#include "game/ui/equipment/Slot_Option.h"

namespace game {

class EquipItem;

class Info_Weapon_Equiped : public eng::Component {
  ENG_COMPONENT(Info_Weapon_Equiped)

 public:
  static constexpr const char* kNotEquipped = "미착용";
  // Value texts this long or longer shorten the long option names.
  static constexpr size_t kShortenLength = 7;

  eng::Ref<Slot_EquipItem> slot;
  eng::Ref<Slot_Option> slot_DPS;
  std::vector<eng::Ref<Slot_Option>> slot_Options;
  const EquipItem* equippedItem = nullptr;

  // None allowed.
  void SetItem(const EquipItem* item);
  void UpdateUI();

  // With a value text of seven characters or more, "공격력 증가" reads "공-증" and "코인획득 증가"
  // reads "코인-증"; other names stay.
  static void ShortenOptionName(Slot_Option& line);

  void VisitRefs(eng::RefVisitor& v) override {
    v(slot);
    v(slot_DPS);
    for (auto& line : slot_Options) v(line);
  }
};

}  // namespace game
