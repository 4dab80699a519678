#pragma once
// World positions kept for a short while after something happened there, so that an effect is not
// repeated close to a place where one was just shown. Each position leaves after its cool time (of
// scaled game time) through a routine on the task manager; the routines share the list, so a list
// whose owner is gone still ends its pending removals safely.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/task/Task.h"

namespace game {

class PositionCooldownList {
 public:
  PositionCooldownList() = default;

  // Appends the position (the same point may be held twice) and starts its expiry.
  void AddPosition(eng::Vector3 position, float coolTime);
  // True when a held position lies at a squared distance strictly below the given one.
  bool IsNear(eng::Vector3 position, float sqrDistance) const;

  const std::vector<eng::Vector3>& positions() const { return *positions_; }

 private:
  using Positions = std::vector<eng::Vector3>;
  // Waits, then removes the first held entry exactly equal to the position.
  static eng::Task<> ExpireAfter(std::shared_ptr<Positions> positions, eng::Vector3 position, float coolTime);

  std::shared_ptr<Positions> positions_ = std::make_shared<Positions>();
};

}  // namespace game
