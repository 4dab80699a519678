#pragma once
// The list of the squad's equipped-unit cells, cell i showing squad position i.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/units/Slot_EquipedUnit.h"

namespace game {

class Panel_Unit_Equiped : public eng::Component {
  ENG_COMPONENT(Panel_Unit_Equiped)

 public:
  std::vector<eng::Ref<Slot_EquipedUnit>> slots;

  // Runs the action on every cell in order.
  void ActionSlot(const std::function<void(Slot_EquipedUnit*)>& action) const;

  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& slot : slots) v(slot);
  }
};

}  // namespace game
