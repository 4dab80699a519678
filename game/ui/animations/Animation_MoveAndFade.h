#pragma once
// An image that flies to a point while fading out, on game time; at the end it is back at its own
// place with its first colour. The completion action runs as the move starts.
#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Animation_MoveAndFade : public eng::Component {
  ENG_COMPONENT(Animation_MoveAndFade)

 public:
  eng::Ref<eng::RectTransform> rectTransform;
  eng::Ref<eng::Image> image;
  eng::Ref<eng::RectTransform> targetPosition;
  float moveDuration = 0.5f;
  float fadeDuration = 1.0f;
  eng::Action playComplete;

  void PlayAnimation();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(rectTransform);
    v(image);
    v(targetPosition);
  }

 private:
  void Reset();

  eng::Color start_color_;
  eng::Sequence sequence_;
};

}  // namespace game
