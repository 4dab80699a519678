// The range-stepped shots' unit list (looked up by address, whatever order the units were added in,
// gone units passed over) and the area hits' kept query buffers (one per nesting depth, reused).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/combat/JUnit.h"
#include "game/combat/QueryScratch.h"
#include "game/combat/RangeStrike.h"

namespace game {
namespace {

// Checks two helpers of the area attacks. A RangeStrike gathers units and later answers for a
// pointer with the unit, if it was added and still exists, or with null. A ColliderScratch lends
// out a result list for as long as it is in scope, and scopes opened inside one another get
// separate lists that are kept for the next use.
struct RangeStrikeTest : testing::Test {
  eng::TestWorld world;
  JUnit& Unit(const std::string& name) {
    eng::SceneObject& o = world.Spawn(name);
    return o.AddComponent<JUnit>();
  }
};

TEST_F(RangeStrikeTest, LooksUpTheAddedUnitsInAnyOrderAndPassesOverTheRest) {
  std::vector<JUnit*> units;
  for (int i = 0; i < 6; ++i) units.push_back(&Unit("U" + std::to_string(i)));
  // Left out of the gathering in each case, to show that a real, living unit is refused when it
  // was not added.
  JUnit& stranger = Unit("Stranger");
  struct Case {
    const char* name;
    std::vector<int> added;  // indices into units, in the order added
  } cases[] = {
      {"in order", {0, 1, 2, 3, 4, 5}},
      {"reversed", {5, 4, 3, 2, 1, 0}},
      {"mixed, one twice", {3, 0, 5, 3, 1}},
      {"none", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new strike per case, so nothing gathered earlier can answer.
    RangeStrike strike;
    for (int i : c.added) strike.Add(units[static_cast<size_t>(i)]);
    for (size_t i = 0; i < units.size(); ++i) {
      // The expectation comes from the case's own list: for 3, 0, 5, 3, 1 the units 2 and 4 must
      // read null, and the doubled 3 is found like the others.
      const bool added = std::find(c.added.begin(), c.added.end(), static_cast<int>(i)) != c.added.end();
      EXPECT_EQ(strike.Live(units[i]), added ? units[i] : nullptr) << "unit " << i;
    }
    EXPECT_EQ(strike.Live(&stranger), nullptr);
    EXPECT_EQ(strike.Live(nullptr), nullptr);
    // Added after a lookup: found too.
    strike.Add(&stranger);
    EXPECT_EQ(strike.Live(&stranger), &stranger);
  }
}

TEST_F(RangeStrikeTest, AUnitDestroyedAfterTheGatheringReadsAsGone) {
  JUnit& kept = Unit("Kept");
  JUnit& gone = Unit("Gone");
  RangeStrike strike;
  strike.Add(&gone);
  strike.Add(&kept);
  EXPECT_EQ(strike.Live(&gone), &gone);
  world.world().Destroy(&gone.gameObject());
  // The destruction is carried out with the frame; before it the unit would still count as living.
  world.RunFrames(1, 1.0 / 60);
  EXPECT_EQ(strike.Live(&kept), &kept);
  // The reference is dead by now, so only its address is used. Live has to answer from that
  // address without reading the unit behind it.
  EXPECT_EQ(strike.Live(&gone), nullptr);
}

TEST(ColliderScratchTest, EachNestingDepthHasItsOwnBufferAndTheBuffersAreKept) {
  // Made-up addresses serve as distinct markers; they are compared but not dereferenced.
  auto* a = reinterpret_cast<eng::Collider*>(uintptr_t{0x10});
  auto* b = reinterpret_cast<eng::Collider*>(uintptr_t{0x20});
  // Declared outside the block so that the address can be compared after the outer scratch has
  // given its buffer back.
  std::vector<eng::Collider*>* outer_buffer = nullptr;
  {
    ColliderScratch outer;
    outer_buffer = &outer.list();
    outer.list().push_back(a);
    {
      ColliderScratch inner;
      // While the outer scratch is alive, the second one must get another list, or a query made
      // inside a hit would overwrite the results still being walked.
      EXPECT_NE(&inner.list(), &outer.list());
      EXPECT_TRUE(inner.list().empty());
      inner.list().push_back(b);
    }
    ASSERT_EQ(outer.list().size(), 1u) << "the inner query left the outer results alone";
    EXPECT_EQ(outer.list()[0], a);
  }
  const size_t kept = ColliderScratch::KeptBuffers();
  // At least two, not exactly two: the buffers outlast the scratches, and a deeper nesting
  // elsewhere in the same process would have left more.
  EXPECT_GE(kept, 2u);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ColliderScratch again;
    EXPECT_EQ(&again.list(), outer_buffer) << "the outermost depth reuses its buffer";
    // The outer list held a marker when it was given back, so this shows that old results do not
    // leak into the next query.
    EXPECT_TRUE(again.list().empty()) << "a buffer is handed out empty";
    // Locals are destroyed in reverse order, so the inner scratch is returned before the outer one
    // and the depths stay in step.
    ColliderScratch inner;
    inner.list().push_back(a);
  }
  EXPECT_EQ(ColliderScratch::KeptBuffers(), kept) << "no buffer is added once the depths were seen";
}

}  // namespace
}  // namespace game
