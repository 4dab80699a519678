#pragma once
// What the mercenary-level, gem-stat, mining and combat guide quests share to point the way: the
// core UI's pointing box, the screens of the UI manager, the running player, and delays on the task
// manager.
#include "engine/event/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/JTutorialBox.h"

namespace game {

class UI_Manager;
class PlayerController;
class UI_Upgrade;
class UI_Reborn_Upgrade;

class MiningQuestGuide {
 public:
  // The pointing box the quest panel uses, or null.
  static JTutorialBox* Box();
  // The main canvas's manager, or null.
  static UI_Manager* Screens();
  // The stats screen (mercenary levels) and the reborn upgrade screen (gem and soul stats), or null.
  static UI_Upgrade* UpgradeScreen();
  static UI_Reborn_Upgrade* RebornUpgradeScreen();
  // The running game's player, or null.
  static PlayerController* Player();

  // Points at the target; its press runs `next` (none: the press only closes the box). A missing or
  // hidden target makes the box log, leave forced mode and close.
  static void PointAt(eng::SceneObject* target, eng::Action next, ArrowDirection direction);
  // Runs the action after the seconds of game time, on the task manager (the plain, unkeyed start).
  static void After(float seconds, eng::Action action);
  // Runs the action once after this frame; an equal action already queued is refused.
  static void AfterFrame(eng::Action action);

  // The object of a referenced component, or null.
  template <class T>
  static eng::SceneObject* ObjectOf(const eng::Ref<T>& ref) {
    T* c = ref.Get();
    return c ? &c->gameObject() : nullptr;
  }
};

}  // namespace game
