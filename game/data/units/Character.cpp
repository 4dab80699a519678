/*
 * Computes a squad slot's damage from its unit, its two upgrade levels and an ability set, and
 * reads and writes the slot as '#'-separated text. Changes to levels or the whole state end by
 * firing `changed`, and unit changes go through SetUnit, which fires `unitChanged`. Damage checks
 * go through IsLocked rather than the raw flag, so the test setting affects the figures but not
 * what is saved.
 */
#include "game/data/units/Character.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/TextUtil.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/units/DamageManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"

namespace game {

namespace {

constexpr int32_t kAttack = 1;           // "공격력"
constexpr int32_t kAttackSpeedUp = 25;   // "공격속도 증가"
constexpr int32_t kAttackSpeed = 60;     // "공격속도"
constexpr int32_t kExplodeRange = 61;    // "폭발범위"
constexpr int32_t kExplodeRangeUp = 66;  // "폭발범위증가"
constexpr int32_t kReloadCut = 67;       // "재장전시간 감소"

double ValueOf(AbilitySet& abilities, int32_t code) { return abilities.GetValueOr(code, 0); }

// Widening to 64 bits first keeps the sum from overflowing; the result is then pinned to the
// 32-bit range. MaxLevel is not applied here.
int32_t AddLevels(int32_t level, int32_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(level) + n, INT32_MIN, INT32_MAX));
}

}  // namespace

// option_level_ is declared after options, so it is still unset while options is being constructed
// from *this.
Character::Character(int32_t index_, const CharacterOptionLevel* optionLevel)
    : index(index_), options(*this), option_level_(optionLevel) {}

bool Character::IsLocked() const { return GameConfig::Get().testMaxValues ? false : locked; }

void Character::AddSoulLevel(int32_t n) {
  soulLevel = AddLevels(soulLevel, n);
  changed.Invoke();
}

void Character::AddCoinLevel(int32_t n) {
  coinLevel = AddLevels(coinLevel, n);
  changed.Invoke();
}

// Fires even when the same unit is set again, so listeners must tolerate repeats.
void Character::SetUnit(UnitItem* value) {
  unit = value;
  unitChanged.Invoke();
}

void Character::Reset() {
  soulLevel = 0;
  coinLevel = 0;
  locked = true;
  options.Reset();
  // Comes after the levels, lock and options are cleared, so unitChanged listeners already see the
  // reset state.
  SetUnit(nullptr);
  changed.Invoke();
}

// Steps up once every 20 levels: 39 has q = 1 and gives 21.02142, while 40 has q = 2 and gives 40
// + 1.02142², about 41.0433. LevelMultiplier(40) is then about 41.0433 × 0.4 + 1 = 17.417.
double Character::LevelRate(int32_t n) {
  if (n < 20) return 20;
  const int32_t q = n / 20;
  return 20.0 * q + std::pow(1.02142, q);
}

double Character::LevelMultiplier(int32_t n) {
  if (n < 1) return 1;
  return LevelRate(n) * 0.01 * n + 1;
}

// The divisors are float constants widened to double, so 1.2f is not exactly 1.2; writing double
// literals instead would shift the results slightly.
double Character::AttackSpeedTypeFactor(WeaponType type, double value) {
  switch (type) {
    case WeaponType::AssaultRifle:
      return value / static_cast<double>(1.2f);
    case WeaponType::ShotGun:
      return value / static_cast<double>(0.856f);
    case WeaponType::SniperRifle:
      return value / static_cast<double>(0.924f);
    case WeaponType::RocketLauncher:
      return value / static_cast<double>(0.8f);
    default:
      return value;
  }
}

double Character::ExplodeRangeTypeFactor(WeaponType type, double value) {
  switch (type) {
    case WeaponType::AssaultRifle:
      return value / static_cast<double>(0.9f);
    case WeaponType::ShotGun:
      return value / static_cast<double>(1.5f);
    case WeaponType::SniperRifle:
      return value / static_cast<double>(1.25f);
    case WeaponType::RocketLauncher:
      return value / static_cast<double>(1.7f);
    default:
      return value;
  }
}

