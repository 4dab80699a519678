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

Quest_EquipAllGear::Quest_EquipAllGear(std::string title, ItemAmount reward)
    : GuideQuestStep(std::move(title), kTarget, reward) {}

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

void Quest_EquipAllGear::ShowGuide() {
  SetForced(true);
  UI_Manager* ui = gearquest::Screens();
  auto* opener = ui ? dynamic_cast<Btn_OpenUI_WeaponBoxDetail*>(ui->Btn_OpenUI_WeaponBoxDetail.Get()) : nullptr;
  gearquest::Point(opener ? &opener->PressedObject() : nullptr,
                   eng::Bind<&Quest_EquipAllGear::OpenButtonSoon>(this), ArrowDirection::DOWN);
}

void Quest_EquipAllGear::OpenButtonSoon() {
  gearquest::After(0.5f, eng::Bind<&Quest_EquipAllGear::PointOpenButton>(this));
}

void Quest_EquipAllGear::EquipButtonSoon() {
  gearquest::After(2.0f, eng::Bind<&Quest_EquipAllGear::PointEquipButton>(this));
}

void Quest_EquipAllGear::PointOpenButton() {
  UI_WeaponBox_Detail* detail = Detail();
  gearquest::Point(detail ? ObjectOf(detail->Btn_WeaponBoxOpen.Get()) : nullptr,
                   eng::Bind<&Quest_EquipAllGear::EquipButtonSoon>(this), ArrowDirection::DOWN);
}

void Quest_EquipAllGear::PointEquipButton() {
  UI_WeaponBox_Detail* detail = Detail();
  auto* open = detail ? dynamic_cast<Btn_NewEquip*>(detail->Btn_WeaponBoxOpen.Get()) : nullptr;
  auto* weapon = open ? dynamic_cast<UI_Weapon*>(open->UI_Weapon.Get()) : nullptr;
  gearquest::Point(weapon ? ObjectOf(weapon->btn_Equip.Get()) : nullptr,
                   eng::Bind<&Quest_EquipAllGear::CheckDone>(this), ArrowDirection::DOWN);
}

void Quest_EquipAllGear::CheckDone() {
  if (IsDone()) {
    SetForced(false);
    return;
  }
  gearquest::After(0.1f, eng::Bind<&Quest_EquipAllGear::PointOpenButton>(this));
}

}  // namespace game
