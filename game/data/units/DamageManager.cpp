/*
 * Turns ability values into cached factors and a cached critical chance, then rolls hits from that
 * cache alone. An ability change queues a refresh of just the half it affects. RollDamage
 * therefore uses the values of the last refresh, while ExpectedDamageFactor reads the abilities
 * directly and needs no refresh.
 */
#include "game/data/units/DamageManager.h"

#include <algorithm>

#include "game/core/ActionList.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/stats/AbilitySet.h"

namespace game {

namespace {

constexpr int32_t kAttackUp = 2;      // "공격력 증가"
constexpr int32_t kDamageUp = 3;      // "데미지 증가"
constexpr int32_t kCritChance = 50;   // "치명타 확률"
constexpr int32_t kCritDamage = 51;   // "치명타 피해"
constexpr int32_t kCrit2Damage = 53;  // "치명타2 피해"
constexpr int32_t kCrit3Damage = 55;  // "치명타3 피해"

// An ability without a value counts as 0, which makes every product it enters 0.
double Read(AbilitySet& abilities, int32_t code) { return abilities.GetValueOr(code, 0); }

void Listen(AbilitySet& abilities, int32_t code, eng::Action action) {
  // An ability absent from the set at construction gets no listener.
  if (Ability* ability = abilities.GetAbility(code)) ability->onChanged.Add(std::move(action));
}

}  // namespace

DamageManager::DamageManager(AbilitySet& abilities, JUnit* owner_) : owner(owner_), abilities_(abilities) {
  Listen(abilities_, kCritChance, eng::Bind<&DamageManager::QueueRefreshCritChance>(this));
  for (int32_t code : {kDamageUp, kAttackUp, kCritDamage, kCrit2Damage, kCrit3Damage})
    Listen(abilities_, code, eng::Bind<&DamageManager::QueueRefreshMultipliers>(this));
}

double DamageManager::ValueOf(int32_t code) const { return Read(abilities_, code); }

DamageData DamageManager::RollDamage(const std::string& text, double baseDamage, int32_t tier) const {
  // With guaranteed tier 1 and a next-tier chance of 25, a quarter of the rolls give tier 2 and
  // the rest tier 1.
  if (tier < 0) tier = guaranteedTier + (RandomUtil::RollPercent(nextTierChance) ? 1 : 0);
  const double amount = std::max(GetTierMultiplier(tier), 1.0) * baseDamage;
  return DamageData(owner, text, amount, tier);
}

double DamageManager::GetTierMultiplier(int32_t tier) const {
  // Only the table index is clamped, so a requested tier 5 uses the factor of tier 3 while its
  // DamageData still says 5.
  return tierMultipliers[static_cast<size_t>(std::clamp(tier, 0, kHighestTier))];
}

double DamageManager::ExpectedDamageFactor(AbilitySet& abilities) {
  return Read(abilities, kDamageUp) * Read(abilities, kAttackUp) *
         (Read(abilities, kCritChance) * Read(abilities, kCritDamage) + 1);
}

void DamageManager::QueueRefreshMultipliers() {
  detail::QueueAfterFrame(eng::Bind<&DamageManager::RefreshMultipliers>(this));
}

void DamageManager::QueueRefreshCritChance() {
  detail::QueueAfterFrame(eng::Bind<&DamageManager::RefreshCritChance>(this));
}

void DamageManager::RefreshMultipliers() {
  // The order matters, as each tier multiplies the one just computed: abilities 3, 2, 51 and 53 at
  // 2, 1.5, 2 and 1.5 give 3, 6 and 9.
  tierMultipliers[0] = ValueOf(kDamageUp) * ValueOf(kAttackUp);
  tierMultipliers[1] = tierMultipliers[0] * ValueOf(kCritDamage);
  tierMultipliers[2] = tierMultipliers[1] * ValueOf(kCrit2Damage);
  tierMultipliers[3] = tierMultipliers[2] * ValueOf(kCrit3Damage);
}

void DamageManager::RefreshCritChance() {
  // A value of 1.25 leaves guaranteed tier 1 and a chance of 25; 0.4 leaves tier 0 and 40.
  float rest = static_cast<float>(ValueOf(kCritChance));
  int32_t tiers = 0;
  // Stops at the highest tier, so a huge chance does not loop for long; the result is the same.
  while (rest >= 1 && tiers < kHighestTier) {
    rest -= 1;
    ++tiers;
  }
  // Without this a value of 3.5 would keep a rest of 0.5 and let a roll reach tier 4.
  if (tiers >= kHighestTier) rest = 0;
  guaranteedTier = tiers;
  nextTierChance = rest * 100;
}

}  // namespace game