double Character::GetAttackDamage() const {
  if (IsLocked() || !unit) return 0;
  // The two multipliers compound: soul level 10 and coin level 10 give 3 × 3 = 9 times the unit's
  // damage.
  return unit->GetAttackDamage() * LevelMultiplier(soulLevel) * LevelMultiplier(coinLevel);
}

double Character::GetDps(AbilitySet& abilities, const EquipItem* previewWeapon) const {
  if (!unit || IsLocked()) return 0;
  double damage = 0;
  double rate = 0;
  if (unit->unitType != WeaponType::Main) {
    damage = GetAttackDamage();
    const double magazine = unit->GetMagazineSize();
    const double reload = unit->GetReloadTime();
    const double speed = unit->GetAttackSpeed();
    const double range = unit->GetExplodeRange();
    const double reload_cut = ValueOf(abilities, kReloadCut);
    const double speed_bonus = ValueOf(abilities, kAttackSpeedUp);
    // Shots per second over a full cycle of one reload plus one emptied magazine, with speed
    // acting as the time per shot. Magazine 30, reload 2, cut 0.25, speed 0.1, bonus 1 and range 1
    // give 30 / (0.75 × 2 + 0.1 × 30) = 30 / 4.5, about 6.67.
    rate = magazine / ((1 - reload_cut) * reload + (speed / speed_bonus) * magazine) * range;
  } else {
    // The player's own character shoots the worn weapon, or the compared one when that is a weapon.
    const EquipItem* worn = PlayerLinks::GetEquippedWeapon();
    WeaponType type = worn ? worn->weaponType : WeaponType::Main;
    // Only the type is taken from the previewed weapon; its stats count only if the caller's
    // ability set already includes them.
    if (previewWeapon && previewWeapon->kind == EquipItem::kWeapon) type = previewWeapon->weaponType;
    damage = ValueOf(abilities, kAttack) * LevelMultiplier(soulLevel) * LevelMultiplier(coinLevel);
    rate =
        AttackSpeedTypeFactor(type, ValueOf(abilities, kAttackSpeed) * ValueOf(abilities, kAttackSpeedUp)) *
        ExplodeRangeTypeFactor(type, ValueOf(abilities, kExplodeRange));
  }
  // The explosion range bonus and the expected damage factor apply to both branches, so neither
  // belongs in the rates above.
  return damage * rate * ValueOf(abilities, kExplodeRangeUp) * DamageManager::ExpectedDamageFactor(abilities);
}

std::string Character::ToText() const {
  return eng::ToText(soulLevel) + "#" + eng::ToText(coinLevel) + "#" + TextUtil::FlagToText(locked) + "#" +
         eng::ToText(unit ? unit->GetCode() : -1) + "#" + options.ToText();
}

// Parses all three numbers before assigning anything, so a bad field cannot leave a half-loaded
// character. In "12#5#0#3#" the levels are 12 and 5, the slot is open, unit code 3 is looked up
// and the option text is empty.
bool Character::LoadText(std::string_view text, UnitManager* units) {
  std::array<std::string_view, 5> parts;
  std::optional<int32_t> soul;
  std::optional<int32_t> coin;
  std::optional<int32_t> code;
  if (TextUtil::SplitFirst(text, '#', parts)) {
    soul = eng::ParseInt32(parts[0]);
    coin = eng::ParseInt32(parts[1]);
    code = eng::ParseInt32(parts[3]);
  }
  if (!soul || !coin || !code) {
    eng::Log::Error("캐릭터 데이터를 읽을 수 없습니다 : " + std::string(text));
    Reset();
    return false;
  }
  soulLevel = std::clamp<int32_t>(*soul, 0, MaxLevel);
  coinLevel = std::clamp<int32_t>(*coin, 0, MaxLevel);
  locked = TextUtil::TextToFlag(parts[2]);
  // Fires unitChanged before the option lines are read; only `changed` at the end marks the whole
  // state as loaded.
  SetUnit(units ? units->GetUnit(*code) : nullptr);
  options.LoadText(parts[4]);
  changed.Invoke();
  return true;
}

}  // namespace game
