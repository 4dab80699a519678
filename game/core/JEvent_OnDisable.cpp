/*
 * Forwards the disable callback to onEvent when one is set, through detail::CallContained.
 */
#include "game/core/JEvent_OnDisable.h"

#include "game/core/ActionList.h"

namespace game {

void JEvent_OnDisable::OnDisable() {
  if (onEvent) detail::CallContained([this] { onEvent(); });
}

}  // namespace game
