#pragma once
// What every guide-quest kind uses to point the way: the core UI's pointing box, the UI manager's
// screens, and delays of game time on the task manager. The kinds' own guides (shop, gear, mining,
// growth, run events, claims) add the screens and steps of their area.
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
  // Points at the target; its press runs `next` (none: the press only closes the box). Without the
  // box: logged, nothing shown. A missing or hidden target makes the box log, leave forced mode and
  // close.
  static void Point(eng::SceneObject* target, eng::Action next,
                    ArrowDirection direction = ArrowDirection::DOWN);
  // Runs the action after the seconds of game time on the task manager (the plain, unkeyed start);
  // never while the task manager is off.
  static void After(float seconds, eng::Action action);
  // Runs the action once after this frame; an equal action already queued is refused.
  static void AfterFrame(eng::Action action);
  // The object of a component, or null.
  static eng::SceneObject* ObjectOf(const eng::Component* component) {
    return component ? &const_cast<eng::Component*>(component)->gameObject() : nullptr;
  }
};

}  // namespace game
