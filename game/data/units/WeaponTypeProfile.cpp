/*
 * Answers what a weapon type looks like and how it fights at a given grade and level. A registry
 * built on first use holds one profile per type, and Get picks from it. The shared base reads the
 * balance tables and adjusts them by GetWeaponType, while the graded layer adds names, looks and
 * effect rows. The player's profile replaces most numbers with live ability values and takes its
 * type from the equipped weapon. Grades or levels outside the tables go to the fallback profile.
 */
#include "game/data/units/WeaponTypeProfile.h"

#include <map>
#include <memory>

#include "game/data/balance/Balance.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/units/SniperRifleCatalogue.h"

namespace game {

namespace {

constexpr int32_t kAttack = 1;         // "공격력"
constexpr int32_t kAttackSpeed = 60;   // "공격속도"
constexpr int32_t kExplodeRange = 61;  // "폭발범위"

struct Registry {
  std::map<WeaponType, std::unique_ptr<WeaponTypeProfile>> profiles;
  // Kept outside the map, so it is there for types that have no entry.
  FallbackWeaponInfo fallback;

  Registry() {
    profiles.emplace(WeaponType::Main, std::make_unique<PlayerWeaponInfo>());
    profiles.emplace(WeaponType::AssaultRifle, std::make_unique<AssaultRifleInfo>());
    profiles.emplace(WeaponType::ShotGun, std::make_unique<ShotGunInfo>());
    profiles.emplace(WeaponType::SniperRifle, std::make_unique<SniperRifleCatalogue>());
    profiles.emplace(WeaponType::RocketLauncher, std::make_unique<RocketLauncherInfo>());
  }
};

// The profiles keep no state (the player's numbers are read at each call), so one registry serves
// every world.
const Registry& GetRegistry() {
  // Built at the first call. A profile's constructor must not call Get or Fallback, since entering
  // this line again during its own initialisation is undefined behaviour.
  static const Registry registry;
  return registry;
}

// A negative index would become a huge one, so the range must be checked before this is used.
size_t At(int32_t index) { return static_cast<size_t>(index); }

// The first effect row of a squad weapon type; the assault rifle's for any other.
int32_t FirstEffectRow(WeaponType type) {
  switch (type) {
    case WeaponType::ShotGun:
      return WeaponEffectTable::kShotGun;
    case WeaponType::SniperRifle:
      return WeaponEffectTable::kSniperRifle;
    case WeaponType::RocketLauncher:
      return WeaponEffectTable::kRocketLauncher;
    // Reached by Main, so an unarmed player gets the rifle's effects.
    default:
      return WeaponEffectTable::kAssaultRifle;
  }
}

}  // namespace

// --- WeaponTypeProfile ---

WeaponTypeProfile::WeaponTypeProfile(std::string display_name_, std::string type_key_)
    : displayName(std::move(display_name_)), typeKey(std::move(type_key_)) {}

const WeaponTypeProfile& WeaponTypeProfile::Get(WeaponType type) {
  const Registry& registry = GetRegistry();
  auto it = registry.profiles.find(type);
  // A number with no entry, such as 7 cast to the enum, still gets a usable profile.
  if (it == registry.profiles.end()) return registry.fallback;
  return *it->second;
}

const WeaponTypeProfile& WeaponTypeProfile::Fallback() { return GetRegistry().fallback; }

std::string WeaponTypeProfile::GetTitle(int32_t grade) const {
  return "[" + displayName + "] " + GetGradeName(grade);
}

float WeaponTypeProfile::GetShotDelay() const {
  // Asks the virtual GetWeaponType rather than a stored type, so a profile whose type changes gets
  // the delay of its current weapon.
  switch (GetWeaponType()) {
    case WeaponType::AssaultRifle:
      return 0.15f;
    case WeaponType::ShotGun:
    case WeaponType::SniperRifle:
      return 0.2f;
    case WeaponType::RocketLauncher:
      return 0.35f;
    default:
      return 0.016f;
  }
}

// Guards both indexes of the balance tables, which are read as [grade][level]. Valid are grades 0
// to 4 and levels below kLevelCount.
bool WeaponTypeProfile::InUnitTables(int32_t grade, int32_t level) {
  return grade >= 0 && grade < kGradeCount && level >= 0 && level < kLevelCount;
}

int32_t WeaponTypeProfile::GetMagazineSize(int32_t grade, int32_t level) const {
  // The fallback has to answer such a call itself: if it used this same method, the call would
  // repeat without end. The same holds for the other table getters.
  if (!InUnitTables(grade, level)) return Fallback().GetMagazineSize(grade, level);
  const int32_t size = Balance::unitMagazineSize[At(grade)][At(level)];
  // Assault rifles hold twice the table's number: an entry of 10 gives 20.
  return GetWeaponType() == WeaponType::AssaultRifle ? size * 2 : size;
}

float WeaponTypeProfile::GetAttackSpeed(int32_t grade, int32_t level) const {
  if (!InUnitTables(grade, level)) return Fallback().GetAttackSpeed(grade, level);
  switch (GetWeaponType()) {
    case WeaponType::AssaultRifle:
      // A table entry of 5 gives the assault rifle 6; shotgun and sniper rifle use the entry
      // unchanged.
      return Balance::unitAttackSpeed[At(grade)][At(level)] * 1.2f;
    // Changing an explode-range entry therefore moves two numbers of the launcher: 5 gives a rate
    // of 4 here and a range of 7.5 in GetExplodeRange.
    case WeaponType::RocketLauncher:
      // The rocket launcher's rate of fire follows the explode-range table.
      return Balance::unitExplodeRange[At(grade)][At(level)] * 0.8f;
    default:
      return Balance::unitAttackSpeed[At(grade)][At(level)];
  }
}

double WeaponTypeProfile::GetAttackDamage(int32_t grade, int32_t level) const {
  if (!InUnitTables(grade, level)) return Fallback().GetAttackDamage(grade, level);
  // Read at each call, so a squad unit's damage follows the player's attack without any update
  // step.
  const double attack = PlayerLinks::GetAbilityValue(kAttack, 0);
  // With a base of 20, 0.5 per attack and an attack of 100, the damage is 20 + 50 = 70.
  return Balance::unitDamageBase[At(grade)][At(level)] +
         attack * Balance::unitDamagePerAttack[At(grade)][At(level)];
}

float WeaponTypeProfile::GetReloadTime(int32_t grade, int32_t level) const {
  if (!InUnitTables(grade, level)) return Fallback().GetReloadTime(grade, level);
  return Balance::unitReloadTime[At(grade)][At(level)];
}

float WeaponTypeProfile::GetExplodeRange(int32_t grade, int32_t level) const {
  if (!InUnitTables(grade, level)) return Fallback().GetExplodeRange(grade, level);
  const float range = Balance::unitExplodeRange[At(grade)][At(level)];
  switch (GetWeaponType()) {
    case WeaponType::AssaultRifle:
      return range;
    case WeaponType::RocketLauncher:
      return range * 1.5f;
    // Shotgun and sniper rifle come here: an entry of 5 gives 6.
    default:
      return range * 1.2f;
  }
}

// --- GradedWeaponProfile ---

GradedWeaponProfile::GradedWeaponProfile(WeaponType type, std::string display_name_, std::string type_key_,
                                         int32_t firstEffectRow,
                                         const std::array<const char*, kGradeCount>& names,
                                         const std::array<const char*, kGradeCount>& appearanceTexts,
                                         int32_t modelNumber)
    : WeaponTypeProfile(std::move(display_name_), std::move(type_key_)),
      type_(type),
      first_effect_row_(firstEffectRow) {
  for (int32_t grade = 0; grade < kGradeCount; ++grade) {
    gradeNames[At(grade)] = names[At(grade)];
    // The position in the list is the grade, so the order of the texts matters. A refused text
    // leaves that grade with a model number but no pieces.
    appearances[At(grade)].Parse(appearanceTexts[At(grade)], grade, modelNumber);
  }
}

const WeaponEffect& GradedWeaponProfile::GetProjectileSpec(int32_t grade) const {
  return WeaponEffectTable::ForGrade(first_effect_row_, grade);
}

const UnitLook& GradedWeaponProfile::GetAppearance(int32_t grade) const {
  // Only the grade is checked, as names and looks do not change with the level.
  if (grade < 0 || grade >= kGradeCount) return Fallback().GetAppearance(grade);
  return appearances[At(grade)];
}

std::string GradedWeaponProfile::GetGradeName(int32_t grade) const {
  if (grade < 0 || grade >= kGradeCount) return Fallback().GetGradeName(grade);
  return gradeNames[At(grade)];
}

// --- The profiles ---

PlayerWeaponInfo::PlayerWeaponInfo()
    : GradedWeaponProfile(
          WeaponType::Main, "플레이어", "Main", WeaponEffectTable::kAssaultRifle,
          {"훈련병", "부사관", "장교", "사령관", "대장"},
          {"Main,headBasic:3,headExtra:0,body:0,6,head:1", "Main,headBasic:6,headExtra:0,body:1,head:3",
           "Main,headBasic:5,body:2,head:13", "Main,headBasic:3,headExtra:0,body:0,2,head:16",
           "Main,headBasic:3,headExtra:0,body:0,3,head:16"},
          13) {}

// Replaces the stored Main with the equipped weapon's type, read at each call, so changing weapons
// takes effect at once.
WeaponType PlayerWeaponInfo::GetWeaponType() const {
  const EquipItem* weapon = PlayerLinks::GetEquippedWeapon();
  return weapon ? weapon->weaponType : WeaponType::Main;
}

const WeaponEffect& PlayerWeaponInfo::GetProjectileSpec(int32_t) const {
  // The player's shots use the grade 4 effect of the equipped type, whatever grade is asked for.
  // The row stored by the constructor is not used here, as it would stay the rifle's.
  return WeaponEffectTable::ForGrade(FirstEffectRow(GetWeaponType()), 4);
}

// The player's getters ignore grade and level, so the unit tables and their range checks play no
// part.
int32_t PlayerWeaponInfo::GetMagazineSize(int32_t, int32_t) const { return 5; }

float PlayerWeaponInfo::GetAttackSpeed(int32_t, int32_t) const {
  return static_cast<float>(PlayerLinks::GetAbilityValue(kAttackSpeed, 0));
}

// Index 3 is the fourth text, "body:0,2,head:16"; GetGradeName still follows the grade it is
// given.
const UnitLook& PlayerWeaponInfo::GetAppearance(int32_t) const { return appearances[3]; }

double PlayerWeaponInfo::GetAttackDamage(int32_t, int32_t) const {
  // The full attack ability, with no table base; squad units scale from this same value.
  return PlayerLinks::GetAbilityValue(kAttack, 0);
}

float PlayerWeaponInfo::GetReloadTime(int32_t, int32_t) const { return 0.1f; }

float PlayerWeaponInfo::GetExplodeRange(int32_t, int32_t) const {
  return static_cast<float>(PlayerLinks::GetAbilityValue(kExplodeRange, 0));
}

// The grade 0 text has no "head:" item and passes Parse through headBasic. Texts without headBasic
// leave that list unset.
AssaultRifleInfo::AssaultRifleInfo()
    : GradedWeaponProfile(
          WeaponType::AssaultRifle, "라이플", "AssaultRifle", WeaponEffectTable::kAssaultRifle,
          {"FN FAL", "SCAR-L", "AK-47", "M4", "M249"},
          {"AssaultRifle,headBasic:2,body:5", "AssaultRifle,body:6,head:13", "AssaultRifle,body:0,1,head:1",
           "AssaultRifle,headBasic:6,body:0,2,head:2", "AssaultRifle,body:0,3,head:5"},
          12) {}

// Model number 22 is above 13, so the look applier takes child 22 - 14 = 8 of part 3. "body:0,4,7"
// switches on three body pieces.
ShotGunInfo::ShotGunInfo()
    : GradedWeaponProfile(WeaponType::ShotGun, "샷건", "ShotGun", WeaponEffectTable::kShotGun,
                          {"Double Barrel", "M870", "M3", "M4 XM1014", "SPAS-12"},
                          {"ShotGun,headBasic:1,body:5", "ShotGun,headBasic:2,body:0,4,7,head:12",
                           "ShotGun,body:0,4,head:3", "ShotGun,body:0,2,head:4", "ShotGun,body:0,3,head:5"},
                          22) {}

// Model number 1 is within the first 14 outfits, so it is child 1 of part 2.
RocketLauncherInfo::RocketLauncherInfo()
    : GradedWeaponProfile(WeaponType::RocketLauncher, "로켓런쳐", "RocketLauncher",
                          WeaponEffectTable::kRocketLauncher,
                          {"RPG-7D", "RPG-7V", "RPG-7", "SMAW", "Javelin"},
                          {"RocketLauncher,headBasic:0,body:5,head:14", "RocketLauncher,body:6,head:13",
                           "RocketLauncher,body:0,1,head:4", "RocketLauncher,body:0,2,head:2",
                           "RocketLauncher,body:0,3,head:3"},
                          1) {}

FallbackWeaponInfo::FallbackWeaponInfo() : WeaponTypeProfile("??", "AssaultRifle") {}

const WeaponEffect& FallbackWeaponInfo::GetProjectileSpec(int32_t) const {
  // Takes the rifle's first row directly, so an out-of-range grade cannot affect the lookup.
  return WeaponEffectTable::all()[WeaponEffectTable::kAssaultRifle];
}

}  // namespace game
