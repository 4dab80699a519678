/*
 * Leads the player from the stats menu to an upgrade row, as a coroutine that waits for a press
 * between steps. RunGuide settles the toggle and hands over to LevelUpGuide, which points once, or
 * again and again until the quest is done when forceGuide is set.
 */
#include "game/tutorial/quests/GrowthLevelQuest.h"

#include "engine/ui/Toggle.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/tutorial/quests/GrowthQuestGuide.h"
#include "game/ui/buttons/JBtnPressed.h"

namespace game {

void GrowthLevelQuest::GuideIfForced() {
  if (forceGuide && !IsDone()) ShowGuide();
}

GuideQuestStep::Guide GrowthLevelQuest::RunGuide() {
  if (forceGuide) SetForced(true);
  co_await PointAt(GrowthQuestGuide::StatMenuButton());
  co_await Delay(GrowthQuestGuide::kMenuDelay);
  UI_Upgrade* screen = GrowthQuestGuide::UpgradeScreen();
  eng::Toggle* toggle = screen ? screen->toggle_Soul.Get() : nullptr;
  // The press switches the toggle.
  if (toggle ? toggle->isOn() != WantsSoulSide() : StopsWithoutToggle())
    co_await PointAt(toggle ? &toggle->gameObject() : nullptr);
  co_await LevelUpGuide();
}

GuideQuestStep::Guide GrowthLevelQuest::LevelUpGuide() {
  for (;;) {
    const int32_t k = PickSlot();
    GrowthQuestGuide::SetUpgradeScrollPosition(ScrollPositionFor(k));
    Slot_Unit_Upgrade* slot = GrowthQuestGuide::UpgradeSlot(k);
    if (!forceGuide) {
      PointAtLast(slot);
      co_return;
    }
    LockUpgradeScroll();
    co_await PointAt(slot ? slot->btnLevelUP.Get() : nullptr);
    if (IsDone()) break;
    co_await NextFrame();
  }
  SetForced(false);
  // The last lock was set before the final press, while progress was still short, so scrolling has
  // to be turned back on here.
  GrowthQuestGuide::SetUpgradeScrolling(true);
}

void GrowthLevelQuest::LockUpgradeScroll() {
  // With a target of 5, progress 4 keeps the list fixed and 5 lets it scroll.
  GrowthQuestGuide::SetUpgradeScrolling(GetProgress() >= targetCount);
}

}  // namespace game
