#pragma once
// One kind of mercenary ("용병") the player can own: a weapon type, a grade (0..4), a level within the
// grade (0..3, raised by combining) and the number of copies held. Its code is
// grade * 100 + level * 10 + weapon type (212: grade 2, level 1, shotgun); the player's own unit is
// code 0. Names, looks and combat numbers come from the weapon type's profile for the unit's grade
// and level.
//
// Units are made by the unit manager, which also answers the previous and next level of a unit. Every
// count set is announced on countChanged, one event shared by all units of the world.
#include <cstdint>
#include <string>

#include "game/core/ActionList.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/items/ISlotDisplayData.h"
#include "game/data/units/WeaponTypeProfile.h"

namespace game {

class UnitManager;

class UnitItem : public ISlotDisplayData {
 public:
  static constexpr int32_t LevelCount = 4;
  static constexpr int32_t MaxLevel = 3;

  UnitItem(int32_t grade, int32_t level, WeaponType unitType);
  UnitItem(const UnitItem&) = delete;
  UnitItem& operator=(const UnitItem&) = delete;

  static int32_t MakeCode(int32_t grade, int32_t level, WeaponType unitType);
  int32_t GetCode() const { return MakeCode(grade, level, unitType); }
  int32_t GetGrade() const { return grade; }
  int32_t GetLevel() const { return level; }
  WeaponType GetUnitType() const { return unitType; }

  int32_t GetCount() const { return count_; }
  // Stores the count and announces the code, also when the count did not change.
  void SetCount(int32_t count);
  // Raised with the code of the unit whose count was set. One per world.
  static ListenerEvent<int32_t>& countChanged();

  // "[샷건] M870"
  std::string GetTitle() const { return typeProfile->GetTitle(grade); }
  const GradeInfo& GetGradeStyle() const { return GradeInfo::Get(grade); }
  // What the unit adds to the player's move speed (ability 13) while it fights for a character.
  float GetMoveSpeedShare() const { return 1; }
  // The unit one level lower (null at level 0) or higher (null at level 3), from the unit manager
  // that made this unit; null for a unit no manager made.
  UnitItem* GetPreviousLevel() const;
  UnitItem* GetNextLevel() const;

  double GetAttackDamage() const { return typeProfile->GetAttackDamage(grade, level); }
  int32_t GetMagazineSize() const { return typeProfile->GetMagazineSize(grade, level); }
  float GetAttackSpeed() const { return typeProfile->GetAttackSpeed(grade, level); }
  float GetReloadTime() const { return typeProfile->GetReloadTime(grade, level); }
  float GetExplodeRange() const { return typeProfile->GetExplodeRange(grade, level); }
  float GetShotDelay() const { return typeProfile->GetShotDelay(); }
  const UnitLook& GetAppearance() const { return typeProfile->GetAppearance(grade); }
  const WeaponEffect& GetProjectileSpec() const { return typeProfile->GetProjectileSpec(grade); }

  // The grade letter, the picture "{typeKey}_Grade_{grade}" of the character atlas, the grade's
  // top-left colour.
  std::string GetSlotText() const override { return GetGradeStyle().name; }
  eng::SpritePtr GetSlotIcon() const override;
  eng::Color GetSlotColor() const override { return GetGradeStyle().TopLeftColor(); }
  std::string GetIconName() const;

  const WeaponType unitType;
  const int32_t grade;
  const int32_t level;
  const WeaponTypeProfile* const typeProfile;

 private:
  friend class UnitManager;
  int32_t count_ = 0;
  UnitManager* manager_ = nullptr;
};

}  // namespace game
