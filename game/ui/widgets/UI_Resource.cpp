/*
 * Gives the widget the code at resourceIndex; an index outside the array changes nothing.
 */
#include "game/ui/widgets/UI_Resource.h"

namespace game {

void UI_Resource::SetUI() {
  if (!ui_resource || resourceIndex < 0 || resourceIndex >= static_cast<int>(resourceCodes.size())) return;
  ui_resource->SetItem(resourceCodes[static_cast<size_t>(resourceIndex)]);
}

}  // namespace game
