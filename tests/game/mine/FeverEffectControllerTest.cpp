// The fever aura of one character: one slot per two levels, none at level 0.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/mine/FeverEffectController.h"

namespace game {
namespace {

TEST(FeverEffectControllerTest, ShowsOneSlotPerTwoLevels) {
  eng::TestWorld world;
  eng::SceneObject& aura = world.Spawn("Effect_Fever");
  auto& effect = aura.AddComponent<FeverEffectController>();
  for (int i = 0; i < FeverEffectController::kDefaultSlots; ++i)
    effect.effectsGrade.push_back(&world.Spawn("Grade" + std::to_string(i), &aura));
  struct Case {
    int level;
    int slot;  // -1: the aura is hidden
  };
  const Case kCases[] = {{0, -1}, {1, 0}, {2, 0}, {3, 1},  {4, 1},   {5, 2}, {6, 2},
                         {7, 3},  {8, 3}, {9, 4}, {10, 4}, {-3, -1}, {40, 5}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.level);
    effect.ActiveFever(c.level);
    EXPECT_EQ(aura.activeSelf(), c.slot >= 0);
    if (c.slot < 0) continue;
    for (int i = 0; i < FeverEffectController::kDefaultSlots; ++i)
      EXPECT_EQ(effect.effectsGrade[static_cast<size_t>(i)]->activeSelf(), i == c.slot) << i;
  }
}

}  // namespace
}  // namespace game
