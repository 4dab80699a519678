#pragma once
// The draw level of a box: every draw adds one experience point; reaching the threshold of the level
// spends it and raises the level. The level stops at the last level that has a threshold, or at
// MaxLevel, whichever comes first; from there experience keeps counting. Saved as "{Exp}_{Level}"
// under the box's key.
//
// The saved text is outside input: anything other than two decimal numbers reads as "0_0" (logged);
// the level is held to 0..MaxLevel and the experience to 0 or more.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/data/save/ISaveFile.h"

namespace game {

class BoxDrawProgress : public ISaveFile {
 public:
  static constexpr int32_t kGradeCount = 5;
  // Twenty rows of grade weights, levels 0 to 19.
  static constexpr int32_t MaxLevel = 19;
  using RateRow = std::array<float, kGradeCount>;
  using RateTable = std::array<RateRow, MaxLevel + 1>;

  BoxDrawProgress(const BoxDrawProgress&) = delete;
  BoxDrawProgress& operator=(const BoxDrawProgress&) = delete;

  int32_t Level() const { return level_; }
  int32_t Exp() const { return exp_; }
  // The weights of D, C, B, A, S at the current level.
  std::span<const float> GetGradeRates() const;
  // Every draw ever counted: Exp plus the thresholds of the levels left behind.
  int64_t TotalDraws() const;
  // The current level has a threshold (the level can still rise).
  bool HasNextLevel() const;
  // The threshold of the current level; 0 when there is none.
  int32_t NextLevelExp() const;
  // One draw counted, then the level-up check.
  void AddDrawExp();

  void SaveData() override;
  void LoadData() override;

  const int32_t saveKey;

 protected:
  BoxDrawProgress(int32_t saveKey, std::span<const int32_t> expTable, const RateTable& rates);

 private:
  void CheckLevelUp();

  std::span<const int32_t> exp_table_;
  const RateTable& rates_;
  int32_t exp_ = 0;
  int32_t level_ = 0;
};

}  // namespace game
