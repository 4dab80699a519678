#pragma once
// The stats of one unit: one Ability per stat code. Every contributing system has a source number and
// rewrites only its own values (it removes its source and adds its current bonuses again).
//
// Sources in use: 0 base values of the player's set, 1 soul-stone stats, 2 equipment, 7 fever,
// 9 squad characters, 10 advertisement buffs, 11 supply items, 12 weapon box levels, 13 gem-stone stats.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/equipment/Ability.h"
#include "game/data/items/StatValue.h"

namespace game {

class AbilitySet {
 public:
  AbilitySet() = default;
  virtual ~AbilitySet() = default;
  AbilitySet(const AbilitySet&) = delete;
  AbilitySet& operator=(const AbilitySet&) = delete;

  // A code already present keeps its ability, with "이미 등록된 ability 입니다 " and the code logged.
  void AddAbility(int32_t code, std::unique_ptr<Ability> ability);
  // The ability of the code, or null when the set has none.
  virtual Ability* GetAbility(int32_t code);
  // The value of the code's ability, or `fallback` when the set has none.
  double GetValueOr(int32_t code, double fallback);
  void RemoveSource(int32_t source);
  // Each element through AddStat under the source, in list order; nothing for an absent list.
  void AddStats(const std::vector<StatValue>* values, int32_t source);
  void AddStats(const std::vector<StatValue>& values, int32_t source) { AddStats(&values, source); }
  // Adds to the source's value of the stat; a code the set lacks is logged and skipped.
  virtual void AddStat(const StatValue& value, int32_t source);
  // Replaces the source's value (0 removes it). Never creates an ability, even in a set that does.
  virtual void SetStat(const StatValue& value, int32_t source);
  // A plain set holding a copy of each ability; links and listeners stay behind.
  std::unique_ptr<AbilitySet> Clone() const;

  // In the order the codes were added.
  const std::vector<std::pair<int32_t, std::unique_ptr<Ability>>>& abilities() const { return abilities_; }

 protected:
  Ability* FindOwn(int32_t code) const;
  static void LogMissing(int32_t code);

 private:
  std::vector<std::pair<int32_t, std::unique_ptr<Ability>>> abilities_;
  std::map<int32_t, Ability*> by_code_;
};

}  // namespace game
