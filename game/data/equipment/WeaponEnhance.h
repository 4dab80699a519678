#pragma once
// The enhancement of one weapon kind, shared by every unit that fights with it: a level 0 to 50 and a
// pool of points the player feeds in. Each level costs a fixed number of points (the balance table's
// enhanceExpTable) and doubles the kind's attack bonus (100 % at level 0, 100 × 2^level).
//
// Saved as "{level}_{points}" ("3_1200"). The text is outside input: one that is not a 32-bit level
// and an unsigned 64-bit count of points joined by "_" reads as 0_0; a level outside 0 to 50 is held to
// that range.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class WeaponEnhance {
 public:
  // The number of cost entries: 50.
  static int32_t GetMaxLevel();

  // The level; the highest while the test switch testMaxValues is on.
  int32_t GetLevel() const;
  uint64_t GetPoints() const { return points_; }
  // Held to the largest count.
  void AddPoints(uint64_t amount);
  // One level up; with pay, only when the points cover the level's cost, which is taken off. False at
  // the highest level and when the points fall short, with nothing changed.
  bool TryLevelUp(bool pay);
  // The attack bonus of the level in percent.
  double GetBonusPercent() const;

  std::string ToSaveText() const;
  void FromSaveText(std::string_view text);

 private:
  int32_t level_ = 0;
  uint64_t points_ = 0;
};

}  // namespace game
