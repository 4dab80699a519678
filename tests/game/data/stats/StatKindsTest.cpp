/*
 * Checks the registered stat kinds: their number, their unique codes and the values they share,
 * then names and percent flags. Codes have gaps, so a kind is found through its code and not
 * through its position in the list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/stats/StatKinds.h"

namespace game {
namespace {

struct StatKindsTest : testing::Test {
  eng::TestWorld world;
};

TEST_F(StatKindsTest, FiftyEightKindsWithUniqueCodesAreRegistered) {
  const auto& kinds = StatKinds::Get().kinds();
  ASSERT_EQ(kinds.size(), 58u);
  std::set<int32_t> codes;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(testing::Message() << "code " << kind->code);
    // The second member of the result is false when the code was already in the set, which exposes
    // a duplicate.
    EXPECT_TRUE(codes.insert(kind->code).second);
    EXPECT_EQ(CodeDefinitionRegistry::Find(kind->code), kind);
    EXPECT_EQ(kind->minValue, 0.0);
    EXPECT_EQ(kind->maxValue, 1.7976931348623157e308);
    EXPECT_EQ(kind->description, "");
    EXPECT_EQ(kind->atlasCode, 0);
    EXPECT_EQ(kind->spriteName, "");
  }
  // The registry holds these kinds and no other definitions here. With 58 codes between 1 and 97,
  // the range cannot be full.
  EXPECT_EQ(CodeDefinitionRegistry::Get().definitionsByCode.size(), 58u);
  EXPECT_EQ(*codes.begin(), 1);
  EXPECT_EQ(*codes.rbegin(), 97);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(StatKindsTest, NamesAndPercentFlags) {
  const struct {
    int32_t code;
    const char* name;
    bool percent;
  } kCases[] = {
      {1, "공격력", false},
      {2, "공격력 증가", true},
      {8, "명중률", true},
      {18, "체력 레이어", false},
      {19, "마나", false},
      {26, "더블샷 확률", true},
      {60, "공격속도", false},
      {65, "공격딜레이", false},
      {66, "폭발범위증가", true},
      {93, "부스트 지속 시간 증가", true},
      {97, "소울스톤 획득 증가", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    auto kind = StatKinds::Find(c.code);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->name, c.name);
    EXPECT_EQ(kind->isPercent, c.percent);
  }
  // Exactly thirteen plain-amount kinds.
  std::set<int32_t> plain;
  for (const auto& kind : StatKinds::Get().kinds())
    if (!kind->isPercent) plain.insert(kind->code);
  // The whole set is compared, so a changed flag on any kind fails here even if the table above
  // does not list it.
  EXPECT_EQ(plain, (std::set<int32_t>{1, 7, 14, 16, 18, 19, 21, 23, 60, 61, 62, 64, 65}));
  // Code 5 lies in a gap and 999 beyond the last code; both give null, which callers must expect.
  EXPECT_EQ(StatKinds::Find(5), nullptr);
  EXPECT_EQ(StatKinds::Find(999), nullptr);
}

}  // namespace
}  // namespace game
