#include "game/ui/units/Slot_EquipedUnit.h"

#include "engine/scene/SceneObject.h"
#include "game/data/units/Character.h"

namespace game {

game::Character* Slot_EquipedUnit::Character() const {
  return character_token_.expired() ? nullptr : character_;
}

void Slot_EquipedUnit::SetCharacter(game::Character* character) {
  character_ = character;
  character_token_ = character ? character->LifetimeToken() : std::weak_ptr<void>();
}

bool Slot_EquipedUnit::IsFixedSlot() const { return btnUnEquip && !btnUnEquip->gameObject().activeSelf(); }

}  // namespace game
