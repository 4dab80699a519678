/*
 * Turns stat values into display text, with the stat kind found at construction deciding the name
 * and the percent sign, and enforces the minimum multiplier of an advertisement buff.
 */
#include "game/data/items/StatValue.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/data/format/NumberFormat.h"

namespace game {

StatValue::StatValue(int32_t option_code_, double value_)
    : optionCode(option_code_), value(value_), optionInfo(StatKinds::Find(option_code_)) {}

std::string StatValue::GetValueText() const {
  // An unknown code has no kind to ask, so its value is written without a percent sign.
  return FormatStatValue(value, optionInfo && optionInfo->isPercent, false);
}

std::string StatValue::ToString() const {
  if (!optionInfo) return std::string();
  return optionInfo->name + " " + GetValueText();
}

// 12.5 as a percent stat with a plus gives "+12.5%"; 1234567 without either gives "1,234,567".
std::string StatValue::FormatStatValue(double value, bool isPercent, bool withPlus) {
  std::string text = withPlus ? "+" : "";
  if (value >= 10000000)
    text += NumberFormat::FormatByStyle(value, NumberStyle::CommaGradeShort);
  else if (value >= 1000)
    text += eng::Format("{0:#,###}", value);
  else
    text += eng::Format("{0:0.##}", value);
  if (isPercent) text += "%";
  return text;
}

AdBuffInfo::AdBuffInfo(int32_t buff_code_, std::string name_, std::string description_, double value_)
    : buffCode(buff_code_), name(std::move(name_)), description(std::move(description_)), value(value_) {
  // Tests the member, already set from value_, so the correction below is what stays.
  if (value < 1) {
    eng::Log::Error("버프 Value는 1이상이여야 합니다 " + eng::ToText(value));
    value = 1;
  }
}

}  // namespace game
