#include "game/tutorial/quests/Quest_PromoteMercenaries.h"

#include "game/tutorial/quests/GearQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/units/Panel_Unit_List.h"
#include "game/ui/units/UI_Unit.h"

namespace game {

using gearquest::ObjectOf;

namespace {
UI_Unit* UnitScreen() {
  UI_Manager* ui = gearquest::Screens();
  return ui ? gearquest::ScreenAs<UI_Unit>(ui->UI_Unit.Get()) : nullptr;
}
}  // namespace

Quest_PromoteMercenaries::Quest_PromoteMercenaries(std::string title, ItemAmount reward, bool forced)
    : GuideQuestStep(std::move(title), kTarget, reward), forced(forced) {}

void Quest_PromoteMercenaries::MarkDone() {
  if (forced) SetForced(false);
  done = 1;
  UpdateUI();
}

void Quest_PromoteMercenaries::Follow(bool on) {
  UI_Unit* screen = UnitScreen();
  eng::Button* button = screen ? screen->btnAutoEquip.Get() : nullptr;
  if (!button) return;
  if (on) {
    button->onClick.AddListener(eng::Bind<&Quest_PromoteMercenaries::MarkDone>(this));
  } else {
    button->onClick.RemoveListener(eng::Bind<&Quest_PromoteMercenaries::MarkDone>(this));
  }
}

void Quest_PromoteMercenaries::Begin() {
  Follow(true);
  ShowGuide();
}

void Quest_PromoteMercenaries::End() { Follow(false); }

void Quest_PromoteMercenaries::ShowGuide() {
  if (forced) SetForced(true);
  UI_Unit* screen = UnitScreen();
  if (!screen || (!screen->IsCanCombine() && !screen->IsCanChangeUnit())) {
    MarkDone();
    return;
  }
  UI_Manager* ui = gearquest::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Unit.Get() : nullptr;
  gearquest::Point(menu ? ObjectOf(menu->buttonOpen.Get()) : nullptr,
                   eng::Bind<&Quest_PromoteMercenaries::ButtonsSoon>(this), ArrowDirection::DOWN);
}

void Quest_PromoteMercenaries::ButtonsSoon() {
  gearquest::After(0.5f, eng::Bind<&Quest_PromoteMercenaries::PointButtons>(this));
}

void Quest_PromoteMercenaries::PointButtons() {
  UI_Unit* screen = UnitScreen();
  if (screen && screen->IsCanCombine()) {
    if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(screen->Panel_Unit_List.Get())))
      scroll->SetVerticalNormalizedPosition(0);
    gearquest::Point(ObjectOf(screen->btnCombineAll.Get()),
                     eng::Bind<&Quest_PromoteMercenaries::PointButtons>(this), ArrowDirection::DOWN);
  } else if (screen && screen->IsCanChangeUnit()) {
    gearquest::Point(ObjectOf(screen->btnAutoEquip.Get()),
                     eng::Bind<&Quest_PromoteMercenaries::MarkDone>(this), ArrowDirection::UP);
  } else {
    MarkDone();
  }
}

}  // namespace game
