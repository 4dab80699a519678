#pragma once
// What the gear, mercenary and upgrade guide quests read of the game: the screens, the player and the
// scroll view an element sits in. Every lookup reads null while its part is missing.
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

// The scroll view the object sits in (the object's own one first), or null.
eng::ScrollView* ScrollOf(eng::SceneObject* object);

}  // namespace gearquest
}  // namespace game
