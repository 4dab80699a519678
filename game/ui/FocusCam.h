#pragma once
// A second camera that keeps the position and zoom of the game's follow camera while it is shown: the
// zoom is copied once when it is shown, the position after all movement of every frame.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class FocusCam : public eng::Component {
  ENG_COMPONENT(FocusCam)

 public:
  static constexpr float kStartSize = 30;

  static void Fields(eng::FieldList<Self> f) { f(&Self::camera, &Self::followed, &Self::lastPosition); }
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  // Its own camera (the object's camera when not set).
  eng::Ref<eng::Camera> camera;
  // The follow camera's camera, taken each time the focus camera is shown.
  eng::Ref<eng::Camera> followed;
  eng::Vector3 lastPosition;
};

}  // namespace game
