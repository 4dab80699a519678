/*
 * Instantiates the UI manager template and checks that the shop and unit panels come with working
 * widgets in the expected places. Each test opens a panel through the town controller, lets it run
 * for a second, then finds widgets by scene path and operates them with the UI driver. No player
 * is created, so the held slot stays empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/WidgetContent.h"
#include "game/data/units/Character.h"
#include "game/data/units/UnitItem.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/units/Panel_SelectSlot.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/widgets/JTap_Controller.h"
#include "game/ui/widgets/UI_SlotHoldItem.h"

namespace game {
namespace {

constexpr const char* kShop = "UI_Manager/UI_Town/PanelSub/Panel_shop/";
constexpr const char* kUnit = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/";

// The main canvas as the set-up scene places it.
struct WidgetContentFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  UI_Town* town = nullptr;
  void SetUp() override {
    content::RegisterUiManagerTemplate(world.world());
    eng::SceneObject& canvas = world->Instantiate(*world->LoadTemplate(content::kUiManagerTemplate));
    // The paths above begin with this name, so lookups depend on it.
    canvas.SetName("UI_Manager");
    town = UI_Manager::Find()->UI_Town_Controller.Get();
    world.Step();
  }
  template <class T>
  T* At(const std::string& path) {
    // Gives null both for a missing path and for an object without a T, so callers assert before
    // using the result.
    eng::SceneObject* o = ui.Get(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

TEST_F(WidgetContentFixture, ShopPanelHoldsItsTabStripAndHeldSlot) {
  town->OpenPanel("shop", 0.5f);
  world.RunFor(1);  // the panel slides in
  auto* tabs = At<JTap_Controller>(std::string(kShop) + "tap");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->TapCount(), 4);
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  ASSERT_TRUE(ui.Click(std::string(kShop) + "tap/Tab2"));
  world.Step();
  EXPECT_EQ(tabs->SelectedIndex(), 2);
  auto* held = At<UI_SlotHoldItem>(std::string(kShop) + "UI_SlotHoldItem");
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(held->iconHoldBG->gameObject().activeSelf()) << "no player, no waiting weapon";
}

TEST_F(WidgetContentFixture, UnitPanelOverlayPicksAmongItsNineCells) {
  town->OpenPanel("unit", 0.5f);
  world.RunFor(1);
  auto* cells = At<Panel_Unit_Equiped>(std::string(kUnit) + "Panel_Unit_Equiped");
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->slots.size(), static_cast<size_t>(content::kEquipedUnitCells));
  // The characters are owned here while the cells get raw pointers; unique_ptr keeps each address
  // fixed as the vector grows.
  std::vector<std::unique_ptr<Character>> members;
  for (size_t i = 0; i < cells->slots.size(); ++i) {
    EXPECT_EQ(cells->slots[i]->IsFixedSlot(), i == 0) << i;
    members.push_back(std::make_unique<Character>(static_cast<int32_t>(i)));
    members.back()->SetLocked(false);
    cells->slots[i]->SetCharacter(members.back().get());
  }
  // The panel is still inactive, as checked below, so the search has to include inactive objects.
  auto* panel = world->FindObjectOfType<Panel_SelectSlot>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject().parent(), cells->gameObject().parent());
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "hidden until opened";
  EXPECT_EQ(panel->Panel_Unit_Equiped.Get(), cells);
  UnitItem unit{1, 0, WeaponType::SniperRifle};
  // Starting from 2 makes the use of a single unit visible: the count ends at 1, not 0.
  unit.SetCount(2);
  panel->OpenPanel(&unit);
  // A non-empty answer is the reason the cell can't be pressed.
  EXPECT_FALSE(ui.WhyNotPressable(std::string(kUnit) + "Panel_Unit_Equiped/Slot_EquipedUnit4/slot").empty())
      << "the overlay covers the cells";
  // Taps the screen position instead of clicking the cell by path, so the overlay on top receives
  // the press and works out which cell lies beneath.
  ui.Tap(ui.CenterOf(std::string(kUnit) + "Panel_Unit_Equiped/Slot_EquipedUnit4/slot"));
  world.Step();
  // Characters were assigned in cell order, so the cell named 4 holds members[4].
  EXPECT_EQ(members[4]->unit, &unit);
  EXPECT_EQ(unit.GetCount(), 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
