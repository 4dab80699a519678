// The new weapon screen inside the equipment screen: the worn and waiting item views, the new mark,
// the questions before a sale, where a sale moves on to, the automatic opening's modes and the follow
// camera's offset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/JCore_UI.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/CorePopups.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "tests/game/ui/equipment/EquipTestItems.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// The weapon box open button: records what the screen asks of it.
class FakeBoxOpenButton : public eng::Component, public IBoxOpenButton {
  ENG_COMPONENT(FakeBoxOpenButton)

 public:
  // Kept in call order, so comparing the whole list also catches an extra or a repeated call.
  std::vector<std::string> calls;
  void OpenUI() override { calls.push_back("OpenUI"); }
  void OpenShopBox() override { calls.push_back("OpenShopBox"); }
};

struct NewWeaponScreenTest : UnitScreenFixture {
  UI_WeaponBox_Detail* detail = nullptr;
  UI_Weapon* weapon = nullptr;
  FollowCam* follow = nullptr;
  FakeBoxOpenButton* button = nullptr;
  int starts = 0;

  void SetUp() override {
    UnitScreenFixture::SetUp();
    testitems::RegisterGradeGradients();
    detail = dynamic_cast<UI_WeaponBox_Detail*>(manager->UI_WeaponBox_Detail.Get());
    ASSERT_NE(detail, nullptr);
    weapon = dynamic_cast<UI_Weapon*>(detail->ui_Weapon.Get());
    ASSERT_NE(weapon, nullptr);
    follow = &game->FollowCam->gameObject().AddComponent<FollowCam>();
    button = &world.Spawn("FakeBoxOpenButton").AddComponent<FakeBoxOpenButton>();
    // The screen now asks the fake, so a test sees whether it went for OpenUI or OpenShopBox and
    // nothing real opens.
    weapon->btn_NewEquip = button;
    auto* panel = dynamic_cast<Panel_AutoBox*>(detail->Panel_AutoBox.Get());
    ASSERT_NE(panel, nullptr);
    // The start button keeps no listener but the counter: a press from the screen is counted in
    // starts and no automatic opening begins.
    panel->btnStart->onClick.RemoveAllListeners();
    panel->btnStart->onClick.AddListener(eng::Action(eng::CallbackKey{this, &starts}, [this] { ++starts; }));
    detail->gameObject().SetActive(true);
    world.Step();
    // Start with no waiting item and no box.
    Bag().SellPending();
    while (Bag().HasBoxes(1)) InventoryManager::Instance().Use(ItemAmount(ItemCodes::WeaponBox, 1, false));
  }
  // The mode is reached through a static call and outlives the fixture; left at PLAYING or PAUSE
  // it would change how the screen behaves in the next test.
  void TearDown() override { Panel_AutoBox::Mode().Reset(); }
  EquipItemManager& Equipment() { return *player->EquipItemManager; }
  EquipBoxManager& Bag() { return Equipment().boxManager; }
  // Draws `count` items into the waiting list.
  void Draw(int count) {
    // The boxes given are the ones opened, so the count of boxes is the same afterwards. A failed
    // ASSERT here ends Draw alone, not the test that called it.
    Give(ItemCodes::WeaponBox, count);
    ASSERT_TRUE(Bag().OpenBoxes(count));
  }
  // The worn item of the first waiting item's slot becomes its twin.
  void WearTwinOfPending() { Equipment().Equip(Bag().GetFirstPending()->Clone()); }
  // An empty string stands for no question on screen. The popup may exist while hidden, and its
  // text could then be an old one, so activeInHierarchy is checked before the text is read.
  std::string Question() {
    JCore_UI* core = JCore_UI::Instance();
    auto& confirm = core->JCore_UI_Confirm;
    return confirm && confirm->gameObject().activeInHierarchy() ? confirm->textInfo->text() : "";
  }
};

TEST_F(NewWeaponScreenTest, WithoutAWornCounterpartTheSellButtonIsOffAndEquippingHides) {
  Draw(1);
  const EquipItem* drawn = Bag().GetFirstPending();
  ASSERT_NE(drawn, nullptr);
  // A new player wears nothing: the first item drawn is a weapon for the empty weapon slot.
  ASSERT_EQ(Bag().GetEquippedForFirstPending(), nullptr);
  weapon->OpenUI();
  EXPECT_TRUE(weapon->gameObject().activeSelf());
  EXPECT_FALSE(weapon->infoEquiped->gameObject().activeSelf());
  EXPECT_FALSE(weapon->btn_Sell->interactable());
  EXPECT_EQ(weapon->infoNew->candidateItem, drawn);
  // Nothing was worn and only one item was waiting, so equipping leaves nothing to show and the
  // screen closes.
  weapon->OnClickEquip();
  EXPECT_FALSE(weapon->gameObject().activeSelf());
  EXPECT_EQ(EquipSounds(), 1);
}

TEST_F(NewWeaponScreenTest, EquippingOverAWornItemShowsTheReplacedOne) {
  Draw(1);
  WearTwinOfPending();
  // The address is taken before the swap. After it, the screen must offer this very object as the
  // waiting item, so equipping exchanges the two rather than discarding the worn one.
  const EquipItem* worn = Bag().GetEquippedForFirstPending();
  weapon->OpenUI();
  EXPECT_TRUE(weapon->infoEquiped->gameObject().activeSelf());
  EXPECT_TRUE(weapon->btn_Sell->interactable());
  weapon->OnClickEquip();
  EXPECT_TRUE(weapon->gameObject().activeSelf());
  EXPECT_EQ(weapon->infoNew->candidateItem, worn);
  EXPECT_EQ(EquipSounds(), 1);
}

