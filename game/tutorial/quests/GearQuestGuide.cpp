/*
 * Gives the gear guide quests their screens, player and enclosing scroll view by forwarding to
 * shared lookups.
 */
#include "game/tutorial/quests/GearQuestGuide.h"

#include "game/tutorial/quests/QuestGuide.h"
#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Manager.h"

namespace game::gearquest {

UI_Manager* Screens() { return QuestGuide::Screens(); }

PlayerController* Player() { return GameManager::FindPlayer(); }

eng::ScrollView* ScrollOf(eng::SceneObject* object) {
  // The search climbs from the object itself, so a list several levels above it is found too.
  return object ? object->GetComponentInParent<eng::ScrollView>(true) : nullptr;
}

}  // namespace game::gearquest
