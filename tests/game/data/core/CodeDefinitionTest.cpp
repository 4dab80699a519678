/*
 * Checks that creating a definition also registers it and that it can be found again by code. The
 * code's type decides what happens: int32_t codes are stored, text codes pass without being
 * stored, and another type is logged as an error. Create returns a usable object in each case, so
 * a returned definition does not prove that it was registered. Icons are not held by the
 * definition but resolved through AtlasRegistry from its atlas code and sprite name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/CodeDefinition.h"

namespace game {
namespace {

struct CodeDefinitionTest : testing::Test {
  eng::TestWorld world;
};

TEST_F(CodeDefinitionTest, IntegerCodesAreFoundAndUnknownCodesGiveNothing) {
  auto def = CodeDefinition<int32_t>::Create(500, "시험", "설명", 2, "icon_a");
  EXPECT_EQ(CodeDefinitionRegistry::Find(500), def);
  EXPECT_EQ(def->atlasCode, 2);
  EXPECT_EQ(def->spriteName, "icon_a");
  EXPECT_EQ(CodeDefinitionRegistry::Find(501), nullptr);
  // A plain definition is not an ability definition.
  EXPECT_EQ(CodeDefinitionRegistry::FindAbility(500), nullptr);

  // An ability goes into the same registry but is also found by FindAbility, which gives it back
  // with its percent flag and limits. A plain definition under a valid code yields null there, so
  // callers must check the result.
  auto ability = AbilityDefinition<int32_t>::Create(502, "능력", true, 1.0, 9.0, "", 0, "");
  auto found = CodeDefinitionRegistry::FindAbility(502);
  ASSERT_EQ(found, ability);
  EXPECT_TRUE(found->isPercent);
  EXPECT_EQ(found->minValue, 1.0);
  EXPECT_EQ(found->maxValue, 9.0);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(CodeDefinitionTest, DuplicateCodeIsLoggedAndTheFirstKept) {
  auto first = CodeDefinition<int32_t>::Create(7, "첫째", "", 0, "");
  auto second = CodeDefinition<int32_t>::Create(7, "둘째", "", 0, "");
  // The second Create neither replaces the entry nor fails; its caller is left holding an object
  // that Find(7) will not return.
  EXPECT_EQ(CodeDefinitionRegistry::Find(7), first);
  EXPECT_EQ(world.log().Count("이미 등록된 코드입니다 7"), 1);
  EXPECT_EQ(second->name, "둘째");  // the table still holds its own object
}

TEST_F(CodeDefinitionTest, TextCodesAreAcceptedButNotStoredOtherTypesAreRefused) {
  auto text = CodeDefinition<std::string>::Create("gold", "금", "", 0, "");
  EXPECT_EQ(text->code, "gold");
  EXPECT_TRUE(CodeDefinitionRegistry::Get().definitionsByText.empty());
  EXPECT_TRUE(CodeDefinitionRegistry::Get().definitionsByCode.empty());
  // Has to come before the int64_t case below, which does log an error.
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());

  // 2^40 does not fit an int32_t. The code is refused by type and not cut down to 32 bits, where
  // it would become 0 and could pass for another item.
  auto wide = CodeDefinition<int64_t>::Create(int64_t{1} << 40, "큰 코드", "", 0, "");
  EXPECT_EQ(world.log().Count("Unsupported type T"), 1);
  EXPECT_TRUE(CodeDefinitionRegistry::Get().definitionsByCode.empty());
}

TEST_F(CodeDefinitionTest, IconComesFromTheAtlasRegistry) {
  auto def = CodeDefinition<int32_t>::Create(1, "공격력", "", 0, "");
  auto fallback = std::make_shared<eng::Sprite>(eng::Sprite{"fallback", "", {}, 100});
  AtlasRegistry::Instance().SetDefaultSprite(fallback);
  auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Items");
  auto sword = atlas->Add("sword", {64, 64});
  AtlasRegistry::Instance().RegisterAtlas(10, atlas);
  // Asked for before SetIcon on purpose: the same definition gives the fallback now and the sword
  // afterwards, which shows that the icon is looked up per call and not fixed at creation.
  EXPECT_EQ(def->GetIcon(), fallback);  // atlas 0 is not registered
  // SetIcon returns the definition itself, so calls can be chained.
  EXPECT_EQ(&def->SetIcon(10, "sword"), def.get());
  EXPECT_EQ(def->GetIcon(), sword);
}

}  // namespace
}  // namespace game
