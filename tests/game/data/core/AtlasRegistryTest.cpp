/*
 * Checks how AtlasRegistry turns an atlas code and a sprite name into a sprite. A lookup first
 * needs a registered atlas, then goes through a cache per code that holds hits and misses alike;
 * whatever cannot be found is answered with the default sprite. The two kinds of failure log
 * differently: a missing name once, an unregistered code on every call. The registry belongs to
 * the current TestWorld, so each test starts with an empty one.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "game/data/core/AtlasRegistry.h"

namespace game {
namespace {

// Fixed beginnings of the two error messages; the registry appends the sprite name or the code.
// Count also accepts the beginning alone, which the tests use to total the misses over all names.
constexpr const char* kMissingName = "해당 코드의 아이템 이미지을 찾을수 없습니다 : ";
constexpr const char* kUnknownCode = "등록 되지 않은 Atlas Code 입니다 : ";

// Starts each test with one atlas under code 0, holding just "Coin", and a fallback sprite that
// belongs to no atlas, so pointer equality tells a hit from a miss. world is declared first
// because the registry and the atlas are obtained while it is alive.
struct AtlasRegistryTest : testing::Test {
  eng::TestWorld world;
  AtlasRegistry& registry = AtlasRegistry::Instance();
  std::shared_ptr<eng::SpriteAtlas> ui =
      eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_UI_Controller");
  eng::SpritePtr fallback = std::make_shared<eng::Sprite>(eng::Sprite{"fallback", "", {4, 4}});
  void SetUp() override {
    ui->Add("Coin", {32, 32});
    registry.RegisterAtlas(AtlasRegistry::AtlasCode_UI_Controller, ui);
    registry.SetDefaultSprite(fallback);
  }
};

TEST_F(AtlasRegistryTest, AHitIsCachedAndStaysTheAtlasSprite) {
  eng::SpritePtr coin = registry.GetSprite(0, "Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin, ui->GetSprite("Coin"));
  // The cache is created by the lookup above; the next line dereferences it, so a null must end
  // the test here.
  ASSERT_NE(registry.Cache(0), nullptr);
  EXPECT_EQ(registry.Cache(0)->at("Coin"), coin);
  EXPECT_EQ(registry.GetSprite(0, "Coin"), coin);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(AtlasRegistryTest, AMissIsAnsweredWithTheFallbackAndLoggedOncePerName) {
  EXPECT_EQ(registry.GetSprite(0, "Gem"), fallback);
  EXPECT_EQ(registry.GetSprite(0, "Gem"), fallback);
  EXPECT_EQ(world.log().Count(std::string(kMissingName) + "Gem"), 1);
  // The fallback was cached: a later change of the fallback does not reach this name.
  registry.SetDefaultSprite(nullptr);
  EXPECT_EQ(registry.GetSprite(0, "Gem"), fallback);
  EXPECT_EQ(registry.GetSprite(0, "Soul"), nullptr);
  // One message for "Gem" and one for "Soul": the three lookups of "Gem" add up to a single entry.
  EXPECT_EQ(world.log().Count(kMissingName), 2);
}

TEST_F(AtlasRegistryTest, AnUnknownCodeIsLoggedOnEveryCallAndNothingIsCached) {
  // No atlas is registered under 3, so the call returns before any cache is made. An atlas
  // registered there later would not be hidden by cached fallbacks.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(registry.GetSprite(3, "Coin"), fallback);
  EXPECT_EQ(world.log().Count(std::string(kUnknownCode) + "3"), 3);
  EXPECT_EQ(registry.Cache(3), nullptr);
}

TEST_F(AtlasRegistryTest, ASecondAtlasUnderACodeIsRefused) {
  auto ore = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_OreCube");
  ore->Add("map_Dirt", {16, 16});
  auto other = eng::SpriteAtlas::Register(world.world(), "Atlas/Other");
  registry.RegisterAtlas(AtlasRegistry::AtlasCode_OreCube, ore);
  registry.RegisterAtlas(AtlasRegistry::AtlasCode_OreCube, other);
  EXPECT_EQ(world.log().Count("아틀라스 중복 등록 시도 : 1"), 1);
  // The first atlas keeps the code. The second holds no "map_Dirt", so a replacement would show up
  // as a different sprite.
  EXPECT_EQ(registry.GetSprite(1, "map_Dirt"), ore->GetSprite("map_Dirt"));
  // A null atlas leaves the code free instead of occupying it with nothing.
  registry.RegisterAtlas(AtlasRegistry::AtlasCode_Skill, nullptr);
  EXPECT_FALSE(registry.IsRegistered(AtlasRegistry::AtlasCode_Skill));
}

// Does without the fixture, whose SetUp would register an atlas and a fallback. With neither set,
// a lookup gives null, so callers have to expect a null sprite.
TEST(AtlasRegistryWorldTest, EachWorldStartsEmptyWithNoFallback) {
  eng::TestWorld world;
  AtlasRegistry& registry = AtlasRegistry::Instance();
  EXPECT_FALSE(registry.IsRegistered(0));
  EXPECT_EQ(registry.DefaultSprite(), nullptr);
  EXPECT_EQ(registry.GetSprite(0, "Coin"), nullptr);
}

}  // namespace
}  // namespace game
