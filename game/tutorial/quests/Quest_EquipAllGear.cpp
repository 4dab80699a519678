/*
 * Derives progress from the equipment slots themselves, so gear worn before the quest began counts
 * at once. Begin listens for equipment changes to redraw and starts the guide if a slot is still
 * empty. The guide opens the box screen once, then repeats open and equip until IsDone holds,
 * looking the screen up anew in each pass. End drops the subscription and hides the box screen.
 */
#include "game/tutorial/quests/Quest_EquipAllGear.h"

#include "game/combat/PlayerController.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/tutorial/quests/GearQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/WeaponBoxButtons.h"

namespace game {

using gearquest::ObjectOf;

namespace {
UI_WeaponBox_Detail* Detail() {
  UI_Manager* ui = gearquest::Screens();
  return ui ? gearquest::ScreenAs<UI_WeaponBox_Detail>(ui->UI_WeaponBox_Detail.Get()) : nullptr;
}
}  // namespace

Quest_EquipAllGear::Quest_EquipAllGear(QuestParams params)
    : GuideQuestStep(std::move(params.title), kTarget, params.reward) {}

EquipItemManager* Quest_EquipAllGear::Equipment() {
  PlayerController* player = gearquest::Player();
  return player ? player->EquipItemManager.get() : nullptr;
}

int32_t Quest_EquipAllGear::GetProgress() const {
  const EquipItemManager* equipment = Equipment();
  if (!equipment) return 0;
  int32_t filled = 0;
  for (int32_t slot : equipment->GetSlots())
    if (equipment->GetItem(slot)) ++filled;
  return filled;
}

void Quest_EquipAllGear::Begin() {
  if (EquipItemManager* equipment = Equipment())
    listening_ += equipment->onChanged.Subscribe(eng::Bind<&Quest_EquipAllGear::Refresh>(this));
  UpdateUI();
  if (!IsDone()) ShowGuide();
}

void Quest_EquipAllGear::End() {
  listening_.Clear();
  if (UI_WeaponBox_Detail* detail = Detail()) detail->gameObject().SetActive(false);
}

GuideQuestStep::Guide Quest_EquipAllGear::RunGuide() {
  SetForced(true);
  UI_Manager* ui = gearquest::Screens();
  // The cast gives null when the manager's reference holds another type, and the step then gets no
  // target.
  auto* opener = ui ? dynamic_cast<Btn_OpenUI_WeaponBoxDetail*>(ui->Btn_OpenUI_WeaponBoxDetail.Get()) : nullptr;
  co_await PointAt(opener ? &opener->PressedObject() : nullptr);
  co_await Delay(0.5f);
  for (;;) {
    UI_WeaponBox_Detail* detail = Detail();
    co_await PointAt(detail ? detail->Btn_WeaponBoxOpen.Get() : nullptr);
    co_await Delay(2.0f);
    // The weapon panel is reached through the open button, and only after the wait that follows
    // its press.
    detail = Detail();
    auto* open = detail ? dynamic_cast<Btn_NewEquip*>(detail->Btn_WeaponBoxOpen.Get()) : nullptr;
    auto* weapon = open ? dynamic_cast<UI_Weapon*>(open->UI_Weapon.Get()) : nullptr;
    co_await PointAt(weapon ? weapon->btn_Equip.Get() : nullptr);
    // Tested after an equip, not by counting passes: an item for a slot that is already filled
    // leaves the progress as it was, so three empty slots can take more than three passes.
    if (IsDone()) break;
    co_await Delay(0.1f);
  }
  SetForced(false);
}

}  // namespace game
