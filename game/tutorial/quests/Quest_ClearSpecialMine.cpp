/*
 * Measures cleared special mine stages by the boss manager's level and guides the player through
 * the contents menu to the enter button. Begin listens for boss clears and decides how strongly to
 * guide by the target stage; End stops listening.
 */
#include "game/tutorial/quests/Quest_ClearSpecialMine.h"

#include "engine/text/Format.h"
#include "game/data/core/BossEvents.h"
#include "game/data/mine/BossManager.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/quests/MiningQuestGuide.h"
#include "game/ui/UI_Manager.h"

namespace game {

Quest_ClearSpecialMine::Quest_ClearSpecialMine(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

int32_t Quest_ClearSpecialMine::GetProgress() const {
  GameManager* game = GameManager::Find();
  // Level 1 means nothing is cleared yet and gives 0; level 4 gives 3, which meets a target of 3.
  return game && game->BossManager ? game->BossManager->GetLevel() - 1 : 0;
}

std::string Quest_ClearSpecialMine::GetDescription() const {
  return eng::Format(kDescriptionFormat, targetCount);
}

void Quest_ClearSpecialMine::Begin() {
  listening_ += BossEvents::onBossCleared().Subscribe(eng::Bind<&Quest_ClearSpecialMine::Refresh>(this));
  // The first stage gets forced guidance, with the flag set before the guide starts. Later targets
  // up to kLastGuidedStage get the ordinary kind, and higher ones start none here.
  if (targetCount == 1 && !IsDone()) {
    SetForced(true);
    ShowGuide();
  } else if (targetCount <= kLastGuidedStage && !IsDone()) {
    ShowGuide();
  }
}

void Quest_ClearSpecialMine::End() { listening_.Clear(); }

GuideQuestStep::Guide Quest_ClearSpecialMine::RunGuide() {
  UI_Manager* ui = MiningQuestGuide::Screens();
  Btn_Menu_Town* menu = ui ? ui->Btn_Menu_Contents.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(kMenuDelay);
  ui = MiningQuestGuide::Screens();
  UI_Boss* boss = ui ? ui->UI_Boss.Get() : nullptr;
  co_await PointAt(boss ? boss->button_Enter.Get() : nullptr, ArrowDirection::UP);
  SetForced(false);
}

}  // namespace game
