#pragma once
// The player's damage rolls. Every hit of the squad has a tier: 0 a normal hit, 1 to 3 the critical
// levels. The manager turns the abilities into the damage factor of each tier and the critical chance
// into a guaranteed tier and a chance of one tier more, rolls the tier of a hit and builds its
// DamageData.
//
// Abilities read (V(c) the value of ability c): 3 "데미지 증가" and 2 "공격력 증가" (every tier),
// 51 "치명타 피해" (from tier 1), 53 "치명타2 피해" (from tier 2), 55 "치명타3 피해" (tier 3), 50
// "치명타 확률" (the chance as a fraction; values above 1 carry into higher tiers). A change of one
// of them queues one refresh on the after-frame queue, so any number of changes in a frame refresh once,
// at its end. Until then the factors are 0 and every hit deals its base damage (a factor below 1 never
// lowers it), and every rolled hit is tier 0.
//
// Made with the owner's ability set, which must outlive the manager.
#include <array>
#include <cstdint>
#include <string>

#include "engine/event/Callback.h"
#include "game/data/units/DamageData.h"

namespace game {

class AbilitySet;
class JUnit;

class DamageManager : public eng::Lifetime {
 public:
  static constexpr int32_t kHighestTier = 3;

  // Listens to the changes of abilities 50 (the chance) and 3, 2, 51, 53, 55 (the factors); computes
  // nothing yet. The owner is the attacker of every DamageData (none until the player is a unit).
  explicit DamageManager(AbilitySet& abilities, JUnit* owner = nullptr);

  // A negative tier is rolled: the guaranteed tier, plus one when RollPercent of nextTierChance wins.
  // A given tier is kept as it is (also above 3); the amount is max(factor, 1) × base damage.
  DamageData RollDamage(const std::string& text, double baseDamage, int32_t tier) const;
  // The factor of min(tier, 3); tier 0 for a negative tier.
  double GetTierMultiplier(int32_t tier) const;
  // V(3) × V(2) × (V(50) × V(51) + 1): the mean factor of one hit when a critical hit (chance V(50))
  // deals V(51) times the damage.
  static double ExpectedDamageFactor(AbilitySet& abilities);

  void QueueRefreshMultipliers();
  void QueueRefreshCritChance();
  // F0 = V(3) × V(2), F1 = F0 × V(51), F2 = F1 × V(53), F3 = F2 × V(55).
  void RefreshMultipliers();
  // In floats: the whole part of V(50) (at most 3) is the guaranteed tier, the rest in percent the
  // chance of one more (0 at tier 3).
  void RefreshCritChance();

  std::array<double, 4> tierMultipliers{};
  int32_t guaranteedTier = 0;
  float nextTierChance = 0;
  JUnit* owner;

 private:
  double ValueOf(int32_t code) const;

  AbilitySet& abilities_;
};

}  // namespace game
