// The health bar: shown only between empty and full, the layer label, the trailing bar's fall and the
// ratio of two whole numbers.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "game/combat/JHPBar.h"
#include "game/combat/JUnit.h"

namespace game {
namespace {

// Hangs two sliders and a label on a health bar, moves the numbers by damage or SetValue, and
// reads the widgets and the bar's fields back. Health changes reach the bar through the health
// object given to SetHP, while the trailing slider moves in world steps. The step of 1/32 is an
// exact binary fraction, so step times add up without rounding.
constexpr double kStep = 1.0 / 32.0;

struct JHPBarTest : testing::Test {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};
  JUnit* unit = nullptr;
  JHPBar* bar = nullptr;

  // The unit is filled while its object is inactive, so it wakes with its maximum and layers
  // already set. A second call points unit and bar at new objects and leaves the older ones in the
  // world.
  void Make(double layers) {
    eng::SceneObject& o = world.Spawn("Unit");
    o.SetActive(false);
    unit = &o.AddComponent<JUnit>();
    unit->Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 100);
    unit->Ability().GetAbility(UnitHealth::kLayerCode)->SetSource(0, layers);
    o.SetActive(true);
    eng::SceneObject& b = world.Spawn("HPBar", &o);
    bar = &b.AddComponent<JHPBar>();
    bar->slider = &world.Spawn("slider", &b).AddComponent<eng::Slider>();
    bar->slider_effect = &world.Spawn("slider_effect", &b).AddComponent<eng::Slider>();
    bar->textLayer = &world.Spawn("textLayer", &b).AddComponent<eng::Text>();
  }
};

TEST_F(JHPBarTest, ShownOnlyBetweenEmptyAndFull) {
  Make(1);
  bar->SetHP(unit->HP());
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "hidden at full health";
  unit->HP().Damage(20, false);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bar->slider->value(), 0.8f);
  EXPECT_FLOAT_EQ(bar->value, 0.8f);
  unit->HP().SetValue(100);
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "hidden again when healed";
}

TEST_F(JHPBarTest, TheLayerLabelShowsTwoOrMoreLayersAndIsWrittenOnce) {
  struct Case {
    double layers;
    std::string label;
  };
  for (const Case& c : {Case{3, "x3"}, Case{1, ""}}) {
    SCOPED_TRACE(c.label);
    Make(c.layers);
    // The old text shows that a single layer clears the label instead of leaving it alone.
    bar->textLayer->SetText("old");
    bar->SetHP(unit->HP());
    unit->HP().Damage(10, false);
    EXPECT_EQ(bar->textLayer->text(), c.label);
    EXPECT_EQ(bar->shownLayers, static_cast<int>(c.layers));
    bar->textLayer->SetText("kept");
    unit->HP().Damage(10, false);
    EXPECT_EQ(bar->textLayer->text(), "kept") << "the same count is not written again";
  }
}

TEST_F(JHPBarTest, TheTrailingBarFallsFasterEachStepAndCatchesUpAtOnce) {
  Make(1);
  bar->Reset();
  EXPECT_FLOAT_EQ(bar->slider_effect->value(), 1);
  bar->SetValue(0.5f);
  // The fall grows by 0.001 a step: 1 - 0.002 = 0.998, then - 0.003 = 0.995, then - 0.004 = 0.991.
  const float expected[] = {0.998f, 0.995f, 0.991f};
  for (float e : expected) {
    world.Step(kStep);
    EXPECT_NEAR(bar->slider_effect->value(), e, 1e-5f);
  }
  for (int i = 0; i < 200; ++i) world.Step(kStep);
  EXPECT_LE(bar->effectStep, 0.1f + 1e-6f);
  EXPECT_LT(bar->effectValue, 0.5f + 1e-6f);
  // A value above the trailing bar is taken over in one step, and the fall goes back to its
  // starting 0.001.
  bar->SetValue(0.9f);
  world.Step(kStep);
  EXPECT_FLOAT_EQ(bar->effectValue, 0.9f);
  EXPECT_FLOAT_EQ(bar->effectStep, 0.001f);
}

TEST_F(JHPBarTest, TheWholeNumberRatioIsInHundredthsAndZeroWithoutAMaximum) {
  Make(1);
  bar->value = 0.7f;
  struct Case {
    int64_t current, maximum;
    float slider;
  };
  // Hundredths are cut, not rounded: half of INT64_MAX lies just under 0.5 and gives 0.49.
  // Multiplying that current value by 100 would overflow an int64_t.
  for (const Case& c :
       {Case{1, 3, 0.33f}, Case{5, 0, 0}, Case{5, -2, 0}, Case{INT64_MAX / 2, INT64_MAX, 0.49f}}) {
    SCOPED_TRACE(testing::Message() << c.current << " / " << c.maximum);
    bar->SetValue(c.current, c.maximum);
    EXPECT_FLOAT_EQ(bar->slider->value(), c.slider);
    EXPECT_FLOAT_EQ(bar->value, 0.7f) << "the value stays";
  }
}

}  // namespace
}  // namespace game
