/*
 * Turns numbers, times and costs into display text and offers small scene and delay helpers.
 * FormatShort and FormatLong read the unit setting on each call and pass the value to the letter
 * or Korean form; their integer overloads convert to double first. FormatByStyle and FormatCost
 * build on these. Letter forms keep decimals of the scaled number, while Korean forms cut it to
 * whole parts.
 */
#include "game/data/format/NumberFormat.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Convert.h"
#include "engine/text/Format.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"

namespace game {

std::string EnumName(NumberStyle style) {
  switch (style) {
    case NumberStyle::Normal:
      return "Normal";
    case NumberStyle::Comma:
      return "Comma";
    case NumberStyle::CommaGrade:
      return "CommaGrade";
    case NumberStyle::CommaGradeShort:
      return "CommaGradeShort";
  }
  // Reached only by a number cast to NumberStyle that matches no enumerator.
  return {};
}

namespace {

// Indices 1 to 18 are the single units; 18 + k is "만" and the k-th single unit.
constexpr std::array<const char*, 19> kSingleKoreanUnits = {"",   "만", "억", "조", "경", "해", "자",
                                                            "양", "구", "간", "정", "재", "극", "항",
                                                            "아", "나", "불", "무", "겁"};

// 10,000 × 1000^i, the upper bound of the letter unit i.
double LetterBound(int i) { return std::pow(1000.0, i) * 10000.0; }

bool UseKoreanUnits() { return GameConfig::Get().useKoreanUnits; }

// The whole part of a double as an integer (NaN gives 0, out of range saturates).
int64_t WholePart(double v) { return eng::ToInt64(v); }

}  // namespace

std::string NumberFormat::KoreanUnit(int index) {
  if (index < 0 || index >= kKoreanUnitCount) return "-";
  if (index <= 18) return kSingleKoreanUnits[static_cast<size_t>(index)];
  // Index 20 is "만" followed by entry 2, giving "만억"; the last valid index, 36, uses entry 18.
  return std::string("만") + kSingleKoreanUnits[static_cast<size_t>(index - 18)];
}

std::string NumberFormat::LetterUnit(int index) {
  if (index <= 0 || index >= kLetterUnitCount) return {};
  if (index <= 26) return std::string(1, static_cast<char>('a' + index - 1));
  if (index <= 52) return std::string(1, static_cast<char>('A' + index - 27));
  // Index 53 gives k = 0, "aa"; 79 gives k = 26, "ba"; the last, 130, gives k = 77, "cz".
  const int k = index - 53;  // "aa" .. "cz"
  return {static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)};
}

// --- Number texts ---

std::string NumberFormat::FormatComma(int32_t value) {
  return value == 0 ? "0" : eng::Format("{0:#,###}", value);
}
std::string NumberFormat::FormatComma(double value) {
  return value == 0 ? "0" : eng::Format("{0:#,###}", value);
}

std::string NumberFormat::FormatShort(int32_t value) { return FormatShort(static_cast<double>(value)); }
std::string NumberFormat::FormatShort(double value) {
  return UseKoreanUnits() ? KoreanShort(value) : LettersShort(value);
}

std::string NumberFormat::FormatLong(int32_t value) { return FormatLong(static_cast<double>(value)); }
// A double holds whole numbers exactly only up to 2^53, so larger counts may lose their lowest
// digits.
std::string NumberFormat::FormatLong(uint64_t value) { return FormatLong(static_cast<double>(value)); }
std::string NumberFormat::FormatLong(double value) {
  return UseKoreanUnits() ? KoreanLong(value) : LettersLong(value);
}

std::string NumberFormat::FormatByStyle(double value, NumberStyle style) {
  switch (style) {
    case NumberStyle::Normal:
      return FormatRounded(value, 0);
    case NumberStyle::Comma:
      return FormatComma(value);
    case NumberStyle::CommaGrade:
      return FormatLong(value);
    case NumberStyle::CommaGradeShort:
      return FormatShort(value);
  }
  return eng::ToText(value);
}

std::string NumberFormat::FormatRounded(double value, int digits) {
  return eng::ToText(eng::RoundHalfAwayFromZero(value, digits));
}

std::string NumberFormat::FormatTwoDecimals(double value) { return eng::Format("{0:0.##}", value); }
std::string NumberFormat::FormatOneDecimal(float value) { return eng::Format("{0:0.#}", value); }
std::string NumberFormat::FormatWhole(double value) { return eng::Format("{0:0}", value); }

std::string NumberFormat::LettersShort(double v) {
  // Negative values of any size also take this path. Cutting the fraction first makes 0.4 read
  // "0", where FormatComma alone would give empty text.
  if (v < 10000000) return FormatComma(std::trunc(v));
  for (int i = 1; i < kLetterUnitCount; ++i) {
    // The value lies between bounds i - 1 and i, so it is divided by the lower one: 25,000,000
    // stops at i = 2, is divided by 10,000,000 and reads "2.5a".
    if (v < LetterBound(i)) return eng::Format("{0:0.#}{1}", v / LetterBound(i - 1), LetterUnit(i - 1));
  }
  // Only NaN and positive infinity get here. From i = 102 on the bound overflows to infinity, so a
  // finite value has returned by then.
  eng::Log::Error("단위 오류로 변환실패 : " + eng::ToText(v));
  return eng::ToText(v);
}

