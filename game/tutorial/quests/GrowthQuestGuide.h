#pragma once
// What the squad growth quests (levels, soul levels, mercenary research and positions) reach of the
// running game: the squad's characters, the stats and unit screens, and the pointing box with its
// delays. Every reader gives null while its part is missing; pointing at a null element lets the box
// log the error, end forced mode and close, which ends a guide where it stands.
#include <cstdint>

#include "engine/event/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/QuestGuide.h"

namespace game {

class Btn_Menu_Town;
class Character;
class CharacterManager;
class Panel_WeaponEnhance;
class Slot_Unit_Upgrade;
class UI_Unit;
class UI_Upgrade;

class GrowthQuestGuide : public QuestGuide {
 public:
  // Waits between a menu press and the next pointing.
  static constexpr float kMenuDelay = 0.5f;
  static constexpr float kPanelDelay = 0.1f;

  static CharacterManager* Characters();
  // The character of the squad index, or null.
  static Character* CharacterAt(int32_t index);
  static UI_Upgrade* UpgradeScreen();
  // The upgrade screen's row of the character index, or null.
  static Slot_Unit_Upgrade* UpgradeSlot(int32_t index);
  static UI_Unit* UnitScreen();
  static Panel_WeaponEnhance* EnhancePanel();
  // The open face of a town menu button, or null.
  static eng::SceneObject* MenuOpenButton(Btn_Menu_Town* menu);
  static eng::SceneObject* StatMenuButton();
  static eng::SceneObject* UnitMenuButton();

  // Vertical scrolling of the upgrade screen's list.
  static void SetUpgradeScrolling(bool on);
  static void SetUpgradeScrollPosition(float normalized);
  // Closes the stats screen: the town's sub area when it shows the panel holding the screen.
  static void HideUpgradeScreen();
};

}  // namespace game
