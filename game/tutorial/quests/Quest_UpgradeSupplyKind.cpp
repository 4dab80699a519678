/*
 * Turns a press of the auto-equip button into the quest's single step of progress. Begin hooks
 * MarkDone to the button and starts the guide, and End unhooks it. RunGuide leads to the button
 * but leaves the counting to that listener, except when it finds nothing to do and calls MarkDone
 * itself.
 */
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

Quest_UpgradeSupplyKind::Quest_UpgradeSupplyKind(QuestParams params)
    : GuideQuestStep(std::move(params.title), kTarget, params.reward),
      supplyKind(params.index),
      forced(params.forced) {}

std::string Quest_UpgradeSupplyKind::GetDescription() const {
  return eng::Format(kDescriptionFormat, SupplyItemKind::GetKind(supplyKind).kindName.ToString());
}

void Quest_UpgradeSupplyKind::MarkDone() {
  if (forced) SetForced(false);
  // Set rather than incremented, so a second press still reads 1 of 1.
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
    // The listener is identified by the same method and object that were added, so both Bind calls
    // have to stay alike.
    button->onClick.RemoveListener(eng::Bind<&Quest_UpgradeSupplyKind::MarkDone>(this));
  }
}

void Quest_UpgradeSupplyKind::Begin() {
  // The listener goes in before the guide starts, so the press the guide leads to is heard.
  Follow(true);
  ShowGuide();
}

void Quest_UpgradeSupplyKind::End() { Follow(false); }

GuideQuestStep::Guide Quest_UpgradeSupplyKind::RunGuide() {
  if (forced) SetForced(true);
  UI_SupplyItem* screen = SupplyScreen();
  // A missing screen takes this exit too. Forced mode is already on here, and MarkDone is what
  // releases it.
  if (!screen || (!screen->IsCanLevelUP(supplyKind) && !screen->IsCanEquip(supplyKind))) {
    MarkDone();
    co_return;
  }
  UI_Manager* ui = gearquest::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Supply.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(0.5f);
  screen = SupplyScreen();
  JTap_Controller* tabs = screen ? screen->tap_Controller.Get() : nullptr;
  // Tabs count from 0 and kinds from 1: kind 2 sits on tab 1, so 1 + 1 == 2 skips the press.
  if (!tabs || tabs->SelectedIndex() + 1 != supplyKind)
    co_await PointAt(tabs ? tabs->GetTap(supplyKind - 1) : nullptr);
  screen = SupplyScreen();
  if (screen)
    if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(screen->Inventory_SupplyItem.Get())))
      scroll->SetVerticalNormalizedPosition(0);
  // When the kind has items to equip but none to level up, the guide goes straight on to
  // auto-equip.
  if (screen && screen->IsCanLevelUP(supplyKind)) {
    co_await Delay(0.5f);
    screen = SupplyScreen();
    co_await PointAt(screen ? screen->btnLevelUpAll.Get() : nullptr);
  }
  co_await Delay(0.5f);
  screen = SupplyScreen();
  // Not awaited: the coroutine ends here, and the press reaches MarkDone through the listener,
  // which also leaves forced mode.
  PointAtLast(screen ? screen->btnAutoEquip.Get() : nullptr);
}

}  // namespace game
