#pragma once
// The squad's nine positions on the unit screen, cell i showing position i. A tap on a cell opens the
// unit info panel for its position (not while guide step 62 runs); the slot chooser locks and frees
// the cells through ActionSlot while it waits for a pick.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/units/Slot_EquipedUnit.h"

namespace game {

class UI_UnitInfo;

class Panel_Unit_Equiped : public eng::Component {
  ENG_COMPONENT(Panel_Unit_Equiped)

 public:
  std::vector<eng::Ref<Slot_EquipedUnit>> slots;
  eng::Ref<game::UI_UnitInfo> UI_CharacterInfo;
  // Laid out beside the cells; this panel does not drive them.
  eng::Ref<eng::Component> Panel_CharacterOption;
  eng::Ref<eng::Component> Panel_CharacterUpgrade;

  // Runs the action on every cell in order.
  void ActionSlot(const std::function<void(Slot_EquipedUnit*)>& action) const;
  void OnSlotClicked(Slot_EquipedUnit* cell);
  // Binds each cell to its position, once the player's squad exists (at creation or first showing).
  void InitSlots();
  bool IsInitialised() const { return initialised_; }

  void Awake() override;
  void OnEnable() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  bool initialised_ = false;
};

}  // namespace game
