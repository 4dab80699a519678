#include "game/tutorial/quests/QuestGuide.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/UI_Manager.h"

namespace game {

JTutorialBox* QuestGuide::Box() {
  JCore_UI* core = JCore_UI::Find();
  return core ? dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

UI_Manager* QuestGuide::Screens() { return UI_Manager::Find(); }

void QuestGuide::Point(eng::SceneObject* target, eng::Action next, ArrowDirection direction) {
  JTutorialBox* box = Box();
  if (!box) {
    eng::Log::Error(kNoBox);
    return;
  }
  box->OpenTutorial_ActionClick(target, std::move(next), direction);
}

void QuestGuide::After(float seconds, eng::Action action) {
  NumberFormat::StartDelayedCall(JCoroutineManager::Instance(), std::move(action), seconds);
}

void QuestGuide::AfterFrame(eng::Action action) {
  if (JCoroutineManager* tasks = JCoroutineManager::Instance()) tasks->AddOnEventAfterFrame(std::move(action));
}

}  // namespace game
