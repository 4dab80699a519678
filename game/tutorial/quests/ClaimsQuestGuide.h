#pragma once
// What the shop, claim and equipment guide quests share: the pointing box of the quest panel, delays
// in scaled game time on the coroutine manager, and the screens and managers they read. Every lookup
// answers null when the thing is not there; pointing at a missing element makes the box log it and
// close, which ends the guide.
#include <functional>
#include <string>

#include "engine/event/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/JTutorialBox.h"

namespace eng {
class ScrollView;
}

namespace game {

class EquipBoxManager;
class TutorialManager;
class UI_Manager;

namespace claims_quests {

// Seconds between the steps of a guide.
inline constexpr float kStepDelay = 0.5f;

// The core UI's pointing box, or null.
JTutorialBox* Box();
// Runs the action after the seconds of scaled game time, through the coroutine manager; nothing at
// all when the manager is missing or not active and enabled.
void Delay(float seconds, eng::Action action);
// An action that does nothing once the quest that made it is gone.
eng::Action Step(const eng::Lifetime* owner, std::function<void()> fn);

UI_Manager* Screens();
TutorialManager* Tutorial();
// The player's box manager (boxes bought and opened, the equipment level), or null.
EquipBoxManager* Boxes();
// The supply kind's name in the current language.
std::string SupplyKindName(int32_t kind);
// The scroll view on the parent of the object, or null.
eng::ScrollView* ParentScroll(eng::SceneObject* object);

// Whether the quest is running or claimed; true without a tutorial (every feature is open then).
bool IsQuestDoneOrCurrent(int32_t questId);
bool IsCurrentQuest(int32_t questId);
// Claimed; true without a tutorial.
bool IsQuestDone(int32_t questId);

// The weapon box screen's open button, and the new-item view of the weapon screen inside it.
eng::Component* BoxOpenButton();
// The pressed face of the town screen's weapon box button, or null.
eng::SceneObject* WeaponBoxOpener(UI_Manager* screens);
eng::SceneObject* NewWeaponInfo();
// How long the drawn item takes to show after a press on the open button: 2 s while the new-item
// mark is shown at the call, else 0.2 s.
float GetOpenResultWait();

}  // namespace claims_quests
}  // namespace game
