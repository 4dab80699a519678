/*
 * Looks up its source object on each call and stores nothing, so a caller gets the state of that
 * moment. The two manager getters can return null, which callers must check, while the distance
 * and step queries replace a missing source with a fixed answer.
 */
#include "game/ui/units/UnitScreenLinks.h"

#include "engine/core/Log.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"

namespace game {

UnitManager* UnitScreenLinks::Units() {
  PlayerController* player = GameManager::FindPlayer();
  return player ? player->UnitManager.get() : nullptr;
}

CharacterManager* UnitScreenLinks::Characters() {
  PlayerController* player = GameManager::FindPlayer();
  return player ? player->CharacterManager.get() : nullptr;
}

int32_t UnitScreenLinks::RecordDistance() {
  MoveAmountController* depth = PlayerLinks::Depth();
  return depth ? depth->GetBestDepth() : 0;
}

bool UnitScreenLinks::IsReached(int32_t step) {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  return !tutorial || tutorial->IsCompletedOrCurrent(step);
}

bool UnitScreenLinks::IsCurrent(int32_t step) {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  // Without a tutorial this is false where IsReached is true, so a check that blocks an action
  // during a step, as in UI_UnitInfo::Unequip, lets it through.
  return tutorial && tutorial->IsCurrentStep(step);
}

void UnitScreenLinks::PlaySound(int32_t code) {
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(code, 1);
}

void UnitScreenLinks::Notice(const std::string& text) { JCore_UI::ShowNotice(text, eng::LogLevel::Info); }

}  // namespace game
