/*
 * Gets a number from the object manager on creation and gives up the entry on destruction.
 */
#include "game/core/JObject.h"

#include "game/core/JObjectManager.h"

namespace game {

void JObject::Awake() {
  if (JID != -1) return;
  if (JObjectManager* manager = JObjectManager::Instance()) manager->GetInstanceJID(*this);
}

void JObject::OnDestroy() {
  // Find, unlike Instance, does not create a manager during teardown.
  if (JObjectManager* manager = JObjectManager::Find()) manager->ForgetJID(*this);
}

}  // namespace game
