/*
 * Checks the catalogue of supply kinds: lookup by code, names by grade and index, and the equip
 * and owned values that come from one shared table. A code that is not registered leads to a
 * single fallback kind, and a position outside the table gets the fallback's name with values of
 * 0. Callers can therefore use the result of GetKind without a null test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/supply/SupplyCatalogues.h"
#include "game/data/supply/SupplyItemKind.h"

using testing::ElementsAre;

namespace game {
namespace {

TEST(SupplyItemKindTest, TheThreeKindsInRegistrationOrder) {
  eng::TestWorld world;
  const struct {
    int32_t code;
    const std::type_info& type;
    const char* korean;
    const char* english;
    int32_t abilityCode;
    const char* firstName;  // grade 0, index 0
    const char* name43;     // grade 4, index 3
  } kCases[] = {
      {1, typeid(CombatSupplies), "전투용품", "Combats", 87, "쌍안경", "군용조끼"},
      {2, typeid(NecessitySupplyKind), "생활용품", "Necessaries", 86, "휴지", "라디오"},
      {3, typeid(ConsumableSupplies), "소모품", "Consumables", 97, "옥수수", "심장"},
  };
  EXPECT_THAT(SupplyItemKind::GetKindCodes(), ElementsAre(1, 2, 3));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    const SupplyItemKind& kind = SupplyItemKind::GetKind(c.code);
    // The lookup returns a base reference; typeid on it yields the class of the object behind it,
    // so this proves which kind class was registered under the code.
    EXPECT_EQ(typeid(kind), c.type);
    EXPECT_EQ(kind.kindName.korean, c.korean);
    EXPECT_EQ(kind.kindName.english, c.english);
    EXPECT_EQ(kind.kindName.ToString(), c.korean);
    EXPECT_EQ(kind.abilityCode, c.abilityCode);
    EXPECT_EQ(kind.GetItemName(0, 0), c.firstName);
    EXPECT_EQ(kind.GetItemName(4, 3), c.name43);
  }
  EXPECT_EQ(SupplyItemKind::ownedEffectAbilityCode, 85);
}

TEST(SupplyItemKindTest, EveryKindReadsTheSharedValueTable) {
  eng::TestWorld world;
  // Code 4 is not registered and stands for the fallback kind.
  for (int32_t code : {1, 2, 3, 4}) {
    const SupplyItemKind& kind = SupplyItemKind::GetKind(code);
    for (int32_t grade = 0; grade < 5; ++grade) {
      for (int32_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(testing::Message() << "kind=" << code << " grade=" << grade << " index=" << index);
        const int32_t table = SupplyItemKind::effectValues[grade][index];
        // Table values must divide by 5, or the integer division behind the owned value would drop
        // a remainder.
        EXPECT_EQ(table % 5, 0);
        // The owned value is shared, the fallback kind included; only real kinds have equip values.
        EXPECT_EQ(kind.GetOwnedValue(grade, index), table / 5);
        EXPECT_EQ(kind.GetEquipValue(grade, index), code == 4 ? 0 : table);
      }
    }
  }
  // The loop compares against the table itself, so fixed numbers pin its corners: 10000000 / 5 =
  // 2000000 at the top and 10 / 5 = 2 at the bottom.
  EXPECT_EQ(SupplyItemKind::GetKind(1).GetOwnedValue(4, 4), 2000000);
  EXPECT_EQ(SupplyItemKind::GetKind(3).GetEquipValue(4, 4), 10000000);
  EXPECT_EQ(SupplyItemKind::GetKind(4).GetOwnedValue(0, 0), 2);
}

TEST(SupplyItemKindTest, UnregisteredCodesGiveTheFallbackKind) {
  eng::TestWorld world;
  for (int32_t code : {0, 4, -1}) {
    SCOPED_TRACE(code);
    const SupplyItemKind& kind = SupplyItemKind::GetKind(code);
    // Same address, so unknown codes share one object rather than getting a new one per lookup.
    EXPECT_EQ(&kind, &SupplyItemKind::fallbackKind());
    EXPECT_EQ(kind.GetItemName(0, 0), "알수없음");
    EXPECT_EQ(kind.GetItemName(4, 3), "알수없음");
    EXPECT_EQ(kind.GetEquipValue(2, 2), 0);
    EXPECT_EQ(kind.abilityCode, -1);
    EXPECT_EQ(kind.kindName.korean, "이름없음");
    EXPECT_EQ(kind.kindName.english, "UnKnown");
  }
}

TEST(SupplyItemKindTest, PositionsOutsideTheTablesAnswerAsTheFallbackKind) {
  eng::TestWorld world;
  // Grade and index must be tested separately: with rows of five laid end to end, {0, 5} would
  // land on the entry for {1, 0}.
  const struct { int32_t grade, index; } kOutside[] = {{5, 0}, {0, 5}, {-1, 0}, {0, -1}, {5, 5}, {40, 4}};
  for (int32_t code : {1, 2, 3, 4}) {
    const SupplyItemKind& kind = SupplyItemKind::GetKind(code);
    for (const auto& c : kOutside) {
      SCOPED_TRACE(testing::Message() << "kind=" << code << " grade=" << c.grade << " index=" << c.index);
      EXPECT_EQ(kind.GetItemName(c.grade, c.index), "알수없음");
      EXPECT_EQ(kind.GetEquipValue(c.grade, c.index), 0);
      // Inside the table the fallback kind shares the owned values; outside it even those are 0.
      EXPECT_EQ(kind.GetOwnedValue(c.grade, c.index), 0);
    }
  }
}

TEST(SupplyItemKindTest, TheListOfCodesIsTheCallers) {
  eng::TestWorld world;
  std::vector<int32_t> codes = SupplyItemKind::GetKindCodes();
  // Editing this vector must neither register 9 nor remove code 1 from the catalogue.
  codes.push_back(9);
  codes[0] = 7;
  EXPECT_THAT(SupplyItemKind::GetKindCodes(), ElementsAre(1, 2, 3));
  EXPECT_EQ(&SupplyItemKind::GetKind(9), &SupplyItemKind::fallbackKind());
}

TEST(SupplyItemKindTest, NameTablesHoldTwentyFiveDistinctNames) {
  eng::TestWorld world;
  for (int32_t code : {1, 2, 3}) {
    SCOPED_TRACE(code);
    const SupplyItemKind& kind = SupplyItemKind::GetKind(code);
    std::vector<std::string> names;
    for (int32_t grade = 0; grade < 5; ++grade)
      for (int32_t index = 0; index < 5; ++index) names.push_back(kind.GetItemName(grade, index));
    std::sort(names.begin(), names.end());
    // std::unique only drops neighbouring duplicates, hence the sort. Getting end() back means
    // nothing was dropped, so the list is still whole for the count below.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(std::count(names.begin(), names.end(), "알수없음"), 0);
  }
  // Distinct names could still sit in the wrong place; these literals tie a few to their grade and
  // index.
  EXPECT_EQ(SupplyItemKind::GetKind(2).GetItemName(4, 0), "GPS");
  EXPECT_EQ(SupplyItemKind::GetKind(1).GetItemName(1, 4), "탄약상자");
  EXPECT_EQ(SupplyItemKind::GetKind(3).GetItemName(1, 4), "토마토통조림");
}

}  // namespace
}  // namespace game
