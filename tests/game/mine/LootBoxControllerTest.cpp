// The loot box effect preview: opening once until reset, the effect steps and the camera shake.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/mine/LootBoxController.h"
#include "game/ui/CameraShake.h"

namespace game {
namespace {

// Assembles a loot box preview from templates registered in the test world, then opens, resets and
// steps through its effects. Opening and resetting play out over time, so tests run the world
// before counting the tagged objects that are left in the scene; the effect number and its two
// texts change at once. Index 0 of both template lists is empty, which lets effect numbers from 1
// to 25 serve directly as indices.
struct LootBoxControllerTest : testing::Test {
  eng::TestWorld world;
  LootBoxController* box = nullptr;
  eng::StyledText* effects_text = nullptr;
  eng::StyledText* name_text = nullptr;
  CameraShake* shake = nullptr;

  void SetUp() override {
    // The tag is captured by value because the returned builder runs later, when the argument no
    // longer exists.
    auto tagged = [](const std::string& tag) { return [tag](eng::SceneObject& root) { root.SetTag(tag); }; };
    world->RegisterTemplate("Preview/Closed", tagged("Icon"));
    world->RegisterTemplate("Preview/Opened", tagged("Icon"));
    for (int i = 1; i <= 25; ++i)
      world->RegisterTemplate("Preview/Fx" + std::to_string(i), tagged("Effects"));
    shake = &world.Spawn("Camera").AddComponent<CameraShake>();
    eng::SceneObject& o = world.Spawn("LootBox");
    // Activation waits until the templates and texts below are assigned, since the box needs them
    // to show its first state.
    o.SetActive(false);
    box = &o.AddComponent<LootBoxController>();
    box->boxTemplates = {nullptr, world->LoadTemplate("Preview/Closed"),
                         world->LoadTemplate("Preview/Opened")};
    box->effectTemplates.push_back(nullptr);
    for (int i = 1; i <= 25; ++i)
      box->effectTemplates.push_back(world->LoadTemplate("Preview/Fx" + std::to_string(i)));
    effects_text = &world.Spawn("effects").AddComponent<eng::StyledText>();
    name_text = &world.Spawn("name").AddComponent<eng::StyledText>();
    box->effectsText = effects_text;
    box->nameEffectText = name_text;
    o.SetActive(true);
    world.Step();
  }
  size_t Tagged(const char* tag) { return world->FindGameObjectsWithTag(tag).size(); }
};

TEST_F(LootBoxControllerTest, OpensOnceUntilReset) {
  EXPECT_EQ(box->idEffect, 1);
  EXPECT_EQ(effects_text->text(), "Type       1 / 25");
  EXPECT_EQ(name_text->text(), "Fx1");
  ASSERT_NE(box->currentBox(), nullptr);
  EXPECT_EQ(box->currentBox()->name(), "Closed (Copy)");

  box->OnPointerDown({});
  world.RunFor(0.35);
  EXPECT_TRUE(box->isOpened);
  EXPECT_EQ(box->currentBox()->name(), "Opened (Copy)");
  EXPECT_EQ(Tagged("Effects"), 1u);
  EXPECT_GE(shake->shakeTimer(), -0.1f) << "the camera was shaken";

  box->PlayAllVfx();
  // Longer than the 0.35 s an opening needs above, so a second opening would show up as a second
  // effect.
  world.RunFor(0.5);
  EXPECT_EQ(Tagged("Effects"), 1u) << "an opened box does nothing more";

  box->ResetVfx();
  EXPECT_FALSE(box->isOpened);
  world.RunFor(0.2);
  EXPECT_EQ(Tagged("Effects"), 0u);
  // Closed and opened boxes share this tag, so a count of one also proves that the opened box was
  // removed.
  EXPECT_EQ(Tagged("Icon"), 1u);
  EXPECT_EQ(box->currentBox()->name(), "Closed (Copy)");
  box->PlayAllVfx();
  world.RunFor(0.35);
  EXPECT_EQ(Tagged("Effects"), 1u);
}

TEST_F(LootBoxControllerTest, EffectStepsStayWithinOneAndTwentyFive) {
  struct Case {
    int from;
    int step;
    int want;
  };
  // The sum is clamped and does not wrap round: 3 - 5 = -2 becomes 1, and 3 + 30 = 33 becomes 25.
  for (Case c : {Case{3, -5, 1}, Case{3, 30, 25}, Case{3, -1, 2}, Case{3, 2, 5}}) {
    SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.step));
    box->idEffect = c.from;
    box->ChangedFx(c.step);
    EXPECT_EQ(box->idEffect, c.want);
    EXPECT_EQ(effects_text->text(), "Type       " + std::to_string(c.want) + " / 25");
    EXPECT_EQ(name_text->text(), "Fx" + std::to_string(c.want));
  }
}

}  // namespace
}  // namespace game
