/*
 * Exercises a set of static helpers, most of them turning numbers, durations and costs into
 * display text. Two unit systems exist, letters and Korean units, and a switch in the game
 * configuration decides which one the general short and long forms use. The remaining helpers show
 * and hide scene objects, start delayed calls and walk or trim collections. Bad input is expected
 * to end in a fallback text, a log line or no action, while an exception from a caller's action
 * passes through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"

namespace game {
namespace {

struct NumberFormatTest : testing::Test {
  eng::TestWorld world;
};

TEST_F(NumberFormatTest, CommaForm) {
  // Halves round away from zero, so 1234.5 gives 1,235 and -1234.5 gives -1,235.
  const struct {
    double v;
    const char* want;
  } kCases[] = {
      {0, "0"},  {1234567, "1,234,567"}, {1234.5, "1,235"}, {-1234.5, "-1,235"}, {999.4, "999"},
      {0.4, ""},  // rounds to 0 without being 0
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(NumberFormat::FormatComma(c.v), c.want);
  }
  EXPECT_EQ(NumberFormat::FormatComma(0), "0");
  EXPECT_EQ(NumberFormat::FormatComma(-1234567), "-1,234,567");
}

TEST_F(NumberFormatTest, LetterUnits) {
  // Letter n stands for 10^(3n+4): a is 10^7, b is 10^10, A (27) is 10^85 and aa (53) is 10^163.
  // Values below 10^7 and negative ones stay plain, with the fraction cut off and not rounded. The
  // unit is picked before rounding, so 9999999999 is 999.9999999a and prints as 1000a instead of
  // moving on to 1b.
  const struct {
    double v;
    const char* shortForm;
    const char* longForm;
  } kCases[] = {
      {0, "0", "0"},
      {0.7, "0", "0"},
      {9999999.9, "9,999,999", "9,999,999"},
      {-2.5e12, "-2,500,000,000,000", "-2,500,000,000,000"},
      {10000000, "1a", "1.000a"},
      {12345678, "1.2a", "1.235a"},
      {9999999999, "1000a", "1000.000a"},
      {10000000000, "1b", "1.000b"},
      {1.5e15, "150c", "150.000c"},
      {1e86, "10A", "10.000A"},
      {2.5e160, "2.5Z", "2.500Z"},
      {2.5e164, "25aa", "25.000aa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(NumberFormat::LettersShort(c.v), c.shortForm);
    EXPECT_EQ(NumberFormat::LettersLong(c.v), c.longForm);
    EXPECT_EQ(NumberFormat::FormatShort(c.v), c.shortForm);  // the default style
    EXPECT_EQ(NumberFormat::FormatLong(c.v), c.longForm);
  }
  // Units 1 to 26 are lower case, 27 to 52 upper case, and pairs start at 53. Unit 130 is 77 after
  // aa, and 77 = 2 * 26 + 25 gives c and z.
  EXPECT_EQ(NumberFormat::LetterUnit(1), "a");
  EXPECT_EQ(NumberFormat::LetterUnit(26), "z");
  EXPECT_EQ(NumberFormat::LetterUnit(27), "A");
  EXPECT_EQ(NumberFormat::LetterUnit(53), "aa");
  EXPECT_EQ(NumberFormat::LetterUnit(130), "cz");
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(NumberFormatTest, NumbersPastTheLetterTableAreWrittenPlainWithALog) {
  // The largest finite double, about 1.8e308, needs only unit 101, so infinity is used to get past
  // the table.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(NumberFormat::LettersShort(inf), "Infinity");
  EXPECT_EQ(world.log().Count("단위 오류로 변환실패 : Infinity"), 1);
  EXPECT_EQ(NumberFormat::LettersLong(inf), "Infinity");
  EXPECT_EQ(world.log().Count("단위 오류로 변환실패"), 1);  // the long form does not log
  EXPECT_EQ(NumberFormat::LettersShort(std::nan("")), "NaN");
}

TEST_F(NumberFormatTest, KoreanUnitsAreBehindTheSwitch) {
  // Units step by 10^4, and a value must exceed 10^8 to move from 만 to 억: 100000000 is still
  // 10000만, 100000001 is 1억. The short form keeps the leading group, the long form the two
  // highest: 123456789 splits into 1, 2345 and 6789, and the last is dropped. A second group of
  // zero is left out.
  const struct {
    double v;
    const char* shortForm;
    const char* longForm;
  } kCases[] = {
      {0, "0", "0"},
      {5000, "5000", "5000"},
      {9999, "9999", "9999"},
      {12345, "1만", "1만 2345"},
      {99999999, "9999만", "9999만 9999"},
      {100000000, "10000만", "10000만"},
      {100000001, "1억", "1억"},
      {123456789, "1억", "1억 2345만"},
      {1.5e15, "1500조", "1500조"},
  };
  // Read before the switch is set, to show that the same call gives letters by default.
  EXPECT_EQ(NumberFormat::FormatShort(123456789.0), "12.3a");
  GameConfig::Get().useKoreanUnits = true;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(NumberFormat::KoreanShort(c.v), c.shortForm);
    EXPECT_EQ(NumberFormat::KoreanLong(c.v), c.longForm);
    EXPECT_EQ(NumberFormat::FormatShort(c.v), c.shortForm);
    EXPECT_EQ(NumberFormat::FormatLong(c.v), c.longForm);
  }
  EXPECT_EQ(NumberFormat::FormatLong(int32_t{123456789}), "1억 2345만");
  EXPECT_EQ(NumberFormat::FormatLong(uint64_t{123456789}), "1억 2345만");
  // Units 1 to 18 have their own sign, 19 to 36 repeat them behind 만, and from 37 on a dash stands
  // in. 1e300 is 10^(4 * 75), so it asks for unit 75 and prints 1-.
  EXPECT_EQ(NumberFormat::KoreanUnit(0), "");
  EXPECT_EQ(NumberFormat::KoreanUnit(18), "겁");
  EXPECT_EQ(NumberFormat::KoreanUnit(19), "만만");
  EXPECT_EQ(NumberFormat::KoreanUnit(36), "만겁");
  EXPECT_EQ(NumberFormat::KoreanUnit(37), "-");
  EXPECT_EQ(NumberFormat::KoreanShort(1e300), "1-");  // past the table, no failure
}

TEST_F(NumberFormatTest, StylesAndSmallForms) {
  // Normal rounds halves away from zero and switches to exponent form for 1.5e15. The two grade
  // styles match the long and short letter forms. A style value outside the enum falls back to the
  // plain number, unrounded.
  const struct {
    double v;
    NumberStyle style;
    const char* want;
  } kCases[] = {
      {2.5, NumberStyle::Normal, "3"},
      {-2.5, NumberStyle::Normal, "-3"},
      {1.5e15, NumberStyle::Normal, "1.5E+15"},
      {0, NumberStyle::Comma, "0"},
      {1234567, NumberStyle::Comma, "1,234,567"},
      {12345678, NumberStyle::CommaGrade, "1.235a"},
      {12345678, NumberStyle::CommaGradeShort, "1.2a"},
      {2.5, static_cast<NumberStyle>(9), "2.5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(NumberFormat::FormatByStyle(c.v, c.style), c.want);
  }
  // 1.25 and 0.25 are exact in binary, so these are true ties and show rounding away from zero;
  // rounding to even would give 1.2 and 0.2. Trailing zeros are dropped.
  EXPECT_EQ(NumberFormat::FormatRounded(1.25, 1), "1.3");
  EXPECT_EQ(NumberFormat::FormatTwoDecimals(3.14159), "3.14");
  EXPECT_EQ(NumberFormat::FormatTwoDecimals(3), "3");
  EXPECT_EQ(NumberFormat::FormatOneDecimal(0.25f), "0.3");
  EXPECT_EQ(NumberFormat::FormatOneDecimal(0.0f), "0");
  EXPECT_EQ(NumberFormat::FormatWhole(2.5), "3");
}

TEST_F(NumberFormatTest, ClockAndMinuteTexts) {
  // Hours appear from 3600 seconds on, without padding, and do not roll over into days: 90061 = 25
  // * 3600 + 61 gives 25:01:01.
  const struct {
    int s;
    const char* want;
  } kClock[] = {
      {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "1:00:00"}, {90061, "25:01:01"},
  };
  for (const auto& c : kClock) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(NumberFormat::FormatClock(c.s), c.want);
  }
  // A part that is zero is left out unless the whole is zero. Both parts carry the sign: -90
  // splits into -1 hour and -30 minutes.
  const struct {
    int m;
    const char* want;
  } kMinutes[] = {
      {0, "0분"},         {59, "59분"},   {-59, "-59분"},        {60, "1시간"},
      {90, "1시간 30분"}, {120, "2시간"}, {-90, "-1시간 -30분"},
  };
  for (const auto& c : kMinutes) {
    SCOPED_TRACE(c.m);
    EXPECT_EQ(NumberFormat::FormatMinutes(c.m), c.want);
  }
}

TEST_F(NumberFormatTest, ColourAndCostTexts) {
  EXPECT_EQ(NumberFormat::Colorize("a", "FFFFFF"), "<color=#FFFFFF>a</color>");
  // 0.5 * 255 is 127.5, which rounds up to 128, written 80. Alpha does not appear in the tag.
  EXPECT_EQ(NumberFormat::Colorize("a", eng::Color(1, 0.5f, 0, 1)), "<color=#FF8000>a</color>");
  EXPECT_EQ(NumberFormat::MarkRed("7"), "<color=#CC4C4C>7</color>");

  // The player owns 500 of item 3, the amount the costs below are measured against.
  InventoryManager::Instance().Insert(ItemAmount(3, 500, false));
  // A cost above the owned amount is wrapped in red together with its bracketed stock. isShort
  // picks the one-decimal letter form, withOwned adds the stock. None gives an empty text even
  // when the stock is asked for.
  const struct {
    ItemAmount amount;
    bool isShort;
    bool withOwned;
    const char* want;
  } kCases[] = {
      {ItemAmount::None, false, true, ""},
      {ItemAmount(3, 200, false), false, false, "200"},
      {ItemAmount(3, 200, false), true, true, "200 [500]"},
      {ItemAmount(3, 20000000, false), true, true, "<color=#CC4C4C>2a [500]</color>"},
      {ItemAmount(3, 12345678, false), false, false, "<color=#CC4C4C>1.235a</color>"},
      {ItemAmount(0, 1, false), true, true, "<color=#CC4C4C>1 [0]</color>"},
      {ItemAmount(-1, -1, true), false, false, "<color=#CC4C4C>-1</color>"},  // not None
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(NumberFormat::FormatCost(c.amount, c.isShort, c.withOwned), c.want);
  }
  // Owning exactly the cost is enough; one more is short.
  EXPECT_EQ(NumberFormat::MarkIfShort("x", ItemAmount(3, 500, false)), "x");
  EXPECT_EQ(NumberFormat::MarkIfShort("x", ItemAmount(3, 501, false)), "<color=#CC4C4C>x</color>");
}

TEST_F(NumberFormatTest, SceneHelpers) {
  std::vector<eng::SceneObject*> group;
  for (int i = 0; i < 3; ++i) group.push_back(&world.Spawn("o" + std::to_string(i)));
  NumberFormat::ShowOnly(group, 1);
  EXPECT_FALSE(group[0]->activeSelf());
  EXPECT_TRUE(group[1]->activeSelf());
  EXPECT_FALSE(group[2]->activeSelf());
  // Index -1 matches no element, so it hides the whole group.
  NumberFormat::ShowOnly(group, -1);
  for (auto* o : group) EXPECT_FALSE(o->activeSelf());
  NumberFormat::SetActiveIfChanged(group[0], true);
  NumberFormat::SetActiveIfChanged(nullptr, true);
  EXPECT_TRUE(group[0]->activeSelf());

  // The angle is in degrees and turns in the x-z plane: 0 points along x, 90 along z. The cosine
  // of 90 degrees is not exactly 0 in floating point, hence the tolerance.
  const eng::Vector3 d = NumberFormat::DirectionFromAngle(90);
  EXPECT_NEAR(d.x, 0, 1e-6);
  EXPECT_EQ(d.y, 0);
  EXPECT_NEAR(d.z, 1, 1e-6);
  EXPECT_EQ(NumberFormat::DirectionFromAngle(0), eng::Vector3(1, 0, 0));
}

// Minimal component that counts its calls. It serves as host for the delayed calls and as list
// element for ShowFirst.
class Host : public eng::Component {
  ENG_COMPONENT(Host)

 public:
  int calls = 0;
  void Call() { ++calls; }
};

TEST_F(NumberFormatTest, DelayedCallsRunOnlyOnAnActiveEnabledHost) {
  auto& host = world.Spawn("host").AddComponent<Host>();
  auto& idle = world.Spawn("idle").AddComponent<Host>();
  auto& off = world.Spawn("off").AddComponent<Host>();
  // Two separate ways to be unable to run: an inactive object and a disabled component. Either one
  // is refused with an empty handle.
  idle.gameObject().SetActive(false);
  off.SetEnabled(false);
  EXPECT_TRUE(NumberFormat::StartDelayedCall(&idle, eng::Bind<&Host::Call>(&idle), 0.25f).IsEmpty());
  EXPECT_TRUE(NumberFormat::StartDelayedCall(&off, eng::Bind<&Host::Call>(&off), 0.25f).IsEmpty());
  EXPECT_TRUE(NumberFormat::StartDelayedCall(nullptr, {}, 0.25f).IsEmpty());
  eng::TaskHandle running = NumberFormat::StartDelayedCall(&host, eng::Bind<&Host::Call>(&host), 0.25f);
  EXPECT_FALSE(running.IsEmpty());
  EXPECT_FALSE(NumberFormat::StartDelayedCall(&host, {}, 0.25f).IsEmpty());  // no action: waits only
  // A power of two, so the steps add up without rounding error: 7 frames make 0.21875 s, and the
  // 8th reaches 0.25 s exactly.
  constexpr double kStep = 1.0 / 32;
  world.RunFrames(7, kStep);
  EXPECT_EQ(host.calls, 0);
  world.RunFrames(1, kStep);
  EXPECT_EQ(host.calls, 1);
  // Refused calls are not kept for later: 40 more frames, 1.25 s, with both hosts usable again
  // bring no call.
  idle.gameObject().SetActive(true);
  off.SetEnabled(true);
  world.RunFrames(40, kStep);
  EXPECT_EQ(idle.calls, 0);
  EXPECT_EQ(off.calls, 0);
}

TEST_F(NumberFormatTest, ForEachWalksInTheCollectionsOrder) {
  std::vector<int> seen;
  const std::list<int> list{3, 1, 2};
  NumberFormat::ForEach(list, [&seen](const int& v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
  seen.clear();
  int array[] = {7, 8, 9};
  // The element arrives by reference, so the action can change the array itself: 9 becomes 90.
  NumberFormat::ForEach(array, [&seen](int& v) {
    seen.push_back(v);
    v *= 10;
  });
  EXPECT_EQ(seen, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(array[2], 90);
  std::map<std::string, int> map{{"b", 2}, {"a", 1}};
  std::string keys;
  // A map is walked by key, so b and a come out as ab whatever the insertion order.
  NumberFormat::ForEach(map, [&keys](const std::pair<const std::string, int>& e) { keys += e.first; });
  EXPECT_EQ(keys, "ab");

  // Nothing to walk: no call and no log line.
  int calls = 0;
  NumberFormat::ForEach(std::vector<int>{}, [&calls](int) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(world.log().Records().empty());

  // A missing action: logged, nothing called.
  NumberFormat::ForEach(list, nullptr);
  // An empty std::function counts as missing just like nullptr, which makes two log lines in
  // total.
  std::function<void(std::array<int, 2>::reference)> none;
  std::array<int, 2> pair{1, 2};
  NumberFormat::ForEach(pair, none);
  EXPECT_EQ(world.log().Count("Action is null"), 2);

  // An action that fails stops the walk and reaches the caller.
  seen.clear();
  // The list is 3, 1, 2: 3 is recorded, 1 throws, and 2 is not reached.
  EXPECT_THROW(NumberFormat::ForEach(list,
                                     [&seen](int v) {
                                       if (v == 1) throw std::runtime_error("stop");
                                       seen.push_back(v);
                                     }),
               std::runtime_error);
  EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST_F(NumberFormatTest, RemoveAllTakesOneEqualElementPerMention) {
  // Each mention takes out the first equal element that is left, and the others keep their order.
  // From 1, 2, 3 the items 4, 1, 1 remove a single 1, as the 4 and the second 1 find no match.
  const struct {
    std::vector<int> list;
    std::vector<int> items;
    std::vector<int> want;
  } kCases[] = {
      {{1, 2, 3, 2}, {2, 2}, {1, 3}},
      {{1, 2, 3, 2}, {2}, {1, 3, 2}},
      {{1, 2, 3, 2}, {}, {1, 2, 3, 2}},
      {{1, 2, 3}, {4, 1, 1}, {2, 3}},
      {{}, {1}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.list) + " - " + testing::PrintToString(c.items));
    std::vector<int> list = c.list;
    NumberFormat::RemoveAll(list, c.items);
    EXPECT_EQ(list, c.want);
  }
  std::vector<std::string> names{"a", "b"};
  // The two collections may be of different container types.
  const std::list<std::string> gone{"b"};
  NumberFormat::RemoveAll(names, gone);
  EXPECT_EQ(names, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(world.log().Records().empty());

  std::vector<int> list{1, 2};
  // A null collection is logged and leaves the list as it was.
  const std::vector<int>* missing = nullptr;
  NumberFormat::RemoveAll(list, missing);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  EXPECT_TRUE(world.log().Contains("Collection is null"));
}

TEST_F(NumberFormatTest, ShowFirstShowsTheFirstElementsObjects) {
  std::vector<Host*> slots;
  for (int i = 0; i < 4; ++i) slots.push_back(&world.Spawn("slot" + std::to_string(i)).AddComponent<Host>());
  // One digit per slot, 1 for active, so a whole state compares as text.
  auto shown = [&slots] {
    std::string text;
    for (Host* slot : slots) text += slot->gameObject().activeSelf() ? '1' : '0';
    return text;
  };
  // The cases run on the same slots without a reset, so the order makes slots switch both ways:
  // from 2 to 0 hides, from 0 to 4 shows.
  const struct {
    int n;
    const char* want;
  } kCases[] = {{2, "1100"}, {0, "0000"}, {4, "1111"}, {1, "1000"}, {3, "1110"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.n);
    NumberFormat::ShowFirst(slots, c.n);
    EXPECT_EQ(shown(), c.want);
  }
  EXPECT_TRUE(world.log().Records().empty());

  // More than the list holds: all shown, nothing hidden, logged.
  NumberFormat::ShowFirst(slots, 1);
  // Only one slot is visible before this call, so 1111 proves the others were switched on.
  NumberFormat::ShowFirst(slots, 5);
  EXPECT_EQ(shown(), "1111");
  EXPECT_TRUE(world.log().Contains("Num is over ListCount"));

  // Handles and scene objects work the same; empty entries are passed over.
  std::vector<eng::Ref<Host>> refs{slots[0], nullptr, slots[2]};
  // Slot 2 is hidden as the later entry of refs. Slots 1 and 3 are not in that list and stay
  // visible, hence 1101.
  NumberFormat::ShowFirst(refs, 1);
  EXPECT_EQ(shown(), "1101");
  std::vector<eng::SceneObject*> objects{&slots[3]->gameObject(), nullptr};
  NumberFormat::ShowFirst(objects, 0);
  EXPECT_EQ(shown(), "1100");
}

}  // namespace
}  // namespace game
