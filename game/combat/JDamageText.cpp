/*
 * Plays one damage text as a chain of tweens: the rise's completion starts the shrink, and the
 * shrink's completion hands the text back. The animating_ flag spans the whole chain, so ShowText
 * and OnDisable know whether there is a tween to kill.
 */
#include "game/combat/JDamageText.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "game/combat/DamageTextPool.h"

namespace game {

void JDamageText::ShowText(const std::string& text, std::optional<eng::ColorGradient> gradient, float size,
                           float maxSize) {
  if (eng::StyledText* label = textDamage.Get()) {
    label->SetText(text);
    label->SetColorGradient(std::move(gradient));
  }
  // Killing without completion keeps the earlier showing's callback from shrinking or returning
  // the text in the middle of the new one.
  if (animating_) eng::DOKill(transform(), false);
  animating_ = true;
  const float scale = std::min(size, maxSize);
  transform().SetLocalScale({scale, scale, scale});
  eng::DOMoveY(transform(), transform().position().y + kRise, kRiseTime)
      .SetEase(eng::Ease::kOutSine)
      .OnComplete(eng::Bind<&JDamageText::FadeText>(this));
}

void JDamageText::FadeText() {
  eng::DOScale(transform(), kEndScale, kShrinkTime)
      .SetEase(eng::Ease::kInSine)
      .OnComplete(eng::Bind<&JDamageText::ReturnToPool>(this));
}

void JDamageText::ReturnToPool() {
  // The shrink has completed: nothing is left to kill.
  animating_ = false;
  if (gameObject().activeSelf()) DamageTextPool::Instance().ReturnText(this);
}

void JDamageText::OnDisable() {
  if (!animating_) return;
  animating_ = false;
  eng::DOKill(transform(), false);
}

}  // namespace game
