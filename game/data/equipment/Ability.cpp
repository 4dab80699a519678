/*
 * Combines keyed contributions and linked multipliers into one cached value. A write edits
 * contributions_ and invokes onChanged, whose first listener sets dirty_, and the next Value call
 * recomputes. The signal also travels along the links, so abilities that use this one as a
 * multiplier turn dirty too and pull its fresh value when read.
 */
#include "game/data/equipment/Ability.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

Ability::Ability(bool isPercent, double maxValue, double minValue)
    : max_value_(maxValue), min_value_(minValue), is_percent_(isPercent) {
  onChanged.Add(eng::Bind<&Ability::MarkDirty>(this));
}

double Ability::Value() {
  if (dirty_) Recompute();
  return value_;
}

// The bounds apply after the multipliers and before the percent scaling, so a percent ability
// states them in whole percents. Contributions 30 and 20 with a multiplier of 2 make 100; a
// maximum of 80 holds that at 80, which reads as 0.8. A multiplier that no longer exists is
// skipped and counts as 1.
void Ability::Recompute() {
  double v = 0;
  for (const auto& [source, amount] : contributions_) v += amount;
  for (const eng::Weak<Ability>& link : multipliers_)
    if (Ability* multiplier = link.Get()) v *= multiplier->Value();
  if (v < min_value_) v = min_value_;
  if (v > max_value_) v = max_value_;
  if (is_percent_) v *= 0.01;
  value_ = v;
  dirty_ = false;
}

std::vector<std::pair<int32_t, double>>::iterator Ability::FindSource(int32_t source) {
  return std::find_if(contributions_.begin(), contributions_.end(),
                      [source](const auto& entry) { return entry.first == source; });
}

void Ability::SetSource(int32_t source, double amount) {
  if (amount == 0) {
    // Setting 0 on a source that has no contribution notifies nobody, because RemoveSource returns
    // early.
    RemoveSource(source);
    return;
  }
  auto it = FindSource(source);
  if (it == contributions_.end())
    contributions_.emplace_back(source, amount);
  else
    it->second = amount;
  onChanged.Invoke();
}

void Ability::AddToSource(int32_t source, double delta) {
  if (delta == 0) return;
  auto it = FindSource(source);
  if (it == contributions_.end()) {
    contributions_.emplace_back(source, 0.0);
    // emplace_back may move the storage, so the iterator is taken anew.
    it = contributions_.end() - 1;
  }
  it->second += delta;
  if (it->second == 0) contributions_.erase(it);
  onChanged.Invoke();
}

void Ability::RemoveSource(int32_t source) {
  auto it = FindSource(source);
  if (it == contributions_.end()) return;
  contributions_.erase(it);
  onChanged.Invoke();
}

double Ability::GetSource(int32_t source) const {
  for (const auto& [key, amount] : contributions_)
    if (key == source) return amount;
  return 0;
}

// Searches the links recursively. It ends because AddMultiplier refuses a link that would close a
// loop.
bool Ability::DependsOn(const Ability* other) const {
  for (const eng::Weak<Ability>& link : multipliers_) {
    const Ability* multiplier = link.Get();
    if (!multiplier) continue;
    if (multiplier == other || multiplier->DependsOn(other)) return true;
  }
  return false;
}

void Ability::AddMultiplier(Ability* ability) {
  if (!ability) return;
  // A loop of links would recompute and relay for ever.
  if (ability == this || ability->DependsOn(this)) {
    eng::Log::Error("Ability multiplier link would form a loop");
    return;
  }
  // A second link to the same ability would apply its factor twice.
  for (const eng::Weak<Ability>& link : multipliers_)
    if (link == ability) return;
  multipliers_.emplace_back(ability);
  dirty_ = true;  // a value read before the link must not stay cached without its factor
  relays_ += ability->onChanged.Subscribe(eng::Bind<&Ability::RelayChanged>(this));
}

std::unique_ptr<Ability> Ability::Clone() const {
  auto copy = std::make_unique<Ability>(is_percent_, max_value_, min_value_);
  copy->contributions_ = contributions_;
  // The contributions were copied without onChanged, so the copy is marked by hand.
  copy->dirty_ = true;
  return copy;
}

}  // namespace game
