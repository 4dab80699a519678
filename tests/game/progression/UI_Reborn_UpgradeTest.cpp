// The reborn upgrade screen: both stat sides, values and prices, the top level, the distance locks,
// the settlement preview and the saved side and modes.
#include <gtest/gtest.h>

#include <string>

#include "game/data/format/NumberFormat.h"
#include "game/data/play/StatEntry.h"
#include "game/data/play/StatManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/progression/Slot_Reborn_Upgrade.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "tests/game/progression/UpgradeFixture.h"

namespace game {
namespace {

// Every test starts with the screen opened through the town bar, so the rows have already been
// bound and drawn once when the test body begins.
struct RebornUpgradeTest : UpgradeFixture {
  void SetUp() override {
    UpgradeFixture::SetUp();
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen"));
    world.Step();
    ASSERT_TRUE(Screen().gameObject().activeInHierarchy());
  }
  // This name hides the template of the base fixture, so the call inside has to be qualified.
  UI_Reborn_Upgrade& Screen() {
    return UpgradeFixture::Screen<UI_Reborn_Upgrade>(manager->UI_Reborn_Upgrade);
  }
  Slot_Reborn_Upgrade& Row(int i) { return *Screen().slots[i]; }
  StatEntry& Soul(int i) { return *player->Stat->soulStats[i]; }
  // The row locks go by the best depth, so raising it to the 300 m named in the lock text is
  // enough. No run needs to be played.
  void Unlock() { Depth().SetBestDepth(300); }
};

TEST_F(RebornUpgradeTest, AFreshGameOpensOnTheLockedSoulSide) {
  EXPECT_EQ(world.log().Count("세이브 데이터 적용 후 등록된"), 0) << "registered before the load";
  EXPECT_TRUE(Screen().IsSoulMode());
  EXPECT_FALSE(Screen().object_Gem->activeSelf());
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 +1");
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Compares addresses: a row must point at the player's own stat entry, because a purchase
    // through the row has to change that entry.
    EXPECT_EQ(Row(i).stat, &Soul(i));
    EXPECT_EQ(Row(i).Text_Level->text(), "Lv.0");
    EXPECT_EQ(Row(i).textCostUP->text(), NumberFormat::FormatShort(100.0));
    EXPECT_EQ(Row(i).textUpLevel->text(), "레벨업 +1");
    EXPECT_TRUE(Row(i).panelLock->activeSelf());
    EXPECT_EQ(Row(i).textLock->text(), "채광 거리 300m 잠금 해제");
  }
  EXPECT_EQ(Row(0).Text_Name->text(), "데미지 증가");
}

TEST_F(RebornUpgradeTest, ALockedRowBuysNothingAndReachingTheDistanceLiftsItAtOnce) {
  // More than enough souls, so that only the distance lock can be the reason why the press buys
  // nothing.
  Give(ItemCodes::Soul, 1e9);
  Row(0).OnLevelUpPressed();
  EXPECT_EQ(Soul(0).level, 0);
  // Nothing refreshes the screen between this line and the checks, so the rows must react to the
  // depth change by themselves.
  Depth().AddMetres(300);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Row(i).panelLock->activeSelf());
  Row(0).OnLevelUpPressed();
  EXPECT_EQ(Soul(0).level, 1);
}

TEST_F(RebornUpgradeTest, ValuesAndPrices) {
  Unlock();
  const struct {
    int row;
    int32_t level;
    int32_t mode;
    const char* value;
    double price;
  } kCases[] = {{0, 10, 0, "550%", 600}, {3, 1000, 0, "150%", 0}, {0, 37, 2, nullptr, 7068}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    Soul(c.row).SetLevel(c.level);
    Screen().SetLevelUpMode(c.mode);
    if (c.value) {
      EXPECT_EQ(Row(c.row).Text_Value->text(), c.value);
    }
    if (c.price > 0) {
      EXPECT_EQ(Row(c.row).textCostUP->text(), NumberFormat::FormatShort(c.price));
    }
  }
  // The loop leaves row 0 at level 37 in mode 2, and this purchase builds on that. Exactly 7068
  // souls are given, so the levels are bought only if the charge is no higher than the price
  // shown.
  Give(ItemCodes::Soul, 7068);
  Screen().RefreshAllSlots();
  Row(0).OnLevelUpPressed();
  EXPECT_EQ(Soul(0).level, 40);
}

