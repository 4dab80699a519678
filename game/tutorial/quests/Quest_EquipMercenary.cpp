#include "game/tutorial/quests/Quest_EquipMercenary.h"

#include "game/combat/PlayerController.h"
#include "game/core/JCore_UI.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/data/units/WeaponType.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/quests/GearQuestGuide.h"
#include "game/ui/CorePopups.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/units/Bundle_Slot_Unit.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/Panel_Unit_List.h"
#include "game/ui/units/Slot_EquipedUnit.h"
#include "game/ui/units/Slot_Unit.h"
#include "game/ui/units/UI_Unit.h"
#include "game/ui/units/UI_UnitInfo.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

using gearquest::ObjectOf;

namespace {
constexpr int32_t kListBundle = 1;

CharacterManager* Squad() {
  PlayerController* player = gearquest::Player();
  return player ? player->CharacterManager.get() : nullptr;
}
UI_Shop* Shop() {
  UI_Manager* ui = gearquest::Screens();
  return ui ? gearquest::ScreenAs<UI_Shop>(ui->UI_Shop.Get()) : nullptr;
}
Btn_Tuto_UnitBox* FreeBoxButton() {
  UI_Shop* shop = Shop();
  Panel_UnitBox* page = shop ? shop->Panel_UnitBox.Get() : nullptr;
  return page ? page->buttonTutorial.Get() : nullptr;
}
UI_Unit* UnitScreen() {
  UI_Manager* ui = gearquest::Screens();
  return ui ? gearquest::ScreenAs<UI_Unit>(ui->UI_Unit.Get()) : nullptr;
}
Panel_Unit_List* UnitList() {
  UI_Unit* screen = UnitScreen();
  return screen ? screen->Panel_Unit_List.Get() : nullptr;
}
// The squad position the mercenary goes to; null when the screen lacks it.
Slot_EquipedUnit* TargetPosition() {
  UI_Unit* screen = UnitScreen();
  Panel_Unit_Equiped* cells = screen ? screen->Panel_Unit_Equiped.Get() : nullptr;
  const auto index = static_cast<size_t>(CharacterManager::EquipUnitTargetSlot);
  return cells && index < cells->slots.size() ? cells->slots[index].Get() : nullptr;
}
eng::SceneObject* MenuButton(eng::Ref<Btn_Menu_Town> UI_Manager::*menu) {
  UI_Manager* ui = gearquest::Screens();
  Btn_Menu_Town* button = ui ? (ui->*menu).Get() : nullptr;
  return button ? ObjectOf(button->buttonOpen.Get()) : nullptr;
}
}  // namespace

Quest_EquipMercenary::Quest_EquipMercenary(std::string title, ItemAmount reward)
    : GuideQuestStep(std::move(title), kTarget, reward) {}

UnitItem* Quest_EquipMercenary::GetShotgunUnit() {
  PlayerController* player = gearquest::Player();
  UnitManager* units = player ? player->UnitManager.get() : nullptr;
  return units ? units->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::ShotGun)) : nullptr;
}

int32_t Quest_EquipMercenary::GetProgress() const {
  CharacterManager* squad = Squad();
  if (!squad) return 0;
  int32_t holding = 0;
  for (const Character* character : squad->GetCharacters())
    if (character && character->unit) ++holding;
  return holding - 1;
}

void Quest_EquipMercenary::UpdateUnitBoxButton(int32_t) {
  Btn_Tuto_UnitBox* button = FreeBoxButton();
  if (!button) return;
  const UnitItem* shotgun = GetShotgunUnit();
  const bool show = !IsDone() && shotgun && shotgun->GetCount() < 1;
  NumberFormat::SetActiveIfChanged(&button->gameObject(), show);
}

void Quest_EquipMercenary::Follow(bool on) {
  if (!on) {
    listening_.Clear();
    return;
  }
  if (CharacterManager* squad = Squad())
    for (Character* character : squad->GetCharacters())
      if (character)
        listening_ += character->unitChanged.Subscribe(eng::Bind<&Quest_EquipMercenary::Refresh>(this));
  listening_ += UnitItem::countChanged().Subscribe(
      eng::Callback<int32_t>::Bind<&Quest_EquipMercenary::UpdateUnitBoxButton>(this));
}

void Quest_EquipMercenary::Begin() {
  if (!IsDone()) ShowGuide();
  Follow(true);
  UnitItem* shotgun = GetShotgunUnit();
  if (Btn_Tuto_UnitBox* button = FreeBoxButton()) {
    button->Tartget = shotgun;
    button->Amount = 1;
  }
  UpdateUnitBoxButton(shotgun ? shotgun->GetCode() : 0);
}

void Quest_EquipMercenary::End() { Follow(false); }

