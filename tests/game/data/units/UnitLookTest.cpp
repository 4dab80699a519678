/*
 * Checks how a comma-separated look text becomes a UnitLook, and what the built-in default look
 * holds. A text starts with a name; a key with a colon then opens a list, and bare numbers after
 * it join that list until the next key. Parse answers whether the text was accepted, and a bad
 * item inside an accepted text costs only that item and an error in the log. Each table row runs
 * with its own world and a new UnitLook, so no fields carry over between rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/testing/TestWorld.h"
#include "game/data/units/UnitLook.h"

namespace game {
namespace {

using List = std::optional<std::vector<int32_t>>;

// Gives an optional that holds a list, so L({0}) means a list was read, while {} in a table row
// means no list at all.
List L(std::initializer_list<int32_t> numbers) { return std::vector<int32_t>(numbers); }

TEST(UnitLookTest, ParsesLookTexts) {
  const struct {
    const char* text;
    bool accepted;
    const char* name;
    // A key whose numbers all fail leaves its list absent, not empty: body:a gives {}, body:a,3
    // gives L({3}). Numbers after an unknown key are dropped, so the 5 in tail:4,5 does not join
    // head.
    List headBasic, headExtra, body, head;
    const char* log;  // a logged error, or null for none
  } kCases[] = {
      {"SniperRifle,body:0,1,head:11", true, "SniperRifle", {}, {}, L({0, 1}), L({11}), nullptr},
      {"SniperRifle,headBasic:3,body:2,head:2", true, "SniperRifle", L({3}), {}, L({2}), L({2}), nullptr},
      {"Main,headBasic:3,headExtra:0,body:0,6,head:1", true, "Main", L({3}), L({0}), L({0, 6}), L({1}),
       nullptr},
      // Spaces around items, keys and numbers are ignored once the text is accepted.
      {"Main ,headBasic : 3 ,body:0, 6 ,head:1 ", true, "Main", L({3}), {}, L({0, 6}), L({1}), nullptr},
      // "headBasic" begins with "head".
      {"AssaultRifle,headBasic:2,body:5", true, "AssaultRifle", L({2}), {}, L({5}), {}, nullptr},
      // Refused: no item begins with "body:", or none with "head"; items are checked as they stand.
      {"SniperRifle,head:1",
       false,
       "",
       {},
       {},
       {},
       {},
       "들어온 데이터가 유효하지않음 데이터 : SniperRifle,head:1"},
      {"SniperRifle,body:1",
       false,
       "",
       {},
       {},
       {},
       {},
       "들어온 데이터가 유효하지않음 데이터 : SniperRifle,body:1"},
      {"SniperRifle, body:1,head:2", false, "", {}, {}, {}, {}, "들어온 데이터가 유효하지않음 데이터 : "},
      // Unreadable items are logged and skipped.
      {"SniperRifle,body:a,head:1", true, "SniperRifle", {}, {}, {}, L({1}), "Failed to parse value: a"},
      {"SniperRifle,body:a,3,head:1",
       true,
       "SniperRifle",
       {},
       {},
       L({3}),
       L({1}),
       "Failed to parse value: a"},
      {"SniperRifle,body:0,head:x,7",
       true,
       "SniperRifle",
       {},
       {},
       L({0}),
       L({7}),
       "Failed to parse value: x"},
      {"SniperRifle,body:,head:1", true, "SniperRifle", {}, {}, {}, L({1}), "Failed to parse value: "},
      {"SniperRifle,5,body:0,head:1",
       true,
       "SniperRifle",
       {},
       {},
       L({0}),
       L({1}),
       "No valid key found for value: 5"},
      {"SniperRifle,body:0,head:1,tail:4,5",
       true,
       "SniperRifle",
       {},
       {},
       L({0}),
       L({1}),
       "Unknown look key: tail"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    eng::TestWorld world;
    UnitLook look;
    EXPECT_EQ(look.Parse(c.text, 3, 11), c.accepted);
    EXPECT_EQ(look.modelIndex, 11);  // set even when the text is refused
    EXPECT_EQ(look.name, c.name);
    // A refused text leaves the grade at 0 instead of the 3 passed in.
    EXPECT_EQ(look.grade, c.accepted ? 3 : 0);
    EXPECT_EQ(look.headBasic, c.headBasic);
    EXPECT_EQ(look.headExtra, c.headExtra);
    EXPECT_EQ(look.body, c.body);
    EXPECT_EQ(look.head, c.head);
    // A row with an error text asks only that this error is among those logged; a null row demands
    // that none was.
    if (c.log)
      EXPECT_TRUE(world.log().Contains(c.log));
    else
      EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
  }
}

TEST(UnitLookTest, DefaultLook) {
  const UnitLook& look = UnitLook::DefaultLook();
  EXPECT_EQ(look.name, "Unknown9999");
  EXPECT_EQ(look.grade, -10);
  EXPECT_EQ(look.modelIndex, -1);
  EXPECT_EQ(look.headBasic, L({3}));
  EXPECT_EQ(look.headExtra, L({0}));
  EXPECT_EQ(look.body, L({0, 3}));
  EXPECT_EQ(look.head, L({8}));
}

}  // namespace
}  // namespace game
