#pragma once
// A button that shrinks while pressed: down scales the target to a share of its original scale,
// up springs it back, both in 0.2 s of real time. Without a button it logs and removes itself.
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UI_Animation_ClickSizeDown : public eng::Component {
  ENG_COMPONENT(UI_Animation_ClickSizeDown)

 public:
  static constexpr const char* kMissingButton =
      "버튼 오브젝트가 null임 넣어야 함, 스크립트 파괴 함 게임오브젝트 이름 : ";
  static constexpr float kDuration = 0.2f;

  eng::Ref<eng::Button> buttonObject;
  eng::Ref<eng::RectTransform> sizeAdjustTarget;
  eng::Vector3 originalScale = eng::Vector3::One();
  float targetScale = 0.8f;
  // Present for the layouts; the two moves use the default and out-back easings.
  eng::Ease pointerDownEase = eng::Ease::kUnset;
  eng::Ease pointerUpEase = eng::Ease::kOutBack;

  // What the layout editor fills when the settings change: the button of the own object, the own
  // rectangle and the target's current scale.
  void FillFromLayout();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(buttonObject);
    v(sizeAdjustTarget);
  }

 private:
  void OnButtonDown(const eng::PointerEventData& data);
  void OnButtonUp(const eng::PointerEventData& data);
};

}  // namespace game
