#pragma once
// What the guide quests use of their screens: the guide-quest panel (UI_Tutorial, reached through the
// UI manager's controller), the tutorial box held by the core UI (JTutorialBox) and the UI manager's
// canvas group that the forced box switches off. The screens plug themselves in when they are made;
// until then the panel and the group read as null and the box as not forced.
#include "engine/event/Callback.h"
#include "engine/ui/Canvas.h"

namespace eng {
class SceneObject;
}

namespace game {

// The way the tutorial box's arrow points; it sits on the opposite side of the element.
enum class ArrowDirection { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

class ITutorialPanel {
 public:
  virtual ~ITutorialPanel() = default;
  // Shows the current step (or hides the panel when there is none).
  virtual void UpdateUI() = 0;
  // The pointer at the panel that tells the player where to press.
  virtual void ShowGuidePointer(bool show) = 0;
};

class ITutorialBox {
 public:
  virtual ~ITutorialBox() = default;
  // While set, only the box takes touches.
  virtual bool Forced() const = 0;
  virtual void SetForced(bool forced) = 0;
  // Points at the target; pressing it closes the box and runs the action. A box that cannot point
  // drops the action.
  virtual void PointAt(eng::SceneObject* target, eng::Action on_press, ArrowDirection direction) {
    (void)target, (void)on_press, (void)direction;
  }
};

class TutorialViews {
 public:
  static ITutorialPanel* Panel();
  // The owner (a component or a Lifetime object) makes the panel read null once it dies.
  static void SetPanel(ITutorialPanel* panel, eng::CallbackOwner owner);
  // The core UI's JTutorialBox, when it is one.
  static ITutorialBox* Box();
  // The UI manager's canvas group, or null.
  static eng::CanvasGroup* MainCanvasGroup();
  static void SetMainCanvasGroup(eng::CanvasGroup* group);
};

}  // namespace game
