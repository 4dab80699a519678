#pragma once
// One row of the unit list: the four levels of one grade and weapon type, cell j showing level j.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/units/WeaponType.h"
#include "game/ui/units/Slot_Unit.h"

namespace game {

class UnitManager;

class Bundle_Slot_Unit : public eng::Component {
  ENG_COMPONENT(Bundle_Slot_Unit)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::Slots); }

  std::vector<eng::Ref<Slot_Unit>> Slots;

  // Each cell j takes the unit of (grade, level j, type) with its amount, then goes to the callback.
  void SetBundle(UnitManager& units, int32_t grade, WeaponType type,
                 const std::function<void(Slot_Unit&)>& onSlot);
};

}  // namespace game
