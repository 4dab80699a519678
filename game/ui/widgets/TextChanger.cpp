/*
 * Swaps an object's plain Text for a StyledText when enabled, carrying over the text, colour, font
 * size, auto-size flag and rectangle size, then removes itself. Alignment isn't carried over: the
 * new text is centred both ways.
 */
#include "game/ui/widgets/TextChanger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void TextChanger::OnEnable() {
  eng::SceneObject& o = gameObject();
  if (auto* plain = o.GetComponent<eng::Text>()) {
    if (auto* outline = o.GetComponent<eng::OutlineEffect>()) world().DestroyImmediate(outline);
    eng::RectTransform& rect = eng::RectTransform::Of(o);
    const eng::Vector2 size = rect.sizeDelta();
    eng::Log::Error(kConverting);
    // These values are read before DestroyImmediate, since plain can't be used after it.
    const int font_size = plain->fontSize();
    const bool best_fit = plain->autoSize();
    const std::string text = plain->text();
    const eng::Color color = plain->color();
    world().DestroyImmediate(plain);
    auto& styled = o.AddComponent<eng::StyledText>();
    styled.SetText(text);
    styled.SetFontSize(font_size);
    styled.SetAutoSize(best_fit);
    styled.SetMinFontSize(kMinFontSize);
    styled.SetVerticalAlignment(eng::VerticalAlignment::Middle);
    styled.SetHorizontalAlignment(eng::HorizontalAlignment::Center);
    styled.SetColor(color);
    rect.SetSizeDelta(size);
  }
  // Runs with or without a conversion, and stays last because the component is gone afterwards.
  world().DestroyImmediate(this);
}

}  // namespace game
