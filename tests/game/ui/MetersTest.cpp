// The overlay meters: the frame rate and the damage per second.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/combat/PlayerController.h"
#include "game/data/core/GameEvents.h"
#include "game/managers/GameManager.h"
#include "game/ui/JCore_UI_DPS.h"
#include "game/ui/JCore_UI_FPS.h"

namespace game {
namespace {

struct MetersTest : testing::Test {
  eng::TestWorld world;
  eng::StyledText* text = nullptr;

  // Spawns a meter of the given type with a text child and keeps that text in the fixture, where
  // the tests read what the meter wrote.
  template <class T>
  T& Meter() {
    eng::SceneObject& o = world.Spawn("Meter");
    text = &world.Spawn("text", &o).AddComponent<eng::StyledText>();
    auto& meter = o.AddComponent<T>();
    meter.text = text;
    return meter;
  }
};

TEST_F(MetersTest, SteadyFramesSettleOnTheirRate) {
  auto& fps = Meter<JCore_UI_FPS>();
  world.Step();
  // One frame of 1/60 s moves the smoothed time from 0 to about 1/600 s, a tenth of the way, so
  // the first reading is ten times too high.
  EXPECT_NEAR(fps.fps(), 600, 1) << "the smoothing starts at 0";
  world.RunFrames(120);
  EXPECT_EQ(text->text(), "FPS : 60");
}

TEST_F(MetersTest, ZeroSmoothedFrameTimeReadsZero) {
  auto& fps = Meter<JCore_UI_FPS>();
  // A smoothed time of 0 has no reciprocal, so the rate has to be given as 0 instead of being
  // divided out.
  fps.AddFrame(0);
  EXPECT_EQ(fps.fps(), 0);
  EXPECT_EQ(text->text(), "FPS : 0");
}

struct DpsMeterTest : MetersTest {
  DpsMeterTest() {
    GameManager& manager = world.Spawn("GameManager").AddComponent<GameManager>();
    player = &world.Spawn("Player").AddComponent<PlayerController>();
    // The meter tells the player's hits from others by the manager's Player, so this is set before
    // a test raises damage.
    manager.Player = player;
    other = &world.Spawn("Other").AddComponent<JUnit>();
  }
  void Hit(JUnit* attacker, const std::string& tag, double value) {
    GameEvents::Get().onDamage.Invoke(tag, DamageData(attacker, tag, value, 0));
  }
  PlayerController* player = nullptr;
  JUnit* other = nullptr;
};

TEST_F(DpsMeterTest, CountsThePlayersDamageOverTheWindow) {
  auto& dps = Meter<JCore_UI_DPS>();
  dps.Tick();
  EXPECT_EQ(text->text(), "") << "no damage, no lines";

  // Sums are divided by 10: Gun 300 gives 30 and Blast 100 gives 10, with shares of 300 / 400 and
  // 100 / 400. Lines come out by name, not in order of the hits.
  Hit(player, "Gun", 300);
  Hit(other, "Gun", 1000);
  Hit(player, "Blast", 100);
  dps.Tick();
  EXPECT_EQ(text->text(), "Blast : 10 (25%)\nGun : 30 (75%)\n") << "only the player's damage counts";
  // These make 301 ticks in all, so the first, empty one has left and the hits before the second
  // still count. The total is 600: 100, 300 and 200 give 16.67%, 50% and 33.33%.
  for (int i = 0; i < 299; ++i) {
    Hit(player, "Rocket", i == 0 ? 200 : 0);
    dps.Tick();
  }
  EXPECT_EQ(dps.BucketCount(), 300u);
  EXPECT_EQ(text->text(), "Blast : 10 (16.67%)\nGun : 30 (50%)\nRocket : 20 (33.33%)\n");
  dps.Tick();
  EXPECT_EQ(dps.BucketCount(), 300u) << "one tick leaves once there are more than 300";
  EXPECT_EQ(text->text(), "Blast : 0 (0%)\nGun : 0 (0%)\nRocket : 20 (100%)\n")
      << "a source back at 0 keeps its line";
  dps.Tick();
  EXPECT_EQ(text->text(), "Blast : 0 (0%)\nGun : 0 (0%)\nRocket : 0 (0%)\n")
      << "with every source at 0 the shares are 0";

  // Unlike ageing out of the window, a reset drops the sources themselves, so no lines at 0
  // remain.
  dps.ResetDPS();
  dps.Tick();
  EXPECT_EQ(text->text(), "");
}

TEST_F(DpsMeterTest, ListensAndTicksOnlyWhileShown) {
  auto& dps = Meter<JCore_UI_DPS>();
  Hit(player, "Gun", 50);
  // Four frames of 1/60 s make about 0.067 s, enough for two ticks of 0.032 s but not for a third.
  world.RunFrames(4);
  EXPECT_EQ(dps.BucketCount(), 2u) << "a tick every 0.032 s";
  EXPECT_EQ(dps.damageDic().at("Gun"), 50);
  dps.gameObject().SetActive(false);
  EXPECT_TRUE(dps.damageDic().empty());
  EXPECT_EQ(dps.BucketCount(), 0u);
  Hit(player, "Gun", 50);
  world.RunFrames(4);
  EXPECT_TRUE(dps.damageDic().empty()) << "hidden, it hears nothing";
  EXPECT_EQ(dps.BucketCount(), 0u);
  dps.gameObject().SetActive(true);
  // 70 shows that the 50 from before hiding is gone and that the meter listens once; a doubled
  // listener would give 140.
  Hit(player, "Gun", 70);
  EXPECT_EQ(dps.damageDic().at("Gun"), 70);
}

}  // namespace
}  // namespace game
