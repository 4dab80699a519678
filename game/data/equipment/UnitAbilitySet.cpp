/*
 * Makes abilities on demand and, for the player, fills in base values and links multiplier layers.
 * GetAbility does the making, so adding a stat or linking through it creates what is missing.
 */
#include "game/data/equipment/UnitAbilitySet.h"

#include <memory>

namespace game {

Ability* UnitAbilitySet::GetAbility(int32_t code) {
  if (Ability* own = FindOwn(code)) return own;
  std::shared_ptr<StatKind> kind = StatKinds::Find(code);
  // A code without a stat kind makes nothing, and AddStat then logs it and drops the value.
  if (!kind) return nullptr;
  AddAbility(code, std::make_unique<Ability>(kind->isPercent, kind->maxValue, kind->minValue));
  return FindOwn(code);
}

void UnitAbilitySet::AddStat(const StatValue& value, int32_t source) {
  Ability* ability = GetAbility(value.optionCode);
  if (!ability) {
    LogMissing(value.optionCode);
    return;
  }
  ability->AddToSource(source, value.value);
}

PlayerAbilitySet::PlayerAbilitySet() {
  // A base of 0 is still added, because the GetAbility call is what makes the ability.
  for (const auto& [code, base] : baseValues)
    if (Ability* ability = GetAbility(code)) ability->AddToSource(kSourceBase, base);
  LinkMultipliers(*this);
}

void PlayerAbilitySet::LinkMultipliers(AbilitySet& set) {
  for (const MultiplierLink& link : multiplierLinks) {
    Ability* main = set.GetAbility(link.main);
    if (!main) continue;
    // Stops at layerCount, since the unused slots of layers hold 0: main ability 2 has two layers
    // and three such slots.
    for (int i = 0; i < link.layerCount; ++i)
      if (Ability* layer = set.GetAbility(link.layers[static_cast<size_t>(i)])) main->AddMultiplier(layer);
  }
}

}  // namespace game
