#pragma once
// What the gear, mercenary and upgrade guide quests share: the core UI's pointing box, a pointing
// that ends the chain with a log when its element is missing, a delayed step on the task manager and
// the player's managers. A missing screen or element never crashes a chain: the box logs it, drops
// forced mode and closes.
#include <string>

#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "game/tutorial/JTutorialBox.h"

namespace game {

class PlayerController;
class UI_Manager;

namespace gearquest {

// The core UI's pointing box, or null.
JTutorialBox* Box();
// The main canvas's screen hub, or null.
UI_Manager* Screens();
// The running player, or null.
PlayerController* Player();

// The object of a component, or null.
inline eng::SceneObject* ObjectOf(const eng::Component* component) {
  return component ? &const_cast<eng::Component*>(component)->gameObject() : nullptr;
}
// A screen the UI manager holds as a plain component, read as its own class; null when missing.
template <class T>
T* ScreenAs(eng::Component* screen) {
  return dynamic_cast<T*>(screen);
}

// Points at the target; its press runs next. A missing target is logged by the box, which also
// leaves forced mode. Without a box the quest logs and the chain ends.
void Point(eng::SceneObject* target, eng::Action next, ArrowDirection direction);
// Runs the action after the seconds of game time, on the task manager (unkeyed).
void After(float seconds, eng::Action action);
// The scroll view the object sits in (the object's own one first), or null.
eng::ScrollView* ScrollOf(eng::SceneObject* object);

}  // namespace gearquest
}  // namespace game
