#pragma once
// What a weapon type means for a mercenary unit: its Korean name, its resource key, the model name and
// the figure's look for each of the five unit grades, the shot's effects by grade, and the combat
// numbers of a unit of a grade (0..4) and level (0..3). There is one profile per type, made on first
// use and never changed; Get answers the fallback for a type without one. The four squad types read
// the unit tables of Balance; Main, the player's own character, reads the player's abilities and
// equipped weapon at every call, so its numbers follow upgrades without notice.
//
// A grade outside 0..4 or a level outside 0..3 (the game passes none) gets the fallback's answers;
// the shot's effects keep the grade-0 rule.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/stats/WeaponEffectTable.h"
#include "game/data/units/UnitLook.h"
#include "game/data/units/WeaponType.h"

namespace game {

class WeaponTypeProfile {
 public:
  static constexpr int32_t kGradeCount = 5;
  static constexpr int32_t kLevelCount = 4;
  static constexpr std::array<std::string_view, 5> typeKeys = {"Main", "ShotGun", "AssaultRifle",
                                                               "SniperRifle", "RocketLauncher"};

  virtual ~WeaponTypeProfile() = default;
  WeaponTypeProfile(const WeaponTypeProfile&) = delete;
  WeaponTypeProfile& operator=(const WeaponTypeProfile&) = delete;

  // The profile of the type, or the fallback for a type without one.
  static const WeaponTypeProfile& Get(WeaponType type);
  static const WeaponTypeProfile& Fallback();

  // "[" + displayName + "] " + the grade's model name ("[샷건] M870").
  std::string GetTitle(int32_t grade) const;
  // The shortest time between two shots in seconds, by GetWeaponType.
  float GetShotDelay() const;

  virtual WeaponType GetWeaponType() const = 0;
  // A row of the weapon effect table, which lives as long as the program.
  virtual const WeaponEffect& GetProjectileSpec(int32_t grade) const = 0;
  // Shots before a reload.
  virtual int32_t GetMagazineSize(int32_t grade, int32_t level) const;
  // Rate of fire; higher fires faster.
  virtual float GetAttackSpeed(int32_t grade, int32_t level) const;
  virtual const UnitLook& GetAppearance(int32_t grade) const = 0;
  virtual std::string GetGradeName(int32_t grade) const = 0;
  // Damage of one hit, with the player's attack ability.
  virtual double GetAttackDamage(int32_t grade, int32_t level) const;
  virtual float GetReloadTime(int32_t grade, int32_t level) const;
  // Radius of the hit's explosion.
  virtual float GetExplodeRange(int32_t grade, int32_t level) const;

  const std::string displayName;
  const std::string typeKey;

 protected:
  WeaponTypeProfile(std::string displayName, std::string typeKey);
  static bool InUnitTables(int32_t grade, int32_t level);
};

// A profile with a model name and a look for each unit grade.
class GradedWeaponProfile : public WeaponTypeProfile {
 public:
  WeaponType GetWeaponType() const override { return type_; }
  // The type's row of the weapon effect table for grades 1 to 4, its grade-0 row otherwise.
  const WeaponEffect& GetProjectileSpec(int32_t grade) const override;
  const UnitLook& GetAppearance(int32_t grade) const override;
  std::string GetGradeName(int32_t grade) const override;

  std::array<std::string, kGradeCount> gradeNames;
  std::array<UnitLook, kGradeCount> appearances;

 protected:
  // Each look is parsed from its text with its grade and the type's model number.
  GradedWeaponProfile(WeaponType type, std::string displayName, std::string typeKey, int32_t firstEffectRow,
                      const std::array<const char*, kGradeCount>& gradeNames,
                      const std::array<const char*, kGradeCount>& appearanceTexts, int32_t modelNumber);

 private:
  WeaponType type_;
  int32_t first_effect_row_;
};

// The player's own character. Its numbers ignore grade and level: they come from the player's
// abilities (1 attack, 60 attack speed, 61 explode range) and the type of the equipped weapon.
class PlayerWeaponInfo : public GradedWeaponProfile {
 public:
  PlayerWeaponInfo();
  // The equipped weapon's type; Main when no weapon is worn.
  WeaponType GetWeaponType() const override;
  // The top-grade shot of the equipped weapon's type; the assault rifle's without one.
  const WeaponEffect& GetProjectileSpec(int32_t grade) const override;
  int32_t GetMagazineSize(int32_t grade, int32_t level) const override;
  float GetAttackSpeed(int32_t grade, int32_t level) const override;
  // The same look for every grade (the fourth).
  const UnitLook& GetAppearance(int32_t grade) const override;
  double GetAttackDamage(int32_t grade, int32_t level) const override;
  float GetReloadTime(int32_t grade, int32_t level) const override;
  float GetExplodeRange(int32_t grade, int32_t level) const override;
};

class AssaultRifleInfo : public GradedWeaponProfile {
 public:
  AssaultRifleInfo();
};

class ShotGunInfo : public GradedWeaponProfile {
 public:
  ShotGunInfo();
};

class RocketLauncherInfo : public GradedWeaponProfile {
 public:
  RocketLauncherInfo();
};

// The answer for a type without a profile: constants only.
class FallbackWeaponInfo : public WeaponTypeProfile {
 public:
  static constexpr std::string_view kUnknownName = "알수없음";

  FallbackWeaponInfo();
  WeaponType GetWeaponType() const override { return WeaponType::Main; }
  // The assault rifle's grade-0 shot.
  const WeaponEffect& GetProjectileSpec(int32_t grade) const override;
  int32_t GetMagazineSize(int32_t, int32_t) const override { return 1; }
  float GetAttackSpeed(int32_t, int32_t) const override { return 0; }
  const UnitLook& GetAppearance(int32_t) const override { return UnitLook::DefaultLook(); }
  std::string GetGradeName(int32_t) const override { return std::string(kUnknownName); }
  double GetAttackDamage(int32_t, int32_t) const override { return 0; }
  float GetReloadTime(int32_t, int32_t) const override { return 99; }
  float GetExplodeRange(int32_t, int32_t) const override { return 1; }
};

}  // namespace game