// A purchase is all or nothing: 995 plus 10 would pass the cap of 1000, so the row refuses it
// instead of buying the five levels that are left. One at a time, five of the seven presses count
// and the last two change nothing.
TEST_F(RebornUpgradeTest, TheCriticalChanceStopsAtItsCap) {
  Unlock();
  Give(ItemCodes::Soul, 1e300);
  Soul(3).SetLevel(995);
  Screen().SetLevelUpMode(1);
  EXPECT_EQ(Row(3).textCostUP->text(), "최대 레벨 초과");
  EXPECT_FALSE(Row(3).btnLevelUP->enabled());
  Screen().SetLevelUpMode(0);
  for (int i = 0; i < 7; ++i) Row(3).OnLevelUpPressed();
  EXPECT_EQ(Soul(3).level, 1000);
  EXPECT_EQ(Row(3).textCostUP->text(), "최대 레벨 초과");
  EXPECT_EQ(Row(3).LevelUpCount(1000), 0);
}

// Turning the soul toggle off is what selects the gem side. The +10 chosen on the soul side must
// not carry over to the gem side, and must still be there on return. Rows, resource display and
// button colour change with the side.
TEST_F(RebornUpgradeTest, TheGemSideKeepsItsOwnMode) {
  Screen().SetLevelUpMode(1);
  Screen().toggle_Soul->SetIsOn(false);
  EXPECT_TRUE(Screen().object_Gem->activeSelf());
  EXPECT_EQ(Row(0).stat, player->Stat->gemStats[0].get());
  ASSERT_TRUE(Screen().ui_resource->item);
  EXPECT_EQ(Screen().ui_resource->item->itemCode, ItemCodes::Gem);
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 +1");
  ASSERT_TRUE(Row(0).imageBtn->sprite());
  EXPECT_EQ(Row(0).imageBtn->sprite()->name, "common_btn_color_pink_large");
  Screen().toggle_Soul->SetIsOn(true);
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 +10");
  ASSERT_TRUE(Row(0).imageBtn->sprite());
  EXPECT_EQ(Row(0).imageBtn->sprite()->name, "common_btn_color_purple_large");
}

// The notice icon appears at exactly 500 m: 499 m is still too little, and one more metre brings
// the icon and the 250 souls that depth is worth.
TEST_F(RebornUpgradeTest, ThePreviewFollowsTheDepth) {
  Depth().AddMetres(499);
  EXPECT_FALSE(Screen().icon_NoticeReborn->activeSelf());
  Depth().AddMetres(1);
  EXPECT_TRUE(Screen().icon_NoticeReborn->activeSelf());
  EXPECT_EQ(Screen().text_AmountSoul->text(), NumberFormat::FormatShort(250.0));
}

// The text holds the side (1 for souls), then the gem mode, then the soul mode. One unreadable
// part rejects the whole text: "0_a_1" gives the soul side and both modes 0, although its first
// and last parts could be read.
TEST_F(RebornUpgradeTest, TheSideAndModesAreSavedUnderKey505) {
  Screen().toggle_Soul->SetIsOn(false);
  Screen().SetLevelUpMode(2);
  Screen().SaveData();
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  EXPECT_EQ(registry.GetText(SaveKeys::RebornUpgrade), "0_2_0");
  const struct {
    const char* text;
    bool soul;
    int32_t gem, soul_mode;
  } kCases[] = {{"0_2_0", false, 2, 0}, {"1_1_2", true, 1, 2}, {"0_a_1", true, 0, 0}, {"", true, 0, 0}};
  // The cases run on the same screen without a reset, so the bad texts after "1_1_2" must actively
  // put the defaults back and not just leave the old values.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    registry.SetText(SaveKeys::RebornUpgrade, c.text);
    Screen().LoadData();
    world.Step();
    EXPECT_EQ(Screen().IsSoulMode(), c.soul);
    EXPECT_EQ(Screen().gemLevelUpMode, c.gem);
    EXPECT_EQ(Screen().soulLevelUpMode, c.soul_mode);
  }
}

}  // namespace
}  // namespace game
