/*
 * Pins down the random generator: its exact number sequence, how many raw draws each call uses,
 * and how raw values map to floats, ints and points in a disc. Known sequences guard the algorithm
 * and the seeding. Scripted raw values then force the edges of each mapping, and long runs with a
 * fixed seed check the spread. Because the seed is fixed, the statistical checks give the same
 * result on each run.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
// Lets a failed check print the coordinates; it sits in the namespace of the type because
// GoogleTest finds it by argument lookup.
void PrintTo(const RandomPoint2& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
}  // namespace eng

namespace {

using eng::Random;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Takes raw values in order and moves the generator on, so callers also use it to skip ahead.
std::vector<uint32_t> Draw(Random& random, int count) {
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextRaw());
  return out;
}

// The first output is rotl(2 * 5, 7) * 9 = 1280 * 9 = 11520. The step then turns the second state
// word into 2 ^ (3 ^ 1) = 0, so the next output is 0.
TEST(RandomAlgorithmTest, MatchesXoshiro128StarStarReference) {
  Random random;
  random.SetState({1, 2, 3, 4});
  EXPECT_THAT(Draw(random, 6), ElementsAre(11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u));
}

TEST(RandomAlgorithmTest, SeedFillsTheStateFromSplitMix64) {
  // splitmix64 from 0 gives 0xe220a8397b1dcdaf, then 0x6e789e6aa1b965f4.
  EXPECT_THAT(Random(0).State(), ElementsAre(0x7b1dcdafu, 0xe220a839u, 0xa1b965f4u, 0x6e789e6au));
}

// Fixes seeding and stepping together: a change to either would alter the results of each run that
// relies on a seed.
TEST(RandomAlgorithmTest, GoldenSequencePerSeed) {
  const struct {
    uint64_t seed;
    std::array<uint32_t, 6> want;
  } kCases[] = {
      {1, {1695105466u, 1423115009u, 634581793u, 1068227753u, 716759206u, 4186505319u}},
      {42, {1776835114u, 4165204688u, 17111135u, 2317295270u, 2792088233u, 2554630222u}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "seed=" << c.seed);
    Random random(c.seed);
    EXPECT_THAT(Draw(random, 6), ElementsAreArray(c.want));
  }
}

// From an all-zero state this algorithm yields zeros forever, so the state is kept as it was and
// one error is logged.
TEST(RandomAlgorithmTest, AllZeroStateIsRefused) {
  Random random(7);
  const auto before = random.State();
  eng::LogCapture capture;
  random.SetState({0, 0, 0, 0});
  EXPECT_EQ(random.State(), before);
  EXPECT_EQ(capture.Texts(eng::LogLevel::Error).size(), 1u);
}

TEST(RandomSeedTest, SameSeedSameSequenceAcrossCallKinds) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(a.Range(0, 100), b.Range(0, 100));
    ASSERT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f));
    ASSERT_EQ(a.InsideUnitCircle(), b.InsideUnitCircle());
  }
  // Equal states show that both generators used the same number of draws, not just that the
  // results matched.
  EXPECT_EQ(a.State(), b.State());
  Random c(42), d(43);
  EXPECT_NE(Draw(c, 4), Draw(d, 4));
}

TEST(RandomSeedTest, ReseedResetsStateAndCount) {
  Random fresh(1);
  const std::vector<uint32_t> want = Draw(fresh, 8);
  Random random(99);
  Draw(random, 5);
  // Seeding after five draws must leave no trace of them, neither in the sequence nor in the
  // count.
  random.Seed(1);
  EXPECT_EQ(random.DrawCount(), 0u);
  EXPECT_EQ(Draw(random, 8), want);
  EXPECT_EQ(random.DrawCount(), 8u);
}

// The number of draws must not depend on the arguments: an empty or reversed range still uses one,
// so later values of a seeded run stay in place.
TEST(RandomDrawCountTest, FixedDrawsPerCall) {
  const struct {
    const char* name;
    void (*call)(Random&);
    uint64_t draws;
  } kCases[] = {
      {"NextRaw", [](Random& r) { r.NextRaw(); }, 1},
      {"Value", [](Random& r) { r.Value(); }, 1},
      {"Range(float)", [](Random& r) { r.Range(-5.0f, 5.0f); }, 1},
      {"Range(int)", [](Random& r) { r.Range(0, 10); }, 1},
      {"Range(int) empty", [](Random& r) { r.Range(3, 3); }, 1},
      {"Range(int) reversed", [](Random& r) { r.Range(5, 1); }, 1},
      {"InsideUnitCircle", [](Random& r) { r.InsideUnitCircle(); }, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Random random(5);
    Random reference(5);
    for (int i = 0; i < 3; ++i) c.call(random);
    EXPECT_EQ(random.DrawCount(), 3 * c.draws);
    // The generator moved exactly that far: the next raw values line up.
    Draw(reference, static_cast<int>(3 * c.draws));
    EXPECT_EQ(random.NextRaw(), reference.NextRaw());
  }
}

// The top 23 bits are divided by 8388607, the largest value they can hold, so raw 0xFFFFFFFF gives
// exactly 1 and both bounds can be reached.
TEST(RandomScriptTest, FloatRangeReachesBothEnds) {
  const struct {
    uint32_t raw;
    float a, b, want;
  } kCases[] = {
      {0u, 0.0f, 1.0f, 0.0f},
      {0xFFFFFFFFu, 0.0f, 1.0f, 1.0f},
      {0x000001FFu, 2.0f, 7.0f, 2.0f},  // the low 9 bits are dropped
      {0xFFFFFE00u, 2.0f, 7.0f, 7.0f},
      {0u, -3.0f, -1.0f, -3.0f},
      {0xFFFFFFFFu, -3.0f, -1.0f, -1.0f},
      {0u, 5.0f, 1.0f, 5.0f},  // reversed bounds
      {0xFFFFFFFFu, 5.0f, 1.0f, 1.0f},
      {0xFFFFFFFFu, 1.0f, 1e-9f, 1e-9f},  // 1 + (1e-9 - 1) rounds to 0 in float
      {0xFFFFFFFFu, 4.0f, 4.0f, 4.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "raw=" << c.raw << " a=" << c.a << " b=" << c.b);
    Random random(1);
    random.Script({c.raw});
    EXPECT_EQ(random.Range(c.a, c.b), c.want);
  }
}

TEST(RandomScriptTest, FloatInteriorIsEvenlySpaced) {
  Random random(1);
  // Without the low 9 bits these are 1, 4194304 and 8388606: one step above 0, just above the
  // middle, and one step below 1.
  random.Script({1u << 9, 0x80000000u, 0xFFFFFC00u});
  const float step = 1.0f / 8388607.0f;
  EXPECT_FLOAT_EQ(random.Value(), step);
  const float middle = random.Value();
  EXPECT_GT(middle, 0.5f);
  EXPECT_LT(middle, 0.5f + 2 * step);
  EXPECT_FLOAT_EQ(random.Value(), 1.0f - step);
}

// The raw value is scaled to the width of the range: 0x80000000 is half of 2^32, so a width of 10
// gives 5. From INT_MIN to INT_MAX the width no longer fits an int, and the result must still be
// right.
TEST(RandomScriptTest, IntRangeExcludesTheTop) {
  const struct {
    uint32_t raw;
    int a, b, want;
  } kCases[] = {
      {0xFFFFFFFFu, 0, 10, 9},
      {0u, 0, 10, 0},
      {0x80000000u, 0, 10, 5},
      {0xFFFFFFFFu, -5, 5, 4},
      {0u, -5, 5, -5},
      {0xFFFFFFFFu, 0, 1, 0},
      {0xFFFFFFFFu, INT_MIN, INT_MAX, INT_MAX - 1},
      {0u, INT_MIN, INT_MAX, INT_MIN},
      {0xFFFFFFFFu, INT_MAX - 1, INT_MAX, INT_MAX - 1},
      {0xFFFFFFFFu, 3, 3, 3},  // empty range gives a
      {0xFFFFFFFFu, 5, 1, 5},
      {0u, INT_MAX, INT_MIN, INT_MAX},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "raw=" << c.raw << " a=" << c.a << " b=" << c.b);
    Random random(1);
    // The second value is there to be left over: it shows that the call took one draw and no more.
    random.Script({c.raw, 12345u});
    EXPECT_EQ(random.Range(c.a, c.b), c.want);
    EXPECT_EQ(random.ScriptedLeft(), 1u);  // one draw, even for an empty range
  }
}

TEST(RandomScriptTest, ScriptReplacesDrawsWithoutAdvancingTheGenerator) {
  Random plain(3);
  Random scripted(3);
  scripted.Script({7u, 8u});
  // A second script is added behind the first instead of replacing it.
  scripted.Script({9u});
  EXPECT_THAT(Draw(scripted, 3), ElementsAre(7u, 8u, 9u));
  EXPECT_EQ(scripted.DrawCount(), 3u);
  // Scripted values counted as draws but left the generator at its start, so it now matches one
  // that has drawn nothing.
  EXPECT_EQ(Draw(scripted, 4), Draw(plain, 4));

  scripted.Script({1u, 2u});
  scripted.Seed(3);  // keeps the script
  EXPECT_EQ(scripted.NextRaw(), 1u);
  // Drops the 2 that is still waiting; the next value comes from the generator as seeded with 3.
  scripted.ClearScript();
  plain.Seed(3);
  EXPECT_EQ(scripted.NextRaw(), plain.NextRaw());
}

TEST(RandomDistributionTest, SmallIntRangeHitsEveryValueButTheTop) {
  Random random(42);
  int counts[4] = {};
  for (int i = 0; i < 100'000; ++i) {
    const int value = random.Range(0, 4);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 4);
    ++counts[value];
  }
  for (int value = 0; value < 4; ++value) {
    SCOPED_TRACE(testing::Message() << "value=" << value);
    // 100,000 draws over four values give 25,000 each; the spread of such a count is about 137, so
    // 750 leaves ample room.
    EXPECT_NEAR(counts[value], 25'000, 750);
  }
}

TEST(RandomDistributionTest, FloatRangeStaysInsideAndSpreadsOut) {
  Random random(42);
  // Both start outside the range on the wrong side, so the first value replaces them.
  float low = 10.0f, high = -10.0f;
  double sum = 0;
  for (int i = 0; i < 100'000; ++i) {
    const float value = random.Range(-2.0f, 3.0f);
    ASSERT_GE(value, -2.0f);
    ASSERT_LE(value, 3.0f);
    low = std::min(low, value);
    high = std::max(high, value);
    sum += value;
  }
  EXPECT_LT(low, -1.99f);
  EXPECT_GT(high, 2.99f);
  EXPECT_NEAR(sum / 100'000, 0.5, 0.02);
}

TEST(RandomDistributionTest, InsideUnitCircleIsUniformOverTheDisc) {
  Random random(42);
  int inner = 0;  // radius below 0.5: a quarter of the area
  int quadrants[4] = {};
  for (int i = 0; i < 100'000; ++i) {
    const eng::RandomPoint2 p = random.InsideUnitCircle();
    // Worked out in double so that float rounding cannot hide a point just outside the rim.
    const double r2 = static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y;
    ASSERT_LE(r2, 1.0);
    inner += r2 < 0.25;
    // A negative x adds 1 and a negative y adds 2, so a point with both negative counts in
    // quadrant 3.
    ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
  }
  EXPECT_NEAR(inner, 25'000, 750);
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(testing::Message() << "quadrant=" << q);
    EXPECT_NEAR(quadrants[q], 25'000, 750);
  }
}

// The first draw is the angle as a part of a full turn, the second the squared radius: 0x40000000
// is a quarter, so the radius is 0.5. Without the square root the points would crowd near the
// centre.
TEST(RandomScriptTest, InsideUnitCircleMapsAngleThenRadius) {
  const struct {
    uint32_t angle_raw, radius_raw;
    float x, y;
  } kCases[] = {
      {0u, 0u, 0.0f, 0.0f},
      {0u, 0x40000000u, 0.5f, 0.0f},           // sqrt(1/4)
      {0x40000000u, 0x40000000u, 0.0f, 0.5f},  // a quarter turn
      {0x80000000u, 0x40000000u, -0.5f, 0.0f},
      {0u, 0xFFFFFFFFu, 1.0f, 0.0f},  // the rim, never beyond it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "angle_raw=" << c.angle_raw << " radius_raw=" << c.radius_raw);
    Random random(1);
    random.Script({c.angle_raw, c.radius_raw});
    const eng::RandomPoint2 p = random.InsideUnitCircle();
    EXPECT_NEAR(p.x, c.x, 1e-6);
    EXPECT_NEAR(p.y, c.y, 1e-6);
    EXPECT_LE(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y, 1.0);
  }
}

}  // namespace
