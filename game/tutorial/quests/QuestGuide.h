#pragma once
// What the guide-quest kinds read beside their guide's awaitables: the core UI's pointing box, the UI
// manager's screens, and delayed actions of game time on the task manager. The areas' lookups (shop,
// gear, mining, growth, run events, claims) add the screens of their area.
#include "engine/event/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/JTutorialBox.h"

namespace game {

class UI_Manager;

class QuestGuide {
 public:
  static constexpr const char* kNoBox = "가이드 퀘스트 : 튜토리얼 박스가 없습니다";

  // The pointing box the quest panel uses, or null.
  static JTutorialBox* Box();
  // The main canvas's manager, or null.
  static UI_Manager* Screens();
  // Runs the action after the seconds of game time on the task manager (the plain, unkeyed start);
  // never while the task manager is off.
  static void After(float seconds, eng::Action action);
  // The object of a component, or null.
  static eng::SceneObject* ObjectOf(const eng::Component* component) {
    return component ? &const_cast<eng::Component*>(component)->gameObject() : nullptr;
  }
};

}  // namespace game
