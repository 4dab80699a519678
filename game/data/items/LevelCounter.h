#pragma once
// A level with the experience collected towards the next one. Experience comes from outside; once it
// covers what the current level needs, TryLevelUp takes that amount off and raises the level, as many
// times as the experience pays for, up to the cap. A subclass says what each level needs and where the
// cap is.
//
// Saved as "{level}_{exp}" in the default text forms ("3_50", "1_0"). The text is outside input: one
// that is not an unsigned 64-bit level and a finite experience joined by "_" reads as level 1 with 0
// experience (after whatever the part read first already set); a level above the cap reads as the cap.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"
#include "game/core/ActionList.h"

namespace game {

class LevelCounter : public eng::Lifetime {
 public:
  LevelCounter() = default;
  ~LevelCounter() override = default;
  LevelCounter(const LevelCounter&) = delete;
  LevelCounter& operator=(const LevelCounter&) = delete;

  // The experience needed to leave the level.
  virtual double RequiredExp(uint64_t level) const = 0;
  // Climbs while the experience covers the current level's need, each level charged its own need;
  // false when not even one level was gained.
  virtual bool TryLevelUp();
  virtual uint64_t MaxLevel() const = 0;

  uint64_t level() const { return level_; }
  double exp() const { return exp_; }
  // Held to MaxLevel; raises OnLevelChanged.
  void SetLevel(uint64_t value);
  // Raises OnExpChanged.
  void SetExp(double value);
  // What the current level needs.
  double RequiredExp() const { return RequiredExp(level_); }
  bool IsMaxLevel() const { return level_ >= MaxLevel(); }
  bool CanLevelUp() const;
  // One level up, then OnLevelUp.
  void LevelUp();
  // Experience 0, then level 1.
  void ResetCounter();

  // "1,500 / 2,000": the experience and the current level's need.
  std::string ProgressText() const;
  std::string ToText() const;
  void FromText(std::string_view text);

  // On every change of the level, after each single level gained, on every change of the experience.
  ActionList OnLevelChanged;
  ActionList OnLevelUp;
  ActionList OnExpChanged;

 private:
  uint64_t level_ = 1;
  double exp_ = 0;
};

}  // namespace game
