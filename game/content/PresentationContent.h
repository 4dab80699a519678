#pragma once
// The content of the sound and the item notices: the clips and their registration, the item slot
// layouts and the notice screens.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/ui/UI_Notice_Check.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game::content {

// Clip assets under "Sounds/<clip field>", and "Corvane/RegistSound": one object with RegistSound
// (every clip set) and SoundController, to be placed once in a scene that lives for the whole run.
void RegisterSoundContent(eng::World& world);
// "Corvane/JUI_SlotDisplay", "Corvane/Slot_Item", "Corvane/UI_Notice_Item", "Corvane/UI_Notice_Result".
void RegisterNoticeTemplates(eng::World& world);

// A slot: a background that takes the tap (colorBG), the icon and the text line.
JUI_SlotDisplay& BuildSlotDisplay(eng::SceneObject& parent, const std::string& name,
                                  eng::Vector2 position = {});
// The same with the highlight effect, the check mark and the shadow, all hidden.
Slot_Item& BuildSlotItem(eng::SceneObject& parent, const std::string& name, eng::Vector2 position = {});
// The check notice inside the core UI holder, hidden.
UI_Notice_Check& BuildNoticeCheck(eng::SceneObject& parent);

}  // namespace game::content
