#pragma once
// One floating damage number: pops up at its size, rises 0.3 over 0.3 s (out-sine), shrinks to 0.1
// over 0.15 s (in-sine), then gives itself back to the DamageTextPool while its object is still
// active. Both tweens run on scaled time; hiding the text kills them without completing.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class JDamageText : public eng::Component {
  ENG_COMPONENT(JDamageText)

 public:
  static constexpr float kRise = 0.3f;
  static constexpr float kRiseTime = 0.3f;
  static constexpr float kEndScale = 0.1f;
  static constexpr float kShrinkTime = 0.15f;

  JDamageText() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::textDamage); }

  // Text and gradient set, uniform scale min(size, maxSize), then the rise.
  void ShowText(const std::string& text, std::optional<eng::ColorGradient> gradient, float size,
                float maxSize);
  // The shrink; at its end the text is handed back unless it is inactive already.
  void FadeText();

  void OnDisable() override;

  eng::Ref<eng::StyledText> textDamage;

 private:
  void ReturnToPool();

  // Between ShowText and the end of the shrink: only then is there a tween to kill.
  bool animating_ = false;
};

}  // namespace game
