// The registrars of the first scene: templates into the pools, atlases, item names, ore materials.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/testing/TestWorld.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/items/OreKind.h"
#include "game/ui/JTemplateLoader.h"
#include "game/ui/MaterialManager.h"

namespace game {
namespace {

TEST(RegistrarsTest, TwoEffectTemplatesOfOneNameKeepTheFirst) {
  eng::TestWorld world;
  auto& first = world.Spawn("JEffect_Fire_Blue").AddComponent<JEffect>();
  auto& second = world.Spawn("JEffect_Fire_Blue").AddComponent<JEffect>();
  eng::SceneObject& holder = world.Spawn("Loader");
  // Registration happens on activation, so the loader is held inactive until its list of effects
  // is filled.
  holder.SetActive(false);
  auto& loader = holder.AddComponent<JTemplateLoader>();
  loader.effects = {&first, &second};
  holder.SetActive(true);
  // The second template of the name is refused with a log line, and the name can still be fetched
  // afterwards. A name that was not registered gives null and a log line of its own.
  EXPECT_TRUE(world.log().Contains("(등록실패) 이미 등록된 오브젝트 입니다 Name : JEffect_Fire_Blue"));
  EXPECT_NE(ComponentPool<JEffect>::Instance().GetObject("JEffect_Fire_Blue"), nullptr);
  EXPECT_EQ(ComponentPool<JEffect>::Instance().GetObject("JEffect_Never"), nullptr);
  EXPECT_TRUE(world.log().Contains("등록되지 않은 오브젝트입니다 JEffect_Never"));
}

TEST(RegistrarsTest, ItemsAndAtlases) {
  eng::TestWorld world;
  // Added to an active object, the component registers its items at once; no frame has to pass
  // before the lookups.
  world.Spawn("RegistItem").AddComponent<RegistItem>();
  for (int code : {0, 1, 2, 3, 4, 5, 8, 9, 54}) EXPECT_TRUE(ItemRegistry::IsRegistered(code)) << code;
  EXPECT_EQ(ItemRegistry::GetName(3), "다이아");
  EXPECT_EQ(ItemRegistry::GetDescription(3), "상점 아이템 구매 재료");
  EXPECT_EQ(ItemRegistry::GetName(54), "에너지");
  // Codes 0 and 28 have the same description text.
  EXPECT_EQ(ItemRegistry::GetDescription(0), ItemRegistry::GetDescription(28));

  eng::SceneObject& holder = world.Spawn("AtlasRegister");
  holder.SetActive(false);
  auto& atlases = holder.AddComponent<AtlasRegister>();
  // The number in each path repeats the code expected for that field in the check below. All eight
  // fields are set before the holder is activated, which is when they are registered.
  atlases.Atlas_UI_Controller = eng::SpriteAtlas::Register(world.world(), "A/0");
  atlases.Atlas_OreCube = eng::SpriteAtlas::Register(world.world(), "A/1");
  atlases.Atlas_Skill = eng::SpriteAtlas::Register(world.world(), "A/2");
  atlases.Atlas_EquipItem = eng::SpriteAtlas::Register(world.world(), "A/10");
  atlases.Atlas_Relic = eng::SpriteAtlas::Register(world.world(), "A/11");
  atlases.Atlas_Pet = eng::SpriteAtlas::Register(world.world(), "A/12");
  atlases.Atlas_Buff = eng::SpriteAtlas::Register(world.world(), "A/20");
  atlases.Atlas_Character = eng::SpriteAtlas::Register(world.world(), "A/21");
  holder.SetActive(true);
  for (int code : {0, 1, 2, 10, 11, 12, 20, 21}) EXPECT_TRUE(AtlasRegistry::Instance().IsRegistered(code)) << code;
}

TEST(RegistrarsTest, AMissingMaterialFallsBackToDirt) {
  eng::TestWorld world;
  eng::SceneObject& holder = world.Spawn("MaterialManager");
  holder.SetActive(false);
  auto& manager = holder.AddComponent<MaterialManager>();
  auto dirt = eng::Material::Register(world.world(), "M/map_Dirt");
  // Materials are found by the last part of their path: the one registered as M/map_Coal answers
  // to map_Coal.
  manager.materials = {dirt, eng::Material::Register(world.world(), "M/map_Coal")};
  holder.SetActive(true);
  // The ore kind is given no manager and finds the active one by itself, so this works only after
  // the activation above.
  EXPECT_EQ(OreKind(2, "석탄", "map_Coal").GetMaterial()->name(), "map_Coal");
  // The fallback is not silent: dirt is returned, and the name asked for is still logged as
  // missing.
  EXPECT_EQ(manager.GetOreMaterial("map_Gold"), dirt);
  EXPECT_TRUE(world.log().Contains("찾는 머티리얼이 없음map_Gold"));
}

TEST(RegistrarsTest, NoDirtMaterialAnswersNothing) {
  eng::TestWorld world;
  auto& manager = world.Spawn("MaterialManager").AddComponent<MaterialManager>();
  // The list is empty, so the name asked for is the fallback itself. The lookup has to end in null
  // and not try dirt again.
  EXPECT_EQ(manager.GetOreMaterial("map_Dirt"), nullptr);
  EXPECT_TRUE(world.log().Contains("찾는 머티리얼이 없음map_Dirt"));
}

}  // namespace
}  // namespace game
