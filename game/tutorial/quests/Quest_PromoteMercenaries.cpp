/*
 * Finishes through MarkDone, which is reached from the auto-equip listener, from the guide's early
 * exit and from the guide's end. Begin adds the listener before it starts the guide, and End
 * removes it.
 */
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

Quest_PromoteMercenaries::Quest_PromoteMercenaries(QuestParams params)
    : GuideQuestStep(std::move(params.title), kTarget, params.reward), forced(params.forced) {}

void Quest_PromoteMercenaries::MarkDone() {
  if (forced) SetForced(false);
  // Set rather than incremented, because one auto-equip press during the guide can lead here
  // twice: through the listener and at the guide's end.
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

GuideQuestStep::Guide Quest_PromoteMercenaries::RunGuide() {
  // Entered before the early exit below; both that exit and the normal end go through MarkDone,
  // which leaves forced mode again.
  if (forced) SetForced(true);
  UI_Unit* screen = UnitScreen();
  if (!screen || (!screen->IsCanCombine() && !screen->IsCanChangeUnit())) {
    MarkDone();
    co_return;
  }
  UI_Manager* ui = gearquest::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Unit.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(0.5f);
  for (;;) {
    // Looked up and tested again on each pass, as the last combine may have left nothing more to
    // combine. The loop also ends if the screen is gone.
    screen = UnitScreen();
    if (!screen || !screen->IsCanCombine()) break;
    if (eng::ScrollView* scroll = gearquest::ScrollOf(ObjectOf(screen->Panel_Unit_List.Get())))
      scroll->SetVerticalNormalizedPosition(0);
    co_await PointAt(screen->btnCombineAll.Get());
  }
  // This is the pointer from the loop's last pass, which may be null.
  if (screen && screen->IsCanChangeUnit()) co_await PointAt(screen->btnAutoEquip.Get(), ArrowDirection::UP);
  // Also reached when no unit can be changed, so combining alone is enough to finish.
  MarkDone();
}

}  // namespace game
