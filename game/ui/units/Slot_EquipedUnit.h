#pragma once
// One cell of the squad's equipped-unit list: the squad position it shows, whether it is the fixed
// slot (the one whose unequip button is hidden in the layout) and the lock that makes it ignore
// pointer input while another panel takes the taps.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace game {

class Character;

class Slot_EquipedUnit : public eng::Component {
  ENG_COMPONENT(Slot_EquipedUnit)

 public:
  // Takes the unit off; the fixed slot's is inactive in the layout.
  eng::Ref<eng::Button> btnUnEquip;
  // While set, the slot ignores taps and drags.
  bool RaycastLock = false;

  // The squad position shown, or null (none set, or its owner is gone).
  game::Character* Character() const;
  void SetCharacter(game::Character* character);
  // True when the unequip button's object is inactive.
  bool IsFixedSlot() const;

  void VisitRefs(eng::RefVisitor& v) override { v(btnUnEquip); }

 private:
  game::Character* character_ = nullptr;
  std::weak_ptr<void> character_token_;
};

}  // namespace game
