#pragma once
// The equipment level: the level of every item drawn from an equipment box. Selling items adds
// experience, and every change of the experience at once turns it into levels, each level charged the
// experience it needs itself (the balance table's GetEquipLevelExp), up to level 30000.
#include <cstdint>

#include "game/data/items/LevelCounter.h"

namespace game {

class EquipLevelCounter : public LevelCounter {
 public:
  static constexpr uint64_t kMaxLevel = 30000;

  EquipLevelCounter();

  using LevelCounter::RequiredExp;
  double RequiredExp(uint64_t level) const override;
  // The climb of LevelCounter; the experience changes it makes start no climb of their own.
  bool TryLevelUp() override;
  uint64_t MaxLevel() const override { return kMaxLevel; }

 private:
  // Subscriber of OnExpChanged.
  void OnExpChangedLevelUp();

  bool climbing_ = false;
};

}  // namespace game
