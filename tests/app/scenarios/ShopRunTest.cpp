// The shop in a booted game, pressed the way a player does: the town's shop button, a box page's tab,
// a slot's buy button, the confirmation, the box opening screen and its close button. Nothing on the
// way logs an error (the pictures, the products and the screens are all there).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/UiDriver.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/shop/UnitBoxProduct.h"
#include "game/ui/UI_Manager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;

constexpr const char* kShop = "UI_Manager/UI_Town/PanelSub/Panel_shop/";
constexpr const char* kBox = "UI_Manager/BoxManager/";

TEST(ShopRunTest, APlayerBuysAUnitBoxAndASupplyBoxFromTheTownsShop) {
  ScratchFolder folder;
  GameRun run(folder.path());
  run.SkipTutorial();  // the shop opens with the seventh guide quest
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 120));
  eng::UiDriver ui{run.world()};
  const size_t errors = run.world().log().Texts(eng::LogLevel::Error).size();
  game::InventoryManager::Instance().Insert(game::ItemAmount(ItemCodes::Dia, 50 * 150 + 30 * 50, false));

  const struct {
    const char* tab;
    std::string slot;
  } kPurchases[] = {{"tap/Tab2", "Pages/Panel_UnitBox/Slot_UnitBox1/btnBuy"},
                    {"tap/Tab3", "Pages/Panel_SupplyBox/Slot_SupplyBox0/btnBuy"}};
  for (const auto& c : kPurchases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen"));
    run.PlayFrames(60);
    ASSERT_TRUE(ui.Click(std::string(kShop) + c.tab));
    run.PlayFrames(60);
    ASSERT_TRUE(ui.Click(std::string(kShop) + c.slot));
    run.PlayFrames(2);
    ASSERT_TRUE(ui.Click(std::string(kShop) + "UI_Shop_CheckBuy/btnBuy"));
    run.PlayFrames(240);
    EXPECT_TRUE(ui.IsShown(std::string(kBox) + "btnClose"));
    EXPECT_FALSE(ui.IsShown(std::string(kShop) + "UI_Shop_CheckBuy"));
    ASSERT_TRUE(ui.Click(std::string(kBox) + "btnClose"));
    run.PlayFrames(2);
    EXPECT_FALSE(ui.IsShown("UI_Manager/BoxManager"));
    // Showing the town again closed its sub area; its menu button is back on its open face after a close.
    if (ui.IsShown("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose")) {
      ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose"));
      run.PlayFrames(60);
    }
  }
  EXPECT_EQ(game::UnitBoxProduct::Progress().Exp(), 50);
  EXPECT_EQ(game::SupplyBoxProgress::GetProgress(1).Exp(), 30);
  EXPECT_EQ(game::InventoryManager::Instance().GetEntry(ItemCodes::Dia)->GetAmount(), 0);
  const auto logged = run.world().log().Texts(eng::LogLevel::Error);
  EXPECT_THAT(std::vector<std::string>(logged.begin() + static_cast<std::ptrdiff_t>(errors), logged.end()),
              testing::IsEmpty());
}

}  // namespace
}  // namespace scenarios
