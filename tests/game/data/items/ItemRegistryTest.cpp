/*
 * Covers the static item table: the first registration of a code wins, unknown codes get default
 * answers without an error, and rarity numbers and icon names resolve through Rarity and
 * AtlasRegistry. The fixture registers three codes that its tests build on. The table lasts as
 * long as the current world, so a world must exist before anything is registered.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/Rarity.h"
#include "game/data/items/ItemRef.h"
#include "game/data/items/ItemRegistry.h"

namespace game {
namespace {

struct ItemRegistryTest : testing::Test {
  eng::TestWorld world;
  // Three different shapes: code 0 has neither rarity nor description, code 3 has both, and code
  // 54 names an icon that the atlas in the icon test does not contain.
  void SetUp() override {
    ItemRegistry::Register(0, "코인", "Coin");
    ItemRegistry::Register(3, "다이아", "Dia", 3, {}, "상점 아이템 구매 재료");
    ItemRegistry::Register(54, "에너지", "icon_energy");
  }
};

TEST_F(ItemRegistryTest, ASecondRegistrationIsRefusedAndTheFirstStays) {
  // Every field differs from the first registration, so a partial overwrite would show in one of
  // the checks below.
  ItemRegistry::Register(
      0, "골드", "Gold", 5, [](ItemAmount) {}, "다른 설명");
  EXPECT_EQ(world.log().Count("이미 등록된 아이템 정보 입니다"), 1);
  EXPECT_EQ(ItemRegistry::GetName(0), "코인");
  EXPECT_EQ(ItemRegistry::GetDescription(0), "");
  // Compares addresses: a code without a rarity refers to the one shared default object, not to an
  // equal copy.
  EXPECT_EQ(&ItemRegistry::GetRarityColor(0), &Rarity::Default());
  EXPECT_FALSE(ItemRegistry::GetGainHandler(0));
}

TEST_F(ItemRegistryTest, UnregisteredCodesAnswerTheDefaults) {
  for (int code : {51, 52, 53, 28, -1}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(ItemRegistry::GetName(code), "Unknown");
    EXPECT_EQ(ItemRegistry::GetDescription(code), "");
    EXPECT_EQ(ItemRegistry::GetRarityColor(code).color, eng::Color(1, 1, 1, 1));
    EXPECT_FALSE(ItemRegistry::GetGainHandler(code));
  }
  // Asking for an unknown code is a normal case and must not log an error.
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(ItemRegistryTest, RarityNumbersGiveTheirColours) {
  EXPECT_EQ(ItemRegistry::GetRarityColor(3).color, eng::Color(0.3372549f, 0.52156866f, 1, 1));
  // An explicit rarity of 0 gives the same white as leaving the rarity out.
  ItemRegistry::Register(60, "zero rarity", std::nullopt, 0);
  EXPECT_EQ(ItemRegistry::GetRarityColor(60).color, eng::Color(1, 1, 1, 1));
  const struct {
    int number;
    eng::Color want;
  } kCases[] = {
      {1, {0.69803923f, 0.69803923f, 0.69803923f, 1}},
      {2, {0.39215687f, 0.7764706f, 0.40784314f, 1}},
      {3, {0.3372549f, 0.52156866f, 1, 1}},
      {4, {0.7411765f, 0.46666667f, 1, 1}},
      {5, {1, 0.7176471f, 0.23921569f, 1}},
      {6, {1, 0.23921569f, 0.27450982f, 1}},
      {10, {0, 0, 0, 1}},
      {0, {1, 1, 1, 1}},
      {7, {1, 1, 1, 1}},
      {9, {1, 1, 1, 1}},
  };
  // Numbers 1 to 6 and 10 have colours of their own; 0, 7 and 9 fall back to white.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Rarity::FromNumber(c.number).color, c.want);
  }
  EXPECT_EQ(Rarity::Rare().name, LocalizedName("레어", "Rare"));
  EXPECT_EQ(Rarity::FromNumber(10).name.ToString(), "재료");
  EXPECT_EQ(Rarity::Default().name.korean, "");
  EXPECT_EQ(Rarity::Default().name.english, "-");
}

TEST_F(ItemRegistryTest, IconsComeFromAtlasZeroOrTheDefaultSprite) {
  auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_UI_Controller");
  // The sprite name has to match the icon name that the fixture gave code 0.
  auto coin = atlas->Add("Coin", {32, 32});
  auto fallback = std::make_shared<eng::Sprite>(eng::Sprite{"fallback", "", {1, 1}});
  AtlasRegistry::Instance().RegisterAtlas(0, atlas);
  AtlasRegistry::Instance().SetDefaultSprite(fallback);
  ItemRegistry::Register(61, "no icon");
  EXPECT_EQ(ItemRegistry::GetIcon(0), coin);
  EXPECT_EQ(ItemRegistry::GetIcon(61), fallback);
  EXPECT_EQ(ItemRegistry::GetIcon(99), fallback);
  // Has to stand before the next look-up. A code without an icon and an unknown code fall back
  // silently, whereas an icon name missing from the atlas falls back too but logs a message.
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
  // A registered icon the atlas lacks is the atlas registry's miss.
  EXPECT_EQ(ItemRegistry::GetIcon(54), fallback);
  EXPECT_TRUE(world.log().Contains("해당 코드의 아이템 이미지을 찾을수 없습니다 : icon_energy"));

  // A reference built from a bare code gives the same answers as the registry.
  const ItemRef ref(3);
  EXPECT_EQ(ref.GetName(), "다이아");
  EXPECT_EQ(ref.GetDescription(), "상점 아이템 구매 재료");
  EXPECT_EQ(&ref.GetRarityColor(), &Rarity::Rare());
}

// The inner block ends the first world and its registrations with it. Otherwise the second
// registration of code 0 would be refused and logged.
TEST(ItemRegistryWorldTest, EveryWorldStartsWithAnEmptyTable) {
  {
    eng::TestWorld world;
    ItemRegistry::Register(0, "코인");
  }
  eng::TestWorld world;
  EXPECT_FALSE(ItemRegistry::IsRegistered(0));
  ItemRegistry::Register(0, "코인");
  EXPECT_FALSE(world.log().Contains("이미 등록된"));
}

}  // namespace
}  // namespace game
