/*
 * Pins the contents of the ore table: how many rows it has, their codes and order, and what a
 * lookup gives for known and unknown codes. Game data refers to ores by code, so a shifted row
 * would show here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/core/OreTable.h"

namespace game {
namespace {

TEST(OreTableTest, HoldsThePlainAndTheReinforcedOres) {
  eng::TestWorld world;
  const OreTable& table = OreTable::Instance();
  EXPECT_EQ(table.Count(), 77u);
  const struct {
    int32_t code;
    const char* name;
    const char* material;
  } kCases[] = {
      {OreTable::Dirt, "흙", "map_Dirt"},
      {OreTable::Stone, "돌", "map_Stone"},
      {OreTable::LemonCristal, "레몬 크리스탈", "map_LemonCristal"},
      {OreTable::Fantagy, "판타지스톤", "map_Fantagy"},
      {OreTable::ReinforcedStone, "강화 돌", "map_Stone"},
      {44, "강화 석영", "map_Quartz"},
      {OreTable::Steel, "강철", "map_Iron"},
      {46, "강화 구리", "map_Bronze"},
      {65, "강화 옐로우 사파이어", "map_YellowSapphier"},
      {OreTable::ReinforcedFantagy, "강화 판타지스톤", "map_Fantagy"},
  };
  // A reinforced ore shares the material of its plain form, as both stone rows show with
  // map_Stone; its code and name are its own.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    const OreKind& ore = table.GetOre(c.code);
    EXPECT_EQ(ore.code, c.code);
    EXPECT_EQ(ore.name, c.name);
    EXPECT_EQ(ore.resourceName, c.material);
  }
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Error), testing::IsEmpty());
}

TEST(OreTableTest, RowsComeInCodeOrderWithoutThirtyNineAndForty) {
  eng::TestWorld world;
  const std::vector<int32_t>& codes = OreTable::Instance().Codes();
  ASSERT_EQ(codes.size(), 77u);
  for (size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(i);
    // Index 38 holds code 38, index 39 jumps to 41 and the last index, 76, holds 78.
    EXPECT_EQ(codes[i], i <= 38 ? static_cast<int32_t>(i) : static_cast<int32_t>(i) + 2);
  }
}

TEST(OreTableTest, AnUnknownCodeIsLoggedAndReadsAsDirt) {
  eng::TestWorld world;
  for (int32_t code : {39, 40, -1, 79}) {
    SCOPED_TRACE(code);
    world.log().Clear();
    const OreKind& ore = OreTable::Instance().GetOre(code);
    // The code stays -1 even though the material is that of dirt, so a caller can still tell the
    // fallback from a real dirt row.
    EXPECT_EQ(ore.code, -1);
    EXPECT_EQ(ore.resourceName, "map_Dirt");
    EXPECT_TRUE(world.log().Contains("딕셔너리에 데이터가 없음" + std::to_string(code)));
  }
}

}  // namespace
}  // namespace game
