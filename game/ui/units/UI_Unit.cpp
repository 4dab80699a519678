/*
 * Runs the two bulk actions of the unit screen, auto-equip and combine-all, and the tests that
 * tell whether they would do anything. Both work through UnitItem counts and look units up by
 * grade, tier and weapon type. Auto-equip walks a cached damage ranking to find the best owned
 * unit and offers it to each position in turn, while combine-all walks the tiers upwards. A placed
 * unit is not part of its count, so every change of position must adjust the counts too.
 */
#include "game/ui/units/UI_Unit.h"

#include <algorithm>

#include "game/data/balance/Balance.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitManager.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/UI_UnitCombine.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

namespace {
UnitItem* UnitOf(int32_t grade, int32_t tier, WeaponType type) {
  UnitManager* units = UnitScreenLinks::Units();
  return units ? units->GetUnit(UnitItem::MakeCode(grade, tier, type)) : nullptr;
}
}  // namespace

void UI_Unit::Awake() {
  if (btnAutoEquip) btnAutoEquip->onClick.AddListener(eng::Bind<&UI_Unit::AutoEquip>(this));
  if (btnCombineAll) btnCombineAll->onClick.AddListener(eng::Bind<&UI_Unit::CombineAll>(this));
}

bool UI_Unit::IsCanCombine(const UnitItem* unit) const {
  // GetNextUnit returns null for a null unit, so it has to be tested first; GetCount is then
  // reached only with a real unit.
  return UI_UnitCombine::GetNextUnit(unit) != nullptr && unit->GetCount() >= UI_UnitCombine::kNeedAmount;
}

bool UI_Unit::IsCanCombine() const {
  for (int32_t grade = 0; grade < 5; ++grade)
    for (WeaponType type : UnitManager::UnitWeaponTypes)
      for (int32_t tier = 0; tier < UnitItem::MaxLevel; ++tier)
        if (IsCanCombine(UnitOf(grade, tier, type))) return true;
  return false;
}

const std::vector<UI_Unit::RankEntry>& UI_Unit::BuildUnitRanking() {
  // Built on first use and kept, so later changes to the damage table would not reach it.
  if (!unitRanking.empty()) return unitRanking;
  for (int32_t grade = 0; grade < 5; ++grade)
    for (int32_t tier = 0; tier < UnitItem::LevelCount; ++tier)
      unitRanking.push_back({Balance::unitDamageBase[grade][tier], grade, tier});
  // Equal damage goes to the higher grade. If the grade is equal as well, the stable sort keeps
  // the lower tier first, as pushed.
  std::stable_sort(unitRanking.begin(), unitRanking.end(), [](const RankEntry& a, const RankEntry& b) {
    if (a.baseDamage != b.baseDamage) return a.baseDamage > b.baseDamage;
    return a.grade > b.grade;
  });
  return unitRanking;
}

UnitItem* UI_Unit::FindBestOwnedUnit() {
  for (const RankEntry& entry : BuildUnitRanking())
    for (WeaponType type : UnitManager::UnitWeaponTypes)
      if (UnitItem* unit = UnitOf(entry.grade, entry.tier, type); unit && unit->GetCount() > 0) return unit;
  return nullptr;
}

bool UI_Unit::IsCanChangeUnit(const Character* character) {
  if (!character || character->IsLocked()) return false;
  const UnitItem* best = FindBestOwnedUnit();
  if (!best) return false;
  const UnitItem* held = character->unit;
  if (!held) return true;
  const double held_damage = held->GetAttackDamage();
  const double best_damage = best->GetAttackDamage();
  // Compares the units' actual attack damage, whereas the candidate came from the base damage
  // ranking. On equal damage only a higher grade counts as better, so an equal unit is never
  // swapped in and repeated presses settle.
  if (held_damage < best_damage) return true;
  return held_damage == best_damage && held->grade < best->grade;
}

bool UI_Unit::IsCanChangeUnit() {
  CharacterManager* characters = UnitScreenLinks::Characters();
  if (!characters) return false;
  // Position 0 is skipped, as it holds the player's own unit.
  for (int32_t slot = 1; slot < CharacterManager::kSlotCount; ++slot)
    if (IsCanChangeUnit(characters->GetCharacter(slot))) return true;
  return false;
}

bool UI_Unit::ChangeToBestUnit(Character* character) {
  if (!IsCanChangeUnit(character)) return false;
  // Taken before the held unit is returned to the count. With 1 of the best owned, its count drops
  // to 0 and the next position is offered the next best.
  UnitItem* best = FindBestOwnedUnit();
  if (UnitItem* held = character->unit) held->SetCount(held->GetCount() + 1);
  character->SetUnit(best);
  best->SetCount(best->GetCount() - 1);
  return true;
}

void UI_Unit::AutoEquip() {
  bool changed = false;
  if (CharacterManager* characters = UnitScreenLinks::Characters())
    for (int32_t slot = 1; slot < CharacterManager::kSlotCount; ++slot)
      changed = ChangeToBestUnit(characters->GetCharacter(slot)) || changed;
  if (changed)
    UnitScreenLinks::PlaySound(SoundCodes::EquipItem);
  else
    UnitScreenLinks::Notice(kNothingToEquip);
}

int32_t UI_Unit::CombineAllOf(UnitItem* unit) {
  UnitItem* next = UI_UnitCombine::GetNextUnit(unit);
  if (!next) return 0;
  // Whole groups only: 12 owned make 2 and leave 2.
  const int32_t made = unit->GetCount() / UI_UnitCombine::kNeedAmount;
  if (unit->GetCount() >= UI_UnitCombine::kNeedAmount) {
    unit->SetCount(unit->GetCount() - made * UI_UnitCombine::kNeedAmount);
    next->SetCount(next->GetCount() + made);
    if (Panel_Unit_List) Panel_Unit_List->ActiveEffect(next->GetCode());
  }
  return made;
}

void UI_Unit::CombineAll() {
  int32_t total = 0;
  for (int32_t grade = 0; grade < 5; ++grade)
    for (WeaponType type : UnitManager::UnitWeaponTypes)
      for (int32_t tier = 0; tier < UnitItem::MaxLevel; ++tier)
        total += CombineAllOf(UnitOf(grade, tier, type));
  if (total < 1) {
    UnitScreenLinks::Notice(kNothingToCombine);
    return;
  }
  UI_UnitCombine::onCombine().Invoke(total);
  UnitScreenLinks::PlaySound(SoundCodes::ReinforceIng);
}

}  // namespace game
