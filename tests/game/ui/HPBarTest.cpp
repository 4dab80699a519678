// The HP bar of a big ore block: hidden at full health and at none, the ratio in between, no layer
// label; the shield slider shown only for a shield.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/items/OreKind.h"
#include "game/mine/OreCube.h"
#include "game/ui/HPBar.h"

namespace game {
namespace {

// One block is taken from 100 points to 0, then its bar is driven directly for the shield, which
// the block itself does not set.
TEST(HPBarTest, AnOreBlocksBarShowsOnlyBetweenFullAndEmpty) {
  eng::TestWorld world;
  eng::SceneObject& o = world.Spawn("Boss");
  // The block stays inactive while its children and references are set up, so activating it below
  // finds them all in place.
  o.SetActive(false);
  eng::SceneObject& model = world.Spawn("Model", &o);
  eng::SceneObject& barObject = world.Spawn("HPBar", &o);
  auto& bar = barObject.AddComponent<HPBar>();
  bar.slider = &world.Spawn("Slider", &barObject).AddComponent<eng::Slider>();
  bar.sliderShield = &world.Spawn("Shield", &barObject).AddComponent<eng::Slider>();
  bar.textLayer = &world.Spawn("Layer", &barObject).AddComponent<eng::Text>();
  auto& cube = o.AddComponent<OreCube>();
  cube.oreModel = &model;
  cube.HPBar = &bar;
  o.SetActive(true);
  EXPECT_FALSE(bar.sliderShield->gameObject().activeSelf()) << "the block sets no shield";

  cube.SetOre(OreKind::None, 100, 0, 0);
  EXPECT_EQ(model.transform().localScale(), (eng::Vector3{1, 1, 1}));
  EXPECT_FALSE(barObject.activeSelf()) << "full";
  // 100 - 40 leaves 60, and 60 / 100 gives 0.6. The same hit has to bring the hidden bar back.
  cube.OnHitDamage(DamageData(nullptr, "test", 40, 0));
  EXPECT_TRUE(barObject.activeSelf());
  EXPECT_FLOAT_EQ(bar.slider->value(), 0.6f);
  EXPECT_EQ(bar.textLayer->text(), "");
  EXPECT_EQ(model.transform().localScale(), (eng::Vector3{1, 1, 1})) << "the model does not shrink";
  cube.OnHitDamage(DamageData(nullptr, "test", 60, 0));
  EXPECT_FALSE(barObject.activeSelf()) << "none";

  // The shield slider holds points, not a ratio: a maximum of 5 fills it to 5, and 2 points read 2
  // rather than 0.4. A maximum of 0 hides it.
  bar.SetMaxSheild(5);
  EXPECT_TRUE(bar.sliderShield->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bar.sliderShield->value(), 5);
  bar.SetValue_Shield(2);
  EXPECT_FLOAT_EQ(bar.sliderShield->value(), 2);
  bar.SetMaxSheild(0);
  EXPECT_FALSE(bar.sliderShield->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
