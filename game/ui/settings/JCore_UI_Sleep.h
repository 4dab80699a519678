#pragma once
// The framework's hold-to-wake screen: shown, it pauses the sound; a finger held on it for 1.5 s of
// fixed steps hides it again (and resumes the sound). Letting go before that empties the bar.
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

class JCore_UI_Sleep : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  ENG_COMPONENT(JCore_UI_Sleep)

 public:
  static constexpr float kHoldSeconds = 1.5f;

  eng::Ref<eng::Image> bar;
  float holdTime = 0;
  bool isHeld = false;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnPointerUp(const eng::PointerEventData& data) override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::bar, &Self::holdTime, &Self::isHeld); }
};

}  // namespace game
