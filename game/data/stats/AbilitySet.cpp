/*
 * Keeps a unit's abilities twice: a vector that owns them in the order they were added, and a map
 * from code to raw pointer for lookup. Stat changes find the ability by code and pass the source
 * number on, so the values per source live in the Ability, not here.
 */
#include "game/data/stats/AbilitySet.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace game {

void AbilitySet::AddAbility(int32_t code, std::unique_ptr<Ability> ability) {
  if (!ability) return;
  if (by_code_.count(code)) {
    eng::Log::Error("이미 등록된 ability 입니다 " + eng::ToText(code));
    return;
  }
  // Must come before the move below, which empties `ability`. The pointer stays valid when the
  // vector grows, since only the owning pointers move.
  by_code_.emplace(code, ability.get());
  abilities_.emplace_back(code, std::move(ability));
}

// Not virtual: AddStat and SetStat here search through it, so overriding GetAbility changes
// GetValueOr but not them.
Ability* AbilitySet::FindOwn(int32_t code) const {
  auto it = by_code_.find(code);
  return it == by_code_.end() ? nullptr : it->second;
}

Ability* AbilitySet::GetAbility(int32_t code) { return FindOwn(code); }

void AbilitySet::LogMissing(int32_t code) {
  eng::Log::Error("등록 되지 않은 어빌리티 : " + eng::ToText(code));
}

double AbilitySet::GetValueOr(int32_t code, double fallback) {
  Ability* ability = GetAbility(code);
  return ability ? ability->Value() : fallback;
}

void AbilitySet::RemoveSource(int32_t source) {
  // By index: a listener may add abilities to this set while we walk it.
  for (size_t i = 0; i < abilities_.size(); ++i) abilities_[i].second->RemoveSource(source);
}

void AbilitySet::AddStats(const std::vector<StatValue>* values, int32_t source) {
  if (!values) return;
  for (const StatValue& value : *values) AddStat(value, source);
}

void AbilitySet::AddStat(const StatValue& value, int32_t source) {
  Ability* ability = FindOwn(value.optionCode);
  if (!ability) {
    LogMissing(value.optionCode);
    return;
  }
  ability->AddToSource(source, value.value);
}

void AbilitySet::SetStat(const StatValue& value, int32_t source) {
  Ability* ability = FindOwn(value.optionCode);
  if (!ability) {
    LogMissing(value.optionCode);
    return;
  }
  ability->SetSource(source, value.value);
}

// Goes through AddAbility so that the copy's map points at its own abilities.
std::unique_ptr<AbilitySet> AbilitySet::Clone() const {
  auto copy = std::make_unique<AbilitySet>();
  for (const auto& [code, ability] : abilities_) copy->AddAbility(code, ability->Clone());
  return copy;
}

}  // namespace game
