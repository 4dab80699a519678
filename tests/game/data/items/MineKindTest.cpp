/*
 * Checks how depth in metres selects a weighted ore pool, and how an ore finds its material. A
 * mine prepares its list of mixes from a row of ore codes: the first code is filler, and each pair
 * of neighbours after it shifts weight step by step from one ore to the next. GetOreMix turns
 * metres into a position in that list and wraps at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/core/OreTable.h"
#include "game/data/items/MineKind.h"
#include "game/data/items/OreKind.h"

namespace game {
namespace {

// The filler has no weight field because it takes whatever the two ores leave of the bag.
struct Mix {
  int32_t filler, first, firstWeight, second, secondWeight;
};

// The three weights must add up to the bag size, so a fourth ore in the pool would fail the first
// check. A bag of 100 with weights 9 and 1 needs 90 filler.
void ExpectMix(const OrePool& pool, const Mix& want) {
  EXPECT_EQ(pool.WeightOf(want.filler),
            static_cast<int32_t>(pool.bag.size()) - want.firstWeight - want.secondWeight);
  EXPECT_EQ(pool.WeightOf(want.first), want.firstWeight);
  EXPECT_EQ(pool.WeightOf(want.second), want.secondWeight);
}

struct MineKindTest : testing::Test {
  eng::TestWorld world;
};

TEST_F(MineKindTest, TheNormalMineShiftsEveryThirtyMetresAndStartsOver) {
  NormalMine mine;
  // 75 pairs of neighbours, from the second ore to the last, nine mixes each.
  ASSERT_EQ(mine.oreMixes.size(), 75u * 9);
  // The position is metres / 30 over 675 mixes, nine to a pair. 269 gives 8, the last mix of the
  // first pair, and 270 gives 9, the next pair. 37 * 270 gives 333, the start of pair 37, where
  // code 38 is followed by 41, so neighbours in the list need not have adjoining codes. Negative
  // depth reads as the start.
  const struct {
    int32_t metres;
    Mix mix;
  } kCases[] = {
      {0, {0, 1, 9, 2, 1}},
      {29, {0, 1, 9, 2, 1}},
      {30, {0, 1, 8, 2, 2}},
      {269, {0, 1, 1, 2, 9}},
      {270, {0, 2, 9, 3, 1}},
      {-5, {0, 1, 9, 2, 1}},
      {30 * 675, {0, 1, 9, 2, 1}},  // past the last mix: the first again
      {30 * 675 - 1, {0, 77, 1, 78, 9}},
      {37 * 270, {0, 38, 9, 41, 1}},  // the last plain ore next to the first reinforced one
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.metres);
    const OrePool& pool = mine.GetOreMix(c.metres);
    EXPECT_EQ(pool.bag.size(), 100u);
    ExpectMix(pool, c.mix);
  }
  EXPECT_EQ(mine.ToString(), "일반 광산 1M");
}

TEST_F(MineKindTest, TheInfiniteMineShiftsEveryFiveMetresWithLittleFiller) {
  InfiniteMine mine;
  ASSERT_EQ(mine.oreMixes.size(), 75u * 11);
  // Here a mix lasts 5 metres and a pair has 11: 54 gives position 10, 55 gives 11 and starts the
  // next pair.
  const struct {
    int32_t metres;
    Mix mix;
  } kCases[] = {
      {0, {0, 1, 11, 2, 1}},  {4, {0, 1, 11, 2, 1}},  {5, {0, 1, 10, 2, 2}},
      {54, {0, 1, 1, 2, 11}}, {55, {0, 2, 11, 3, 1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.metres);
    const OrePool& pool = mine.GetOreMix(c.metres);
    EXPECT_EQ(pool.bag.size(), 20u);  // filler 40 %, stone 55 %, coal 5 % at the start
    ExpectMix(pool, c.mix);
  }
  EXPECT_EQ(mine.ToString(), "무한 광산 1M");
}

// A mix needs a filler and two ores. With fewer there are no mixes at all, and GetOreMix must
// still answer at any depth, although there is no list length to wrap by.
TEST_F(MineKindTest, FewerThanThreeOresGiveAnEmptyMix) {
  for (const std::vector<int32_t>& ores : {std::vector<int32_t>{}, {0}, {0, 1}}) {
    SCOPED_TRACE(ores.size());
    NormalMine mine(ores);
    EXPECT_TRUE(mine.oreMixes.empty());
    EXPECT_TRUE(mine.GetOreMix(0).IsEmpty());
    EXPECT_TRUE(mine.GetOreMix(12345).IsEmpty());
  }
  InfiniteMine three({7, 8, 9});
  ASSERT_EQ(three.oreMixes.size(), 11u);
  // 55 metres give position 11, one past the last, which wraps to the first mix.
  ExpectMix(three.GetOreMix(5 * 11), {7, 8, 11, 9, 1});
}

TEST_F(MineKindTest, TheMissingOreLooksLikeDirt) {
  EXPECT_EQ(OreKind::None.code, -1);
  EXPECT_EQ(OreKind::None.name, "");
  EXPECT_EQ(OreKind::None.resourceName, "map_Dirt");
}

// Also a Lifetime, so that the slot can notice its destruction. The names asked for are kept in
// order.
class FakeMaterials : public IOreMaterials, public eng::Lifetime {
 public:
  eng::MaterialPtr GetOreMaterial(const std::string& name) override {
    asked.push_back(name);
    return std::make_shared<eng::Material>(name);
  }
  std::vector<std::string> asked;
};

TEST_F(MineKindTest, AnOreAsksTheMaterialManagerForItsLook) {
  const OreKind& gold = OreTable::Instance().GetOre(OreTable::Gold);
  EXPECT_EQ(gold.GetMaterial(), nullptr);  // nothing plugged in yet
  {
    FakeMaterials materials;
    // The slot is tied to the lifetime of the fake, so leaving the block unplugs it without a
    // further call. After that the ore gets null instead of reaching a destroyed object.
    OreMaterialSlot::Set(&materials, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&materials)));
    const eng::MaterialPtr material = gold.GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "map_Gold");
    EXPECT_THAT(materials.asked, testing::ElementsAre("map_Gold"));
  }
  EXPECT_EQ(gold.GetMaterial(), nullptr);  // its owner is gone
}

}  // namespace
}  // namespace game
