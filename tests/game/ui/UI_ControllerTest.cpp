#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/ui/UI_Controller.h"

namespace game {
namespace {

struct HudFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject* root = nullptr;
  UI_Controller* hud = nullptr;
  MoveAmountController depth;
  void SetUp() override {
    root = &world.Spawn("Canvas");
    content::MakeCanvas(*root, 0);
    eng::SceneObject& o = content::Panel(*root, "UI_Controller");
    o.SetActive(false);
    hud = &o.AddComponent<UI_Controller>();
    hud->TextMoveAmount = &content::Label(o, "TextMoveAmount", "");
    hud->TextMaxMoveAmount = &content::Label(o, "TextMaxMoveAmount", "", {600, 80}, {0, -100});
    hud->btn_GoHome = &content::MakeButton(o, "btn_GoHome", "마을", {200, 100}, {0, 300});
  }
  void Link() { PlayerLinks::Set(&depth, nullptr, eng::CallbackOwner::Of(&depth)); }
  void Show() {
    hud->gameObject().SetActive(true);
    world.Step();
  }
};

TEST_F(HudFixture, DepthTextsFollowTheSquadsCounter) {
  Link();
  Show();
  EXPECT_EQ(hud->TextMoveAmount->text(), "광산 0층 - 0m");
  EXPECT_EQ(hud->TextMaxMoveAmount->text(), "최고기록 0층 - 0m");
  struct Case {
    int32_t floor;
    float metres;
    const char* text;
  };
  for (const Case& c : {Case{1, 1234.9f, "광산 1층 - 1,234m"}, Case{12, 9999, "광산 12층 - 9,999m"},
                        Case{0, 0, "광산 0층 - 0m"}}) {
    SCOPED_TRACE(c.text);
    depth.SetFloor(c.floor);
    depth.SetMetres(c.metres);
    depth.onMetresChanged.Invoke(depth.GetMetres());
    EXPECT_EQ(hud->TextMoveAmount->text(), c.text);
  }
  depth.bestFloor = 1;
  depth.bestMetres = 1234;
  depth.onBestDepthChanged.Invoke(1234);
  EXPECT_EQ(hud->TextMaxMoveAmount->text(), "최고기록 1층 - 1,234m");
}

TEST_F(HudFixture, ShowingRefreshesAndAFollowingSquadIsPickedUp) {
  Show();  // no squad yet
  EXPECT_EQ(hud->TextMoveAmount->text(), "");
  hud->gameObject().SetActive(false);
  depth.SetFloor(3);
  depth.SetMetres(50);
  Link();
  hud->gameObject().SetActive(true);
  EXPECT_EQ(hud->TextMoveAmount->text(), "광산 3층 - 50m");
  depth.SetMetres(60);
  depth.onMetresChanged.Invoke(60);
  EXPECT_EQ(hud->TextMoveAmount->text(), "광산 3층 - 60m");
  EXPECT_EQ(depth.onMetresChanged.Count(), 1u);
}

TEST_F(HudFixture, GoHomeShowsOnlyWithAnAction) {
  Show();
  int home = 0;
  hud->SetGoHome([&] { ++home; });
  EXPECT_TRUE(hud->btn_GoHome->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click("Canvas/UI_Controller/btn_GoHome"));
  world.Step();
  EXPECT_EQ(home, 1);
  hud->SetGoHome(nullptr);
  EXPECT_FALSE(hud->btn_GoHome->gameObject().activeSelf());
  hud->OnClickGoHome();
  hud->btn_GoHome->Click();
  EXPECT_EQ(home, 1);
}

TEST_F(HudFixture, ADestroyedScreenLeavesTheDepthEvents) {
  Link();
  Show();
  EXPECT_EQ(depth.onMetresChanged.Count(), 1u);
  EXPECT_EQ(depth.onBestDepthChanged.Count(), 1u);
  world->Destroy(root);
  world.Step();
  EXPECT_EQ(depth.onMetresChanged.Count(), 0u);
  EXPECT_EQ(depth.onBestDepthChanged.Count(), 0u);
  depth.onMetresChanged.Invoke(1);
}

}  // namespace
}  // namespace game
