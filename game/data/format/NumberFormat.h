#pragma once
// The game's number, time, colour and cost texts, a few small scene helpers and the collection
// operations used all over the game.
// Large numbers: by default up to 9,999,999 in full with thousands separators, above that a number
// below 1,000 and a letter unit ("a" = ten million, each further letter a thousand times more); with
// GameConfig's useKoreanUnits set, the Korean units of ten thousand ("만", "억", "조", ...).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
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

  // --- Collection operations ---
  static constexpr const char* kActionIsNull = "Action is null";
  static constexpr const char* kCollectionIsNull = "Collection is null";
  static constexpr const char* kNumIsOverListCount = "Num is over ListCount";

  // Calls the action with each element in the collection's own order (an array from index 0). A
  // missing action logs kActionIsNull and calls nothing; an exception from the action reaches the
  // caller. The action must not change the collection.
  template <std::ranges::range Range>
  static void ForEach(
      Range&& collection,
      const std::type_identity_t<std::function<void(std::ranges::range_reference_t<Range>)>>& action) {
    if (!action) {
      eng::Log::Error(kActionIsNull);
      return;
    }
    for (auto&& element : collection) action(element);
  }

  // For each element of items, in its order, removes the first equal element of the list, if any (an
  // element named twice removes two). Missing items log kCollectionIsNull and change nothing.
  template <class T, std::ranges::range Range>
  static void RemoveAll(std::vector<T>& list, const Range* items) {
    if (!items) {
      eng::Log::Error(kCollectionIsNull);
      return;
    }
    for (const auto& item : *items) {
      auto it = std::find(list.begin(), list.end(), item);
      if (it != list.end()) list.erase(it);
    }
  }
  template <class T, std::ranges::range Range>
  static void RemoveAll(std::vector<T>& list, const Range& items) {
    RemoveAll(list, &items);
  }

  // Shows the objects of the first n elements and hides the rest. A list shorter than n shows all and
  // logs kNumIsOverListCount. Elements are components (pointers or Refs) or scene objects; empty ones
  // are skipped.
  template <class Element>
  static void ShowFirst(const std::vector<Element>& list, int n) {
    if (static_cast<int64_t>(list.size()) < n) {
      for (const Element& element : list) SetActiveIfChanged(ObjectOf(element), true);
      eng::Log::Error(kNumIsOverListCount);
      return;
    }
    for (size_t i = 0; i < list.size(); ++i)
      SetActiveIfChanged(ObjectOf(list[i]), static_cast<int64_t>(i) < n);
  }

 private:
  template <class Element>
  static eng::SceneObject* ObjectOf(const Element& element) {
    if constexpr (std::is_pointer_v<Element>) {
      using Target = std::remove_cv_t<std::remove_pointer_t<Element>>;
      if (!element) return nullptr;
      if constexpr (std::is_same_v<Target, eng::SceneObject>) {
        return const_cast<eng::SceneObject*>(element);
      } else {
        return &element->gameObject();
      }
    } else {
      auto* target = element.Get();
      return target ? ObjectOf(target) : nullptr;
    }
  }
};

}  // namespace game
