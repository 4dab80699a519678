/*
 * Checks the named render assets (sprite atlases, sprite sheets and materials) and the renderers
 * that hold them. An asset is registered in a world under a path or name and found again by that
 * key. A find has to return the very object that was registered, so results are compared by
 * pointer. A miss gives null, or an empty list from LoadAll, and each test uses its own world so
 * that keys do not clash.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

// Writes each sprite as owner:name in the given order. Frame names repeat between sheets, so the
// name alone would not show which sheet a sprite came from. The sprites must not be null.
std::vector<std::string> Names(const std::vector<SpritePtr>& sprites) {
  std::vector<std::string> out;
  for (const auto& s : sprites) out.push_back(s->owner + ":" + s->name);
  return out;
}

TEST(SpriteAtlasTest, LookupByNameHitsAndMisses) {
  TestWorld world;
  // The atlas takes its name from the last part of the path, here Atlas_OreCube, while lookups use
  // the whole path.
  auto atlas = SpriteAtlas::Register(world.world(), "Atlases/Atlas_OreCube");
  SpritePtr gold = atlas->Add("ore_Gold", {128, 64});
  // The third argument divides the pixel size into world units: 64 / 32 gives 2. Without it the
  // divisor is 100, so the 128 by 64 sprite above measures 1.28 by 0.64.
  atlas->Add("ore_Iron", {64, 64}, 32);
  EXPECT_EQ(atlas->name(), "Atlas_OreCube");
  EXPECT_EQ(SpriteAtlas::Find(world.world(), "Atlases/Atlas_OreCube"), atlas);
  // The world's general asset loader resolves the path to the same atlas as Find.
  EXPECT_EQ(world->LoadAsset<SpriteAtlas>("Atlases/Atlas_OreCube"), atlas);

  // Names are matched with case, so ore_gold misses although ore_Gold exists.
  const struct {
    const char* name;
    bool hit;
    Vector2 world_size;
  } kLookups[] = {{"ore_Gold", true, {1.28f, 0.64f}},
                  {"ore_Iron", true, {2, 2}},
                  {"ore_gold", false, {}},
                  {"", false, {}}};
  for (const auto& c : kLookups) {
    SCOPED_TRACE(c.name);
    SpritePtr s = atlas->GetSprite(c.name);
    // A mismatch ends the test here, and expected misses skip the rest, so the reads below do not
    // go through a null pointer.
    ASSERT_EQ(s != nullptr, c.hit);
    if (!c.hit) continue;
    EXPECT_EQ(s->name, c.name);
    EXPECT_EQ(s->owner, "Atlas_OreCube");
    EXPECT_NEAR(s->WorldSize().x, c.world_size.x, 1e-6f);
    EXPECT_NEAR(s->WorldSize().y, c.world_size.y, 1e-6f);
  }
  EXPECT_EQ(atlas->GetSprite("ore_Gold"), gold);  // the same sprite every time

  EXPECT_EQ(atlas->Add("ore_Gold", {1, 1}), gold);  // a name added twice keeps the first
  // The repeated name adds no third sprite; the only trace it leaves is a message in the world's
  // log.
  EXPECT_EQ(atlas->spriteCount(), 2);
  EXPECT_TRUE(world.log().Contains("sprite ore_Gold added twice"));
  EXPECT_EQ(SpriteAtlas::Find(world.world(), "Atlases/Atlas_Pet"), nullptr);
  EXPECT_EQ(SpriteSheet::Find(world.world(), "Atlases/Atlas_OreCube"), nullptr);  // another kind
}

TEST(SpriteSheetTest, FolderLoadKeepsTheSheetOrder) {
  TestWorld world;
  // Both paths end in spritesheet, so the owner name that tells the sheets apart is passed
  // separately.
  auto first = SpriteSheet::Register(world.world(), "Characters/chara_01/spritesheet", "chara_01");
  auto second = SpriteSheet::Register(world.world(), "Characters/chara_02/spritesheet", "chara_02");
  // This order is neither alphabetical, which would put idle_0 first, nor numeric, which would put
  // walk_2 before walk_10. Only keeping the order of the Add calls gives the lists expected below.
  for (const char* frame : {"walk_1", "walk_10", "walk_2", "idle_0"}) {
    first->Add(frame, {32, 32});
    second->Add(frame, {32, 32});
  }
  EXPECT_THAT(Names(SpriteSheet::LoadAll(world.world(), "Characters/chara_01/spritesheet")),
              ElementsAre("chara_01:walk_1", "chara_01:walk_10", "chara_01:walk_2", "chara_01:idle_0"));
  EXPECT_THAT(Names(SpriteSheet::LoadAll(world.world(), "Characters/chara_02/spritesheet")),
              ElementsAre("chara_02:walk_1", "chara_02:walk_10", "chara_02:walk_2", "chara_02:idle_0"));
  EXPECT_NE(first->GetSprite("walk_2"), second->GetSprite("walk_2"));  // same frame name, two sprites
  EXPECT_THAT(SpriteSheet::LoadAll(world.world(), "Characters/chara_99/spritesheet"), IsEmpty());
  // The path must match in full: a parent folder does not collect the sheet beneath it.
  EXPECT_THAT(SpriteSheet::LoadAll(world.world(), "Characters/chara_01"), IsEmpty());
}

TEST(MaterialTest, FoundByNameAndSharedByRenderers) {
  TestWorld world;
  auto dirt = Material::Register(world.world(), "map_Dirt", Color::Gray());
  auto gold = Material::Register(world.world(), "map_Gold", Color::Yellow());
  EXPECT_EQ(Material::Find(world.world(), "map_Dirt"), dirt);
  EXPECT_EQ(Material::Find(world.world(), "map_Gold")->name(), "map_Gold");
  EXPECT_EQ(Material::Find(world.world(), "map_Ruby"), nullptr);

  auto& a = world.Spawn("OreA").AddComponent<Renderer>();
  auto& b = world.Spawn("OreB").AddComponent<Renderer>();
  EXPECT_EQ(a.material(), nullptr);
  a.SetMaterial(gold);
  b.SetMaterials({dirt, gold});
  // SetMaterial replaces the first entry and keeps the others, so {dirt, gold} becomes {gold,
  // gold}.
  b.SetMaterial(gold);
  EXPECT_THAT(b.materials(), ElementsAre(gold, gold));
  gold->SetColor(Color::Red());  // shared: both renderers see it
  EXPECT_EQ(a.material()->color(), Color::Red());
  EXPECT_EQ(b.materials()[1]->color(), Color::Red());
  a.SetEnabled(false);
  EXPECT_FALSE(a.enabled());
}

TEST(SpriteRendererTest, HoldsSpriteAndColour) {
  TestWorld world;
  auto sheet = SpriteSheet::Register(world.world(), "Characters/chara_01/spritesheet", "chara_01");
  SpritePtr frame = sheet->Add("walk_0", {32, 32});
  auto& r = world.Spawn("Character").AddComponent<SpriteRenderer>();
  EXPECT_EQ(r.sprite(), nullptr);
  EXPECT_EQ(r.color(), Color::White());
  r.SetSprite(frame);
  r.SetColor(Color(1, 1, 1, 0.5f));
  EXPECT_EQ(r.sprite(), frame);
  EXPECT_EQ(r.color().a, 0.5f);
  // The search by base type also finds derived components, and r is the only renderer in this
  // world.
  EXPECT_EQ(world->FindObjectOfType<Renderer>(), &r);  // a sprite renderer is a renderer
}

}  // namespace
}  // namespace eng
