#pragma once
// Small helpers for the code-built screens: what an editor would have placed.
#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
class TutorialContents;
}

namespace game::content {

// The smallest tap target of a button on each axis, and the smallest size a label shrinks its text to.
inline constexpr float kMinTapTarget = 88;
inline constexpr int kMinFontSize = 18;
// A panel that covers the whole reference screen, so that nothing under it can be half pressed.
inline constexpr eng::Vector2 kModalSize{1080, 1920};

// A child rectangle stretched over its parent.
eng::SceneObject& Panel(eng::SceneObject& parent, const std::string& name);
// A child rectangle of a fixed size at an anchored position (centre anchors).
eng::SceneObject& Box(eng::SceneObject& parent, const std::string& name, eng::Vector2 size, eng::Vector2 position = {});
// A text that does not take taps, shrinking from its font size down to kMinFontSize to fit its rect.
eng::StyledText& Label(eng::SceneObject& parent, const std::string& name, const std::string& text,
                       eng::Vector2 size = {600, 80}, eng::Vector2 position = {});
eng::Image& Picture(eng::SceneObject& parent, const std::string& name, eng::Vector2 size, eng::Vector2 position = {});
// A sprite known by its name only: the painter draws it as a tile coloured from the name, the name on it.
eng::SpritePtr Icon(const std::string& name);
// An image with a button and a label child named "Text", at least kMinTapTarget on each axis.
eng::Button& MakeButton(eng::SceneObject& parent, const std::string& name, const std::string& label,
                        eng::Vector2 size = {300, 120}, eng::Vector2 position = {});
eng::InputField& Input(eng::SceneObject& parent, const std::string& name, eng::Vector2 size, eng::Vector2 position = {});
// A dimmed cover over a feature that stays until the guide quest with the id is reached; a press on
// it names that quest. Add it after the feature's own children so that it lies on top of them.
TutorialContents& TutorialLock(eng::SceneObject& parent, int32_t questId, eng::Vector2 size,
                               eng::Vector2 position = {});
// Makes the object a screen-space canvas root with the game's reference resolution.
eng::Canvas& MakeCanvas(eng::SceneObject& root, int sort_order);

}  // namespace game::content
