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

void GrowthLevelQuest::ShowGuide() {
  if (forceGuide) SetForced(true);
  GrowthQuestGuide::Point(GrowthQuestGuide::StatMenuButton(),
                          eng::Bind<&GrowthLevelQuest::OnStatMenuPressed>(this));
}

void GrowthLevelQuest::OnStatMenuPressed() {
  GrowthQuestGuide::After(GrowthQuestGuide::kMenuDelay, eng::Bind<&GrowthLevelQuest::ChooseSide>(this));
}

void GrowthLevelQuest::ChooseSide() {
  UI_Upgrade* screen = GrowthQuestGuide::UpgradeScreen();
  eng::Toggle* toggle = screen ? screen->toggle_Soul.Get() : nullptr;
  if (toggle && toggle->isOn() == WantsSoulSide()) {
    PointLevelUp();
    return;
  }
  // The press switches the toggle.
  GrowthQuestGuide::Point(toggle ? &toggle->gameObject() : nullptr,
                          eng::Bind<&GrowthLevelQuest::PointLevelUp>(this));
}

void GrowthLevelQuest::PointLevelUp() {
  const int32_t k = PickSlot();
  GrowthQuestGuide::SetUpgradeScrollPosition(ScrollPositionFor(k));
  Slot_Unit_Upgrade* slot = GrowthQuestGuide::UpgradeSlot(k);
  if (!forceGuide) {
    GrowthQuestGuide::Point(slot ? &slot->gameObject() : nullptr, {});
    return;
  }
  LockUpgradeScroll();
  JBtnPressed_Steady* button = slot ? slot->btnLevelUP.Get() : nullptr;
  GrowthQuestGuide::Point(button ? &button->gameObject() : nullptr,
                          eng::Bind<&GrowthLevelQuest::OnLevelUpClicked>(this));
}

void GrowthLevelQuest::LockUpgradeScroll() {
  GrowthQuestGuide::SetUpgradeScrolling(GetProgress() >= targetCount);
}

void GrowthLevelQuest::OnLevelUpClicked() {
  if (!IsDone()) {
    GrowthQuestGuide::AfterFrame(eng::Bind<&GrowthLevelQuest::PointLevelUp>(this));
    return;
  }
  SetForced(false);
  GrowthQuestGuide::SetUpgradeScrolling(true);
}

}  // namespace game
