#include "game/tutorial/quests/Quest_UpgradeSupplyKind.h"

#include "engine/text/Format.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/tutorial/quests/GearQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/supply/UI_SupplyItem.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

using gearquest::ObjectOf;

namespace {
UI_SupplyItem* SupplyScreen() {
  UI_Manager* ui = gearquest::Screens();
  return ui ? gearquest::ScreenAs<UI_SupplyItem>(ui->UI_SupplyItem.Get()) : nullptr;
}
}  // namespace

Quest_UpgradeSupplyKind::Quest_UpgradeSupplyKind(std::string title, ItemAmount reward, int32_t supplyKind,
                                                 bool forced)
    : GuideQuestStep(std::move(title), kTarget, reward), supplyKind(supplyKind), forced(forced) {}

std::string Quest_UpgradeSupplyKind::GetDescription() const {
  return eng::Format(kDescriptionFormat, SupplyItemKind::GetKind(supplyKind).kindName.ToString());
}

void Quest_UpgradeSupplyKind::MarkDone() {
  if (forced) SetForced(false);
  done = 1;
  UpdateUI();
}

void Quest_UpgradeSupplyKind::Follow(bool on) {
  UI_SupplyItem* screen = SupplyScreen();
  eng::Button* button = screen ? screen->btnAutoEquip.Get() : nullptr;
  if (!button) return;
  if (on) {
    button->onClick.AddListener(eng::Bind<&Quest_UpgradeSupplyKind::MarkDone>(this));
  } else {
    button->onClick.RemoveListener(eng::Bind<&Quest_UpgradeSupplyKind::MarkDone>(this));
  }
}

void Quest_UpgradeSupplyKind::Begin() {
  Follow(true);
  ShowGuide();
}

void Quest_UpgradeSupplyKind::End() { Follow(false); }

void Quest_UpgradeSupplyKind::ShowGuide() {
  if (forced) SetForced(true);
  UI_SupplyItem* screen = SupplyScreen();
  if (!screen || (!screen->IsCanLevelUP(supplyKind) && !screen->IsCanEquip(supplyKind))) {
    MarkDone();
    return;
  }
  UI_Manager* ui = gearquest::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Supply.Get() : nullptr;
  gearquest::Point(menu ? ObjectOf(menu->buttonOpen.Get()) : nullptr,
                   eng::Bind<&Quest_UpgradeSupplyKind::TabSoon>(this), ArrowDirection::DOWN);
}

void Quest_UpgradeSupplyKind::TabSoon() {
  gearquest::After(0.5f, eng::Bind<&Quest_UpgradeSupplyKind::PointTab>(this));
}

void Quest_UpgradeSupplyKind::PointTab() {
  UI_SupplyItem* screen = SupplyScreen();
  JTap_Controller* tabs = screen ? screen->tap_Controller.Get() : nullptr;
  if (tabs && tabs->SelectedIndex() + 1 == supplyKind) {
    PointLevelUp();
    return;
  }
  gearquest::Point(tabs ? ObjectOf(tabs->GetTap(supplyKind - 1)) : nullptr,
                   eng::Bind<&Quest_UpgradeSupplyKind::PointLevelUp>(this), ArrowDirection::DOWN);
}

void Quest_UpgradeSupplyKind::PointLevelUp() {
  UI_SupplyItem* screen = SupplyScreen();
  if (screen)
    if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(screen->Inventory_SupplyItem.Get())))
      scroll->SetVerticalNormalizedPosition(0);
  if (screen && screen->IsCanLevelUP(supplyKind)) {
    gearquest::After(0.5f, eng::Bind<&Quest_UpgradeSupplyKind::PointLevelUpAll>(this));
    return;
  }
  AutoEquipSoon();
}

void Quest_UpgradeSupplyKind::PointLevelUpAll() {
  UI_SupplyItem* screen = SupplyScreen();
  gearquest::Point(screen ? ObjectOf(screen->btnLevelUpAll.Get()) : nullptr,
                   eng::Bind<&Quest_UpgradeSupplyKind::AutoEquipSoon>(this), ArrowDirection::DOWN);
}

void Quest_UpgradeSupplyKind::AutoEquipSoon() {
  gearquest::After(0.5f, eng::Bind<&Quest_UpgradeSupplyKind::PointAutoEquip>(this));
}

void Quest_UpgradeSupplyKind::PointAutoEquip() {
  UI_SupplyItem* screen = SupplyScreen();
  gearquest::Point(screen ? ObjectOf(screen->btnAutoEquip.Get()) : nullptr, {}, ArrowDirection::DOWN);
}

}  // namespace game
