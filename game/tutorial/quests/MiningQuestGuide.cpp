#include "game/tutorial/quests/MiningQuestGuide.h"

#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/ui/UI_Manager.h"

namespace game {

JTutorialBox* MiningQuestGuide::Box() {
  JCore_UI* core = JCore_UI::Find();
  return core ? dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

UI_Manager* MiningQuestGuide::Screens() { return UI_Manager::Find(); }

UI_Upgrade* MiningQuestGuide::UpgradeScreen() {
  UI_Manager* ui = Screens();
  return ui ? dynamic_cast<UI_Upgrade*>(ui->UI_Upgrade.Get()) : nullptr;
}

UI_Reborn_Upgrade* MiningQuestGuide::RebornUpgradeScreen() {
  UI_Manager* ui = Screens();
  return ui ? dynamic_cast<UI_Reborn_Upgrade*>(ui->UI_Reborn_Upgrade.Get()) : nullptr;
}

PlayerController* MiningQuestGuide::Player() { return GameManager::FindPlayer(); }

void MiningQuestGuide::PointAt(eng::SceneObject* target, eng::Action next, ArrowDirection direction) {
  JTutorialBox* box = Box();
  if (!box) {
    eng::Log::Error("guide quest: no tutorial box to point with");
    return;
  }
  box->OpenTutorial_ActionClick(target, std::move(next), direction);
}

void MiningQuestGuide::After(float seconds, eng::Action action) {
  NumberFormat::StartDelayedCall(JCoroutineManager::Instance(), std::move(action), seconds);
}

void MiningQuestGuide::AfterFrame(eng::Action action) {
  JCoroutineManager::Instance()->AddOnEventAfterFrame(std::move(action));
}

}  // namespace game
