// The set-up scene registers a template of every hit class in the hit pool.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/combat/JHit.h"
#include "game/combat/JHit3D.h"
#include "game/content/Content.h"
#include "game/core/ComponentPool.h"

namespace game {
namespace {

// Looks up each name in the pool after the scene has loaded, then borrows one hit and follows it
// through its life back to the pool.
TEST(HitTemplatesTest, TheSetupSceneRegistersEveryHitKind) {
  eng::TestWorld world;
  content::RegisterContent(world.world());
  ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  auto& pool = ComponentPool<JHit>::Instance();
  for (const char* name :
       {"JHit_3D", "JHit3D_Velocity", "JHit_Target", "JHit2D", "JHit2D_Velocity", "JHit2D_Velocity_Steady",
        "JHit2D_Drag", "JHit2D_Accel_Tracker", "JHit2D_Accel_ChainTracker", "JHit2D_Velocity_ChainTracker",
        "JHit2D_Accel_SideLaunch"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(pool.ContainsObject(name));
  }
  JHit* blast = pool.GetObject("JHit_3D");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->TypeName(), "JHit3D") << "a plain 3D hit";
  // The 0.5 is the lifetime in seconds, so by 0.6 s the hit has switched itself off.
  blast->Activate(nullptr, {}, -1, 0.5f, false);
  world.RunFor(0.6);
  EXPECT_FALSE(blast->gameObject().activeSelf());
  // The borrowed hit is counted among the five again, so expiry returns it and not merely hides
  // it.
  EXPECT_EQ(pool.IdleCount("JHit_3D"), 5u);
}

}  // namespace
}  // namespace game
