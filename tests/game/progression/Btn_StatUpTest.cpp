// The in-run stat button over a StatUpLevel: the charge gauge and press area, the purchase as far as
// the items pay, and the top level.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/TestWorld.h"
#include "game/data/balance/StatUpLevel.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/progression/Btn_StatUp.h"
#include "game/ui/buttons/JBtnPressed_Increase.h"

namespace game {
namespace {

// Drives the stat button through its charge, purchase and top-level states, using real item
// amounts and a stat built anew for each test. The fixture builds the button inactive, wires its
// child widgets by hand and leaves it hidden. A test sets the level and the items first, then
// calls the show helper, because the button reads them when it is enabled.
constexpr int32_t kItem = ItemCodes::Bolt;

struct StatButtonTest : testing::Test {
  eng::TestWorld world;
  std::unique_ptr<StatUpLevel> stat;
  Btn_StatUp* button = nullptr;

  void SetUp() override {
    stat = std::make_unique<StatUpLevel>(kItem);
    eng::SceneObject& o = world.Spawn("Btn_StatUp");
    o.SetActive(false);
    button = &o.AddComponent<Btn_StatUp>();
    button->stat = stat.get();
    button->sliderCharge = &world.Spawn("sliderCharge", &o).AddComponent<eng::Slider>();
    eng::SceneObject& press = world.Spawn("btnPressed", &o);
    press.AddComponent<eng::Image>();
    button->btnPressed = &press.AddComponent<JBtnPressed_Increase>();
    button->textLevel = &world.Spawn("textLevel", &o).AddComponent<eng::Text>();
    button->imgLock = &world.Spawn("imgLock", &o).AddComponent<eng::Image>();
    button->imgLockMaxLevel = &world.Spawn("imgLockMaxLevel", &o).AddComponent<eng::Image>();
  }
  void TearDown() override {
    // The button holds a bare pointer to the stat, so it has to go before the stat is freed.
    world->DestroyImmediate(button);
    stat.reset();
  }
  // Switching off first makes a second call in the same test enable the button again.
  void Show() {
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
  }
  static void Give(double amount) { InventoryManager::Instance().Insert(ItemAmount(kItem, amount, false)); }
  // The cost of the levels from `from` on, `n` of them.
  double CostOf(int32_t from, int n) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += StatUpCostTable::GetLevelCost(from + i);
    return sum;
  }
};

TEST_F(StatButtonTest, ThePressAreaOpensOnlyWithAFullCharge) {
  Give(stat->GetCost(1) * 0.99);
  Show();
  EXPECT_NEAR(button->sliderCharge->value(), 0.99f, 1e-4);
  EXPECT_FALSE(button->btnPressed->enabled());
  EXPECT_EQ(button->image_Btn->color().a, 0);
  EXPECT_FALSE(button->imgLock->gameObject().activeSelf());
  // The charge goes from 0.99 of the cost to 0.99 of it plus 1, which is full only while the cost
  // is at most 100.
  Give(1);  // the wallet takes no amount below 1
  Show();
  EXPECT_TRUE(button->btnPressed->enabled());
  EXPECT_EQ(button->image_Btn->color(), eng::Color::White());
  EXPECT_NEAR(button->sliderCharge->value(), 0.99f, 1e-4) << "the gauge keeps its last value";
  EXPECT_EQ(button->textLevel->text(), "Lv 1");
}

TEST_F(StatButtonTest, APressBuysAsManyLevelsAsTheItemsPay) {
  stat->SetLevel(10);
  Give(stat->GetCost(1));
  // Pays for the steps from levels 11 and 12. With the step from 10 given above, that makes three
  // levels, so one press goes from 10 to 13.
  const double three = CostOf(11, 2);
  Give(three);
  Show();
  button->btnPressed->onPressed.Invoke(1);
  EXPECT_EQ(stat->GetLevel(), 13);
  EXPECT_EQ(button->textLevel->text(), "Lv 13");
}

TEST_F(StatButtonTest, TheTopLevelShowsMaxAndIgnoresChanges) {
  stat->SetLevel(StatUpLevel::MaxLevel);
  Show();
  EXPECT_EQ(button->textLevel->text(), "Lv Max");
  EXPECT_TRUE(button->imgLockMaxLevel->gameObject().activeSelf());
  EXPECT_FALSE(button->sliderCharge->gameObject().activeSelf());
  EXPECT_FALSE(button->btnPressed->gameObject().activeSelf());
  // A level of 5 would read "Lv 5" if the button still followed the stat after showing the
  // maximum.
  stat->SetLevel(5);
  EXPECT_EQ(button->textLevel->text(), "Lv Max");
}

}  // namespace
}  // namespace game
