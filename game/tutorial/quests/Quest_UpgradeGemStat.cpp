/*
 * Tracks the level of one gem stat, picked by the index from the quest's params, and leads to its
 * slot on the reborn upgrade screen. Progress, description and the change listener all go through
 * Upgrade, which finds the entry in the player's stat list on every call.
 */
#include "game/tutorial/quests/Quest_UpgradeGemStat.h"

#include "game/combat/PlayerController.h"
#include "game/data/play/StatEntry.h"
#include "game/data/play/StatManager.h"
#include "game/data/stats/StatKinds.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/tutorial/quests/MiningQuestGuide.h"
#include "game/ui/UI_Manager.h"

namespace game {

Quest_UpgradeGemStat::Quest_UpgradeGemStat(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward), slotIndex(params.index) {}

// Returns null for a missing player or stat manager and for an index outside the list: with 4
// entries, indexes 0 to 3 are accepted.
GemStatEntry* Quest_UpgradeGemStat::Upgrade() const {
  PlayerController* player = MiningQuestGuide::Player();
  if (!player || !player->Stat || slotIndex < 0) return nullptr;
  auto& list = player->Stat->gemStats;
  if (slotIndex >= static_cast<int32_t>(list.size())) return nullptr;
  return list[static_cast<size_t>(slotIndex)].get();
}

int32_t Quest_UpgradeGemStat::GetProgress() const {
  const GemStatEntry* upgrade = Upgrade();
  return upgrade ? upgrade->EffectiveLevel() : 0;
}

std::string Quest_UpgradeGemStat::GetDescription() const {
  const GemStatEntry* upgrade = Upgrade();
  // The stat's name comes from the entry's ability code; an unknown code or a missing entry leaves
  // the name out.
  const auto kind = upgrade ? StatKinds::Find(upgrade->abilityCode) : nullptr;
  return "젬 스톤을 사용하여 " + (kind ? kind->name : std::string()) + " 스탯을 강화하세요";
}

void Quest_UpgradeGemStat::Begin() {
  GemStatEntry* stat = Upgrade();
  if (!stat) return;
  // Only this one entry is listened to, so upgrades of other gem stats cause no refresh here.
  listening_ += stat->onChanged.Subscribe(eng::Bind<&Quest_UpgradeGemStat::Refresh>(this));
}

// Needs no entry lookup, since the subscriptions are held by the quest.
void Quest_UpgradeGemStat::End() { listening_.Clear(); }

GuideQuestStep::Guide Quest_UpgradeGemStat::RunGuide() {
  UI_Manager* ui = MiningQuestGuide::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Reborn.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(kMenuDelay);
  UI_Reborn_Upgrade* screen = MiningQuestGuide::RebornUpgradeScreen();
  eng::Toggle* toggle = screen ? screen->toggle_Soul.Get() : nullptr;
  // On the soul-stone side: the toggle first, its press shows the gem-stone upgrades.
  if (toggle && toggle->isOn()) co_await PointAt(&toggle->gameObject());
  // Looked up once more, as the toggle step may have suspended the guide.
  screen = MiningQuestGuide::RebornUpgradeScreen();
  eng::SceneObject* slot = nullptr;
  // The same index selects the entry in gemStats and the slot on the screen, so both lists must
  // keep the same order. An index past the slots leaves the target null.
  if (screen && slotIndex >= 0 && slotIndex < static_cast<int32_t>(screen->slots.size()))
    slot = MiningQuestGuide::ObjectOf(screen->slots[static_cast<size_t>(slotIndex)]);
  PointAtLast(slot);
}

}  // namespace game
