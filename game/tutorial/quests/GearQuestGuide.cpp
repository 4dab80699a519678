#include "game/tutorial/quests/GearQuestGuide.h"

#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Manager.h"

namespace game::gearquest {

JTutorialBox* Box() {
  JCore_UI* core = JCore_UI::Find();
  return core ? dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

UI_Manager* Screens() { return UI_Manager::Find(); }

PlayerController* Player() { return GameManager::FindPlayer(); }

void Point(eng::SceneObject* target, eng::Action next, ArrowDirection direction) {
  JTutorialBox* box = Box();
  if (!box) {
    eng::Log::Error("가이드 퀘스트 : 튜토리얼 박스가 없습니다");
    return;
  }
  box->OpenTutorial_ActionClick(target, std::move(next), direction);
}

void After(float seconds, eng::Action action) {
  JCoroutineManager* routines = JCoroutineManager::Instance();
  if (!routines) {
    eng::Log::Error("가이드 퀘스트 : JCoroutineManager 가 없습니다");
    return;
  }
  NumberFormat::StartDelayedCall(routines, std::move(action), seconds);
}

eng::ScrollView* ScrollOf(eng::SceneObject* object) {
  return object ? object->GetComponentInParent<eng::ScrollView>(true) : nullptr;
}

}  // namespace game::gearquest
