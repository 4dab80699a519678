/*
 * Tests the free draws the tutorial offers on the shop pages and the animated pointer that guides
 * the player. The free buttons add items or units and open the same results screen as a paid box,
 * but take no payment and leave the box level alone. The pointer's movement has to run while the
 * game's time is stopped, so it is checked at a time scale of 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/supply/SupplyItem.h"
#include "game/data/units/UnitItem.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/TutorialPointAnimation.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/town/UI_Town.h"
#include "tests/game/ui/shop/ShopFixture.h"

namespace game {
namespace {

struct TutorialButtonsTest : ShopFixture {
  // Includes levels because pieces spent on a level are no longer in the count; the sum grows by
  // one for each piece drawn.
  int32_t Pieces(int kind) {
    int32_t pieces = 0;
    for (SupplyItem* item : Supplies().GetItems(kind)) pieces += item->count + item->level;
    return pieces;
  }
};

// Two presses give 30 and then 60 pieces of kind 2, and the action runs once per press. A paid box
// of this size would have added 30 experience each time, while here the progress stays at 0 and
// the buy-again button stays hidden.
TEST_F(TutorialButtonsTest, TheFreeSupplyBoxDrawsWithoutExperienceOrBuyAgain) {
  OpenShop(3);
  Btn_Tuto_SupplyBox& button = *ShopScreen().Panel_SupplyBox->buttonTutorial;
  EXPECT_EQ(button.drawCount, 30);
  button.Type = 2;
  int taken = 0;
  button.actionBuy = [&] { ++taken; };
  int changes = 0;
  Supplies().onChanged.Add(eng::Action(eng::CallbackKey{this, &changes}, [&] { ++changes; }));
  button.gameObject().SetActive(true);  // the quest shows it
  const std::string path = std::string(kShop) + "Pages/Panel_SupplyBox/buttonTutorial";
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    if (press > 1) {  // showing the town again closed its sub area; the quest opens the shop page again
      manager->UI_Town_Controller->OpenPanel("shop", 1);
      world.Step();
    }
    ASSERT_TRUE(ui.Click(path));
    world.Step();
    EXPECT_EQ(Pieces(2), 30 * press);
    EXPECT_EQ(taken, press);
    // A lower bound, because one press may raise the change more than once.
    EXPECT_GE(changes, press);
    // The close button appears at the end of the results sequence, and the test needs it to leave
    // the screen.
    world.RunFor(3);
    EXPECT_TRUE(Box().btnClose->gameObject().activeSelf());
    EXPECT_FALSE(Box().btnReBuy->gameObject().activeSelf());
    ASSERT_TRUE(ui.Click(std::string(kBox) + "btnClose"));
    world.Step();
  }
  EXPECT_EQ(SupplyBoxProgress::GetProgress(2).Exp(), 0);
  EXPECT_EQ(SupplyBoxProgress::GetProgress(2).Level(), 0);
}

// All 30 draws are skipped and reported in one log line. With no results the box screen must stay
// closed, or the player would face an empty one.
TEST_F(TutorialButtonsTest, AMissingItemInTheFreeBoxIsSkipped) {
  OpenShop(3);
  Btn_Tuto_SupplyBox& button = *ShopScreen().Panel_SupplyBox->buttonTutorial;
  button.Type = 5;  // a kind without items
  button.OnClickBuy();
  EXPECT_EQ(world.log().Count("보급품 뽑기 : 아이템이 없어 건너뜀 Kind : 5 x30"), 1);
  EXPECT_FALSE(Box().gameObject().activeSelf()) << "nothing to show";
  world.log().Clear();
}

// Without a target a press changes nothing. With one, the amount is added to what is owned, 2 + 3
// = 5, and shown as a single result of 3 rather than three results.
TEST_F(TutorialButtonsTest, TheFreeUnitAddsItsAmountOfTheTarget) {
  OpenShop(2);
  Btn_Tuto_UnitBox& button = *ShopScreen().Panel_UnitBox->buttonTutorial;
  EXPECT_EQ(button.Amount, 1);
  button.OnClickGet();  // no target: nothing
  EXPECT_FALSE(Box().gameObject().activeSelf());

  UnitItem& unit = *Units().GetUnit(UnitItem::MakeCode(1, 0, WeaponType::ShotGun));
  unit.SetCount(2);
  int announced = 0;
  UnitItem::countChanged().AddListener(eng::Callback<int32_t>(
      eng::CallbackKey{this, &announced}, [&](int32_t code) { announced += code == unit.GetCode(); }));
  int supplies_changed = 0;
  Supplies().onChanged.Add(
      eng::Action(eng::CallbackKey{this, &supplies_changed}, [&] { ++supplies_changed; }));
  button.Tartget = &unit;
  button.Amount = 3;
  button.OnClickGet();
  EXPECT_EQ(unit.GetCount(), 5);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(supplies_changed, 1) << "the free unit also raises the supply items' change";
  ASSERT_EQ(Box().Results().size(), 1u);
  EXPECT_EQ(Box().Results()[0].DrawnAmount, 3);
  EXPECT_TRUE(Box().Results()[0].IsUnit);
  EXPECT_TRUE(Box().gameObject().activeSelf());
}

TEST_F(TutorialButtonsTest, ThePointerBobsOnRealTime) {
  auto* quest = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  ASSERT_NE(quest, nullptr);
  eng::SceneObject& pointer = *quest->guidePointer;
  auto* bob = pointer.GetComponentInChildren<TutorialPointAnimation>(true);
  ASSERT_NE(bob, nullptr);
  EXPECT_FLOAT_EQ(bob->duration, 0.4f);
  EXPECT_FLOAT_EQ(bob->moveDistance, 30);
  world->SetTimeScale(0);  // a quest pauses the game
  // The pointer is active in the scene only if all its parents are, so they are switched on first.
  // Switching the pointer itself off and on then starts the movement from its beginning.
  for (eng::SceneObject* o = pointer.parent(); o; o = o->parent()) o->SetActive(true);
  pointer.SetActive(false);
  pointer.SetActive(true);
  ASSERT_TRUE(pointer.activeInHierarchy());
  EXPECT_TRUE(bob->RunningTween().IsActive());
  const auto x = [&] { return bob->rect->anchoredPosition().x; };
  // Half of the 0.4 second way out gives 0.5 squared = 0.25, so the pointer is at 30 x 0.25 = 7.5.
  // It reaches 30 at 0.4 seconds and is back at 0 at 0.8. Small steps keep the position within the
  // tolerance.
  world.RunFor(0.2, 0.01);
  EXPECT_NEAR(x(), 30 * 0.25f, 0.5f) << "in-quad: a quarter of the way at half time";
  world.RunFor(0.2, 0.01);
  EXPECT_NEAR(x(), 30, 0.5f);
  world.RunFor(0.4, 0.01);
  EXPECT_NEAR(x(), 0, 0.5f) << "and back";
  pointer.SetActive(false);
  // Hiding the pointer must end its tween, or it would go on moving a hidden object.
  EXPECT_FALSE(bob->RunningTween().IsActive());
}

}  // namespace
}  // namespace game
