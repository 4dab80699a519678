// The depth record gauge: the record side, the current side and its flip past 60 %, the automatic
// settlement at 10,000 m in the mine scene, and hiding outside it.
#include <gtest/gtest.h>

#include <string>

#include "game/data/core/SceneKind.h"
#include "game/data/format/NumberFormat.h"
#include "game/mine/SceneController.h"
#include "game/progression/UI_RebornController.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/progression/UI_Record.h"
#include "game/ui/UI_Rewards_End.h"
#include "tests/game/progression/UpgradeFixture.h"

namespace game {
namespace {

struct RecordGaugeTest : UpgradeFixture {
  void SetUp() override {
    UpgradeFixture::SetUp();
    game->sceneNow = SceneKind::MINE;
    GameConfig::Get().sceneLoaded = true;
    // The base set-up has already built the gauge before the scene was the mine. Switching it off
    // and on makes it start again with the scene now set.
    Gauge().gameObject().SetActive(false);
    Gauge().gameObject().SetActive(true);
  }
  // The argument includes inactive objects, which is needed because the tests also look at the
  // gauge while it is hidden.
  UI_Record& Gauge() { return *manager->UI_Controller->gameObject().GetComponentInChildren<UI_Record>(true); }
  float NowX() { return Gauge().text_record_now->transform().localPosition().x; }
};

TEST_F(RecordGaugeTest, TheFirstRunOfAFloorShowsNoRecordSide) {
  EXPECT_TRUE(Gauge().gameObject().activeSelf());
  EXPECT_FALSE(Gauge().slider_record_before->gameObject().activeSelf());
  EXPECT_FALSE(Gauge().record_handle_before->activeSelf());
  // The time is set before the depth, because it is the depth change that redraws the text. The
  // bar shows the share of a 10,000 m floor, so 1234 m gives 0.1234, and 75 seconds read as 1:15.
  Record().runSeconds = 75;
  Depth().AddMetres(1234);
  EXPECT_EQ(Gauge().text_record_now->text(), NumberFormat::FormatShort(1234) + "m\n(1:15)");
  EXPECT_NEAR(Gauge().slider_record_now->value(), 0.1234f, 1e-5);
}

TEST_F(RecordGaugeTest, AFloorRecordShowsOnTheRightAlignedSide) {
  // The record is written straight into the floor's entry, so the gauge is then told to show it.
  // 5000 m of 10,000 puts the bar at 0.5, and the record's text is already flipped there, while
  // the current side does not flip until past 0.6.
  Record().GetRecord(1)->TryUpdate(1, 5000, 300);
  Gauge().ShowPreviousRecord();
  EXPECT_TRUE(Gauge().slider_record_before->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Gauge().slider_record_before->value(), 0.5f);
  EXPECT_EQ(Gauge().text_record_before->text(), NumberFormat::FormatShort(5000) + "m\n(5:00)");
  EXPECT_TRUE(Gauge().beforeFlipped.Value());
  EXPECT_FLOAT_EQ(Gauge().text_record_before->transform().localPosition().x, -UI_Record::kFlipX);
}

// The limit is exclusive: 6000 m is exactly 0.6 and moves nothing, 6001 m flips the text. Flipping
// back does not restore the layout's starting position but sets plus kFlipX with left alignment.
TEST_F(RecordGaugeTest, TheCurrentTextFlipsJustPastSixtyPercent) {
  const float start_x = NowX();
  Depth().AddMetres(6000);
  EXPECT_FALSE(Gauge().nowFlipped.Value());
  EXPECT_FLOAT_EQ(NowX(), start_x) << "exactly 60 % stays where the layout put it";
  Depth().AddMetres(1);
  EXPECT_TRUE(Gauge().nowFlipped.Value());
  EXPECT_FLOAT_EQ(NowX(), -UI_Record::kFlipX);
  EXPECT_EQ(Gauge().text_record_now->alignment().horizontal, eng::HorizontalAlignment::Right);
  Depth().ResetMetres();
  EXPECT_FLOAT_EQ(NowX(), UI_Record::kFlipX);
  EXPECT_EQ(Gauge().text_record_now->alignment().horizontal, eng::HorizontalAlignment::Left);
}

TEST_F(RecordGaugeTest, TenThousandMetresSettlesOnceAndOnlyInTheMine) {
  UI_Rewards_End& store = Screen<UI_Rewards_End>(manager->UI_Rewards_End);
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen"));
  world.Step();
  const struct {
    SceneKind scene;
    int32_t want;
  } kCases[] = {{SceneKind::BLOCK, 0}, {SceneKind::MINE, 1}};
  // The other scene comes first, so the zero settlements it must cause can still be checked at
  // 9999 m in the mine case. The depth is reset each time because the first case leaves it at
  // 10,000 m.
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.scene));
    game->sceneNow = c.scene;
    Depth().ResetMetres();
    Depth().AddMetres(9999);
    EXPECT_EQ(store.settleCount, 0);
    Depth().AddMetres(1);
    EXPECT_EQ(store.settleCount, c.want);
    // Sends the current depth a second time. In the block scene that is 10,000 m again, in the
    // mine it is the 0 m left by the settlement, and neither may add to the count.
    Gauge().OnDepth(Depth().GetMetres());
    EXPECT_EQ(store.settleCount, c.want) << "nothing more from the same run";
  }
  EXPECT_EQ(Depth().GetMetres(), 0);
  EXPECT_EQ(Reports().size(), 1u);
}

// The second event has to bring back a gauge that is inactive at that moment, so it must keep
// listening for scene changes while hidden.
TEST_F(RecordGaugeTest, AnotherModesSceneHidesTheGauge) {
  game->sceneNow = SceneKind::GOLDENTEMPLE;
  SceneController::onSceneChange().Invoke();
  EXPECT_FALSE(Gauge().gameObject().activeSelf());
  game->sceneNow = SceneKind::MINE;
  SceneController::onSceneChange().Invoke();
  EXPECT_TRUE(Gauge().gameObject().activeSelf());
}

}  // namespace
}  // namespace game
