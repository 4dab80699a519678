/*
 * Pins constants that other data refers to by value: item codes, server event codes, resource
 * names and palette colours. Renumbering or reordering one of them fails here even though the code
 * would still compile. The last two tests cover state instead of constants: boss event subscribers
 * end with their world, and a localized name picks its text from the language in GameConfig at the
 * moment it is printed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/TestWorld.h"
#include "game/data/core/BossEvents.h"
#include "game/data/core/ColorPalette.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ResourceNames.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/format/LocalizedName.h"

namespace game {
namespace {

TEST(ConstantTablesTest, ItemAndServerCodes) {
  // Listed in ascending order to match the literal list below position by position. The numbers
  // have gaps, 5 to 8 and 9 to 28, so a code cannot be used as a dense array index.
  const std::vector<int32_t> codes = {ItemCodes::Coin,
                                      ItemCodes::Gem,
                                      ItemCodes::Soul,
                                      ItemCodes::Dia,
                                      ItemCodes::WeaponBox,
                                      ItemCodes::ReinforceStone,
                                      ItemCodes::Timer,
                                      ItemCodes::Bolt,
                                      ItemCodes::Item28,
                                      ItemCodes::EnergyInfiniteMine,
                                      ItemCodes::EnergyGoldenTemple,
                                      ItemCodes::EnergyBlock,
                                      ItemCodes::Energy};
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 8, 9, 28, 51, 52, 53, 54}));

  // The event codes are text, not integers, so they are compared as strings in the order listed.
  const std::vector<std::string_view> events = {
      ServerEventCodes::serverTimeEvent, ServerEventCodes::connectedEvent, ServerEventCodes::disconnectEvent,
      ServerEventCodes::userIdEvent,     ServerEventCodes::blockedEvent,   ServerEventCodes::saveEvent,
      ServerEventCodes::noticeEvent,     ServerEventCodes::giftEvent,      ServerEventCodes::serverErrorEvent,
      ServerEventCodes::guideQuestEvent, ServerEventCodes::keepAliveEvent, ServerEventCodes::timeEvent};
  EXPECT_EQ(events, (std::vector<std::string_view>{"111", "130", "190", "300", "301", "310", "500", "501",
                                                   "590", "600", "990", "991"}));
}

TEST(ConstantTablesTest, ResourceNamesInTheirOrder) {
  // Ends the test on a wrong size, since the cases below index up to 56.
  ASSERT_EQ(ResourceNames::All.size(), 57u);
  // Samples spread over the list: an inserted, removed or moved name shifts at least the entries
  // after it, and the index in the trace shows where.
  const struct {
    size_t index;
    std::string_view name;
  } kCases[] = {
      {0, "MapTile"},
      {3, "Bullet_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonProjectile_BallBlue_Mobile"},
      {8, "Bullet_RocketLauncher_Blue"},
      {22, "Bullet_Sniper_White"},
      {23, "JHit_3D"},
      {29, "JEffect_MachingunFire"},
      {39, "JEffect_Impact_RocketLauncher_S"},
      {44, "JEffect_Impact_Shotgun_Yellow"},
      {45, "JEffect_CrashRock"},
      {56, "JEffect_Lumenpack_SmallEnergyMuzzle_Fire"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ResourceNames::All[c.index], c.name);
  }
  EXPECT_EQ(ResourceNames::MapTile, "MapTile");
  // A set drops repeats, so a size of 57 proves that no name occurs twice.
  EXPECT_EQ(std::set<std::string_view>(ResourceNames::All.begin(), ResourceNames::All.end()).size(), 57u);
}

TEST(ConstantTablesTest, PaletteColours) {
  EXPECT_EQ(ColorPalette::costRed, eng::Color32(255, 66, 66, 255));
  EXPECT_EQ(ColorPalette::feverGreen, eng::Color32(100, 198, 104, 255));
  EXPECT_EQ(ColorPalette::bonusGreen, eng::Color32(39, 210, 44, 255));
  EXPECT_EQ(ColorPalette::optionPurple, eng::Color32(189, 119, 255, 255));
  // Channels print as two hex digits each in the order red, green, blue, alpha: 255 is FF and 66
  // is 42.
  EXPECT_EQ(ColorPalette::costRed.ToColor().ToHtmlRGBA(), "FF4242FF");
}

TEST(ConstantTablesTest, BossEventIsPerWorld) {
  // Declared outside the block because the subscriber captures it by reference and must not
  // outlive it.
  int cleared = 0;
  {
    eng::TestWorld world;
    BossEvents::onBossCleared().Add([&] { ++cleared; });
    BossEvents::onBossCleared().Invoke();
    EXPECT_EQ(cleared, 1);
  }
  eng::TestWorld world;
  // The subscriber went away with the first world. If it stayed, handlers from one test would run
  // in the next.
  EXPECT_EQ(BossEvents::onBossCleared().Count(), 0u);
}

TEST(LocalizedNameTest, ShowsTheNameOfTheConfiguredLanguage) {
  eng::TestWorld world;
  const LocalizedName both("전투용품", "Combats");
  const LocalizedName korean_only("생활용품");
  // A name without any text shows a dash, not an empty string.
  EXPECT_EQ(LocalizedName().ToString(), "-");
  EXPECT_EQ(both.ToString(), "전투용품");
  EXPECT_EQ(korean_only.ToString(), "생활용품");
  EXPECT_EQ(LocalizedName::Unnamed().ToString(), "이름없음");
  // The same const objects print differently from here on, so the choice is made in ToString and
  // not when the name is built.
  GameConfig::Get().language = 1;
  EXPECT_EQ(both.ToString(), "Combats");
  // A missing English text gives the dash; it does not fall back to the Korean one.
  EXPECT_EQ(korean_only.ToString(), "-");
  EXPECT_EQ(LocalizedName::Unnamed().ToString(), "UnKnown");
}

}  // namespace
}  // namespace game
