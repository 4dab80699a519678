#include "game/data/items/StatValue.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace game {

namespace {

// Short large-number text in the letter style ("1.2a" for 12,345,678). Stand-in until the game's number
// formatting is in: then this is NumberFormat::FormatByStyle(value, NumberStyle::CommaGradeShort).
std::string ShortNumberText(double value) {
  if (value < 10000000) {
    const double whole = std::trunc(value);
    return whole == 0 ? std::string("0") : eng::Format("{0:#,###}", whole);
  }
  static constexpr int kUnitCount = 131;
  auto unit = [](int index) {
    if (index <= 0) return std::string();
    if (index <= 26) return std::string(1, static_cast<char>('a' + index - 1));
    if (index <= 52) return std::string(1, static_cast<char>('A' + index - 27));
    const int pair = index - 53;  // "aa" .. "cz"
    return std::string{static_cast<char>('a' + pair / 26), static_cast<char>('a' + pair % 26)};
  };
  for (int i = 1; i < kUnitCount; ++i) {
    if (value < std::pow(1000.0, i) * 10000.0)
      return eng::Format("{0:0.#}{1}", value / (std::pow(1000.0, i - 1) * 10000.0), unit(i - 1));
  }
  eng::Log::Error("단위 오류로 변환실패 : " + eng::ToText(value));
  return eng::ToText(value);
}

}  // namespace

StatValue::StatValue(int32_t optionCode_, double value_)
    : optionCode(optionCode_), value(value_), optionInfo(StatKinds::Find(optionCode_)) {}

std::string StatValue::GetValueText() const {
  return FormatStatValue(value, optionInfo && optionInfo->isPercent, false);
}

std::string StatValue::ToString() const {
  if (!optionInfo) return std::string();
  return optionInfo->name + " " + GetValueText();
}

std::string StatValue::FormatStatValue(double value, bool isPercent, bool withPlus) {
  std::string text = withPlus ? "+" : "";
  if (value >= 10000000)
    text += ShortNumberText(value);
  else if (value >= 1000)
    text += eng::Format("{0:#,###}", value);
  else
    text += eng::Format("{0:0.##}", value);
  if (isPercent) text += "%";
  return text;
}

AdBuffInfo::AdBuffInfo(int32_t buffCode_, std::string name_, std::string description_, double value_)
    : buffCode(buffCode_), name(std::move(name_)), description(std::move(description_)), value(value_) {
  if (value < 1) {
    eng::Log::Error("버프 Value는 1이상이여야 합니다 " + eng::ToText(value));
    value = 1;
  }
}

}  // namespace game
