/*
 * Looks up the tutorial box and the screens afresh at each call, and hands delayed actions to the
 * coroutine manager.
 */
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
  // Null both without a core UI and when its reference holds no JTutorialBox.
  return core ? dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

UI_Manager* QuestGuide::Screens() { return UI_Manager::Find(); }

void QuestGuide::After(float seconds, eng::Action action) {
  NumberFormat::StartDelayedCall(JCoroutineManager::Instance(), std::move(action), seconds);
}

}  // namespace game
