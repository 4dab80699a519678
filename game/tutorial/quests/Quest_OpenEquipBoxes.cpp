/*
 * Adds up the counts reported by the box manager's opened event while subscribed, and guides to
 * the opening button when the quest begins unfinished.
 */
#include "game/tutorial/quests/Quest_OpenEquipBoxes.h"

#include "game/data/equipment/EquipBoxManager.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/autobox/Panel_AutoBox.h"

namespace game {

using namespace claims_quests;

void Quest_OpenEquipBoxes::Begin() {
  // Subscribed ahead of the guidance, so boxes opened by following it are counted too.
  if (EquipBoxManager* boxes = Boxes())
    listening_ += boxes->onBoxesOpened.Subscribe(
        eng::Callback<int32_t>::Bind<&Quest_OpenEquipBoxes::OnBoxesOpened>(this));
  if (!IsDone() && !IsQuestDoneOrCurrent(kAutoBoxQuest)) ShowGuide();
}

void Quest_OpenEquipBoxes::End() { listening_.Clear(); }

void Quest_OpenEquipBoxes::OnBoxesOpened(int32_t count) {
  // One event can stand for several boxes: reports of 3 and then 10 give 13.
  openedCount += count;
  UpdateUI();
}

GuideQuestStep::Guide Quest_OpenEquipBoxes::RunGuide() {
  co_await PointAt(WeaponBoxOpener(Screens()));
  co_await Delay(kStepDelay);
  if (Panel_AutoBox::Mode().Value() != AutoBoxMode::STOP) co_return;
  co_await PointAt(BoxOpenButton());
  co_await Delay(GetOpenResultWait());
  PointAtLast(NewWeaponInfo(), ArrowDirection::UP);
}

}  // namespace game
