// The sprite-sheet appearance (orientation from movement, sheet swaps, fallbacks, missing frames) and
// the activity notifier.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "game/progression/ActiveStateHandler.h"
#include "game/progression/CharacterAppearance.h"

namespace game {
namespace {

// Checks that a character's sprites come from its chosen sheet while the animator drives frame
// names, orientation and speed, and that a panel reports being shown and hidden. The fixture
// registers the sheets before any appearance exists, then adds the appearance to one shared body.
// Tests put an animation sprite on the renderer, step the world and look at the sprite's owner to
// see which sheet replaced it.
struct AppearanceTest : testing::Test {
  eng::TestWorld world;
  eng::SceneObject* body = nullptr;
  eng::Animator* animator = nullptr;
  eng::SpriteRenderer* renderer = nullptr;

  void SetUp() override {
    for (const char* sheet : {"chara_01", "chara_02", "chara_03"}) {
      auto set = eng::SpriteSheet::Register(world.world(), CharacterAppearance::SheetPath(sheet), sheet);
      set->Add("walk_0", {32, 32});
      // The third sheet lacks this frame so that a test can ask for one that its sheet doesn't
      // have.
      if (std::string(sheet) != "chara_03") set->Add("walk_1", {32, 32});
    }
    // Registered but without sprites, which is a different case from a name that was never
    // registered.
    eng::SpriteSheet::Register(world.world(), CharacterAppearance::SheetPath("empty"), "empty");
    body = &world.Spawn("Body");
    animator = &body->AddComponent<eng::Animator>();
    renderer = &body->AddComponent<eng::SpriteRenderer>();
  }
  CharacterAppearance& Make(const std::string& sheet) {
    // Made inactive so that the layout's fields are there when it is created.
    body->SetActive(false);
    auto& appearance = body->AddComponent<CharacterAppearance>();
    appearance.SpriteSheetName = sheet;
    appearance.animator = animator;
    appearance.spriteRenderer = renderer;
    body->SetActive(true);
    return appearance;
  }
  // A frame of the animation: any sprite of that name.
  void ShowFrame(const std::string& name) {
    // The owner "animation" matches no sheet, so a sprite that was not replaced can be told from
    // one that was.
    renderer->SetSprite(std::make_shared<eng::Sprite>(eng::Sprite{name, "animation", {32, 32}, 100}));
  }
};

TEST_F(AppearanceTest, OrientationFollowsTheMovementWithVerticalWinning) {
  CharacterAppearance& a = Make("chara_01");
  EXPECT_EQ(animator->GetInteger("orientation"), 4);
  // The vertical part decides first: {1, 1} and {-1, 1} both give 0, and the horizontal part
  // counts only when dy is 0. The last row's 0 is not used, since standing still keeps the
  // previous orientation.
  const struct {
    float dx, dy;
    int want;
  } kCases[] = {{1, 1, 0}, {-1, 0, 2}, {1, 0, 6}, {0, -1, 4}, {-1, 1, 0}, {0, 0, 0}};
  int last = 4;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    a.movement = {c.dx, c.dy};
    a.animationUpdate();
    EXPECT_EQ(animator->GetInteger("orientation"), c.dx == 0 && c.dy == 0 ? last : c.want);
    // Speed is the sum of both parts, not the length of the vector: {1, 1} gives 2, not 1.41.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), std::abs(c.dx) + std::abs(c.dy));
    last = animator->GetInteger("orientation");
  }
}

TEST_F(AppearanceTest, APhysicsStepMeasuresTheMove) {
  Make("chara_01");
  body->transform().SetPosition({1, 0, 0});
  // Here nobody sets the movement or calls the update; the speed must come from the change of
  // position alone, 1 along x.
  ASSERT_TRUE(world.RunUntil([&] { return animator->GetFloat("speed") > 0; }, 10));
  EXPECT_EQ(animator->GetInteger("orientation"), 6);
  EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1);
}

TEST_F(AppearanceTest, FramesComeFromTheSelectedSheetAndASwapTakesTheNextFrame) {
  CharacterAppearance& a = Make("chara_01");
  ShowFrame("walk_1");
  world.Step();
  EXPECT_EQ(renderer->sprite()->owner, "chara_01");
  EXPECT_EQ(renderer->sprite()->name, "walk_1");
  // Only the name changes and no new frame is shown, so the step must find "walk_1" again from the
  // sprite already on the renderer.
  a.SpriteSheetName = "chara_02";
  world.Step();
  EXPECT_EQ(a.loadedSheet, "chara_02");
  EXPECT_EQ(renderer->sprite()->owner, "chara_02");
  EXPECT_EQ(renderer->sprite()->name, "walk_1");
}

TEST_F(AppearanceTest, UnusableSheetNamesFallBackToTheFirstSheet) {
  // "../chara_02" and "chara 02" resemble a sheet that exists, yet must end at chara_01 and not at
  // chara_02.
  for (const char* name : {"empty", "missing", "../chara_02", "chara 02", ""}) {
    SCOPED_TRACE(name);
    CharacterAppearance& a = Make(name);
    ShowFrame("walk_0");
    world.Step();
    EXPECT_EQ(renderer->sprite()->owner, "chara_01");
    // Each pass adds an appearance to the same body, so the old one must be gone before the next
    // is made.
    world->Destroy(&a);
    world.Step();
  }
}

TEST_F(AppearanceTest, AMissingFrameKeepsTheSpriteAndIsLoggedOnce) {
  Make("chara_03");
  ShowFrame("walk_1");
  // Kept as a pointer, so the check below demands the very same sprite object, not just an equal
  // name.
  const eng::SpritePtr shown = renderer->sprite();
  world.RunFrames(3);
  EXPECT_EQ(renderer->sprite(), shown);
  EXPECT_EQ(world.log().Count("walk_1"), 1);
}

TEST(ActiveStateHandlerTest, ShowAndHideRaiseTheEventTwice) {
  eng::TestWorld world;
  eng::SceneObject& panel = world.Spawn("Panel");
  panel.SetActive(false);
  auto& handler = panel.AddComponent<ActiveStateHandler>();
  std::vector<bool> seen;
  // The callback records the panel's state at the moment of the event, so the state must already
  // have changed when the event is raised.
  handler.onChangeActive.Add(
      eng::Action(eng::CallbackKey{&seen, &seen}, [&] { seen.push_back(panel.activeSelf()); }));
  panel.SetActive(true);
  panel.SetActive(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace game
