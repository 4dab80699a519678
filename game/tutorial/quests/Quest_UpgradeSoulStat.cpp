/*
 * Measures one soul-stone upgrade against the target level and walks the player to it.
 * GetProgress, GetDescription and Begin fetch the entry through GetUpgrade at each call, so the
 * quest keeps no pointer to it. Begin subscribes to the entry's change event, which redraws the
 * quest, and End drops the subscription. RunGuide is a coroutine: it suspends at each pointing or
 * delay and looks the reborn screen up again afterwards.
 */
#include "game/tutorial/quests/Quest_UpgradeSoulStat.h"

#include "engine/text/Format.h"
#include "engine/ui/Toggle.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/play/StatEntry.h"
#include "game/data/play/StatManager.h"
#include "game/data/stats/StatKinds.h"
#include "game/progression/Slot_Reborn_Upgrade.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/tutorial/quests/GearQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/buttons/JBtnPressed.h"

namespace game {

using gearquest::ObjectOf;

namespace {
UI_Reborn_Upgrade* RebornScreen() {
  UI_Manager* ui = gearquest::Screens();
  return ui ? gearquest::ScreenAs<UI_Reborn_Upgrade>(ui->UI_Reborn_Upgrade.Get()) : nullptr;
}
}  // namespace

Quest_UpgradeSoulStat::Quest_UpgradeSoulStat(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward),
      upgradeIndex(params.index),
      forced(params.forced) {}

StatEntry* Quest_UpgradeSoulStat::GetUpgrade() const {
  PlayerController* player = gearquest::Player();
  StatManager* stats = player ? player->Stat.get() : nullptr;
  // With 5 entries the indexes 0 to 4 pass, while 5 and -1 give null.
  if (!stats || upgradeIndex < 0 || static_cast<size_t>(upgradeIndex) >= stats->soulStats.size())
    return nullptr;
  return stats->soulStats[static_cast<size_t>(upgradeIndex)].get();
}

int32_t Quest_UpgradeSoulStat::GetProgress() const {
  const StatEntry* upgrade = GetUpgrade();
  return upgrade ? upgrade->EffectiveLevel() : 0;
}

std::string Quest_UpgradeSoulStat::GetDescription() const {
  const StatEntry* upgrade = GetUpgrade();
  // An unknown ability code leaves kind null, and the sentence is then built with an empty name.
  const auto kind = upgrade ? StatKinds::Find(upgrade->abilityCode) : nullptr;
  return eng::Format(kDescriptionFormat, kind ? kind->name : std::string());
}

void Quest_UpgradeSoulStat::Begin() {
  if (StatEntry* upgrade = GetUpgrade())
    listening_ += upgrade->onChanged.Subscribe(eng::Bind<&Quest_UpgradeSoulStat::Refresh>(this));
  // A forced quest that has already reached its level opens no guide, so it does not take over the
  // input for nothing.
  if (forced && !IsDone()) ShowGuide();
}

void Quest_UpgradeSoulStat::End() { listening_.Clear(); }

GuideQuestStep::Guide Quest_UpgradeSoulStat::RunGuide() {
  if (forced) SetForced(true);
  UI_Manager* ui = gearquest::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Reborn.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(0.5f);
  UI_Reborn_Upgrade* screen = RebornScreen();
  eng::Toggle* side = screen ? screen->toggle_Soul.Get() : nullptr;
  // The press is skipped when the soul side is already on. A missing toggle still goes to PointAt
  // as null, which ends the guide.
  if (!side || !side->isOn()) co_await PointAt(side);
  // Screen and row are fetched on each pass because the guide was suspended in between. At level 3
  // with target 5, and one level a press, the button is pointed at twice.
  for (;;) {
    screen = RebornScreen();
    Slot_Reborn_Upgrade* row = nullptr;
    if (screen && upgradeIndex >= 0 && static_cast<size_t>(upgradeIndex) < screen->slots.size())
      row = screen->slots[static_cast<size_t>(upgradeIndex)].Get();
    // Unforced, the guide ends here without waiting for a press, and it has no forced mode to
    // leave.
    if (!forced) {
      PointAtLast(row);
      co_return;
    }
    co_await PointAt(row ? row->btnLevelUP.Get() : nullptr);
    if (IsDone()) break;
    co_await NextFrame();
  }
  // Only the break above leads here, so forced mode is held until the level is reached.
  SetForced(false);
}

}  // namespace game
