#pragma once
// The overlay that places a unit into the squad: while it is open, the equipped-unit cells are locked
// against their own pointer handling, and each release of the primary pointer picks the cell under it
// (the hit element or one of its ancestors carrying a Slot_EquipedUnit).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/units/Panel_Unit_Equiped.h"

namespace game {

class UnitItem;

class Panel_SelectSlot : public eng::Component {
  ENG_COMPONENT(Panel_SelectSlot)

 public:
  static constexpr const char* kPickSlot = "장착할 슬롯을 선택해 주세요";
  static constexpr const char* kSlotLocked = "슬롯의 잠금 해제가 필요합니다";
  static constexpr const char* kSlotFixed = "고정 슬롯의 유닛은 변경할 수 없습니다";
  static constexpr const char* kEquipSignal = "equip_unit";
  // The guide quest from which the cells stay unlocked once the overlay closes.
  static constexpr int32_t kSlotQuest = 62;

  eng::Ref<game::Panel_Unit_Equiped> Panel_Unit_Equiped;
  // The unit being placed; null while closed.
  UnitItem* unitToPlace = nullptr;

  // Remembers the unit, locks every cell and shows the overlay.
  void OpenPanel(UnitItem* unit);
  // What a release over the cell does.
  void SelectSlot(Slot_EquipedUnit& slot);

  void Update() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override { v(Panel_Unit_Equiped); }

 private:
  void SetRaycastLock(bool locked);
  void Close();
};

}  // namespace game
