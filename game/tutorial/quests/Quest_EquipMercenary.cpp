/*
 * Leads the player from owning no shotgun mercenary to placing one in the squad, with progress
 * read from the squad's characters. Begin starts the guide, subscribes through Follow and loads
 * the free box button with its unit and amount. The count of the shotgun unit steers both that
 * button's visibility and the guide's first loop. The guide coroutine ends before the quest's last
 * step does: it leaves a callback with the tutorial box, and Finish turns forced mode off from
 * there.
 */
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
#include "game/tutorial/quests/QuestGuide.h"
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
// Index into bundleGrade_D of the bundle whose first slot the guide points at.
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
  // The bounds check matters because the index is fixed in CharacterManager while the number of
  // cells comes from the screen.
  UI_Unit* screen = UnitScreen();
  Panel_Unit_Equiped* cells = screen ? screen->Panel_Unit_Equiped.Get() : nullptr;
  const auto index = static_cast<size_t>(CharacterManager::EquipUnitTargetSlot);
  return cells && index < cells->slots.size() ? cells->slots[index].Get() : nullptr;
}
// Takes a pointer to a UI_Manager member, so one helper serves both the shop and the unit menu and
// repeats the null checks for neither.
eng::SceneObject* MenuButton(eng::Ref<Btn_Menu_Town> UI_Manager::*menu) {
  UI_Manager* ui = gearquest::Screens();
  Btn_Menu_Town* button = ui ? (ui->*menu).Get() : nullptr;
  return button ? ObjectOf(button->buttonOpen.Get()) : nullptr;
}
}  // namespace

Quest_EquipMercenary::Quest_EquipMercenary(QuestParams params)
    : GuideQuestStep(std::move(params.title), kTarget, params.reward) {}

UnitItem* Quest_EquipMercenary::GetShotgunUnit() {
  PlayerController* player = gearquest::Player();
  UnitManager* units = player ? player->UnitManager.get() : nullptr;
  // The unit is looked up by a code built from two zeros and the weapon type; the guide, the
  // button and the progress of the buying loop all depend on this same entry.
  return units ? units->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::ShotGun)) : nullptr;
}

int32_t Quest_EquipMercenary::GetProgress() const {
  CharacterManager* squad = Squad();
  if (!squad) return 0;
  int32_t holding = 0;
  for (const Character* character : squad->GetCharacters())
    if (character && character->unit) ++holding;
  // One holder is taken off for the main character: two positions filled give 1, which meets the
  // target. The early return above keeps a missing squad at 0 instead of -1.
  return holding - 1;
}

// The code argument is ignored. A change in any unit's count leads here, and the shotgun's own
// count is read again.
void Quest_EquipMercenary::UpdateUnitBoxButton(int32_t) {
  Btn_Tuto_UnitBox* button = FreeBoxButton();
  if (!button) return;
  const UnitItem* shotgun = GetShotgunUnit();
  // A missing shotgun entry hides the button, as there would be no unit for it to give.
  const bool show = !IsDone() && shotgun && shotgun->GetCount() < 1;
  NumberFormat::SetActiveIfChanged(&button->gameObject(), show);
}

void Quest_EquipMercenary::Follow(bool on) {
  if (!on) {
    listening_.Clear();
    return;
  }
  // Only the characters present at this moment are followed. Both kinds of subscription go into
  // the same holder, so a single Clear drops them together.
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
    // The button needs its unit and amount before a press; they are set here, ahead of the call
    // below that may show it.
    button->Tartget = shotgun;
    button->Amount = 1;
  }
  // Brings the button to its right state at once, since the count event only reports later
  // changes.
  UpdateUnitBoxButton(shotgun ? shotgun->GetCode() : 0);
}

void Quest_EquipMercenary::End() { Follow(false); }

GuideQuestStep::Guide Quest_EquipMercenary::RunGuide() {
  for (;;) {
    SetForced(true);
    const UnitItem* shotgun = GetShotgunUnit();
    // Checked at the top of each pass, so a player who already owns the unit skips the shop, and
    // one who comes back without it is led there again.
    if (shotgun && shotgun->GetCount() >= 1) break;
    co_await PointAt(MenuButton(&UI_Manager::Btn_Menu_Shop));
    co_await Delay(0.5f);
    UI_Shop* shop = Shop();
    JTap_Controller* tabs = shop ? shop->tap.Get() : nullptr;
    if (!tabs || tabs->SelectedIndex() != shopTab) co_await PointAt(tabs ? tabs->GetTap(shopTab) : nullptr);
    co_await PointAt(FreeBoxButton());
    co_await Delay(1.0f);
    UI_Manager* ui = gearquest::Screens();
    auto* boxes = ui ? gearquest::ScreenAs<BoxManager>(ui->BoxManager.Get()) : nullptr;
    co_await PointAt(boxes ? boxes->btnClose.Get() : nullptr);
  }

  co_await PointAt(MenuButton(&UI_Manager::Btn_Menu_Unit));
  co_await Delay(0.5f);
  CharacterManager* squad = Squad();
  Character* fifth = squad ? squad->GetCharacter(CharacterManager::EquipUnitTargetSlot) : nullptr;
  // A position that can't be found is treated like a locked one, so the unlock steps run for it
  // too.
  if (!fifth || fifth->IsLocked()) {
    Slot_EquipedUnit* position = TargetPosition();
    co_await PointAt(position ? position->btnUnLock.Get() : nullptr, ArrowDirection::UP);
    JCore_UI* core = JCore_UI::Find();
    // The unlock button is followed by a confirmation, which lives in the core popups and not on
    // the unit screen.
    JCore_UI_Confirm* confirm = core ? core->JCore_UI_Confirm.Get() : nullptr;
    co_await PointAt(confirm ? confirm->btnConfirm.Get() : nullptr, ArrowDirection::UP);
  }

  if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(UnitList()))) {
    // Scrolls to just above the bottom and holds the list there, so the slot pointed at next can't
    // be moved away from the arrow.
    scroll->SetVerticalNormalizedPosition(kListScroll);
    scroll->SetVertical(false);
  }
  co_await Delay(0.5f);
  Panel_Unit_List* list = UnitList();
  Bundle_Slot_Unit* bundle = nullptr;
  // Both the bundle index and, below, the slot list are checked before use, since their sizes come
  // from the screen.
  if (list && static_cast<size_t>(kListBundle) < list->bundleGrade_D.size())
    bundle = list->bundleGrade_D[kListBundle].Get();
  Slot_Unit* slot = bundle && !bundle->Slots.empty() ? bundle->Slots[0].Get() : nullptr;
  co_await PointAt(slot);

  // Scrolling is given back as soon as the slot has been pressed, before the info panel's equip
  // button is pointed at.
  if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(UnitList()))) scroll->SetVertical(true);
  co_await Delay(0.1f);
  list = UnitList();
  UI_UnitInfo* info = list ? list->UI_UnitInfo.Get() : nullptr;
  co_await PointAt(info ? info->btnEquip.Get() : nullptr);

  // The position is pressed by the swap itself: its tutorial event closes the box.
  JTutorialBox* box = QuestGuide::Box();
  if (!box) co_return;
  // This step isn't awaited: the coroutine returns right after it, and forced mode stays on until
  // the box calls Finish.
  box->OpenTutorial(ObjectOf(TargetPosition()), ArrowDirection::UP, eng::Bind<&Quest_EquipMercenary::Finish>(this),
                    std::string(kEquipKey));
}

}  // namespace game
