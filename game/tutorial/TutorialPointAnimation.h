#pragma once
// Makes a pointer bob back and forth: its rectangle moves moveDistance units to the right and back,
// for ever, on real time (it keeps moving while the game is paused). Plays when shown; hiding stops it.
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TutorialPointAnimation : public eng::Component {
  ENG_COMPONENT(TutorialPointAnimation)

 public:
  eng::Ref<eng::RectTransform> rect;
  float duration = 0.4f;
  float moveDistance = 30;
  bool isPlayOnEnable = true;
  eng::Ease customEase = eng::Ease::kInQuad;

  void PlayAnimation();
  const eng::Tween& RunningTween() const { return tween_; }

  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override { v(rect); }

 private:
  eng::Tween tween_;
};

}  // namespace game
