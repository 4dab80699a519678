#pragma once
// Places the scene's two side gradients for the screen at creation: nearer the middle on screens
// taller than twice their width.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class SideGradient : public eng::Component {
  ENG_COMPONENT(SideGradient)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::SideGradient_Left, &Self::SideGradient_Right); }

  static constexpr float kTallX = 14.24f;
  static constexpr float kNormalX = 17.0f;

  eng::Ref<eng::SceneObject> SideGradient_Left;
  eng::Ref<eng::SceneObject> SideGradient_Right;

  void Awake() override;
};

}  // namespace game
