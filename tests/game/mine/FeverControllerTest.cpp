// The fever bar: filling and levels, the drain, texts, the movement bonus, the top-level sound and
// what showing and hiding do.
#include <gtest/gtest.h>

#include <vector>

#include "game/mine/FeverController.h"
#include "tests/game/mine/MineFixture.h"

namespace game {
namespace {

// Builds a fever bar from bare scene objects and checks its gauge, texts and movement bonus
// together. Tests write level and gauge straight into the gauge object, feed it through AddValue
// or AddValueRate, then step the world so that the notices reach the texts. Show comes first
// wherever the bar must take ore or drain, since it starts hidden.
struct FeverControllerTest : testing_mine::MineFixture {
  FeverControllerTest() {
    abilities.GetAbility(FeverController::kAbilityFeverGain)->SetSource(0, 1);
    eng::SceneObject& o = world.Spawn("FeverController");
    // Inactive until the slider and texts are in place, so activation does not meet a half-built
    // bar.
    o.SetActive(false);
    o.AddComponent<eng::Slider>();
    text = &world.Spawn("textFever", &o).AddComponent<eng::Text>();
    gage = &world.Spawn("textFeverGage", &o).AddComponent<eng::Text>();
    fever = &o.AddComponent<FeverController>();
    fever->textFever = text;
    fever->textFeverGage = gage;
    o.SetActive(true);
  }
  FeverLevel& gauge() { return *fever->levelFever; }
  void Show() {
    fever->gameObject().SetActive(true);
    // Counting from zero, the 0.01 s steps end short of a drain, so gauge values can be compared
    // exactly.
    fever->decayTimer = 0;
  }
  double Bonus() { return abilities.GetAbility(FeverController::kAbilityMoveSpeed)->GetSource(7); }

  FeverController* fever = nullptr;
  eng::Text* text = nullptr;
  eng::Text* gage = nullptr;
};

TEST_F(FeverControllerTest, AFullGaugeRaisesTheLevelAfterTheFrame) {
  EXPECT_FALSE(fever->gameObject().activeSelf()) << "hidden from its creation";
  Show();
  gauge().gauge = 99;
  fever->AddValue(1);
  EXPECT_EQ(gauge().level, 1);
  EXPECT_EQ(text->text(), "") << "the texts follow the notices after the frame";
  world.Step(0.01);
  EXPECT_EQ(gauge().level, 1);
  EXPECT_EQ(gauge().gauge, 0);
  EXPECT_EQ(Bonus(), 50);
  EXPECT_EQ(text->text(), "FEVER x1");
  EXPECT_EQ(gage->text(), "0%");

  // A gain of 1.5 turns 100 into 150; shown as 50%, that puts the level 1 threshold at 300.
  abilities.GetAbility(FeverController::kAbilityFeverGain)->SetSource(0, 1.5);
  fever->AddValue(100);
  world.Step(0.01);
  EXPECT_EQ(gauge().gauge, 150);
  EXPECT_EQ(gage->text(), "50%");
}

TEST_F(FeverControllerTest, HiddenBarTakesOnlyTheTutorialsFill) {
  fever->AddValue(50);
  world.Step(0.01);
  EXPECT_EQ(gauge().gauge, 0) << "ore adds nothing while the bar is hidden";
  fever->AddValueRate(100);
  world.Step(0.01);
  EXPECT_EQ(gauge().level, 1);
  EXPECT_EQ(gauge().gauge, 0);
}

TEST_F(FeverControllerTest, DrainsOneStepEveryFiftiethsOfASecond) {
  struct Case {
    double value;
    double drained;
  };
  for (Case c : {Case{600, 14}, Case{400, 4.9}}) {
    SCOPED_TRACE(c.value);
    Show();
    gauge().level = 2;
    gauge().gauge = c.value;
    // 0.04 + 0.02 passes the drain period, while the next 0.02, counted from zero, does not. The
    // loss varies with the fill: at the same level 2, 600 loses 14 and 400 loses 4.9.
    fever->decayTimer = 0.04f;
    world.Step(0.02);
    EXPECT_NEAR(gauge().gauge, c.value - c.drained, 1e-5);
    EXPECT_EQ(fever->decayTimer, 0);
    world.Step(0.02);
    EXPECT_NEAR(gauge().gauge, c.value - c.drained, 1e-5) << "the timer starts again";
  }
  fever->gameObject().SetActive(false);
  const double kept = gauge().gauge;
  world.RunFor(1);
  EXPECT_EQ(gauge().gauge, kept) << "no drain while hidden";
}

TEST_F(FeverControllerTest, TheTopLevelPlaysItsSound) {
  Show();
  gauge().level = 9;
  // Thresholds are indexed by the current level, so this is one point short of level 10.
  gauge().gauge = FeverLevel::kThresholds[9] - 1;
  fever->AddValue(1);
  world.Step(0.01);
  EXPECT_EQ(gauge().level, 10);
  EXPECT_EQ(Bonus(), 1000);
  EXPECT_EQ(Sounds(FeverController::kTopLevelSound), 1);
  EXPECT_EQ(text->text(), "FEVER x10");
}

TEST_F(FeverControllerTest, HidingKeepsTheBonusOfTheGaugesLevelAndPutsTheAurasOut) {
  std::vector<int> heard;
  Show();
  gauge().onLevelChanged.AddListener([&](int level) { heard.push_back(level); });
  gauge().level = 3;
  gauge().gauge = FeverLevel::kThresholds[3];
  fever->AddValue(0);
  world.Step(0.01);
  ASSERT_EQ(gauge().level, 4);
  EXPECT_EQ(Bonus(), 200);
  fever->gameObject().SetActive(false);
  EXPECT_EQ(Bonus(), 200);
  fever->gameObject().SetActive(true);
  // The level-up sends 4, hiding sends 0 and showing sends 4 again, though the gauge itself stays
  // at level 4.
  EXPECT_EQ(heard, (std::vector<int>{4, 0, 4}));
  gauge().Reset();
  world.Step(0.01);
  EXPECT_EQ(Bonus(), 0);
  EXPECT_EQ(text->text(), "");
  // The listener writes to a local vector that is gone before the fixture's gauge is torn down.
  gauge().onLevelChanged.Clear();
}

}  // namespace
}  // namespace game