void Quest_EquipMercenary::ShowGuide() {
  SetForced(true);
  const UnitItem* shotgun = GetShotgunUnit();
  if (!shotgun || shotgun->GetCount() < 1) {
    gearquest::Point(MenuButton(&UI_Manager::Btn_Menu_Shop),
                     eng::Bind<&Quest_EquipMercenary::ShopTabSoon>(this), ArrowDirection::DOWN);
  } else {
    gearquest::Point(MenuButton(&UI_Manager::Btn_Menu_Unit),
                     eng::Bind<&Quest_EquipMercenary::UnlockSoon>(this), ArrowDirection::DOWN);
  }
}

void Quest_EquipMercenary::ShopTabSoon() {
  gearquest::After(0.5f, eng::Bind<&Quest_EquipMercenary::PointShopTab>(this));
}

void Quest_EquipMercenary::PointShopTab() {
  UI_Shop* shop = Shop();
  JTap_Controller* tabs = shop ? shop->tap.Get() : nullptr;
  if (tabs && tabs->SelectedIndex() == shopTab) {
    PointFreeBox();
    return;
  }
  gearquest::Point(tabs ? ObjectOf(tabs->GetTap(shopTab)) : nullptr,
                   eng::Bind<&Quest_EquipMercenary::PointFreeBox>(this), ArrowDirection::DOWN);
}

void Quest_EquipMercenary::PointFreeBox() {
  gearquest::Point(ObjectOf(FreeBoxButton()), eng::Bind<&Quest_EquipMercenary::CloseBoxSoon>(this),
                   ArrowDirection::DOWN);
}

void Quest_EquipMercenary::CloseBoxSoon() {
  gearquest::After(1.0f, eng::Bind<&Quest_EquipMercenary::PointBoxClose>(this));
}

void Quest_EquipMercenary::PointBoxClose() {
  UI_Manager* ui = gearquest::Screens();
  auto* boxes = ui ? gearquest::ScreenAs<BoxManager>(ui->BoxManager.Get()) : nullptr;
  gearquest::Point(boxes ? ObjectOf(boxes->btnClose.Get()) : nullptr,
                   eng::Bind<&Quest_EquipMercenary::Restart>(this), ArrowDirection::DOWN);
}

void Quest_EquipMercenary::UnlockSoon() {
  gearquest::After(0.5f, eng::Bind<&Quest_EquipMercenary::PointUnlock>(this));
}

void Quest_EquipMercenary::PointUnlock() {
  CharacterManager* squad = Squad();
  Character* fifth = squad ? squad->GetCharacter(CharacterManager::EquipUnitTargetSlot) : nullptr;
  if (fifth && !fifth->IsLocked()) {
    ScrollList();
    return;
  }
  Slot_EquipedUnit* position = TargetPosition();
  gearquest::Point(position ? ObjectOf(position->btnUnLock.Get()) : nullptr,
                   eng::Bind<&Quest_EquipMercenary::PointConfirm>(this), ArrowDirection::UP);
}

void Quest_EquipMercenary::PointConfirm() {
  JCore_UI* core = JCore_UI::Find();
  JCore_UI_Confirm* confirm = core ? core->JCore_UI_Confirm.Get() : nullptr;
  gearquest::Point(confirm ? ObjectOf(confirm->btnConfirm.Get()) : nullptr,
                   eng::Bind<&Quest_EquipMercenary::ScrollList>(this), ArrowDirection::UP);
}

void Quest_EquipMercenary::ScrollList() {
  if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(UnitList()))) {
    scroll->SetVerticalNormalizedPosition(kListScroll);
    scroll->SetVertical(false);
  }
  gearquest::After(0.5f, eng::Bind<&Quest_EquipMercenary::PointListSlot>(this));
}

void Quest_EquipMercenary::PointListSlot() {
  Panel_Unit_List* list = UnitList();
  Bundle_Slot_Unit* bundle = nullptr;
  if (list && static_cast<size_t>(kListBundle) < list->bundleGrade_D.size())
    bundle = list->bundleGrade_D[kListBundle].Get();
  Slot_Unit* slot = bundle && !bundle->Slots.empty() ? bundle->Slots[0].Get() : nullptr;
  gearquest::Point(ObjectOf(slot), eng::Bind<&Quest_EquipMercenary::UnitInfoSoon>(this),
                   ArrowDirection::DOWN);
}

void Quest_EquipMercenary::UnitInfoSoon() {
  if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(UnitList()))) scroll->SetVertical(true);
  gearquest::After(0.1f, eng::Bind<&Quest_EquipMercenary::PointEquip>(this));
}

void Quest_EquipMercenary::PointEquip() {
  Panel_Unit_List* list = UnitList();
  UI_UnitInfo* info = list ? list->UI_UnitInfo.Get() : nullptr;
  gearquest::Point(info ? ObjectOf(info->btnEquip.Get()) : nullptr,
                   eng::Bind<&Quest_EquipMercenary::PointPosition>(this), ArrowDirection::DOWN);
}

void Quest_EquipMercenary::PointPosition() {
  JTutorialBox* box = gearquest::Box();
  if (!box) return;
  box->OpenTutorial(ObjectOf(TargetPosition()), ArrowDirection::UP,
                    eng::Bind<&Quest_EquipMercenary::Finish>(this), std::string(kEquipKey));
}

}  // namespace game