TEST_F(NewWeaponScreenTest, TheNewMarkShowsOnlyOnTheFirstRefreshAfterAnOpening) {
  Draw(1);
  weapon->OpenUI();
  EXPECT_TRUE(weapon->infoNew->newIcon->activeSelf());
  weapon->UpdateUI();
  EXPECT_FALSE(weapon->infoNew->newIcon->activeSelf());
}

TEST_F(NewWeaponScreenTest, AnUpgradedItemAsksBeforeItIsSoldAndAnEqualOneDoesNot) {
  struct Case {
    const char* name;
    int32_t upgrade;
    std::string question;
  };
  const Case cases[] = {{"upgraded", 1, UI_Weapon::kSellUpgraded}, {"equal", 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two items, so that one is left after the sale and the screen stays open on it.
    Draw(2);
    WearTwinOfPending();
    // The twin was cloned before this, so only the waiting item changes level.
    Bag().GetFirstPending()->upgradeLevel = c.upgrade;
    weapon->OpenUI();
    // Counted after the twin is put on, so the checks below measure the sale alone: unchanged
    // while the question stands, one fewer once it is confirmed or was not needed.
    const std::size_t waiting = Bag().pendingItems().size();
    weapon->OnClickSell();
    EXPECT_EQ(Question(), c.question);
    if (!c.question.empty()) {
      EXPECT_EQ(Bag().pendingItems().size(), waiting);
      JCore_UI::Instance()->JCore_UI_Confirm->ClickConfirm();
      world.Step();
    }
    EXPECT_EQ(Bag().pendingItems().size(), waiting - 1);
    // The next waiting item shows at once.
    EXPECT_TRUE(weapon->gameObject().activeSelf());
    Bag().SellPending();
  }
}

TEST_F(NewWeaponScreenTest, TheLastSaleWithNoBoxOpensTheShopAndWhenPausedResumesTheOpening) {
  struct Case {
    AutoBoxMode mode;
    int boxes;
    std::vector<std::string> calls;
    int starts;
  };
  // Stopped, the screen hands over to the open button: OpenShopBox with no box left, OpenUI with
  // one. Paused, it presses start in both cases, and with a box left that is all it does; without
  // one the shop is opened as well.
  const Case cases[] = {{AutoBoxMode::STOP, 0, {"OpenShopBox"}, 0},
                        {AutoBoxMode::PAUSE, 0, {"OpenShopBox"}, 1},
                        {AutoBoxMode::STOP, 1, {"OpenUI"}, 0},
                        {AutoBoxMode::PAUSE, 1, {}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.boxes);
    button->calls.clear();
    starts = 0;
    Panel_AutoBox::Mode().SetValue(c.mode);
    Draw(1);
    Give(ItemCodes::WeaponBox, c.boxes);
    weapon->OpenUI();
    weapon->SellAndContinue();
    EXPECT_FALSE(weapon->gameObject().activeSelf());
    EXPECT_EQ(button->calls, c.calls);
    EXPECT_EQ(starts, c.starts);
    while (Bag().HasBoxes(1)) InventoryManager::Instance().Use(ItemAmount(ItemCodes::WeaponBox, 1, false));
  }
}

TEST_F(NewWeaponScreenTest, WhileTheOpeningPlaysOnlyTheStopButtonShows) {
  // Setting the value is enough to switch the buttons; the test neither opens the screen nor steps
  // a frame, and activeSelf reads each button's own flag.
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::PLAYING);
  EXPECT_FALSE(weapon->btn_Equip->gameObject().activeSelf());
  EXPECT_FALSE(weapon->btn_Sell->gameObject().activeSelf());
  EXPECT_TRUE(weapon->btn_PauseAuto->gameObject().activeSelf());
  EXPECT_FALSE(weapon->btn_Upgrade->gameObject().activeSelf());
  weapon->btn_PauseAuto->Click();
  EXPECT_EQ(Panel_AutoBox::Mode().Value(), AutoBoxMode::STOP);
  EXPECT_TRUE(weapon->btn_Equip->gameObject().activeSelf());
  EXPECT_FALSE(weapon->btn_PauseAuto->gameObject().activeSelf());
  EXPECT_FALSE(weapon->btn_Upgrade->gameObject().activeSelf());
}

TEST_F(NewWeaponScreenTest, TheCameraOffsetFollowsTheNestedScreens) {
  Draw(1);
  weapon->OpenUI();
  EXPECT_EQ(follow->gapY, UI_Weapon::kGapShown);
  weapon->gameObject().SetActive(false);
  EXPECT_EQ(follow->gapY, UI_Weapon::kGapParent);
  // Hidden with its parent: the parent's offset stands.
  weapon->OpenUI();
  // Hiding the parent also deactivates the nested screen, which is still switched on itself. If it
  // then applied its own hidden offset last, gapY would end at kGapParent.
  detail->gameObject().SetActive(false);
  EXPECT_EQ(follow->gapY, UI_WeaponBox_Detail::kGapHidden);
}

}  // namespace
}  // namespace game
