#pragma once
// One numeric property of a unit ("공격력", "데미지 증가", ...). Nothing writes the value directly:
// every system owns a contribution under its own source key, and the value is the sum of the
// contributions, times the values of the linked multiplier abilities, held between the bounds and, for
// a percent ability, times 0.01 (100 reads as 1). A change only marks the ability dirty and raises
// onChanged; the next read recomputes.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "game/core/ActionList.h"

namespace game {

class Ability : public eng::Lifetime {
 public:
  Ability(bool isPercent, double maxValue, double minValue);
  ~Ability() override = default;
  Ability(const Ability&) = delete;
  Ability& operator=(const Ability&) = delete;

  virtual double Value();
  static double ValueOf(Ability& ability) { return ability.Value(); }

  // The contribution of the source becomes the amount (0 removes it); notifies even when unchanged.
  void SetSource(int32_t source, double amount);
  // Grows the source's contribution; a zero delta does nothing, a sum of exactly 0 drops the source.
  void AddToSource(int32_t source, double delta);
  // Drops the source's contribution; notifies only when there was one.
  void RemoveSource(int32_t source);
  double GetSource(int32_t source) const;
  // Links another ability whose value multiplies this one; once per ability, null ignored. A change
  // of the multiplier reaches this ability's listeners.
  void AddMultiplier(Ability* ability);
  // Same bounds, flag and contributions, dirty; links and listeners are not copied.
  std::unique_ptr<Ability> Clone() const;

  bool isPercent() const { return is_percent_; }
  double minValue() const { return min_value_; }
  double maxValue() const { return max_value_; }
  bool dirty() const { return dirty_; }
  // In the order the sources first contributed.
  const std::vector<std::pair<int32_t, double>>& contributions() const { return contributions_; }
  int multiplierCount() const { return static_cast<int>(multipliers_.size()); }

  // Fired after every change of a contribution and of a linked multiplier. Its first listener marks
  // the ability dirty, so later listeners already read the new value.
  ActionList onChanged;

 private:
  void MarkDirty() { dirty_ = true; }
  void RelayChanged() { onChanged.Invoke(); }
  void Recompute();
  bool DependsOn(const Ability* other) const;
  std::vector<std::pair<int32_t, double>>::iterator FindSource(int32_t source);

  std::vector<eng::Weak<Ability>> multipliers_;
  eng::Subscriptions relays_;  // the multipliers' changes, relayed while this ability lives
  double value_ = 0;
  std::vector<std::pair<int32_t, double>> contributions_;
  double max_value_;
  double min_value_;
  bool dirty_ = false;
  bool is_percent_;
};

}  // namespace game
