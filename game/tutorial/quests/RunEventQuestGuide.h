#pragma once
// What the guide quests of a run's events (the supply ship, the fever, the settlement box) and of the
// run's features (the 50 m box, the settlement, the floor list, the new attendance) share: the pointing
// box, pointings and notices that stop game time until they are pressed, the town's sub-screens and the
// delayed next step.
#include <functional>
#include <string>

#include "engine/event/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/QuestGuide.h"

namespace game {

class FeverController;
class TutorialManager;
class UI_Manager;

class RunEventQuestGuide : public QuestGuide {
 public:
  // The core UI's pointing box; null (after logging) when there is none.
  static JTutorialBox* BoxOrLog();
  static TutorialManager* Tutorial();
  static FeverController* Fever();

  // Shows the notice; its press runs on_press.
  static void Notice(const std::string& text, eng::Action on_press);
  // As Point and Notice, and game time stands still while the pointing is shown. Pressed, only the
  // action runs (it gives the time back itself); closed any other way (the forced-close button, another
  // opening, a press elsewhere) the time scale goes back to 1 and the fever explanations hide.
  static void PointWhilePaused(eng::SceneObject* target, eng::Action next, ArrowDirection direction);
  static void NoticeWhilePaused(const std::string& text, eng::Action on_press);
  // The same for a guide to await: each registers the guide's resume as the press's action.
  static std::function<void(eng::Action)> PausedPointing(eng::SceneObject* target, ArrowDirection direction);
  static std::function<void(eng::Action)> PausedNotice(std::string text);

  static void SetTimeScale(float scale);
  // Hides the fever bar's two explanation objects (each only when shown).
  static void HideFeverExplanations();
  // Closes the town's sub-screens and hides the weapon box screen, as a notice over the run asks.
  static void ClearRunScreens();

 private:
  static void StopTimeIfShown(JTutorialBox* box);
};

}  // namespace game
