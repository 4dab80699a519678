#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <set>

#include "engine/testing/TestWorld.h"
#include "game/data/core/RandomUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace game {
namespace {

// Raw values of the generator that give a float draw t in [0, 1]: t = (raw >> 9) / (2^23 - 1).
constexpr uint32_t kLowest = 0;
constexpr uint32_t kHighest = 0xFFFFFFFF;
constexpr uint32_t kMiddle = 0x80000000;

class RandomUtilTest : public ::testing::Test {
 protected:
  eng::Random& random() { return world->Random(); }
  eng::TestWorld world;
};

TEST_F(RandomUtilTest, RollPercentDrawsOnlyBetweenTheBounds) {
  const struct {
    float percent;
    bool draws;
  } kCases[] = {{0, false},     {-5, false}, {100, false}, {250, false},
                {0.001f, true}, {50, true},  {99.9f, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.percent);
    const uint64_t before = random().DrawCount();
    const bool hit = RandomUtil::RollPercent(c.percent);
    EXPECT_EQ(random().DrawCount() - before, c.draws ? 1u : 0u);
    if (!c.draws) {
      EXPECT_EQ(hit, c.percent >= 100);
    }
  }
  // Success is percent > r, r in [0, 100] with both ends possible.
  random().Script({kLowest, kHighest, kMiddle, kMiddle});
  EXPECT_TRUE(RandomUtil::RollPercent(0.5f));    // r = 0
  EXPECT_FALSE(RandomUtil::RollPercent(99.5f));  // r = 100
  EXPECT_TRUE(RandomUtil::RollPercent(50.1f));   // r just above 50
  EXPECT_FALSE(RandomUtil::RollPercent(49.9f));
}

TEST_F(RandomUtilTest, PickWeightedIndexTakesTheFirstRunningSumAboveTheDraw) {
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomUtil::PickWeightedIndex({0, 0, 5}), 2);
  EXPECT_EQ(RandomUtil::PickWeightedIndex({0, 0}), 0);
  EXPECT_EQ(RandomUtil::PickWeightedIndex(std::span<const float>()), 0);

  // The draw is inclusive: r equal to the total belongs to no entry, so index 0.
  random().Script({kHighest, kLowest, kMiddle});
  EXPECT_EQ(RandomUtil::PickWeightedIndex({1, 3}), 0);     // r = 4
  EXPECT_EQ(RandomUtil::PickWeightedIndex({0, 1, 3}), 1);  // r = 0: a zero weight is skipped
  EXPECT_EQ(RandomUtil::PickWeightedIndex({1, 1}), 1);  // r just above 1: a boundary goes to the later entry

  int ones = 0;
  for (int i = 0; i < 4000; ++i) ones += RandomUtil::PickWeightedIndex({1, 3}) == 1;
  EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);
}

TEST_F(RandomUtilTest, PickOneGivesTheDefaultForNothingAndAnyElementOtherwise) {
  EXPECT_EQ(RandomUtil::PickOne(std::vector<int>{}), 0);
  EXPECT_EQ(RandomUtil::PickOne(std::vector<const char*>{}), nullptr);
  const uint64_t before = random().DrawCount();
  RandomUtil::PickOne(std::vector<int>{});
  EXPECT_EQ(random().DrawCount(), before);

  random().Script({kLowest, kHighest});
  const std::list<std::string> tips = {"a", "b", "c"};
  EXPECT_EQ(RandomUtil::PickOne(tips), "a");
  EXPECT_EQ(RandomUtil::PickOne(tips), "c");
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomUtil::PickOne(std::vector<int>{4, 5, 6}));
  EXPECT_THAT(seen, ElementsAre(4, 5, 6));
}

TEST_F(RandomUtilTest, PickDistinctDrawsDifferentElementsInDrawOrder) {
  EXPECT_THAT(RandomUtil::PickDistinct(std::vector<int>{1, 2, 3}, 0), IsEmpty());
  const auto all = RandomUtil::PickDistinct(std::vector<int>{1, 2, 3}, 3);
  EXPECT_THAT(all, UnorderedElementsAre(1, 2, 3));

  // Draw order: index 2, then 2 again (not added), then 0.
  random().Script({kMiddle, kMiddle, kLowest});
  EXPECT_THAT(RandomUtil::PickDistinct(std::vector<int>{7, 8, 9, 10}, 2), ElementsAre(9, 7));
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(RandomUtilTest, PickDistinctReportsTooFewAndDuplicateElements) {
  EXPECT_THAT(RandomUtil::PickDistinct(std::vector<int>{1, 2, 3}, 5), ElementsAre(1, 2, 3));
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Error),
              ElementsAre("뽑으려는 수가 컬렉션의 크기보다 큽니다."));

  world.log().Clear();
  const auto two = RandomUtil::PickDistinct(std::vector<int>{1, 1, 2, 2}, 2);
  EXPECT_THAT(two, UnorderedElementsAre(1, 2));
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Error),
              ElementsAre("ICollection 안에 중복된 요소가 있습니다\n원하는 결과 값이 안나올 수 있습니다"));

  // Fewer different elements than asked for: stops once every one of them is found.
  world.log().Clear();
  const auto found = RandomUtil::PickDistinct(std::vector<int>{5, 5, 5, 6}, 3);
  EXPECT_THAT(found, UnorderedElementsAre(5, 6));
  EXPECT_EQ(world.log().Texts(eng::LogLevel::Error).size(), 1u);
}

TEST_F(RandomUtilTest, SeededWorldsDrawTheSameSequence) {
  auto run = [] {
    eng::TestWorld w;
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) {
      out.push_back(RandomUtil::PickWeightedIndex({1, 2, 3}));
      out.push_back(RandomUtil::RollPercent(30) ? 1 : 0);
      out.push_back(RandomUtil::PickOne(std::vector<int>{10, 20, 30}));
    }
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(RandomUtilTest, PickDistinctIntoReusesItsVectorsAndDrawsTheSame) {
  // Kept vectors full of an earlier draw: the new draw starts from nothing.
  std::vector<int> picked{99, 98, 97}, scratch{96};
  random().Script({kMiddle, kMiddle, kLowest});
  RandomUtil::PickDistinctInto(std::vector<int>{7, 8, 9, 10}, 2, picked, scratch);
  EXPECT_THAT(picked, ElementsAre(9, 7));
  RandomUtil::PickDistinctInto(std::vector<int>{1, 2}, 0, picked, scratch);
  EXPECT_THAT(picked, IsEmpty());
  RandomUtil::PickDistinctInto(std::vector<int>{4, 5}, 3, picked, scratch);
  EXPECT_THAT(picked, ElementsAre(4, 5));
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Error), ElementsAre("뽑으려는 수가 컬렉션의 크기보다 큽니다."));
}

}  // namespace
}  // namespace game
