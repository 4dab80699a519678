#pragma once
// What the four skills share: their damage (the attack of the mercenary in slot 0 × the skill's factor
// × the player's ability 4 "스킬피해 증가", read afresh for every shot), the hold of that mercenary's own
// weapon while a skill fires, the muzzle effects and the pool top-ups.
#include <cstdint>
#include <string>

#include "game/data/stats/WeaponEffectTable.h"

namespace game {

class Character;
class WeaponObject;

class SkillAttack {
 public:
  static constexpr int32_t kSkillDamageCode = 4;

  // A × k × V; A is 0 without a player or a unit in slot 0.
  static double Damage(double k);
  // The mercenary in slot 0 of the player's squad, or null.
  static Character* MainCharacter();
  // Raises the slot-0 mercenary's holdFire with the value.
  static void HoldFire(bool hold);
  // The weapon's fire effect at its fire point for 1 s, sized when size > 0; only while the effects
  // option is on. Null when none was shown.
  static void ShowFireEffect(const WeaponObject& weapon, float size = 0);
  // Tops the pools up to the given idle counts of the entry's bullet, fire and hit effects.
  static void TopUpPools(const WeaponEffect& info, int32_t bullets, int32_t fireEffects, int32_t hitEffects);
};

}  // namespace game
