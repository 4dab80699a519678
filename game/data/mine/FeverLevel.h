#pragma once
// The fever gauge and its level. Damaging ore fills the gauge; at the cap of the level the level rises
// by one and the gauge starts again from empty. The gauge drains all the time, and when it runs dry
// the level falls back by one with the gauge full at the lower level. Level above 0 is fever.
// The fever bar owns one (FeverController.levelFever), feeds it and redraws on both events, which
// reach their listeners after the frame: gauge requests merge into one call, level requests are
// each delivered with the level of their moment. Not saved.
#include <array>
#include <cstdint>

#include "game/core/ActionList.h"

namespace game {

class FeverLevel : public eng::Lifetime {
 public:
  static constexpr int32_t kMaxLevel = 10;
  // The gauge's cap at each level.
  static constexpr std::array<double, 11> kThresholds{100,   300,    700,    2000,    5000,   15000,
                                                      50000, 200000, 500000, 1000000, 3000000};
  // Each second the gauge loses this share of its cap (of the next level's above 70 %).
  static constexpr double kDrainRate = 0.35;
  static constexpr double kFastDrainShare = 0.7;

  void Add(double amount);
  void Subtract(double amount);
  // Add of the cap's percent.
  void AddPercent(double percent);
  void Drain(float seconds);
  double GetCap() const { return thresholds[Index(level)]; }
  float GetRatio() const { return static_cast<float>(gauge / GetCap()); }
  bool IsFever() const { return level > 0; }
  // Empty and level 0: the gauge event at once, the level event after the frame.
  void Reset();

  double gauge = 0;
  std::array<double, 11> thresholds = kThresholds;
  ListenerEvent<int32_t> onLevelChanged;
  ActionList onGaugeChanged;
  int32_t level = 0;

 private:
  // A level set from outside the range reads as the nearest one.
  static size_t Index(int32_t lvl) {
    return static_cast<size_t>(lvl < 0 ? 0 : lvl > kMaxLevel ? kMaxLevel : lvl);
  }
  bool LevelUp();
  void LevelDown();
};

}  // namespace game
