#pragma once
// The shop fixture's game (a new player's load, the main canvas shown on the town) with one guide
// quest as the whole catalogue, made current; helpers read what the pointing box points at and press
// it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/core/JCore_UI.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/JTutorialBox.h"
#include "tests/game/ui/shop/ShopFixture.h"

namespace game::testing_shopquest {

struct ShopQuestFixture : ShopFixture {
  static constexpr const char* kShopButton = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen";
  static constexpr const char* kSupplyButton = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Supply/ButtonOpen";

  TutorialManager* tutorial = nullptr;

  void TearDown() override { SetForcedOff(); }

  // The game's tutorial manager with the quest under the id as its one entry; `prepare` (counters,
  // say) runs on it before the quest is made current. (The manager is set up and registered already:
  // a second manager would register with the save record applied.)
  template <class Quest>
  Quest& Run(int32_t id, std::unique_ptr<Quest> quest,
             const std::function<void(TutorialManager&)>& prepare = {}) {
    Quest* raw = quest.get();
    tutorial = game->TutorialManager.get();
    tutorial->steps.clear();
    tutorial->stepOrder.clear();
    tutorial->AddStep(id, std::move(quest));
    if (prepare) prepare(*tutorial);
    TutorialLinks::SetTutorial(tutorial);
    tutorial->SelectCurrentStep();
    world.Step();
    return *raw;
  }

  JTutorialBox* GuideBox() const {
    return dynamic_cast<JTutorialBox*>(JCore_UI::Instance()->JTutorialBox.Get());
  }
  bool Forced() const { return GuideBox()->Forced(); }
  void SetForcedOff() {
    if (JTutorialBox* box = GuideBox()) box->SetForced(false);
  }
  // The path of the element pointed at now; empty while the box is closed.
  std::string Pointed() const {
    JTutorialBox* box = GuideBox();
    if (!box || !box->gameObject().activeSelf() || !box->pointing().catcher) return "";
    return box->pointing().catcher->gameObject().Path();
  }
  static std::string PathOf(const eng::Component* c) { return c ? c->gameObject().Path() : "<none>"; }
  // Presses the pointed element as a player does (down in one frame, up in the next), then lets the
  // seconds of game time pass.
  void PressPointed(double wait = 0) {
    const std::string path = Pointed();
    ASSERT_FALSE(path.empty()) << "nothing is pointed at";
    ASSERT_TRUE(ui.Press(path)) << path << ": " << ui.WhyNotPressable(path);
    world.Step();
    ui.Release(path);
    world.Step();
    if (wait > 0) world.RunFor(wait);
  }
  // One item of the supply kind owned and equipped.
  void EquipSupply(int32_t kind) {
    SupplyItem* item = Supplies().GetItem(kind, 0, 0);
    ASSERT_NE(item, nullptr);
    item->AddCount(1);
    ASSERT_TRUE(Supplies().ToggleEquip(item));
  }
  std::string NoticeText() const {
    JCore_UI* core = JCore_UI::Find();
    return core && core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }
  static void SetHeld(int32_t code, double amount) {
    InventoryManager& inventory = InventoryManager::Instance();
    const double held = Held(code);
    if (held >= 1) inventory.Use(ItemAmount(code, held, false));
    if (amount >= 1) Give(code, amount);
  }
};

}  // namespace game::testing_shopquest
