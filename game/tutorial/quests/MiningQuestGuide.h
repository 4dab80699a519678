#pragma once
// What the mercenary-level, gem-stat, mining and combat guide quests share to point the way: the
// core UI's pointing box, the screens of the UI manager, the running player, and delays on the task
// manager.
#include "engine/event/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/QuestGuide.h"

namespace game {

class UI_Manager;
class PlayerController;
class UI_Upgrade;
class UI_Reborn_Upgrade;

class MiningQuestGuide : public QuestGuide {
 public:
  // The stats screen (mercenary levels) and the reborn upgrade screen (gem and soul stats), or null.
  static UI_Upgrade* UpgradeScreen();
  static UI_Reborn_Upgrade* RebornUpgradeScreen();
  // The running game's player, or null.
  static PlayerController* Player();


  // The object of a referenced component, or null.
  template <class T>
  static eng::SceneObject* ObjectOf(const eng::Ref<T>& ref) {
    T* c = ref.Get();
    return c ? &c->gameObject() : nullptr;
  }
};

}  // namespace game