std::string NumberFormat::LettersLong(double v) {
  // Same choice of unit as LettersShort, but with three fixed decimals: 25,000,000 reads "2.500a".
  if (v < 10000000) return FormatComma(std::trunc(v));
  for (int i = 1; i < kLetterUnitCount; ++i) {
    if (v < LetterBound(i))
      return eng::ToText(eng::FormatArg(v / LetterBound(i - 1)), "F3") + LetterUnit(i - 1);
  }
  return eng::ToText(v);
}

namespace {
// The largest Korean unit n (with its base b = 10,000^n) that leaves v / b at most 100,000,000.
void KoreanScale(double v, int& n, double& b) {
  n = 0;
  b = 1;
  // Stops at the first unit that fits, which leaves up to two groups of four digits for the
  // callers: 250,000,000 gives n = 1, b = 10,000 and a quotient of 25,000. Values up to
  // 100,000,000, negative ones included, keep n = 0.
  while (v > b * 100000000.0) {
    ++n;
    b *= 10000.0;
  }
}
}  // namespace

std::string NumberFormat::KoreanShort(double v) {
  if (v == 0) return "0";
  int n;
  double b;
  KoreanScale(v, n, b);
  const int64_t c = WholePart(v / b);
  if (c < 10000) return eng::Format("{0}{1}", c, KoreanUnit(n));
  // The lower group is dropped, not rounded: 250,000,000 has c = 25,000 and reads "2억"; 29,999
  // reads "2만".
  return eng::Format("{0}{1}", c / 10000, KoreanUnit(n + 1));
}

std::string NumberFormat::KoreanLong(double v) {
  if (v == 0) return "0";
  int n;
  double b;
  KoreanScale(v, n, b);
  const int64_t d = WholePart(v / b);
  // Splits the quotient into its two groups: for 250,000,000, d = 25,000 gives 2 and r = 5,000, so
  // the text is "2억 5000만". With r = 0, as for 300,000,000, the lower group is left out and it
  // reads "3억".
  const int64_t r = d % 10000;
  if (r != 0 && d >= 10000)
    return eng::Format("{0}{1} {2}{3}", d / 10000, KoreanUnit(n + 1), r, KoreanUnit(n));
  if (d < 10000) return eng::Format("{0}{1}", d, KoreanUnit(n));
  return eng::Format("{0}{1}", d / 10000, KoreanUnit(n + 1));
}

// --- Time texts ---

std::string NumberFormat::FormatClock(int seconds) {
  if (seconds < 3600) return eng::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
  // 3725 seconds give 1, then 125 / 60 = 2, then 5: "1:02:05".
  return eng::Format("{0}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string NumberFormat::FormatMinutes(int minutes) {
  if (minutes >= -59 && minutes <= 59) return std::to_string(minutes) + "분";
  // 125 reads "2시간 5분"; 120 has no remainder and reads "2시간".
  if (minutes % 60 != 0) return eng::Format("{0}시간 {1}분", minutes / 60, minutes % 60);
  return std::to_string(minutes / 60) + "시간";
}

// --- Colour and cost texts ---

std::string NumberFormat::Colorize(const std::string& text, const std::string& hexColor) {
  return "<color=#" + hexColor + ">" + text + "</color>";
}
std::string NumberFormat::Colorize(const std::string& text, eng::Color color) {
  return Colorize(text, color.ToHtmlRGB());
}
std::string NumberFormat::MarkRed(const std::string& text) { return Colorize(text, "CC4C4C"); }

std::string NumberFormat::MarkIfShort(const std::string& text, const ItemAmount& amount) {
  return InventoryManager::Instance().HasEnough(amount) ? text : MarkRed(text);
}

std::string NumberFormat::FormatCost(const ItemAmount& amount, bool isShort, bool withOwned) {
  if (amount == ItemAmount::None) return {};
  auto form = [isShort](double v) { return isShort ? FormatShort(v) : FormatLong(v); };
  std::string text = form(amount.amount);
  // Added before the colouring, so a cost that is not covered turns red together with its held
  // amount.
  if (withOwned) text += " [" + form(amount.GetHeldAmount()) + "]";
  return MarkIfShort(text, amount);
}

// --- Scene helpers ---

void NumberFormat::SetActiveIfChanged(eng::SceneObject* object, bool active) {
  // Missing objects are skipped, so lists given to ShowOnly and ShowFirst may contain null
  // entries.
  if (object && object->activeSelf() != active) object->SetActive(active);
}

void NumberFormat::ShowOnly(const std::vector<eng::SceneObject*>& objects, int index) {
  for (size_t i = 0; i < objects.size(); ++i) SetActiveIfChanged(objects[i], static_cast<int>(i) == index);
}

eng::Vector3 NumberFormat::DirectionFromAngle(float degrees) {
  // Degrees to radians, as std::cos and std::sin expect; 90 degrees points along +z.
  const float a = degrees * 0.017453292f;
  return {std::cos(a), 0.0f, std::sin(a)};
}

// The action is taken by value because the coroutine outlives the call that made it; a reference
// could dangle by the time the wait ends.
eng::Task<> NumberFormat::DelayedCall(eng::Action action, float seconds) {
  const eng::Wait& wait = WaitCache::Instance().WaitSeconds(seconds);
  co_await wait;
  if (action) action();
}

eng::TaskHandle NumberFormat::StartDelayedCall(eng::Component* host, eng::Action action, float seconds) {
  // Checked once, at the start, and null comes first because the next test reads the host.
  if (!host || !host->isActiveAndEnabled()) return {};
  return host->world().Tasks().Start(host, DelayedCall(std::move(action), seconds));
}

}  // namespace game
