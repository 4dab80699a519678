#pragma once
// The strip of equipped supply items of the kind on screen: up to five slots, the unlocked ones
// holding the equipped items in equip order, an unequip button per slot, a lock button over each
// locked slot that tells the mining distance it needs, and the kind's total equip and possession
// effects.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/ui/supply/Slot_SupplyItem.h"

namespace game {

class SupplyItemGroup;

class UI_SupplyItem_Equiped : public eng::Component {
  ENG_COMPONENT(UI_SupplyItem_Equiped)

 public:
  static constexpr const char* kUnlockFormat = "채굴 거리 {0}층 - {1}m 필요";
  static constexpr int32_t kFloorMetres = 10000;

  std::vector<eng::Ref<Slot_SupplyItem>> slots;
  std::vector<eng::Ref<eng::Button>> btnUnEquips;
  std::vector<eng::Ref<eng::Button>> btnLocks;
  // Option lines (IOptionLine).
  eng::Ref<eng::Component> option_Equip;
  eng::Ref<eng::Component> option_Obtain;
  // The kind on screen.
  std::function<int32_t()> getSelectedKind;

  void Init(std::function<int32_t()> categoryProvider);
  void UpdateUI();
  // Takes off the item at the position; nothing for an empty one.
  void Unequip(int32_t j);
  void ShowLockCondition(int32_t j);
  // "채굴 거리 {floor}층 - {metres}m 필요" for a distance in metres.
  static std::string UnlockMessage(int32_t metres);

  void Awake() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::slots, &Self::btnUnEquips, &Self::btnLocks, &Self::option_Equip, &Self::option_Obtain,
      &Self::getSelectedKind);
  }

 private:
  SupplyItemGroup* Group() const;
};

}  // namespace game
