#pragma once
// The game's number, time, colour and cost texts, and a few small scene helpers.
// Large numbers: by default up to 9,999,999 in full with thousands separators, above that a number
// below 1,000 and a letter unit ("a" = ten million, each further letter a thousand times more); with
// GameConfig's useKoreanUnits set, the Korean units of ten thousand ("만", "억", "조", ...).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/event/Callback.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

namespace game {

class ItemAmount;

enum class NumberStyle { Normal = 0, Comma = 1, CommaGrade = 2, CommaGradeShort = 3 };
std::string EnumName(NumberStyle style);

class NumberFormat {
 public:
  // --- Number texts ---
  // "0" for zero, otherwise "{0:#,###}" (so a fraction that rounds to 0 gives the empty text).
  static std::string FormatComma(int32_t value);
  static std::string FormatComma(double value);
  static std::string FormatShort(int32_t value);
  static std::string FormatShort(double value);
  static std::string FormatLong(int32_t value);
  static std::string FormatLong(uint64_t value);
  static std::string FormatLong(double value);
  static std::string FormatByStyle(double value, NumberStyle style);
  // Halves away from zero, then the default text of the double.
  static std::string FormatRounded(double value, int digits);
  static std::string FormatTwoDecimals(double value);
  static std::string FormatOneDecimal(float value);
  static std::string FormatWhole(double value);

  // The four large-number forms behind FormatShort and FormatLong.
  static std::string LettersShort(double value);
  static std::string LettersLong(double value);
  static std::string KoreanShort(double value);
  static std::string KoreanLong(double value);
  // The unit of 10^(4 index); "-" past the table.
  static std::string KoreanUnit(int index);
  // The unit of 10^(3 index + 4) for index >= 1; index 0 is empty; "" past the table.
  static std::string LetterUnit(int index);
  static constexpr int kKoreanUnitCount = 37;
  static constexpr int kLetterUnitCount = 131;

  // --- Time texts ---
  // "{0:00}:{1:00}" below an hour, "{0}:{1:00}:{2:00}" from an hour on.
  static std::string FormatClock(int seconds);
  // "N분" from -59 to 59, "{0}시간 {1}분", or "N시간" on whole hours.
  static std::string FormatMinutes(int minutes);

  // --- Colour and cost texts ---
  static std::string Colorize(const std::string& text, const std::string& hexColor);
  static std::string Colorize(const std::string& text, eng::Color color);
  static std::string MarkRed(const std::string& text);
  // Unchanged when the wallet holds the amount, otherwise red.
  static std::string MarkIfShort(const std::string& text, const ItemAmount& amount);
  // Empty for ItemAmount::None; the amount (short or long form), with " [held]" when asked; red when
  // the wallet does not hold it.
  static std::string FormatCost(const ItemAmount& amount, bool isShort, bool withOwned);

  // --- Scene helpers ---
  static void SetActiveIfChanged(eng::SceneObject* object, bool active);
  // The object at index active, all others inactive (an index outside the list hides them all).
  static void ShowOnly(const std::vector<eng::SceneObject*>& objects, int index);
  // (cos a, 0, sin a) for a in degrees.
  static eng::Vector3 DirectionFromAngle(float degrees);
  // Waits the seconds of game time (a shared wait), then calls the action if there is one.
  static eng::Task<> DelayedCall(eng::Action action, float seconds);
  // Runs DelayedCall on the host when it is active and enabled; otherwise an empty handle and the
  // action never runs.
  static eng::TaskHandle StartDelayedCall(eng::Component* host, eng::Action action, float seconds);
};

}  // namespace game
