/*
 * Copies what a result card shows out of a supply item or a unit, so the result keeps no pointer
 * to its source. Both constructors fill the same fields and differ in the title getter and in
 * IsUnit; StarCount keeps its default of 0.
 */
#include "game/shop/BoxResult.h"

#include "game/data/supply/SupplyItem.h"
#include "game/data/units/UnitItem.h"

namespace game {

BoxResult::BoxResult(const SupplyItem& item, int32_t amount)
    : Name(item.GetName()),
      GradeText(item.GetGradeStyle().name),
      Icon(item.GetSlotIcon()),
      GradeGradient(item.GetGradeStyle().colorGradient),
      IsRareGrade(item.grade > kLastCommonGrade),
      DrawnAmount(amount),
      IsUnit(false) {}

BoxResult::BoxResult(const UnitItem& unit, int32_t amount)
    : Name(unit.GetTitle()),
      GradeText(unit.GetGradeStyle().name),
      Icon(unit.GetSlotIcon()),
      GradeGradient(unit.GetGradeStyle().colorGradient),
      IsRareGrade(unit.grade > kLastCommonGrade),
      DrawnAmount(amount),
      IsUnit(true) {}

}  // namespace game
