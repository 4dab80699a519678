#pragma once
// StatValue: one stat line, a stat code and how much ("더블샷 확률 12.5%"). AdBuffInfo: the record of one
// advertisement buff, the stat it raises, its texts and its multiplier (at least 1).
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/stats/StatKinds.h"

namespace game {

struct StatValue {
  StatValue(int32_t optionCode, double value);

  // (-1, -1): no value.
  static StatValue None() { return StatValue(NoLookup{}, -1, -1); }

  int32_t OptionCode() const { return optionCode; }
  double Value() const { return value; }

  std::string GetValueText() const;
  // The stat's name, a space and the value text; empty for a code no stat kind has.
  std::string ToString() const;
  // From 10,000,000 the short large-number form, from 1,000 "#,###", below that at most two decimals;
  // "+" in front when asked, "%" behind for a percent stat.
  static std::string FormatStatValue(double value, bool isPercent, bool withPlus);

  friend bool operator==(const StatValue& a, const StatValue& b) {
    return a.optionCode == b.optionCode && a.value == b.value;
  }

  int32_t optionCode;
  double value;
  // Looked up by code when the value is made; null for an unknown code.
  std::shared_ptr<const StatKind> optionInfo;

 private:
  struct NoLookup {};
  StatValue(NoLookup, int32_t option_code_, double value_) : optionCode(option_code_), value(value_) {}
};

struct AdBuffInfo {
  // A value below 1 is logged and held as 1.
  AdBuffInfo(int32_t buffCode, std::string name, std::string description, double value);

  int32_t buffCode;
  std::string name;
  std::string description;
  double value;
};

}  // namespace game
