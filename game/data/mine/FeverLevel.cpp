/*
 * Moves one gauge up and down through the levels, with Add and Subtract handing negative amounts
 * to each other, so a caller may pass either sign to either one.
 */
#include "game/data/mine/FeverLevel.h"

namespace game {

void FeverLevel::Add(double amount) {
  if (amount < 0) {
    Subtract(-amount);
    return;
  }
  gauge += amount;
  // At the top level LevelUp refuses and the gauge is held at the cap.
  if (gauge >= GetCap() && !LevelUp()) gauge = GetCap();
  onGaugeChanged.InvokeAfterFrame();
}

bool FeverLevel::LevelUp() {
  if (level >= kMaxLevel) return false;
  ++level;
  gauge = 0;  // what passed the old cap is lost
  onLevelChanged.InvokeAfterFrame(level);
  return true;
}

void FeverLevel::Subtract(double amount) {
  if (amount < 0) {
    Add(-amount);
    return;
  }
  gauge -= amount;
  if (gauge <= 0) {
    gauge = 0;
    LevelDown();
  }
  onGaugeChanged.InvokeAfterFrame();
}

void FeverLevel::LevelDown() {
  if (level < 1) return;
  --level;
  // Uses the lower level's cap, as the level has already dropped.
  gauge = GetCap();
  onLevelChanged.InvokeAfterFrame(level);
}

void FeverLevel::AddPercent(double percent) { Add(GetCap() * percent * 0.01); }

void FeverLevel::Drain(float seconds) {
  size_t index = Index(level);
  // At level 2 (cap 700) a gauge of 500 is above 490, so it drains 2000 x 0.35 = 700 a second
  // instead of 245.
  if (level < kMaxLevel && gauge > GetCap() * kFastDrainShare) index = Index(level + 1);
  Subtract(thresholds[index] * seconds * kDrainRate);
}

void FeverLevel::Reset() {
  gauge = 0;
  level = 0;
  onGaugeChanged.Invoke();
  onLevelChanged.InvokeAfterFrame(0);
}

}  // namespace game
