/*
 * Follows the weapon box level and leads the player through raising it. Changes of the box data
 * refresh the quest, while the guide works through the options one at a time and hands over to
 * TimerGuide when none is left. Box, screen and panel are looked up again between steps, because
 * each wait lets the player change them.
 */
#include "game/tutorial/quests/Quest_UpgradeEquipBox.h"

#include "game/core/JCore_UI.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/equipment/WeaponBoxData.h"
#include "game/data/items/InventoryManager.h"
#include "game/tutorial/quests/ShopQuestGuide.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/WeaponBoxPanels.h"

namespace game {

using namespace shop_quest;

namespace {
template <class T>
eng::SceneObject* At(const std::vector<eng::Ref<T>>& list, int32_t index) {
  // The sign is tested first, since casting -1 to size_t would give a huge index.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return ObjectOf(list[static_cast<size_t>(index)].Get());
}
}  // namespace

Quest_UpgradeEquipBox::Quest_UpgradeEquipBox(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

int32_t Quest_UpgradeEquipBox::GetProgress() const {
  const WeaponBoxData* box = WeaponBox();
  return box ? box->GetLevel() : 0;
}

void Quest_UpgradeEquipBox::Begin() {
  if (WeaponBoxData* box = WeaponBox())
    listening_ += box->onChanged.Subscribe(eng::Bind<&Quest_UpgradeEquipBox::RefreshPanel>(this));
  // GetProgress gives 0 without box data, so that case is guided as well.
  if (GetProgress() <= kGuideUpToLevel) {
    SetForced(true);
    ShowGuide();
  }
}

void Quest_UpgradeEquipBox::End() { listening_.Clear(); }

GuideQuestStep::Guide Quest_UpgradeEquipBox::RunGuide() {
  co_await PointAt(WeaponBoxDetailButton());
  co_await Delay(kOpenDelay);
  UI_WeaponBox_Detail* detail = WeaponBoxDetail();
  co_await PointAt(detail ? detail->Btn_BoxLevel.Get() : nullptr);
  // Each pass handles one option and then searches again from the first, so an option that is
  // still locked after the press is pointed at again.
  for (;;) {
    // The first option not yet done, else the timer.
    const WeaponBoxData* box = WeaponBox();
    // Stays -1 when all options are done or there is no box; with options 0 and 1 done and 2 open
    // it becomes 2.
    int32_t next = -1;
    for (int32_t i = 0; box && i < WeaponBoxData::kOptionCount; ++i)
      if (!box->IsOptionUnlocked(i)) {
        next = i;
        break;
      }
    // The box is tested too, because -1 alone could also mean missing data.
    if (box && next < 0) {
      co_await TimerGuide();
      co_return;
    }
    Panel_WeaponBoxLevel* panel = BoxLevelPanel();
    co_await PointAt(panel ? At(panel->btnOptions, next) : nullptr);

    // The shown option's upgrade button while the bolts for one option are held, else the notice.
    box = WeaponBox();
    const int32_t level = box ? box->GetLevel() : 0;
    // The price depends on the box level and not on the option, so all options of one level cost
    // the same.
    const ItemAmount cost(ItemCodes::Bolt, WeaponBoxData::optionCosts[static_cast<size_t>(level)], false);
    if (!InventoryManager::Instance().HasEnough(cost)) {
      JCore_UI::ShowNotice(kNotEnoughBolts);
      co_return;
    }
    panel = BoxLevelPanel();
    Panel_WeaponBoxOption* option = panel ? panel->Panel_WeaponBoxOption.Get() : nullptr;
    co_await PointAt(option ? option->btn_Upgrade.Get() : nullptr);
  }
}

void Quest_UpgradeEquipBox::TimerStep() { StartGuide(TimerGuide()); }

GuideQuestStep::Guide Quest_UpgradeEquipBox::TimerGuide() {
  const WeaponBoxData* box = WeaponBox();
  // A level-up time equal to the present counts as finished.
  if (!box || !(box->levelUpTime > TimeUtil::Now())) co_return;  // no wait running: the guide ends
  Panel_WeaponBoxLevel* panel = BoxLevelPanel();
  co_await PointAt(panel ? panel->btnOpenTimer.Get() : nullptr);
  co_await Delay(kTimerDelay);
  panel = BoxLevelPanel();
  Panel_Timer* timer = panel ? panel->Panel_Timer.Get() : nullptr;
  co_await PointAt(timer ? timer->btnUseTimer.Get() : nullptr);
  // Reached only after the last pointing step resumes, so forced mode lasts through both timer
  // steps.
  SetForced(false);
}

}  // namespace game
