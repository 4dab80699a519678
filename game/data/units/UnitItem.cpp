/*
 * Packs grade, level and weapon type into one decimal code, finds neighbouring levels by
 * arithmetic on it, and announces count changes through an event shared by the world.
 */
#include "game/data/units/UnitItem.h"

#include "engine/text/Format.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/units/UnitManager.h"

namespace game {

namespace {
struct UnitCountEvent {
  ListenerEvent<int32_t> event;
};
}  // namespace

UnitItem::UnitItem(int32_t grade_, int32_t level_, WeaponType unit_type_)
    : unitType(unit_type_), grade(grade_), level(level_), typeProfile(&WeaponTypeProfile::Get(unit_type_)) {}

int32_t UnitItem::MakeCode(int32_t grade, int32_t level, WeaponType unitType) {
  return grade * 100 + level * 10 + ToNumber(unitType);
}

void UnitItem::SetCount(int32_t count) {
  count_ = count;
  // The count is stored first, so listeners read the new value. Without an event holder nobody has
  // subscribed, and nothing is raised.
  if (UnitCountEvent* state = Singleton<UnitCountEvent>::InstanceOrNull()) state->event.Invoke(GetCode());
}

ListenerEvent<int32_t>& UnitItem::countChanged() { return Singleton<UnitCountEvent>::Instance().event; }

UnitItem* UnitItem::GetPreviousLevel() const {
  if (level < 1 || !manager_) return nullptr;
  // The level is the tens digit, so 212 leads to 202, the same grade and type.
  return manager_->GetUnit(GetCode() - 10);
}

UnitItem* UnitItem::GetNextLevel() const {
  // Stops at level 3: 232 plus 10 would be 242, a code no unit has.
  if (level > 2 || !manager_) return nullptr;
  return manager_->GetUnit(GetCode() + 10);
}

eng::SpritePtr UnitItem::GetSlotIcon() const {
  return AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_Character, GetIconName());
}

std::string UnitItem::GetIconName() const {
  return eng::Format("{0}_Grade_{1}", typeProfile->typeKey, grade);
}

}  // namespace game
