// The weapon-effect test tool: loading the bundles of its folder, the key steps and the fallbacks.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/JBulletEffectBundle.h"
#include "game/combat/JHit3D.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/ui/TestWeaponEffectData.h"

namespace game {
namespace {

// Registers a template whose root holds a bundle with three children named after the tag, such as
// Bullet_A, Hit_A and Fire_A. Those object names are what the pools and the effect are checked
// against.
void Bundle(eng::World& w, const std::string& path, const std::string& info_name, const std::string& tag) {
  // The name and tag are captured by value because the builder runs when the template is loaded,
  // after this function has returned.
  w.RegisterTemplate(path, [info_name, tag](eng::SceneObject& root) {
    auto& bundle = root.AddComponent<JBulletEffectBundle>();
    bundle.bulletInfoName = info_name;
    bundle.bulletHit = &root.world().CreateObject("Bullet_" + tag, &root).AddComponent<JHit3D>();
    bundle.hitEffect = &root.world().CreateObject("Hit_" + tag, &root).AddComponent<JEffect>();
    bundle.fireEffect = &root.world().CreateObject("Fire_" + tag, &root).AddComponent<JEffect>();
  });
}

TEST(TestWeaponEffectDataTest, LoadsEachBundleOnceAndStepsWithWrapAround) {
  eng::TestWorld world;
  Bundle(world.world(), "TestEffectBundle/a", "Alpha", "A");
  Bundle(world.world(), "TestEffectBundle/b", "Beta", "B");
  // This repeats the name Alpha with other objects. The bundle is skipped as a whole, so Bullet_C
  // does not reach the pool either.
  Bundle(world.world(), "TestEffectBundle/c", "Alpha", "C");
  Bundle(world.world(), "OtherFolder/d", "Delta", "D");
  TestWeaponEffectData& data = *TestWeaponEffectData::Instance();
  // The bundles are registered before the tool is created, and its list is checked after one step.
  world.Step();
  ASSERT_TRUE(data.loaded());
  EXPECT_EQ(data.names(), (std::vector<std::string>{"Alpha", "Beta"})) << "a known name is skipped";
  EXPECT_TRUE(world.log().Contains("Alpha"));
  EXPECT_EQ(data.GetBulletInfo().effect, WeaponEffect("Fire_A", "Bullet_A", "Hit_A", 1, 1, 1));
  EXPECT_EQ(data.GetBulletInfo().rate, 1);
  EXPECT_TRUE(ComponentPool<JHit>::Instance().ContainsObject("Bullet_B"));
  EXPECT_TRUE(ComponentPool<JEffect>::Instance().ContainsObject("Hit_B"));
  EXPECT_TRUE(ComponentPool<JEffect>::Instance().ContainsObject("Fire_B"));
  EXPECT_FALSE(ComponentPool<JHit>::Instance().ContainsObject("Bullet_C"));
  EXPECT_FALSE(ComponentPool<JHit>::Instance().ContainsObject("Bullet_D")) << "only the one folder";

  auto& input = world->System<eng::InputSystem>();
  struct Case {
    eng::KeyCode key;
    int index;
    const char* line;
  };
  // With two entries a step either way lands on the other, so the index runs 1, 0, 1, 0 and meets
  // the wrap-around whichever way a key counts.
  for (Case c : {Case{eng::KeyCode::Q, 1, "인덱스 1 L Bullet_B , H Hit_B"},
                 Case{eng::KeyCode::E, 0, "인덱스 0 L Bullet_A , H Hit_A"},
                 Case{eng::KeyCode::E, 1, "인덱스 1 L Bullet_B , H Hit_B"},
                 Case{eng::KeyCode::E, 0, "인덱스 0 L Bullet_A , H Hit_A"}}) {
    SCOPED_TRACE(c.line);
    // The second and fourth cases expect the same line, so an old log entry would hide a missing
    // one.
    world.log().Clear();
    input.QueueKeyDown(c.key);
    world.Step();
    // The key is released and a frame passed so that the next E, three in a row here, counts as a
    // new press.
    input.QueueKeyUp(c.key);
    world.Step();
    EXPECT_EQ(data.index(), c.index);
    EXPECT_TRUE(world.log().Contains(c.line));
  }
}

TEST(TestWeaponEffectDataTest, WithoutBundlesTheDefaultLookIsHandedOut) {
  eng::TestWorld world;
  TestWeaponEffectData& data = *TestWeaponEffectData::Instance();
  // With an empty list the tool hands out the table's sample, here even before the first step.
  EXPECT_EQ(data.GetBulletInfo().effect, WeaponEffectTable::TestSample());
  // An empty list has no entry to step to: the key must leave the index at 0 and log nothing.
  world->System<eng::InputSystem>().QueueKeyDown(eng::KeyCode::E);
  world.Step();
  EXPECT_EQ(data.index(), 0);
  EXPECT_FALSE(world.log().Contains("인덱스"));
}

}  // namespace
}  // namespace game
